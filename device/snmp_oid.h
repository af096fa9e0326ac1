#pragma once
// Object identifiers as dotted-decimal texts without a leading dot ("1.3.6.1.2.1.2.1.0"),
// the form every SNMP reader builds, sends and looks answers up by.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Prefix and suffix with exactly one "." between them; empty when the prefix is null or empty,
// the suffix is empty, or the result would end with ".".
std::string SnmpJoinOid(char const* prefix, std::string const& suffix);
// SnmpJoinOid of the prefix and the number in decimal.
std::string SnmpMakeOid(char const* prefix, unsigned int number);

// The sub-identifiers in dotted decimal (each in decimal, no leading dot).
std::string SnmpFormatOid(unsigned long const* subIds, std::size_t count);
// Reads a dotted-decimal text of 2 to 128 sub-identifiers, each a decimal number of at most
// 32 bits; false (and `subIds` unspecified) for anything else.
[[nodiscard]] bool SnmpParseOid(std::string_view text, std::vector<unsigned long>& subIds);
