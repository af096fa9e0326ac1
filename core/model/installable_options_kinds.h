#pragma once
// Kinds derived on demand from the installed options; not stored in the record.

class PdInstallableOptions;

// The stacker value itself when it is 1, 2 or 3, else 0.
int GetStackerKind(PdInstallableOptions const& options);

// 2 for punch units 1 to 4 (the staplers 1 and 3 group), 1 for units 5 to 8 (the stapler 2
// group), else 0.
int GetPunchUnitKind(PdInstallableOptions const& options);
