#pragma once
// SnmpVb: one variable binding of a reply, copied out of the SNMP library into plain data, and
// the readers that pick values out of a result vector by OID text. Readers never touch the
// library, so they work on any list of bindings (the fuzz targets feed their own).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The value syntaxes, as their ASN.1 tags on the wire.
enum SnmpSyntax_e : unsigned char {
    kSnmpSyntaxNone = 0x00,  // no value decoded (the library gave an unknown syntax)
    kSnmpSyntaxInteger = 0x02,
    kSnmpSyntaxOctets = 0x04,
    kSnmpSyntaxNull = 0x05,
    kSnmpSyntaxOid = 0x06,
    kSnmpSyntaxIpAddress = 0x40,
    kSnmpSyntaxCounter = 0x41,
    kSnmpSyntaxGauge = 0x42,
    kSnmpSyntaxTimeTicks = 0x43,
    kSnmpSyntaxOpaque = 0x44,
    kSnmpSyntaxCounter64 = 0x46,
    kSnmpSyntaxNoSuchObject = 0x80,
    kSnmpSyntaxNoSuchInstance = 0x81,
    kSnmpSyntaxEndOfMibView = 0x82,
};

// The longest value a reader accepts; the longest valueSize a request may name.
inline constexpr std::size_t kSnmpMaxValueSize = 8191;

struct SnmpVb {
    std::string oid;  // dotted decimal; empty when the binding's OID is not valid
    SnmpSyntax_e syntax = kSnmpSyntaxNull;
    std::int64_t integer = 0;           // the integer syntaxes
    std::vector<unsigned char> octets;  // octet strings, opaque values, IP addresses
};

// The OID is valid and the value is absent (null) or of a known syntax within its bounds.
bool SnmpVbIsValid(SnmpVb const& binding);
// The binding's OID text is present and equals the wanted text exactly.
bool SnmpVbOidEquals(std::string const& wanted, SnmpVb const& binding);

// Each reader fails on a binding that is not valid or of another syntax, output untouched.
// An integer of the 32-bit integer syntax.
[[nodiscard]] bool SnmpVbGetInteger(SnmpVb const& binding, int& value);
// The whole octet string, whatever `size` (which only ever sized a buffer).
[[nodiscard]] bool SnmpVbGetOctets(SnmpVb const& binding, std::size_t size,
                                   std::vector<unsigned char>& bytes);
// The octet string up to its first zero byte, appended to `text`.
[[nodiscard]] bool SnmpVbGetText(SnmpVb const& binding, std::size_t size, std::string& text);

// The first valid binding of `results` whose OID text equals `oid` decides, even when its value
// does not read; no such binding: false, output untouched.
[[nodiscard]] bool SnmpFindInteger(std::string const& oid, std::vector<SnmpVb> const& results,
                                   int& value);
[[nodiscard]] bool SnmpFindText(std::string const& oid, std::vector<SnmpVb> const& results,
                                std::size_t size, std::string& text);
[[nodiscard]] bool SnmpFindOctets(std::string const& oid, std::vector<SnmpVb> const& results,
                                  std::vector<unsigned char>& bytes);

// The deciding binding of each OID text of a result vector, found once, for readers that look
// up many objects. The vector must stay unchanged while the index is used.
class SnmpResultIndex {
public:
    explicit SnmpResultIndex(std::vector<SnmpVb> const& results);
    // The first valid binding with that OID text; null when there is none.
    SnmpVb const* Find(std::string const& oid) const;

private:
    std::unordered_map<std::string_view, SnmpVb const*> m_first;
};

// The same lookups through an index.
[[nodiscard]] bool SnmpFindInteger(std::string const& oid, SnmpResultIndex const& index,
                                   int& value);
[[nodiscard]] bool SnmpFindText(std::string const& oid, SnmpResultIndex const& index,
                                std::size_t size, std::string& text);
[[nodiscard]] bool SnmpFindOctets(std::string const& oid, SnmpResultIndex const& index,
                                  std::vector<unsigned char>& bytes);
