// The preview placement: its parts found by name, a missing one named and said in the log, the
// preview beside the rows where both fit and below them where they do not; the Fold and Cover
// previews hold the parts their placements name, and no other.

#include <wx/log.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/cover/cover_panel.h"
#include "wxUI/panels/fold/fold_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/shared/preview_place.h"

namespace {

// What is logged while it lives, kept from the test's output.
class LogCapture : public wxLog {
public:
    LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(m_previous); }
    LogCapture(LogCapture const&) = delete;
    LogCapture& operator=(LogCapture const&) = delete;

    std::string text;

protected:
    void DoLogTextAtLevel(wxLogLevel level, wxString const& message) override {
        if (level <= wxLOG_Warning) text += message.utf8_string() + "\n";
    }

private:
    wxLog* m_previous;
};

// The windows the sizer holds, in its own sizers too.
void CollectWindows(wxSizer& sizer, std::vector<wxWindow*>& windows) {
    for (wxSizerItem* item : sizer.GetChildren()) {
        if (item->GetWindow() != nullptr) windows.push_back(item->GetWindow());
        if (item->GetSizer() != nullptr) CollectWindows(*item->GetSizer(), windows);
    }
}

// The windows in the preview's box that its placement names neither a caption nor a picture.
std::vector<std::string> UnplacedPreviewWindows(wxWindow& page, PdPreviewPlace const& place) {
    wxWindow* const box = TvCcFindWindow(place.box, &page, wxCLASSINFO(wxStaticBox));
    if (box == nullptr || box->GetContainingSizer() == nullptr) return {place.box};
    std::vector<wxWindow*> windows;
    CollectWindows(*box->GetContainingSizer(), windows);
    std::vector<std::string> unplaced;
    for (wxWindow const* window : windows) {
        bool const placed =
            std::ranges::any_of(place.pictures, [&](PdPreviewPicture const& picture) {
                return window->GetName() == picture.caption || window->GetName() == picture.picture;
            });
        if (!placed) unplaced.push_back(window->GetName().utf8_string());
    }
    return unplaced;
}

constexpr PdPreviewPicture kPictures[] = {
    {"T_LBL_FIRST", "T_IMG_FIRST", 0, 3},
    {"T_LBL_SECOND", "T_IMG_SECOND", 0, 2},
};
constexpr PdPreviewPlace kPlace{"T_PNL_ROWS", "T_GRP_PREVIEW", kPictures, 2};

// A page as the layouts build one: the rows in a scrolled window beside the preview's box, whose
// sizer holds the captions and pictures; `renamed` loses its name.
class PreviewPlaceTest : public guitest::FrameTest {
protected:
    wxPanel* Page(std::string const& renamed = {}) {
        auto const name = [&](char const* given) {
            return renamed == given ? wxString("T_LBL_OTHER") : wxString(given);
        };
        auto* const page = new wxPanel(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
        auto* const top = new wxBoxSizer(wxHORIZONTAL);
        auto* const rows = new wxScrolledWindow(page, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                wxVSCROLL, name("T_PNL_ROWS"));
        auto* const rowSizer = new wxBoxSizer(wxVERTICAL);
        rowSizer->Add(new wxStaticText(rows, wxID_ANY, "rows"), 0, wxALL, 2);
        rowSizer->SetMinSize(wxSize(220, 100));
        rows->SetSizer(rowSizer);
        top->Add(rows, 4, wxGROW);
        auto* const box = new wxStaticBox(page, wxID_ANY, "Preview", wxDefaultPosition,
                                          wxDefaultSize, 0, name("T_GRP_PREVIEW"));
        auto* const preview = new wxStaticBoxSizer(box, wxVERTICAL);
        for (PdPreviewPicture const& picture : kPictures) {
            preview->Add(new wxStaticText(box, wxID_ANY, "caption", wxDefaultPosition,
                                          wxDefaultSize, 0, name(picture.caption)));
            auto* const window = new wxPanel(box, wxID_ANY, wxDefaultPosition, wxSize(120, 60), 0,
                                             name(picture.picture));
            window->SetMinSize(wxSize(120, 60));
            preview->Add(window);
        }
        top->Add(preview, 2, wxGROW | wxALL, 2);
        page->SetSizer(top);
        return page;
    }
};

TEST_F(PreviewPlaceTest, NamesEachPartThePageLacks) {
    EXPECT_EQ(PdMissingPreviewParts(*Page(), kPlace), std::vector<std::string>());
    for (char const* part : {"T_PNL_ROWS", "T_GRP_PREVIEW", "T_LBL_FIRST", "T_IMG_FIRST",
                             "T_LBL_SECOND", "T_IMG_SECOND"}) {
        SCOPED_TRACE(part);
        wxPanel* const page = Page(part);
        std::vector<std::string> const missing = PdMissingPreviewParts(*page, kPlace);
        ASSERT_FALSE(missing.empty());
        EXPECT_EQ(missing.front().rfind(part, 0), 0u) << missing.front();
        LogCapture const log;
        EXPECT_FALSE(PdPlacePreview(*page, kPlace));
        EXPECT_NE(log.text.find(missing.front()), std::string::npos) << log.text;
    }
}

TEST_F(PreviewPlaceTest, StandsBesideTheRowsWhereBothFitAndBelowThemWhereTheyDoNot) {
    wxPanel* const page = Page();
    auto* const top = dynamic_cast<wxBoxSizer*>(page->GetSizer());
    ASSERT_NE(top, nullptr);
    for (int const width : {500, 300}) {
        SCOPED_TRACE(width);
        page->SetSize(wxSize(width, 400));
        ASSERT_TRUE(PdPlacePreview(*page, kPlace));
        page->Layout();
        bool const below = width == 300;
        EXPECT_EQ(top->GetOrientation(), below ? wxVERTICAL : wxHORIZONTAL);
        wxWindow* const first = page->FindWindow("T_IMG_FIRST");
        wxWindow* const second = page->FindWindow("T_IMG_SECOND");
        EXPECT_EQ(first->GetPosition().y == second->GetPosition().y, below)
            << "the pictures side by side below the rows";
        EXPECT_GE(first->GetSize().x, 120) << "the pictures keep their width";
    }
}

// A changed layout that drops or moves a part of the Fold or Cover preview, or a placement that
// leaves out a caption or picture the preview holds, fails here by name, where the placement
// itself would keep the preview, or that picture, as the layout puts it.
TEST_F(MainDialogTest, TheFoldAndCoverPreviewsHoldThePartsTheirPlacementsNameAndNoOther) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    struct Page {
        wchar_t const* name;
        PdPreviewPlace const& place;
    };
    for (Page const& page : {Page{PdPanelName::kFold, kPdFoldPreviewPlace},
                             Page{PdPanelName::kCover, kPdCoverPreviewPlace}}) {
        SCOPED_TRACE(wxString(page.name).utf8_string());
        MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(page.name);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(dialog->SelectPanel(entry));
        EXPECT_EQ(PdMissingPreviewParts(*entry->Panel(), page.place), std::vector<std::string>());
        EXPECT_EQ(UnplacedPreviewWindows(*entry->Panel(), page.place), std::vector<std::string>());
    }
}

}  // namespace
