/*
 * Drives the stored form preview through the real panel against scripted web answers. A test first
 * sets the form list and the page image the printer will return, then opens the panel and picks a
 * form in the job form choice. From there the selection, the slider and the buttons cause the
 * requests, and the tests compare the labels, the picture and the last request with what is
 * expected. The answers have to be in place before the action that fetches them, and a later
 * script serves the requests that follow it.
 */
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include <functional>
#include <string>
#include <vector>

#include "util/qr_encrypt.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/bell.h"
#include "wxUI/panels/forms/forms_panel_fixture.h"

namespace {

using formstest::EncodedPage;
using formstest::kDeletePath;
using formstest::kPagePath;

// The helpers look up their controls by window name at each call, so they need an open panel.
class FormPreviewTest : public formstest::FormsPanelTest {
protected:
    // The job form picked in its choice, which previews it.
    void PickJobForm(unsigned index) {
        // Index 0 is the no-form item, so the first stored form in id order has index 1. The true
        // makes the choice send its event, which leads to the preview. A failed ASSERT here leaves
        // only this helper, not the test.
        PdCcFormChoice* choice = Choice("FORMS_CH_JOBFORM");
        ASSERT_NE(choice, nullptr);
        choice->SetSelection(static_cast<int>(index), true);
    }
    PdCcSlider* Slider() const { return Find<PdCcSlider>("FORMS_SLID_CURRENTPAGE"); }
    wxWindow* Picture() const { return wxWindow::FindWindowByName("FORMS_IMG_PREVIEW", m_panel); }
    // The previewed form's name and details as the preview shows them: "" for a label it hides,
    // which must be empty; an empty label left in view reads "<shown empty>".
    std::vector<std::string> Values() const {
        std::vector<std::string> values;
        for (char const* name :
             {"FORMS_LBL_CURRENTFORMNAME", "FORMS_LBL_CURRENTPAGESIZEVALUE",
              "FORMS_LBL_CURRENTRESOLUTIONVALUE", "FORMS_LBL_CURRENTCOLORMODEVALUE",
              "FORMS_LBL_CURRENTSCREENTYPEVALUE"})
            values.push_back(Shown(name));
        return values;
    }
    // Why the preview shows no page, "" while it shows one.
    std::string Reason() const { return Shown("FORMS_LBL_PREVIEWREASON"); }
    std::string Shown(char const* name) const {
        auto* const label = Find<wxStaticText>(name);
        if (label == nullptr) return "<none>";
        std::string const text = Label(label);
        // A label also counts as hidden while a window around it is hidden, so the host has to be
        // on screen for these checks.
        if (!label->IsShownOnScreen()) {
            EXPECT_EQ(text, "") << name << " hidden with a text";
            return "";
        }
        return text.empty() ? "<shown empty>" : text;
    }
    // Marks the host as reachable and then sets the answer for every page request, whichever form
    // or page is asked for.
    void ServePage(std::string const& bytes, char const* type) {
        HostManager::SetHostState("127.0.0.1", true);
        Web().Script(kPagePath, WebOk(bytes, type));
    }
};

TEST_F(FormPreviewTest, AFormPagesWithTheSliderAndShowsItsDetails) {
    // The fields are separated by tabs and begin with id, name, page count and page size. Forms 4,
    // 5 and 6 become items 1, 2 and 3 of the choice; the last one leaves out everything after its
    // page count.
    ServeList(
        "4\tSingle\t1\tA5\t1200\t8\tColor\n"
        "5\tBrochure\t25\tA4\t1200\t8\tColor\n"
        "6\tBare\t1\n");
    ServePage(EncodedPage(wxBITMAP_TYPE_PNG, wxSize(30, 20)), "image/png");
    ASSERT_NE(Open(), nullptr);
    PdCcSlider* slider = Slider();
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(slider->IsEnabled()) << "nothing previewed";
    EXPECT_FALSE(Find<wxButton>("FORMS_BTN_COPYTOCLIPBOARD")->IsEnabled());
    std::vector<std::string> const none(5, "");
    EXPECT_EQ(Values(), none) << "nothing previewed";
    EXPECT_EQ(Reason(), "Form: Off");

    PickJobForm(3);
    // The missing page size leaves its label hidden and so reads "", while the other details fall
    // back to texts of their own.
    EXPECT_EQ(Values(), (std::vector<std::string>{"Bare", "", "1200 dpi", "-", "Fixed Screen"}))
        << "the values the printer did not state";
    EXPECT_EQ(Reason(), "");
    PickJobForm(2);
    EXPECT_EQ(Values(),
              (std::vector<std::string>{"Brochure", "A4", "1200 dpi", "Color", "Fixed Screen"}));
    EXPECT_TRUE(slider->IsEnabled());
    EXPECT_EQ(slider->GetMax(), 25);
    // A tenth of 25 pages, rounded down.
    EXPECT_EQ(slider->GetPageSize(), 2);
    // Picking the form is enough for this request, as the preview moves the slider to page 1 with
    // an event.
    EXPECT_EQ(LastRequestTo(kPagePath), "/wcd/cgi-bin/get_bitmap.cgi?job=5&page=1&type=M");
    EXPECT_EQ(Label(Find<wxStaticText>("FORMS_LBL_CURRENTPAGENUMBERVALUE")), "1 / 25");
    ASSERT_NE(Picture(), nullptr);
    EXPECT_TRUE(Picture()->IsShown());
    EXPECT_EQ(Picture()->GetMinSize(), wxSize(30, 20));
    EXPECT_TRUE(Find<wxButton>("FORMS_BTN_COPYTOCLIPBOARD")->IsEnabled());

    // Taken at "1 / 25", but already measured for "25 / 25", so it has to be the same on page 3.
    wxSize const widest = Find<wxStaticText>("FORMS_LBL_CURRENTPAGENUMBERVALUE")->GetMinSize();
    slider->SetValue(3, true);
    EXPECT_EQ(LastRequestTo(kPagePath), "/wcd/cgi-bin/get_bitmap.cgi?job=5&page=3&type=M");
    EXPECT_EQ(Label(Find<wxStaticText>("FORMS_LBL_CURRENTPAGENUMBERVALUE")), "3 / 25");
    EXPECT_EQ(Find<wxStaticText>("FORMS_LBL_CURRENTPAGENUMBERVALUE")->GetMinSize(), widest)
        << "the label keeps the width of \"25 / 25\"";
    m_host->Refresh();
    // Pending layout and paint events have to be handled before the picture is taken.
    guitest::WaitForIdle();
    guitest::SaveScreenshot("forms-panel-en", m_host);
    app.ChangeLanguage(PdLanguage_German);
    m_host->Layout();
    guitest::WaitForIdle();
    guitest::SaveScreenshot("forms-panel-de", m_host);
    EXPECT_NE(Label(Find<wxStaticText>("FORMS_LBL_CURRENTRESOLUTIONVALUE")), "") << "relabelled";
    // The checks below compare English texts again.
    app.ChangeLanguage(PdLanguage_USEnglish);

    PickJobForm(1);
    EXPECT_FALSE(slider->IsEnabled()) << "a form of one page";
    EXPECT_EQ(Label(Find<wxStaticText>("FORMS_LBL_CURRENTPAGENUMBERVALUE")), "1 / 1");
    EXPECT_EQ(slider->GetPageSize(), 1);
    // Back at the no-form item the preview has to return to the state it had when the panel
    // opened.
    PickJobForm(0);
    EXPECT_EQ(Values(), none);
    EXPECT_EQ(Reason(), "Form: Off");
    EXPECT_FALSE(Picture()->IsShown());
}

TEST_F(FormPreviewTest, WithoutAPageThePreviewSaysWhyInTheWindowsLanguage) {
    ServeList("4\tSingle\t1\tA5\t1200\t8\tColor\n7\tBlank\t0\tA4\t1200\t8\tColor\n");
    ServePage(EncodedPage(wxBITMAP_TYPE_PNG, wxSize(30, 20)), "image/png");
    ASSERT_NE(Open(), nullptr);
    // One way to arrive at an empty preview, with the reason expected in English and in German.
    struct Case {
        char const* name;
        std::function<void()> preview;
        std::string reason;
        std::string german;
    };
    std::vector<std::string> const none(5, "");
    Case const kCases[] = {
        {"the prepend choice at its no-form item",
         [this] { m_panel->ShowPreview(nullptr, Choice("FORMS_CH_PREPEND")); }, "Prepend Form: Off",
         "Formular voranstellen: Aus"},
        {"the page list without a form",
         [this] { m_panel->ShowPreview(nullptr, m_panel->GetPageFormsList()); },
         "Please double-click here to add a page-specific form",
         "Hier doppelklicken, um ein seitenspezifisches Formular hinzuzufügen"},
        {"nothing chosen anywhere", [this] { m_panel->PreviewFirstSelectedForm(); }, "Form: Off",
         "Formular: Aus"},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        c.preview();
        ASSERT_TRUE(guitest::WaitForLayout(m_host));
        EXPECT_EQ(Values(), none);
        EXPECT_EQ(Reason(), c.reason);
        // The preview is not called again here, so the German text can come only from the panel's
        // own relabelling.
        app.ChangeLanguage(PdLanguage_German);
        ASSERT_TRUE(guitest::WaitForLayout(m_host));
        EXPECT_EQ(Reason(), c.german);
        if (c.german == "Formular: Aus") guitest::SaveScreenshot("forms-panel-none-de", m_host);
        app.ChangeLanguage(PdLanguage_USEnglish);
    }

    // Form 7 is the second in the list. Its page count of 0 makes the preview give the count as
    // the reason and hide the details.
    PickJobForm(2);
    EXPECT_EQ(Values()[0], "Blank") << "a stored form without pages keeps its name";
    EXPECT_EQ(Reason(), "Pages: 0");
    // A form with pages has to take the reason away again.
    PickJobForm(1);
    EXPECT_EQ(Reason(), "");
    EXPECT_EQ(Values()[0], "Single");
}

TEST_F(FormPreviewTest, EveryImageTypeIsShownAndBadImagesLeaveThePreviewEmpty) {
    struct Case {
        char const* name;
        std::string bytes;
        char const* type;
        bool shown;
    };
    std::string const png = EncodedPage(wxBITMAP_TYPE_PNG, wxSize(41, 17));
    // The 24 bytes are the PNG signature (8), the length and name of the header chunk (4 + 4) and
    // the width and height (4 each). 0x2710 is 10000, so the image claims 10000 x 10000 pixels.
    // The length is passed because the literal contains zero bytes.
    std::string const huge =
        std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x27\x10\0\0\x27\x10", 24) + png.substr(24);
    Case const kCases[] = {
        {"TIFF", EncodedPage(wxBITMAP_TYPE_TIFF, wxSize(41, 17)), "image/tiff", true},
        {"PNG", png, "image/png", true},
        {"JPEG", EncodedPage(wxBITMAP_TYPE_JPEG, wxSize(41, 17)), "image/jpeg", true},
        {"truncated", png.substr(0, png.size() / 2), "image/png", false},
        {"mistyped", "GIF89a" + png, "image/png", false},
        {"empty", "", "image/png", false},
        {"100 megapixels stated", huge, "image/png", false},
    };
    ServeList("5\tBrochure\t25\tA4\t1200\t8\tColor\n");
    ASSERT_NE(Open(), nullptr);
    PickJobForm(1);
    // All cases share one panel, with the good images first, so the first bad one has to hide a
    // picture that is on view.
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        ServePage(c.bytes, c.type);
        // From the second case on the slider already stands at 2, so the page is loaded again only
        // because the event is sent for an unchanged value too.
        Slider()->SetValue(2, true);
        EXPECT_EQ(Picture()->IsShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Picture()->GetMinSize(), wxSize(41, 17));
        }
    }
}

TEST_F(FormPreviewTest, TheCopyPutsTheSmallPageOnTheClipboard) {
    ServeList("5\tBrochure\t25\tA4\t1200\t8\tColor\n");
    // The preview gets 12 x 9 pixels and the copy 7 x 5, so the size on the clipboard tells which
    // of the two pages was copied.
    ServePage(EncodedPage(wxBITMAP_TYPE_PNG, wxSize(12, 9)), "image/png");
    ASSERT_NE(Open(), nullptr);
    PickJobForm(1);
    // Page 4 rather than 1 shows that the copy takes the slider's page.
    Slider()->SetValue(4, true);
    ServePage(EncodedPage(wxBITMAP_TYPE_JPEG, wxSize(7, 5)), "image/jpeg");
    auto* copy = Find<wxButton>("FORMS_BTN_COPYTOCLIPBOARD");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLabel(), "Copy to Clipboard");
    guitest::Click(copy);
    // Until the click has been handled the last page request is still the preview's, with type=M.
    ASSERT_TRUE(guitest::WaitUntil([] {
        return !LastRequestTo(kPagePath).empty() &&
               LastRequestTo(kPagePath).find("type=S") != std::string::npos;
    }));
    EXPECT_EQ(LastRequestTo(kPagePath), "/wcd/cgi-bin/get_bitmap.cgi?job=5&page=4&type=S");
    // The clipboard can be asked for its formats and data only while it is open.
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_FALSE(wxTheClipboard->IsSupported(wxDF_TEXT)) << "no text";
    wxBitmapDataObject data;
    EXPECT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    EXPECT_EQ(data.GetBitmap().GetSize(), wxSize(7, 5));
}

TEST_F(FormPreviewTest, ALetterAndDigitPasswordEnablesDeleteWhichSendsItEncryptedAndRefetches) {
    formstest::ScopedPasswordKey const key;
    ServeList("5\tBrochure\t25\tA4\t1200\t8\tColor\n6\tOther\t1\tA4\t1200\t8\tColor\n");
    ServePage(EncodedPage(wxBITMAP_TYPE_PNG, wxSize(12, 9)), "image/png");
    Web().Script(kDeletePath, WebOk("", "text/plain"));
    ASSERT_NE(Open(), nullptr);
    auto* password = Find<PdCcTextCtrl>("FORMS_TXT_PASSWORD");
    auto* remove = Find<wxButton>("FORMS_BTN_DELETEFORM");
    ASSERT_NE(password, nullptr);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->GetLabel(), "Clear Form");
    EXPECT_TRUE(password->HasFlag(wxTE_PASSWORD));
    EXPECT_FALSE(remove->IsEnabled());

    guitest::Click(password);
    // The typed keys go to the window with the focus, so the test waits for it.
    ASSERT_TRUE(guitest::WaitUntil([password] { return password->HasFocus(); }));
    std::size_t const bells = TvCcBellCount();
    guitest::TypeText("ab!c9");
    // The "!" is dropped as it arrives and the caret stays at the end, so "c9" follows straight
    // after "ab".
    EXPECT_TRUE(guitest::WaitUntil([password] { return password->GetValue() == "abc9"; }));
    EXPECT_GT(TvCcBellCount(), bells) << "the refused character beeps";
    EXPECT_FALSE(remove->IsEnabled()) << "no form previewed";

    PickJobForm(1);
    EXPECT_TRUE(remove->IsEnabled());
    // The shorter list has to be in place before the click, as the panel fetches it right after
    // the deletion.
    ServeList("6\tOther\t1\tA4\t1200\t8\tColor\n");
    guitest::Click(remove);
    ASSERT_TRUE(guitest::WaitUntil([] { return RequestsTo(kDeletePath) == 1u; }));
    // Compared with the request below, so QREncrypt has to give the same text for the same
    // password each time. A failure becomes "" and is caught by the next line.
    std::string const encrypted = QREncrypt("abc9").value_or("");
    ASSERT_FALSE(encrypted.empty());
    EXPECT_EQ(LastRequestTo(kDeletePath),
              "/wcd/cgi-bin/delete_archive_job.cgi?id=5&pwd=" + encrypted);
    for (WebRequest const& request : Web().Requests()) {
        // The target carries a query after the path, so only its beginning is compared.
        if (request.target.rfind(kDeletePath, 0) == 0) {
            EXPECT_TRUE(request.tls);
        }
    }
    PdCcFormChoice* choice = Choice("FORMS_CH_JOBFORM");
    // The two items left are the no-form item and "Other".
    EXPECT_TRUE(guitest::WaitUntil([choice] { return choice->GetCount() == 2u; }))
        << "the list is fetched again and the deleted form is gone";
    // The selection goes to the no-form item and not to the form that moved up into the deleted
    // one's place.
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(password->GetValue(), "abc9") << "the password stays in the field";
}

}  // namespace
