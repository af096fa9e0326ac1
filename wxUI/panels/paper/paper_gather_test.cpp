// The Paper panel reads installed options, paper profiles and the trays' paper from a real
// snmpd on loopback: the indicator, the button enabled again, one tray-list rebuild at the end,
// a changed printer between gathers, a stopped agent, and the trays read again for a loaded
// settings block once a tray gather succeeded.

#include <algorithm>
#include <functional>

#include "device/host_manager.h"
#include "device/snmp_test_support.h"
#include "wxUI/panels/paper/paper_panel_fixture.h"
#include "wxUI/panels/paper/paper_trays.h"

namespace {

using namespace snmptest;
using P = PaperPanel;

std::string const kPrefix = "1.3.6.1.4.1.8817253.1.1.1.";

// A printer with one paper profile and tray 1 loaded with it.
SnmpdConfig PaperPrinter(int profile, char const* name, int mediaType) {
    SnmpdConfig config = BaseConfig();
    // The profile's fields differ in the first number after this prefix and share the ending
    // "1.1", so together they describe one profile.
    std::string const p = kPrefix + "1.6.17.1.1.";
    config.objects.push_back(SnmpdInteger(p + "1.1.1", profile));
    config.objects.push_back(SnmpdText(p + "2.1.1", name));
    config.objects.push_back(SnmpdInteger(p + "6.1.1", mediaType));
    config.objects.push_back(SnmpdInteger(p + "8.1.1", 0x0104));  // A4
    // Width and height are in micrometres: 210000 by 297000 is the 210 by 297 mm of A4.
    config.objects.push_back(SnmpdInteger(p + "9.1.1", 210000));
    config.objects.push_back(SnmpdInteger(p + "10.1.1", 297000));
    // The tray entries repeat the profile's media type and number, which is what ties tray 1 to
    // the profile.
    config.objects.push_back(SnmpdInteger(kPrefix + "5.6.2.1.11.1", mediaType));
    config.objects.push_back(SnmpdInteger(kPrefix + "5.6.2.1.22.1", profile));
    return config;
}

// Notes, for every change of a tray setting, whether the tray list still holds its mark.
class MarkProbe final : public SecondaryCoreDataListener {
public:
    MarkProbe(std::function<bool()> marked, std::vector<bool>* seen)
        : m_marked(std::move(marked)), m_pSeen(seen) {}
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnCoreDataUpdate(PdUpdateFlags flags) override {
        // The mark is looked up inside the callback, at the moment a setting changes. A look after
        // the gather could not tell whether the list was rebuilt before or after the changes.
        if (flags.IsSet(kCoreDataValueChanged)) m_pSeen->push_back(m_marked());
    }

private:
    std::function<bool()> m_marked;
    std::vector<bool>* m_pSeen;
};

class PaperGatherTest : public PaperPanelTest {
protected:
    // Writes straight into a cell of the tray list, behind the panel's back. A rebuild fills the
    // cell afresh, so the text survives only as long as the list is not rebuilt. Row 2 is used
    // because the gathered data concerns tray 1.
    void Mark() { Trays()->SetCellText(RowOf(2), TrayColumn(P::kTrayName), "marked"); }
    bool Marked() const { return TrayCell(2, P::kTrayName) == "marked"; }
    Texts ProfileNames() const { return Column(Profiles(), ProfileColumn(P::kProfileName)); }

    // Hands HostManager the real time for as long as the fixture lives.
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

TEST_F(PaperGatherTest, TheButtonReadsEverythingAndRebuildsTheTraysOnceAtTheEnd) {
    SNMPTEST_START(snmpd, PaperPrinter(5, "Gloss", 88));
    app.GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(snmpd->RequestCount(), 0u) << "opening reads nothing";
    std::vector<bool> seen;
    std::list<PdDataTraitReference> traySettings;
    PdAppendTraySettingTraits(Record(), traySettings);
    // The probe listens to the tray settings only and must be registered before the click, or the
    // changes made by the gather would go unseen.
    app.AddSecondaryCoreDataListener(traySettings,
                                     TvSharedPointer<SecondaryCoreDataListener>(
                                         new MarkProbe([this] { return Marked(); }, &seen)));
    Mark();
    guitest::Click(Button("PAPER_BTN_GATHER"));
    // Waits for any result, not for success, so that a failed gather shows up in the next check
    // instead of as a timeout.
    EXPECT_TRUE(guitest::WaitUntil([this] { return Result() != 0; }));
    EXPECT_EQ(Result(), TvCcSuccessFailurePanel::kSuccess);
    EXPECT_TRUE(Button("PAPER_BTN_GATHER")->IsEnabled());
    EXPECT_EQ(ProfileNames(), Texts{"Gloss"});
    // The printer's number 88 arrives in the record as the gloss laser type; 89 in the second
    // gather becomes matte laser.
    EXPECT_EQ(Record().Member<DtMediaTypeTray1>(), PdMediaTypeTray1_e::kGlossLaser);
    EXPECT_EQ(TrayCell(1, P::kTrayProfileNumber), "5");
    EXPECT_EQ(TrayCell(1, P::kTrayProfileName), "Gloss");
    // Without a recorded change the count below would be zero for no reason, so at least one is
    // required first.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0) << "no rebuild while it gathers";
    EXPECT_FALSE(Marked()) << "one rebuild at the end";
    guitest::SaveScreenshot("pd-paper-gathered", m_panel);

    // The printer changed between gathers.
    snmpd.reset();
    SNMPTEST_START(changed, PaperPrinter(7, "Satin", 89));
    // The second agent has a port of its own, so the access settings are written again before the
    // next gather.
    app.GetDeviceAccessSettings() = V1Settings(changed->Port());
    guitest::Click(Button("PAPER_BTN_GATHER"));
    // The result can still be the success of the first gather, so waiting for success might end at
    // once; the test waits for idle instead.
    guitest::WaitForIdle();
    EXPECT_EQ(Result(), TvCcSuccessFailurePanel::kSuccess);
    // The whole column is compared: the new profile has to replace "Gloss", not join it.
    EXPECT_EQ(ProfileNames(), Texts{"Satin"});
    EXPECT_EQ(Record().Member<DtMediaTypeTray1>(), PdMediaTypeTray1_e::kMatteLaser);
    EXPECT_EQ(TrayCell(1, P::kTrayProfileNumber), "7");

    // The agent stopped: failure, nothing changes, the button comes back.
    changed.reset();
    // The earlier rebuild wiped the mark, so it is set again to show whether the failed gather
    // touches the list.
    Mark();
    guitest::Click(Button("PAPER_BTN_GATHER"));
    EXPECT_TRUE(
        guitest::WaitUntil([this] { return Result() == TvCcSuccessFailurePanel::kFailure; }));
    EXPECT_TRUE(Button("PAPER_BTN_GATHER")->IsEnabled());
    EXPECT_EQ(ProfileNames(), Texts{"Satin"});
    EXPECT_EQ(Record().Member<DtMediaTypeTray1>(), PdMediaTypeTray1_e::kMatteLaser);
    EXPECT_TRUE(Marked()) << "a failed gather leaves the list";
}

TEST_F(PaperGatherTest, ALoadedBlockGetsThePrintersTraysOnlyAfterASuccessfulTrayGather) {
    SNMPTEST_START(snmpd, PaperPrinter(5, "Gloss", 88));
    app.GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    ASSERT_NE(Open(), nullptr);
    // The load notice is raised directly. With no successful gather before it, the panel must not
    // contact the printer on its own.
    m_host->OnCoreDataLoaded(true);
    EXPECT_EQ(snmpd->RequestCount(), 0u) << "nothing gathered yet";

    guitest::Click(Button("PAPER_BTN_GATHER"));
    EXPECT_TRUE(
        guitest::WaitUntil([this] { return Result() == TvCcSuccessFailurePanel::kSuccess; }));
    // A settings block with another paper in tray 1 is merged.
    PdCoreData loaded = Record();
    // The block is a copy of the present record with only tray 1 changed, so the merge brings in
    // plain paper where the printer reported gloss.
    loaded.Member<DtMediaTypeTray1>().Set(PdMediaTypeTray1_e::kPlain);
    app.MergeCoreData(nullptr, &loaded, PdMergeCoreDataFlags(kMergeCoreDataAll));
    m_panel->RefreshPanel(false);
    // The refresh clears the earlier success, so the success expected further down can only come
    // from the new read.
    EXPECT_EQ(Result(), TvCcSuccessFailurePanel::kNothing);
    // The agent has already answered the first gather, so the check compares with this count and
    // not with zero.
    std::size_t const before = snmpd->RequestCount();
    PdPaperProfiles_t const profiles = app.GetPaperProfiles();
    m_host->OnCoreDataLoaded(true);
    EXPECT_GT(snmpd->RequestCount(), before);
    // No wait comes before these checks: the trays must have been read by the time the load notice
    // returns, and the printer's gloss must have replaced the merged plain paper.
    EXPECT_EQ(Record().Member<DtMediaTypeTray1>(), PdMediaTypeTray1_e::kGlossLaser);
    EXPECT_EQ(Result(), TvCcSuccessFailurePanel::kSuccess);
    EXPECT_EQ(app.GetPaperProfiles().size(), profiles.size()) << "only the trays are read";
}

}  // namespace
