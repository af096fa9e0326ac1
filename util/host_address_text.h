#pragma once
// Whether a text names a host the way a request URL may carry it: a host name, an IPv4 literal
// or a bracketed IPv6 literal, each with an optional ":port". Anything else (blanks, "@", "/",
// a scheme, control characters, an empty text) is refused, so that such a text never reaches a
// URL or the printer's address.

#include <string_view>

// "printer.example", "192.0.2.7:8080", "[2001:db8::1]:631"; a host name has labels of letters,
// digits and inner hyphens (1 to 63 characters each, 253 in all, one final dot allowed); a
// name made only of digits and dots must be an IPv4 literal; a port runs from 1 to 65535.
bool TvIsHostAddressText(std::string_view text);
