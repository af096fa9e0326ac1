// The localisation and unit-control registries and the language switch, on the headless UI.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/process_locale.h"
#include "app/testing/app_fixture.h"
#include "core/model/system_lookups.h"
#include "util/testing/temp_dir.h"

// POSIX leaves this declaration to the program; it hands the test's environment on to localedef.
extern char** environ;

namespace {

constexpr unsigned long kMillimetreText = 681;
constexpr unsigned long kInchText = 697;
constexpr unsigned long kCustomText = 870;

// The expected text, looked up for a named language and not through the application's current one.
wxString Text(PdLanguage_e language, unsigned long id) {
    return wxString(LocalizeFeature(language, id));
}

// Records how often and with what it was called. A target ties its registration to a window, so
// destroying that window removes the listener; an action lets a test do something in the middle of
// a registry walk.
class CountingListener final : public LocalizationListener {
public:
    explicit CountingListener(PdHeadlessWindow const* target = nullptr,
                              std::function<void()> action = {})
        : m_pTarget(target), m_action(std::move(action)) {}
    void GetTargetObjects(std::list<void const*>& targets) const override {
        if (m_pTarget != nullptr) targets.push_back(m_pTarget);
    }
    void OnLocalizationChange(PrinterDriverApp* app, unsigned long id) override {
        ++calls;
        lastApp = app;
        lastId = id;
        if (m_action) m_action();
    }
    int calls = 0;
    PrinterDriverApp* lastApp = nullptr;
    unsigned long lastId = 0;

private:
    PdHeadlessWindow const* m_pTarget;
    std::function<void()> m_action;
};

class Localization : public ::testing::Test, protected PdConfiguredApp {
protected:
    // A language switch changes the locale of the whole process, which would otherwise carry over
    // into the next test.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    // The test keeps a copy, so the listener outlives its registration.
    TvSharedPointer<LocalizationListener> Listener(CountingListener*& counting,
                                                   PdHeadlessWindow const* target = nullptr,
                                                   std::function<void()> action = {}) {
        // The raw pointer is only for reading the counters. The shared pointer made from it owns
        // the listener, and the copy in m_kept keeps those counters readable after the application
        // has dropped its own.
        counting = new CountingListener(target, std::move(action));
        m_kept.push_back(TvSharedPointer<LocalizationListener>(counting));
        return m_kept.back();
    }
    std::vector<TvSharedPointer<LocalizationListener>> m_kept;
    // Changes the preference alone, while app.SetMeasureUnit also updates the configuration file
    // and the registered unit controls.
    void SetUnit(PdMeasureUnit_e unit) { app.GetPreferences().measureUnit.Set(unit); }
};

TEST_F(Localization, RegistrationsLabelAndAreKeptOnce) {
    PdHeadlessWindow label;
    EXPECT_EQ(app.LocalizeWindow(nullptr, kCustomText), nullptr);
    EXPECT_EQ(app.LocalizeWindow(&label, kCustomText), &label);
    EXPECT_EQ(label.label, app.LocalizeFeature(kCustomText));
    app.LocalizeWindow(&label, kMillimetreText);
    // Behind the application's own listener.
    ASSERT_EQ(app.GetLocalizationEntries().size(), 2u) << "the same window takes the new id";
    EXPECT_EQ(app.GetLocalizationEntries().back().textId, kMillimetreText);

    CountingListener* counting = nullptr;
    EXPECT_EQ(app.AddLocalizationListener(TvSharedPointer<LocalizationListener>(), true, 1), "");
    // The flag decides only whether the listener is called at registration; the text is returned
    // either way.
    EXPECT_EQ(app.AddLocalizationListener(Listener(counting), false, kInchText),
              app.LocalizeFeature(kInchText));
    EXPECT_EQ(counting->calls, 0);
    app.AddLocalizationListener(Listener(counting), true, kInchText);
    EXPECT_EQ(counting->calls, 1);
    EXPECT_EQ(counting->lastApp, &app);
    EXPECT_EQ(counting->lastId, kInchText);

    PdHeadlessWindow list;
    list.bListCtrl = true;
    PdHeadlessWindow notAList;
    // A null window or one that is no list control gives -1 and no entry. For a real list the
    // result is the index of the new column.
    EXPECT_EQ(app.AddLocalizedListCtrlColumn(nullptr, kCustomText, 0), -1);
    EXPECT_EQ(app.AddLocalizedListCtrlColumn(&notAList, kCustomText, 0), -1);
    EXPECT_EQ(app.AddLocalizedListCtrlColumn(&list, kCustomText, 0), 0);
    EXPECT_EQ(app.AddLocalizedListCtrlColumn(&list, kInchText, 0), 1);
    app.LocalizeListCtrlTitle(&list, kMillimetreText, 3);
    app.LocalizeListCtrlTitle(nullptr, kMillimetreText, 3);
    EXPECT_EQ(list.title, app.LocalizeFeature(kMillimetreText));
    EXPECT_EQ(list.nTitleStyle, 3);
    // The application's own entry, the label, two listeners, two columns and one title make 7; the
    // null and non-list calls added nothing.
    EXPECT_EQ(app.GetLocalizationEntries().size(), 7u);
}

TEST_F(Localization, ChangingTheLanguageRelabelsAndRescalesEverything) {
    // With a main window the switch is enclosed in a begin and an end step, which are checked
    // below.
    ui.m_bMainWindow = true;
    PdHeadlessWindow label, list, spin, gone;
    list.bListCtrl = true;
    app.LocalizeWindow(&label, kCustomText);
    app.AddLocalizedListCtrlColumn(&list, kMillimetreText, 0);
    app.AddLocalizedListCtrlColumn(&list, kInchText, 0);
    app.LocalizeListCtrlTitle(&list, kCustomText, 0);
    CountingListener* counting = nullptr;
    app.AddLocalizationListener(Listener(counting), false, 42);
    app.LocalizeWindow(&gone, kCustomText);
    gone.bBeingDeleted = true;
    SetUnit(PdMeasureUnit_e::kMetric);
    // The second argument tells that the control was built for metric. As that is the current
    // unit, registering it applies nothing.
    app.AddUnitControl(&spin, true, 10, kMillimetreText, 1, 2, 3, kInchText, 4, 5, 6);
    EXPECT_TRUE(spin.units.empty()) << "built for the current unit";

    app.ChangeLanguage(PdLanguage_German);
    EXPECT_EQ(app.GetLanguage(), PdLanguage_German);
    EXPECT_EQ(label.label, Text(PdLanguage_German, kCustomText));
    EXPECT_EQ(label.nRelayouts, 2) << "the registry is walked twice";
    // One call for each of the two walks, although it was registered without an immediate call.
    EXPECT_EQ(counting->calls, 2);
    ASSERT_EQ(list.columns.size(), 2u);
    EXPECT_EQ(list.columns[1], Text(PdLanguage_German, kInchText));
    EXPECT_EQ(list.title, Text(PdLanguage_German, kCustomText));
    // Three entries belong to this list and the registry is walked twice, yet its widths are
    // updated once.
    EXPECT_EQ(list.nColumnWidthUpdates, 1);
    EXPECT_EQ(gone.nRelayouts, 0) << "a window being deleted is left alone";
    // The unit has not changed, but the switch applies it again because the unit's label is itself
    // a localized text.
    ASSERT_EQ(spin.units.size(), 1u);
    EXPECT_EQ(spin.units[0].label, Text(PdLanguage_German, kMillimetreText));
    EXPECT_EQ((std::vector<std::string>{"begin", "end"}), ui.m_topWindowSteps);
    ASSERT_FALSE(app.GetUndoSteps().empty());
    // Compared by address: the step must refer to the language setting itself, not to one with an
    // equal value.
    EXPECT_EQ(&app.GetUndoSteps().back().setting.Trait(),
              &static_cast<PdDataTrait const&>(app.GetPreferences().language));

    // French comes before each invalid value, so that ending at US English is a real change and
    // not the language already set.
    app.ChangeLanguage(PdLanguage_French);
    app.ChangeLanguage(static_cast<PdLanguage_e>(-1));
    EXPECT_EQ(app.GetLanguage(), PdLanguage_USEnglish) << "below 0 counts as 0";
    app.ChangeLanguage(PdLanguage_French);
    app.ChangeLanguage(static_cast<PdLanguage_e>(9));
    EXPECT_EQ(app.GetLanguage(), PdLanguage_USEnglish) << "above 8 counts as 0";
    EXPECT_EQ(label.label, Text(PdLanguage_USEnglish, kCustomText));
}

TEST_F(Localization, TheChosenLanguageIsStoredUnlessItIsTheDetectedOne) {
    PdLanguage_e const detected = PdGetAutoDetectedLanguage();
    // Any language but the detected one will do: Japanese, or Korean where Japanese is detected.
    PdLanguage_e const other =
        detected == PdLanguage_Japanese ? PdLanguage_Korean : PdLanguage_Japanese;
    app.ChangeLanguage(other);
    // The line end in the searched text makes the whole number match, not just its first digit.
    EXPECT_NE(GlobalFile().find("Language=" + std::to_string(other) + "\n"), std::string::npos);
    app.ChangeLanguage(detected);
    EXPECT_EQ(GlobalFile().find("Language="), std::string::npos);
}

TEST_F(Localization, ADestroyedWindowLeavesEveryRegistry) {
    PdHeadlessWindow label, target, spin;
    SetUnit(PdMeasureUnit_e::kMetric);
    app.LocalizeWindow(&label, kCustomText);
    CountingListener* counting = nullptr;
    // This listener draws nothing itself; its target window alone decides that it leaves the
    // registry when that window is destroyed.
    app.AddLocalizationListener(Listener(counting, &target), false, 1);
    CountingListener* other = nullptr;
    app.AddLocalizationListener(Listener(other), false, 1);
    app.AddUnitControl(&spin, true, 10, kMillimetreText, 1, 2, 3, kInchText, 4, 5, 6);
    ui.DestroyWindow(app, label);
    ui.DestroyWindow(app, target);
    ui.DestroyWindow(app, spin);
    // The two left are the application's own entry and the listener without a target.
    EXPECT_EQ(app.GetLocalizationEntries().size(), 2u) << "the application's own stays too";
    EXPECT_TRUE(app.GetUnitControls().empty());
    app.ChangeLanguage(PdLanguage_French);
    EXPECT_EQ(counting->calls, 0);
    EXPECT_EQ(other->calls, 2);
    EXPECT_EQ(label.nRelayouts, 0);
    EXPECT_TRUE(spin.units.empty());
}

// The entries stand in the order own, doomed label, closing listener, listener with the doomed
// target. The closing listener thus removes one entry before itself and one after it while the
// registry is being walked, and the walk must neither lose its place nor reach a removed entry.
TEST_F(Localization, AListenerThatClosesAWindowDuringTheSwitch) {
    PdHeadlessWindow doomed;
    app.LocalizeWindow(&doomed, kCustomText);
    CountingListener* closing = nullptr;
    app.AddLocalizationListener(Listener(closing, nullptr, [&] { ui.DestroyWindow(app, doomed); }),
                                false, 1);
    CountingListener* target = nullptr;
    app.AddLocalizationListener(Listener(target, &doomed), false, 1);
    app.ChangeLanguage(PdLanguage_Italian);
    // The second walk runs the action again, when the window has no entries left to remove; that
    // must do no harm.
    EXPECT_EQ(closing->calls, 2);
    EXPECT_EQ(target->calls, 0) << "its window went before it was reached";
    // What stays is the application's own entry and the closing listener.
    EXPECT_EQ(app.GetLocalizationEntries().size(), 2u);
}

TEST_F(Localization, UnitControlsTakeTheCurrentUnit) {
    PdHeadlessWindow spin;
    SetUnit(PdMeasureUnit_e::kImperial);
    app.AddUnitControl(&spin, true, 10, kMillimetreText, 1, 2, 3, kInchText, 4, 5, 6);
    ASSERT_EQ(spin.units.size(), 1u) << "built for millimetres while the unit is inches";
    // An inch is 25.4 mm, so the scale of 10 given for millimetres becomes 10 * 25.4 = 254; the
    // second registration's 100 becomes 2540. The values and the label come from the inch half of
    // the arguments.
    EXPECT_EQ(spin.units[0].scale, 254u);
    EXPECT_EQ(spin.units[0].first, 4u);
    EXPECT_EQ(spin.units[0].third, 6u);
    EXPECT_EQ(spin.units[0].labelId, kInchText);
    // Built for inches, which is the current unit, so a first registration would apply nothing. It
    // is applied here because it replaces an entry.
    app.AddUnitControl(&spin, false, 100, kMillimetreText, 7, 8, 9, kInchText, 10, 11, 12);
    ASSERT_EQ(spin.units.size(), 2u) << "a registered control is replaced and applied at once";
    EXPECT_EQ(spin.units[1].scale, 2540u);
    EXPECT_EQ(spin.units[1].second, 11u);
    EXPECT_EQ(app.GetUnitControls().size(), 1u);
    app.AddUnitControl(nullptr, true, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(app.GetUnitControls().size(), 1u);
}

// Going back to the default unit removes the stored entry, and the controls must still be
// switched. Both units are taken relative to the default, so the test does not depend on the
// machine's settings.
TEST_F(Localization, TheMeasuringUnitsDefaultIsNotStoredButStillApplied) {
    PdHeadlessWindow first, second;
    PdMeasureUnit_e const defaultUnit = PdGetDefaultMeasuringUnit();
    PdMeasureUnit_e const otherUnit = defaultUnit == PdMeasureUnit_e::kMetric
                                          ? PdMeasureUnit_e::kImperial
                                          : PdMeasureUnit_e::kMetric;
    app.SetMeasureUnit(otherUnit);
    // Built for the unit just set, so registering applies nothing and the single unit found at the
    // end can only come from the second SetMeasureUnit.
    app.AddUnitControl(&first, otherUnit == PdMeasureUnit_e::kMetric, 10, kMillimetreText, 1, 2, 3,
                       kInchText, 4, 5, 6);
    app.AddUnitControl(&second, otherUnit == PdMeasureUnit_e::kMetric, 10, kMillimetreText, 1, 2, 3,
                       kInchText, 4, 5, 6);
    EXPECT_NE(GlobalFile().find("Metric="), std::string::npos);
    app.SetMeasureUnit(defaultUnit);
    EXPECT_EQ(GlobalFile().find("Metric="), std::string::npos);
    ASSERT_EQ(first.units.size(), 1u);
    ASSERT_EQ(second.units.size(), 1u);
    EXPECT_EQ(first.units[0].labelId,
              defaultUnit == PdMeasureUnit_e::kMetric ? kMillimetreText : kInchText);
}

// A locale built into a temporary LOCPATH with localedef from the locales package.
class BuiltLocale {
public:
    // LOCPATH is set only after localedef has exited with 0. On any earlier failure Ok() stays
    // false and the test is skipped, as the locales package may not be installed.
    explicit BuiltLocale(char const* name) {
        if (m_tmp.Path().empty()) return;
        std::string const& folder = m_tmp.Path();
        std::string const input = std::string(name);
        std::string const output = folder + "/" + name + ".UTF-8";
        char const* argv[] = {"localedef", "-i",           input.c_str(), "-f",
                              "UTF-8",     output.c_str(), nullptr};
        pid_t pid = 0;
        int status = 0;
        if (::posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv),
                           environ) != 0 ||
            ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return;
        ::setenv("LOCPATH", folder.c_str(), 1);
        m_bOk = true;
    }
    ~BuiltLocale() { ::unsetenv("LOCPATH"); }
    bool Ok() const { return m_bOk; }

private:
    // Destroyed after the destructor's body has run, so LOCPATH no longer names the folder when it
    // is removed.
    TvTestTempDir m_tmp{"locale"};
    bool m_bOk = false;
};

TEST_F(Localization, TheLocaleFollowsTheLanguageButNumbersStayC) {
    BuiltLocale const french("fr_FR");
    if (!french.Ok()) GTEST_SKIP() << "localedef (locales package) could not build fr_FR";
    app.ChangeLanguage(PdLanguage_French);
    EXPECT_EQ(std::string(std::setlocale(LC_MESSAGES, nullptr)), "fr_FR.UTF-8");
    // French writes a decimal comma. If numbers followed the language, code that formats or parses
    // them through the C library would change with it, so this category must stay "C".
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
    EXPECT_EQ(std::string(std::localeconv()->decimal_point), ".");
    app.GetPreferences().measureUnit.Set(PdMeasureUnit_e::kMetric);
    // The same rule seen in a text the application builds: a point and no comma while the language
    // is French.
    EXPECT_NE(app.GetPageSizeText(nullptr, 2).Find("."), wxNOT_FOUND);
    EXPECT_EQ(app.GetPageSizeText(nullptr, 2).Find(","), wxNOT_FOUND);

    // LOCPATH holds only the French locale, so the Korean one cannot be loaded. The language must
    // change all the same.
    app.ChangeLanguage(PdLanguage_Korean);
    EXPECT_EQ(app.GetLanguage(), PdLanguage_Korean) << "a missing locale is no failure";
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
    EXPECT_FALSE(PdApplyLanguageLocale(PdLanguage_Korean));
    // A failed attempt must not prevent a later one from succeeding.
    EXPECT_TRUE(PdApplyLanguageLocale(PdLanguage_French));
}

}  // namespace
