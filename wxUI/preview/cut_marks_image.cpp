/*
 * Composes the preview of a sheet with cut marks and trim lines, and chooses the caption and icon
 * that go with it. The content is pasted onto a portrait paper, then come the corner marks with
 * their frame, the centre marks and the trim lines, and a landscape sheet is transposed as the
 * last step. Corners and frames both take their positions from ComputeCutMarkPlacement, whose mode
 * decides whether shifts, the trim margin and the trim colours count. The picture is requested
 * through the illustration cache, with the composing function handed over.
 */
#include "wxUI/preview/cut_marks_image.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/model/paper_conversions.h"
#include "wxUI/controls/images.h"
#include "wxUI/preview/illustration_caches.h"
#include "wxUI/preview/illustration_pattern.h"
#include "wxUI/preview/illustrations.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/image_store.h"
#include "wxUI/preview/rectangle_outline.h"

namespace {

// A picture that did not load counts as 0 x 0, so the placement arithmetic can go on without
// asking a null image for its size.
wxSize SizeOf(const wxImage& image) { return image.IsOk() ? image.GetSize() : wxSize(0, 0); }

int Sign(int value) { return (value > 0) - (value < 0); }

bool NUpIs(const CutMarksImageKey& key, PdNUpCount_e forward, PdNUpCount_e reverse) {
    const PdNUpCount_e count = key.Get<DtNUpCount>().Enum();
    return count == forward || count == reverse;
}

const char* CornerTypeImageName(PdCutMarkType_e type) {
    switch (type) {
        case PdCutMarkType_e::kType2:
            return "CUTMARKS_IMG_CORNER_TYPE2_TL";
        case PdCutMarkType_e::kType3:
            return "CUTMARKS_IMG_CORNER_TYPE3_TL";
        default:
            return "CUTMARKS_IMG_CORNER_TYPE1_TL";
    }
}

// The corner of a mark type turned to the bottom right.
wxImage TurnedCorner(PdCutMarkType_e type) {
    const wxImage corner = TvCcLoadImage(CornerTypeImageName(type));
    return corner.IsOk() ? corner.Rotate180() : corner;
}

const char* CornerImageName(const CutMarksImageKey& key) {
    // A cut length of 0 overrides the mark type: all types then share the default corner.
    if (key.Get<DtCutLength>().Val() == 0) return "CUTMARKS_IMG_CORNER_DEFAULT_TL";
    return CornerTypeImageName(key.Get<DtCutMarkType>().Enum());
}

wxColour TrimLineColour(PdTrimLineColor_e colour) {
    switch (colour) {
        case PdTrimLineColor_e::kMagenta:
            return {255, 0, 255, 255};
        case PdTrimLineColor_e::kYellow:
            return {255, 255, 0, 255};
        case PdTrimLineColor_e::kBlack:
            return {0, 0, 0, 255};
        default:
            // Cyan serves every value without a case of its own.
            return {0, 255, 255, 255};
    }
}

// The mark offset along one axis: outwards by half the mark (less on eight-up sheets) for a
// positive shift, inwards by half for a negative one.
int MarkOffset(int shift, int half, int divisor) {
    // Only the direction of the shift counts, not its amount. With half = 9, a shift of 40 gives
    // 9, or 4 with divisor 2, while -40 gives -9 whatever the divisor.
    const int sign = Sign(shift);
    if (sign > 0) return half / divisor;
    if (sign < 0) return -half;
    return 0;
}

bool MarksCorners(const CutMarksImageKey& key) {
    return key.Get<DtCutMarks>() == PdCutMarks_e::kCorner ||
           key.Get<DtCutMarks>() == PdCutMarks_e::kCornerCenter;
}

// The corner mark in its four turns, in MarkTurn order: as loaded, mirrored left to right,
// mirrored top to bottom, turned by 180 degrees.
std::array<wxImage, 4> TurnedMarks(const wxImage& corner) {
    if (!corner.IsOk()) return {};
    const wxImage right = corner.Mirror(true);
    return {corner, right, corner.Mirror(false), right.Mirror(false)};
}

// The corner marks in the order they are pasted: the sheet's four, then per page those of the
// two-row split, the column split of four- and eight-up sheets and the extra rows of eight-up
// sheets, each at the x of one point and the y of another, some rows further down.
enum MarkTurn { kTL, kTR, kBL, kBR };
// The values index the points array in DrawCutMarkCorners, so the two orders must change together.
// kA and kB are the sheet's top left and bottom right, kR the second row's top left, kD the first
// row's bottom right, kE the second column's top left and kF the first column's bottom right.
enum MarkPoint { kA, kB, kR, kD, kE, kF };
enum MarkWhen { kSheet, kPerPage, kColumns, kEightUp };
// For example {kTR, kF, kE, 1, kEightUp} pastes the top right mark at the x of the first column's
// bottom right and the y of the second column's top left, one rowStep lower.
struct MarkRow {
    MarkTurn turn;
    MarkPoint x;
    MarkPoint y;
    int rowsDown;
    MarkWhen when;
};
bool Applies(MarkWhen when, const CutMarkPlacement& placement, const CutMarksImageKey& key) {
    switch (when) {
        case kSheet:
            return true;
        case kPerPage:
            return !placement.onePerSheet;
        case kColumns:
            return !placement.onePerSheet && (IsFourUpLayout(key) || IsEightUpLayout(key));
        case kEightUp:
            return !placement.onePerSheet && IsEightUpLayout(key);
    }
    return false;
}

// With marks per page the conditions add up to four marks a page: 4 + 4 = 8 on a two-up sheet, 8
// more for the columns make 16 on a four-up sheet, and another 16 make 32 on an eight-up sheet.
constexpr MarkRow kMarkRows[] = {
    {kTL, kA, kA, 0, kSheet},   {kTR, kB, kA, 0, kSheet},   {kBL, kA, kB, 0, kSheet},
    {kBR, kB, kB, 0, kSheet},

    {kTL, kR, kR, 0, kPerPage}, {kTR, kF, kR, 0, kColumns}, {kBR, kF, kB, 0, kColumns},
    {kTL, kR, kR, 1, kEightUp}, {kTL, kE, kE, 1, kEightUp}, {kTL, kR, kR, 2, kEightUp},
    {kTL, kE, kE, 2, kEightUp},

    {kTR, kD, kR, 0, kPerPage}, {kTL, kE, kR, 0, kColumns}, {kBL, kE, kB, 0, kColumns},
    {kTR, kD, kR, 1, kEightUp}, {kTR, kF, kE, 1, kEightUp}, {kTR, kD, kR, 2, kEightUp},
    {kTR, kF, kE, 2, kEightUp},

    {kBL, kR, kD, 0, kPerPage}, {kBR, kF, kF, 0, kColumns}, {kTR, kF, kA, 0, kColumns},
    {kBL, kR, kD, 1, kEightUp}, {kBL, kE, kF, 1, kEightUp}, {kBL, kR, kD, 2, kEightUp},
    {kBL, kE, kF, 2, kEightUp},

    {kBR, kD, kD, 0, kPerPage}, {kBL, kE, kD, 0, kColumns}, {kTL, kE, kA, 0, kColumns},
    {kBR, kD, kD, 1, kEightUp}, {kBR, kF, kF, 1, kEightUp}, {kBR, kD, kD, 2, kEightUp},
    {kBR, kF, kF, 2, kEightUp},
};

// The first test that holds decides, and whatever passes none of them gets the 1UP picture.
const char* ContentImageName(const CutMarksImageKey& key) {
    if (IsTwoUpLayout(key)) return "CUTMARKS_IMG_2UPCONTENT";
    if (IsFourUpLayout(key)) return "CUTMARKS_IMG_4UPCONTENT";
    if (NUpIs(key, PdNUpCount_e::k6, PdNUpCount_e::k6Reverse)) return "CUTMARKS_IMG_6UPCONTENT";
    if (IsEightUpLayout(key)) return "CUTMARKS_IMG_8UPCONTENT";
    if (NUpIs(key, PdNUpCount_e::k9, PdNUpCount_e::k9Reverse)) return "CUTMARKS_IMG_9UPCONTENT";
    if (NUpIs(key, PdNUpCount_e::k16, PdNUpCount_e::k16Reverse)) {
        return "CUTMARKS_IMG_16UPCONTENT";
    }
    return "CUTMARKS_IMG_1UPCONTENT";
}

// Turned clockwise and mirrored left to right in one pass: the axes exchange, the left edge
// becomes the top.
wxImage Transposed(const wxImage& image) {
    if (!image.IsOk()) return image;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    // The pixels need no clearing, because the loops below write each of them.
    wxImage turned(height, width, false);
    const unsigned char* from = image.GetData();
    unsigned char* to = turned.GetData();
    const unsigned char* fromAlpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    unsigned char* toAlpha = nullptr;
    if (fromAlpha) {
        // The new image has no alpha plane until this call, so the pointer can only be taken after
        // it.
        turned.InitAlpha();
        toAlpha = turned.GetAlpha();
    }
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            const std::size_t source = y * static_cast<std::size_t>(width) + x;
            // In an image 3 wide and 2 high, the pixel at x = 2, y = 0 has source index 2 and
            // target index 2 * 2 + 0 = 4, which is row 2, column 0 of the result, 2 wide and 3
            // high.
            const std::size_t target = x * static_cast<std::size_t>(height) + y;
            std::memcpy(to + 3 * target, from + 3 * source, 3);
            if (toAlpha) toAlpha[target] = fromAlpha[source];
        }
    }
    return turned;
}

}  // namespace

wxImage ComposeCutMarksImage(const CutMarksImageKey& key) {
    wxImage paper = PdHeldImage("CUTMARKS_IMG_PAPER");
    PasteImage(PdHeldImage(ContentImageName(key)), paper, 0, 0, false);
    // The final orientation depends on the layout and the page count as well as on the orientation
    // setting, so the setting alone must not be used here.
    const bool landscape =
        PdGetFinalOrientation(key.Get<DtLayout>().Enum(), key.Get<DtNUpCount>().Enum(),
                              key.Get<DtOrientation>().Enum()) != PdOrientation_e::kPort;
    const bool portrait = !landscape;
    DrawCutMarkCorners(key, paper, portrait);
    DrawCutMarkCentreMarks(key, paper, portrait);
    DrawCutMarkFrames(key, paper, portrait, kTrimLineMode);
    // Without a positive margin this pass has the same placement as the one before and repeats its
    // outline; with one it lies further out.
    DrawCutMarkFrames(key, paper, portrait, kTrimLineWithMarginMode);
    return landscape ? Transposed(paper) : paper;
}

// Each point is where the upper left pixel of a corner mark is pasted, so top left and bottom
// right in the names tell which mark it is for. Offsets are taken from the top left points and
// added to the bottom right ones: a positive offset enlarges the frame on all sides.
void ComputeCutMarkPlacement(const CutMarksImageKey& key, const wxImage& paper, bool portrait,
                             int mode, CutMarkPlacement& placement) {
    placement.corner = TvCcLoadImage(CornerImageName(key));
    const wxSize corner = SizeOf(placement.corner);
    const int cw = corner.x;
    const int ch = corner.y;
    const int hw = cw / 2;
    const int hh = ch / 2;
    const int width = SizeOf(paper).x;
    const int height = SizeOf(paper).y;
    // Taking off half the mark makes the constants distances to its centre. A 12 x 12 corner gives
    // baseX 10 and baseY 23, so the unshifted first mark is pasted at 20, 23 and centred 26 from
    // the left and 29 from the top.
    const int baseX = 16 - hw;
    const int baseY = 29 - hh;
    const bool two = IsTwoUpLayout(key);
    const bool four = IsFourUpLayout(key);
    const bool eight = IsEightUpLayout(key);
    const int d = eight ? 2 : 1;

    int dx = 0;
    int dy = 0;
    const bool marks = mode == kCutMarkCornersMode || mode == kCutMarkFramesMode;
    if (marks) {
        const int hori = key.Get<DtCutMarkHoriShift>().Val();
        const int vert = key.Get<DtCutMarkVertShift>().Val();
        // A landscape sheet is still drawn upright here and its axes are exchanged at the end, so
        // the vertical shift has to act on x and the horizontal one on y.
        dx = MarkOffset(portrait ? hori : vert, hw, d);
        dy = MarkOffset(portrait ? vert : hori, hh, d);
    }
    // The amount of the margin does not matter: any positive one moves the outline out by half a
    // mark, or a quarter on eight-up sheets.
    if (mode == kTrimLineWithMarginMode && key.Get<DtTrimLineMargin>().Val() > 0) {
        dx += hw / d;
        dy += hh / d;
    }
    const int dx2 = eight ? dx + 16 : dx;
    // Except on eight-up sheets, the frame of the first row ends baseY - t above the sheet's
    // middle and that of the second begins as far below it. With a 12 pixel corner and no shift,
    // this distance is 28 on two-up and 21 on four-up sheets.
    const int t = two ? dy - 5 : four ? dy + 2 : dy;
    const int f4 = four ? 1 : 0;

    // a and b refer to the placement's own fields. They must be set first, since the row and
    // column points are derived from them.
    wxPoint& a = placement.sheetTopLeft;
    wxPoint& b = placement.sheetBottomRight;
    a = {baseX + 10 - dx, baseY - dy};
    b = {width - cw - 10 - baseX + dx - f4, height - ch - baseY + dy};
    placement.secondRowTopLeft = {a.x, (eight ? height / 4 : height / 2) + baseY - t - ch};
    placement.firstRowBottomRight = {b.x - f4, height / 2 + t - baseY - (eight ? 24 : 0)};
    // Without a shift this is 5 left of the middle on four-up sheets and 11 on eight-up ones. The
    // right edge of the first column's mark lies as far to the right of the middle.
    placement.secondColumnTopLeft = {width / 2 + 5 - dx2 - (four ? 10 : 0),
                                     placement.secondRowTopLeft.y};
    placement.firstColumnBottomRight = {width / 2 - 5 + dx2 - cw + (four ? 10 : 0),
                                        placement.firstRowBottomRight.y};
    placement.rowStep = height / 4 - 15;
    // The scope setting concerns cut marks only; trim lines go around each page unless the sheet
    // holds a single one.
    placement.onePerSheet =
        (key.Get<DtLayout>() == PdLayout_e::kNone && key.Get<DtNUpCount>() == PdNUpCount_e::k1) ||
        (marks && key.Get<DtCutMarkScope>() != PdCutMarkScope_e::kPerPage);
    if (marks) {
        placement.solidLine = true;
        placement.lineColour = wxColour(128, 128, 128, 255);
    } else {
        placement.solidLine = key.Get<DtTrimLine>() == PdTrimLine_e::kSolidLine;
        placement.lineColour = TrimLineColour(key.Get<DtTrimLineColor>().Enum());
    }
}

void DrawCutMarkCorners(const CutMarksImageKey& key, wxImage& paper, bool portrait) {
    if (!MarksCorners(key)) return;
    CutMarkPlacement p;
    ComputeCutMarkPlacement(key, paper, portrait, kCutMarkCornersMode, p);
    const std::array<wxImage, 4> marks = TurnedMarks(p.corner);
    const wxPoint points[] = {p.sheetTopLeft,        p.sheetBottomRight,
                              p.secondRowTopLeft,    p.firstRowBottomRight,
                              p.secondColumnTopLeft, p.firstColumnBottomRight};
    for (const MarkRow& row : kMarkRows) {
        if (!Applies(row.when, p, key)) continue;
        PasteImage(marks[row.turn], paper, points[row.x].x,
                   points[row.y].y + row.rowsDown * p.rowStep, false);
    }
    // The frame mode applies the same shifts as the corner mode, so the frame runs between the
    // marks just pasted.
    DrawCutMarkFrames(key, paper, portrait, kCutMarkFramesMode);
}

void DrawCutMarkCentreMarks(const CutMarksImageKey& key, wxImage& paper, bool portrait) {
    if (key.Get<DtCutMarks>() != PdCutMarks_e::kCenter &&
        key.Get<DtCutMarks>() != PdCutMarks_e::kCornerCenter) {
        return;
    }
    const wxImage& mark = PdHeldImage("CUTMARKS_IMG_CENTER");
    const int c = SizeOf(mark).x;
    const int h = SizeOf(mark).y;
    const int width = SizeOf(paper).x;
    const int y = SizeOf(paper).y / 2 - h / 2;
    // The marks sit on the left and right edges, so only the shift along x moves them. For
    // landscape that is the vertical one, as in ComputeCutMarkPlacement.
    const int shift =
        Sign(portrait ? key.Get<DtCutMarkHoriShift>().Val() : key.Get<DtCutMarkVertShift>().Val());
    // The two marks mirror each other, and a shift moves both by half a mark. With c = 8, left is
    // 26 and right is width - 34; a positive shift gives 22 and width - 30, a negative one 30 and
    // width - 38.
    int left = 36 - (5 * c) / 4;
    int right = width + c / 4 - 36;
    if (shift > 0) {
        left = 36 - (7 * c) / 4;
        right = width + (3 * c) / 4 - 36;
    } else if (shift < 0) {
        left = 36 - (3 * c) / 4;
        right = width - c / 4 - 36;
    }
    PasteImage(mark, paper, left, y, false);
    PasteImage(mark, paper, right, y, false);
}

void DrawCutMarkFrames(const CutMarksImageKey& key, wxImage& paper, bool portrait, int mode) {
    if (mode == kCutMarkFramesMode) {
        if (key.Get<DtCutMarks>() == PdCutMarks_e::kOff ||
            key.Get<DtCutMarks>() == PdCutMarks_e::kCenter) {
            return;
        }
    } else if (key.Get<DtTrimLine>() == PdTrimLine_e::kOff) {
        return;
    }
    CutMarkPlacement p;
    ComputeCutMarkPlacement(key, paper, portrait, mode, p);
    const wxSize corner = SizeOf(p.corner);
    const int cw = corner.x;
    const int ch = corner.y;
    const wxPoint& a = p.sheetTopLeft;
    const wxPoint& b = p.sheetBottomRight;
    const wxPoint& r = p.secondRowTopLeft;
    const wxPoint& d = p.firstRowBottomRight;
    const wxPoint& e = p.secondColumnTopLeft;
    const wxPoint& f = p.firstColumnBottomRight;
    const int n = p.rowStep;
    const auto outline = [&](wxPoint from, wxPoint to) {
        DrawRectangleOutline(paper, p.solidLine, from, to, p.lineColour.Red(), p.lineColour.Green(),
                             p.lineColour.Blue());
    };

    // One frame per sheet takes precedence over the layout. A layout that none of the branches
    // covers gets no outline.
    if (p.onePerSheet) {
        // A frame starts at the inner corner of its top left mark, hence the added mark size, and
        // ends where its bottom right mark begins. With a 12 x 12 mark at 20, 23 it starts at 32,
        // 35.
        outline({a.x + cw, a.y + ch}, b);
    } else if (IsTwoUpLayout(key)) {
        outline({r.x + cw, a.y + ch}, d);
        outline({r.x + cw, r.y + ch}, {d.x, b.y});
    } else if (IsFourUpLayout(key)) {
        outline({a.x + cw, a.y + ch}, f);
        outline({r.x + cw, r.y + ch}, {f.x, b.y});
        outline({e.x + cw, a.y + ch}, d);
        outline({e.x + cw, e.y + ch}, b);
    } else if (IsEightUpLayout(key)) {
        // For a paper 200 high, rowStep is 35 and the four rows start 0, 35, 69 and 104 below the
        // first.
        const int rows[] = {0, n, 2 * n - 1, 3 * n - 1};
        for (const int k : rows) outline({a.x + cw, a.y + ch + k}, {f.x, f.y + k});
        for (const int k : rows) outline({e.x + cw, a.y + ch + k}, {b.x, f.y + k});
    }
}

const wxImage& GetCutMarkCornerIcon(const PdCoreData& core) {
    switch (core.Member<DtCutMarkType>().Enum()) {
        case PdCutMarkType_e::kType2: {
            // Each type needs a static of its own, since a shared one would keep the icon of
            // whichever type was asked for first. The corner is loaded and turned once, and the
            // reference stays valid until the program ends.
            static const wxImage held = TurnedCorner(PdCutMarkType_e::kType2);
            return held;
        }
        case PdCutMarkType_e::kType3: {
            static const wxImage held = TurnedCorner(PdCutMarkType_e::kType3);
            return held;
        }
        default: {
            static const wxImage held = TurnedCorner(PdCutMarkType_e::kType1);
            return held;
        }
    }
}

CutMarksCaption ChooseCutMarksCaption(const PdCoreData& core, const wxString& markTypeLabel,
                                      const wxString& trimLineSizeText) {
    const PdCutMarks_e marks = core.Member<DtCutMarks>().Enum();
    if (marks == PdCutMarks_e::kCorner || marks == PdCutMarks_e::kCornerCenter) {
        // Corner marks take precedence over a trim line. The caption holds only a pointer, which
        // is why the icon has to be a lasting image and not a temporary.
        return {markTypeLabel, &GetCutMarkCornerIcon(core)};
    }
    const wxImage* off = &PdHeldImage("CUTMARKS_IMG_CORNER_OFF");
    if (core.Member<DtTrimLine>() != PdTrimLine_e::kOff &&
        core.Member<DtTrimUsePdfTrimBox>() == PdTrimUsePdfTrimBox_e::kFalse) {
        return {trimLineSizeText, off};
    }
    return {" ", off};
}

wxImage CreateCutMarksImage(const PdCoreData& core, const wxSize& box) {
    // The composing function sees only the key, so a further setting can affect the picture only
    // by becoming part of CutMarksImageKey.
    return PdCachedIllustration(g_cutMarksImageCache, core, box, ComposeCutMarksImage);
}
