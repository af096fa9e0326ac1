/*
 * Maps the panels' image windows to the functions that make their pictures, and paints them.
 * PdPaintIllustration passes the row and the record through the painter's untyped pointer to a
 * builder callback, which calls PdIllustrationPicture. That asks the row's function for the
 * picture and shrinks it when it exceeds the room. The last shrunk picture of each row is held in
 * a static map keyed by the row's address, which works because the rows stay in one static table.
 */
#include "wxUI/preview/illustration_windows.h"

#include <wx/window.h>

#include <map>

#include "wxUI/controls/image_painting.h"
#include "wxUI/preview/illustrations.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/print_preview.h"

namespace {

// Fits a function that takes the record alone to the table's signature. The function is a template
// argument, so each instantiation is a plain function whose address a row can hold.
template <wxImage (*Create)(const PdCoreData&)>
wxImage AtOwnSize(const PdCoreData& core, const wxSize&) {
    return Create(core);
}

constexpr unsigned kRightBottom = wxALIGN_RIGHT | wxALIGN_BOTTOM;

// Names must be unique, because the lookup returns the first match; pictures may repeat, as the
// fold picture does in three rows.
const PdIllustrationWindow kWindows[] = {
    {"LAYOUT_IMG_POSTERPRINT",
     AtOwnSize<CreatePosterPrintImage>,
     AddPosterPrintTraits,
     true,
     0,
     {0, 0}},
    {"LAYOUT_IMG_FOLD", AtOwnSize<CreateFoldImage>, AddFoldTraits, false, 0, {0, 0}},
    {"FINISHING_IMG_FOLD", AtOwnSize<CreateFoldImage>, AddFoldTraits, false, 0, {0, 0}},
    {"FINISHING_IMG_COLLATE", AtOwnSize<CreateCollateImage>, AddCollateTraits, false, 0, {0, 0}},
    {"FOLD_IMG_FOLD", AtOwnSize<CreateFoldImage>, AddFoldTraits, false, 0, {0, 0}},
    {"COVER_IMG_COVERPREVIEW", AtOwnSize<CreateCoverImage>, AddCoverTraits, false, 0, {0, 0}},
    {"COVER_IMG_PERFECTBINDINGPREVIEW",
     AtOwnSize<CreatePerfectBindingImage>,
     AddPerfectBindingTraits,
     true,
     kRightBottom,
     {0, 0}},
    {"PERFECTBINDING_IMG_PERFECTBINDINGPREVIEW",
     AtOwnSize<CreatePerfectBindingImage>,
     AddPerfectBindingTraits,
     true,
     kRightBottom,
     {0, 0}},
    {"FORMS_IMG_PRINTPATTERNPREVIEW",
     AtOwnSize<CreateFormsImage>,
     AddFormsTraits,
     false,
     0,
     {0, 0}},
    {"SHIFTING_IMG_PREVIEW", CreateShiftingImage, AddShiftingTraits, true, 0, {0, 0}},
    {"SHIFTING_IMG_PRINTPOSITION",
     CreatePrintPositionImage,
     AddPrintPositionTraits,
     true,
     0,
     {0, 0}},
    {"MARKS_IMG_CUTMARKS", CreateCutMarksImage, AddCutMarksTraits, true, kRightBottom, {0, -3}},
    {"LAYOUT_IMG_PREVIEW",
     PrintPreviewImage,
     AddPrintPreviewTraits,
     true,
     kRightBottom,
     {0, 0},
     true},
    {"FINISHING_IMG_PREVIEW",
     PrintPreviewImage,
     AddPrintPreviewTraits,
     true,
     kRightBottom,
     {0, 0},
     true},
    {"FOLD_IMG_PREVIEW",
     PrintPreviewImage,
     AddPrintPreviewTraits,
     true,
     kRightBottom,
     {0, 0},
     true},
};

// Holds pointers, not copies, so it must not be used after the paint call that made it.
struct PaintData {
    const PdIllustrationWindow* row;
    const PdCoreData* core;
    wxSize room;
};

wxImage BuildAtOwnSize(void* data) {
    const auto* paint = static_cast<const PaintData*>(data);
    return PdIllustrationPicture(*paint->row, *paint->core, paint->room);
}

// Takes the room from the painter, since a caption leaves less than the client area; the stored
// room is not read here.
wxImage BuildInArea(void* data, wxSize* area) {
    const auto* paint = static_cast<const PaintData*>(data);
    return PdIllustrationPicture(*paint->row, *paint->core, *area);
}

// A window's last reduced picture, kept while its picture and its room stay.
struct Reduced {
    wxImage picture;
    wxSize room;
    wxImage reduced;
};

}  // namespace

std::span<const PdIllustrationWindow> PdIllustrationWindows() { return kWindows; }

const PdIllustrationWindow* PdFindIllustrationWindow(std::string_view window) {
    for (const PdIllustrationWindow& row : kWindows) {
        if (row.window == window) return &row;
    }
    return nullptr;
}

wxImage PdIllustrationPicture(const PdIllustrationWindow& row, const PdCoreData& core,
                              const wxSize& room) {
    const wxImage picture = row.image(core, room);
    // Without a valid picture or a real room there is nothing to scale. A 100 x 80 picture in a
    // 120 x 100 room is returned as it is, a 150 x 80 one goes on.
    if (!picture.IsOk() || room.x <= 0 || room.y <= 0 ||
        (picture.GetWidth() <= room.x && picture.GetHeight() <= room.y))
        return picture;
    static std::map<const PdIllustrationWindow*, Reduced> s_reduced;
    Reduced& last = s_reduced[&row];
    // IsSameAs compares the shared pixel data's address, not the pixels. A new entry holds no
    // picture, so the first call always reduces.
    if (!last.picture.IsSameAs(picture) || last.room != room) {
        // Keeping the picture holds its data alive; otherwise another picture could get the same
        // address and be taken for this one.
        last.picture = picture;
        last.room = room;
        ScaleImageIntoBox(picture, room, last.reduced);
    }
    return last.reduced;
}

wxSize PdIllustrationOwnSize(const PdIllustrationWindow& row, const PdCoreData& core) {
    // Fitted into an empty area, a picture that takes its size from the area is none.
    const wxImage picture = row.image(core, wxSize(0, 0));
    return picture.IsOk() ? picture.GetSize() : wxSize(0, 0);
}

wxSize PdPaintIllustration(wxPaintEvent& event, const PdIllustrationWindow& row,
                           const PdCoreData& core, const PdIllustrationCaption& caption) {
    auto* const window = dynamic_cast<wxWindow*>(event.GetEventObject());
    // If the event comes from no window the room is empty, and the picture is then painted
    // unreduced.
    PaintData data{&row, &core, window != nullptr ? window->GetClientSize() : wxSize()};
    if (!row.withCaption) return TvCcPaintImage(event, BuildAtOwnSize, &data);
    return TvCcPaintImageWithCaption(event, BuildInArea, &data, row.flags, caption.text, row.offset,
                                     caption.icon ? *caption.icon : wxNullImage, row.offset);
}
