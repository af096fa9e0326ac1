#pragma once
// Where the derivation's search for a combination starts, taken and given back: a search over
// users' picks tries every pick from one state of the options.

// The row chosen last, as PdGetLastInstallableOptionCombination answers.
void PdRestoreLastInstallableOptionCombination(int row);
