// The dialogs the main dialog opens, opened again and again in every language as a user meets
// them: laid out before they show, at the same place every time (centred on the main dialog, or
// the customise dialogs beside their page), on the display, every button labelled and no text
// cut.

#include <wx/button.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "wxUI/controls/window_helpers.h"
#include "wxUI/controls/work_area.h"
#include "wxUI/panels/customize_general_panel_dialog.h"
#include "wxUI/panels/customize_panel_order_dialog.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/secure_print_prompt.h"
#include "wxUI/panels/shared/paper_extensions_dialog.h"
#include "wxUI/panels/testing/password_dialog_typing.h"
#include "wxUI/testing/layout_check.h"

namespace {

// Twenty openings over nine languages give the first two languages three turns and the others two,
// so each language is compared with itself at least once.
constexpr int kOpenings = 20;
// A window manager's rounding; none runs here.
constexpr int kCentreTolerance = 1;
// Taken in turn, so the language changes between one opening and the next.
constexpr PdLanguage_e kLanguages[] = {
    PdLanguage_USEnglish, PdLanguage_French,
    PdLanguage_Italian,   PdLanguage_German,
    PdLanguage_Spanish,   PdLanguage_SimplifiedChinese,
    PdLanguage_Korean,    PdLanguage_TraditionalChinese,
    PdLanguage_Japanese,
};

// Holds the checks shared by all the dialogs. A failed ASSERT in CheckShown leaves only that
// helper, so the test asks HasFailure before it goes on.
class DialogGeometryTest : public MainDialogTest {
protected:
    // What a user would find wrong in the shown dialog over the main dialog.
    static void CheckShown(wxDialog* dialog, wxWindow* main, bool centred) {
        ASSERT_TRUE(guitest::WaitUntil([dialog] { return dialog->IsShownOnScreen(); }));
        ASSERT_TRUE(guitest::WaitForLayout(dialog));
        EXPECT_TRUE(TvCcGetWorkArea(dialog).Contains(dialog->GetScreenRect()));
        // Centres are compared because the two windows differ in size: a dialog at (300, 200) of
        // 401 by 300 has its centre at (500, 350), the odd pixel dropped.
        wxPoint const centre = dialog->GetScreenRect().GetPosition() + dialog->GetSize() / 2;
        wxPoint const mainCentre = main->GetScreenRect().GetPosition() + main->GetSize() / 2;
        if (centred) {
            EXPECT_LE(std::abs(centre.x - mainCentre.x), kCentreTolerance) << "centred across";
            EXPECT_LE(std::abs(centre.y - mainCentre.y), kCentreTolerance) << "centred down";
        }
        std::vector<wxWindow*> buttons;
        TvCcCollectWindows(dialog, wxCLASSINFO(wxButton), buttons);
        for (wxWindow* button : buttons) {
            // Hidden buttons may lack a label or a proper size, as the user doesn't see them.
            if (!button->IsShown()) continue;
            EXPECT_FALSE(button->GetLabel().empty()) << button->GetName();
            // The best size is what the label needs, so a smaller button would cut its text.
            EXPECT_GE(button->GetSize().x, button->GetBestSize().x) << button->GetLabel();
            EXPECT_GE(button->GetSize().y, button->GetBestSize().y) << button->GetLabel();
        }
        // Compared with an empty list so that a failure prints the faults found.
        EXPECT_EQ(guitest::FindLayoutFaults(dialog), std::vector<std::string>{});
    }
};

// One row of the test table. open must not return before its dialog has ended, since the checks
// run inside the modal loop; name becomes part of the test's name and so has to be unique and free
// of spaces.
struct DialogKind {
    char const* name;
    bool centred;
    std::function<void(PrinterDriverApp&, wxWindow* main)> open;
    // Brings the shown dialog to where it says what is wrong (null: it never does); false when
    // it does not get there.
    std::function<bool(wxDialog*)> upset = nullptr;
};

// The results of the openers are dropped because only the geometry matters here. Just the first
// row has an upset step.
DialogKind const kDialogKinds[] = {
    {"SecurePrint", true,
     [](PrinterDriverApp& a, wxWindow* main) {
         static_cast<void>(PdAskSecurePrintPassword(&a, main));
     },
     [](wxDialog* dialog) { return TypeWrongPasswordDialogEntries(dialog); }},
    {"CustomSize", true,
     [](PrinterDriverApp& a, wxWindow*) {
         ShowPaperExtensionsDialog(&a, PaperExtensions_AddCustomSize);
     }},
    {"TrimLineSize", true,
     [](PrinterDriverApp& a, wxWindow*) {
         ShowPaperExtensionsDialog(&a, PaperExtensions_TrimLine);
     }},
    {"CustomiseGeneral", false,
     [](PrinterDriverApp& a, wxWindow*) {
         static_cast<void>(ShowCustomizeGeneralPanelDialog(&a));
     }},
    {"PanelOrder", false,
     [](PrinterDriverApp& a, wxWindow*) { static_cast<void>(ShowCustomizePanelOrderDialog(&a)); }},
};

class EachDialog : public DialogGeometryTest, public testing::WithParamInterface<DialogKind> {};

TEST_P(EachDialog, OpensWholeAtItsPlaceEveryTimeInEveryLanguage) {
    DialogKind const& kind = GetParam();
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    // A fixed place and size for the main dialog, since every other position is measured against
    // it.
    ASSERT_TRUE(guitest::ShowAt(main, wxRect(0, 0, 1024, 768)));
    // Places are kept for each language apart, because labels of different length may give a
    // dialog another size.
    std::map<PdLanguage_e, wxRect> firstPlace;
    std::map<PdLanguage_e, wxRect> firstUpsetPlace;
    for (int opening = 0; opening < kOpenings; ++opening) {
        // Opening 9 starts again with the first language, and opening 19 uses the second.
        PdLanguage_e const language =
            kLanguages[static_cast<std::size_t>(opening) % std::size(kLanguages)];
        SCOPED_TRACE(testing::Message() << "opening " << opening << ", language " << language);
        app.ChangeLanguage(language);
        // Tells a dialog that passed its checks from one that never opened, whose script would not
        // have run at all.
        bool shown = false;
        guitest::ModalScript const script([&](wxDialog* dialog) {
            shown = true;
            CheckShown(dialog, main, kind.centred);
            // emplace keeps the rectangle of the language's first opening and returns it on later
            // ones, where isFirst is false.
            auto const [first, isFirst] = firstPlace.emplace(language, dialog->GetScreenRect());
            if (!isFirst) {
                EXPECT_EQ(dialog->GetScreenRect(), first->second) << "as before";
            }
            // Left out after a failure, as the grown dialog is measured against a first place that
            // may already be wrong.
            if (kind.upset != nullptr && !HasFailure()) {
                SCOPED_TRACE("saying what is wrong");
                EXPECT_TRUE(kind.upset(dialog));
                // It grows downwards, its top left corner and width kept.
                CheckShown(dialog, main, false);
                wxRect const upset = dialog->GetScreenRect();
                EXPECT_EQ(upset.GetTopLeft(), first->second.GetTopLeft());
                EXPECT_EQ(upset.GetWidth(), first->second.GetWidth());
                EXPECT_GT(upset.GetHeight(), first->second.GetHeight());
                // The grown rectangle has its own map, so that it too must be the same at each
                // opening in a language.
                auto const [firstUpset, isFirstUpset] = firstUpsetPlace.emplace(language, upset);
                if (!isFirstUpset) {
                    EXPECT_EQ(upset, firstUpset->second) << "as before";
                }
            }
            // Without this the opener below would not return.
            if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
        });
        kind.open(app, main);
        EXPECT_TRUE(shown);
        // Later openings would most likely repeat the same failure; leaving the loop still reaches
        // the language reset.
        if (HasFailure()) break;
    }
    // The loop would otherwise end in French, or in whichever language failed.
    app.ChangeLanguage(PdLanguage_USEnglish);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EachDialog, testing::ValuesIn(kDialogKinds),
                         [](testing::TestParamInfo<DialogKind> const& kind) {
                             return std::string(kind.param.name);
                         });

}  // namespace
