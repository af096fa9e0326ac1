#pragma once
// The layout description of the settings record: a text that names every setting of this build
// with its place, width, count, signedness and kind, the option names of an enumerated setting
// and the display divisor of a numeric one, so that a build with another layout can read a
// stored record setting by setting. It travels beside the record as Base64.

#include <string>

// The description in Base64, its terminating zero byte encoded with it. Decoded: "1", the schema
// checksum in hexadecimal, "27116", then one entry per setting in record order, each token
// followed by one blank.
std::string GetCoreDataDescription();
