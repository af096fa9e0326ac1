/*
 * Opens the post-processing panel in a test host and checks its table-bound controls against the
 * application's record. The fixture reads one value from two sides, the number stored in the
 * record and the number the control shows, and changes controls through their events as a user
 * would. Most tests open the panel first and then act on it, but those about bad stored values
 * write the record before opening, because they examine what loading makes of it. The others cover
 * undo steps, captions and labels, enabling rules, layout in each language, update words sent to
 * single controls, range limits and listener clean-up.
 */
#include "wxUI/panels/post_processing/post_processing_panel.h"

#include <gtk/gtk.h>
#include <wx/statbox.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/panels/testing/command_events.h"
#include "wxUI/panels/testing/panel_fixture.h"

namespace {

// Adds value helpers to the shared panel fixture. They work from a table row, whose control kind
// decides the cast, so a row's kind must match the control that was built for it.
class PostProcessingPanelTest : public PdPanelTest<PostProcessingPanel> {
protected:
    // Every part of the panel in use, so that the rules leave each control enabled: the three
    // stamps on, printed outside a ring binding.
    void PrepareRecord(PdCoreData& record) override {
        // The three modes must be other than off and the ring binding must be on. With a mode off
        // its group is disabled, and without a binding the outside-print boxes are, so tests that
        // change every row would meet disabled controls.
        record.Member<DtDateStamp>().Set(PdDateStamp_e::kFrontOnly);
        record.Member<DtPageNumberingMode>().Set(PdPageNumberingMode_e::kAllPages);
        record.Member<DtSetNumberingMode>().Set(PdSetNumberingMode_e::kStampFor1stPage);
        record.Member<DtRingBinding>().Set(PdRingBinding_e::kTrue);
    }
    wxRect HostArea() const override { return wxRect(0, 0, 1000, 1000); }
    // Goes from the row's feature id to the record member with that id. The lookup result is
    // dereferenced unchecked, so the row must belong to a feature that has a member.
    PdBoundSetting SettingOf(PdPanelRow const& row) const {
        return PdBoundSetting::Record(*PdFindFeatureMember(row.featureId));
    }
    // Reads the record and not the control, so comparing it with Shown proves that both sides
    // agree.
    unsigned long long Stored(PdPanelRow const& row) { return SettingOf(row).GetNumber(app); }
    // The value the control shows.
    static unsigned long long Shown(wxWindow* control, PdPanelControl kind) {
        switch (kind) {
            case PdPanelControl::kChoice: {
                auto* choice = static_cast<PdCcChoice*>(control);
                // Gives the option's value, not its position in the list, since the two can differ
                // when an option is left out. An item must be selected: the index is cast to
                // unsigned, so -1 for no selection would become a huge index.
                return choice->GetItemValue(static_cast<unsigned>(choice->GetSelection()));
            }
            case PdPanelControl::kCheckBox:
                return static_cast<PdCcCheckBox*>(control)->GetValue() ? 1 : 0;
            default:
                // Every kind other than choice and check box lands here, so a new kind of control
                // in the table needs its own case before this cast.
                return static_cast<unsigned long long>(
                    static_cast<PdCcSpinCtrl*>(control)->GetValue());
        }
    }
    // The value the page's control of the feature shows; none, with a failure, when no row of the
    // table has the feature.
    unsigned long long ShownBy(unsigned long featureId) const {
        PdPanelRow const* const row = PdFindPanelRow(Rows(), featureId);
        if (row == nullptr) {
            ADD_FAILURE() << featureId << " has no row";
            // All bits set is a number none of the expected fallbacks has, so the caller's
            // comparison fails as well.
            return ~0ull;
        }
        return Shown(ControlOf(*row), row->control);
    }
    // A user's change of the control through its command event: another option (never option
    // 0, which turns a stamp off), the box turned over, a typed number.
    static void Change(wxWindow* control, PdPanelControl kind) {
        switch (kind) {
            case PdPanelControl::kChoice: {
                auto* choice = static_cast<PdCcChoice*>(control);
                // Index 1 moves to 2 and any other index moves to 1, so the selection differs from
                // the old one whatever it was: 0 gives 1, 1 gives 2, 2 gives 1. The second
                // argument asks for the command event, without which the record would not hear of
                // the change.
                choice->SetSelection(choice->GetSelection() == 1 ? 2 : 1, true);
                break;
            }
            case PdPanelControl::kCheckBox: {
                auto* box = static_cast<PdCcCheckBox*>(control);
                SendCheckEvent(box, !box->GetValue());
                break;
            }
            default:
                // The number has to differ from the stored one and lie within the range of each
                // spin row, or the caller would see no change or a clamped value.
                PdTypeNumber(static_cast<PdCcSpinCtrl*>(control), "37");
                break;
        }
    }
};

TEST_F(PostProcessingPanelTest, TheButtonsIconWatchesEveryRow) {
    ASSERT_NE(Open(), nullptr);
    std::list<PdDataTraitReference> related;
    m_panel->GetRelatedTraits(related);
    // Compares counts, so a row added to the table without a watched trait fails here, but the
    // test does not tell which one it was.
    EXPECT_EQ(related.size(), Rows().size()) << "the button's icon watches every row";
}

// Each row goes through the same round: the page's control shows the stored value, a second
// control for the same feature is bound on another parent, and the page's control is changed.
// Record, page and copy must then agree, which shows that the copy follows the record without
// being touched itself.
TEST_F(PostProcessingPanelTest, EveryRowReachesTheRecordWithOneUndoStepAndTheGeneralPanelsCopy) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1000, 1000)));
    guitest::SaveScreenshot("post-processing-panel-en", m_host);
    // A child of the host's panel area, so wxWidgets destroys it and the copies on it together
    // with the host.
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    for (PdPanelRow const& row : Rows()) {
        SCOPED_TRACE(PdPanelRowControlName(*m_panel, row).ToStdString());
        wxWindow* const control = ControlOf(row);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Shown(control, row.control), Stored(row));
        PanelControlData copy = PdSizedCopy(m_panel->BindFeature(row.featureId, other, {}));
        ASSERT_NE(copy.control, nullptr);
        ASSERT_EQ(copy.control->GetParent(), other);
        // Sizer items are no windows and were put into no sizer here, so neither a parent nor a
        // sizer would free them.
        for (wxSizerItem* item : copy.extraItems) delete item;

        // Cleared in each pass, so that the count of one below belongs to this row's change alone.
        app.ClearUndoSteps();
        unsigned long long const before = Stored(row);
        Change(control, row.control);
        EXPECT_NE(Stored(row), before);
        EXPECT_EQ(Shown(control, row.control), Stored(row));
        EXPECT_EQ(Shown(copy.control, row.control), Stored(row)) << "the General panel's copy";
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    }
}

TEST_F(PostProcessingPanelTest, ThePanelsButtonShowsItAndTheGroupsAreCaptionedInTheLanguage) {
    struct Case {
        PdLanguage_e language;
        char const* screenshot;
    };
    // English has no screenshot name here because the test of every row already saves one.
    Case const kCases[] = {{PdLanguage_USEnglish, nullptr},
                           {PdLanguage_German, "post-processing-panel-de"}};
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        app.ChangeLanguage(c.language);
        auto caption = [this](char const* box) {
            wxWindow* window = TvCcFindWindow(box, m_panel, wxCLASSINFO(wxStaticBox));
            // A missing box gives a marker text instead of an empty one, so that the check of the
            // outer box's caption cannot pass by accident.
            return window != nullptr ? window->GetLabel() : wxString("(missing)");
        };
        EXPECT_EQ(caption("POSTPROCESSING_GRP_POSTPROCESSING"),
                  app.LocalizeFeature(L10N_POSTPROCESSING_GRP_POSTPROCESSING));
        // The comparison above would also hold if both texts were empty, for instance with a
        // string missing from the table.
        EXPECT_FALSE(caption("POSTPROCESSING_GRP_POSTPROCESSING").empty());
        // The inner boxes pass with an empty label and also when the layout has no such box.
        for (char const* inner : {"POSTPROCESSING_GRP_DATETIME", "POSTPROCESSING_GRP_PAGENUMBERING",
                                  "POSTPROCESSING_GRP_SETNUMBERING"})
            EXPECT_TRUE(caption(inner) == "" || caption(inner) == "(missing)")
                << inner << " has no caption";
        if (c.screenshot == nullptr) continue;
        // The new texts have other widths, so the page is laid out again before it is
        // photographed.
        m_panel->Layout();
        ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1000, 1000)));
        guitest::SaveScreenshot(c.screenshot, m_host);
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
    // The loop takes its expected text from the same string table as the panel. This literal pins
    // the wording itself.
    EXPECT_EQ(TvCcFindWindow("POSTPROCESSING_GRP_POSTPROCESSING", m_panel, wxCLASSINFO(wxStaticBox))
                  ->GetLabel(),
              "Stamp");
}

// Away from its group box a label has to say which stamp it belongs to, so some labels carry a
// "(Date/Time)" prefix on another parent. The table also holds labels that go without one.
TEST_F(PostProcessingPanelTest, OnAnotherParentLabelsNameTheirStamp) {
    struct Case {
        unsigned long featureId;
        char const* label;
    };
    Case const kCases[] = {
        {PdFeatureIdOf<DtDateStyle>(), "Date"},
        {PdFeatureIdOf<DtDatePosition>(), "(Date/Time) Position"},
        {PdFeatureIdOf<DtDatePrintOnOutside>(), "(Date/Time) Outside Print"},
        {PdFeatureIdOf<DtSetNumberingStartingNumber>(), "Starting Number"},
    };
    ASSERT_NE(Open(), nullptr);
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    for (Case const& c : kCases) {
        PanelControlData data = PdSizedCopy(m_panel->BindFeature(c.featureId, other, {}));
        ASSERT_NE(data.label, nullptr) << c.label;
        EXPECT_EQ(data.label->GetLabel(), c.label);
        EXPECT_EQ(data.extraWindows.size(), 1u) << "the constraint icon";
        for (wxSizerItem* item : data.extraItems) delete item;
    }
}

TEST_F(PostProcessingPanelTest, StoredValuesOutsideTheirOptionsShowTheFallbackUnwritten) {
    // Written before the panel opens, so that the controls meet the bad values while loading. The
    // enums get numbers outside their options, and the counters get 12000, above its range, and 0,
    // below its range.
    Record().Member<DtSetNumberingFontSize>().Set(static_cast<PdSetNumberingFontSize_e>(7));
    Record().Member<DtDateFont>().Set(static_cast<PdDateFont_e>(9));
    Record().Member<DtSetNumberingStartingNumber>().Set(12000);
    Record().Member<DtPageNumberingStartPage>().Set(0);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(ShownBy(PdFeatureIdOf<DtSetNumberingFontSize>()),
              gc_dfSetNumberingFontSize.defaultOption);
    EXPECT_EQ(ShownBy(PdFeatureIdOf<DtDateFont>()), 0u);
    EXPECT_EQ(ShownBy(PdFeatureIdOf<DtSetNumberingStartingNumber>()),
              gc_dfSetNumberingStartingNumber.defaultValue);
    EXPECT_EQ(ShownBy(PdFeatureIdOf<DtPageNumberingStartPage>()),
              gc_dfPageNumberingStartPage.defaultValue);
    // The record must still hold the raw numbers: the fallback is what the control displays, not a
    // repair of the setting.
    EXPECT_EQ(Record().Member<DtSetNumberingFontSize>().Enum(),
              PdValueOfNumber<DtSetNumberingFontSize>(7));
    EXPECT_EQ(Record().Member<DtDateFont>().Enum(), PdValueOfNumber<DtDateFont>(9));
    EXPECT_EQ(Record().Member<DtSetNumberingStartingNumber>().Val(), 12000);
    EXPECT_EQ(Record().Member<DtPageNumberingStartPage>().Val(), 0u);
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

// Each stamp's mode enables the rest of its group; printing outside needs a ring binding, an
// adhesive binding or a booklet.
TEST_F(PostProcessingPanelTest, EachStampsModeAndTheBindingEnableItsGroup) {
    struct Case {
        char const* name;
        bool stampsOn;
        PdRingBinding_e ring;
        PdLayout_e layout;
        // Applies while the stamps are on; with them off the boxes are disabled whatever the
        // binding.
        bool outside;  // the "Outside Print" boxes of the stamps that are on
    };
    Case const kCases[] = {
        {"stamps off", false, PdRingBinding_e::kTrue, PdLayout_e::kBooklet, false},
        {"ring binding", true, PdRingBinding_e::kTrue, PdLayout_e::kNone, true},
        {"no binding", true, PdRingBinding_e::kFalse, PdLayout_e::kNone, false},
        {"adhesive binding", true, PdRingBinding_e::kFalse, PdLayout_e::kAdhBinding, true},
        {"booklet", true, PdRingBinding_e::kFalse, PdLayout_e::kBooklet, true},
        {"two up", true, PdRingBinding_e::kFalse, PdLayout_e::k2in1, false},
    };
    // A group is its mode's row and the rows up to the next mode.
    unsigned long const kModes[] = {PdFeatureIdOf<DtDateStamp>(),
                                    PdFeatureIdOf<DtPageNumberingMode>(),
                                    PdFeatureIdOf<DtSetNumberingMode>()};
    unsigned long const kOutside[] = {PdFeatureIdOf<DtDatePrintOnOutside>(),
                                      PdFeatureIdOf<DtPageNumberingPrintOnOutside>(),
                                      PdFeatureIdOf<DtSetNumberingPrintOnOutside>()};
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // As loaded: the binding rules of other pages stay out of it.
        Record().Member<DtRingBinding>().Set(c.ring);
        // Ring binding and layout are both in the record before the modes are turned, so the
        // events of the mode choices arrive with the case's binding already in place.
        Record().Member<DtLayout>().Set(c.layout);
        for (unsigned long mode : kModes) {
            auto* choice = static_cast<PdCcChoice*>(ControlOf(*PdFindPanelRow(Rows(), mode)));
            // The modes are addressed by value, 1 for on and 0 for off, and the lookup turns that
            // into the position in the list.
            choice->SetSelection(choice->FindIndexByValue(c.stampsOn ? 1 : 0), true);
        }
        for (PdPanelRow const& row : Rows()) {
            // The mode rows are left out because the expectation below covers the rows that depend
            // on them.
            if (std::find(std::begin(kModes), std::end(kModes), row.featureId) != std::end(kModes))
                continue;
            bool const outside = std::find(std::begin(kOutside), std::end(kOutside),
                                           row.featureId) != std::end(kOutside);
            // With "no binding" the stamps are on and c.outside is false: the date style gives
            // true && (true || false), enabled, and its outside-print box gives true && (false ||
            // false), disabled. In "stamps off" the first operand is false, so ring binding and
            // booklet together still enable nothing.
            EXPECT_EQ(ControlOf(row)->IsEnabled(), c.stampsOn && (!outside || c.outside))
                << PdPanelRowControlName(*m_panel, row);
        }
    }
}

// The numbering styles are wider than the layout's choice: on the page the choice takes its
// widest item's width, as its row says.
TEST_F(PostProcessingPanelTest, TheSetNumberingStyleFitsItsWidestItemOnThePage) {
    ASSERT_NE(Open(), nullptr);
    PdPanelRow const& row = *PdFindPanelRow(Rows(), PdFeatureIdOf<DtSetNumberingStyle>());
    wxWindow* const choice = ControlOf(row);
    ASSERT_NE(choice, nullptr);
    int minimum = 0;
    int natural = 0;
    // GTK reports the width at which the widget shows its content uncut. A minimum size at least
    // that wide keeps a sizer from squeezing the choice below it.
    gtk_widget_get_preferred_width(static_cast<GtkWidget*>(choice->GetHandle()), &minimum,
                                   &natural);
    EXPECT_GE(choice->GetMinSize().GetWidth(), natural);
}

// Every choice of a stamp's group starts where the others of its column start, in every
// language: the set-numbering style, whose row spans its group, keeps the left column's start
// and is as wide as its widest item.
TEST_F(PostProcessingPanelTest, EveryChoiceStartsInItsColumnInEveryLanguage) {
    ASSERT_NE(Open(), nullptr);
    // Walks the language numbers from 0, so the enum has to stay without gaps up to Japanese.
    for (unsigned language = 0; language <= PdLanguage_Japanese; ++language) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        app.ChangeLanguage(static_cast<PdLanguage_e>(language));
        m_panel->Layout();
        ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1000, 1000)));
        // Screen positions are read below, and they are final only after the pending layout has
        // been worked off.
        guitest::WaitForIdle();
        for (char const* name : {"POSTPROCESSING_GRP_DATETIME", "POSTPROCESSING_GRP_PAGENUMBERING",
                                 "POSTPROCESSING_GRP_SETNUMBERING"}) {
            SCOPED_TRACE(name);
            wxWindow* const group = TvCcFindWindow(name, m_panel, wxCLASSINFO(wxStaticBox));
            ASSERT_NE(group, nullptr);
            wxRect const box = group->GetScreenRect();
            // The left edges of the group's choices in each column, by name.
            std::vector<std::pair<int, wxString>> columns[2];
            for (PdPanelRow const& row : Rows()) {
                if (row.control != PdPanelControl::kChoice) continue;
                wxWindow* const choice = ControlOf(row);
                ASSERT_NE(choice, nullptr);
                wxRect const place = choice->GetScreenRect();
                // Membership of a group is decided by place: a choice counts when its rectangle
                // lies wholly inside the box.
                if (!box.Contains(place)) continue;
                EXPECT_GE(place.width, choice->GetMinSize().x) << choice->GetName();
                // The box's middle separates the columns. With a box at x 100 and 400 wide the
                // middle is 300, so a choice at 120 goes to the left column and one at 320 to the
                // right.
                columns[place.x < box.x + box.width / 2 ? 0 : 1].emplace_back(place.x,
                                                                              choice->GetName());
            }
            for (auto& column : columns) {
                // A single choice would be compared with itself and pass, so each column needs at
                // least two.
                ASSERT_GE(column.size(), 2u);
                // Pairs sort by left edge first, so the front is the leftmost choice and the back
                // the rightmost.
                std::sort(column.begin(), column.end());
                // One pixel of rounding is allowed: edges at 120 and 121 pass, 120 and 122 fail.
                EXPECT_LE(column.back().first - column.front().first, 1)
                    << column.front().second << " starts at " << column.front().first << ", "
                    << column.back().second << " at " << column.back().first;
            }
        }
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

// The date style's sixth option is never offered, on the page or on the General panel.
TEST_F(PostProcessingPanelTest, TheDateStyleNeverOffersItsNoneOption) {
    ASSERT_NE(Open(), nullptr);
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    PdPanelRow const& row = *PdFindPanelRow(Rows(), PdFeatureIdOf<DtDateStyle>());
    PanelControlData const copy = PdSizedCopy(m_panel->BindFeature(row.featureId, other, {}));
    // As the General panel refreshes what it placed.
    app.DispatchCoreDataUpdate({}, kCoreDataRefreshOnly, nullptr);
    for (wxWindow* window : {ControlOf(row), copy.control}) {
        auto* choice = static_cast<PdCcChoice*>(window);
        int const none = choice->FindIndexByValue(PdNumberOf(PdDateStyle_e::kNone));
        // The option may be absent from the list or present but hidden; either way the user cannot
        // pick it.
        EXPECT_TRUE(none == wxNOT_FOUND || choice->IsValueHidden(PdNumberOf(PdDateStyle_e::kNone)));
        // Five options remain in both cases: six less the hidden one, or five with nothing to
        // subtract.
        EXPECT_EQ(choice->GetCount() - (none == wxNOT_FOUND ? 0u : 1u), 5u);
    }
    for (wxSizerItem* item : copy.extraItems) delete item;
}

// A fallback shown for a bad stored value stays a display: a language or unit switch redraws
// it and writes nothing.
TEST_F(PostProcessingPanelTest, FallbacksSurviveLanguageAndUnitSwitchesUnwritten) {
    Record().Member<DtSetNumberingFontSize>().Set(static_cast<PdSetNumberingFontSize_e>(9));
    Record().Member<DtDateFont>().Set(static_cast<PdDateFont_e>(8));
    Record().Member<DtPageNumberingStartingNumber>().Set(100000);
    Record().Member<DtSetNumberingStartingNumber>().Set(0);
    ASSERT_NE(Open(), nullptr);
    // Copied after the panel has opened, so a difference found later comes from the switches.
    PdCoreData const before = Record();
    for (PdLanguage_e language : {PdLanguage_German, PdLanguage_Japanese, PdLanguage_USEnglish}) {
        app.ChangeLanguage(language);
        // Units change along with the language: imperial for German, then metric for Japanese, and
        // metric again for English.
        app.SetMeasureUnit(language == PdLanguage_German ? PdMeasureUnit_e::kImperial
                                                         : PdMeasureUnit_e::kMetric);
        EXPECT_EQ(ShownBy(PdFeatureIdOf<DtSetNumberingFontSize>()),
                  gc_dfSetNumberingFontSize.defaultOption);
        EXPECT_EQ(ShownBy(PdFeatureIdOf<DtDateFont>()), 0u);
        // The stored 100000 lies above the range and the 0 of the next check below it, and both
        // are shown as 1, not as the nearest limit.
        EXPECT_EQ(ShownBy(PdFeatureIdOf<DtPageNumberingStartingNumber>()), 1u);
        EXPECT_EQ(ShownBy(PdFeatureIdOf<DtSetNumberingStartingNumber>()), 1u);
        // Compares the whole record byte for byte, so a write to any setting would show, not just
        // one to the four prepared here.
        EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0) << language;
    }
}

// Sends update words straight to single controls and checks what each kind makes of them. The
// steps build on each other, because a control keeps the state that the previous word left it in.
TEST_F(PostProcessingPanelTest, UpdateWordsActPerControlKind) {
    ASSERT_NE(Open(), nullptr);
    auto rowOf = [this](unsigned long id) { return *PdFindPanelRow(Rows(), id); };
    PdPanelRow const choiceRow = rowOf(PdFeatureIdOf<DtDateStamp>());
    auto* choice = static_cast<PdCcChoice*>(ControlOf(choiceRow));
    auto* box = static_cast<PdCcCheckBox*>(ControlOf(rowOf(PdFeatureIdOf<DtDatePrintOnOutside>())));
    auto* spin =
        static_cast<PdCcSpinCtrl*>(ControlOf(rowOf(PdFeatureIdOf<DtPageNumberingStartPage>())));
    wxWindow* const choiceLabel = choice->GetLabelWindow();
    wxWindow* const spinLabel = spin->GetLabelWindow();

    // The check box takes the per-option enable words as its own; shown words only whole.
    Announce(box, kCoreDataOptionsDisabled, {1});
    EXPECT_FALSE(box->IsEnabled());
    Announce(box, kCoreDataOptionsEnabled, {1});
    EXPECT_TRUE(box->IsEnabled());
    Announce(box, kCoreDataOptionsHidden, {1});
    // Hiding option 1 leaves the box visible, although disabling option 1 just disabled it.
    EXPECT_TRUE(box->IsShown());
    // The word has to match as a whole. Testing for the disabled bit alone would disable the box
    // here.
    Announce(box, kCoreDataDisabled | kCoreDataValueChanged);
    EXPECT_TRUE(box->IsEnabled()) << "a combined word changes nothing";

    // The choice acts on single option values, and on itself for the whole-control words.
    Announce(choice, kCoreDataOptionsDisabled, {2});
    EXPECT_TRUE(choice->IsValueDisabled(2));
    // Losing one option must not disable the control, since its other options can still be chosen.
    EXPECT_TRUE(choice->IsEnabled());
    Announce(choice, kCoreDataHidden);
    EXPECT_FALSE(choice->IsShown());
    // The label is a window of its own and has to follow its choice, or it would stay behind
    // without a control.
    EXPECT_FALSE(choiceLabel->IsShown());
    Announce(choice, kCoreDataShown);
    EXPECT_TRUE(choice->IsShown());
    EXPECT_TRUE(choiceLabel->IsShown());

    // The spin control ignores option words; disables and hides with its label.
    Announce(spin, kCoreDataOptionsDisabled, {1});
    Announce(spin, kCoreDataOptionsHidden, {1});
    EXPECT_TRUE(spin->IsEnabled());
    EXPECT_TRUE(spin->IsShown());
    Announce(spin, kCoreDataDisabled);
    EXPECT_FALSE(spin->IsEnabled());
    EXPECT_FALSE(spinLabel->IsEnabled());
    Announce(spin, kCoreDataHidden);
    EXPECT_FALSE(spin->IsShown());
    EXPECT_FALSE(spinLabel->IsShown());
}

TEST_F(PostProcessingPanelTest, ADisabledChoiceEntrySetsNothing) {
    ASSERT_NE(Open(), nullptr);
    PdPanelRow const& row = *PdFindPanelRow(Rows(), PdFeatureIdOf<DtDateStyle>());
    auto* choice = static_cast<PdCcChoice*>(ControlOf(row));
    unsigned long long const stored = Stored(row);
    // Takes an option other than the stored one, so that a wrongful write is visible: stored 3
    // gives 4, anything else gives 3.
    unsigned long const refused = stored == 3 ? 4 : 3;
    Announce(choice, kCoreDataOptionsDisabled, {refused});
    app.ClearUndoSteps();
    // The log is shared with the listener, so the test can still read it whoever owns the
    // listener.
    auto log = std::make_shared<std::vector<unsigned>>();
    // Added after the option was disabled, so an entry in the log can come only from the selection
    // below.
    app.AddCoreDataListener(Record().Member<DtDateStyle>(),
                            TvSharedPointer<CoreDataListener>(new ProbeListener(log)));
    std::shared_ptr<int> const events = CountEvents(*choice, wxEVT_CHOICE);
    choice->SetSelection(choice->FindIndexByValue(refused), true);
    EXPECT_EQ(Stored(row), stored);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    EXPECT_TRUE(log->empty()) << "no dispatch";
    // The control takes the refused selection back, so that it does not show a value the record
    // lacks.
    EXPECT_EQ(Shown(choice, row.control), stored) << "the record's value is selected again";
    // The one event is the selection made above. Putting the old value back must not send another,
    // which would look like a second user change.
    EXPECT_EQ(*events, 1) << "no second event";
}

// Typed numbers end at the nearest limit: 70000 and 123456 at the maximum of their counters, 0 at
// the minimum. This differs from a bad number already stored, which is shown as the default and
// left in the record.
TEST_F(PostProcessingPanelTest, CountersAreHeldToTheirRangeNeverWrapped) {
    struct Case {
        unsigned long featureId;
        char const* typed;
        unsigned long long stored;
    };
    // 70000 cut to 16 bits would be 4464, inside the set numbering's range.
    Case const kCases[] = {
        {PdFeatureIdOf<DtSetNumberingStartingNumber>(), "70000",
         gc_dfSetNumberingStartingNumber.maximum},
        {PdFeatureIdOf<DtPageNumberingStartPage>(), "123456", gc_dfPageNumberingStartPage.maximum},
        {PdFeatureIdOf<DtPageNumberingStartingNumber>(), "0",
         gc_dfPageNumberingStartingNumber.minimum},
    };
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1000, 1000)));
    for (Case const& c : kCases) {
        PdPanelRow const& row = *PdFindPanelRow(Rows(), c.featureId);
        PdTypeNumber(static_cast<PdCcSpinCtrl*>(ControlOf(row)), c.typed);
        EXPECT_EQ(Stored(row), c.stored) << c.typed;
    }
}

// A number the field holds to its range says so under the field, in the window's language,
// until the user enters one within it.
TEST_F(PostProcessingPanelTest, AClampedCounterShowsItsRangeUnderTheFieldUntilAValueFits) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1000, 1000)));
    auto* const spin = static_cast<PdCcSpinCtrl*>(
        ControlOf(*PdFindPanelRow(Rows(), PdFeatureIdOf<DtPageNumberingStartPage>())));
    ASSERT_TRUE(spin->IsEnabled());
    // Finds the message by its colour among the visible static texts, and gives null when there is
    // none. It returns the first match, so it relies on no other field showing a problem at the
    // same time. It searches anew at each call, as the message comes and goes.
    auto const problem = [&]() -> wxStaticText* {
        std::vector<wxWindow*> texts;
        TvCcCollectWindows(m_panel, wxCLASSINFO(wxStaticText), texts);
        for (wxWindow* text : texts)
            if (text->IsShown() && text->GetForegroundColour() == PdCcFieldProblem::GetColour())
                return static_cast<wxStaticText*>(text);
        return nullptr;
    };
    PdTypeNumber(spin, "123456");
    guitest::WaitForIdle();
    EXPECT_EQ(spin->GetValue(), 99999);
    ASSERT_NE(problem(), nullptr);
    wxString expected = app.LocalizeFeature(L10N_CUSTOMPAPER_LBL_OUTOFRANGE);
    // The range replaces the placeholder of the localized text. Its no-break spaces keep "1 -
    // 99999" on one line, and the literal goes through FromUTF8 because they are not ASCII.
    expected.Replace("%s", wxString::FromUTF8("1\u00a0-\u00a099999"));
    EXPECT_EQ(problem()->GetLabel(), expected);
    // The message has to begin below the field's last pixel row, so it does not overlap the field.
    EXPECT_GT(problem()->GetScreenRect().y, spin->GetScreenRect().GetBottom()) << "under it";
    PdTypeNumber(spin, "12");
    guitest::WaitForIdle();
    EXPECT_EQ(spin->GetValue(), 12);
    // A number within the range takes the message away again.
    EXPECT_EQ(problem(), nullptr);
}

TEST_F(PostProcessingPanelTest, DestroyedControlsLeaveNoListenerBehind) {
    // Counted before the panel opens, since the application can have listeners of its own.
    std::size_t const registered = app.GetCoreDataListenerEntries().size();
    ASSERT_NE(Open(), nullptr);
    // At least one listener per row; more are accepted, as other parts of the window may listen
    // too.
    EXPECT_GE(app.GetCoreDataListenerEntries().size(), registered + Rows().size());
    Close();
    // Here the count must be exact: one entry more would be a listener that outlived its window.
    EXPECT_EQ(app.GetCoreDataListenerEntries().size(), registered);
    // Every setting announced once more reaches no destroyed window.
    app.SetValueWithUndo<DtDateStamp>(PdDateStamp_e::kFrontOnly);
    // The changes touch a choice, a counter and a check box, so each kind of control in the table
    // is covered.
    app.SetValueWithUndo<DtSetNumberingStartingNumber>(5);
    app.SetValueWithUndo<DtPageNumberingPrintOnOutside>(PdPageNumberingPrintOnOutside_e::kTrue);
}

// Tries the ids next to the table's first and last rows as well as ones far from it, so a lookup
// that is off by one at either end would be caught. The parent can be null because no control is
// to be made.
TEST_F(PostProcessingPanelTest, IdsOutsideTheTableBindNothing) {
    ASSERT_NE(Open(), nullptr);
    for (unsigned long id :
         {4ul, Rows().front().featureId - 1, Rows().back().featureId + 1, 9999ul})
        EXPECT_EQ(m_panel->BindFeature(id, nullptr, {}).control, nullptr) << id;
}

}  // namespace
