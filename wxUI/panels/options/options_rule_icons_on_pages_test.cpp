// An accessory pick on the Options page that the rules answer on another page: ticking the
// saddle unit turns an FS30 finisher into an FS20, which cannot staple twice, so the staples
// move. The Finishing page, opened by its button, marks the staples with the constraint icon.
// The real pointer rests on each icon, the pick's and the staples', and the tooltip GTK shows
// says what happened: the pick changed others, the rules changed the staples. A gather from a
// printer on loopback that reports the same accessories marks the staples the same way.

#include <wx/button.h>

#include "device/host_manager.h"
#include "device/snmp_test_support.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/options/options_rows.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/testing/tool_tips.h"

namespace {

struct Language {
    PdLanguage_e language;
    char const* code;
};

void PrintTo(Language const& language, std::ostream* out) { *out << language.code; }

class RuleIconsOnPages : public MainDialogTest {
protected:
    // The panel's page made current by its button.
    Base4Panels* Go(MainDialog* dialog, wxString const& className) {
        PdClickPanelButton(dialog, className);
        Base4Panels* const panel = dialog->FindPanelEntry(className)->Panel();
        EXPECT_TRUE(guitest::WaitUntil([&] { return dialog->GetCurrentPanel() == panel; }))
            << className;
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
        return panel;
    }
};

class OptionsRuleIconsOnPages : public RuleIconsOnPages,
                                public ::testing::WithParamInterface<Language> {};

TEST_P(OptionsRuleIconsOnPages, TheStaplesTheSaddleUnitMovedShowTheirIconAndItsTooltip) {
    app.ChangeLanguage(GetParam().language);
    app.GetInstallableOptions().Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
    app.GetCoreData().Member<DtStaple>().Set(PdStaple_e::k2Staples);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(app.GetCoreData().Member<DtStaple>().Enum(), PdStaple_e::k2Staples);

    Base4Panels* const options = Go(dialog, PdPanelName::kOptions);
    wxWindow* const saddle =
        options->FindWindow(PdOptionsRowControlName(*PdFindOptionsRow("SADDLEUNIT")));
    ASSERT_NE(saddle, nullptr);
    guitest::Click(saddle, wxPoint(8, saddle->GetSize().y / 2));
    guitest::WaitForIdle();
    ASSERT_EQ(app.GetInstallableOptions().Member<DtStapler>().Enum(), PdStapler_e::kCV_FS20);
    ASSERT_NE(app.GetCoreData().Member<DtStaple>().Enum(), PdStaple_e::k2Staples)
        << "the rules moved the staples";
    // The pick says it changed others.
    auto* const pickIcon =
        dynamic_cast<PdCcConstraintIcon*>(options->FindWindow(saddle->GetName() + "_ICON"));
    ASSERT_NE(pickIcon, nullptr);
    EXPECT_TRUE(pickIcon->IsShownOnScreen());
    std::string const changedOthers =
        app.LocalizeFeature(kPdConstraintInfoForInitialFeature).utf8_string();
    ASSERT_FALSE(changedOthers.empty());
    EXPECT_EQ(guitest::HoverToolTip(pickIcon), changedOthers);

    Base4Panels* const finishing = Go(dialog, PdPanelName::kFinishing);
    auto* const icon =
        dynamic_cast<PdCcConstraintIcon*>(finishing->FindWindow("FINISHING_CH_STAPLE_ICON"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->IsShownOnScreen());
    guitest::SaveScreenshot(std::string("rule-icon-finishing-") + GetParam().code, dialog);
    std::string const changedByRules =
        app.LocalizeFeature(kPdConstraintInfoForFeature).utf8_string();
    ASSERT_FALSE(changedByRules.empty());
    EXPECT_EQ(guitest::HoverToolTip(icon), changedByRules);
    EXPECT_EQ(icon->GetToolTipText().utf8_string(), changedByRules);
    guitest::MoveMouse(dialog, wxPoint(1, 1));

    // A pick the rules leave the record alone for hides it again.
    Go(dialog, PdPanelName::kOptions);
    wxWindow* const envelope =
        options->FindWindow(PdOptionsRowControlName(*PdFindOptionsRow("ENVELOPEFUSINGUNIT")));
    ASSERT_NE(envelope, nullptr);
    guitest::Click(envelope, wxPoint(8, envelope->GetSize().y / 2));
    guitest::WaitForIdle();
    EXPECT_FALSE(icon->IsShown());
}

TEST_F(RuleIconsOnPages, TheStaplesAGatherMovedShowTheirIcon) {
    using namespace snmptest;
    HostManager::ScopedClockForTesting const clock{[] { return HostManager::Clock::now(); }};
    // Stapler FS30 (bit 14) and the saddle unit (bit 16); the option word is also the object
    // the reachability check asks for.
    SnmpdConfig config = BaseConfig();
    config.objects = {SnmpdInteger(kStatusOid, (1 << 14) | (1 << 16))};
    SNMPTEST_START(snmpd, config);
    app.GetInstallableOptions().Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
    app.GetCoreData().Member<DtStaple>().Set(PdStaple_e::k2Staples);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The window's start reads the printer's address from the configuration.
    app.GetDeviceAccessSettings() = V1Settings(snmpd->Port());

    Base4Panels* const options = Go(dialog, PdPanelName::kOptions);
    auto* const gather = dynamic_cast<wxButton*>(options->FindWindow("OPTIONS_BTN_GATHER"));
    ASSERT_NE(gather, nullptr);
    guitest::Click(gather);
    ASSERT_TRUE(guitest::WaitUntil([&] {
        return app.GetInstallableOptions().Member<DtSaddleUnit>().Val() != 0;
    })) << "the printer's accessories read, asked "
        << snmpd->RequestCount() << " times";
    ASSERT_EQ(app.GetInstallableOptions().Member<DtStapler>().Enum(), PdStapler_e::kCV_FS20);
    ASSERT_NE(app.GetCoreData().Member<DtStaple>().Enum(), PdStaple_e::k2Staples)
        << "the rules moved the staples";

    Base4Panels* const finishing = Go(dialog, PdPanelName::kFinishing);
    auto* const icon =
        dynamic_cast<PdCcConstraintIcon*>(finishing->FindWindow("FINISHING_CH_STAPLE_ICON"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->IsShownOnScreen());
    guitest::SaveScreenshot("rule-icon-finishing-gathered", dialog);
    EXPECT_EQ(guitest::HoverToolTip(icon),
              app.LocalizeFeature(kPdConstraintInfoForFeature).utf8_string());
    guitest::MoveMouse(dialog, wxPoint(1, 1));
}

// The user's own sequence on the Options page: each second pick moves the first, and the
// first's control shows the icon with the reason on hover.
TEST_F(RuleIconsOnPages, TheOptionsPageMarksTheAccessoryItsSecondPickMoved) {
    struct Step {
        char const* row;
        unsigned long value;  // a choice's pick; a box is clicked over
    };
    struct Case {
        char const* name;
        Step first;
        Step second;
    };
    Case const kCases[] = {
        {"FS30, then PK20",
         {"STAPLER", static_cast<unsigned long>(PdStapler_e::kCV_FS30)},
         {"PUNCHUNIT", static_cast<unsigned long>(PdPunchUnit_e::kCV_PK20_2H3H)}},
        {"saddle unit, then SD20",
         {"SADDLEUNIT", 1},
         {"SADDLESTITCHER", static_cast<unsigned long>(PdSaddleStitcher_e::kCV_SD20)}},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        MainDialog* const dialog = Open();
        ASSERT_NE(dialog, nullptr);
        Base4Panels* const options = Go(dialog, PdPanelName::kOptions);
        auto const enter = [&](Step const& step) {
            wxWindow* const control =
                options->FindWindow(PdOptionsRowControlName(*PdFindOptionsRow(step.row)));
            ASSERT_NE(control, nullptr) << step.row;
            guitest::ScrollIntoView(control, wxPoint(8, control->GetSize().y / 2));
            ASSERT_TRUE(guitest::WaitForPaint(control));
            auto* const choice = dynamic_cast<PdCcChoice*>(control);
            if (choice == nullptr) {
                guitest::Click(control, wxPoint(8, control->GetSize().y / 2));
                guitest::WaitForIdle();
                return;
            }
            ASSERT_TRUE(PdPickByKeyboard(choice, step.value)) << step.row;
        };
        enter(c.first);
        PdOptionsRow const& moved = *PdFindOptionsRow(c.first.row);
        unsigned long const picked = moved.setting().GetNumber(app);
        enter(c.second);
        ASSERT_NE(moved.setting().GetNumber(app), picked) << "the rules moved the first pick";
        auto* const icon = dynamic_cast<PdCcConstraintIcon*>(
            options->FindWindow(PdOptionsRowControlName(moved) + "_ICON"));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->IsShownOnScreen());
        guitest::SaveScreenshot(std::string("rule-icon-options-") + c.first.row, dialog);
        EXPECT_EQ(guitest::HoverToolTip(icon),
                  app.LocalizeFeature(kPdConstraintInfoForFeature).utf8_string());
        guitest::MoveMouse(dialog, wxPoint(1, 1));
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
        app.GetInstallableOptions() = PdInstallableOptions();
    }
}

constexpr Language kLanguages[] = {
    {PdLanguage_USEnglish, "en"}, {PdLanguage_German, "de"}, {PdLanguage_Japanese, "ja"}};

INSTANTIATE_TEST_SUITE_P(Languages, OptionsRuleIconsOnPages, ::testing::ValuesIn(kLanguages),
                         [](::testing::TestParamInfo<Language> const& language) {
                             return std::string(language.param.code);
                         });

}  // namespace
