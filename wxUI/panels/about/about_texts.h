#pragma once
// What the About panel shows and opens, apart from its windows: the version line, the fixed
// copyright line, and which addresses may become links.

#include <wx/string.h>

#include <functional>
#include <string>

// "1.0.96", then " / " and the localisation table's version when it has one.
wxString PdAboutVersionText(wxString const& tableVersion);
// The maker's fixed copyright line, shown when the table's line is the maker's own.
wxString PdAboutFixedCopyright();

// The printer's web pages, "http://<address>/", only for a host name, an IPv4 literal or a
// bracketed IPv6 literal with an optional port; empty for anything else.
wxString PdPrinterPagesLink(std::string const& address);
// The text itself when it is an http or https address without blanks or control characters,
// else empty.
wxString PdWebLink(wxString const& text);

// Hands an address to the default browser as one argument; tests put a recorder in its place.
using PdLinkOpener = std::function<void(wxString const& address)>;
PdLinkOpener& PdAboutLinkOpener();
