// The tray settings list under Xvfb with the real application and rules: rows per installed
// tray, the list's height, sorting with Auto on top, edits in place by real clicks and keys, the
// pair with the tray's paper profile after a gather, and which changes rebuild the list.

#include <wx/textctrl.h>

#include <algorithm>

#include "core/model/testing/value_text.h"
#include "wxUI/binding/weight_choice.h"
#include "wxUI/panels/paper/paper_panel_fixture.h"
#include "wxUI/panels/paper/paper_trays.h"

namespace {

using Tray = PaperPanel;

// The numbers are the tags that PdGetPaperTray takes. The printer's reported settings leave Auto
// out, so a tray's entry there is its tag less one: tray 2 is entry 1.
constexpr unsigned kAuto = 0, kTray1 = 1, kTray2 = 2, kTray3 = 3, kTray4 = 4, kTray5 = 5, kMbt = 6,
                   kPiTray1 = 7, kPiTray2 = 8;

// Adds two probes to the panel fixture: a marker text that tells a rebuilt list from a refreshed
// row, and a geometry check for rows cut off at the bottom.
class TrayListTest : public PaperPanelTest {
protected:
    // Marks a row's tray name so that a rebuild of the list shows: only a rebuild writes it again.
    void Mark(unsigned tag) {
        // A tag is not a row number, so the row is looked up at each call. With trays 1 to 3 and
        // the bypass tray installed, tag 6 stands in row 4, and sorting moves rows as well.
        Trays()->SetCellText(RowOf(tag), TrayColumn(Tray::kTrayName), "marked");
    }
    bool Marked(unsigned tag) const { return TrayCell(tag, Tray::kTrayName) == "marked"; }
    // From the top, the last row lies whole inside the list's view, its scroll bars left out.
    bool EveryRowShowsWhole() const {
        wxRect last;
        // The top row must be 0, or a list scrolled down would pass with its first rows hidden.
        // GetCellRect has to come before the last test, which reads the rectangle it fills.
        // GetBottom is the last pixel inside it, hence the strict comparison: a view 100 high ends
        // at pixel 99.
        return Trays()->GetTopRow() == 0 &&
               Trays()->GetCellRect(Trays()->GetRowCount() - 1, 0, last) &&
               last.GetBottom() < Trays()->GetClientSize().y;
    }
};

TEST_F(TrayListTest, OneRowPerInstalledTrayEachShownWholeWithRoomForThreeAtLeast) {
    // The cases run in turn on one open panel, so the list must also drop rows: the third case
    // takes the post inserter's trays away again.
    struct Case {
        char const* name;
        PdPaperSources_e sources;
        PdPostInserter_e inserter;
        std::vector<unsigned> tags;
    } const kCases[] = {
        {"the main unit alone",
         PdPaperSources_e::kNone,
         PdPostInserter_e::kNone,
         {kAuto, kTray1, kTray2}},
        {"with a post inserter both of its trays",
         PdPaperSources_e::kNone,
         PdPostInserter_e::kCV_PI10,
         {kAuto, kTray1, kTray2, kPiTray1, kPiTray2}},
        {"a large unit and the bypass tray",
         PdPaperSources_e::kCV_LU20_MB10,
         PdPostInserter_e::kNone,
         {kAuto, kTray1, kTray2, kTray3, kMbt}},
        {"every paper feeder",
         PdPaperSources_e::kCV_PF20,
         PdPostInserter_e::kCV_PI10,
         {kAuto, kTray1, kTray2, kTray3, kTray4, kTray5, kPiTray1, kPiTray2}},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // Both options are set in every case, so nothing is left over from the case before.
        app.SetInstallableOption<DtPaperSources>(static_cast<unsigned char>(c.sources), 0);
        app.SetInstallableOption<DtPostInserter>(static_cast<unsigned char>(c.inserter), 0);
        guitest::WaitForIdle();
        EXPECT_EQ(Tags(), c.tags);
        EXPECT_TRUE(EveryRowShowsWhole());
        // Row 0 is Auto in every case, so its height can be asked for whatever is installed.
        EXPECT_GE(Trays()->GetMinSize().y,
                  Trays()->GetHeaderHeight() + 3 * Trays()->GetRowHeight(0));
        EXPECT_EQ(TrayCell(kAuto, Tray::kTrayName), "Auto");
    }
    // These checks rely on the last case, the one that installs tray 5 together with the post
    // inserter. A case added after it must keep both.
    EXPECT_EQ(TrayCell(kTray5, Tray::kTrayName), "Tray 5");
    EXPECT_EQ(TrayCell(kPiTray2, Tray::kTrayName), "PI Tray 2");
    for (auto column : {Tray::kTrayMediaColor, Tray::kTrayColorName, Tray::kTrayPrepunched})
        EXPECT_EQ(Trays()->GetCellKind(RowOf(kPiTray1), TrayColumn(column)), 0)
            << "a post-inserter tray has no colour, colour name or punching";
    guitest::SaveScreenshot("pd-paper-trays-all", m_panel);
}

TEST_F(TrayListTest, EverySortKeepsAutoOnTop) {
    // This feeder brings in trays 3 to 5, which the expected orders below need.
    app.SetInstallableOption<DtPaperSources>(static_cast<unsigned char>(PdPaperSources_e::kCV_PF20),
                                             0);
    // Profiles 10 and 9 sort by number, not as text; the media types by value, not by label.
    AddProfile(9, "Nine", 210000, 297000);
    AddProfile(10, "Ten", 210000, 297000);
    // Trays 3 to 5 get no profile number, so they share the key 0 and come before 9 and 10.
    Record().Member<DtPaperProfileIndexTray1>().SetVal(10);
    Record().Member<DtPaperProfileIndexTray2>().SetVal(9);
    // Three trays share type 3, so a sort that shuffles equal keys shows. Types 1 and 5 put tray 3
    // before them and tray 4 after them.
    for (unsigned tag : {kTray1, kTray2, kTray5})
        PdSetMemberNumber(Record(), *PdGetPaperTray(tag)->mediaType, 3);
    Record().Member<DtMediaTypeTray3>().SetVal(1);
    Record().Member<DtMediaTypeTray4>().SetVal(5);
    ASSERT_NE(Open(), nullptr);
    for (std::size_t c = 0; c < Tray::kTrayColumnCount; ++c) {
        SCOPED_TRACE(c);
        auto const column = static_cast<Tray::TrayColumn_e>(c);
        ClickHeader(Trays(), TrayColumn(column));
        EXPECT_EQ(Tags().front(), kAuto);
        EXPECT_EQ(Trays()->GetSortColumn(), TrayColumn(column));
        // The direction after the first click is only noted, not required. The test asks that the
        // second click on the same header turns it round.
        bool const descending = Trays()->IsSortDescending();
        // Apart, so that the toolkit sees two clicks and not a double click.
        ASSERT_TRUE(guitest::WaitPastDoubleClick(Trays())) << "the X server's clock stood still";
        ClickHeader(Trays(), TrayColumn(column));
        EXPECT_NE(Trays()->IsSortDescending(), descending) << "the other direction";
        EXPECT_EQ(Tags().front(), kAuto);
        // The next column's first click follows this one, so it needs the same gap.
        ASSERT_TRUE(guitest::WaitPastDoubleClick(Trays())) << "the X server's clock stood still";
    }
    struct Order {
        char const* name;
        Tray::TrayColumn_e column;
        std::vector<unsigned> ascending;
    } const kOrders[] = {
        {"by tray", Tray::kTrayName, {kAuto, kTray1, kTray2, kTray3, kTray4, kTray5}},
        {"by number: empty counts as 0, 9 before 10",
         Tray::kTrayProfileNumber,
         {kAuto, kTray3, kTray4, kTray5, kTray2, kTray1}},
        {"by type value, equal keys keep their order",
         Tray::kTrayMediaType,
         {kAuto, kTray3, kTray1, kTray2, kTray5, kTray4}},
    };
    for (Order const& order : kOrders) {
        SCOPED_TRACE(order.name);
        // Sorting by tray first gives every case the same starting order, so equal keys must come
        // out by tag. Types 3, 3, 1, 5, 3 for trays 1 to 5 then give trays 3, 1, 2, 5, 4; profile
        // numbers 10, 9, 0, 0, 0 give 3, 4, 5, 2, 1.
        Trays()->SortByColumn(TrayColumn(Tray::kTrayName), false);
        Trays()->SortByColumn(TrayColumn(order.column), false);
        EXPECT_EQ(Tags(), order.ascending);
    }
}

TEST_F(TrayListTest, AChoiceEditChangesTheSettingWithItsStepAndRefreshesOnlyItsRow) {
    ASSERT_NE(Open(), nullptr);
    PdMediaTypeTray1_e const before = ValueOf<DtMediaTypeTray1>();
    // The mark goes on a row other than the edited one, whose cells are written again in either
    // case.
    Mark(kTray2);
    // Down twice from the current item's menu: the second entry.
    PickInCell(kTray1, Tray::kTrayMediaType, 2);
    EXPECT_EQ(ValueOf<DtMediaTypeTray1>(), PdMediaTypeTray1_e::kPlain);
    // An assertion that stops the test, since back() on an empty list of steps is undefined.
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    // Addresses are compared: the step must refer to the member of the live record, while its
    // snapshot holds the old value.
    EXPECT_EQ(&app.GetUndoSteps().back().setting.Trait(), &Record().Member<DtMediaTypeTray1>());
    EXPECT_EQ(app.GetUndoSteps().back().snapshot.Member<DtMediaTypeTray1>().Enum(), before);
    // Two steps down pick option 1, as one step lands on option 0.
    EXPECT_EQ(TrayCell(kTray1, Tray::kTrayMediaType), OptionText(gc_dfMediaTypeTray1, 1));
    EXPECT_TRUE(Marked(kTray2)) << "an edit in the list refreshes only its row";

    // Undone by taking the step's record back: a change from outside rebuilds the list.
    PdCoreData const snapshot = app.GetUndoSteps().back().snapshot;
    // The merge reads a copy of the snapshot, so it does not depend on the step staying in the
    // undo list.
    app.MergeCoreData(nullptr, &snapshot, PdMergeCoreDataFlags(kMergeCoreDataAll));
    guitest::WaitForIdle();
    EXPECT_EQ(ValueOf<DtMediaTypeTray1>(), before);
    EXPECT_FALSE(Marked(kTray2));
    EXPECT_EQ(TrayCell(kTray1, Tray::kTrayMediaType),
              OptionText(gc_dfMediaTypeTray1, PdNumberOf(before)));

    // The rebuild above wiped the first mark, so a new one is needed.
    Mark(kTray2);
    // No wait follows, so the list must be rebuilt by the time this call returns.
    app.SetValueWithUndo<DtMediaColorTray1>(PdMediaColorTray1_e::kBlue);
    EXPECT_FALSE(Marked(kTray2)) << "a change made elsewhere rebuilds the list";
    guitest::SaveScreenshot("pd-paper-trays-edited", m_panel);
}

TEST_F(TrayListTest, TheWeightEditorListsTheTraysUnit) {
    // The two trays get different units, so an editor or a cell that took the other tray's unit
    // would show.
    Record().Member<DtWeightUnitTray2>().SetVal(1);
    Record().Member<DtWeightUnitTray1>().SetVal(0);
    Record().Member<DtMediaWeightTray1>().SetVal(1);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(TrayCell(kTray1, Tray::kTrayMediaWeight), "62-74") << "the unit's text cut off";
    EXPECT_EQ(TrayCell(kTray2, Tray::kTrayWeightUnit), OptionText(gc_dfWeightUnitTray2, 1));
    // The handler below is not unbound when the test body ends, so it shares ownership of the
    // vector instead of referring to a local one.
    auto seen = std::make_shared<std::vector<std::string>>();
    Trays()->Bind(TVCC_EVT_LIST_CHOICE_EDIT_DONE, [seen](TvCcListCtrlEvent& event) {
        // Handlers bound later run first in wxWidgets. Without Skip the event would end here and
        // not reach those bound before.
        event.Skip();
        auto* weights = dynamic_cast<PdCcWeightChoice*>(event.GetChoiceEditor());
        // Other choice columns end their edits with the same event but have another editor, for
        // which the cast gives null.
        if (weights == nullptr) return;
        // The unit goes in first and the entries after it, so entry k is found at k + 1: the
        // second entry, picked below, is element 2.
        seen->push_back(std::to_string(weights->GetWeightUnit()));
        for (unsigned k = 0; k < weights->GetCount(); ++k)
            seen->push_back(weights->GetString(k).utf8_string());
    });
    // Down twice: the class after "no setting".
    PickInCell(kTray2, Tray::kTrayMediaWeight, 2);
    // Stops the test before elements 0 and 2 are read from a vector too short for them.
    ASSERT_GE(seen->size(), 3u);
    EXPECT_EQ((*seen)[0], "1") << "the editor carries the tray's unit";
    EXPECT_EQ((*seen)[2], "53-63 kg");
    EXPECT_EQ(ValueOf<DtMediaWeightTray2>(), PdMediaWeightTray2_e::kNormal);
    EXPECT_EQ(TrayCell(kTray2, Tray::kTrayMediaWeight), "53-63 kg")
        << "a unit whose text the label does not end with stays";
}

TEST_F(TrayListTest, AfterAGatherAnotherValueThanThePrintersLeavesTheProfile) {
    // Every case starts from profile 4 and media type 0, with 0 also as the printer's value if
    // there is a report. Picking n steps down sets type n - 1: one step gives 0, which matches the
    // report and keeps profile 4, while two steps give 1 and reset the profile to 0.
    struct Case {
        char const* name;
        unsigned tag;
        bool reported;
        int downs;  // the entry picked
        unsigned short indexAfter;
    } const kCases[] = {
        {"the printer's value again keeps the profile", kTray1, true, 1, 4},
        {"another value leaves it", kTray1, true, 2, 0},
        {"without a report the profile stays", kTray2, false, 2, 4},
        {"tray 2 after a report", kTray2, true, 3, 0},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdPaperTray const& tray = *PdGetPaperTray(c.tag);
        PdSetMemberNumber(Record(), *tray.profileIndex, 4);
        PdSetMemberNumber(Record(), *tray.mediaType, 0);
        // The first part says whether the printer reported a type, the second is the type. Without
        // a report the 0 must not count, or the third case would lose its profile.
        app.GetSnmpTrayPaperSettings()[c.tag - 1].mediaType = {c.reported, 0};
        // Leaves only the steps of this case's pick to be counted.
        app.ClearUndoSteps();
        PickInCell(c.tag, Tray::kTrayMediaType, c.downs);
        EXPECT_EQ(PdValueText(*tray.mediaType, PdGetMemberNumber(Record(), *tray.mediaType)),
                  PdValueText(*tray.mediaType, c.downs - 1));
        EXPECT_EQ(PdGetMemberNumber(Record(), *tray.profileIndex), c.indexAfter);
        // One step down picks the type already set, so the number of steps is left open there.
        if (c.downs != 1) {
            EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "one step for the pair";
        }
        EXPECT_EQ(TrayCell(c.tag, Tray::kTrayProfileNumber),
                  c.indexAfter == 0 ? "" : std::to_string(c.indexAfter));
    }
}

TEST_F(TrayListTest, AWeightTheOptionsRefuseLeavesTheProfileAndTheCell) {
    ASSERT_NE(Open(), nullptr);
    // Sets up an edit that would change two settings: 9 differs from the reported weight 1, so
    // accepting it would also reset profile 4 to 0. The refusal must therefore hold back both.
    Record().Member<DtPaperProfileIndexTray1>().SetVal(4);
    app.GetSnmpTrayPaperSettings()[0].mediaWeight = {true, 1};
    std::string const shown = TrayCell(kTray1, Tray::kTrayMediaWeight);
    auto const before = ValueOf<DtMediaWeightTray1>();
    // Weight 9 needs an option this printer lacks; the pick comes as the editor's acceptance.
    app.EndTrayListEdit(kTray1, PrinterDriverApp::TrayListField_e::MediaWeight, 9);
    EXPECT_EQ(ValueOf<DtMediaWeightTray1>(), before);
    EXPECT_EQ(ValueOf<DtPaperProfileIndexTray1>(), PdEnumOfNumber<PdPaperProfileIndexTray1_e>(4))
        << "the pair goes whole or not at all";
    EXPECT_EQ(TrayCell(kTray1, Tray::kTrayMediaWeight), shown);
}

TEST_F(TrayListTest, TheColorNameIsTypedInPlaceThroughItsConverter) {
    ASSERT_NE(Open(), nullptr);
    app.SetValueWithUndo<DtMediaColorTray1>(PdMediaColorTray1_e::kCustom);
    std::uint64_t const row = RowOf(kTray1);
    std::uint64_t const name = TrayColumn(Tray::kTrayColorName);
    // With the user colour chosen and no name yet, the name cell is open for typing and drawn in
    // red. Tray 2 has no such colour, so its cell stays closed.
    EXPECT_TRUE(Trays()->IsCellEnabled(row, name));
    EXPECT_EQ(Trays()->GetCellColour(row, name), wxColour(255, 0, 0))
        << "a user colour needs a name";
    EXPECT_FALSE(Trays()->IsCellEnabled(RowOf(kTray2), name));

    // Choosing the colour made a step of its own, which must not count in the check for one step
    // at the end.
    app.ClearUndoSteps();
    guitest::DoubleClick(Trays(), CellCentre(Trays(), row, name));
    // The editor may open only after further events have run. The test stops if it does not, since
    // the next line uses it.
    ASSERT_TRUE(guitest::WaitUntil([this] { return Trays()->GetCurrentEditor() != nullptr; }));
    auto* text = dynamic_cast<wxTextCtrl*>(Trays()->GetCurrentEditor()->GetEditor());
    ASSERT_NE(text, nullptr);
    // Keys go to the window with the focus, so typing before the field has it would miss the
    // field.
    ASSERT_TRUE(guitest::WaitUntil([text] { return text->HasFocus(); }));
    // The name holds at most 20 characters.
    guitest::TypeText("Sky blue #1 and more letters");
    guitest::PressKey(WXK_RETURN);
    EXPECT_TRUE(guitest::WaitUntil([this] { return Trays()->GetCurrentEditor() == nullptr; }));
    std::string const stored = Record().Member<DtCustomMediaColorNameTray1>().Val();
    // 28 characters were typed; the first 20 end after the word more.
    EXPECT_EQ(stored, "Sky blue #1 and more");
    EXPECT_EQ(TrayCell(kTray1, Tray::kTrayColorName), stored);
    // An invalid colour means that the cell has none of its own, so the red is gone.
    EXPECT_FALSE(Trays()->GetCellColour(row, name).IsOk()) << "a named user colour is plain";
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);

    app.SetValueWithUndo<DtMediaColorTray1>(PdMediaColorTray1_e::kBlue);
    // The row is looked up anew, because a change made outside the list rebuilds it.
    EXPECT_FALSE(Trays()->IsCellEnabled(RowOf(kTray1), name));
    guitest::SaveScreenshot("pd-paper-trays-color-name", m_panel);
}

TEST_F(TrayListTest, PrepunchedIsTickedByARealClick) {
    ASSERT_NE(Open(), nullptr);
    std::uint64_t const column = TrayColumn(Tray::kTrayPrepunched);
    // Auto has no profile, size or feed direction, but it does have the media settings,
    // pre-punched among them. One click is enough here, where the colour name needs a double
    // click.
    guitest::Click(Trays(), CellCentre(Trays(), RowOf(kAuto), column));
    guitest::WaitForIdle();
    EXPECT_EQ(ValueOf<DtMediaPrepunchedAuto>(), PdMediaPrepunchedAuto_e::kTrue);
    EXPECT_TRUE(Trays()->GetCellCheck(RowOf(kAuto), column));
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
}

TEST_F(TrayListTest, ValuesPastTheOptionsShowTheDefaultLabels) {
    // The raw numbers go into the record before the panel opens, so the list's first fill has to
    // cope with them.
    Record().Member<DtMediaTypeTray1>().SetVal(200);
    Record().Member<DtWeightUnitTray1>().SetVal(99);
    Record().Member<DtMediaWeightTray1>().SetVal(99);
    Record().Member<DtTargetPaperSizeTray1>().SetVal(200);
    Record().Member<DtFeedDirTray1>().SetVal(3);
    Record().Member<DtPaperProfileIndexTray1>().SetVal(77);  // names no profile
    Record().Member<DtTargetPaperSizeTray2>().SetVal(28);
    ASSERT_NE(Open(), nullptr);
    // An option number outside the table shows the label of the table's default option, not an
    // empty cell.
    EXPECT_EQ(TrayCell(kTray1, Tray::kTrayMediaType),
              OptionText(gc_dfMediaTypeTray1, gc_dfMediaTypeTray1.defaultOption));
    EXPECT_EQ(TrayCell(kTray1, Tray::kTrayWeightUnit),
              OptionText(gc_dfWeightUnitTray1, gc_dfWeightUnitTray1.defaultOption));
    EXPECT_EQ(TrayCell(kTray1, Tray::kTrayPaperSize),
              OptionText(gc_dfTargetPaperSizeTray1, gc_dfTargetPaperSizeTray1.defaultOption));
    EXPECT_EQ(TrayCell(kTray1, Tray::kTrayFeedDir), "") << "3 is no feed direction";
    // The profile number is shown as stored even when no profile has it; the name beside it then
    // stays empty.
    EXPECT_EQ(TrayCell(kTray1, Tray::kTrayProfileNumber), "77");
    EXPECT_EQ(TrayCell(kTray1, Tray::kTrayProfileName), "");
    // The size just past the table reads as Custom, while 200 in tray 1 falls back to the default
    // size.
    EXPECT_EQ(TrayCell(kTray2, Tray::kTrayPaperSize), "Custom") << "one past the sizes";
    EXPECT_EQ(TrayCell(kTray2, Tray::kTrayProfileNumber), "") << "0 names no profile";
}

}  // namespace
