// The panels' lists as a user meets them in every language at the window's opening size, filled
// with every value their choices offer: no column title or cell text cut, and columns wider than
// their list reached by a horizontal scroll bar.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/features/feature_definitions.h"
#include "core/model/page_range.h"
#include "core/model/setting_values.h"
#include "core/model/tray_lists.h"
#include "device/host_manager.h"
#include "device/web_test_support.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/controls/list_ctrl.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/settings_resources.h"
#include "wxUI/panels/testing/per_page_list.h"
#include "wxUI/testing/gui_harness.h"
#include "wxUI/testing/list_faults.h"

namespace {

struct ListLanguage {
    PdLanguage_e language;
    char const* code;
};

constexpr ListLanguage kListLanguages[] = {
    {PdLanguage_USEnglish, "en"}, {PdLanguage_French, "fr"},
    {PdLanguage_Italian, "it"},   {PdLanguage_German, "de"},
    {PdLanguage_Spanish, "es"},   {PdLanguage_SimplifiedChinese, "zh-cn"},
    {PdLanguage_Korean, "ko"},    {PdLanguage_TraditionalChinese, "zh-tw"},
    {PdLanguage_Japanese, "ja"},
};

const wxRect kOpeningSize(0, 0, 1024, 768);

// The print types a page row can take (the tab kinds above belong to the tab panel).
constexpr unsigned char kPageRowPrintTypes = 5;

// A row of every print type on every tray.
void FillPageRows(PrinterDriverApp& app) {
    PdTrayRanges_t entries;
    unsigned short page = 1;
    for (unsigned char type = 0; type < kPageRowPrintTypes; ++type) {
        for (unsigned char tray = 0; tray < gc_dfPPSInputSlot.optionCount; ++tray) {
            PdRangeOf<PdTrayData> entry;
            entry.m_value.m_nPrintType = PdEnumOfNumber<PdPPSPrintType_e>(type);
            entry.m_value.m_nTray = PdEnumOfNumber<PdPPSInputSlot_e>(tray);
            entry.m_ranges = {{page, page}};
            entries.push_back(entry);
            ++page;
        }
    }
    PdStorePerPageList(app.GetCoreData(), entries);
}

// A profile of every media type, weight, colour and weight unit, with a long name.
void FillProfiles(PrinterDriverApp& app) {
    unsigned const count =
        std::max({gc_dfMediaTypeAuto.optionCount, gc_dfMediaWeightAuto.optionCount,
                  gc_dfMediaColorAuto.optionCount, gc_dfWeightUnitAuto.optionCount,
                  gc_dfFeedDir.optionCount});
    for (unsigned k = 0; k < count; ++k) {
        PdPaperProfileData profile;
        profile.m_nIndex = static_cast<unsigned short>(k + 1);
        std::snprintf(profile.m_szName, sizeof profile.m_szName,
                      "Recycled paper for the booklet covers %u", k + 1);
        profile.m_nPageSize = PdEnumOfNumber<PdPageSize_e>(k % gc_dfPageSize.optionCount);
        profile.m_nWidth = 210000 + k;
        profile.m_nHeight = 297000 + k;
        profile.m_nFeedDir = PdEnumOfNumber<PdFeedDir_e>(k % gc_dfFeedDir.optionCount);
        profile.m_nMediaType =
            PdEnumOfNumber<PdMediaTypeAuto_e>(k % gc_dfMediaTypeAuto.optionCount);
        profile.m_nMediaWeight =
            PdEnumOfNumber<PdMediaWeightAuto_e>(k % gc_dfMediaWeightAuto.optionCount);
        profile.m_nMediaColor =
            PdEnumOfNumber<PdMediaColorAuto_e>(k % gc_dfMediaColorAuto.optionCount);
        profile.m_nWeightUnit =
            static_cast<PdWeightUnitAuto_e>(k % gc_dfWeightUnitAuto.optionCount);
        profile.m_nPrepunched = PdEnumOfNumber<PdMediaPrepunchedAuto_e>(k % 2);
        std::string const colour = "Pale lavender " + std::to_string(k % 100);
        colour.copy(profile.m_szCustomMediaColorName, sizeof profile.m_szCustomMediaColorName - 1);
        app.GetPaperProfiles().push_back(profile);
    }
}

// Long form names, in three scripts, each on a row with long page ranges; all fit the job that
// FillPageForms sets up.
constexpr char kStoredForms[] =
    "5\tLetterhead of the board with the footer of the annual report\t1\tA4\t1200\t8\tColor\n"
    "7\tBriefkopf der Geschäftsführung für Rundschreiben\t3\tA4\t1200\t8\tColor\n"
    "9\t社外向け会議資料の表紙と裏表紙\t2\tA4\t1200\t8\tColor\n";
constexpr std::pair<unsigned, char const*> kPageForms[] = {
    {5, "1-3,5,7,9,11-15,17,19,21-25"}, {7, "4,6,8,10,16,18,20,26-40"}, {9, "41-9999"}};

// The loopback printer whose form store the Forms page reads; null web server when it could not
// start.
webtest::Printer* s_formsPrinter = nullptr;

void FillPageForms(PrinterDriverApp& app) {
    app.GetDeviceAccessSettings() = s_formsPrinter->Access();
    HostManager::SetHostState("127.0.0.1", true);
    s_formsPrinter->web->Reset();
    s_formsPrinter->web->Script("/wcd/cgi-bin/get_archive_jobs.cgi",
                                WebOk(kStoredForms, "text/plain; charset=utf-8"));
    PdCoreData& record = app.GetCoreData();
    record.Member<DtResolution>().Set(PdResolution_e::k1200dpi);
    record.Member<DtScreeningMode>().Set(PdScreeningMode_e::kFixed);
    record.Member<DtColorMode>().Set(PdColorMode_e::kAuto);
    PdFormRanges_t entries;
    for (auto const& [id, pages] : kPageForms) {
        PdRangeOf<unsigned int> entry;
        entry.m_value = id;
        PdNormalizePageRangeText(pages, &entry.m_ranges, kNoPageLimit, 9999, 1);
        entries.push_back(entry);
    }
    EXPECT_TRUE(PdEncodeFromList(entries, record.Member<DtPageSpecificForms>().Data(),
                                 DtPageSpecificForms::kSize, nullptr));
}

// The rows of the shown lists below the window: the check has texts to look at.
std::uint64_t ShownRows(wxWindow* window) {
    if (!window->IsShown()) return 0;
    std::uint64_t rows = 0;
    if (auto* list = wxDynamicCast(window, TvCcListCtrl)) rows += list->GetRowCount();
    for (wxWindow* child : window->GetChildren()) rows += ShownRows(child);
    return rows;
}

struct ListPanel {
    wchar_t const* className;
    std::function<void(PrinterDriverApp&)> fill;
    bool readsThePrinter = false;
    // A list whose columns the panel gives fixed widths: half the list each on the Forms page,
    // as its design has it, so a longer text there ends with an ellipsis; its titles must fit.
    char const* fixedColumnsList = nullptr;
};

void PrintTo(ListPanel const& panel, std::ostream* out) { *out << wxString(panel.className); }

ListPanel const kListPanels[] = {
    {PdPanelName::kTraysPps, FillPageRows},
    {PdPanelName::kPaper, FillProfiles},
    {PdPanelName::kForms, FillPageForms, true, "FORMS_LIST_FORMSPERPAGESETTINGS"},
};

class ListColumns : public guitest::FrameTest, public ::testing::WithParamInterface<ListPanel> {
protected:
    static void SetUpTestSuite() {
        s_formsPrinter = webtest::StartPrinter("127.0.0.1", true).release();
    }
    static void TearDownTestSuite() {
        delete s_formsPrinter;
        s_formsPrinter = nullptr;
    }
    void SetUp() override {
        guitest::FrameTest::SetUp();
        if (GetParam().readsThePrinter && s_formsPrinter->web == nullptr)
            GTEST_SKIP() << s_formsPrinter->why;
        PdInitSettingsResources();
        PdInitPanelTestResources();
    }

private:
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

TEST_P(ListColumns, HoldTheirTitlesAndTextsInEveryLanguage) {
    for (auto const& [language, code] : kListLanguages) {
        SCOPED_TRACE(code);
        PdPanelTestApp world;
        world.app.ChangeLanguage(language);
        GetParam().fill(world.app);
        auto const host = std::make_unique<PdPanelTestHost>(&world.app, kOpeningSize);
        wxWindow* const panel = host->CreatePanel(GetParam().className);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(guitest::ShowAt(host.get(), kOpeningSize));
        ASSERT_TRUE(host->SelectPanel(GetParam().className));
        ASSERT_TRUE(guitest::WaitForPaint(panel));
        EXPECT_GT(ShownRows(panel), 0u) << "the filled rows show";
        std::string faults;
        std::string const shortened =
            GetParam().fixedColumnsList != nullptr
                ? "(" + std::string(GetParam().fixedColumnsList) + "): cell of column"
                : std::string();
        for (std::string const& finding : guitest::FindCutListColumns(panel))
            if (shortened.empty() || finding.find(shortened) == std::string::npos)
                faults += "\n  " + finding;
        EXPECT_EQ(faults, "");
        guitest::SaveScreenshot(
            "lists-" + wxString(GetParam().className).utf8_string() + "-" + code, host.get());
    }
}

std::string ListPanelName(::testing::TestParamInfo<ListPanel> const& panel) {
    return wxString(panel.param.className).utf8_string();
}

INSTANTIATE_TEST_SUITE_P(Panels, ListColumns, ::testing::ValuesIn(kListPanels), ListPanelName);

}  // namespace
