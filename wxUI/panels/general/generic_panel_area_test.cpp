// The General panel's user area in the main dialog: rows of other panels' controls fitted into
// the height left, the list filtered by what the panels offer, stored per printer, the area
// following the rules that hide its settings, and the panels' pairs there.

#include <wx/gbsizer.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/config_file.h"
#include "core/model/core_data_members.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/page_size_text.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/panels/general/custom_control_row.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/testing/area_test_panel.h"
#include "wxUI/panels/testing/panel_fixture.h"

// Last: the X headers define names (None, Bool) that the project's headers use.
#include <X11/XKBlib.h>
#include <gdk/gdkx.h>

namespace {

// Bells of the X server, as every client hears them (XKB bell notifications).
class BellCounter {
public:
    // Opens a connection of its own, apart from the one GDK reads, so that the toolkit's event
    // loop does not consume the bell notifications before Take() counts them. When the display
    // cannot be opened or the extension is missing, the constructor returns early and m_ready
    // stays false.
    BellCounter() : m_display(XOpenDisplay(nullptr)) {
        int opcode = 0;
        int error = 0;
        // The version goes in as the one the headers were built with and comes back as the
        // server's, so these must be variables rather than the macros themselves.
        int major = XkbMajorVersion;
        int minor = XkbMinorVersion;
        if (m_display == nullptr ||
            !XkbQueryExtension(m_display, &opcode, &m_xkbEvent, &error, &major, &minor))
            return;
        XkbSelectEvents(m_display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
        // The selection is a buffered request. The round trip makes sure that the server has
        // handled it before the test rings its first bell, which would otherwise go uncounted.
        XSync(m_display, False);
        m_ready = true;
    }
    ~BellCounter() {
        // The constructor may have left the pointer null, and XCloseDisplay must not be given a
        // null display.
        if (m_display != nullptr) XCloseDisplay(m_display);
    }
    // The object owns the connection: a copy would close the same display a second time.
    BellCounter(BellCounter const&) = delete;
    BellCounter& operator=(BellCounter const&) = delete;

    bool Ready() const { return m_ready; }
    // The bells rung since the last call.
    int Take() {
        // The application's bells may still lie in the output buffer of GDK's connection, so that
        // one is flushed and answered first. The sync of the counter's own connection then brings
        // the resulting notifications into its queue. In the other order a bell just rung could be
        // missed. False keeps the queued events instead of discarding them. A null m_display would
        // crash here, so callers check Ready() first.
        XSync(gdk_x11_display_get_xdisplay(gdk_display_get_default()), False);
        XSync(m_display, False);
        int bells = 0;
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            // All XKB events arrive under the one event type that the server assigned at the
            // query, and the kind of event is in xkb_type. Both have to match before the event
            // counts as a bell.
            if (event.type == m_xkbEvent &&
                reinterpret_cast<XkbAnyEvent const&>(event).xkb_type == XkbBellNotify)
                ++bells;
        }
        return bells;
    }

private:
    Display* m_display;
    int m_xkbEvent = 0;
    bool m_ready = false;
};

// One placed row: its feature and its cell.
struct Cell {
    unsigned long featureId;
    wxString panelName;
    int row;
    int column;
    // Lets EXPECT_EQ compare whole vectors of cells, order included, so that a test checks the
    // panel, the id and the place of each row at once.
    bool operator==(Cell const&) const = default;
};

// GoogleTest finds this operator for its failure messages. Id 400 of a panel named P in the second
// row of the first column prints as P:400@(1,0).
std::ostream& operator<<(std::ostream& out, Cell const& cell) {
    return out << cell.panelName.utf8_string() << ":" << cell.featureId << "@(" << cell.row << ","
               << cell.column << ")";
}

using Entries = std::list<PanelFeatureEntry>;

// A case's description as a test name: its letters and digits.
template <typename Case>
std::string CaseName(::testing::TestParamInfo<Case> const& param) {
    // GoogleTest accepts letters, digits and underscores in a parameter's name, hence the filter:
    // "one column" becomes "onecolumn". Two cases of one suite must still differ once their spaces
    // and punctuation are gone, as duplicate names are refused.
    std::string name;
    // The cast matters because std::isalnum is undefined for a negative char.
    for (char const* p = param.param.name; *p != '\0'; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)) != 0) name += *p;
    return name;
}

// Opens the main dialog with its General panel for each test, and gives the tests two views of the
// area: Cells() reads what is placed on the screen, Custom() what the user's list holds. Many
// tests depend on the two differing, as a row can be filtered or dropped while its entry stays
// chosen.
class GenericPanelAreaTest : public MainDialogTest {
protected:
    void SetUp() override {
        MainDialog* const dialog = Open();
        // A fatal assertion in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_NE(dialog, nullptr);
        m_dialog = dialog;
        m_general = dynamic_cast<GenericPanel*>(dialog->GetCurrentPanel());
        ASSERT_NE(m_general, nullptr);
        // Of the real panels only the Post-processing panel offers features here.
        dialog->ShowPanel(PdPanelName::kColor, false, PdPanelShownBy::kUser);
    }

    // A test panel in the table's row of `className`.
    AreaTestPanel* Install(wxString const& className, std::vector<TestFeature> features) {
        return PdInstallAreaTestPanel(m_dialog, className, std::move(features));
    }
    // Entries of the test panel in the Layout row, one per height, ids from 400 on.
    static Entries Rows(std::vector<int> const& heights) {
        // The list starts with the quick-print group, which takes no grid row: two heights give
        // three entries but two cells. Of the heights just the count matters here, so callers may
        // pass zeros; the real heights are given to the installed test panel.
        Entries entries{{PdPanelName::kGeneric, GenericPanel::kQuickPrintGroupId, true}};
        unsigned long id = 400;
        for (std::size_t k = 0; k < heights.size(); ++k)
            entries.push_back({PdPanelName::kLayout, id++, true});
        return entries;
    }
    AreaTestPanel* InstallRows(std::vector<int> const& heights) {
        std::vector<TestFeature> features;
        // The ids must run from 400 as those of Rows() do, since an entry whose id no shown panel
        // offers gets no row.
        unsigned long id = 400;
        for (int height : heights) features.push_back({id++, height});
        return Install(PdPanelName::kLayout, features);
    }
    wxGridBagSizer* Grid() const {
        // Null when the area has no sizer or one of another kind. Cells() takes that as an area
        // without rows; the other callers use the result directly, after a build that placed some.
        return dynamic_cast<wxGridBagSizer*>(m_general->GetCustomControlsPanel()->GetSizer());
    }
    std::vector<Cell> Cells() const {
        std::vector<Cell> cells;
        wxGridBagSizer* const grid = Grid();
        if (grid == nullptr) return cells;
        for (wxSizerItem* item : grid->GetChildren()) {
            // The user data ties a grid item to its list entry. Items without it are no feature
            // rows and are left out. The result follows the order of the grid's items, which the
            // tests compare with the order of the list.
            auto const* data =
                dynamic_cast<CustomGeneralPanelControlDataObject*>(item->GetUserData());
            if (data == nullptr) continue;
            // Each row is added to the grid as a nested sizer, so its position is looked up by
            // that sizer and not by a window.
            wxGBPosition const at = grid->GetItemPosition(item->GetSizer());
            cells.push_back(
                {data->GetEntry().featureId, data->GetEntry().panelName, at.GetRow(), at.GetCol()});
        }
        return cells;
    }
    Entries Custom() const {
        // Reads the list as chosen, which can be longer than what is shown: hidden, filtered and
        // dropped entries are still in it.
        Entries features;
        m_general->GetCustomFeatures(features);
        return features;
    }
    static std::vector<unsigned long> Ids(Entries const& entries) {
        std::vector<unsigned long> ids;
        for (PanelFeatureEntry const& entry : entries) ids.push_back(entry.featureId);
        return ids;
    }
    TvSharedPointer<PdConfigFile> Config() { return app.GetConfig(0); }
    bool Stored() {
        // Looks for the first key without an index, the one that holds the number of entries. Its
        // absence is taken to mean that no list of the user's is stored.
        return Config()->HasEntry(gc_pdCustomPanelConfigKeys[0], kPdNoConfigIndex,
                                  kPdNoConfigIndex);
    }

    MainDialog* m_dialog = nullptr;
    GenericPanel* m_general = nullptr;
};

TEST_F(GenericPanelAreaTest, TheFirstShowingBuildsTheDefaultsAndAvailableFeaturesFollowTheButtons) {
    std::vector<Cell> const defaults = Cells();
    // Without this check an empty area would pass the loop below without comparing anything.
    ASSERT_FALSE(defaults.empty());
    for (std::size_t k = 0; k < defaults.size(); ++k) {
        EXPECT_EQ(defaults[k].panelName, PdPanelName::kGeneric);
        EXPECT_EQ(defaults[k].row, static_cast<int>(k));
        EXPECT_EQ(defaults[k].column, 0);
    }
    EXPECT_TRUE(m_general->GetQuickPrintGroup()->IsShown());
    EXPECT_FALSE(m_general->GetEnvelopeNotice()->IsShown()) << "no envelope fusing unit";

    std::size_t stamps = 0;
    // The comparison adds 1 for an entry of the Post-processing panel and 0 for any other.
    for (PanelFeatureEntry const& entry : m_general->GetAvailableCustomFeatures())
        stamps += entry.panelName == PdPanelName::kPostProcessing;
    EXPECT_EQ(
        stamps,
        m_dialog->FindPanelEntry(PdPanelName::kPostProcessing)->Panel()->GetPanelRows().size())
        << "the Post-processing panel offers its rows";
    // Only the test panels offer features here.
    PdHideTablePanels(m_dialog);
    EXPECT_EQ(Ids(m_general->GetAvailableCustomFeatures()), Ids(m_general->GetDefaultFeatures()))
        << "the stand-in panels offer nothing";
    unsigned long const staple = PdFeatureIdOf<DtStaple>();
    unsigned long const divide = PdFeatureIdOf<DtDivideOutput>();
    unsigned long const duplex = PdFeatureIdOf<DtDuplex>();
    Install(PdPanelName::kFinishing, {{staple, 20}, {divide, 20}});
    m_dialog->ShowPanel(PdPanelName::kFinishing, true,
                        PdPanelShownBy::kUser);  // the test panel in the real one's place
    Install(PdPanelName::kLayout, {{duplex, 20}});
    m_dialog->ShowPanel(PdPanelName::kLayout, true, PdPanelShownBy::kUser);
    // The General panel's defaults first, then each panel's offers, the staple again.
    std::vector<unsigned long> withLayout = Ids(m_general->GetDefaultFeatures());
    withLayout.push_back(duplex);
    // Finishing was installed before Layout, yet the duplex is expected ahead of the staple and
    // the divide: the order of installation has no influence. withLayout is kept apart because it
    // is the expected list again once the Finishing button is hidden.
    std::vector<unsigned long> all = withLayout;
    all.insert(all.end(), {staple, divide});
    EXPECT_EQ(Ids(m_general->GetAvailableCustomFeatures()), all) << "in tool-bar order";
    m_dialog->ShowPanel(PdPanelName::kFinishing, false, PdPanelShownBy::kUser);
    EXPECT_EQ(Ids(m_general->GetAvailableCustomFeatures()), withLayout);
}

TEST_F(GenericPanelAreaTest, APreviewShowsItsListAndTheChoiceIsStoredWhenTaken) {
    InstallRows({20, 20});
    Entries const chosen = Rows({20, 20});
    // The second argument makes this a preview: the rows are placed from the list given, while the
    // chosen list and the configuration stay as they were. The same call with false takes the list
    // over.
    m_general->BuildCustomControls(chosen, true, nullptr);
    EXPECT_EQ(Cells(), (std::vector<Cell>{{400, PdPanelName::kLayout, 0, 0},
                                          {401, PdPanelName::kLayout, 1, 0}}));
    EXPECT_EQ(Ids(Custom()), Ids(m_general->GetDefaultFeatures())) << "a preview keeps the list";
    EXPECT_FALSE(Stored());

    m_general->BuildCustomControls(chosen, false, nullptr);
    EXPECT_EQ(Ids(Custom()), Ids(chosen));
    ASSERT_TRUE(Stored());
    // The stored number is 3 for two visible rows, because the quick-print group is an entry of
    // the list too.
    EXPECT_EQ(Config()->Read(0L, gc_pdCustomPanelConfigKeys[0], kPdNoConfigIndex, kPdNoConfigIndex),
              3);
    EXPECT_EQ(Cells().size(), 2u);

    // An empty list and the defaults spelled out both mean that nothing is customised. The chosen
    // list is taken first in each round, so that there are stored entries for the return to the
    // defaults to remove.
    for (Entries const& defaults : {Entries{}, m_general->GetDefaultFeatures()}) {
        m_general->BuildCustomControls(chosen, false, nullptr);
        m_general->BuildCustomControls(defaults, false, nullptr);
        EXPECT_EQ(Ids(Custom()), Ids(m_general->GetDefaultFeatures()));
        // Each key is looked for with index 0 and without an index, so that neither a leftover
        // entry nor a leftover count goes unnoticed.
        for (PdConfigKey const& key : gc_pdCustomPanelConfigKeys)
            EXPECT_FALSE(Config()->HasEntry(key, kPdNoConfigIndex, 0) ||
                         Config()->HasEntry(key, kPdNoConfigIndex, kPdNoConfigIndex))
                << "the defaults store nothing";
    }
}

// A row's cell height (the control's plus the cell's borders of 2) from the heights the area
// may take: `full` with the whole quick-print group, `capped` with 150 pixels of it.
using CellHeight = int (*)(int full, int capped);

// One list of equally high rows and the layout expected of it. The height is a function, not a
// number, because the room depends on the fonts and the theme and is known once the dialog is
// open.
struct FitCase {
    char const* name;
    int rows;
    CellHeight cell;
    bool preview;
    std::vector<std::pair<int, int>> cells;  // (row, column) of the rows kept, in list order
    // In the order in which the rows are dropped, so the highest id comes first when rows leave
    // from the end.
    std::vector<unsigned long> dropped;
    int bells;
    int gap;  // -1: the largest that fits one column
};

// Two pixels above and two below the control. The tests work out the height of a whole cell and
// take this off for the control: a cell of 24 needs a control of 20.
constexpr int kCellBorders = 4;

// Worked numbers, for a gap of 9. With full 200, five cells of 50 need 250, too much for one
// column, while three of them and two gaps take 168. With capped 258, three cells of 80 and two
// gaps make 258 exactly. With capped 300, a cell of 135 fits twice with a gap, 279, but not three
// times, so four rows stay in two columns. In the last case full 215 gives cells of 50, and the 15
// pixels left make three gaps of 5.
FitCase const kFitCases[] = {
    {"one column",
     4,
     [](int, int) { return 24; },
     false,
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
     {},
     0,
     9},
    {"five rows in two columns from the top",
     5,
     [](int full, int) { return full / 4; },
     false,
     {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}},
     {},
     0,
     9},
    {"two columns count 150 pixels of the quick-print group",
     6,
     [](int, int capped) { return (capped - 18) / 3; },
     false,
     {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},
     {},
     0,
     9},
    {"a preview drops from the end with one bell",
     8,
     [](int, int capped) { return capped * 45 / 100; },
     true,
     {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
     {407, 406, 405, 404},
     1,
     9},
    {"the taken list drops without a bell",
     7,
     [](int, int capped) { return capped * 45 / 100; },
     false,
     {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
     {406, 405, 404},
     0,
     9},
    {"two rows taller than the space stay",
     2,
     [](int, int capped) { return capped + 10; },
     true,
     {{0, 0}, {0, 1}},
     {},
     0,
     0},
    {"the gap shrinks until the rows fit",
     4,
     [](int full, int) { return (full - 15) / 4; },
     false,
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
     {},
     0,
     -1},
};

class GenericPanelAreaFitTest : public GenericPanelAreaTest,
                                public ::testing::WithParamInterface<FitCase> {};

TEST_P(GenericPanelAreaFitTest, RowsFitTheHeightLeft) {
    FitCase const& c = GetParam();
    BellCounter bells;
    ASSERT_TRUE(bells.Ready()) << "the X server reports no bells";
    int const full = m_general->GetCustomControlsHeight(false);
    int const capped = m_general->GetCustomControlsHeight(true);
    // The expected layouts hold under these two conditions. The cases with two columns in
    // particular need the capped height to leave clearly more room than the full one.
    ASSERT_GT(full, 100);
    ASSERT_GT(capped, full + 20) << "the quick-print group is well over 150 pixels high";
    int const cell = c.cell(full, capped);
    InstallRows(std::vector<int>(static_cast<std::size_t>(c.rows), cell - kCellBorders));
    // Discards the bells rung while the dialog opened and the panel was installed, so that the
    // later count belongs to the build alone.
    bells.Take();

    Entries dropped;
    // Zeros will do here, as the heights were handed to the test panel above and Rows() uses their
    // number.
    m_general->BuildCustomControls(Rows(std::vector<int>(static_cast<std::size_t>(c.rows), 0)),
                                   c.preview, &dropped);
    std::vector<std::pair<int, int>> places;
    unsigned long id = 400;
    for (Cell const& placed : Cells()) {
        // The id goes up with each placed cell. This holds because rows are dropped from the end,
        // so those kept are 400, 401 and on without a hole.
        EXPECT_EQ(placed.featureId, id++) << "in list order";
        places.emplace_back(placed.row, placed.column);
    }
    EXPECT_EQ(places, c.cells);
    EXPECT_EQ(Ids(dropped), c.dropped) << "last row first";
    EXPECT_EQ(bells.Take(), c.bells);
    // -1 is for one column: the gap between its rows is what the height leaves, up to 9.
    int const rows = static_cast<int>(c.cells.size());
    // With full 215 and four cells of 50, the 15 pixels left are split among three gaps: 5. The
    // division is reached for a case with -1 and needs at least two kept rows.
    int const gap = c.gap >= 0 ? c.gap : std::min(9, (full - rows * cell) / (rows - 1));
    EXPECT_EQ(Grid()->GetVGap(), gap);
    // A taken list keeps its entries, the quick-print group making one more than the rows. A
    // preview leaves the defaults in place.
    EXPECT_EQ(Ids(Custom()).size(), c.preview ? Ids(m_general->GetDefaultFeatures()).size()
                                              : static_cast<std::size_t>(c.rows) + 1)
        << "dropped rows stay chosen";
}

INSTANTIATE_TEST_SUITE_P(Cases, GenericPanelAreaFitTest, ::testing::ValuesIn(kFitCases),
                         CaseName<FitCase>);

// Two columns share the width: rows wider than their column leaves are dropped from the end as
// rows too tall are, so that no row is given less width than its control takes.
TEST_F(GenericPanelAreaTest, RowsTooWideForTheirColumnAreDroppedFromTheEnd) {
    int const full = m_general->GetCustomControlsHeight(false);
    // Wide enough to fit the whole area but not half of it: with a width of 500 such a row takes
    // 400, while a column has less than 250. The check below guards that relation.
    int const wide = m_general->GetCustomControlsWidth() - 100;
    ASSERT_GT(wide, 300);
    // Five cells of a quarter of the height do not fit one column, which forces two columns and
    // with them the limit on the width.
    int const height = full / 4 - kCellBorders;
    Install(
        PdPanelName::kLayout,
        {{400, height}, {401, height}, {402, height}, {403, height, wide}, {404, height, wide}});
    Entries dropped;
    m_general->BuildCustomControls(Rows({0, 0, 0, 0, 0}), true, &dropped);
    std::vector<std::pair<int, int>> places;
    for (Cell const& placed : Cells()) places.emplace_back(placed.row, placed.column);
    // The three rows left would take three quarters of the height and so fit one column, but they
    // are expected to stay in two: dropping rows does not bring the area back to a single column.
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(Ids(dropped), (std::vector<unsigned long>{404, 403})) << "last row first";
    for (wxWindow* window : m_general->GetCustomControlsPanel()->GetChildren()) {
        // Hidden windows are passed over, as their size says nothing about the layout.
        if (!window->IsShown()) continue;
        EXPECT_GE(window->GetSize().x, window->GetMinSize().x);
    }
}

// A row too wide for its column while the rows fit the height is dropped, not the rows after it,
// which fit beside the others.
TEST_F(GenericPanelAreaTest, ARowTooWideForItsColumnIsDroppedInPlaceOfTheRowsAfterIt) {
    int const full = m_general->GetCustomControlsHeight(false);
    int const wide = m_general->GetCustomControlsWidth() - 100;
    ASSERT_GT(wide, 300);
    int const height = full / 4 - kCellBorders;
    // The wide row stands in the middle on purpose. Dropping from the end until it fits would lose
    // 404 and 403 as well and leave just the first two rows.
    Install(PdPanelName::kLayout,
            {{400, height}, {401, height}, {402, height, wide}, {403, height}, {404, height}});
    Entries dropped;
    m_general->BuildCustomControls(Rows({0, 0, 0, 0, 0}), false, &dropped);
    // The rows after the dropped one close up: 403 moves to the top of the second column, and the
    // places have no hole.
    std::vector<Cell> const expected = {{400, PdPanelName::kLayout, 0, 0},
                                        {401, PdPanelName::kLayout, 1, 0},
                                        {403, PdPanelName::kLayout, 0, 1},
                                        {404, PdPanelName::kLayout, 1, 1}};
    EXPECT_EQ(Cells(), expected);
    EXPECT_EQ(Ids(dropped), (std::vector<unsigned long>{402}));
}

// A row dropped from the end while a row too wide for its column still took its height comes
// back once that row has gone.
TEST_F(GenericPanelAreaTest, ARowDroppedForTheHeightOfARowTooWideComesBack) {
    int const capped = m_general->GetCustomControlsHeight(true);
    int const wide = m_general->GetCustomControlsWidth() - 100;
    ASSERT_GT(wide, 300);
    // Three rows to a column, with room to spare for a pixel a row may take beyond its window.
    int const height = (capped - 12) / 3 - kCellBorders;
    Install(PdPanelName::kLayout, {{400, height},
                                   {401, height},
                                   {402, height, wide},
                                   {403, height},
                                   {404, height},
                                   {405, height},
                                   {406, height}});
    Entries dropped;
    m_general->BuildCustomControls(Rows({0, 0, 0, 0, 0, 0, 0}), false, &dropped);
    std::vector<Cell> const expected = {
        {400, PdPanelName::kLayout, 0, 0}, {401, PdPanelName::kLayout, 1, 0},
        {403, PdPanelName::kLayout, 2, 0}, {404, PdPanelName::kLayout, 0, 1},
        {405, PdPanelName::kLayout, 1, 1}, {406, PdPanelName::kLayout, 2, 1}};
    EXPECT_EQ(Cells(), expected);
    EXPECT_EQ(Ids(dropped), (std::vector<unsigned long>{402}));
}

// Each column stacks its rows at their own heights: two tall rows on the left leave the right
// column room for four short ones, which rows sharing a height across the columns would not.
TEST_F(GenericPanelAreaTest, TheColumnsShareTheRowsByTheirHeights) {
    int const capped = m_general->GetCustomControlsHeight(true);
    ASSERT_GT(capped, 200);
    // With capped 300 the tall cells are 140 and the low ones 60. The left column needs 280 and a
    // gap of 9, the right one 240 and three gaps, 267, so both fit. If the rows shared their
    // heights across the columns, they would need 140 + 140 + 60 + 60 = 400.
    int const tall = capped / 2 - 10 - kCellBorders;
    int const low = capped / 5 - kCellBorders;
    InstallRows({tall, tall, low, low, low, low});
    Entries dropped;
    m_general->BuildCustomControls(Rows({0, 0, 0, 0, 0, 0}), false, &dropped);
    std::vector<Cell> const expected = {
        {400, PdPanelName::kLayout, 0, 0}, {401, PdPanelName::kLayout, 1, 0},
        {402, PdPanelName::kLayout, 0, 1}, {403, PdPanelName::kLayout, 1, 1},
        {404, PdPanelName::kLayout, 2, 1}, {405, PdPanelName::kLayout, 3, 1}};
    EXPECT_EQ(Cells(), expected);
    EXPECT_EQ(Ids(dropped), std::vector<unsigned long>{});
    // Each row starts where the one above it in its column ends, the gap between.
    std::map<int, int> bottoms;
    // Holds the lower edge of the last row seen in each column. It relies on the items coming from
    // top to bottom within a column, as the expected cells above have them. The first row of a
    // column has nothing above it to compare with.
    for (wxSizerItem* cell : Grid()->GetChildren()) {
        int const column = Grid()->GetItemPosition(cell->GetSizer()).GetCol();
        wxRect const rect(cell->GetPosition(), cell->GetSize());
        if (bottoms.contains(column)) {
            EXPECT_EQ(rect.y, bottoms[column] + Grid()->GetVGap()) << "column " << column;
        }
        bottoms[column] = rect.y + rect.height;
        EXPECT_LE(rect.y + rect.height, capped) << "column " << column;
    }
}

// The labels of a column are alike wide, so that its values stand in one line.
TEST_F(GenericPanelAreaTest, TheValuesOfAColumnStandInOneLine) {
    m_general->BuildCustomControls(m_general->GetDefaultFeatures(), false, nullptr);
    std::set<int> lefts;
    for (wxSizerItem* cell : Grid()->GetChildren()) {
        wxSizer* const row = cell->GetSizer();
        // Rows without a separate label part have no value to line up and are skipped.
        if (row == nullptr || GetCustomRowLabelPart(row) == nullptr) continue;
        // The row's first item is an inner sizer that holds the label and, after it, the control.
        // The left edge of the control is what has to agree.
        wxSizer* const inner = row->GetItem(std::size_t{0})->GetSizer();
        lefts.insert(inner->GetItem(1)->GetPosition().x);
    }
    EXPECT_GE(Grid()->GetItemCount(), 4u);
    // A set keeps equal positions once, so a single element means that all the compared controls
    // start at the same x.
    EXPECT_EQ(lefts.size(), 1u) << "the controls start where the widest label ends";
}

// One chosen list, the panels whose buttons are hidden before the build, and the rows expected.
// The panel name in an expected cell tells which panel supplies the row, and that may differ from
// the one in the entry.
struct FilterCase {
    char const* name;
    Entries chosen;
    std::vector<wxString> hiddenButtons;
    std::vector<Cell> cells;
    bool quickPrintShown;
};

// Ids 4 and 10 are offered by a test panel and can also come from another shown panel, which is
// how an entry changes its panel: 4 goes from Layout to General, 10 from General to Paper. Id 1 is
// the quick-print group: it shows as a group and adds no cell, so a case may expect no cells and
// still a visible group.
FilterCase const kFilterCases[] = {
    {"an entry stays with its panel",
     {{PdPanelName::kLayout, 4, true}},
     {},
     {{4, PdPanelName::kLayout, 0, 0}},
     false},
    {"an entry moves to the panel offering it when its own button hides",
     {{PdPanelName::kLayout, 4, true}},
     {PdPanelName::kLayout},
     {{4, PdPanelName::kGeneric, 0, 0}},
     false},
    {"an entry leaves when no shown panel offers it",
     {{PdPanelName::kLayout, 4, true}, {PdPanelName::kGeneric, 1, true}},
     {PdPanelName::kLayout, PdPanelName::kGeneric},
     {},
     false},
    {"id 3 and ids nobody offers leave",
     {{PdPanelName::kGeneric, 3, true},
      {PdPanelName::kGeneric, 300, true},
      {PdPanelName::kGeneric, 1, true}},
     {},
     {},
     true},
    {"the General panel's own offers leave with its button",
     {{PdPanelName::kGeneric, 1, true},
      {PdPanelName::kGeneric, 2, true},
      {PdPanelName::kGeneric, 10, true}},
     {PdPanelName::kGeneric},
     {{10, PdPanelName::kPaper, 0, 0}},
     false},
};

class GenericPanelAreaFilterTest : public GenericPanelAreaTest,
                                   public ::testing::WithParamInterface<FilterCase> {};

TEST_P(GenericPanelAreaFilterTest, TheListIsFilteredByWhatTheShownPanelsOffer) {
    FilterCase const& c = GetParam();
    Install(PdPanelName::kLayout, {{4, 20}});
    Install(PdPanelName::kPaper, {{10, 20}});
    // The buttons are hidden before the build because the filter works from the panels shown at
    // that moment.
    for (wxString const& name : c.hiddenButtons)
        m_dialog->ShowPanel(name, false, PdPanelShownBy::kUser);
    m_general->BuildCustomControls(c.chosen, false, nullptr);
    EXPECT_EQ(Cells(), c.cells);
    EXPECT_EQ(m_general->GetQuickPrintGroup()->IsShown(), c.quickPrintShown);
    Entries const custom = Custom();
    ASSERT_EQ(custom.size(), c.chosen.size()) << "only the working copy changes";
    // Panel and id are compared, the third field of an entry is not. An entry that moved to
    // another panel on the screen must still name its first panel here, or it could not return
    // there when the button is shown again.
    EXPECT_TRUE(std::equal(custom.begin(), custom.end(), c.chosen.begin(),
                           [](PanelFeatureEntry const& a, PanelFeatureEntry const& b) {
                               return a.panelName == b.panelName && a.featureId == b.featureId;
                           }));
    for (wxWindow* child : m_general->GetCustomControlsPanel()->GetChildren()) {
        // The kind of the control tells who made the row: the test panels supply plain rows of
        // their own, so a page-size text must belong to a row of the General panel.
        if (child->IsKindOf(wxCLASSINFO(PdCcPageSizeStaticText))) {
            ASSERT_FALSE(c.cells.empty());
            EXPECT_EQ(c.cells.front().panelName, PdPanelName::kGeneric)
                << "the General panel's page size";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GenericPanelAreaFilterTest, ::testing::ValuesIn(kFilterCases),
                         CaseName<FilterCase>);

TEST_F(GenericPanelAreaTest, TheQuickPrintGroupAndTheNoticeTakeNoRowButTheirHeight) {
    Entries const own{{PdPanelName::kGeneric, 1, true}, {PdPanelName::kGeneric, 2, true}};
    // Measured before the notice shows, as the reference for the height that the notice takes away
    // further down.
    int const full = m_general->GetCustomControlsHeight(false);
    m_general->BuildCustomControls(own, false, nullptr);
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(m_general->GetQuickPrintGroup()->IsShown());
    EXPECT_TRUE(m_general->GetSimplexButton()->IsShown());
    EXPECT_FALSE(m_general->GetEnvelopeNotice()->IsShown()) << "no envelope fusing unit";

    // Written straight into the record, so the test asks for the build itself on the next line
    // instead of relying on a notification.
    app.GetInstallableOptions().Member<DtEnvelopeFusingUnit>().Set(
        PdEnvelopeFusingUnit_e::kInstalled);
    m_general->BuildCustomControls(own, false, nullptr);
    wxStaticText* const notice = m_general->GetEnvelopeNotice();
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(m_general->GetCustomControlsHeight(false), full - notice->GetSize().GetHeight());

    // With the group's entry gone from the list, the group and its buttons have to hide, although
    // the notice's entry remains.
    m_general->BuildCustomControls({{PdPanelName::kGeneric, 2, true}}, false, nullptr);
    EXPECT_FALSE(m_general->GetQuickPrintGroup()->IsShown());
    EXPECT_FALSE(m_general->GetSimplexButton()->IsShown()) << "the buttons go with their group";
}

TEST_F(GenericPanelAreaTest, AHiddenSettingGetsNoRowAndIsNotWatched) {
    PdDataTrait const& staple = app.GetCoreData().Member<DtStaple>();
    ASSERT_FALSE(app.GetUiState().IsShown(staple)) << "no stapler installed";
    AreaTestPanel* const finishing = Install(PdPanelName::kFinishing, {{46, 20}});
    Install(PdPanelName::kLayout, {{22, 20}});
    m_general->BuildCustomControls(
        {{PdPanelName::kFinishing, 46, true}, {PdPanelName::kLayout, 22, true}}, false, nullptr);
    EXPECT_EQ(Cells(), (std::vector<Cell>{{22, PdPanelName::kLayout, 0, 0}}));
    // A hidden setting must not even get a control bound to it: a row made first and hidden
    // afterwards would fail here.
    EXPECT_TRUE(finishing->bound.empty());
    std::vector<PdDataTrait const*> watched;
    // The id 0 stands for no listener, so it must not match: otherwise an entry with id 0 could be
    // taken for the area's own.
    for (auto const& entry : app.GetSecondaryListenerEntries())
        if (entry.id == m_general->GetCustomListenerId() && entry.id != 0)
            for (PdDataTraitReference const& setting : entry.watched)
                watched.push_back(&setting.Trait());
    EXPECT_EQ(watched, (std::vector<PdDataTrait const*>{&app.GetCoreData().Member<DtDuplex>()}));

    // After a return to the defaults the listener of the former list must be gone, or updates of
    // its settings would go on asking for rebuilds.
    m_general->BuildCustomControls(m_general->GetDefaultFeatures(), false, nullptr);
    EXPECT_EQ(m_general->GetCustomListenerId(), 0u) << "the panel's own list is not watched";
}

// A pick in the area that hides every setting of the user's list: the area shows the General
// panel's own features after the pick's handler is done, keeps the list stored, and shows it
// again when the rules show one of its settings.
TEST_F(GenericPanelAreaTest, WhenTheRulesHideTheWholeListTheDefaultsStandInUntilItShows) {
    auto const stapler = [&](PdStapler_e value) {
        app.SetInstallableOption<DtStapler>(static_cast<unsigned char>(value), 0);
    };
    stapler(PdStapler_e::kCV_FS10);
    ASSERT_TRUE(app.GetUiState().IsShown(app.GetCoreData().Member<DtStaple>()));
    Install(PdPanelName::kFinishing, {{46, 0}, {56, 20}});
    Entries const chosen{{PdPanelName::kFinishing, 46, true}, {PdPanelName::kFinishing, 56, true}};
    m_general->BuildCustomControls(chosen, false, nullptr);
    ASSERT_EQ(Ids(Custom()), (std::vector<unsigned long>{46, 56}));
    std::vector<Cell> const own{{46, PdPanelName::kFinishing, 0, 0},
                                {56, PdPanelName::kFinishing, 1, 0}};
    ASSERT_EQ(Cells(), own);

    PdCcChoice* choice = nullptr;
    for (wxWindow* child : m_general->GetCustomControlsPanel()->GetChildren())
        if (auto* found = dynamic_cast<PdCcChoice*>(child)) choice = found;
    ASSERT_NE(choice, nullptr);
    // A weak reference turns null when its window is destroyed, so the test can tell when the old
    // controls go without touching freed memory.
    wxWeakRef<PdCcChoice> const picked(choice);
    int const none = choice->FindIndexByValue(static_cast<unsigned long>(PdStapler_e::kNone));
    ASSERT_GE(none, 0);
    choice->SetSelection(none, true);
    // The pick hides both settings of the list, and OnCustomFeaturesUpdate merely queues the
    // rebuild. The control must therefore still exist here, as its own handler was on the stack a
    // moment ago. The queued call runs in the wait that follows.
    EXPECT_TRUE(picked.get() != nullptr) << "nothing is torn down under the pick's handler";
    guitest::WaitForIdle();
    EXPECT_TRUE(picked.get() == nullptr);
    std::vector<Cell> const defaults = Cells();
    ASSERT_FALSE(defaults.empty());
    for (Cell const& cell : defaults) EXPECT_EQ(cell.panelName, PdPanelName::kGeneric);
    EXPECT_EQ(Ids(Custom()), (std::vector<unsigned long>{46, 56})) << "the list stays chosen";
    EXPECT_EQ(Config()->Read(0L, gc_pdCustomPanelConfigKeys[0], kPdNoConfigIndex, kPdNoConfigIndex),
              2)
        << "and stored";

    // A size change meanwhile keeps the stand-in.
    m_general->SetSize(m_general->GetSize() + wxSize(0, -1));
    guitest::WaitForIdle();
    EXPECT_EQ(Cells(), defaults);

    // Another model than at the start: what counts is that the settings show again, not that the
    // old value returns.
    stapler(PdStapler_e::kCV_FS20);
    guitest::WaitForIdle();
    EXPECT_EQ(Cells(), own);
}

// An accessory installed on the Options page brings the rows of its settings at once, and its
// removal takes them away, while the window stays open.
TEST_F(GenericPanelAreaTest, AnAccessoryInstalledOrRemovedShowsOrHidesItsRowsAtOnce) {
    auto const stapler = [&](PdStapler_e value) {
        app.SetInstallableOption<DtStapler>(static_cast<unsigned char>(value), 0);
        // The rebuild after an accessory change is queued, so the cells are up to date once the
        // queue has run.
        guitest::WaitForIdle();
    };
    Install(PdPanelName::kFinishing, {{46, 20}});
    Install(PdPanelName::kLayout, {{22, 20}});
    m_general->BuildCustomControls(
        {{PdPanelName::kFinishing, 46, true}, {PdPanelName::kLayout, 22, true}}, false, nullptr);
    std::vector<Cell> const without{{22, PdPanelName::kLayout, 0, 0}};
    ASSERT_EQ(Cells(), without) << "no stapler installed";

    stapler(PdStapler_e::kCV_FS10);
    // The staple comes back ahead of the duplex, in its place in the list, and is not appended to
    // the rows already there.
    EXPECT_EQ(Cells(), (std::vector<Cell>{{46, PdPanelName::kFinishing, 0, 0},
                                          {22, PdPanelName::kLayout, 1, 0}}));
    stapler(PdStapler_e::kNone);
    EXPECT_EQ(Cells(), without);
    EXPECT_EQ(Ids(Custom()), (std::vector<unsigned long>{46, 22})) << "the list stays chosen";
}

TEST_F(GenericPanelAreaTest, ASizeChangeFitsTheRowsAgain) {
    int const full = m_general->GetCustomControlsHeight(false);
    // Five cells of a quarter of the height need two columns at this size and one column after 200
    // pixels more: with full 400 they take 500, and at least 550 is waited for.
    InstallRows(std::vector<int>(5, full / 4 - kCellBorders));
    auto columns = [&] {
        std::vector<int> used;
        for (Cell const& cell : Cells()) used.push_back(cell.column);
        return used;
    };
    wxSize const size = m_dialog->GetSize();
    m_dialog->SetSize(size + wxSize(0, 200));
    // The window system applies a new size in its own time, so the test waits for the room to
    // arrive instead of reading it at once.
    ASSERT_TRUE(guitest::WaitUntil(
        [&] { return m_general->GetCustomControlsHeight(false) >= full + 150; }));
    m_general->BuildCustomControls(Rows(std::vector<int>(5, 0)), false, nullptr);
    ASSERT_EQ(columns(), (std::vector<int>{0, 0, 0, 0, 0}));
    m_dialog->SetSize(size);
    guitest::WaitForIdle();
    EXPECT_TRUE(guitest::WaitUntil([&] { return columns() == std::vector<int>{0, 0, 0, 1, 1}; }));
    EXPECT_EQ(m_general->GetCustomControlsHeight(false), full);
}

TEST_F(GenericPanelAreaTest, OnlyASizeThatChangesTheRoomBuildsTheRowsAgain) {
    wxWindowList const& windows = m_general->GetCustomControlsPanel()->GetChildren();
    ASSERT_FALSE(windows.empty());
    // Any window made by the build will do as a witness: a rebuild destroys them all, and the
    // reference turns null.
    wxWeakRef<wxWindow> const row(windows.front());
    // What every layout of the window sends again.
    wxSizeEvent same(m_general->GetSize());
    same.SetEventObject(m_general);
    m_general->GetEventHandler()->ProcessEvent(same);
    guitest::WaitForIdle();
    EXPECT_TRUE(row.get() != nullptr) << "the same room: the rows stay";
    m_general->SetSize(m_general->GetSize() + wxSize(0, -1));
    guitest::WaitForIdle();
    EXPECT_TRUE(row.get() == nullptr) << "a lower room: the rows are built again";
}

// A size change that comes during a dispatch (the tool bar laid out again as the rules hide a
// panel, say) builds the rows after it, fitted to the height the new size gives.
TEST_F(GenericPanelAreaTest, ASizeChangeDuringADispatchFitsTheRowsToTheNewSizeAfterIt) {
    int const full = m_general->GetCustomControlsHeight(false);
    InstallRows(std::vector<int>(5, full / 4 - kCellBorders));
    m_general->BuildCustomControls(Rows(std::vector<int>(5, 0)), false, nullptr);
    auto columns = [&] {
        std::vector<int> used;
        for (Cell const& cell : Cells()) used.push_back(cell.column);
        return used;
    };
    ASSERT_EQ(columns(), (std::vector<int>{0, 0, 0, 1, 1}));

    class Grow final : public SecondaryCoreDataListener {
    public:
        explicit Grow(GenericPanel* panel) : m_panel(panel) {}
        void GetTargetObjects(std::list<void const*>&) const override {}
        // Runs inside the dispatch, so OnSize finds the application dispatching and queues the
        // rebuild. It has laid the page out by then, which is why the queued build sees the larger
        // room.
        void OnCoreDataUpdate(PdUpdateFlags) override {
            m_panel->SetSize(m_panel->GetSize() + wxSize(0, 200));
        }

    private:
        // Not owned. The listener is removed before the test ends, while the panel still exists.
        GenericPanel* m_panel;
    };
    PdDataTrait const& duplex = app.GetCoreData().Member<DtDuplex>();
    unsigned long const id = app.AddSecondaryCoreDataListener(
        duplex, TvSharedPointer<SecondaryCoreDataListener>(new Grow(m_general)));
    app.DispatchCoreDataUpdate({duplex}, kCoreDataValueChanged, nullptr);
    // Removed before the queue runs, so that no further update makes the panel grow a second time.
    app.RemoveListener(id);
    guitest::WaitForIdle();
    EXPECT_GE(m_general->GetCustomControlsHeight(false), full + 150);
    // With the old height the rows would still stand in two columns: a single column proves that
    // the build used the new size.
    EXPECT_EQ(columns(), (std::vector<int>{0, 0, 0, 0, 0}));
}

// Every window a build makes goes at the next: rows, labels, extra items, further windows and
// the constraint icons of the bound quick settings.
TEST_F(GenericPanelAreaTest, ARebuildLeavesNoWindowBehind) {
    InstallRows({20, 20});
    Entries chosen = Rows({20, 20});
    // A quick setting of the General panel itself joins the test panel's rows, so that the count
    // also covers the windows that come with a bound control.
    chosen.push_back({PdPanelName::kGeneric, PdFeatureIdOf<DtInputSlot>(), true});
    auto count = [&] {
        // Walks the whole tree below the panel with a stack of its own and counts the panel too.
        // Looking at the direct children alone would miss a window left inside a group or a
        // control.
        std::vector<wxWindow*> pending{m_general};
        std::size_t windows = 0;
        while (!pending.empty()) {
            wxWindow* const window = pending.back();
            pending.pop_back();
            ++windows;
            for (wxWindow* child : window->GetChildren()) pending.push_back(child);
        }
        return windows;
    };
    m_general->BuildCustomControls(chosen, false, nullptr);
    std::size_t const once = count();
    // Preview, taken, preview: both kinds of build have to clear what the other left. The list is
    // the same each time, so the number of windows must be too.
    for (int k = 0; k < 3; ++k) m_general->BuildCustomControls(chosen, k % 2 == 0, nullptr);
    guitest::WaitForIdle();
    EXPECT_EQ(count(), once);
}

}  // namespace

namespace {

// The spin controls of the window's descendants that hear the setting.
std::vector<PdCcSpinCtrl*> SpinsHearing(PrinterDriverApp& app, wxWindow* window,
                                        PdDataTrait const& setting) {
    // Searches the tree in depth, a child before its own children, and goes into the spins as
    // well. A spin counts by the settings it listens to, not by its place or label.
    std::vector<PdCcSpinCtrl*> spins;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(child);
            spin != nullptr && PdIsTraitInTraits(PdWatchedBy(app, spin), setting))
            spins.push_back(spin);
        for (PdCcSpinCtrl* spin : SpinsHearing(app, child, setting)) spins.push_back(spin);
    }
    return spins;
}

// The spins, each by the settings it hears, for a failure's message.
std::string DescribeSpins(PrinterDriverApp& app, std::vector<PdCcSpinCtrl*> const& spins) {
    // No spins give "[ ]", and one spin that hears a and b gives "[ ( a b ) ]".
    std::string text;
    for (PdCcSpinCtrl const* spin : spins) {
        text += " (";
        for (PdDataTraitReference const& heard : PdWatchedBy(app, spin)) {
            PdCoreDataMember const* const member =
                PdFindCoreDataMember(app.GetCoreData(), heard.Trait());
            // A control may hear a setting that is no member of the core data. It has no name to
            // look up there and is printed as "(elsewhere)".
            text += std::string(" ") + (member != nullptr ? member->name : "(elsewhere)");
        }
        text += " )";
    }
    return "[" + text + " ]";
}

// Each pair of the real panels takes one row of the area: the row's control, and one spin that
// hears the spin's setting and shows the record's value after a change elsewhere.
TEST_F(GenericPanelAreaTest, EachPanelsPairTakesOneRowWithItsSpin) {
    // The record keeps the creep in its own unit, so a value of 2 as the user sees it is
    // multiplied by the feature's factor.
    auto const creep = static_cast<std::int32_t>(2 * PdGetFeature<DtCreep>().unitFactor);
    // The feature names the row to build, spinSetting the second setting that the same row must
    // carry. The change goes through the application and not through the spin, to show that the
    // spin follows the record.
    struct Case {
        wxString panel;
        unsigned long featureId;
        PdCoreDataMember const& spinSetting;
        std::function<void()> change;
    };
    Case const kCases[] = {
        {PdPanelName::kForms, PdFeatureIdOf<DtFormRepeatMode>(),
         PdGetCoreDataMember<DtFormRepeatToPage>(),
         [&] { app.SetValueWithUndo<DtFormRepeatToPage>(12); }},
        {PdPanelName::kTraysPps, PdFeatureIdOf<DtPageSpecificRepeatMode>(),
         PdGetCoreDataMember<DtPageSpecificRepeatToPage>(),
         [&] { app.SetValueWithUndo<DtPageSpecificRepeatToPage>(7); }},
        {PdPanelName::kLayout, PdFeatureIdOf<DtCreepInputUnit>(), PdGetCoreDataMember<DtCreep>(),
         [&] { app.SetValueWithUndo<DtCreep>(creep); }},
    };
    // One layout serves all the cases. The check in the loop demands that each row's setting is
    // shown under it, as a hidden one would get no row.
    app.SetValueWithUndo<DtLayout>(PdLayout_e::kBooklet);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.panel.utf8_string());
        PdDataTrait const& setting = c.spinSetting.trait(app.GetCoreData());
        ASSERT_TRUE(app.GetUiState().IsShown(*PdFindFeatureTrait(app.GetCoreData(), c.featureId)));
        m_general->BuildCustomControls({{c.panel, c.featureId, true}}, false, nullptr);
        EXPECT_EQ(Cells(), (std::vector<Cell>{{c.featureId, c.panel, 0, 0}}));
        std::vector<PdCcSpinCtrl*> const spins =
            SpinsHearing(app, m_general->GetCustomControlsPanel(), setting);
        // None would mean that the row lacks its second half, two that the pair was built twice.
        // The check is fatal because front() below needs an element.
        ASSERT_EQ(spins.size(), 1u)
            << "spins hearing " << c.spinSetting.name << ": " << DescribeSpins(app, spins);
        c.change();
        // The expected number is read back from the record through the binding, so the comparison
        // is made in the unit that the control displays.
        EXPECT_EQ(spins.front()->GetValue(),
                  static_cast<int>(PdBoundSetting::Record(c.spinSetting).GetNumber(app)));
    }
}

}  // namespace
