// Every page and dialog of the settings window in every language under each set of accessories,
// as a user meets it on a 1024x768 display: no text or picture clipped, nothing overlapping, cut
// off, shrunk below its best size, broken inside a word, left empty or left in English, the
// window inside the display; each page's picture is kept as <page>-<language>[-<accessories>].png
// (see `make screenshots`), every other tab of its notebooks with -tab<n> after it. Besides the
// window as the queue opens it and a few accessories, the walk meets every largest set of
// accessories a user can install at once (app/testing/fully_equipped.h).
// The walk takes whatever panels the window has, so a new one is checked without a change here.

#include <wx/bookctrl.h>
#include <wx/gbsizer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/fully_equipped.h"
#include "core/features/localization.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/panels/customize_general_panel_dialog.h"
#include "wxUI/panels/customize_panel_order_dialog.h"
#include "wxUI/panels/general/custom_control_row.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/secure_print_prompt.h"
#include "wxUI/panels/shared/paper_extensions_dialog.h"
#include "wxUI/panels/testing/password_dialog_typing.h"
#include "wxUI/program/settings_window_fixture.h"
#include "wxUI/testing/layout_check.h"
#include "wxUI/testing/list_faults.h"
#include "wxUI/testing/picture_faults.h"
#include "wxUI/testing/screen_size.h"
#include "wxUI/testing/text_faults.h"
#include "wxUI/testing/window_description.h"

namespace {

struct Language {
    PdLanguage_e language;
    char const* code;
};

void PrintTo(Language const& language, std::ostream* out) { *out << language.code; }

Language const kLanguages[] = {
    {PdLanguage_USEnglish, "en"}, {PdLanguage_French, "fr"},
    {PdLanguage_Italian, "it"},   {PdLanguage_German, "de"},
    {PdLanguage_Spanish, "es"},   {PdLanguage_SimplifiedChinese, "zh-cn"},
    {PdLanguage_Korean, "ko"},    {PdLanguage_TraditionalChinese, "zh-tw"},
    {PdLanguage_Japanese, "ja"},
};

bool WritesLatin(PdLanguage_e language) { return language <= PdLanguage_Spanish; }

// One accessory installed on the Options page.
template <typename Dt, typename E>
PdAccessoryPick Installed(E value) {
    return {PdInstallableOptionsMemberOf<Dt>::sc_nIndex, static_cast<unsigned char>(value)};
}

struct Profile {
    std::string name;  // empty: the queue's own accessories, as the window opens
    std::vector<PdAccessoryPick> accessories;
};

std::vector<Profile> const& Profiles() {
    static std::vector<Profile> const profiles = {
        {"", {}},
        {"none", {}},
        {"fs10", {Installed<DtStapler>(PdStapler_e::kCV_FS10)}},
        {"fs20", {Installed<DtStapler>(PdStapler_e::kCV_FS20)}},
        {"fs30", {Installed<DtStapler>(PdStapler_e::kCV_FS30)}},
        {"post-inserter",
         {Installed<DtStapler>(PdStapler_e::kCV_FS20),
          Installed<DtPostInserter>(PdPostInserter_e::kCV_PI10)}},
        {"perfect-binder", {Installed<DtBinder>(PdBinder_e::kCV_PB10)}},
    };
    return profiles;
}

// Without announcing the changes (mode 2), or as the Options page installs them (mode 0): the
// rules then show the pages and rows that the accessories bring.
void Install(PrinterDriverApp& app, Profile const& profile, int mode = 2) {
    if (profile.name.empty()) return;
    EXPECT_TRUE(PdPickAccessories(app, profile.accessories, mode)) << profile.name;
    guitest::WaitForIdle();
}

// The lines of one of the walk's lists (in this folder) that hold for the language: each line
// "<languages> <key> <rest>", the languages "*" or codes joined by ",".
std::vector<std::pair<std::string, std::string>> ListFor(char const* file, char const* code) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::ifstream in(std::filesystem::path(std::getenv("CORVALITH_SOURCE_DIR")) / "wxUI/program" /
                     file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string languages, key, rest;
        fields >> languages >> key;
        std::getline(fields, rest);
        std::string const listed = "," + languages + ",";
        if (languages == "*" || listed.find("," + std::string(code) + ",") != std::string::npos)
            lines.emplace_back(key, rest);
    }
    return lines;
}

// The words each language keeps from English, with their reasons.
guitest::AcceptedWords WordsKept(char const* code) {
    guitest::AcceptedWords kept;
    for (auto const& [word, reason] : ListFor("english_words_kept.txt", code))
        kept.words[wxString::FromUTF8(word)] = reason;
    return kept;
}

// The pages whose findings are still open.
std::set<std::string> PendingPages(char const* code) {
    std::set<std::string> pages;
    for (auto const& line : ListFor("layout_walk_pending.txt", code)) pages.insert(line.first);
    return pages;
}

std::set<wxString> const& EnglishTexts() {
    static std::set<wxString> const texts = [] {
        std::set<wxString> all;
        for (unsigned long id = 0; GetLocalizationKey(id) != nullptr; ++id)
            all.insert(wxString(LocalizeFeature(PdLanguage_USEnglish, id)));
        return all;
    }();
    return texts;
}

// The tool bar draws its labels itself: each line break stands for a space of the label or
// lies at a zero-width space, with the hyphen the break adds.
std::vector<std::string> ToolBarBreaks(MainDialog* dialog) {
    std::vector<std::string> findings;
    wxUniChar const zwsp(0x200B);
    for (MainDialog::PanelEntry const& entry : dialog->GetPanels()) {
        PdCcBitmapButton* const button = entry.Button();
        if (button == nullptr || !button->IsShown()) continue;
        wxString const full = button->GetLabel();
        wxString const shown = button->GetShownLabel();
        std::size_t j = 0;
        for (std::size_t i = 0; i < shown.length() && j <= full.length(); ++i) {
            while (j < full.length() && full[j] == zwsp && shown[i] != zwsp) ++j;
            if (shown[i] == '\n') {
                bool const atSpace = j < full.length() && (full[j] == ' ' || full[j] == '\n');
                if (atSpace) {
                    ++j;
                } else if (j > 0 && j < full.length() &&
                           guitest::BreaksInsideAWord(full[j - 1], full[j])) {
                    findings.push_back("tool-bar label \"" + shown.utf8_string() +
                                       "\": broken inside a word");
                }
                continue;
            }
            if (shown[i] == '-' && (j >= full.length() || full[j] != '-')) continue;
            ++j;
        }
    }
    return findings;
}

// The strip shows its buttons whole: a button, its label with it, is in view or out of it. The
// labels are drawn in the tool bar's small face, under a third smaller than the window's text:
// one at half size is unreadable.
std::vector<std::string> ToolBarCuts(MainDialog* dialog) {
    std::vector<std::string> findings;
    double const text = dialog->GetFont().GetFractionalPointSize();
    for (MainDialog::PanelEntry const& entry : dialog->GetPanels()) {
        PdCcBitmapButton* const button = entry.Button();
        if (button == nullptr || !button->IsShown()) continue;
        std::string const label = button->GetLabel().utf8_string();
        wxWindow* const strip = button->GetParent();
        wxRect const room(strip->GetClientSize());
        wxRect const shown = button->GetRect().Intersect(room);
        if (!shown.IsEmpty() && shown != button->GetRect())
            findings.push_back("tool-bar button \"" + label + "\": cut by the strip's edge, " +
                               std::to_string(shown.width) + " of " +
                               std::to_string(button->GetSize().x) + " px shown");
        double const size = button->GetFont().GetFractionalPointSize();
        if (size < 0.6 * text)
            findings.push_back("tool-bar button \"" + label + "\": label drawn at " +
                               std::to_string(size) + " pt beside " + std::to_string(text) + " pt");
    }
    return findings;
}

std::string Faults(wxWindow* window, Language const& language, guitest::AcceptedWords const& kept) {
    std::vector<std::string> findings = guitest::FindLayoutFaults(window);
    for (auto const& more :
         {guitest::FindUndersizedControls(window), guitest::FindCutLabels(window),
          guitest::FindCutListColumns(window), guitest::FindCutPictures(window)})
        findings.insert(findings.end(), more.begin(), more.end());
    if (language.language != PdLanguage_USEnglish) {
        std::vector<std::string> const english = guitest::FindUntranslatedTexts(
            window, EnglishTexts(), kept, WritesLatin(language.language));
        findings.insert(findings.end(), english.begin(), english.end());
    }
    std::string faults;
    for (std::string const& finding : findings) faults += "\n  " + finding;
    return faults;
}

// The notebooks the window shows.
void CollectNotebooks(wxWindow* window, std::vector<wxBookCtrlBase*>& notebooks) {
    if (!window->IsShown()) return;
    if (auto* const notebook = wxDynamicCast(window, wxBookCtrlBase)) notebooks.push_back(notebook);
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel()) CollectNotebooks(child, notebooks);
}

// The states of the window that a walk checked, by the description of their shown windows: a
// state described alike looks alike to every check. Null: every state is checked.
using CheckedStates = std::set<std::string>;

bool IsNewState(wxWindow* window, CheckedStates* checked) {
    return checked == nullptr || checked->insert(guitest::DescribeShownWindows(window)).second;
}

// A page's notebooks open on one tab: a user opens the others too. Each other tab is shown,
// checked and kept as <shot>-tab<n>, and the notebook goes back to its tab.
std::string OtherTabsFaults(wxWindow* window, wxWindow* page, Language const& language,
                            guitest::AcceptedWords const& kept, std::string const& shot,
                            CheckedStates* checked) {
    std::vector<wxBookCtrlBase*> notebooks;
    CollectNotebooks(page, notebooks);
    std::string faults;
    for (wxBookCtrlBase* const notebook : notebooks) {
        int const opened = notebook->GetSelection();
        for (std::size_t tab = 0; tab < notebook->GetPageCount(); ++tab) {
            if (static_cast<int>(tab) == opened) continue;
            notebook->ChangeSelection(tab);
            EXPECT_TRUE(guitest::WaitForLayout(window));
            if (!IsNewState(window, checked)) continue;
            std::string const found = Faults(window, language, kept);
            if (!found.empty())
                faults += "\n  tab \"" + notebook->GetPageText(tab).utf8_string() + "\":" + found;
            EXPECT_NE(guitest::SaveScreenshot(shot + "-tab" + std::to_string(tab + 1), window), "");
        }
        if (opened != wxNOT_FOUND) notebook->ChangeSelection(static_cast<std::size_t>(opened));
    }
    return faults;
}

// OK and Cancel shown, each whole inside the area.
void ExpectOkAndCancelInside(wxWindow* dialog, wxRect const& area) {
    for (int id : {wxID_OK, wxID_CANCEL}) {
        wxWindow* const button = dialog->FindWindow(id);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsShownOnScreen());
        EXPECT_TRUE(area.Contains(button->GetScreenRect())) << button->GetLabel();
    }
}

// A page's findings fail the walk unless layout_walk_pending.txt sets the page aside, whole or as
// shown with its accessories (`shownAs`); set aside, they are printed under `shot`.
void ExpectNoFaultsUnlessPending(std::string const& faults, std::set<std::string> const& pending,
                                 std::string const& page, std::string const& shownAs,
                                 std::string const& shot) {
    if (!pending.contains(shownAs) && !pending.contains(page)) {
        EXPECT_EQ(faults, "") << shot;
    } else if (!faults.empty()) {
        std::cout << "set aside (layout_walk_pending.txt), " << shot << ":" << faults << "\n";
    }
}

template <typename Base>
class LayoutWalk : public PdSettingsQueueFixture<Base> {
protected:
    // The window on the queue in the language, which a user chose before.
    MainDialog* OpenAt1024x768(Language const& language) {
        if (!guitest::SetScreenSize(wxSize(1024, 768))) return nullptr;
        m_window.app.ChangeLanguage(language.language);
        MainDialog* const dialog = m_window.Open(this->kQueue);
        return m_window.app.GetLanguage() == language.language ? dialog : nullptr;
    }

    // Opens each page a user can open (or those named), checks it and keeps its picture; with
    // `checked`, only the states not checked before.
    void WalkPages(MainDialog* dialog, Language const& language, char const* profile,
                   std::set<std::string> const& only = {}, CheckedStates* checked = nullptr) {
        guitest::AcceptedWords const kept = WordsKept(language.code);
        std::set<std::string> const pending = PendingPages(language.code);
        std::vector<MainDialog::PanelEntry>& panels = dialog->GetPanels();
        std::string const suffix =
            std::string("-") + language.code + (*profile ? std::string("-") + profile : "");
        for (MainDialog::PanelEntry& entry : panels) {
            // The pages a user can open here: accessories that a profile lacks hide their pages,
            // whose controls the rules hide as well.
            if (entry.Button() == nullptr || !entry.Button()->IsShown()) continue;
            std::string const page = PdPageName(entry);
            if (!only.empty() && !only.contains(page)) continue;
            SCOPED_TRACE(page + suffix);
            ASSERT_NE(entry.Panel(), nullptr);
            ASSERT_TRUE(dialog->SelectPanel(&entry));
            dialog->ScrollToolsTo(static_cast<int>(&entry - panels.data()));
            ASSERT_TRUE(guitest::WaitForLayout(dialog));
            bool const isNew = IsNewState(dialog, checked);
            std::string faults;
            if (isNew) {
                faults = Faults(dialog, language, kept);
                for (auto const& more : {ToolBarBreaks(dialog), ToolBarCuts(dialog)})
                    for (std::string const& finding : more) faults += "\n  " + finding;
            }
            faults +=
                OtherTabsFaults(dialog, entry.Panel(), language, kept, page + suffix, checked);
            ExpectNoFaultsUnlessPending(faults, pending, page,
                                        page + (*profile ? std::string("-") + profile : ""),
                                        page + suffix);
            if (isNew) {
                EXPECT_NE(guitest::SaveScreenshot(page + suffix, dialog), "");
            }
        }
    }

    PdSettingsWindowOnQueue m_window;
};

class SettingsWindowLayout : public LayoutWalk<::testing::TestWithParam<Language>> {
protected:
    MainDialog* OpenAt1024x768() { return LayoutWalk::OpenAt1024x768(GetParam()); }
};

// The largest sets of accessories a user can install at once, in groups of a test each, so that
// ctest runs a language's groups side by side.
constexpr std::size_t kFullyEquippedGroups = 2;

struct FullyEquippedGroup {
    Language language;
    std::size_t group;  // the sets whose index leaves this remainder
};

void PrintTo(FullyEquippedGroup const& group, std::ostream* out) {
    *out << group.language.code << " group " << group.group;
}

std::vector<FullyEquippedGroup> FullyEquippedGroups() {
    std::vector<FullyEquippedGroup> groups;
    for (Language const& language : kLanguages)
        for (std::size_t group = 0; group < kFullyEquippedGroups; ++group)
            groups.push_back({language, group});
    return groups;
}

class SettingsWindowFullyEquipped
    : public LayoutWalk<::testing::TestWithParam<FullyEquippedGroup>> {};

class SettingsWindowOnADisplay : public PdSettingsQueueFixture<> {
protected:
};

// One window per language walks every profile: a window costs more than a page.
TEST_P(SettingsWindowLayout, EveryPageFitsAt1024x768) {
    Language const language = GetParam();
    guitest::AcceptedWords const kept = WordsKept(language.code);
    MainDialog* const dialog = OpenAt1024x768();
    ASSERT_NE(dialog, nullptr);
    for (Profile const& profile : Profiles()) {
        Install(m_window.app, profile);
        WalkPages(dialog, language, profile.name.c_str());
    }
    // The customise dialogs, in the same language.
    auto const walkDialog = [&](char const* name) {
        return [&, name](wxDialog* shown) {
            SCOPED_TRACE(std::string(name) + "-" + language.code);
            EXPECT_TRUE(guitest::WaitUntil([shown] { return shown->IsShownOnScreen(); }));
            EXPECT_TRUE(guitest::WaitForLayout(shown));
            EXPECT_EQ(Faults(shown, language, kept), "");
            guitest::SaveScreenshot(std::string(name) + "-" + language.code, shown);
            shown->EndModal(wxID_CANCEL);
        };
    };
    {
        guitest::ModalScript const hook(walkDialog("customize-panel-order"));
        EXPECT_EQ(ShowCustomizePanelOrderDialog(&m_window.app), wxID_CANCEL);
    }
    {
        guitest::ModalScript const hook(walkDialog("customize-general-panel"));
        EXPECT_EQ(ShowCustomizeGeneralPanelDialog(&m_window.app), wxID_CANCEL);
    }
    // The custom sizes, the perfect binder's among them (its profile is the last one walked).
    for (auto const& [name, mode] :
         {std::pair{"custom-size", PaperExtensions_AddCustomSize},
          std::pair{"perfect-bind-cover-size", PaperExtensions_PerfectBindCover},
          std::pair{"trim-line-size", PaperExtensions_TrimLine}}) {
        guitest::ModalScript const hook(walkDialog(name));
        ShowPaperExtensionsDialog(&m_window.app, mode);
    }
    // The secure-print prompt as it opens, and with the reasons under both fields typed wrong.
    {
        guitest::ModalScript const hook([&](wxDialog* shown) {
            SCOPED_TRACE(std::string("secure-print-") + language.code);
            EXPECT_TRUE(guitest::WaitUntil([shown] { return shown->IsShownOnScreen(); }));
            EXPECT_TRUE(guitest::WaitForPaint(shown));
            EXPECT_EQ(Faults(shown, language, kept), "");
            guitest::SaveScreenshot(std::string("secure-print-") + language.code, shown);
            EXPECT_TRUE(TypeWrongPasswordDialogEntries(shown));
            EXPECT_EQ(Faults(shown, language, kept), "");
            guitest::SaveScreenshot(std::string("secure-print-wrong-") + language.code, shown);
            shown->EndModal(wxID_CANCEL);
        });
        EXPECT_FALSE(PdAskSecurePrintPassword(&m_window.app, dialog).accepted);
    }
}

// Accessories installed on the Options page, as a user installs them, bring their pages and
// rows (a profile installed unannounced leaves them out): at the window's opening size no text,
// picture or tool-bar button on them is cut. Of the most accessories a user can install at once
// the finisher's; and the binder's alone.
TEST_P(SettingsWindowLayout, EveryPageShowsItsTextsAndPicturesWholeWithTheAccessoriesInstalled) {
    MainDialog* const dialog = OpenAt1024x768();
    ASSERT_NE(dialog, nullptr);
    std::vector<PdFullyEquipped> const& sets = PdFullyEquippedSets();
    auto const fullest = std::max_element(
        sets.begin(), sets.end(),
        [](auto const& a, auto const& b) { return a.accessories.size() < b.accessories.size(); });
    ASSERT_NE(fullest, sets.end());
    auto const perfectBinder =
        std::find_if(Profiles().begin(), Profiles().end(),
                     [](Profile const& p) { return p.name == "perfect-binder"; });
    ASSERT_NE(perfectBinder, Profiles().end());
    struct Case {
        Profile profile;
        char const* page;  // one the accessories bring
    };
    for (Case const& c : {Case{{fullest->name, fullest->picks}, "finishing"},
                          Case{*perfectBinder, "perfectbinding"}}) {
        Install(m_window.app, c.profile, 0);
        auto const brought = std::find_if(
            dialog->GetPanels().begin(), dialog->GetPanels().end(),
            [&](MainDialog::PanelEntry const& entry) { return PdPageName(entry) == c.page; });
        ASSERT_NE(brought, dialog->GetPanels().end());
        // The page as the trial met it; which settings offer it is the page's own rule.
        dialog->ShowPanel(brought->className, true, PdPanelShownBy::kUser);
        dialog->ShowPanel(brought->className, true, PdPanelShownBy::kProgram);
        EXPECT_TRUE(brought->Button() != nullptr && brought->Button()->IsShown()) << c.page;
        WalkPages(dialog, GetParam(), (c.profile.name + "-installed").c_str());
    }
}

// The states a user sets that bring texts of their own, each met on its page: 2-Sided added to the
// General page by Configure General Panel (its label beside the other rows), the perfect binder's
// mode on (the cover size under its picture in the narrow preview column) and the post inserter's
// covers (a box more than the page holds).
TEST_P(SettingsWindowLayout, ThePagesKeepTheirTextsWholeInTheStatesAUserSets) {
    Language const language = GetParam();
    MainDialog* const dialog = OpenAt1024x768();
    ASSERT_NE(dialog, nullptr);
    {
        guitest::ModalScript const hook([](wxDialog* shown) {
            auto* const customise = wxDynamicCast(shown, CustomizeGeneralPanelDialog);
            ASSERT_NE(customise, nullptr);
            EXPECT_TRUE(guitest::WaitUntil([shown] { return shown->IsShownOnScreen(); }));
            PdCcListCtrl* const list = customise->GetList();
            for (std::uint64_t row = 0; row < list->GetRowCount(); ++row) {
                PanelFeatureRowData const* const data = customise->RowData(row);
                if (data == nullptr || data->entry.panelName != PdPanelName::kLayout ||
                    data->entry.featureId != PdFeatureIdOf<DtDuplex>())
                    continue;
                list->EnsureVisible(row);
                EXPECT_TRUE(guitest::WaitForPaint(list));
                wxRect cell;
                ASSERT_TRUE(list->GetCellRect(row, customise->GetShowColumn(), cell));
                guitest::Click(list, wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
                EXPECT_TRUE(list->GetCellCheck(row, customise->GetShowColumn()));
            }
            guitest::Click(customise->GetOkButton());
        });
        EXPECT_EQ(ShowCustomizeGeneralPanelDialog(&m_window.app), wxID_OK);
    }
    WalkPages(dialog, language, "two-sided", {"general"});
    auto const profile = [](char const* name) {
        return *std::find_if(Profiles().begin(), Profiles().end(),
                             [&](Profile const& p) { return p.name == std::string(name); });
    };
    Install(m_window.app, profile("perfect-binder"), 0);
    m_window.app.SetValueWithUndo<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank);
    WalkPages(dialog, language, "perfect-binding", {"cover"});
    Install(m_window.app, profile("post-inserter"), 0);
    WalkPages(dialog, language, "post-inserter-installed", {"cover"});
}

// A row each setting the panels offer the General area would take there, as its panel makes it on
// a scratch panel beside the area: the size its label and control ask for together, and its
// label's width.
struct AreaRow {
    PanelFeatureEntry entry;
    wxSize size;
    int labelWidth;
};

std::vector<AreaRow> AreaRows(MainDialog* dialog, GenericPanel* general) {
    std::vector<AreaRow> rows;
    std::list<PanelFeatureEntry> const available = general->GetAvailableCustomFeatures();
    auto* const scratch = new wxPanel(general, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxTAB_TRAVERSAL, "GENERIC_PNL_CUSTOMCONTROLS");
    scratch->Hide();
    std::set<unsigned long> measured;
    for (PanelFeatureEntry const& entry : available) {
        if (entry.featureId < kPdFirstFeatureId || !measured.insert(entry.featureId).second)
            continue;
        // The rules give a hidden setting no row.
        PdDataTrait const* const setting =
            PdFindFeatureTrait(general->GetApp()->GetCoreData(), entry.featureId);
        if (setting == nullptr || !general->GetApp()->GetUiState().IsShown(*setting)) continue;
        MainDialog::PanelEntry* const owner = dialog->FindPanelEntry(entry.panelName);
        if (owner == nullptr || owner->Panel() == nullptr) continue;
        PanelControlData data = owner->Panel()->BindFeature(entry.featureId, scratch, available);
        wxSizerItem* const row =
            CreateCustomControlRow(data.control, data.label, data.sizerFlags, data.extraItems);
        for (wxSizerItem* item : data.extraItems) delete item;
        wxSizerItem* const inner = row != nullptr && row->GetSizer() != nullptr
                                       ? row->GetSizer()->GetItem(std::size_t{0})
                                       : nullptr;
        if (inner != nullptr && inner->GetSizer() != nullptr) {
            wxSizer* const label = GetCustomRowLabelPart(row->GetSizer());
            rows.push_back({entry, inner->GetSizer()->GetMinSize(),
                            label != nullptr ? label->GetMinSize().x : 0});
        }
        delete row;
        scratch->DestroyChildren();
    }
    scratch->Destroy();
    guitest::WaitForIdle();
    return rows;
}

// The rows by the width they ask for, widest first.
std::vector<AreaRow> WidestFirst(std::vector<AreaRow> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](auto const& a, auto const& b) { return a.size.x > b.size.x; });
    return rows;
}

// The first window shown in the sizer or the sizers inside it; null when none is.
wxWindow* FirstShownWindow(wxSizer* sizer) {
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (!item->IsShown()) continue;
        if (wxWindow* const window = item->GetWindow()) return window;
        if (wxSizer* const inner = item->GetSizer())
            if (wxWindow* const window = FirstShownWindow(inner)) return window;
    }
    return nullptr;
}

// A label that shares a line with its control stands the window's 5 pixels before it, however
// the area narrowed the row's parts.
void ExpectLabelGap(wxSizer* row) {
    wxSizer* const labelPart = GetCustomRowLabelPart(row);
    wxSizer* const controlPart = GetCustomRowControlPart(row);
    if (labelPart == nullptr || controlPart == nullptr) return;
    wxWindow* const label = FirstShownWindow(labelPart);
    wxWindow* const control = FirstShownWindow(controlPart);
    if (label == nullptr || control == nullptr) return;
    wxRect const text = label->GetRect();
    wxRect const field = control->GetRect();
    if (text.GetBottom() < field.GetTop() || field.GetBottom() < text.GetTop()) return;
    EXPECT_GE(field.GetLeft() - text.GetRight() - 1, 5)
        << label->GetLabel() << ": " << text.x << "+" << text.width << ", control at " << field.x;
}

// Each row of the General area gets at least the width it asks for, inside the area, its label
// clear of its control.
void ExpectAreaRowsWhole(GenericPanel* general, char const* choice) {
    wxWindow* const area = wxWindow::FindWindowByName("GENERIC_PNL_CUSTOMCONTROLS", general);
    ASSERT_NE(area, nullptr);
    auto* const grid = dynamic_cast<wxGridBagSizer*>(area->GetSizer());
    ASSERT_NE(grid, nullptr);
    wxRect const inside(area->GetClientSize());
    for (wxSizerItem* cell : grid->GetChildren()) {
        wxSizer* const row = cell->GetSizer();
        if (row == nullptr) continue;
        wxGBPosition const at = grid->GetItemPosition(row);
        SCOPED_TRACE(testing::Message()
                     << choice << " row " << at.GetRow() << " column " << at.GetCol());
        EXPECT_GE(row->GetSize().GetWidth(), row->GetMinSize().GetWidth());
        EXPECT_TRUE(inside.Contains(cell->GetRect()))
            << cell->GetRect().x << "," << cell->GetRect().y << " " << cell->GetRect().width << "x"
            << cell->GetRect().height;
        ExpectLabelGap(row);
    }
}

// The General page in one choice of features, checked and kept as the walk keeps a page: the
// choice moves nothing outside the page, so the rest of the window is not walked again.
void ExpectGeneralPageWhole(MainDialog* dialog, GenericPanel* general, Language const& language,
                            guitest::AcceptedWords const& kept,
                            std::set<std::string> const& pending, std::string const& shownAs) {
    std::string const shot = std::string("general-") + language.code + "-" + shownAs;
    ExpectNoFaultsUnlessPending(Faults(general, language, kept), pending, "general",
                                "general-" + shownAs, shot);
    EXPECT_NE(guitest::SaveScreenshot(shot, dialog), "");
}

// The area drops a row only when no column has the room for it whole: each row dropped, on one
// line, is higher than what every column leaves or wider than it, at the least gap between rows.
// In the last column, where it would follow the list's order, its label takes the width of the
// column's others; under another, its own. An empty result: none was.
std::string RowDroppedWithRoom(GenericPanel* general, std::vector<AreaRow> const& rows,
                               std::list<PanelFeatureEntry> const& dropped, char const* choice) {
    auto* const grid = dynamic_cast<wxGridBagSizer*>(general->GetCustomControlsPanel()->GetSizer());
    if (grid == nullptr) return std::string(choice) + ": no grid";
    struct Column {
        int used = 0;
        int width = 0;
        int labels = 0;
    };
    std::map<int, Column> columns;
    for (wxSizerItem* cell : grid->GetChildren()) {
        if (cell->GetSizer() == nullptr) continue;
        Column& column = columns[grid->GetItemPosition(cell->GetSizer()).GetCol()];
        column.used += cell->GetMinSizeWithBorder().y;
        column.width = std::max(column.width, cell->GetSize().x);
        if (wxSizer* const label = GetCustomRowLabelPart(cell->GetSizer()))
            column.labels = std::max(column.labels, label->GetMinSize().x);
    }
    int const height = general->GetCustomControlsHeight(true);
    std::ostringstream found;
    for (PanelFeatureEntry const& entry : dropped) {
        auto const row = std::find_if(rows.begin(), rows.end(), [&](AreaRow const& measured) {
            return measured.entry.featureId == entry.featureId;
        });
        if (row == rows.end()) {
            found << choice << ": dropped " << entry.featureId << ", a row never measured\n";
            continue;
        }
        for (auto const& [at, column] : columns) {
            bool const last = at == columns.rbegin()->first;
            int const aligned = last ? std::max(column.labels - row->labelWidth, 0) : 0;
            // The row's borders in the grid, as a placed row has them.
            wxSize const needed(row->size.x + aligned + 10, row->size.y + 4);
            if (needed.y > height - column.used || needed.x > column.width) continue;
            found << choice << ": dropped " << entry.panelName << " " << entry.featureId << " ("
                  << needed.x << "x" << needed.y << " px) while column " << at << ", "
                  << column.width << " px wide, had " << height - column.used << " px left\n";
            break;
        }
    }
    return found.str();
}

// The seven spin rows a user ticks in Configure General Panel besides the page's own: Page
// Interval, Divide Booklet, Zoom, Repeat Pages, 2-Color Cyan, Number of Lines and Font Size.
std::list<PanelFeatureEntry> SevenSpinRows(GenericPanel* general) {
    std::list<PanelFeatureEntry> chosen = general->GetDefaultFeatures();
    std::list<PanelFeatureEntry> const available = general->GetAvailableCustomFeatures();
    for (unsigned long id :
         {PdFeatureIdOf<DtGutter>(), PdFeatureIdOf<DtBookletSplitting>(), PdFeatureIdOf<DtZoom>(),
          PdFeatureIdOf<DtPageSpecificRepeatMode>(), PdFeatureIdOf<DtCyanMapping>(),
          PdFeatureIdOf<DtNumLines>(), PdFeatureIdOf<DtJobCharSize>()}) {
        auto const offer = std::find_if(available.begin(), available.end(),
                                        [id](auto const& entry) { return entry.featureId == id; });
        if (offer != available.end()) chosen.push_back(*offer);
    }
    return chosen;
}

// Configure General Panel's choices as OK takes them over, each walked on the General page: every
// setting the panels offer at once, the five widest rows and the seven spin rows added to the
// page's own, without and with every accessory: no row dropped while a column has the room for
// it, the seven spin rows all shown without accessories, each row's control, value and unit whole.
TEST_P(SettingsWindowLayout, TheGeneralAreaShowsItsRowsWholeWithAnyChoiceOfFeatures) {
    Language const language = GetParam();
    guitest::AcceptedWords const kept = WordsKept(language.code);
    std::set<std::string> const pending = PendingPages(language.code);
    MainDialog* const dialog = OpenAt1024x768();
    ASSERT_NE(dialog, nullptr);
    std::vector<PdFullyEquipped> const& sets = PdFullyEquippedSets();
    auto const fullest = std::max_element(
        sets.begin(), sets.end(),
        [](auto const& a, auto const& b) { return a.accessories.size() < b.accessories.size(); });
    ASSERT_NE(fullest, sets.end());
    for (Profile const& profile : {Profile{"none", {}}, Profile{fullest->name, fullest->picks}}) {
        SCOPED_TRACE(profile.name);
        Install(m_window.app, profile, 0);
        auto const general = std::find_if(
            dialog->GetPanels().begin(), dialog->GetPanels().end(),
            [](MainDialog::PanelEntry const& entry) { return PdPageName(entry) == "general"; });
        ASSERT_NE(general, dialog->GetPanels().end());
        ASSERT_TRUE(dialog->SelectPanel(&*general));
        GenericPanel* const panel = m_window.General();
        ASSERT_NE(panel, nullptr);
        std::vector<AreaRow> const rows = AreaRows(dialog, panel);
        std::vector<AreaRow> const widths = WidestFirst(rows);
        ASSERT_GE(widths.size(), 5u);
        std::list<PanelFeatureEntry> widest = panel->GetDefaultFeatures();
        for (std::size_t k = 0; k < 5; ++k) widest.push_back(widths[k].entry);
        std::list<PanelFeatureEntry> const spins = SevenSpinRows(panel);
        ASSERT_EQ(spins.size(), panel->GetDefaultFeatures().size() + 7);
        struct Choice {
            char const* name;
            std::list<PanelFeatureEntry> features;
            bool placesAll;  // the rows fit two columns at the window's opening size
        };
        for (Choice const& choice :
             {Choice{"all-features", panel->GetAvailableCustomFeatures(), false},
              Choice{"widest-five", widest, false},
              Choice{"seven-spin-rows", spins, profile.accessories.empty()}}) {
            std::list<PanelFeatureEntry> dropped;
            panel->BuildCustomControls(choice.features, false, &dropped);
            ASSERT_TRUE(guitest::WaitForLayout(dialog));
            std::string const shownAs = std::string("general-") + choice.name;
            std::string const withRoom = RowDroppedWithRoom(panel, rows, dropped, choice.name);
            if (!withRoom.empty() && pending.contains(shownAs))
                std::cout << "set aside (layout_walk_pending.txt), " << withRoom << "\n";
            else
                EXPECT_EQ(withRoom, "");
            if (!choice.placesAll) dropped.clear();
            for (PanelFeatureEntry const& entry : dropped)
                if (pending.contains(shownAs))
                    std::cout << "set aside (layout_walk_pending.txt), " << shownAs << "-"
                              << language.code << ": dropped " << entry.panelName << " "
                              << entry.featureId << "\n";
                else
                    ADD_FAILURE() << choice.name << ": dropped " << entry.panelName << " "
                                  << entry.featureId;
            ExpectAreaRowsWhole(panel, choice.name);
            ExpectGeneralPageWhole(dialog, panel, language, kept, pending,
                                   profile.name + "-" + choice.name);
        }
        panel->BuildCustomControls({}, false, nullptr);
    }
}

// A stapler, a punch unit and the envelope fusing unit set on the Options page and kept before the
// window opens: the General page's rows take only the room its notice and quick-print group
// leave, so on every page the window keeps its best size inside the display, OK and Cancel on it.
TEST_P(SettingsWindowLayout, OpensInsideTheWorkAreaWithAccessoriesOnTheRecord) {
    Language const language = GetParam();
    ASSERT_TRUE(guitest::SetScreenSize(wxSize(1024, 768)));
    m_window.app.ChangeLanguage(language.language);
    m_window.app.InitForPrinter(kQueue, PdGetCoreDefaults(), nullptr);
    ASSERT_TRUE(
        PdPickAccessories(m_window.app,
                          {Installed<DtStapler>(PdStapler_e::kCV_FS20),
                           Installed<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_4H),
                           Installed<DtEnvelopeFusingUnit>(PdEnvelopeFusingUnit_e::kInstalled)},
                          0));
    m_window.app.SaveInstallableOptions();
    MainDialog* const dialog = m_window.Open(kQueue);
    ASSERT_NE(dialog, nullptr);
    // The rules keep all three together.
    ASSERT_EQ(PdInstalledAccessories(m_window.app.GetInstallableOptions()),
              (std::vector<std::string>{"Stapler", "PunchUnit", "EnvelopeFusingUnit"}));
    wxRect const workArea = wxGetClientDisplayRect();
    wxSize const best(MainDialog::kBestWidth, MainDialog::kBestHeight);
    std::vector<MainDialog::PanelEntry>& panels = dialog->GetPanels();
    for (MainDialog::PanelEntry& entry : panels) {
        if (entry.Button() == nullptr || !entry.Button()->IsShown()) continue;
        SCOPED_TRACE(PdPageName(entry) + "-" + language.code);
        ASSERT_TRUE(dialog->SelectPanel(&entry));
        ASSERT_TRUE(guitest::WaitForPaint(dialog));
        wxRect const frame = dialog->GetScreenRect();
        EXPECT_EQ(frame.GetSize(), best);
        EXPECT_TRUE(workArea.Contains(frame))
            << frame.x << "," << frame.y << " " << frame.width << "x" << frame.height;
        wxRect const inside(dialog->ClientToScreen(wxPoint()), dialog->GetClientSize());
        ExpectOkAndCancelInside(dialog, inside.Intersect(workArea));
        if (!PdIsGenericPanel(entry.Panel())) continue;
        EXPECT_EQ(guitest::FindLayoutFaults(dialog), std::vector<std::string>());
        guitest::SaveScreenshot(std::string("settings-window-accessories-") + language.code,
                                dialog);
    }
}

// Each largest set of accessories a user can install at once, picked on the Options page as a
// user picks them (so the rules bring the set's pages and rows), every page walked. Most pages
// show none of the accessories: a state whose shown windows a set before showed alike in this
// process looks alike to every check and is passed over, each set's own states checked.
TEST_P(SettingsWindowFullyEquipped, EveryPageFitsAt1024x768) {
    FullyEquippedGroup const& param = GetParam();
    MainDialog* const dialog = OpenAt1024x768(param.language);
    ASSERT_NE(dialog, nullptr);
    CheckedStates checked;
    std::vector<PdFullyEquipped> const& sets = PdFullyEquippedSets();
    for (std::size_t index = param.group; index < sets.size(); index += kFullyEquippedGroups) {
        PdFullyEquipped const& set = sets[index];
        SCOPED_TRACE(set.name);
        ASSERT_TRUE(PdPickAccessories(m_window.app, set.picks, 0));
        guitest::WaitForIdle();
        EXPECT_EQ(PdInstalledAccessories(m_window.app.GetInstallableOptions()), set.accessories);
        WalkPages(dialog, param.language, set.name.c_str(), {}, &checked);
    }
}

// On a display smaller than its best size the window takes the display's work area, its OK and
// Cancel on it; on one large enough it keeps its best size, centred.
TEST_F(SettingsWindowOnADisplay, LiesInsideTheWorkAreaWithOkAndCancelOnIt) {
    struct Case {
        wxSize screen;
        wxSize window;
    };
    wxSize const best(MainDialog::kBestWidth, MainDialog::kBestHeight);
    Case const cases[] = {
        {wxSize(1920, 1080), best},
        {wxSize(1024, 768), best},
        {wxSize(640, 480), wxSize(640, 480)},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.screen.x);
        ASSERT_TRUE(guitest::SetScreenSize(c.screen));
        PdSettingsWindowOnQueue window;
        MainDialog* const dialog = window.Open(kQueue);
        ASSERT_NE(dialog, nullptr);
        wxRect const screen(c.screen);
        wxRect const frame = dialog->GetScreenRect();
        EXPECT_EQ(frame.GetSize(), c.window);
        EXPECT_TRUE(screen.Contains(frame)) << frame.x << "," << frame.y;
        EXPECT_NEAR(frame.x, screen.GetRight() - frame.GetRight(), 1) << "centred";
        ExpectOkAndCancelInside(dialog, screen);
        guitest::SaveScreenshot("settings-window-" + std::to_string(c.screen.x), dialog);
        // The customise dialogs, placed beside the page by their own rule, stay on the display.
        auto const insideTheScreen = [&](wxDialog* shown) {
            EXPECT_TRUE(guitest::WaitUntil([shown] { return shown->IsShownOnScreen(); }));
            EXPECT_TRUE(screen.Contains(shown->GetScreenRect()))
                << shown->GetTitle() << " at " << shown->GetScreenRect().x << ","
                << shown->GetScreenRect().y;
            shown->EndModal(wxID_CANCEL);
        };
        {
            guitest::ModalScript const hook(insideTheScreen);
            EXPECT_EQ(ShowCustomizePanelOrderDialog(&window.app), wxID_CANCEL);
        }
        {
            guitest::ModalScript const hook(insideTheScreen);
            EXPECT_EQ(ShowCustomizeGeneralPanelDialog(&window.app), wxID_CANCEL);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsWindowLayout, ::testing::ValuesIn(kLanguages),
                         [](::testing::TestParamInfo<Language> const& param) {
                             std::string name = param.param.code;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(Languages, SettingsWindowFullyEquipped,
                         ::testing::ValuesIn(FullyEquippedGroups()),
                         [](::testing::TestParamInfo<FullyEquippedGroup> const& param) {
                             std::string name = param.param.language.code;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name + "_" + std::to_string(param.param.group);
                         });

}  // namespace
