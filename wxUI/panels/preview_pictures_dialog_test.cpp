// The Sort/Group, Cover and Perfect binding pictures in the real main dialog at the trial's screen
// size: every state their settings reach through the rules draws a picture that tells it, never
// the build's flat placeholder, and the window shows it whole.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/preview/illustration_windows.h"
#include "wxUI/resources/image_table.h"

namespace {

// A file without its own picture is drawn by the build as a flat fill with a frame and a mark
// (image_table.h); where a picture holds one, it shows the fill at the file's middle, the frame at
// the middle of each edge and the mark near the top-left corner.
bool HoldsPlaceholderAt(wxImage const& picture, PdResourceImage const& file, int left, int top) {
    int const w = file.width;
    int const h = file.height;
    if (left < 0 || top < 0 || left + w > picture.GetWidth() || top + h > picture.GetHeight())
        return false;
    int const probes[][2] = {{w / 2, h / 2}, {w / 2, 0},     {0, h / 2},
                             {w - 1, h / 2}, {w / 2, h - 1}, {2, 2}};
    for (auto const& [x, y] : probes) {
        PdPlaceholderPixel const drawn = PdPlaceholderPixelAt(file, x, y);
        if (picture.GetRed(left + x, top + y) != drawn.red ||
            picture.GetGreen(left + x, top + y) != drawn.green ||
            picture.GetBlue(left + x, top + y) != drawn.blue)
            return false;
    }
    return true;
}

std::uint32_t Rgb(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red << 16 | green << 8 | blue);
}

// The files by the colour of their placeholder's fill.
std::multimap<std::uint32_t, PdResourceImage const*> const& PlaceholderFills() {
    static auto const s_fills = [] {
        std::multimap<std::uint32_t, PdResourceImage const*> fills;
        for (PdResourceImage const& file : PdResourceImages()) {
            if (file.kind == PdImageKind_e::kClear || file.width < 8 || file.height < 8) continue;
            PdPlaceholderPixel const fill =
                PdPlaceholderPixelAt(file, file.width / 2, file.height / 2);
            fills.emplace(Rgb(fill.red, fill.green, fill.blue), &file);
        }
        return fills;
    }();
    return s_fills;
}

// The picture is not the null image, not the one white pixel that stands for a missing cover,
// and holds no placeholder anywhere.
::testing::AssertionResult DrawsNoPlaceholder(wxImage const& picture) {
    if (!picture.IsOk()) return ::testing::AssertionFailure() << "no picture";
    if (picture.GetWidth() * picture.GetHeight() <= 1)
        return ::testing::AssertionFailure() << "the one-pixel stand-in";
    auto const& fills = PlaceholderFills();
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            auto const [first, last] = fills.equal_range(
                Rgb(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)));
            for (auto it = first; it != last; ++it) {
                PdResourceImage const& file = *it->second;
                if (HoldsPlaceholderAt(picture, file, x - file.width / 2, y - file.height / 2))
                    return ::testing::AssertionFailure()
                           << "the placeholder of " << file.names << " at " << x - file.width / 2
                           << ", " << y - file.height / 2;
            }
        }
    return ::testing::AssertionSuccess();
}

// One setting the walk turns: its values in the order tried.
struct Dimension {
    std::string name;
    std::size_t count;
    std::function<void(PrinterDriverApp&, std::size_t)> set;
};

template <typename Dt, typename Value>
Dimension Turn(std::string name, std::vector<Value> values) {
    std::size_t const count = values.size();
    return {std::move(name), count, [values](PrinterDriverApp& app, std::size_t index) {
                app.SetValueWithUndo<Dt>(values[index]);
            }};
}

struct Walk {
    wchar_t const* page;
    char const* window;
    std::vector<Dimension> dimensions;
};

Walk PerfectBindingWalk(wchar_t const* page, char const* window) {
    return {page,
            window,
            {Turn<DtPerfectBindMode>(
                 "mode", std::vector{PdPerfectBindMode_e::kNone, PdPerfectBindMode_e::kBlank,
                                     PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land,
                                     PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1}),
             Turn<DtPerfectBindDuplex>("cover duplex", std::vector{PdPerfectBindDuplex_e::kFalse,
                                                                   PdPerfectBindDuplex_e::kTrue})}};
}

Walk CoverWalk() {
    return {
        PdPanelName::kCover,
        "COVER_IMG_COVERPREVIEW",
        {Turn<DtDuplex>("duplex", std::vector{PdDuplex_e::kFalse, PdDuplex_e::kTrue}),
         Turn<DtFrontCoverTray>("front tray",
                                std::vector{PdFrontCoverTray_e::kNone, PdFrontCoverTray_e::kTray1}),
         Turn<DtFrontCoverPrinted>("front printed", std::vector{PdFrontCoverPrinted_e::kFalse,
                                                                PdFrontCoverPrinted_e::kTrue}),
         Turn<DtPIFrontCoverTray>("inserter front", std::vector{PdPIFrontCoverTray_e::kNone,
                                                                PdPIFrontCoverTray_e::kPITray1}),
         Turn<DtBackCoverTray>("back tray",
                               std::vector{PdBackCoverTray_e::kNone, PdBackCoverTray_e::kTray2}),
         Turn<DtBackCoverPrinted>("back printed", std::vector{PdBackCoverPrinted_e::kFalse,
                                                              PdBackCoverPrinted_e::kTrue}),
         Turn<DtPIBackCoverTray>("inserter back", std::vector{PdPIBackCoverTray_e::kNone,
                                                              PdPIBackCoverTray_e::kPITray2})}};
}

class PreviewPicturesInMainDialogTest : public MainDialogTest {
protected:
    void InstallEveryAccessory() {
        PdInstallableOptions& options = app.GetInstallableOptions();
        options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
        options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
        options.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK10_4H);
        options.Member<DtStacker>().Set(PdStacker_e::kCV_LS20);
        options.Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
        options.Member<DtTrimUnit>().Set(PdTrimUnit_e::kCV_TU10);
        options.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kCV_CR10);
        options.Member<DtPostInserter>().Set(PdPostInserter_e::kCV_PI10);
        options.Member<DtPaperSources>().Set(PdPaperSources_e::kCV_PF20_MB10);
    }

    // The walk's picture window on its page, shown; null on a failure.
    static wxWindow* ShowPage(MainDialog* dialog, Walk const& walk) {
        MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(walk.page);
        if (entry == nullptr || !entry->Button()->IsShown() || !dialog->SelectPanel(entry)) {
            ADD_FAILURE() << wxString(walk.page) << " is not on the tool bar";
            return nullptr;
        }
        guitest::WaitForIdle();
        wxWindow* const window = wxWindow::FindWindowByName(walk.window, entry->Panel());
        EXPECT_NE(window, nullptr);
        return window;
    }

    // The window shows the record's picture, never a placeholder, and whole.
    void ExpectPictureWhole(wxWindow* window, Walk const& walk) {
        PdIllustrationWindow const* const row = PdFindIllustrationWindow(walk.window);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(window->IsShownOnScreen());
        wxSize const room = window->GetClientSize();
        EXPECT_TRUE(DrawsNoPlaceholder(row->image(app.GetCoreData(), room)));
        wxImage const shown = PdIllustrationPicture(*row, app.GetCoreData(), room);
        ASSERT_TRUE(shown.IsOk());
        EXPECT_LE(shown.GetWidth(), room.x) << "the picture is not cut";
        EXPECT_LE(shown.GetHeight(), room.y) << "the picture is not cut";
    }

    // Every combination of the walk's values, each set as a user sets it, so that the rules
    // repair what they refuse; then the page as it shows the last one.
    void WalkEveryState(MainDialog* dialog, Walk const& walk, std::string const& language) {
        SCOPED_TRACE(walk.window);
        wxWindow* const window = ShowPage(dialog, walk);
        ASSERT_NE(window, nullptr);
        std::size_t states = 1;
        for (Dimension const& dimension : walk.dimensions) states *= dimension.count;
        for (std::size_t state = 0; state < states; ++state) {
            std::string said;
            for (std::size_t rest = state, i = 0; i < walk.dimensions.size(); ++i) {
                Dimension const& dimension = walk.dimensions[i];
                dimension.set(app, rest % dimension.count);
                said += dimension.name + " " + std::to_string(rest % dimension.count) + ", ";
                rest /= dimension.count;
            }
            SCOPED_TRACE(said);
            guitest::WaitForIdle();
            ASSERT_NO_FATAL_FAILURE(ExpectPictureWhole(window, walk));
        }
        Shoot(dialog, window, walk, language);
    }

    // The page in another language: the layout moves, the picture still shows whole.
    void Revisit(MainDialog* dialog, Walk const& walk, std::string const& language) {
        SCOPED_TRACE(walk.window + (" in " + language));
        wxWindow* const window = ShowPage(dialog, walk);
        ASSERT_NE(window, nullptr);
        ASSERT_NO_FATAL_FAILURE(ExpectPictureWhole(window, walk));
        Shoot(dialog, window, walk, language);
    }

    static void Shoot(MainDialog* dialog, wxWindow* window, Walk const& walk,
                      std::string const& language) {
        EXPECT_TRUE(guitest::WaitForPaint(window));
        guitest::SaveScreenshot("preview-pictures-" + wxString(walk.page).utf8_string() + "-" +
                                    walk.window + "-" + language,
                                dialog);
    }
};

TEST_F(PreviewPicturesInMainDialogTest, EveryStateWithEveryAccessoryDrawsItsPicture) {
    InstallEveryAccessory();
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    Walk const walks[] = {
        {PdPanelName::kFinishing,
         "FINISHING_IMG_COLLATE",
         {Turn<DtCollate>("collate", std::vector{PdCollate_e::kSort, PdCollate_e::kGroup})}},
        PerfectBindingWalk(PdPanelName::kPerfectBinding,
                           "PERFECTBINDING_IMG_PERFECTBINDINGPREVIEW"),
        PerfectBindingWalk(PdPanelName::kCover, "COVER_IMG_PERFECTBINDINGPREVIEW"),
        CoverWalk(),
    };
    app.ChangeLanguage(PdLanguage_German);
    for (Walk const& walk : walks) ASSERT_NO_FATAL_FAILURE(WalkEveryState(dialog, walk, "de"));
    for (auto const& [language, name] :
         {std::pair{PdLanguage_Japanese, "ja"}, std::pair{PdLanguage_Korean, "ko"}}) {
        app.ChangeLanguage(language);
        for (Walk const& walk : walks) ASSERT_NO_FATAL_FAILURE(Revisit(dialog, walk, name));
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

// With the binder alone the Cover page keeps perfect binding and shows its picture.
TEST_F(PreviewPicturesInMainDialogTest, WithTheBinderAloneTheCoverPageDrawsBothPictures) {
    app.GetInstallableOptions().Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    app.ChangeLanguage(PdLanguage_German);
    ASSERT_NO_FATAL_FAILURE(WalkEveryState(dialog, CoverWalk(), "binder-de"));
    ASSERT_NO_FATAL_FAILURE(WalkEveryState(
        dialog, PerfectBindingWalk(PdPanelName::kCover, "COVER_IMG_PERFECTBINDINGPREVIEW"),
        "binder-de"));
    app.ChangeLanguage(PdLanguage_USEnglish);
}

}  // namespace
