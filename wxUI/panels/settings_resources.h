#pragma once
// The settings program's layouts and pictures: the image handlers, the layout handlers of the
// program's own object classes and the toolkit's, then the embedded bundles. Once per process.

void PdInitSettingsResources();
