#include "util/host_address_text.h"

#include <arpa/inet.h>

#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsPort(std::string_view text) {
    if (text.empty() || text.size() > 5) return false;
    unsigned long port = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        port = port * 10 + static_cast<unsigned long>(c - '0');
    }
    return port >= 1 && port <= 65535;
}

bool IsLabel(std::string_view label) {
    if (label.empty() || label.size() > 63) return false;
    if (label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
        if (!IsLetter(c) && !IsDigit(c) && c != '-') return false;
    return true;
}

bool IsIpv4(std::string_view text) {
    in_addr address{};
    return inet_pton(AF_INET, std::string(text).c_str(), &address) == 1;
}

bool IsHostName(std::string_view text) {
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    if (text.empty() || text.size() > 253) return false;
    bool numeric = true;
    for (char c : text) numeric = numeric && (IsDigit(c) || c == '.');
    // "192.0.2" or "300.1.1.1" are no names: digits and dots only make an address or nothing.
    if (numeric) return IsIpv4(text);
    std::string_view rest = text;
    while (true) {
        std::size_t const dot = rest.find('.');
        if (!IsLabel(rest.substr(0, dot))) return false;
        if (dot == std::string_view::npos) return true;
        rest.remove_prefix(dot + 1);
    }
}

bool IsBracketedIpv6(std::string_view text) {
    if (text.size() < 3 || text.front() != '[' || text.back() != ']') return false;
    in6_addr address{};
    std::string const inner(text.substr(1, text.size() - 2));
    return inet_pton(AF_INET6, inner.c_str(), &address) == 1;
}

}  // namespace

bool TvIsHostAddressText(std::string_view text) {
    if (!text.empty() && text.front() == '[') {
        std::size_t const close = text.find(']');
        if (close == std::string_view::npos) return false;
        std::string_view const after = text.substr(close + 1);
        if (!after.empty() && (after.front() != ':' || !IsPort(after.substr(1)))) return false;
        return IsBracketedIpv6(text.substr(0, close + 1));
    }
    std::size_t const colon = text.find(':');
    if (colon != std::string_view::npos && !IsPort(text.substr(colon + 1))) return false;
    return IsHostName(text.substr(0, colon));
}
