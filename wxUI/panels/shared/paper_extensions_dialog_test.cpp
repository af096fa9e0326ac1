// The paper extensions dialog over the real main dialog and application: each mode's single
// page, real typing and clicks on its fields, unit buttons and confirm button, and what reaches
// the record, the undo stack and the user's custom papers.

#include <wx/button.h>
#include <wx/notebook.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <list>
#include <optional>
#include <string>

#include "app/custom_papers_added.h"
#include "core/model/custom_papers.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/system_lookups.h"
#include "platform/locale.h"
#include "wxUI/binding/field_problem.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/shared/custom_size_pages.h"
#include "wxUI/panels/shared/paper_extensions_dialog.h"
#include "wxUI/testing/typing.h"

namespace {

// Three length scales meet in these tests: the record counts 10000 to the millimetre, a page's
// spin control 5000, and the paper list 1000. So 250 mm is 2500000 in the record, 1250000 in the
// field and 250000 in a paper entry.
constexpr unsigned int kRecordUnitsPerMillimetre = 10000;
constexpr unsigned int kPageUnitsPerMillimetre = 5000;

// Before the application asks for the default paper, which is otherwise decided once per
// process.
struct MeasurementSystem {
    // Setting the override alone would not reach an answer that was already looked up, so the
    // remembered lookups are dropped with it and the next request for the default paper is decided
    // afresh.
    explicit MeasurementSystem(char const* system) {
        TvOverrideLocaleMeasurementSystem(system);
        PdForgetSystemLookupsForTesting();
    }
    // The cases after, of other suites too, meet the environment's system again.
    ~MeasurementSystem() {
        // An empty optional takes the override away, and forgetting the lookups keeps a paper
        // decided under it from outliving this object.
        TvOverrideLocaleMeasurementSystem(std::nullopt);
        PdForgetSystemLookupsForTesting();
    }
};

// The order of the bases matters. C++ builds them from left to right, so the measurement system is
// in force before the main dialog fixture is built, and it is put back only after that fixture is
// gone.
class PaperExtensionsDialogTest : private MeasurementSystem, public MainDialogTest {
protected:
    using Script = std::function<void(PaperExtensionsDialog*)>;

    // With "Metric" the add page starts at 210 x 297 mm, the size the tests of this fixture
    // expect. A derived fixture passes another system through the same parameter.
    explicit PaperExtensionsDialogTest(char const* system = "Metric") : MeasurementSystem(system) {}

    // The measuring unit is set before a test can open the dialog for the first time, because the
    // pages take their starting unit at that moment.
    void SetUp() override {
        app.GetPreferences().measureUnit.SetVal(PdNumberOf(PdMeasureUnit_e::kMetric));
        ASSERT_NE(Open(), nullptr);
    }

    // Opens the dialog in the mode with the script inside its modal loop; whether it was shown.
    // A script that leaves the dialog open has it ended without applying anything.
    bool Run(int mode, Script const& script) {
        // Stays false when no modal dialog comes up, which is how a test tells that a mode shows
        // nothing.
        bool shown = false;
        // The hook must exist before the dialog is requested: ShowPaperExtensionsDialog blocks in
        // the modal loop, and the script can run only from inside it.
        guitest::ModalScript hook([&](wxDialog* dialog) {
            shown = true;
            auto* const paper = wxDynamicCast(dialog, PaperExtensionsDialog);
            // EXPECT rather than ASSERT, since a failed ASSERT returns from the lambda and would
            // skip the EndModal below, leaving the modal loop running. An ASSERT inside the script
            // returns from the script alone, so the dialog is still ended.
            EXPECT_NE(paper, nullptr);
            EXPECT_TRUE(guitest::WaitUntil([dialog] { return dialog->IsShownOnScreen(); }));
            EXPECT_TRUE(guitest::WaitForLayout(dialog));
            if (paper != nullptr) script(paper);
            // Reached with the dialog still modal when the script neither confirmed nor cancelled.
            // wxID_ABORT is neither of those two answers, and a dialog the script has already
            // ended is left alone.
            if (dialog->IsModal()) dialog->EndModal(wxID_ABORT);
        });
        ShowPaperExtensionsDialog(&app, mode);
        return shown;
    }

    // Gives null both when no window has the name and when the window is of another type, so a
    // caller that asks for a type needs one check for both.
    template <typename T = wxWindow>
    static T* Find(wxWindow* dialog, wxString const& name) {
        return dynamic_cast<T*>(dialog->FindWindow(name));
    }
    // A missing window yields a marker text with its name, so a comparison fails with a readable
    // message instead of following a null pointer.
    static wxString Label(wxWindow* dialog, wxString const& name) {
        wxWindow* const window = dialog->FindWindow(name);
        return window != nullptr ? window->GetLabel() : "<missing " + name + ">";
    }
    static wxButton* Ok(wxWindow* dialog) { return Find<wxButton>(dialog, "wxID_OK"); }

    // Replaces the field's text by typing, the field keeping the focus.
    static void TypeInto(wxWindow* field, char const* text) {
        ASSERT_NE(field, nullptr);
        // A spin control is a composite whose inner text control takes the keys, so focus and
        // selection have to go there.
        if (auto* spin = dynamic_cast<TvCcSpinCtrl*>(field)) field = spin->GetTextCtrl();
        ASSERT_TRUE(guitest::FocusAndSelectAll(field));
        // The deletion is a step of its own because typing an empty text would otherwise leave the
        // selected old text in place. Tests pass "" to clear a field.
        guitest::PressKey(WXK_DELETE);
        guitest::TypeText(text);
    }
    static void ClickOk(wxWindow* dialog) { guitest::Click(Ok(dialog)); }

    std::size_t UndoSteps() { return app.GetUndoSteps().size(); }
    // Width and height in micrometres.
    static PdPageSizeData CustomPaper(char const* name, unsigned int width, unsigned int height) {
        PdPageSizeData paper;
        paper.pageSize = kNoPageSize;
        paper.width = width;
        paper.height = height;
        std::strncpy(paper.name, name, sizeof paper.name - 1);
        return paper;
    }
    // Reads the stored papers anew on each call instead of looking in the application's page list,
    // so a test sees what was really written.
    static std::list<PdPageSizeData> StoredPapers() {
        std::list<PdPageSizeData> papers;
        ReadCustomPaperSizes(papers);
        return papers;
    }
    // Looks a name up by its page size code, so tests need not spell out the name the application
    // uses. An unknown code gives an empty string, which would pass for "no name typed", hence the
    // check in the caller that relies on it.
    wxString BuiltInName(unsigned int code) {
        for (PdPageSizeData const& entry : app.GetPageSizes())
            if (static_cast<unsigned int>(entry.pageSize) == code)
                return wxString::FromUTF8(entry.name);
        return {};
    }
};

TEST_F(PaperExtensionsDialogTest, EachModeShowsItsOnePageUnderItsTitleWithoutTabs) {
    struct Case {
        int mode;
        char const* title;
        char const* page;
        char const* confirm;
    } const cases[] = {
        {PaperExtensions_AddCustomSize, "Add Custom Size", "CUSTOMSIZE_PNL_ADDCUSTOMSIZE", "Add"},
        {PaperExtensions_PerfectBindCover, "Cover Custom Size Settings", "CUSTOMSIZE_PNL_PERFECT",
         "OK"},
        {PaperExtensions_TrimLine, "Trim Line Custom Size Settings", "CUSTOMSIZE_PNL_TRIMLINE",
         "OK"},
    };
    // Holds one panel more than the modes tested here show, so the loop below also proves that the
    // PostScript panel is absent in each of them.
    char const* const pages[] = {"CUSTOMSIZE_PNL_POSTSCRIPT", "CUSTOMSIZE_PNL_ADDCUSTOMSIZE",
                                 "CUSTOMSIZE_PNL_PERFECT", "CUSTOMSIZE_PNL_TRIMLINE"};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_TRUE(Run(c.mode, [&](PaperExtensionsDialog* dialog) {
            EXPECT_EQ(dialog->GetTitle(), c.title);
            EXPECT_EQ(dialog->GetParent(), ui.GetMainDialog());
            auto* const notebook = Find<wxNotebook>(dialog, "CUSTOMSIZE_NTB_CUSTOMSIZES");
            ASSERT_NE(notebook, nullptr);
            // The notebook exists but is hidden and has no pages, so the panel of the mode is
            // shown outside it and no tab appears.
            EXPECT_FALSE(notebook->IsShown());
            EXPECT_EQ(notebook->GetPageCount(), 0u);
            // The two sides are compared as truth values: the panel must be found for the expected
            // name and must not be found for the other three.
            for (char const* page : pages)
                EXPECT_EQ(dialog->FindWindow(page) != nullptr, std::strcmp(page, c.page) == 0)
                    << page;
            auto* const page = Find<CustomSizePanel>(dialog, c.page);
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->IsShownOnScreen());
            EXPECT_TRUE(page->IsActive());
            EXPECT_EQ(Ok(dialog)->GetLabel(), c.confirm);
            EXPECT_EQ(Label(dialog, "wxID_CANCEL"), "Cancel");
            // A dialog narrower than the page's best size would cut off its fields.
            EXPECT_GE(dialog->GetSize().x, page->GetBestSize().x);
            guitest::SaveScreenshot("paper_extensions_mode" + std::to_string(c.mode), dialog);
        }));
    }
}

TEST_F(PaperExtensionsDialogTest, InGermanEveryTextFitsItsPage) {
    // The language is changed before the dialog opens, so its texts are already German when it is
    // laid out.
    app.ChangeLanguage(PdLanguage_German);
    for (int mode : {PaperExtensions_AddCustomSize, PaperExtensions_PerfectBindCover,
                     PaperExtensions_TrimLine}) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(Run(mode, [&](PaperExtensionsDialog* dialog) {
            EXPECT_EQ(Label(dialog, "wxID_CANCEL"), "Abbrechen");
            // The dialog's first child is taken as the page, so this check depends on the page
            // being created ahead of the dialog's other children.
            wxWindow* const page = dialog->GetChildren().front();
            // Each label belongs to a different page and a mode shows one page, so two of the
            // three lookups give null and are skipped.
            for (wxWindow* label : {dialog->FindWindow("ADDCUSTOMSIZE_LBL_PAPERNAME"),
                                    dialog->FindWindow("PERFECT_LBL_WIDTH"),
                                    dialog->FindWindow("TRIMLINE_LBL_HEIGHTUNIT")}) {
                if (label == nullptr) continue;
                // A label smaller than its best size has its text cut. The next check covers a
                // label that has its full width but runs past the right edge of the page.
                EXPECT_GE(label->GetSize().x, label->GetBestSize().x) << label->GetName();
                EXPECT_LE(label->GetScreenRect().GetRight(), page->GetScreenRect().GetRight());
            }
            guitest::SaveScreenshot("paper_extensions_mode" + std::to_string(mode) + "_de", dialog);
        }));
    }
    // Fitting alone would also hold for English texts, so the title and one label are compared
    // with their German wording.
    EXPECT_TRUE(Run(PaperExtensions_PerfectBindCover, [&](PaperExtensionsDialog* dialog) {
        EXPECT_EQ(dialog->GetTitle(), "Benutzerdefiniertes Umschlagformat");
        EXPECT_EQ(Label(dialog, "PERFECT_LBL_WIDTH"), "Breite");
    }));
}

TEST_F(PaperExtensionsDialogTest, OtherModesShowNothingAndASecondRequestIsIgnored) {
    // For these values Run must return false, which means its hook never met a dialog. The empty
    // script would not matter if one did open.
    for (int mode : {0, 1, 5, -1}) EXPECT_FALSE(Run(mode, [](PaperExtensionsDialog*) {})) << mode;
    int nested = 0;
    EXPECT_TRUE(Run(PaperExtensions_PerfectBindCover, [&](PaperExtensionsDialog*) {
        // Should a second dialog open after all, this hook counts and ends it, so the test fails
        // on the count instead of waiting in a nested modal loop.
        guitest::ModalScript inner([&](wxDialog* second) {
            ++nested;
            second->EndModal(wxID_CANCEL);
        });
        // Both another mode and the mode already open are requested, as the refusal must not
        // depend on which of them is asked for.
        ShowPaperExtensionsDialog(&app, PaperExtensions_TrimLine);
        ShowPaperExtensionsDialog(&app, PaperExtensions_PerfectBindCover);
    }));
    EXPECT_EQ(nested, 0);
    // Proves that the block on a second request lasts only as long as the first dialog is open.
    EXPECT_TRUE(Run(PaperExtensions_TrimLine, [](PaperExtensionsDialog*) {}))
        << "closed, the dialog opens again";
    // Without an application the call has to return by itself. No hook is set here, so a dialog
    // that opened would wait for input.
    ShowPaperExtensionsDialog(nullptr, PaperExtensions_TrimLine);
}

TEST_F(PaperExtensionsDialogTest, UnitLabelsAndSizesFollowTheUnitWhichStaysPerPageClass) {
    EXPECT_TRUE(Run(PaperExtensions_AddCustomSize, [&](PaperExtensionsDialog* dialog) {
        EXPECT_TRUE(Find<PdCcRadioButton>(dialog, "ADDCUSTOMSIZE_RB_MM")->GetValue());
        EXPECT_EQ(Label(dialog, "ADDCUSTOMSIZE_LBL_PAPERNAME"), "Custom Paper Size Name");
        // The same 210 mm reads 21.00 cm, 8.268 inch (210 / 25.4) and 595 pt (595.28 rounded). The
        // upper height limit of 1200 mm is 3401.57 pt and is expected as 3401, not rounded up.
        // Millimetres come twice, to catch a loss on the way back from points, and the last row is
        // inch because the next opening must find that unit.
        struct Case {
            char const* button;
            char const* width;
            char const* height;
            char const* widthText;
        } const units[] = {
            {"ADDCUSTOMSIZE_RB_MM", "mm [90.0\u2026330.2]", "mm [148.0\u20261200.0]", "210.0"},
            {"ADDCUSTOMSIZE_RB_CM", "cm [9.00\u202633.02]", "cm [14.80\u2026120.00]", "21.00"},
            {"ADDCUSTOMSIZE_RB_INCH", "inch [3.543\u202613.00]", "inch [5.827\u202647.244]",
             "8.268"},
            {"ADDCUSTOMSIZE_RB_PT", "pt [255\u2026936]", "pt [420\u20263401]", "595"},
            {"ADDCUSTOMSIZE_RB_MM", "mm [90.0\u2026330.2]", "mm [148.0\u20261200.0]", "210.0"},
            {"ADDCUSTOMSIZE_RB_INCH", "inch [3.543\u202613.00]", "inch [5.827\u202647.244]",
             "8.268"},
        };
        for (Case const& unit : units) {
            SCOPED_TRACE(unit.button);
            guitest::Click(Find(dialog, unit.button));
            // Button names are compared rather than rows, because two buttons occur twice in the
            // table. A click must select its own button and release the other three.
            for (Case const& other : units)
                EXPECT_EQ(Find<PdCcRadioButton>(dialog, other.button)->GetValue(),
                          std::strcmp(other.button, unit.button) == 0);
            EXPECT_EQ(Label(dialog, "ADDCUSTOMSIZE_LBL_WIDTHUNIT"), wxString::FromUTF8(unit.width));
            EXPECT_EQ(Label(dialog, "ADDCUSTOMSIZE_LBL_HEIGHTUNIT"),
                      wxString::FromUTF8(unit.height));
            auto* const width = Find<PdCcSpinCtrl>(dialog, "ADDCUSTOMSIZE_SPIN_WIDTH");
            EXPECT_EQ(width->GetTextCtrl()->GetValue(), unit.widthText);
            // The value is kept in the page's own unit, 210 * 5000 = 1050000, and only its text is
            // converted. Were the size taken back from the text, 595 pt would give 209.9 mm.
            EXPECT_EQ(width->GetValue(), static_cast<int>(210 * kPageUnitsPerMillimetre))
                << "a unit switch never changes the size";
            // These four texts show the current size in each unit side by side, so they stay the
            // same whichever unit is selected.
            EXPECT_EQ(Label(dialog, "ADDCUSTOMSIZE_LBL_CURRENTINMM"), "(210.0 x 297.0)");
            EXPECT_EQ(Label(dialog, "ADDCUSTOMSIZE_LBL_CURRENTINCM"), "(21.00 x 29.70)");
            EXPECT_EQ(Label(dialog, "ADDCUSTOMSIZE_LBL_CURRENTININCH"), "(8.268 x 11.693)");
            EXPECT_EQ(Label(dialog, "ADDCUSTOMSIZE_LBL_CURRENTINPT"), "(595 x 842)");
        }
        guitest::SaveScreenshot("paper_extensions_add_inch", dialog);
        // Leaving by Cancel is deliberate for the next check: the selected unit is kept even
        // though nothing was confirmed.
        guitest::Click(Find(dialog, "wxID_CANCEL"));
    }));
    EXPECT_TRUE(Run(PaperExtensions_AddCustomSize, [&](PaperExtensionsDialog* dialog) {
        EXPECT_TRUE(Find<PdCcRadioButton>(dialog, "ADDCUSTOMSIZE_RB_INCH")->GetValue());
        EXPECT_EQ(Label(dialog, "ADDCUSTOMSIZE_LBL_WIDTHUNIT"),
                  wxString::FromUTF8("inch [3.543\u202613.00]"));
    }));
    // The inch choice made on the add page must not carry over. The cover page still shows
    // millimetres, with limits of its own that start at 139.0 and 279.0.
    EXPECT_TRUE(Run(PaperExtensions_PerfectBindCover, [&](PaperExtensionsDialog* dialog) {
        EXPECT_TRUE(Find<PdCcRadioButton>(dialog, "PERFECT_RB_MM")->GetValue())
            << "another page class keeps its own unit";
        EXPECT_EQ(Label(dialog, "PERFECT_LBL_WIDTHUNIT"),
                  wxString::FromUTF8("mm [139.0\u2026330.2]"));
        EXPECT_EQ(Label(dialog, "PERFECT_LBL_HEIGHTUNIT"),
                  wxString::FromUTF8("mm [279.0\u2026472.0]"));
    }));
}

TEST_F(PaperExtensionsDialogTest, TheFirstOpeningFollowsTheMeasuringUnit) {
    // Replaces the metric setting from SetUp while the dialog has not yet been opened in this
    // test, so the first opening meets the imperial one.
    app.GetPreferences().measureUnit.SetVal(PdNumberOf(PdMeasureUnit_e::kImperial));
    EXPECT_TRUE(Run(PaperExtensions_TrimLine, [&](PaperExtensionsDialog* dialog) {
        EXPECT_TRUE(Find<PdCcRadioButton>(dialog, "TRIMLINE_RB_INCH")->GetValue());
        EXPECT_EQ(Label(dialog, "TRIMLINE_LBL_WIDTHUNIT"),
                  wxString::FromUTF8("inch [3.543\u202613.00]"));
        guitest::SaveScreenshot("paper_extensions_trimline_inch", dialog);
    }));
    // The setting goes back to metric, but the cover page, shown here for the first time, must
    // still start in inches. Its unit was fixed when the trim line page was opened, not when its
    // own page was.
    app.GetPreferences().measureUnit.SetVal(PdNumberOf(PdMeasureUnit_e::kMetric));
    EXPECT_TRUE(Run(PaperExtensions_PerfectBindCover, [&](PaperExtensionsDialog* dialog) {
        EXPECT_TRUE(Find<PdCcRadioButton>(dialog, "PERFECT_RB_INCH")->GetValue())
            << "every page class took its unit at the first opening";
    }));
}

class PaperExtensionsDialogUsTest : public PaperExtensionsDialogTest {
protected:
    // Only the system that decides the default paper differs. SetUp still sets the measuring unit
    // to metric.
    PaperExtensionsDialogUsTest() : PaperExtensionsDialogTest("U.S.") {}
};

// The expected size is Letter, 8.5 x 11 inches, which is 215.9 x 279.4 mm. It comes from the
// measurement system and not from the measuring unit, which is metric here.
TEST_F(PaperExtensionsDialogUsTest, TheAddPageStartsWithTheLocalesDefaultPaper) {
    EXPECT_TRUE(Run(PaperExtensions_AddCustomSize, [&](PaperExtensionsDialog* dialog) {
        EXPECT_EQ(Label(dialog, "ADDCUSTOMSIZE_LBL_CURRENTINMM"), "(215.9 x 279.4)");
        EXPECT_EQ(Label(dialog, "ADDCUSTOMSIZE_LBL_CURRENTININCH"), "(8.50 x 11.00)");
    }));
}

TEST_F(PaperExtensionsDialogTest, APaperListWithoutTheDefaultPaperStillGivesAValidStart) {
    // The application is left with one paper of 100 x 150 mm. The page must neither fail on the
    // missing default nor take this paper in its place, but start at 210 x 297 mm.
    std::list<PdPageSizeData> list{CustomPaper("Only", 100000, 150000)};
    app.GetPageSizes().swap(list);
    EXPECT_TRUE(Run(PaperExtensions_AddCustomSize, [&](PaperExtensionsDialog* dialog) {
        EXPECT_EQ(Find<PdCcSpinCtrl>(dialog, "ADDCUSTOMSIZE_SPIN_WIDTH")->GetValue(),
                  static_cast<int>(210 * kPageUnitsPerMillimetre));
        EXPECT_EQ(Label(dialog, "ADDCUSTOMSIZE_LBL_CURRENTINMM"), "(210.0 x 297.0)");
    }));
}

TEST_F(PaperExtensionsDialogTest, AddStaysDisabledForAnEmptyOrBuiltInName) {
    // The user's own paper is stored first and the page list is reset, so that the application
    // meets the name "Own Paper" before the dialog opens.
    ASSERT_TRUE(WriteCustomPaperSize(CustomPaper("Own Paper", 100000, 200000)));
    app.ResetPageSizes();
    wxString const a4 = BuiltInName(1);
    // With an empty name the built-in rows of the table would repeat the empty-name row and prove
    // nothing.
    ASSERT_FALSE(a4.empty());
    // A built-in name is refused whatever its letter case. A name of the user's own papers may be
    // taken again, and a trailing space is enough to make a different name.
    struct Case {
        wxString name;
        bool enabled;
    } const cases[] = {
        {"", false},
        {a4, false},
        {a4.Lower(), false},
        {a4.Upper() + "", false},
        {BuiltInName(19).Upper(), false},
        {"My Paper", true},
        {"own paper", true},
        {"Own Paper", true},
        {a4 + " ", true},
    };
    EXPECT_TRUE(Run(PaperExtensions_AddCustomSize, [&](PaperExtensionsDialog* dialog) {
        EXPECT_FALSE(Ok(dialog)->IsEnabled()) << "no name yet";
        auto* const name = Find<PdCcTextCtrl>(dialog, "ADDCUSTOMSIZE_TXT_PAPERNAME");
        for (Case const& c : cases) {
            SCOPED_TRACE(c.name);
            TypeInto(name, c.name.utf8_string().c_str());
            // Makes sure the keys arrived unchanged, trailing space included, so the button's
            // state is judged against the name meant.
            EXPECT_EQ(name->GetValue(), c.name);
            EXPECT_EQ(Ok(dialog)->IsEnabled(), c.enabled);
        }
        TypeInto(name, "");
        // Enter has to respect the disabled button, since otherwise the keyboard would be a way
        // around the name check.
        guitest::PressKey(WXK_RETURN);
        EXPECT_TRUE(dialog->IsModal()) << "Enter with an empty name does nothing";
    }));
    // The one paper is the one written at the start. The names typed in the loop were never
    // confirmed.
    EXPECT_EQ(StoredPapers().size(), 1u);
}

TEST_F(PaperExtensionsDialogTest, TheNameTakesAtMost127BytesOfUtf8) {
    EXPECT_TRUE(Run(PaperExtensions_AddCustomSize, [&](PaperExtensionsDialog* dialog) {
        auto* const name = Find<PdCcTextCtrl>(dialog, "ADDCUSTOMSIZE_TXT_PAPERNAME");
        // With 125 bytes taken, a three-byte character does not fit into 127, but "b" and "c" then
        // fill bytes 126 and 127, so the second character and "d" are refused too. The literal
        // below is split after each \x99 because a hex escape would otherwise swallow the letters
        // that follow as further digits.
        std::string const a125(125, 'a');
        // Each three-byte character would end at byte 128 and is refused whole.
        TypeInto(name, (a125 + "\xe7\xb4\x99"
                               "bc\xe7\xb4\x99"
                               "d")
                           .c_str());
        EXPECT_EQ(name->GetValue().utf8_string(), a125 + "bc");
        TypeInto(name, "");
        std::string cjk;
        // 43 characters make 129 bytes. The first 42 end at byte 126 and fit, while the last would
        // pass the limit, and it must be dropped whole rather than cut into invalid UTF-8.
        for (int i = 0; i < 43; ++i) cjk += "\xe7\xb4\x99";
        // TypeInto has just emptied the field and left the focus there, so the text can be typed
        // without selecting again.
        guitest::TypeText(cjk.c_str());
        EXPECT_EQ(name->GetValue().utf8_string(), cjk.substr(0, 126));
        EXPECT_TRUE(Ok(dialog)->IsEnabled());
        ClickOk(dialog);
    }));
    std::list<PdPageSizeData> const papers = StoredPapers();
    ASSERT_EQ(papers.size(), 1u);
    // The 126 bytes are 42 whole characters. Comparing the stored name shows that writing and
    // reading it back shortens it no further than the field did.
    EXPECT_EQ(std::string(papers.front().name), std::string(126, 'x').replace(0, 126, [] {
        std::string cjk;
        for (int i = 0; i < 42; ++i) cjk += "\xe7\xb4\x99";
        return cjk;
    }()));
}

TEST_F(PaperExtensionsDialogTest, AddWritesThePaperAndMakesItTheTargetInOneUndoStep) {
    std::size_t const steps = UndoSteps();
    EXPECT_TRUE(Run(PaperExtensions_AddCustomSize, [&](PaperExtensionsDialog* dialog) {
        // The number is read in millimetres, the unit the page starts with under SetUp's metric
        // setting.
        TypeInto(Find(dialog, "ADDCUSTOMSIZE_SPIN_WIDTH"), "250");
        TypeInto(Find(dialog, "ADDCUSTOMSIZE_SPIN_HEIGHT"), "400.5");
        TypeInto(Find(dialog, "ADDCUSTOMSIZE_TXT_PAPERNAME"), "Poster 250");
        ClickOk(dialog);
        EXPECT_FALSE(dialog->IsModal());
    }));
    // The new paper has to arrive in several places: the user's stored papers, the names added in
    // this session, the application's page list and the record as the target.
    std::list<PdPageSizeData> const papers = StoredPapers();
    ASSERT_EQ(papers.size(), 1u);
    EXPECT_STREQ(papers.front().name, "Poster 250");
    EXPECT_EQ(papers.front().width, 250000u);
    EXPECT_EQ(papers.front().height, 400500u);
    EXPECT_TRUE(IsCustomPaperAddedInSession("Poster 250"));
    EXPECT_TRUE(std::any_of(
        app.GetPageSizes().begin(), app.GetPageSizes().end(),
        [](PdPageSizeData const& e) { return std::strcmp(e.name, "Poster 250") == 0; }));
    PdCoreData const& record = app.GetCoreData();
    EXPECT_EQ(record.Member<DtTargetPaperSize>(), kCustomTargetPaperSize);
    EXPECT_STREQ(record.Member<DtTargetPaperSizeName>().Val(), "Poster 250");
    EXPECT_EQ(record.Member<DtCustomTargetPaperSizeWidth>().Val(), 250 * kRecordUnitsPerMillimetre);
    // 400.5 mm is written as 4005 tenths so that the arithmetic stays in integers: 4005 * 10000 /
    // 10 = 4005000.
    EXPECT_EQ(record.Member<DtCustomTargetPaperSizeHeight>().Val(),
              4005 * kRecordUnitsPerMillimetre / 10);
    // The size choice, its name, the width and the height change together and must be taken back
    // by a single undo.
    EXPECT_EQ(UndoSteps(), steps + 1);

    // Width and height are remembered after a confirm, but the name starts empty again, so the
    // same paper is not added twice by simply confirming.
    EXPECT_TRUE(Run(PaperExtensions_AddCustomSize, [&](PaperExtensionsDialog* dialog) {
        EXPECT_EQ(Find<PdCcSpinCtrl>(dialog, "ADDCUSTOMSIZE_SPIN_WIDTH")->GetValue(),
                  static_cast<int>(250 * kPageUnitsPerMillimetre))
            << "the last confirmed size for the rest of the run";
        EXPECT_TRUE(Find<PdCcTextCtrl>(dialog, "ADDCUSTOMSIZE_TXT_PAPERNAME")->IsEmpty());
    }));
}

TEST_F(PaperExtensionsDialogTest, ConfirmedCoverAndTrimLineSetThreeSettingsInOneUndoStep) {
    struct Case {
        int mode;
        char const* prefix;
        bool viaEnter;
    } const cases[] = {
        {PaperExtensions_PerfectBindCover, "PERFECT", false},
        {PaperExtensions_TrimLine, "TRIMLINE", true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.prefix);
        std::size_t const steps = UndoSteps();
        EXPECT_TRUE(Run(c.mode, [&](PaperExtensionsDialog* dialog) {
            wxString const prefix(c.prefix);
            TypeInto(Find(dialog, prefix + "_SPIN_WIDTH"), "300");
            TypeInto(Find(dialog, prefix + "_SPIN_HEIGHT"), "420");
            if (c.viaEnter) {
                // The focus is still in the height field, so Enter also confirms while that field
                // is being edited.
                guitest::PressKey(WXK_RETURN);
            } else {
                // The button's click while the field keeps the focus, as a shortcut gives it.
                ASSERT_EQ(wxWindow::FindFocus(),
                          Find<TvCcSpinCtrl>(dialog, prefix + "_SPIN_HEIGHT")->GetTextCtrl());
                // A real mouse click could move the focus and so make the field take over its text
                // first. Sending the event directly leaves 420 as mere typed text, which the
                // confirm has to read for itself.
                wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
                click.SetEventObject(Ok(dialog));
                Ok(dialog)->ProcessWindowEvent(click);
            }
            EXPECT_FALSE(dialog->IsModal());
        }));
        PdCoreData const& record = app.GetCoreData();
        if (c.mode == PaperExtensions_PerfectBindCover) {
            EXPECT_EQ(record.Member<DtPerfectBindPaperSize>(),
                      PdPerfectBindPaperSize_e::kCustomSize);
            EXPECT_EQ(record.Member<DtPerfectBindCustomPageSizeWidth>().Val(),
                      300 * kRecordUnitsPerMillimetre);
            EXPECT_EQ(record.Member<DtPerfectBindCustomPageSizeHeight>().Val(),
                      420 * kRecordUnitsPerMillimetre);
        } else {
            EXPECT_EQ(record.Member<DtTrimLineSize>(), PdTrimLineSize_e::kCustomSize);
            EXPECT_EQ(record.Member<DtTrimLineCustomPageSizeWidth>().Val(),
                      300 * kRecordUnitsPerMillimetre);
            EXPECT_EQ(record.Member<DtTrimLineCustomPageSizeHeight>().Val(),
                      420 * kRecordUnitsPerMillimetre);
        }
        // The three settings are the size choice, the width and the height. The count is taken
        // anew for each mode, so the steps of the first do not hide in the second.
        EXPECT_EQ(UndoSteps(), steps + 1);
    }
    // Neither mode adds to the user's papers; both sizes live in the record alone.
    EXPECT_TRUE(StoredPapers().empty());
}

TEST_F(PaperExtensionsDialogTest, CancelEscapeAndTheCloseBoxChangeNothing) {
    // A full copy, so that the comparison at the end covers the whole record and not just the
    // members this dialog is known to set.
    PdCoreData const before = app.GetCoreData();
    std::size_t const steps = UndoSteps();
    enum End { kCancel, kEscape, kCloseBox };
    char const* const endNames[] = {" cancel", " escape", " close box"};
    struct Case {
        int mode;
        char const* prefix;
        End end;
    } const cases[] = {
        {PaperExtensions_AddCustomSize, "ADDCUSTOMSIZE", kCancel},
        {PaperExtensions_AddCustomSize, "ADDCUSTOMSIZE", kEscape},
        {PaperExtensions_AddCustomSize, "ADDCUSTOMSIZE", kCloseBox},
        {PaperExtensions_PerfectBindCover, "PERFECT", kCancel},
        {PaperExtensions_PerfectBindCover, "PERFECT", kEscape},
        {PaperExtensions_PerfectBindCover, "PERFECT", kCloseBox},
        {PaperExtensions_TrimLine, "TRIMLINE", kCancel},
        {PaperExtensions_TrimLine, "TRIMLINE", kEscape},
        {PaperExtensions_TrimLine, "TRIMLINE", kCloseBox},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.prefix + std::string(endNames[c.end]));
        EXPECT_TRUE(Run(c.mode, [&](PaperExtensionsDialog* dialog) {
            wxString const prefix(c.prefix);
            // Of the three pages only the add page has a name field, so on the other two the
            // lookup gives null and the step is left out.
            if (wxWindow* name = dialog->FindWindow(prefix + "_TXT_PAPERNAME"))
                TypeInto(name, "Never Added");
            TypeInto(Find(dialog, prefix + "_SPIN_WIDTH"), "310");
            TypeInto(Find(dialog, prefix + "_SPIN_HEIGHT"), "450");
            if (c.end == kCloseBox) dialog->Close();
            if (c.end == kCancel) guitest::Click(Find(dialog, "wxID_CANCEL"));
            if (c.end == kEscape) guitest::PressKey(WXK_ESCAPE);
            // The end of the modal state is waited for, as a key or a close request need not be
            // handled by the time the call returns.
            EXPECT_TRUE(guitest::WaitUntil([dialog] { return !dialog->IsModal(); }));
            // All three ways out must give the same answer. Run's own fallback would set
            // wxID_ABORT, but it comes after the script and only for a dialog still open.
            EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
        }));
    }
    EXPECT_EQ(std::memcmp(&before, &app.GetCoreData(), sizeof before), 0);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_TRUE(StoredPapers().empty());
    EXPECT_FALSE(IsCustomPaperAddedInSession("Never Added"));
    // 310 mm was typed on the add page three times above. A confirmed size is offered at the next
    // opening, so this shows that a cancelled one is not.
    EXPECT_TRUE(Run(PaperExtensions_AddCustomSize, [&](PaperExtensionsDialog* dialog) {
        EXPECT_NE(Find<PdCcSpinCtrl>(dialog, "ADDCUSTOMSIZE_SPIN_WIDTH")->GetValue(),
                  static_cast<int>(310 * kPageUnitsPerMillimetre))
            << "a cancelled size is not remembered";
    }));
}

TEST_F(PaperExtensionsDialogTest, TheTrimLinePageStartsFromTheTrimLineAndTakesThePlugInMaximum) {
    // A custom trim line starts from the record's width. A4 ignores the 200 mm there and takes 210
    // mm from the paper list. 1500 mm is kept in plug-in mode, while otherwise it is brought down
    // to the maximum of 330.2 mm, or 3302 tenths * 500 = 1651000.
    struct Case {
        char const* what;
        bool plugIn;
        PdTrimLineSize_e size;
        unsigned int customWidth;  // mm
        int startWidth;            // 1/5000 mm
        char const* heightLabel;
    } const cases[] = {
        {"custom", false, PdTrimLineSize_e::kCustomSize, 200, 200 * 5000, "mm [148.0\u20261200.0]"},
        {"A4 from the paper list", false, PdTrimLineSize_e::kA4, 200, 210 * 5000,
         "mm [148.0\u20261200.0]"},
        {"plug-in host", true, PdTrimLineSize_e::kCustomSize, 1500, 1500 * 5000,
         "mm [148.0\u20262100.0]"},
        {"beyond the maximum", false, PdTrimLineSize_e::kCustomSize, 1500, 3302 * 500,
         "mm [148.0\u20261200.0]"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags are set before the dialog opens, because the limits the page shows depend on
        // the mode it is opened in.
        app.SetLaunchFlags(PdLaunchFlags(c.plugIn ? kLaunchVask : kLaunchNone));
        ASSERT_EQ(app.IsVaskMode(), c.plugIn);
        PdCoreData& record = app.GetCoreData();
        // The record is written directly, and both members are set in each round, so nothing is
        // left over from the case before.
        record.Member<DtTrimLineSize>().Set(c.size);
        record.Member<DtTrimLineCustomPageSizeWidth>().SetVal(c.customWidth *
                                                              kRecordUnitsPerMillimetre);
        // Copied after the case's own settings are in, so that the comparison shows only what
        // opening the dialog did. In the last case the field shows 330.2 mm while the record must
        // keep its 1500 mm.
        PdCoreData const before = record;
        EXPECT_TRUE(Run(PaperExtensions_TrimLine, [&](PaperExtensionsDialog* dialog) {
            EXPECT_EQ(Find<PdCcSpinCtrl>(dialog, "TRIMLINE_SPIN_WIDTH")->GetValue(), c.startWidth);
            EXPECT_EQ(Label(dialog, "TRIMLINE_LBL_HEIGHTUNIT"), wxString::FromUTF8(c.heightLabel));
        }));
        EXPECT_EQ(std::memcmp(&before, &app.GetCoreData(), sizeof before), 0)
            << "opening alone writes nothing";
    }
}

TEST_F(PaperExtensionsDialogTest, ASizeOutOfItsLimitsKeepsTheDialogOpenAndSaysTheLimits) {
    // Covers a value above its limit, one below it and an emptied field, confirmed by click or by
    // Enter. The messages use no-break spaces around the dash and before the unit.
    struct Case {
        char const* what;
        PdLanguage_e language;
        int mode;
        char const* prefix;
        char const* field;
        char const* typed;
        bool viaEnter;
        char const* message;  // UTF-8
    } const cases[] = {
        {"wide, English", PdLanguage_USEnglish, PaperExtensions_AddCustomSize, "ADDCUSTOMSIZE",
         "_SPIN_WIDTH", "5000", false,
         "Width: Type a value within 90.0\u00a0-\u00a0330.2\u00a0mm."},
        {"wide, German", PdLanguage_German, PaperExtensions_AddCustomSize, "ADDCUSTOMSIZE",
         "_SPIN_WIDTH", "5000", false,
         "Breite: Geben Sie einen Wert im Bereich 90.0\u00a0-\u00a0330.2\u00a0mm ein."},
        {"short, German, Enter", PdLanguage_German, PaperExtensions_AddCustomSize, "ADDCUSTOMSIZE",
         "_SPIN_HEIGHT", "10", true,
         "H\u00f6he: Geben Sie einen Wert im Bereich 148.0\u00a0-\u00a01200.0\u00a0mm ein."},
        {"emptied, trim line", PdLanguage_USEnglish, PaperExtensions_TrimLine, "TRIMLINE",
         "_SPIN_HEIGHT", "", false,
         "Height: Type a value within 148.0\u00a0-\u00a01200.0\u00a0mm."},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        app.ChangeLanguage(c.language);
        std::size_t const steps = UndoSteps();
        EXPECT_TRUE(Run(c.mode, [&](PaperExtensionsDialog* dialog) {
            wxString const prefix(c.prefix);
            auto* const field = Find<PdCcSpinCtrl>(dialog, prefix + c.field);
            ASSERT_NE(field, nullptr);
            // Read from the field rather than assumed, because a size confirmed in one case is the
            // starting size of the next.
            int const value = field->GetValue();
            // Without a name the Add button stays disabled and the size would never be checked.
            // The same name serves several cases, which works because a name of the user's own
            // papers may be used again.
            if (wxWindow* name = dialog->FindWindow(prefix + "_TXT_PAPERNAME"))
                TypeInto(name, "Too Large");
            TypeInto(field, c.typed);
            if (c.viaEnter)
                guitest::PressKey(WXK_RETURN);
            else
                ClickOk(dialog);
            ASSERT_TRUE(dialog->IsModal()) << "the dialog stays open";
            // The typed text stays as it is, so the user can see and correct it, while the field's
            // value remains the last valid one.
            EXPECT_EQ(field->GetTextCtrl()->GetValue(), c.typed) << "no silent clamp";
            EXPECT_EQ(field->GetValue(), value);
            // After a click on the button the focus has to be brought back to the field at fault;
            // after Enter it has to stay there.
            EXPECT_EQ(wxWindow::FindFocus(), field->GetTextCtrl());
            // The message belongs to the page, which is reached here as the field's direct parent.
            auto* const page = dynamic_cast<CustomSizePanel*>(field->GetParent());
            ASSERT_NE(page, nullptr);
            wxStaticText* const message = page->GetSizeProblemLabel();
            ASSERT_NE(message, nullptr);
            EXPECT_TRUE(message->IsShownOnScreen());
            EXPECT_EQ(message->GetLabel(), wxString::FromUTF8(c.message));
            // The limits stand in the unit label beside the field. Only the label of the field at
            // fault is picked, by the WIDTH or HEIGHT in its name.
            wxWindow* const limits = dialog->FindWindow(
                prefix + (std::strstr(c.field, "WIDTH") ? "_LBL_WIDTHUNIT" : "_LBL_HEIGHTUNIT"));
            ASSERT_NE(limits, nullptr);
            EXPECT_EQ(limits->GetForegroundColour(), PdCcFieldProblem::GetColour());
            // The message sits between the fields and the buttons, inside the dialog.
            wxRect const shown = message->GetScreenRect();
            EXPECT_GT(shown.GetTop(), field->GetScreenRect().GetBottom());
            EXPECT_LT(shown.GetBottom(), Ok(dialog)->GetScreenRect().GetTop());
            EXPECT_TRUE(dialog->GetScreenRect().Contains(shown));
            EXPECT_TRUE(guitest::WaitForPaint(dialog));
            guitest::SaveScreenshot(std::string("paper_extensions_out_of_range_") +
                                        (c.language == PdLanguage_German ? "de" : "en"),
                                    dialog);

            // 300 mm lies within both ranges, 90.0 to 330.2 for the width and 148.0 to 1200.0 for
            // the height, so one value corrects any of the cases.
            TypeInto(field, "300");
            // The message goes while typing, before another confirm and without the focus leaving
            // the field.
            EXPECT_FALSE(message->IsShown()) << "a size within the limits takes the message";
            EXPECT_NE(limits->GetForegroundColour(), PdCcFieldProblem::GetColour());
            ClickOk(dialog);
            EXPECT_TRUE(guitest::WaitUntil([dialog] { return !dialog->IsModal(); }));
        }));
        // The single step comes from the second, accepted confirm.
        EXPECT_EQ(UndoSteps(), steps + 1) << "the refused confirm set nothing";
        PdCoreData const& record = app.GetCoreData();
        if (c.mode == PaperExtensions_TrimLine)
            EXPECT_EQ(record.Member<DtTrimLineCustomPageSizeHeight>().Val(),
                      300 * kRecordUnitsPerMillimetre);
        else
            EXPECT_EQ(std::strstr(c.field, "WIDTH")
                          ? record.Member<DtCustomTargetPaperSizeWidth>().Val()
                          : record.Member<DtCustomTargetPaperSizeHeight>().Val(),
                      300 * kRecordUnitsPerMillimetre);
    }
    // Puts English back after the German cases.
    app.ChangeLanguage(PdLanguage_USEnglish);
}

}  // namespace
