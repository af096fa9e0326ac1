#pragma once
// The schema checksum: a fingerprint of the settings record's shape (its size, and for every
// setting its name, what its definition says about its values and how it is stored). It stands
// big-endian in every record's first four bytes, so a reader can tell a record of another layout.

// The schema checksum in host order, fixed when the driver is built.
unsigned int PdGetCoreDataVersion();
