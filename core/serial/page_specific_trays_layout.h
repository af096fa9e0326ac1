#pragma once
// The per-page trays field of a settings text from a build that did not store custom media
// colour names.

// Rewrites the field in place from the older entry layout (no colour name after the media
// colour) into the current one, each entry with an empty colour name. Entries that no longer fit
// are cut off; a field above 65,535 bytes comes out empty. Does nothing for null bytes.
void NormalizePageSpecificTrays(unsigned char* bytes, unsigned long length);
