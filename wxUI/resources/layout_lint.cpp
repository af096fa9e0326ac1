#include "wxUI/resources/layout_lint.h"

#include <wx/mstream.h>
#include <wx/object.h>
#include <wx/sizer.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>

#include "wxUI/resources/embedded_files.h"
#include "wxUI/resources/layout_objects.h"
#include "wxUI/resources/xrc_format.h"

namespace {

constexpr std::array<std::string_view, 22> kTypeCodes = {
    "LBL",  "CH", "CHK", "BTN",   "PNL", "GRP",  "SPIN",   "RB", "IMG",  "TXT",    "PW",
    "LIST", "BC", "NTB", "KCBTN", "CB",  "SLID", "SCROLL", "ST", "LINE", "STATIC", "STATICLINE"};

constexpr std::array<std::string_view, 5> kStandardIds = {"wxID_ANY", "wxID_STATIC", "wxID_OK",
                                                          "wxID_CANCEL", "wxID_HELP"};

// The properties through which the toolkit's handlers take a picture.
constexpr std::array<std::string_view, 9> kBitmapProperties = {
    "bitmap", "bitmap2", "selected", "pressed", "focus", "disabled", "current", "hover", "icon"};

const std::map<std::string_view, int>& SizerFlagBits() {
    static const std::map<std::string_view, int> kBits = {
        {"wxALL", wxALL},
        {"wxLEFT", wxLEFT},
        {"wxRIGHT", wxRIGHT},
        {"wxTOP", wxTOP},
        {"wxBOTTOM", wxBOTTOM},
        {"wxNORTH", wxNORTH},
        {"wxSOUTH", wxSOUTH},
        {"wxEAST", wxEAST},
        {"wxWEST", wxWEST},
        {"wxEXPAND", wxEXPAND},
        {"wxGROW", wxGROW},
        {"wxSHAPED", wxSHAPED},
        {"wxFIXED_MINSIZE", wxFIXED_MINSIZE},
        {"wxRESERVE_SPACE_EVEN_IF_HIDDEN", wxRESERVE_SPACE_EVEN_IF_HIDDEN},
        {"wxALIGN_LEFT", wxALIGN_LEFT},
        {"wxALIGN_TOP", wxALIGN_TOP},
        {"wxALIGN_RIGHT", wxALIGN_RIGHT},
        {"wxALIGN_BOTTOM", wxALIGN_BOTTOM},
        {"wxALIGN_CENTER", wxALIGN_CENTER},
        {"wxALIGN_CENTRE", wxALIGN_CENTRE},
        {"wxALIGN_CENTER_HORIZONTAL", wxALIGN_CENTER_HORIZONTAL},
        {"wxALIGN_CENTRE_HORIZONTAL", wxALIGN_CENTRE_HORIZONTAL},
        {"wxALIGN_CENTER_VERTICAL", wxALIGN_CENTER_VERTICAL},
        {"wxALIGN_CENTRE_VERTICAL", wxALIGN_CENTRE_VERTICAL},
    };
    return kBits;
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string Utf8(const wxString& text) { return std::string(text.utf8_string()); }

std::string ChildText(const wxXmlNode* node, const char* child) {
    for (const wxXmlNode* n = node->GetChildren(); n; n = n->GetNext()) {
        if (n->GetType() == wxXML_ELEMENT_NODE && n->GetName() == child) {
            return Utf8(n->GetNodeContent().Strip(wxString::both));
        }
    }
    return {};
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first));
}

// The kind of the sizer an item sits in; none for what is not a sizer whose items are checked.
bool SizerKindOf(const wxXmlNode* sizer, PdSizerKind_e& kind) {
    const wxString cls = sizer->GetAttribute("class");
    if (cls == "wxBoxSizer" || cls == "wxStaticBoxSizer" || cls == "wxWrapSizer") {
        kind = ChildText(sizer, "orient") == "wxVERTICAL" ? PdSizerKind_e::kVerticalBox
                                                          : PdSizerKind_e::kHorizontalBox;
        return true;
    }
    if (cls == "wxGridSizer" || cls == "wxFlexGridSizer") {
        kind = PdSizerKind_e::kGrid;
        return true;
    }
    if (cls == "wxGridBagSizer") {
        kind = PdSizerKind_e::kGridBag;
        return true;
    }
    return false;
}

class Linter {
public:
    explicit Linter(std::vector<std::string>& findings) : m_findings(findings) {}

    void TopLevelObject(const wxXmlNode* object, const PdLayoutObject& expected) {
        m_object = expected.name;
        m_keys.clear();
        std::string_view keys = expected.panelKeys;
        while (!keys.empty()) {
            const auto space = keys.find(' ');
            m_keys.insert(std::string(keys.substr(0, space)));
            if (space == std::string_view::npos) break;
            keys.remove_prefix(space + 1);
        }
        m_names.clear();
        Subclass(object);
        Children(object);
    }

private:
    void Report(const std::string& message) { m_findings.push_back(m_object + ": " + message); }

    void Children(const wxXmlNode* parent) {
        for (const wxXmlNode* node = parent->GetChildren(); node; node = node->GetNext()) {
            if (node->GetType() != wxXML_ELEMENT_NODE) continue;
            const wxString tag = node->GetName();
            if (tag == "object" || tag == "object_ref") {
                Object(node, parent);
            } else if (Contains(kBitmapProperties, Utf8(tag))) {
                Picture(node);
            }
        }
    }

    void Object(const wxXmlNode* node, const wxXmlNode* parent) {
        if (node->HasAttribute("name")) Name(Utf8(node->GetAttribute("name")));
        Subclass(node);
        const wxString cls = node->GetAttribute("class");
        PdSizerKind_e kind;
        if ((cls == "sizeritem" || cls == "gbsizeritem") && SizerKindOf(parent, kind)) {
            Flags(ChildText(node, "flag"), kind);
        }
        Children(node);
    }

    void Name(const std::string& name) {
        if (Contains(kStandardIds, name)) return;
        const auto first = name.find('_');
        // The name part may be missing ("MAIN_LINE").
        const auto found = first == std::string::npos ? first : name.find('_', first + 1);
        const auto second = found == std::string::npos ? name.size() : found;
        const bool wellFormed =
            first != std::string::npos && (found == std::string::npos || found + 1 < name.size()) &&
            m_keys.contains(name.substr(0, first)) &&
            Contains(kTypeCodes, std::string_view(name).substr(first + 1, second - first - 1)) &&
            name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", second) ==
                std::string::npos;
        if (!wellFormed) Report("name " + name + " is not <panel key>_<type code>_<name>");
        if (!m_names.insert(name).second) Report("name " + name + " given twice");
    }

    void Subclass(const wxXmlNode* node) {
        if (!node->HasAttribute("subclass")) return;
        const wxString subclass = node->GetAttribute("subclass");
        if (!wxClassInfo::FindClass(subclass)) {
            Report("subclass " + Utf8(subclass) + " is not a registered class");
        }
    }

    void Picture(const wxXmlNode* node) {
        const std::string file = Utf8(node->GetNodeContent().Strip(wxString::both));
        if (file.empty() && node->HasAttribute("stock_id")) return;
        const auto pictures = PdEmbeddedFiles(PdResourceBundle_e::kDD);
        const bool known = std::any_of(pictures.begin(), pictures.end() - 1,
                                       [&](const PdEmbeddedFile& f) { return file == f.name; });
        if (!known) {
            Report("picture \"" + file + "\" of <" + Utf8(node->GetName()) +
                   "> is not a picture of the DD bundle");
        }
    }

    void Flags(const std::string& text, PdSizerKind_e kind) {
        int flags = 0;
        std::string_view rest = text;
        while (!rest.empty()) {
            const auto bar = rest.find('|');
            const std::string flag = Trim(rest.substr(0, bar));
            const auto found = SizerFlagBits().find(flag);
            if (found == SizerFlagBits().end()) {
                Report("unknown sizer flag \"" + flag + "\"");
            } else {
                flags |= found->second;
            }
            if (bar == std::string_view::npos) break;
            rest.remove_prefix(bar + 1);
        }
        if (PdSizerFlagsAssert(kind, flags)) Report("sizer flags \"" + text + "\" assert");
    }

    std::vector<std::string>& m_findings;
    std::string m_object;
    std::set<std::string> m_keys;
    std::set<std::string> m_names;
};

}  // namespace

bool PdSizerFlagsAssert(PdSizerKind_e kind, int flags) {
    const bool right = flags & wxALIGN_RIGHT;
    const bool centreX = flags & wxALIGN_CENTRE_HORIZONTAL;
    const bool bottom = flags & wxALIGN_BOTTOM;
    const bool centreY = flags & wxALIGN_CENTRE_VERTICAL;
    const bool expand = flags & wxEXPAND;
    const bool shaped = flags & wxSHAPED;
    if ((right && centreX) || (bottom && centreY)) return true;
    switch (kind) {
        case PdSizerKind_e::kVerticalBox:
            return bottom || (centreY && !centreX) || (expand && !shaped && (right || centreX));
        case PdSizerKind_e::kHorizontalBox:
            return right || (centreX && !centreY) || (expand && !shaped && (bottom || centreY));
        case PdSizerKind_e::kGrid:
            return expand && (right || centreX) && (bottom || centreY);
        case PdSizerKind_e::kGridBag:
            break;
    }
    return false;
}

std::vector<std::string> PdLintLayoutDocument(const std::string& document) {
    std::vector<std::string> findings;
    wxMemoryInputStream stream(document.data(), document.size());
    wxXmlDocument xml;
    if (!xml.Load(stream) || !xml.GetRoot()) return {"the document does not parse"};
    const wxXmlNode* root = xml.GetRoot();
    if (root->GetName() != "resource" ||
        root->GetAttribute("xmlns") != wxString(kPdXrcNamespace.data()) ||
        root->GetAttribute("version") != wxString(kPdXrcVersion.data())) {
        findings.push_back("the root is not `resource` in the XRC namespace, version " +
                           std::string(kPdXrcVersion));
    }
    std::vector<const wxXmlNode*> objects;
    for (const wxXmlNode* node = root->GetChildren(); node; node = node->GetNext()) {
        if (node->GetType() == wxXML_ELEMENT_NODE) objects.push_back(node);
    }
    const auto expected = PdLayoutObjects();
    if (objects.size() != expected.size()) {
        findings.push_back(std::to_string(objects.size()) + " top-level objects, not " +
                           std::to_string(expected.size()));
    }
    Linter linter(findings);
    for (std::size_t i = 0; i < std::min(objects.size(), expected.size()); ++i) {
        const wxXmlNode* object = objects[i];
        if (object->GetName() != "object" || object->GetAttribute("name") != expected[i].name ||
            object->GetAttribute("class") != expected[i].className) {
            findings.push_back("top-level object " + std::to_string(i + 1) + " is not " +
                               expected[i].name + " of class " + expected[i].className);
        }
        linter.TopLevelObject(object, expected[i]);
    }
    return findings;
}
