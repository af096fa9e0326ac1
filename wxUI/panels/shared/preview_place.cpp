#include "wxUI/panels/shared/preview_place.h"

#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>

#include "wxUI/controls/window_helpers.h"

namespace {

// At its least width, the widest row's control would touch its box's frame.
constexpr int kFrameRoom = 2;

struct Parts {
    wxBoxSizer* top = nullptr;
    wxSizerItem* rows = nullptr;
    wxSizerItem* preview = nullptr;
    wxBoxSizer* pictures = nullptr;
};

// The parts, each missing one named in `missing`.
Parts FindParts(wxWindow& page, PdPreviewPlace const& place, std::vector<std::string>& missing) {
    Parts parts;
    wxWindow* const rows = TvCcFindWindow(place.rows, &page, nullptr);
    auto* const box =
        dynamic_cast<wxStaticBox*>(TvCcFindWindow(place.box, &page, wxCLASSINFO(wxStaticBox)));
    parts.top = rows != nullptr ? dynamic_cast<wxBoxSizer*>(rows->GetContainingSizer()) : nullptr;
    if (parts.top != nullptr && rows->GetSizer() != nullptr) parts.rows = parts.top->GetItem(rows);
    if (parts.rows == nullptr) missing.push_back(std::string(place.rows) + " in a box sizer");
    wxSizer* const boxSizer = box != nullptr ? box->GetContainingSizer() : nullptr;
    if (parts.top != nullptr && boxSizer != nullptr) parts.preview = parts.top->GetItem(boxSizer);
    if (parts.preview == nullptr)
        missing.push_back(std::string(place.box) + " beside " + place.rows);
    for (PdPreviewPicture const& picture : place.pictures)
        for (char const* name : {picture.caption, picture.picture}) {
            wxWindow* const window = TvCcFindWindow(name, &page, nullptr);
            auto* const holder = window != nullptr
                                     ? dynamic_cast<wxBoxSizer*>(window->GetContainingSizer())
                                     : nullptr;
            if (parts.pictures == nullptr) parts.pictures = holder;
            if (holder == nullptr || holder != parts.pictures)
                missing.push_back(std::string(name) + " with the preview's other pictures");
        }
    if (!missing.empty()) return {};
    return parts;
}

// The width the rows need: their least width, the room beside their boxes' frames and their
// window's frame and bar.
int RowsWidth(wxSizerItem const& item) {
    wxWindow const* const rows = item.GetWindow();
    return rows->GetSizer()->GetMinSize().x + kFrameRoom + rows->GetSize().x -
           rows->GetClientSize().x + 2 * item.GetBorder();
}

void Arrange(wxWindow& page, Parts const& parts, PdPreviewPlace const& place, bool below) {
    parts.top->SetOrientation(below ? wxVERTICAL : wxHORIZONTAL);
    parts.pictures->SetOrientation(below ? wxHORIZONTAL : wxVERTICAL);
    for (PdPreviewPicture const& picture : place.pictures) {
        wxWindow* const window = TvCcFindWindow(picture.picture, &page, nullptr);
        parts.pictures->GetItem(window)->SetProportion(below ? picture.shareBelow
                                                             : picture.shareBeside);
    }
    // Below the rows, the preview takes the height its pictures need and the rows the rest.
    parts.preview->SetProportion(below ? 0 : place.shareBeside);
}

}  // namespace

std::vector<std::string> PdMissingPreviewParts(wxWindow& page, PdPreviewPlace const& place) {
    std::vector<std::string> missing;
    (void)FindParts(page, place, missing);
    return missing;
}

bool PdPlacePreview(wxWindow& page, PdPreviewPlace const& place) {
    std::vector<std::string> missing;
    Parts const parts = FindParts(page, place, missing);
    if (!missing.empty()) {
        wxString lacking;
        for (std::string const& part : missing) lacking << (lacking.empty() ? "" : "; ") << part;
        wxLogWarning("%s: the preview stays where the layout puts it, lacking %s", place.box,
                     lacking);
        return false;
    }
    // The captions' texts came after the layout was loaded.
    for (PdPreviewPicture const& picture : place.pictures)
        if (wxWindow* const caption = TvCcFindWindow(picture.caption, &page, nullptr))
            caption->InvalidateBestSize();
    Arrange(page, parts, place, false);
    int const width = page.GetClientSize().x;
    // Before the window is shown the page's width is not yet the one the user gets.
    wxWindow const* const window = wxGetTopLevelParent(&page);
    if (place.narrowRows != nullptr && window != nullptr && window->IsShown() &&
        RowsWidth(*parts.rows) > width)
        place.narrowRows(page);
    bool const below = RowsWidth(*parts.rows) + parts.preview->CalcMin().x > width;
    Arrange(page, parts, place, below);
    return true;
}
