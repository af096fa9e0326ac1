// The General panel's user area in the main dialog: rows of other panels' controls fitted into
// the height left, the list filtered by what the panels offer, stored per printer, and the
// area following the rules that hide its settings.

#include <wx/gbsizer.h>

#include <string>
#include <utility>
#include <vector>

#include "app/config_file.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/page_size_text.h"
#include "wxUI/panels/custom_control_row.h"
#include "wxUI/panels/generic_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/testing/area_test_panel.h"

// Last: the X headers define names (None, Bool) that the project's headers use.
#include <X11/XKBlib.h>
#include <gdk/gdkx.h>

namespace {

// Bells of the X server, as every client hears them (XKB bell notifications).
class BellCounter {
public:
    // A connection of its own keeps the bell events out of the toolkit's event queue.
    BellCounter() : m_display(XOpenDisplay(nullptr)) {
        int opcode = 0;
        int error = 0;
        // In and out parameters: the compiled XKB version goes in, the server's comes back.
        int major = XkbMajorVersion;
        int minor = XkbMinorVersion;
        if (m_display == nullptr ||
            !XkbQueryExtension(m_display, &opcode, &m_xkbEvent, &error, &major, &minor))
            return;
        XkbSelectEvents(m_display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
        // Waits until the server has taken the selection, so that no bell rung after construction
        // is missed.
        XSync(m_display, False);
        m_ready = true;
    }
    // The connection may be open even when Ready() is false, so closing depends on the pointer
    // alone.
    ~BellCounter() {
        if (m_display != nullptr) XCloseDisplay(m_display);
    }
    // A copy would close the same connection twice.
    BellCounter(BellCounter const&) = delete;
    BellCounter& operator=(BellCounter const&) = delete;

    // Must be true before Take() is called, which uses the connection without checking it.
    bool Ready() const { return m_ready; }
    // The bells rung since the last call.
    int Take() {
        // The order matters: the first sync makes the server process bells the program has
        // requested, the second brings the resulting events into this connection's queue. Swapped,
        // a bell just rung could be counted by the next call instead.
        XSync(gdk_x11_display_get_xdisplay(gdk_display_get_default()), False);
        XSync(m_display, False);
        int bells = 0;
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            // All XKB events share one event type; the subtype tells a bell from the others.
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
    // Lets whole vectors of cells be compared, order included.
    bool operator==(Cell const&) const = default;
};

// GoogleTest prints mismatched cells through this, for example LayoutPanel:400@(0,0).
std::ostream& operator<<(std::ostream& out, Cell const& cell) {
    return out << cell.panelName.utf8_string() << ":" << cell.featureId << "@(" << cell.row << ","
               << cell.column << ")";
}

using Entries = std::list<PanelFeatureEntry>;

class GenericPanelAreaTest : public MainDialogTest {
protected:
    void SetUp() override {
        MainDialog* const dialog = Open();
        // A fatal failure in SetUp() keeps the test body from running, so tests use both pointers
        // unchecked.
        ASSERT_NE(dialog, nullptr);
        m_dialog = dialog;
        m_general = dynamic_cast<GenericPanel*>(dialog->GetCurrentPanel());
        ASSERT_NE(m_general, nullptr);
    }

    // A test panel in the table's row of `className`.
    AreaTestPanel* Install(wxString const& className, std::vector<TestFeature> features) {
        return PdInstallAreaTestPanel(m_dialog, className, std::move(features));
    }
    // Entries of the test panel in the Layout row, one per height, ids from 400 on.
    static Entries Rows(std::vector<int> const& heights) {
        // The quick-print group leads the list, so two heights give three entries. Only the number
        // of heights counts here; their values matter in InstallRows().
        Entries entries{{"GenericPanel", GenericPanel::kQuickPrintGroupId, true}};
        unsigned long id = 400;
        for (std::size_t k = 0; k < heights.size(); ++k)
            entries.push_back({"LayoutPanel", id++, true});
        return entries;
    }
    AreaTestPanel* InstallRows(std::vector<int> const& heights) {
        std::vector<TestFeature> features;
        // Numbered as in Rows(), so that both calls with the same heights describe the same
        // features.
        unsigned long id = 400;
        for (int height : heights) features.push_back({id++, height});
        return Install("LayoutPanel", features);
    }
    wxGridBagSizer* Grid() const {
        // Null while the area has no sizer or one of another kind; Cells() then returns an empty
        // list.
        return dynamic_cast<wxGridBagSizer*>(m_general->GetCustomControlsPanel()->GetSizer());
    }
    std::vector<Cell> Cells() const {
        std::vector<Cell> cells;
        wxGridBagSizer* const grid = Grid();
        if (grid == nullptr) return cells;
        for (wxSizerItem* item : grid->GetChildren()) {
            // Placed rows carry their entry as user data; grid items without it are not rows and
            // are skipped.
            auto const* data =
                dynamic_cast<CustomGeneralPanelControlDataObject*>(item->GetUserData());
            if (data == nullptr) continue;
            // Each row is a nested sizer, so its grid position is looked up by that sizer.
            wxGBPosition const at = grid->GetItemPosition(item->GetSizer());
            cells.push_back(
                {data->GetEntry().featureId, data->GetEntry().panelName, at.GetRow(), at.GetCol()});
        }
        return cells;
    }
    Entries Custom() const {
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
    // The first key without any index holds the number of stored entries, so its presence shows
    // that a list is stored.
    bool Stored() {
        return Config()->HasEntry(gc_pdCustomPanelConfigKeys[0], kPdNoConfigIndex,
                                  kPdNoConfigIndex);
    }

    MainDialog* m_dialog = nullptr;
    GenericPanel* m_general = nullptr;
};

TEST_F(GenericPanelAreaTest, TheFirstShowingBuildsTheDefaultsAndAvailableFeaturesFollowTheButtons) {
    std::vector<Cell> const defaults = Cells();
    ASSERT_FALSE(defaults.empty());
    // The defaults fill one column without holes: entry k sits in row k.
    for (std::size_t k = 0; k < defaults.size(); ++k) {
        EXPECT_EQ(defaults[k].panelName, "GenericPanel");
        EXPECT_EQ(defaults[k].row, static_cast<int>(k));
        EXPECT_EQ(defaults[k].column, 0);
    }
    EXPECT_TRUE(m_general->GetQuickPrintGroup()->IsShown());
    EXPECT_FALSE(m_general->GetEnvelopeNotice()->IsShown()) << "no envelope fusing unit";

    EXPECT_EQ(Ids(m_general->GetAvailableCustomFeatures()), Ids(m_general->GetDefaultFeatures()))
        << "the stand-in panels offer nothing";
    Install("FinishingPanel", {{46, 20}, {56, 20}});
    Install("LayoutPanel", {{22, 20}});
    // The first nine ids are the General panel's own, then 22 from Layout, then 46 and 56 from
    // Finishing, although Finishing was installed first. Id 46 appears twice because an entry is
    // identified by panel and id together.
    std::vector<unsigned long> const all{4, 9, 10, 46, 47, 270, 54, 2, 1, 22, 46, 56};
    EXPECT_EQ(Ids(m_general->GetAvailableCustomFeatures()), all) << "in tool-bar order";
    // Hiding the panel removes its two entries; the General panel's own 46 stays.
    m_dialog->ShowPanel("FinishingPanel", false, 1);
    EXPECT_EQ(Ids(m_general->GetAvailableCustomFeatures()),
              (std::vector<unsigned long>{4, 9, 10, 46, 47, 270, 54, 2, 1, 22}));
}

TEST_F(GenericPanelAreaTest, APreviewShowsItsListAndTheChoiceIsStoredWhenTaken) {
    // The panel must offer 400 and 401 before a list naming them is built.
    InstallRows({20, 20});
    Entries const chosen = Rows({20, 20});
    m_general->BuildCustomControls(chosen, true, nullptr);
    // The list has three entries but only two cells: the quick-print group takes no row in the
    // grid.
    EXPECT_EQ(Cells(), (std::vector<Cell>{{400, "LayoutPanel", 0, 0}, {401, "LayoutPanel", 1, 0}}));
    EXPECT_EQ(Ids(Custom()), Ids(m_general->GetDefaultFeatures())) << "a preview keeps the list";
    EXPECT_FALSE(Stored());

    m_general->BuildCustomControls(chosen, false, nullptr);
    EXPECT_EQ(Ids(Custom()), Ids(chosen));
    ASSERT_TRUE(Stored());
    // The stored count includes the quick-print group: 1 + 2 = 3.
    EXPECT_EQ(Config()->Read(0L, gc_pdCustomPanelConfigKeys[0], kPdNoConfigIndex, kPdNoConfigIndex),
              3);
    EXPECT_EQ(Cells().size(), 2u);

    // An empty list and the defaults spelled out must end alike. Each pass first stores the chosen
    // list again, so the check proves that old entries are erased, not merely never written.
    for (Entries const& defaults : {Entries{}, m_general->GetDefaultFeatures()}) {
        m_general->BuildCustomControls(chosen, false, nullptr);
        m_general->BuildCustomControls(defaults, false, nullptr);
        EXPECT_EQ(Ids(Custom()), Ids(m_general->GetDefaultFeatures()));
        // Checks every key both at index 0 and without an index, so neither a list element nor the
        // count may remain.
        for (PdConfigKey const& key : gc_pdCustomPanelConfigKeys)
            EXPECT_FALSE(Config()->HasEntry(key, kPdNoConfigIndex, 0) ||
                         Config()->HasEntry(key, kPdNoConfigIndex, kPdNoConfigIndex))
                << "the defaults store nothing";
    }
}

}  // namespace
