#include "wxUI/resources/layout_lint.h"

#include <wx/gbsizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/wrapsizer.h>

#include <functional>
#include <string>
#include <vector>

#include "wxUI/resources/embedded_files.h"
#include "wxUI/resources/layout_objects.h"
#include "wxUI/testing/gui_harness.h"

namespace {

std::string Document(PdResourceBundle_e bundle) {
    const PdEmbeddedFile& file = PdEmbeddedFiles(bundle).back();
    return std::string(reinterpret_cast<const char*>(file.bytes), file.size);
}

TEST(LayoutLint, LayoutDocumentHasItsFormAndPasses) {
    const std::string document = Document(PdResourceBundle_e::kDD);
    const std::string head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.3.0.1\">";
    EXPECT_EQ(document.substr(0, head.size()), head);
    EXPECT_EQ(document.find('\n', head.size()), document.size() - 1) << "not on one line";
    EXPECT_EQ(document.substr(document.size() - 12), "</resource>\n");
    // The classes of the higher folders are not linked here; the main window's tests lint them.
    std::vector<std::string> findings = PdLintLayoutDocument(document);
    std::erase_if(findings, [](const std::string& finding) {
        return finding.find(" is not a registered class") != std::string::npos;
    });
    EXPECT_EQ(findings, std::vector<std::string>{});
}

// A sound document of the 28 objects whose GenericPanel holds the given content.
std::string WithGenericPanel(const std::string& content) {
    std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.3.0.1\">";
    for (const PdLayoutObject& object : PdLayoutObjects()) {
        document +=
            std::string("<object class=\"") + object.className + "\" name=\"" + object.name + "\">";
        if (std::string_view(object.name) == "GenericPanel") document += content;
        document += "</object>";
    }
    return document + "</resource>\n";
}

std::string Item(const std::string& flags, const std::string& inner) {
    return "<object class=\"sizeritem\"><flag>" + flags + "</flag>" + inner + "</object>";
}

std::string Label(const std::string& name) {
    return "<object class=\"wxStaticText\" name=\"" + name + "\"><label>x</label></object>";
}

std::string Sizer(const std::string& cls, const std::string& orient, const std::string& items) {
    return "<object class=\"" + cls + "\">" +
           (orient.empty() ? "" : "<orient>" + orient + "</orient>") + items + "</object>";
}

TEST(LayoutLint, FindsEachFault) {
    const std::string sound = WithGenericPanel(Sizer(
        "wxBoxSizer", "wxVERTICAL",
        Item("wxALL|wxALIGN_CENTRE", Label("GENERIC_LBL_TITLE")) +
            Item("wxEXPAND",
                 "<object class=\"wxChoice\" name=\"GENERIC_CH_PAGE_SIZE2\" "
                 "subclass=\"wxChoice\"/>") +
            Item("wxALIGN_RIGHT", Label("wxID_STATIC")) + Item("", Label("wxID_STATIC")) +
            Item("wxEXPAND", "<object class=\"wxStaticLine\" name=\"GENERIC_LINE\"/>") +
            Item("wxLEFT",
                 "<object class=\"wxBitmapButton\" name=\"GENERIC_BTN_A\">"
                 "<bitmap>DD1</bitmap><disabled>DD70</disabled>"
                 "<focus stock_id=\"wxART_ERROR\"/></object>") +
            Item("wxALL", Sizer("wxBoxSizer", "", Item("wxALIGN_BOTTOM", Label("wxID_ANY"))))));
    struct Case {
        const char* what;
        std::string document;
        const char* expected;  // a finding that says so; null for none
    };
    const Case cases[] = {
        {"sound", sound, nullptr},
        {"unparsable", "<resource>", "the document does not parse"},
        {"no namespace", "<resource version=\"2.3.0.1\"/>", "the root is not `resource`"},
        {"other version",
         "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\"/>",
         "the root is not `resource`"},
        {"objects missing",
         WithGenericPanel("").replace(
             WithGenericPanel("").find("<object class=\"wxPanel\" name=\"AboutPanel\">"),
             std::string("<object class=\"wxPanel\" name=\"AboutPanel\"></object>").size(), ""),
         "27 top-level objects, not 28"},
        {"object of another class",
         WithGenericPanel("").replace(WithGenericPanel("").find("wxDialog"), 8, "wxPanel"),
         "top-level object 1 is not MainDialogAsDialog of class wxDialog"},
        {"name twice", WithGenericPanel(Label("GENERIC_LBL_A") + Label("GENERIC_LBL_A")),
         "GenericPanel: name GENERIC_LBL_A given twice"},
        {"other panel's key", WithGenericPanel(Label("LAYOUT_LBL_A")),
         "GenericPanel: name LAYOUT_LBL_A is not"},
        {"unknown type code", WithGenericPanel(Label("GENERIC_LABEL_A")),
         "name GENERIC_LABEL_A is not"},
        {"no name part", WithGenericPanel(Label("GENERIC_LBL_")), "name GENERIC_LBL_ is not"},
        {"lower case", WithGenericPanel(Label("GENERIC_LBL_a")), "name GENERIC_LBL_a is not"},
        {"sizer name", WithGenericPanel("<object class=\"wxStaticBoxSizer\" name=\"GRP\"/>"),
         "name GRP is not"},
        {"unregistered subclass",
         WithGenericPanel("<object class=\"wxChoice\" name=\"GENERIC_CH_A\" "
                          "subclass=\"PdCcNoSuchChoice\"/>"),
         "subclass PdCcNoSuchChoice is not a registered class"},
        {"the document as a picture",
         WithGenericPanel("<object class=\"wxBitmapButton\" name=\"GENERIC_BTN_A\">"
                          "<bitmap>DD71</bitmap></object>"),
         "picture \"DD71\" of <bitmap> is not a picture of the DD bundle"},
        {"a picture of the other bundle",
         WithGenericPanel("<object class=\"wxBitmapButton\" name=\"GENERIC_BTN_A\">"
                          "<selected>RD1</selected></object>"),
         "picture \"RD1\" of <selected>"},
        {"vertical alignment in a vertical box",
         WithGenericPanel(
             Sizer("wxBoxSizer", "wxVERTICAL", Item("wxALIGN_BOTTOM", Label("wxID_ANY")))),
         "sizer flags \"wxALIGN_BOTTOM\" assert"},
        {"alignment with wxGROW",
         WithGenericPanel(Sizer("wxStaticBoxSizer", "wxVERTICAL",
                                Item("wxGROW|wxALIGN_CENTER_HORIZONTAL", Label("wxID_ANY")))),
         "sizer flags \"wxGROW|wxALIGN_CENTER_HORIZONTAL\" assert"},
        {"horizontal alignment in a horizontal box",
         WithGenericPanel(Sizer("wxBoxSizer", "", Item("wxALIGN_RIGHT", Label("wxID_ANY")))),
         "sizer flags \"wxALIGN_RIGHT\" assert"},
        {"expand and centre in a grid",
         WithGenericPanel(
             Sizer("wxFlexGridSizer", "", Item("wxEXPAND | wxALIGN_CENTRE", Label("wxID_ANY")))),
         "assert"},
        {"unknown flag",
         WithGenericPanel(
             Sizer("wxBoxSizer", "wxVERTICAL", Item("wxALL|wxCENTRE", Label("wxID_ANY")))),
         "unknown sizer flag \"wxCENTRE\""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> findings = PdLintLayoutDocument(c.document);
        if (!c.expected) {
            EXPECT_EQ(findings, std::vector<std::string>{}) << c.what;
            continue;
        }
        bool found = false;
        for (const std::string& finding : findings) {
            found = found || finding.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.what << ": no finding says " << c.expected;
    }
}

// Every combination of the alignment, wxEXPAND and wxSHAPED bits in each kind of sizer: the lint
// says "asserts" exactly when the toolkit does.
TEST(LayoutLint, SizerRuleIsTheToolkitsOwn) {
    struct Kind {
        const char* what;
        PdSizerKind_e kind;
        std::function<wxSizer*(wxWindow*)> make;
    };
    const Kind kinds[] = {
        {"vertical box", PdSizerKind_e::kVerticalBox,
         [](wxWindow*) { return new wxBoxSizer(wxVERTICAL); }},
        {"horizontal box", PdSizerKind_e::kHorizontalBox,
         [](wxWindow*) { return new wxBoxSizer(wxHORIZONTAL); }},
        {"vertical static box", PdSizerKind_e::kVerticalBox,
         [](wxWindow* parent) { return new wxStaticBoxSizer(wxVERTICAL, parent, "group"); }},
        {"horizontal wrap", PdSizerKind_e::kHorizontalBox,
         [](wxWindow*) { return new wxWrapSizer(wxHORIZONTAL); }},
        {"grid", PdSizerKind_e::kGrid, [](wxWindow*) { return new wxGridSizer(2); }},
        {"flex grid", PdSizerKind_e::kGrid, [](wxWindow*) { return new wxFlexGridSizer(2); }},
        {"grid bag", PdSizerKind_e::kGridBag, [](wxWindow*) { return new wxGridBagSizer(); }},
    };
    const int bits[] = {wxALIGN_RIGHT,  wxALIGN_CENTRE_HORIZONTAL,
                        wxALIGN_BOTTOM, wxALIGN_CENTRE_VERTICAL,
                        wxEXPAND,       wxSHAPED};
    static bool s_asserted = false;
    const wxAssertHandler_t failing =
        wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&,
                              const wxString&) { s_asserted = true; });
    auto* frame = new wxFrame(nullptr, wxID_ANY, "sizers");
    for (const Kind& k : kinds) {
        for (int combination = 0; combination < 64; ++combination) {
            int flags = 0;
            for (int i = 0; i < 6; ++i) {
                if (combination & (1 << i)) flags |= bits[i];
            }
            std::unique_ptr<wxSizer> sizer(k.make(frame));
            auto* label = new wxStaticText(frame, wxID_ANY, "x");
            s_asserted = false;
            if (auto* bag = dynamic_cast<wxGridBagSizer*>(sizer.get())) {
                bag->Add(label, wxGBPosition(0, 0), wxDefaultSpan, flags);
            } else {
                sizer->Add(label, 0, flags);
            }
            EXPECT_EQ(PdSizerFlagsAssert(k.kind, flags), s_asserted)
                << k.what << ", flags 0x" << std::hex << flags;
        }
    }
    wxSetAssertHandler(failing);
    frame->Destroy();
}

}  // namespace
