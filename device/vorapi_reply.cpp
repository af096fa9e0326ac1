#include "device/vorapi_reply.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <strings.h>

#include <utility>
#include <vector>

namespace {

bool EqualNoCase(std::string const& a, char const* b) { return strcasecmp(a.c_str(), b) == 0; }

std::string NodeName(wxXmlNode const* node) { return std::string(node->GetName().utf8_str()); }

bool IsElement(wxXmlNode const* node) {
    return node != nullptr && node->GetType() == wxXML_ELEMENT_NODE;
}

// Skips from `from` past the end marker; the text's end when there is none.
std::size_t Past(std::string_view text, std::size_t from, std::string_view end) {
    std::size_t const at = text.find(end, from);
    return at == std::string_view::npos ? text.size() : at + end.size();
}

// The deepest nesting of elements, counted without parsing: tags with their quoted
// attribute values, comments, CDATA sections, declarations and processing instructions.
bool NestsWithin(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        std::string_view const rest = text.substr(i);
        if (rest.substr(0, 4) == "<!--") {
            i = Past(text, i + 4, "-->");
        } else if (rest.substr(0, 9) == "<![CDATA[") {
            i = Past(text, i + 9, "]]>");
        } else if (rest.substr(0, 2) == "<?") {
            i = Past(text, i + 2, "?>");
        } else if (rest.substr(0, 2) == "<!") {
            i = Past(text, i + 2, ">");
        } else if (rest.substr(0, 2) == "</") {
            if (depth > 0) --depth;
            i = Past(text, i + 2, ">");
        } else {
            char quote = '\0';
            std::size_t j = i + 1;
            for (; j < text.size(); ++j) {
                char const c = text[j];
                if (quote != '\0') {
                    if (c == quote) quote = '\0';
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (j >= text.size() || text[j - 1] != '/') {
                if (++depth > maxDepth) return false;
            }
            i = j;
        }
    }
    return true;
}

// Whether the parser reads the text's encoding itself: UTF-8 text whose declaration names none,
// or one of those the parser knows. Any other goes through the toolkit's converters, which keep
// what they open until the process ends, a little more for each name a reply makes up.
bool ReadsItsOwnEncoding(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!text.starts_with("<?xml")) return text.substr(0, 4).find('\0') == std::string_view::npos;
    std::string_view const declaration = text.substr(0, text.find("?>"));
    std::size_t const name = declaration.find("encoding");
    if (name == std::string_view::npos) return true;
    std::size_t const open = declaration.find_first_of("\"'", name);
    if (open == std::string_view::npos) return false;
    std::size_t const close = declaration.find(declaration[open], open + 1);
    if (close == std::string_view::npos) return false;
    std::string const encoding(declaration.substr(open + 1, close - open - 1));
    for (char const* known : {"UTF-8", "US-ASCII", "ISO-8859-1"})
        if (EqualNoCase(encoding, known)) return true;
    return false;
}

constexpr std::pair<char const*, unsigned long> kResultTexts[] = {
    {"Success", 1479},
    {"Ack", 1479},
    {"AuthIllegalAccount", 1481},
    {"AuthAccessDenied", 1482},
    {"AuthIllegalPassword", 1483},
    {"AuthServerSettingError", 1484},
    {"AuthDnsServerError", 1485},
    {"AuthServerNotFound", 1486},
    {"AuthServerAuthFailure", 1487},
    {"AuthServerBusy", 1489},
    {"AuthServerError", 1488},
    {"AuthNotAllowedAuthSetting", 1490},
    {"AuthNotFoundTrack", 1491},
    {"AuthAccessDeniedTrack", 1492},
    {"AuthIllegalPasswordTrack", 1493},
};

int IndexNoCase(std::string const& text, std::vector<char const*> const& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (EqualNoCase(text, names[i])) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

bool VorApiLoadDocument(std::string_view text, wxXmlDocument& document) {
    if (!NestsWithin(text, kVorApiMaxXmlDepth) || !ReadsItsOwnEncoding(text)) return false;
    wxLogNull const quiet;
    wxMemoryInputStream stream(text.data(), text.size());
    return document.Load(stream, "UTF-8") && document.GetRoot() != nullptr;
}

wxXmlNode* FindXmlElement(wxXmlNode const* start, std::string const& name) {
    // Pre-order without recursion; the depth is bounded on loading anyway.
    auto* node = const_cast<wxXmlNode*>(start);
    while (node != nullptr) {
        if (IsElement(node) && NodeName(node) == name) return node;
        if (node->GetChildren() != nullptr) {
            node = node->GetChildren();
            continue;
        }
        while (node != nullptr && node != start && node->GetNext() == nullptr) {
            node = node->GetParent();
        }
        if (node == nullptr || node == start) return nullptr;
        node = node->GetNext();
    }
    return nullptr;
}

wxXmlNode* VorApiFindBody(std::string_view text, wxXmlDocument& document) {
    if (!VorApiLoadDocument(text, document)) return nullptr;
    wxXmlNode* const root = document.GetRoot();
    if (NodeName(root) != "e:Envelope") return nullptr;
    return VorApiFirstChild(root, "e:Body");
}

wxXmlNode* VorApiChildContaining(wxXmlNode const* parent, std::string_view part) {
    if (parent == nullptr) return nullptr;
    for (wxXmlNode* child = parent->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (IsElement(child) && NodeName(child).find(part) != std::string::npos) return child;
    }
    return nullptr;
}

wxXmlNode* VorApiLastChild(wxXmlNode const* parent, std::string const& name) {
    wxXmlNode* last = nullptr;
    if (parent == nullptr) return last;
    for (wxXmlNode* child = parent->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (IsElement(child) && NodeName(child) == name) last = child;
    }
    return last;
}

wxXmlNode* VorApiFirstChild(wxXmlNode const* parent, std::string const& name) {
    if (parent == nullptr) return nullptr;
    for (wxXmlNode* child = parent->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (IsElement(child) && NodeName(child) == name) return child;
    }
    return nullptr;
}

bool VorApiHasText(wxXmlNode const* element) {
    return element != nullptr && element->GetChildren() != nullptr;
}

std::string VorApiText(wxXmlNode const* element) {
    if (!VorApiHasText(element)) return {};
    return std::string(element->GetChildren()->GetContent().utf8_str());
}

bool VorApiResultIsAck(wxXmlNode const* reply) {
    wxXmlNode const* const result = VorApiLastChild(reply, "Result");
    if (result == nullptr) return false;
    wxXmlNode const* const inner = result->GetChildren();
    if (!IsElement(inner) || inner->GetChildren() == nullptr) return false;
    wxXmlNode const* const text = inner->GetChildren();
    if (text->GetType() != wxXML_TEXT_NODE && text->GetType() != wxXML_CDATA_SECTION_NODE) {
        return false;
    }
    return EqualNoCase(std::string(text->GetContent().utf8_str()), "Ack");
}

unsigned long VorApiResultToTextId(std::string const& text) {
    for (auto const& [result, id] : kResultTexts) {
        if (text == result) return id;
    }
    return kVorApiTextFailure;
}

int VorApiAuthTypeFromText(std::string const& text) {
    return IndexNoCase(text, {"None", "Device", "Server", "MiddleServer"});
}

int VorApiTrackTypeFromText(std::string const& text) {
    return IndexNoCase(text, {"None", "AccountPassword", "Password", "OnWithUserAuthentication"});
}
