#include "device/snmp_binding.h"

#include <algorithm>
#include <limits>

namespace {

bool IsKnownSyntax(SnmpSyntax_e syntax) {
    switch (syntax) {
        case kSnmpSyntaxInteger:
        case kSnmpSyntaxOctets:
        case kSnmpSyntaxNull:
        case kSnmpSyntaxOid:
        case kSnmpSyntaxIpAddress:
        case kSnmpSyntaxCounter:
        case kSnmpSyntaxGauge:
        case kSnmpSyntaxTimeTicks:
        case kSnmpSyntaxOpaque:
        case kSnmpSyntaxCounter64:
        case kSnmpSyntaxNoSuchObject:
        case kSnmpSyntaxNoSuchInstance:
        case kSnmpSyntaxEndOfMibView:
            return true;
        case kSnmpSyntaxNone:
            break;
    }
    return false;
}

SnmpVb const* FindBinding(std::string const& oid, std::vector<SnmpVb> const& results) {
    for (SnmpVb const& binding : results) {
        if (SnmpVbIsValid(binding) && SnmpVbOidEquals(oid, binding)) return &binding;
    }
    return nullptr;
}

}  // namespace

bool SnmpVbIsValid(SnmpVb const& binding) {
    return !binding.oid.empty() && IsKnownSyntax(binding.syntax) &&
           binding.octets.size() <= kSnmpMaxValueSize;
}

bool SnmpVbOidEquals(std::string const& wanted, SnmpVb const& binding) {
    return !binding.oid.empty() && binding.oid == wanted;
}

bool SnmpVbGetInteger(SnmpVb const& binding, int& value) {
    if (!SnmpVbIsValid(binding) || binding.syntax != kSnmpSyntaxInteger) return false;
    if (binding.integer < std::numeric_limits<int>::min() ||
        binding.integer > std::numeric_limits<int>::max()) {
        return false;
    }
    value = static_cast<int>(binding.integer);
    return true;
}

bool SnmpVbGetOctets(SnmpVb const& binding, std::size_t, std::vector<unsigned char>& bytes) {
    if (!SnmpVbIsValid(binding) || binding.syntax != kSnmpSyntaxOctets) return false;
    bytes = binding.octets;
    return true;
}

bool SnmpVbGetText(SnmpVb const& binding, std::size_t, std::string& text) {
    if (!SnmpVbIsValid(binding) || binding.syntax != kSnmpSyntaxOctets) return false;
    auto const end = std::find(binding.octets.begin(), binding.octets.end(), 0);
    text.append(binding.octets.begin(), end);
    return true;
}

bool SnmpFindInteger(std::string const& oid, std::vector<SnmpVb> const& results, int& value) {
    SnmpVb const* binding = FindBinding(oid, results);
    return binding != nullptr && SnmpVbGetInteger(*binding, value);
}

bool SnmpFindText(std::string const& oid, std::vector<SnmpVb> const& results, std::size_t size,
                  std::string& text) {
    SnmpVb const* binding = FindBinding(oid, results);
    return binding != nullptr && SnmpVbGetText(*binding, size, text);
}

bool SnmpFindOctets(std::string const& oid, std::vector<SnmpVb> const& results,
                    std::vector<unsigned char>& bytes) {
    SnmpVb const* binding = FindBinding(oid, results);
    return binding != nullptr && SnmpVbGetOctets(*binding, 6, bytes);
}

SnmpResultIndex::SnmpResultIndex(std::vector<SnmpVb> const& results) {
    m_first.reserve(results.size());
    for (SnmpVb const& binding : results) {
        if (SnmpVbIsValid(binding)) m_first.emplace(binding.oid, &binding);
    }
}

SnmpVb const* SnmpResultIndex::Find(std::string const& oid) const {
    auto const entry = m_first.find(oid);
    return entry == m_first.end() ? nullptr : entry->second;
}

bool SnmpFindInteger(std::string const& oid, SnmpResultIndex const& index, int& value) {
    SnmpVb const* binding = index.Find(oid);
    return binding != nullptr && SnmpVbGetInteger(*binding, value);
}

bool SnmpFindText(std::string const& oid, SnmpResultIndex const& index, std::size_t size,
                  std::string& text) {
    SnmpVb const* binding = index.Find(oid);
    return binding != nullptr && SnmpVbGetText(*binding, size, text);
}

bool SnmpFindOctets(std::string const& oid, SnmpResultIndex const& index,
                    std::vector<unsigned char>& bytes) {
    SnmpVb const* binding = index.Find(oid);
    return binding != nullptr && SnmpVbGetOctets(*binding, 6, bytes);
}
