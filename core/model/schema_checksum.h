#pragma once
// The schema checksum: a fingerprint of the settings record's shape (its size, and for every
// setting its name, what its definition says about its values and how it is stored). It stands
// big-endian in every record's first four bytes, so a reader can tell a record of another layout.

#include "core/features/feature_types.h"

// The schema checksum in host order; computed on the first call, then one atomic load.
unsigned int PdGetCoreDataVersion();

// Feeders of a feature definition into a running CRC: an enumerated definition gives its option
// count and option names, a range definition its unit factor, a text definition nothing.
void PdCalcCrcHtoN(unsigned& crc, PdEnumFeature const& feature);
void PdCalcCrcHtoN(unsigned& crc, PdRangeFeature<int> const& feature);
void PdCalcCrcHtoN(unsigned& crc, PdRangeFeature<unsigned int> const& feature);
void PdCalcCrcHtoN(unsigned& crc, PdStringFeature const& feature);
