#pragma once
// Unit factors in units per millimetre, as the feature definitions give theirs, for the
// conversions to a fixed unit.

inline constexpr unsigned int sc_nMicrometres = 1000;
inline constexpr unsigned int kTenthsOfMillimetre = 10;
