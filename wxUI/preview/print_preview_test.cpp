// The print preview on the stock art, probed before it is fitted: where each sheet lies, which
// thumbnail fills which cell, which number stands in which cell of which sheet, where each strip
// lies and how long it is, which corner is turned and which way its number is turned. A drawn
// thumbnail, number, corner or strip is held against the picture the preview draws, turned and
// mirrored every way the picture can lie, and must look clearly more like the way the case
// expects than like any other that differs from it.

#include "wxUI/preview/print_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/model/defaults.h"
#include "wxUI/controls/images.h"
#include "wxUI/preview/cell_placement.h"
#include "wxUI/preview/illustration_pattern.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/image_store.h"
#include "wxUI/preview/page_number_image.h"
#include "wxUI/preview/shifting_image.h"
#include "wxUI/preview/testing/stock_pixels.h"

namespace {

using enum PdLayout_e;
using enum PdNUpCount_e;
using enum PdBinding_e;

std::string Art(const std::string& name) { return "PRINTPREVIEW_IMG_" + name; }

// The defaults describe a one-sided, upright, left-bound A4 job with one page per side and no
// finishing, so a case names only what differs. Designated initializers must follow the
// declaration order, which ties the order of these members to the case table.
struct Settings {
    PdLayout_e layout = kNone;
    PdNUpCount_e nup = k1;
    PdBinding_e binding = kLeft;
    bool landscapePages = false;
    bool duplex = false;
    PdPunch_e punch = PdPunch_e::kNone;
    PdStaple_e staple = PdStaple_e::kNone;
    PdStitch_e stitch = PdStitch_e::kNone;
    bool ring = false;
    // RingsBlankFront sets it with four pages per side and expects a bare front sheet: pages 1 to
    // 4 are on its reverse, so its turned corner reads 1 and cell 0 of the middle sheet reads 5.
    bool frontInside = false;  // the first sheet's printed side
    bool backOutside = false;  // the last sheet's printed side
    PdPageSize_e paper = PdPageSize_e::kA4;
};

// Starts from the program defaults and overwrites the members a case can vary; whatever else the
// record holds keeps its default. The test composes from this record and CheckStrip fits its strip
// with the same one, so a setting left out here would be missing from both.
PdCoreData RecordOf(const Settings& s) {
    PdCoreData r = PdGetCoreDefaults();
    r.Member<DtLayout>().Set(s.layout);
    r.Member<DtNUpCount>().Set(s.nup);
    r.Member<DtBinding>().Set(s.binding);
    r.Member<DtOrientation>().Set(s.landscapePages ? PdOrientation_e::kLand
                                                   : PdOrientation_e::kPort);
    r.Member<DtDuplex>().Set(s.duplex ? PdDuplex_e::kTrue : PdDuplex_e::kFalse);
    r.Member<DtPunch>().Set(s.punch);
    r.Member<DtStaple>().Set(s.staple);
    r.Member<DtStitch>().Set(s.stitch);
    r.Member<DtRingBinding>().Set(s.ring ? PdRingBinding_e::kTrue : PdRingBinding_e::kFalse);
    r.Member<DtPrintedSideFirst>().Set(s.frontInside ? PdPrintedSideFirst_e::kInside
                                                     : PdPrintedSideFirst_e::kOutside);
    r.Member<DtPrintedSideLast>().Set(s.backOutside ? PdPrintedSideLast_e::kOutside
                                                    : PdPrintedSideLast_e::kInside);
    r.Member<DtColorMode>().Set(PdColorMode_e::kColor);
    r.Member<DtPageSize>().Set(s.paper);
    r.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_e::kAuto);
    return r;
}

// The order carries meaning: a lower value lies in front, which Hidden relies on, and the values
// index kSheetNames and the per-sheet arrays of Prober.
enum Sheet { kFront, kMiddle, kBack };
const char* const kSheetNames[] = {"front", "middle", "back"};
enum class Where { kMargin, kContent, kWhole };
// The way a corner's number is turned: counter-clockwise for left and top binding, clockwise
// for right binding, either of them further by 180 degrees.
enum class Turn { kCounterClockwise, kClockwise, kCounterClockwise180, kClockwise180 };

// One flat record serves the various kinds of probe; kind decides which of the other members are
// read, and the helper functions below fill in the ones that matter. Cells count from 0.
struct Probe {
    enum Kind { kSheetLies, kThumb, kNumber, kStrip, kCorner, kNoCorner, kBlank } kind;
    Sheet sheet = kFront;
    int cells = 1;
    int cell = 0;
    std::string name{};  // thumbnail or strip
    unsigned long number = 0;
    bool turned = false;  // the cell is turned by 180 degrees
    // Negative means an ordinary grid over the content area. With 0 or 1 the cells and cell
    // members count inside that half of the sheet.
    int half = -1;        // the booklet page of a booklet sheet with several pages per side
    Where where = Where::kMargin;
    int alignment = 0;
    wxSize size{};  // of the fitted strip
    bool mirrored = false;
    bool centre = false;
    Turn turn = Turn::kCounterClockwise;
};

Probe SheetLies(Sheet s) { return {.kind = Probe::kSheetLies, .sheet = s}; }
// The name is that of the expected art, which does not follow the cell count one to one: the
// six-up, eight-up and nine-up cases all expect CONTENT_1_8 pictures, so there the grid cell tells
// the cases apart.
Probe Thumb(Sheet s, int cells, int cell, const std::string& name, bool turned = false) {
    return {.kind = Probe::kThumb,
            .sheet = s,
            .cells = cells,
            .cell = cell,
            .name = Art(name),
            .turned = turned};
}
Probe BookletThumb(Sheet s, int half, int cells, int cell, const std::string& name) {
    Probe p = Thumb(s, cells, cell, name);
    p.half = half;
    return p;
}
// The expected number follows from the pages a sheet takes. Two-sided four-up uses 8 a sheet, so
// cell 0 reads 1, 9 and 17 from front to back; the reverse order swaps each row, giving 2, 1, 4, 3
// on the front.
Probe Number(Sheet s, int cells, int cell, unsigned long n, bool turned = false) {
    return {.kind = Probe::kNumber,
            .sheet = s,
            .cells = cells,
            .cell = cell,
            .number = n,
            .turned = turned};
}
// The sheet stays at its default, the front one, which is where CheckStrip looks. The size is the
// one expected after fitting, written out by hand so that a change in the fitting shows up.
Probe Strip(const std::string& name, Where where, int alignment, wxSize size,
            bool mirrored = false) {
    return {.kind = Probe::kStrip,
            .name = Art(name),
            .where = where,
            .alignment = alignment,
            .size = size,
            .mirrored = mirrored};
}
// The number is that of the page behind the turned corner. In two-sided four-up the reverse of the
// front sheet holds 5 to 8; bound left, the top right corner has the reverse's top left page
// behind it, 5, and bound right, the top left corner has its top right page, 6.
Probe Corner(Sheet s, unsigned long n, Turn turn) {
    return {.kind = Probe::kCorner, .sheet = s, .number = n, .turn = turn};
}
// The cell shows its thumbnail with nothing drawn over it.
Probe NoNumber(Sheet s, int cells, int cell, const std::string& name) {
    Probe p = Thumb(s, cells, cell, name);
    p.centre = true;
    return p;
}
Probe NoCorner(Sheet s) { return {.kind = Probe::kNoCorner, .sheet = s}; }
Probe Blank(Sheet s) { return {.kind = Probe::kBlank, .sheet = s}; }

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores, as GoogleTest demands.
struct Case {
    const char* name;
    Settings settings;
    bool tall;  // drawn on the upright sheet
    std::vector<Probe> probes;
};

constexpr int kFill = 6;  // colour distance allowed where pictures were resampled

bool Near(const TestPixel& a, const TestPixel& b, int tolerance) {
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}

// A negative alpha counts as opaque, like 255. Partly transparent pixels are left out of
// comparisons because what is drawn there depends on what lies beneath.
bool Opaque(const TestPixel& p) { return p.alpha < 0 || p.alpha == 255; }

int Distance(const TestPixel& a, const TestPixel& b) {
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

// The ways a picture can lie in its own box: as it is, turned by 180 degrees, mirrored left to
// right, mirrored top to bottom.
std::vector<wxImage> WaysInItsBox(const wxImage& image) {
    return {image, image.Rotate180(), image.Mirror(true), image.Mirror(false)};
}

// The ways a picture can lie turned by a quarter: clockwise, counter-clockwise, and either of
// them mirrored.
std::vector<wxImage> QuarterTurnedWays(const wxImage& image) {
    const wxImage clockwise = image.Rotate90(true);
    const wxImage counterClockwise = image.Rotate90(false);
    return {clockwise, counterClockwise, clockwise.Mirror(true), counterClockwise.Mirror(true)};
}

// A wrong way of drawing a picture tells itself apart from the expected way on at least
// kTellApart pixels, where their colours differ by more than kDiffer. On those pixels the drawing
// is nearer the expected way's colour on at least kShownPercent of them, and on kTimesBetter
// times as many as it is nearer the wrong way's.
constexpr int kTellApart = 40;
constexpr int kDiffer = 48;
constexpr int kShownPercent = 75;
// Both limits count. Of 100 telling pixels, 75 nearer the expected way and 25 nearer the wrong one
// meet the percentage but fail here, as 75 is less than 4 times 25; 80 and 20 pass both.
constexpr int kTimesBetter = 4;

// Works out from the case and the stock art where and how the preview should draw things, then
// compares the composed picture's pixels with that. It deals in sheet points, counted from a
// sheet's own top left, and turns them into picture points by adding the sheet's origin. The
// constructor goes over the complete probe list first, because a thumbnail check must know which
// probed numbers and corners lie over it, wherever they stand in the list.
class Prober {
public:
    Prober(const wxImage& picture, const Case& c) : m_picture(picture), m_case(c) {
        const wxSize sheet = StockSize(SheetName());
        // A blank image of the sheet art's size, which Area hands to GetShiftingContentRect. It
        // has to be set before NumberOf and CornerOf run below, since both measure by it.
        m_sheet = wxImage(sheet.x, sheet.y);
        // Back top right, middle centred, front bottom left on the background.
        m_origins[kBack] = c.tall ? wxPoint(136, 0) : wxPoint(125, 0);
        // In the tall picture a sheet lies 68 left of the one behind it and 56 or 57 lower; in the
        // wide one 62 or 63 left and 67 or 68 lower.
        m_origins[kMiddle] = c.tall ? wxPoint(68, 56) : wxPoint(62, 67);
        m_origins[kFront] = c.tall ? wxPoint(0, 113) : wxPoint(0, 135);
        for (const Probe& p : c.probes) {
            // Rectangles are kept in sheet points. A number that is drawn but has no probe is not
            // masked, so thumbnail checks on that sheet have to absorb it in their percentages.
            if (p.kind == Probe::kNumber) m_numbers[p.sheet].push_back(NumberOf(p).Rect());
            if (p.kind == Probe::kCorner) {
                m_corners[p.sheet].emplace_back(CornerOf().at, StockSize(CornerOf().name));
            }
        }
    }

    // A fatal assertion in one of these checks returns from the helper it stands in, not from the
    // test, so the remaining probes still run and report.
    void Check(const Probe& p) {
        SCOPED_TRACE(std::string(kSheetNames[p.sheet]) + " sheet");
        switch (p.kind) {
            case Probe::kSheetLies:
                return CheckSheet(p);
            case Probe::kThumb:
                return CheckThumb(p);
            case Probe::kNumber:
                return CheckNumber(p);
            case Probe::kStrip:
                return CheckStrip(p);
            case Probe::kCorner:
                return CheckCorner(p);
            case Probe::kNoCorner:
                return CheckNoCorner(p);
            case Probe::kBlank:
                return CheckBlank(p);
        }
    }

private:
    std::string SheetName() const { return Art(m_case.tall ? "PORTRAIT" : "LANDSCAPE"); }
    wxSize SheetSize() const { return m_sheet.GetSize(); }

    // The picture at a point of a sheet shows the named picture's pixel.
    void Shows(Sheet s, wxPoint at, const std::string& name, wxPoint source) {
        // In the tall picture, point (0, 20) of the middle sheet is picture point (68, 76).
        // Nothing is masked or skipped here, so callers must choose points that are in view.
        const wxPoint p = m_origins[s] + at;
        EXPECT_TRUE(ShowsStock(m_picture, p.x, p.y, name, source.x, source.y))
            << "sheet point (" << at.x << ", " << at.y << ") " << name << " (" << source.x << ", "
            << source.y << ")";
    }
    void ShowsNear(Sheet s, wxPoint at, const TestPixel& expected, const std::string& what) {
        const wxPoint p = m_origins[s] + at;
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < m_picture.GetWidth() &&
                    p.y < m_picture.GetHeight());
        EXPECT_TRUE(Near(PixelAt(m_picture, p.x, p.y), expected, kFill))
            << what << " at sheet point (" << at.x << ", " << at.y
            << "): " << PixelAt(m_picture, p.x, p.y) << ", not " << expected;
    }
    void ShowsNot(Sheet s, wxPoint at, const TestPixel& colour, const std::string& what) {
        const wxPoint p = m_origins[s] + at;
        // Nothing can be drawn off the picture, so such a point passes: (-1, 20) of the front
        // sheet, whose left edge is the picture's, is one.
        if (p.x < 0 || p.y < 0 || p.x >= m_picture.GetWidth() || p.y >= m_picture.GetHeight())
            return;
        EXPECT_FALSE(Near(PixelAt(m_picture, p.x, p.y), colour, kFill))
            << what << " reaches sheet point (" << at.x << ", " << at.y << ")";
    }

    // A point of the sheet off the sheet or the picture, or under a sheet drawn over it.
    bool Hidden(Sheet s, wxPoint at) const {
        const wxPoint p = m_origins[s] + at;
        if (!wxRect(wxPoint(0, 0), SheetSize()).Contains(at) ||
            !wxRect(wxPoint(0, 0), m_picture.GetSize()).Contains(p)) {
            return true;
        }
        // Goes through the sheets in front of this one: none for the front sheet, the front for
        // the middle one, front and middle for the back one. A sheet hides its whole rectangle,
        // with no look at its pixels.
        for (int over = kFront; over < s; ++over) {
            if (wxRect(m_origins[over], SheetSize()).Contains(p)) return true;
        }
        return false;
    }

    // The drawing at `at` of the sheet shows `expected` rather than any of `others`, each of which
    // must tell itself apart from it, or any of `ways` that does; the `covered` parts of the
    // sheet are drawn over by something else.
    void ShowsPicture(Sheet s, wxPoint at, const wxImage& expected,
                      const std::vector<wxImage>& others, const std::vector<wxImage>& ways,
                      const std::string& what, const std::vector<wxRect>& covered = {}) {
        ASSERT_TRUE(expected.IsOk()) << what;
        // With must set, a picture that cannot be told from the expected one is a failure, since
        // the probe would then prove nothing. Without it the picture is passed over, which lets
        // symmetric art and neighbours of another size into the list of ways.
        const auto check = [&](const wxImage& other, bool must) {
            // Pixels are compared pair by pair, so both images need the same size. The equality
            // test also drops the expected picture itself when it turns up among the ways.
            if (other.GetSize() != expected.GetSize() || SamePixels(other, expected)) {
                if (must) ADD_FAILURE() << what << ": a wrong way draws it alike";
                return;
            }
            int apart = 0;
            int shown = 0;
            int wrong = 0;
            for (int y = 0; y < expected.GetHeight(); ++y) {
                for (int x = 0; x < expected.GetWidth(); ++x) {
                    const TestPixel e = PixelAt(expected, x, y);
                    const TestPixel o = PixelAt(other, x, y);
                    const wxPoint q = at + wxPoint(x, y);
                    const auto over = [q](const wxRect& r) { return r.Contains(q); };
                    // Hidden comes before the drawn pixel is read: it also rules out points off
                    // the picture. The masks are in sheet points, like q, and the last test leaves
                    // just the pixels where the two ways differ clearly.
                    if (std::ranges::any_of(covered, over) || Hidden(s, q) || !Opaque(e) ||
                        !Opaque(o) || Near(e, o, kDiffer)) {
                        continue;
                    }
                    ++apart;
                    const wxPoint p = m_origins[s] + at + wxPoint(x, y);
                    const TestPixel d = PixelAt(m_picture, p.x, p.y);
                    // A drawn colour midway between the two counts for neither, so shown and wrong
                    // can add up to less than apart. Expected 200, wrong 100 and drawn 150 in each
                    // channel gives a distance of 150 both ways.
                    shown += Distance(d, e) < Distance(d, o);
                    wrong += Distance(d, o) < Distance(d, e);
                }
            }
            if (apart < kTellApart) {
                if (must)
                    ADD_FAILURE() << what << ": a wrong way differs on only " << apart << " pixels";
                return;
            }
            EXPECT_TRUE(shown * 100 >= apart * kShownPercent && shown >= kTimesBetter * wrong)
                << what << " is drawn nearer its expected way on " << shown
                << " and nearer a wrong way on " << wrong << " of the " << apart
                << " pixels where the two differ";
        };
        for (const wxImage& other : others) check(other, true);
        for (const wxImage& way : ways) check(way, false);
    }

    // Every opaque pixel of the picture at `at` of the sheet that shows is the picture's.
    void ShowsUntouched(Sheet s, wxPoint at, const wxImage& picture, const std::string& what) {
        ASSERT_TRUE(picture.IsOk()) << what;
        // No tolerance and no share is granted, unlike in ShowsPicture: a single differing pixel
        // in view fails. That fits art placed at its own size, which keeps its exact colours.
        int differ = 0;
        for (int y = 0; y < picture.GetHeight(); ++y) {
            for (int x = 0; x < picture.GetWidth(); ++x) {
                const wxPoint p = m_origins[s] + at + wxPoint(x, y);
                if (!Opaque(PixelAt(picture, x, y)) || Hidden(s, at + wxPoint(x, y))) continue;
                differ += Rgb(PixelAt(m_picture, p.x, p.y)) != Rgb(PixelAt(picture, x, y));
            }
        }
        EXPECT_EQ(differ, 0) << what << ": pixels drawn over";
    }

    wxRect Area(PdLayout_e layout, PdNUpCount_e nup) const {
        // With kNone and k1 this is the page area that margin strips, booklet halves and blank
        // checks measure from, whatever the case's own layout is.
        return GetShiftingContentRect(m_sheet, layout, nup);
    }
    wxRect ContentArea() const { return Area(m_case.settings.layout, m_case.settings.nup); }

    // The count is a template argument of GridCells, hence the switch. A count without a case, 1
    // included, gets the whole area. The cell index is not checked here and must be below the
    // count.
    static wxRect Cell(int cells, int cell, bool tall, const wxRect& area) {
        const auto k = static_cast<std::size_t>(cell);
        switch (cells) {
            case 2:
                return GridCells<2>(tall, area)[k];
            case 4:
                return GridCells<4>(tall, area)[k];
            case 6:
                return GridCells<6>(tall, area)[k];
            case 8:
                return GridCells<8>(tall, area)[k];
            case 9:
                return GridCells<9>(tall, area)[k];
            case 16:
                return GridCells<16>(tall, area)[k];
            default:
                return area;
        }
    }

    // Top left of a picture of that size placed in the cell by the alignment.
    static wxPoint Placed(const wxRect& cell, wxSize size, int alignment) {
        // The flush bit wins over the centred one, and with neither the picture starts at the
        // cell's left or top. A 31 wide picture in a 100 wide cell goes to 69 when flush and to 34
        // when centred; in a 20 wide cell the offsets are -11 and -5, so it sticks out.
        const auto along = [](int length, int image, int a, int flush, int centred) {
            if (a & flush) return length - image;
            if (a & centred) return (length - image) / 2;
            return 0;
        };
        return {cell.x + along(cell.width, size.x, alignment, 0x02, 0x01),
                cell.y + along(cell.height, size.y, alignment, 0x20, 0x10)};
    }

    // The frame must be on the left and top edge and not one pixel further out, which fixes the
    // position to the pixel. The points lie in the sheet's top 21 rows, clear of a nearer sheet,
    // which starts at least 56 rows lower.
    void CheckSheet(const Probe& p) {
        const wxSize size = SheetSize();
        const TestPixel frame = StockPixel(SheetName(), 0, 20);
        Shows(p.sheet, {size.x / 2, 0}, SheetName(), {size.x / 2, 0});
        Shows(p.sheet, {0, 20}, SheetName(), {0, 20});
        ShowsNot(p.sheet, {-1, 20}, frame, "the sheet's left edge");
        ShowsNot(p.sheet, {size.x / 2, -1}, frame, "the sheet's top edge");
    }

    void CheckThumb(const Probe& p) {
        const wxSize thumb = StockSize(p.name);
        wxRect cell;
        if (p.half < 0) {
            cell = Cell(p.cells, p.cell, m_case.tall, ContentArea());
        } else {
            // A booklet page: half the sheet centred in its half of the margin, its own grid
            // in its content area, standing across the sheet.
            const wxSize sheet = SheetSize();
            // The tall sheet is halved in height, the wide one in width; an odd side loses its
            // last pixel in the division.
            const wxImage page(m_case.tall ? sheet.x : sheet.x / 2,
                               m_case.tall ? sheet.y / 2 : sheet.y);
            const wxRect halfCell = Cell(2, p.half, m_case.tall, Area(kNone, k1));
            const wxPoint at = Placed(halfCell, page.GetSize(), kAlignCentre);
            // The page stands the other way from the sheet, so its grid gets the opposite flag.
            // The result is counted from the page's own top left until the next statement moves it
            // onto the sheet.
            const wxRect inner = Cell(p.cells, p.cell, !m_case.tall,
                                      GetShiftingContentRect(page, kNone, m_case.settings.nup));
            cell = wxRect(inner.GetPosition() + at, inner.GetSize());
        }
        const wxPoint at = Placed(cell, thumb, kAlignCentre);
        const wxImage& picture = PdHeldImage(p.name.c_str());
        if (p.centre) return ShowsUntouched(p.sheet, at, picture, p.name);
        // Its bottom right, well inside and on its frame; the top left of a turned one.
        for (const wxPoint inside :
             {wxPoint(thumb.x - 4, thumb.y - 4), wxPoint(thumb.x - 1, thumb.y - 4)}) {
            // A half turn sends pixel (x, y) to (width - 1 - x, height - 1 - y). For a 40 by 60
            // thumbnail the drawn points (36, 56) and (39, 56) therefore show stock pixels (3, 3)
            // and (0, 3).
            const wxPoint source =
                p.turned ? wxPoint(thumb.x - 1 - inside.x, thumb.y - 1 - inside.y) : inside;
            Shows(p.sheet, at + inside, p.name, source);
        }
        const wxImage expected = p.turned ? picture.Rotate180() : picture;
        std::vector<wxRect> covered = m_numbers[p.sheet];
        covered.insert(covered.end(), m_corners[p.sheet].begin(), m_corners[p.sheet].end());
        ShowsPicture(p.sheet, at, expected, {expected.Rotate180()}, WaysInItsBox(picture), p.name,
                     covered);
    }

    // Where a number probe's number lies on its sheet and how it looks there.
    struct Drawn {
        wxPoint at;
        wxImage image;
        wxRect Rect() const { return {at, image.GetSize()}; }
    };

    Drawn NumberOf(const Probe& p) const {
        const bool sixteen = p.cells == 16;
        // The front sheet's numbers are centred in their cells; on the middle and back sheets they
        // stand at the cell's top left, except in sixteen-up, where they are centred and smaller.
        const int alignment = p.sheet == kFront || sixteen ? kAlignCentre : kAlignLeft;
        wxImage number = PageNumberImage(p.number);
        if (sixteen) number = TvCcScaleImage(number, 0.75);
        // Turning a cell by 180 degrees moves its top left to its bottom right, so the alignment
        // changes with the picture; a centred number stays where it is. In a 100 wide cell a 20
        // wide number goes from offset 0 to 80.
        const int placed =
            p.turned && alignment == kAlignLeft ? kAlignRight | kAlignBottom : alignment;
        const wxRect cell = Cell(p.cells, p.cell, m_case.tall, ContentArea());
        return {Placed(cell, number.GetSize(), placed), p.turned ? number.Rotate180() : number};
    }

    void CheckNumber(const Probe& p) {
        SCOPED_TRACE("number " + std::to_string(p.number) + " in cell " + std::to_string(p.cell));
        const Drawn number = NumberOf(p);
        // Its neighbours, drawn in its place, are wrong too.
        std::vector<wxImage> ways = WaysInItsBox(number.image);
        // For number 9 these are 8 and 10; number 1 has just 2, as 0 is skipped. They go through
        // NumberOf with the probe's own cell and turn, and they join the ways, so one whose image
        // has another size is passed over.
        for (const unsigned long neighbour : {p.number - 1, p.number + 1}) {
            Probe other = p;
            other.number = neighbour;
            if (neighbour != 0) ways.push_back(NumberOf(other).image);
        }
        // The image turned by 180 degrees must be told apart, so the digits' art has to look
        // different upside down, even for numbers such as 1 or 8.
        ShowsPicture(p.sheet, number.at, number.image, {number.image.Rotate180()}, ways,
                     "the number", m_corners[p.sheet]);
    }

    void CheckStrip(const Probe& p) {
        const TestPixel fill =
            Rgb(StockPixel(p.name, StockSize(p.name).x * 3 / 4, StockSize(p.name).y * 3 / 4));
        wxRect rect(wxPoint(0, 0), SheetSize());
        if (p.where == Where::kMargin) rect = Area(kNone, k1);
        if (p.where == Where::kContent) rect = ContentArea();
        const wxPoint at = Placed(rect, p.size, p.alignment);
        const wxRect strip(at, p.size);
        const wxRect sheet(wxPoint(0, 0), SheetSize());
        const wxRect visible = strip.Intersect(sheet);
        ASSERT_FALSE(visible.IsEmpty());
        // Inside near both ends and across; the pixels beyond each end are not the strip's.
        // Away from the darker mark, which a mirror moves to the right.
        const int cx = visible.x + visible.width * (p.mirrored ? 1 : 3) / 4;
        const int cy = visible.y + visible.height * 3 / 4;
        // Samples sit three pixels in from both ends of the longer side, and further on one pixel
        // outside each edge, so a strip of clearly wrong length or place misses one or the other.
        const bool lengthways = p.size.x > p.size.y;
        for (const wxPoint in :
             {lengthways ? wxPoint(visible.x + 3, cy) : wxPoint(cx, visible.y + 3),
              lengthways ? wxPoint(visible.GetRight() - 3, cy)
                         : wxPoint(cx, visible.GetBottom() - 3)}) {
            ShowsNear(kFront, in, fill, p.name);
        }
        for (const wxPoint out : {wxPoint(strip.x - 1, cy), wxPoint(strip.GetRight() + 1, cy),
                                  wxPoint(cx, strip.y - 1), wxPoint(cx, strip.GetBottom() + 1)}) {
            if (sheet.Contains(out)) ShowsNot(kFront, out, fill, p.name);
        }
        // Drawn as it is on A4, else fitted to the paper.
        wxImage source = PdHeldImage(p.name.c_str());
        // FitStripToPaper gets the complete record because paper is not the sole influence: on A4,
        // S2L_T_NORMAL is expected at 247 by 15 for top staples and at 183 by 11 for the booklet
        // stitch. P2P_LR is 21 by 247 on A4, 15 by 183 on A3 and 21 by 291 on A5.
        if (source.GetSize() != p.size) FitStripToPaper(source, RecordOf(m_case.settings));
        ASSERT_EQ(source.GetSize(), p.size);
        const wxImage expected = p.mirrored ? source.Mirror(true) : source;
        ShowsPicture(kFront, at, expected,
                     p.mirrored ? std::vector{source} : std::vector<wxImage>{},
                     WaysInItsBox(source), p.name);
    }

    struct CornerArt {
        std::string name;
        wxPoint at;           // on the sheet
        int numberAlignment;  // in the corner
    };

    // A corner away from the bound edge turns up: top right when bound left, top left when bound
    // right, bottom right when bound at the top. The number is aligned to the part of the corner
    // that points into the sheet, so at the top right it sits bottom left.
    CornerArt CornerOf() const {
        const wxSize sheet = SheetSize();
        const int side = StockSize(Art("EDTR")).x;
        switch (m_case.settings.binding) {
            case kRight:
                return {Art("EDTL"), {0, 0}, kAlignRight | kAlignBottom};
            case kTop:
                return {Art("EDBR"), {sheet.x - side, sheet.y - side}, kAlignLeft};
            default:
                return {Art("EDTR"), {sheet.x - side, 0}, kAlignLeft | kAlignBottom};
        }
    }

    // The corner's number, reduced to 0.7 and turned a quarter, perhaps further by 180 degrees.
    Drawn CornerNumberOf(const Probe& p) const {
        const CornerArt corner = CornerOf();
        // Scaling, turning and placing go in this order: the quarter turn swaps width and height,
        // so a 30 by 20 number has to be placed as 20 by 30.
        const wxImage number = TvCcScaleImage(PageNumberImage(p.number), 0.7);
        const bool clockwise = p.turn == Turn::kClockwise || p.turn == Turn::kClockwise180;
        const bool further = p.turn == Turn::kClockwise180 || p.turn == Turn::kCounterClockwise180;
        const wxImage quarter = number.Rotate90(clockwise);
        // Half a turn after a quarter equals a quarter the other way, so kClockwise180 expects the
        // same pixels as kCounterClockwise, and kCounterClockwise180 the same as kClockwise.
        const wxImage turned = further ? quarter.Rotate180() : quarter;
        const wxRect side(wxPoint(0, 0), StockSize(corner.name));
        return {corner.at + Placed(side, turned.GetSize(), corner.numberAlignment), turned};
    }

    void CheckCorner(const Probe& p) {
        const CornerArt corner = CornerOf();
        std::vector<wxRect> covered;
        if (p.number != 0) {
            SCOPED_TRACE("corner number " + std::to_string(p.number));
            const Drawn number = CornerNumberOf(p);
            ShowsPicture(p.sheet, number.at, number.image, {number.image.Rotate180()},
                         QuarterTurnedWays(number.image), "the corner's number");
            // The number lies over the corner art, so its rectangle is masked before the art is
            // compared. When no number is given, nothing is masked.
            covered.push_back(number.Rect());
        }
        std::vector<wxImage> otherCorners;
        for (const char* name : {"EDTR", "EDTL", "EDBR", "EDBL"}) {
            // These go in as pictures that must be told apart, so the four corner arts need the
            // same size and clearly different pixels.
            if (Art(name) != corner.name) otherCorners.push_back(PdHeldImage(Art(name).c_str()));
        }
        ShowsPicture(p.sheet, corner.at, PdHeldImage(corner.name.c_str()), otherCorners, {},
                     corner.name, covered);
    }

    void CheckNoCorner(const Probe& p) {
        const wxSize sheet = SheetSize();
        for (const char* name : {"EDTR", "EDTL", "EDBR"}) {
            // Compares colours alone: the fill of a corner's art may not appear six pixels in from
            // the three sheet corners that CornerOf can name, whichever binding the case has. The
            // bottom left is left out since CornerOf does not return it.
            const TestPixel fill = StockPixel(Art(name), 40, 40);
            for (const wxPoint at :
                 {wxPoint(6, 6), wxPoint(sheet.x - 7, 6), wxPoint(sheet.x - 7, sheet.y - 7)}) {
                ShowsNot(p.sheet, at, fill, Art(name));
            }
        }
    }

    void CheckBlank(const Probe& p) {
        // Compares with the sheet's own stock art at two places: the centre, where a single page
        // would be, and a point 20 in from the area's lower left, since the centre alone can fall
        // between the cells of a grid.
        const wxRect area = Area(kNone, k1);
        const wxPoint centre(area.x + area.width / 2, area.y + area.height / 2);
        Shows(p.sheet, centre, SheetName(), centre);
        Shows(p.sheet, {area.x + 20, area.y + area.height - 20}, SheetName(),
              {area.x + 20, area.y + area.height - 20});
    }

    const wxImage& m_picture;
    const Case& m_case;
    wxImage m_sheet;
    wxPoint m_origins[3];
    // What the case's number and corner probes put over the thumbnails of each sheet.
    std::vector<wxRect> m_numbers[3];
    std::vector<wxRect> m_corners[3];
};

constexpr int kLeftEdge = kAlignLeft | kAlignVerticalCentre;
constexpr int kRightEdge = kAlignRight | kAlignVerticalCentre;
constexpr int kTopEdge = kAlignTop | kAlignHorizontalCentre;

using enum Turn;

// Each row gives the settings, the expected sheet and what to look for. Booklet numbers come from
// folding three sheets into 12 pages: the two on a side add up to 13, so bound left the fronts
// read 12 and 1, 10 and 3, 8 and 5, and the turned corners 2, 4 and 6. Adhesive binding folds each
// sheet by itself, 1 to 4, 5 to 8, 9 to 12, so its first front reads 4 and 1. Right binding swaps
// the two.
const Case kCases[] = {
    {"OneSidedOnePage",
     {},
     true,
     {SheetLies(kFront), SheetLies(kMiddle), SheetLies(kBack), Thumb(kFront, 1, 0, "CONTENT_1_1_P"),
      Thumb(kMiddle, 1, 0, "CONTENT_1_1_P"), Number(kFront, 1, 0, 1), Number(kMiddle, 1, 0, 2),
      Number(kBack, 1, 0, 3), NoCorner(kFront), NoCorner(kMiddle), NoCorner(kBack)}},
    {"TwoSidedOnePageLandscape",
     {.landscapePages = true, .duplex = true},
     false,
     {SheetLies(kFront), SheetLies(kMiddle), SheetLies(kBack), Thumb(kFront, 1, 0, "CONTENT_1_1_L"),
      Number(kFront, 1, 0, 1), Number(kMiddle, 1, 0, 3), Number(kBack, 1, 0, 5),
      Corner(kFront, 2, kCounterClockwise), Corner(kMiddle, 4, kCounterClockwise),
      Corner(kBack, 6, kCounterClockwise)}},
    {"TwoSidedFourUp",
     {.nup = k4, .duplex = true},
     true,
     {Thumb(kMiddle, 4, 1, "CONTENT_1_4_P"), Number(kFront, 4, 0, 1), Number(kFront, 4, 1, 2),
      Number(kFront, 4, 2, 3), Number(kFront, 4, 3, 4), Number(kMiddle, 4, 0, 9),
      Number(kBack, 4, 0, 17), Corner(kFront, 5, kCounterClockwise),
      Corner(kMiddle, 13, kCounterClockwise), Corner(kBack, 21, kCounterClockwise)}},
    {"TwoSidedFourUpReverse",
     {.nup = k4Reverse, .duplex = true},
     true,
     {Number(kFront, 4, 0, 2), Number(kFront, 4, 1, 1), Number(kFront, 4, 2, 4),
      Number(kFront, 4, 3, 3), Number(kMiddle, 4, 0, 10), Corner(kFront, 6, kCounterClockwise),
      Corner(kMiddle, 14, kCounterClockwise), Corner(kBack, 22, kCounterClockwise)}},
    {"TwoSidedFourUpRightBinding",
     {.nup = k4, .binding = kRight, .duplex = true},
     true,
     {Number(kFront, 4, 0, 1), Corner(kFront, 6, kClockwise), Corner(kMiddle, 14, kClockwise)}},
    {"TwoUpPortraitPages",
     {.nup = k2},
     false,
     {SheetLies(kFront), SheetLies(kMiddle), SheetLies(kBack), Thumb(kFront, 2, 0, "CONTENT_1_2_P"),
      Thumb(kBack, 2, 1, "CONTENT_1_2_P"), Number(kFront, 2, 0, 1), Number(kFront, 2, 1, 2),
      Number(kMiddle, 2, 0, 3), Number(kBack, 2, 0, 5), Number(kBack, 2, 1, 6)}},
    {"TwoUpReverseLandscapePages",
     {.nup = k2Reverse, .landscapePages = true},
     true,
     {Thumb(kFront, 2, 0, "CONTENT_1_2_L"), Thumb(kFront, 2, 1, "CONTENT_1_2_L"),
      Number(kFront, 2, 0, 2), Number(kFront, 2, 1, 1), Number(kMiddle, 2, 0, 4)}},
    {"TwoUpReversePortraitPages",
     {.nup = k2Reverse},
     false,
     {Number(kFront, 2, 0, 2), Number(kFront, 2, 1, 1), Number(kBack, 2, 0, 6)}},
    {"SixUpPortraitPages",
     {.nup = k6},
     false,
     {Thumb(kFront, 6, 0, "CONTENT_1_8_P"), Thumb(kFront, 6, 5, "CONTENT_1_8_P"),
      Number(kFront, 6, 0, 1), Number(kFront, 6, 2, 3), Number(kFront, 6, 3, 4),
      Number(kFront, 6, 5, 6), Number(kBack, 6, 0, 13)}},
    {"SixUpReverseLandscapePages",
     {.nup = k6Reverse, .landscapePages = true, .duplex = true},
     true,
     {Thumb(kFront, 6, 4, "CONTENT_1_8_L"), Number(kFront, 6, 0, 2), Number(kFront, 6, 1, 1),
      Number(kFront, 6, 4, 6), Number(kFront, 6, 5, 5), Corner(kFront, 8, kCounterClockwise)}},
    {"EightUpPortraitPages",
     {.nup = k8},
     false,
     {Thumb(kFront, 8, 7, "CONTENT_1_8_P"), Number(kFront, 8, 0, 1), Number(kFront, 8, 3, 4),
      Number(kFront, 8, 4, 5), Number(kFront, 8, 7, 8), Number(kMiddle, 8, 0, 9)}},
    {"EightUpReverseLandscapePages",
     {.nup = k8Reverse, .landscapePages = true},
     true,
     {Thumb(kFront, 8, 6, "CONTENT_1_8_L"), Number(kFront, 8, 0, 2), Number(kFront, 8, 1, 1),
      Number(kFront, 8, 6, 8), Number(kFront, 8, 7, 7)}},
    {"NineUp",
     {.nup = k9, .binding = kTop, .duplex = true},
     true,
     {Thumb(kFront, 9, 6, "CONTENT_1_8_P"), Number(kFront, 9, 0, 1), Number(kFront, 9, 4, 5),
      Number(kFront, 9, 6, 7), Number(kMiddle, 9, 0, 19), Corner(kFront, 12, kCounterClockwise)}},
    {"NineUpReverse",
     {.nup = k9Reverse},
     true,
     {Number(kFront, 9, 0, 3), Number(kFront, 9, 2, 1), Number(kFront, 9, 5, 4),
      Number(kMiddle, 9, 0, 12)}},
    {"SixteenUp",
     {.nup = k16},
     true,
     {Thumb(kFront, 16, 15, "CONTENT_1_16_P"), Number(kFront, 16, 0, 1), Number(kFront, 16, 15, 16),
      Number(kMiddle, 16, 0, 17)}},
    {"SixteenUpReverseLandscapePages",
     {.nup = k16Reverse, .landscapePages = true},
     false,
     {Thumb(kFront, 16, 0, "CONTENT_1_16_L"), Number(kFront, 16, 0, 4), Number(kFront, 16, 3, 1),
      Number(kFront, 16, 12, 16)}},
    {"AdhesiveTwoSidedLandscapePages",
     {.layout = kAdhBinding, .landscapePages = true, .duplex = true},
     true,
     {Thumb(kFront, 2, 1, "CONTENT_1_2_L"), Number(kFront, 2, 0, 4), Number(kFront, 2, 1, 1),
      Number(kMiddle, 2, 0, 8), Number(kBack, 2, 0, 12), Corner(kFront, 3, kCounterClockwise180),
      Corner(kMiddle, 7, kCounterClockwise180), Corner(kBack, 11, kCounterClockwise180)}},
    {"AdhesiveRightBinding",
     {.layout = kAdhBinding, .binding = kRight, .duplex = true},
     false,
     {Thumb(kFront, 2, 0, "CONTENT_1_2_P"), Number(kFront, 2, 0, 1), Number(kFront, 2, 1, 4),
      Number(kBack, 2, 1, 12), Corner(kFront, 2, kClockwise), Corner(kBack, 10, kClockwise)}},
    {"AdhesiveOneSided",
     {.layout = kAdhBinding},
     false,
     {Thumb(kFront, 2, 0, "CONTENT_1_2_P"), NoNumber(kFront, 2, 0, "CONTENT_1_2_P"),
      NoNumber(kFront, 2, 1, "CONTENT_1_2_P"), NoCorner(kFront)}},
    {"BookletTwoSided",
     {.layout = kBooklet, .duplex = true},
     false,
     {Thumb(kFront, 2, 0, "CONTENT_1_2_P"), Number(kFront, 2, 0, 12), Number(kFront, 2, 1, 1),
      Number(kMiddle, 2, 0, 10), Number(kMiddle, 2, 1, 3), Number(kBack, 2, 0, 8),
      Number(kBack, 2, 1, 5), Corner(kFront, 2, kCounterClockwise),
      Corner(kMiddle, 4, kCounterClockwise), Corner(kBack, 6, kCounterClockwise)}},
    {"BookletRightBinding",
     {.layout = kBooklet, .binding = kRight, .duplex = true},
     false,
     {Number(kFront, 2, 0, 1), Number(kFront, 2, 1, 12), Number(kMiddle, 2, 1, 10),
      Number(kBack, 2, 1, 8), Corner(kFront, 2, kClockwise), Corner(kMiddle, 4, kClockwise),
      Corner(kBack, 6, kClockwise)}},
    {"BookletFourPagesPerSide",
     {.layout = kBooklet, .nup = k4},
     false,
     {BookletThumb(kFront, 0, 4, 0, "CONTENT_1_8_P"),
      BookletThumb(kFront, 1, 4, 3, "CONTENT_1_8_P"), NoCorner(kFront)}},
    {"BookletSixteenPagesPerSideLandscapePages",
     {.layout = kBooklet, .nup = k16, .landscapePages = true},
     true,
     {BookletThumb(kFront, 0, 16, 5, "CONTENT_1_16_BOOKLET_L"),
      BookletThumb(kFront, 1, 16, 15, "CONTENT_1_16_BOOKLET_L")}},
    {"TwoInOneReverse",
     {.layout = k2in1, .nup = k2Reverse},
     false,
     {Thumb(kFront, 2, 0, "CONTENT_1_2_P"), Number(kFront, 2, 0, 2), Number(kFront, 2, 1, 1)}},
    {"FourInOneHorizontal",
     {.layout = k4in1Horizontal},
     true,
     {Thumb(kFront, 4, 3, "CONTENT_1_4_P"), Number(kFront, 4, 1, 2), Number(kFront, 4, 2, 3),
      Number(kFront, 4, 3, 4)}},
    {"FourInOneVerticalRightBinding",
     {.layout = k4in1Vertical, .binding = kRight, .duplex = true},
     true,
     {Number(kFront, 4, 0, 1), Number(kFront, 4, 1, 3), Number(kFront, 4, 2, 2),
      Number(kFront, 4, 3, 4), Corner(kFront, 7, kClockwise)}},
    {"TwoRepeat",
     {.layout = k2Repeat, .duplex = true},
     false,
     {Thumb(kFront, 2, 1, "CONTENT_1_2_P"), Number(kFront, 2, 0, 1), Number(kFront, 2, 1, 1),
      Number(kMiddle, 2, 0, 3), Corner(kFront, 2, kCounterClockwise)}},
    {"FourRepeat",
     {.layout = k4Repeat},
     true,
     {Thumb(kFront, 4, 2, "CONTENT_1_4_P"), Number(kFront, 4, 0, 1), Number(kFront, 4, 2, 1),
      Number(kFront, 4, 3, 1), Number(kMiddle, 4, 0, 2), Number(kBack, 4, 1, 3)}},
    {"EightRepeat",
     {.layout = k8Repeat},
     false,
     {Thumb(kFront, 8, 4, "CONTENT_1_8_P"), Number(kFront, 8, 4, 1), Number(kFront, 8, 5, 1),
      Number(kBack, 8, 0, 3)}},
    {"TwoRepeatReverseLeft",
     {.layout = k2RepeatReverseLeft, .duplex = true},
     false,
     {Thumb(kFront, 2, 0, "CONTENT_1_2_P", true), Thumb(kFront, 2, 1, "CONTENT_1_2_P"),
      Number(kFront, 2, 0, 1, true), Number(kFront, 2, 1, 1), Number(kMiddle, 2, 1, 3),
      Corner(kFront, 2, kCounterClockwise), Corner(kMiddle, 4, kCounterClockwise)}},
    {"TwoRepeatReverseRight",
     {.layout = k2RepeatReverseRight, .duplex = true},
     false,
     {Thumb(kFront, 2, 0, "CONTENT_1_2_P"), Thumb(kFront, 2, 1, "CONTENT_1_2_P", true),
      Number(kFront, 2, 1, 1, true), Number(kMiddle, 2, 0, 3),
      Corner(kFront, 2, kCounterClockwise180)}},
    {"TwoRepeatReverseTop",
     {
         .layout = k2RepeatReverseTop,
         .binding = kTop,
         .duplex = true,
     },
     false,
     {Thumb(kFront, 2, 0, "CONTENT_1_2_P", true), Corner(kFront, 2, kCounterClockwise)}},
    {"TwoRepeatReverseBottomLandscapePages",
     {.layout = k2RepeatReverseBottom, .binding = kTop, .landscapePages = true, .duplex = true},
     true,
     {Thumb(kFront, 2, 0, "CONTENT_1_2_L"), Number(kFront, 2, 1, 1, true),
      Corner(kFront, 2, kCounterClockwise180)}},

    // Finishing marks, on the front sheet.
    {"PunchTwoHolesA4",
     {.punch = PdPunch_e::k2Holes},
     true,
     {Strip("P2P_LR", Where::kMargin, kLeftEdge, {21, 247})}},
    {"PunchTwoHolesA3",
     {.punch = PdPunch_e::k2Holes, .paper = PdPageSize_e::kA3},
     true,
     {Strip("P2P_LR", Where::kMargin, kLeftEdge, {15, 183})}},
    {"PunchTwoHolesA5",
     {.punch = PdPunch_e::k2Holes, .paper = PdPageSize_e::kA5},
     true,
     {Strip("P2P_LR", Where::kMargin, kLeftEdge, {21, 291})}},
    {"PunchThreeHolesTop",
     {.binding = kTop, .punch = PdPunch_e::k3Holes},
     true,
     {Strip("P3L_T", Where::kMargin, kTopEdge, {247, 22})}},
    {"PunchFourHolesRight",
     {.nup = k2, .binding = kRight, .punch = PdPunch_e::k4Holes},
     false,
     {Strip("P4P_LR", Where::kMargin, kRightEdge, {21, 247})}},
    {"CombTopPortrait",
     {.binding = kTop, .punch = PdPunch_e::kGBCStreampunch},
     true,
     {Strip("P10P_T", Where::kMargin, kTopEdge, {175, 12})}},
    {"CombSideLandscape",
     {.nup = k2, .punch = PdPunch_e::kGBCStreampunch},
     false,
     {Strip("P10L_LR", Where::kMargin, kLeftEdge, {13, 175})}},
    {"OneStapleLeftTop",
     {.binding = kTop, .staple = PdStaple_e::k1StapleLeft},
     true,
     {Strip("S1P_L", Where::kMargin, kAlignLeft, {175, 11})}},
    {"OneStapleWithoutSideTop",
     {.binding = kTop, .staple = PdStaple_e::k1Staple},
     true,
     {Strip("S1P_L", Where::kMargin, kAlignRight, {175, 11})}},
    {"OneStapleRightTopLandscape",
     {.binding = kTop, .landscapePages = true, .staple = PdStaple_e::k1StapleRight},
     false,
     {Strip("S1L_R", Where::kMargin, kAlignRight, {247, 11})}},
    {"OneStapleRightBinding",
     {.binding = kRight, .staple = PdStaple_e::k1StapleLeft},
     true,
     {Strip("S1P_R", Where::kMargin, kAlignRight, {175, 11})}},
    {"TwoStaplesLeft",
     {.staple = PdStaple_e::k2Staples},
     true,
     {Strip("S2P_LR_NORMAL", Where::kMargin, kLeftEdge, {15, 247})}},
    {"TwoStaplesWideTop",
     {.binding = kTop, .staple = PdStaple_e::k2StaplesWide},
     true,
     {Strip("S2L_T_WIDE", Where::kMargin, kTopEdge, {247, 15})}},
    {"TwoStaplesNarrowRight",
     {.binding = kRight, .staple = PdStaple_e::k2StaplesNarrow},
     true,
     {Strip("S2P_LR_NARROW", Where::kMargin, kRightEdge, {15, 247})}},
    {"TwoStaplesNormalTop",
     {.binding = kTop, .staple = PdStaple_e::k2StaplesNormal},
     true,
     {Strip("S2L_T_NORMAL", Where::kMargin, kTopEdge, {247, 15})}},
    {"StitchTwoPositionsBooklet",
     {.layout = kBooklet, .landscapePages = true, .stitch = PdStitch_e::k2Positions},
     true,
     {Strip("S2L_T_NORMAL", Where::kContent, kAlignCentre, {183, 11})}},
    {"StitchFourPositionsBooklet",
     {.layout = kBooklet, .stitch = PdStitch_e::k4Positions},
     false,
     {Strip("S4P_LR", Where::kContent, kAlignCentre, {11, 183})}},
    {"RingsTop",
     {.binding = kTop, .ring = true},
     true,
     {Strip("RBP_T", Where::kWhole, kTopEdge, {193, 18})}},
    {"RingsRightLandscape",
     {.nup = k2, .binding = kRight, .ring = true},
     false,
     {Strip("RBL_LR", Where::kWhole, kAlignRight, {18, 193}, true)}},
    {"RingsLeft", {.ring = true}, true, {Strip("RBP_LR", Where::kWhole, kAlignLeft, {18, 265})}},
    {"RingsBlankFront",
     {.nup = k4, .ring = true, .frontInside = true},
     true,
     {Blank(kFront), Number(kMiddle, 4, 0, 5), Corner(kFront, 1, kCounterClockwise),
      NoCorner(kMiddle), NoCorner(kBack)}},
    {"RingsBlankBackRightBinding",
     {.binding = kRight, .ring = true, .backOutside = true},
     true,
     {Number(kFront, 1, 0, 1), Number(kMiddle, 1, 0, 2), Corner(kBack, 3, kClockwise),
      NoCorner(kFront)}},
};

class PrintPreviewCases : public ::testing::TestWithParam<std::size_t> {};

TEST_P(PrintPreviewCases, ProbesShowTheirPictures) {
    const Case& c = kCases[GetParam()];
    const PdCoreData record = RecordOf(c.settings);
    const wxImage picture = ComposePrintPreview(PrintPreviewImageKey(record), record);
    // Without a picture there are no pixels to probe, so this one is fatal; the size check below
    // is not, and the probes go on to tell more.
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetSize(), StockSize(Art(c.tall ? "TARGETPORTRAIT" : "TARGETLANDSCAPE")));
    Prober prober(picture, c);
    for (const Probe& probe : c.probes) prober.Check(probe);
}

// The range follows the size of the table, so a new row becomes a test by itself. The row NineUp,
// for one, runs as Records/PrintPreviewCases.ProbesShowTheirPictures/NineUp.
INSTANTIATE_TEST_SUITE_P(Records, PrintPreviewCases,
                         ::testing::Range<std::size_t>(0, std::size(kCases)),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             return std::string(kCases[param.param].name);
                         });

// The probes recognise art by colour. If two digits or two thumbnails had the same fill, a wrong
// one could pass for the expected one, so this guards the ground the cases stand on.
TEST(PrintPreviewArt, ThePicturesTheProbesTellApartHaveTheirOwnColours) {
    EXPECT_TRUE(DistinctFills({Art("NO0"), Art("NO1"), Art("NO2"), Art("NO3"), Art("NO4"),
                               Art("NO5"), Art("NO6"), Art("NO7"), Art("NO8"), Art("NO9")}));
    EXPECT_TRUE(DistinctFills(
        {Art("CONTENT_1_1_L"), Art("CONTENT_1_1_P"), Art("CONTENT_1_2_L"), Art("CONTENT_1_2_P"),
         Art("CONTENT_1_4_L"), Art("CONTENT_1_4_P"), Art("CONTENT_1_8_L"), Art("CONTENT_1_8_P"),
         Art("CONTENT_1_8_BOOKLET_L"), Art("CONTENT_1_8_BOOKLET_P"), Art("CONTENT_1_16_L"),
         Art("CONTENT_1_16_P"), Art("CONTENT_1_16_BOOKLET_L"), Art("CONTENT_1_16_BOOKLET_P")}));
}

}  // namespace
