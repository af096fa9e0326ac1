// The set with undo on the real rule engine and application core: the edge cases of the
// operation as one table, each set checked for what every set must leave behind.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "app/testing/on_value_listener.h"
#include "app/testing/set_checker.h"
#include "core/model/setting_text_option_values.h"

namespace {

// Whether the set with undo of Dt takes a value of type V, alone and with a mode.
template <typename Dt, typename V>
constexpr bool kUserSetTakes = requires(PrinterDriverApp& app, V value) {
    // The call depends on the template parameters, so one that does not compile makes the constant
    // false instead of breaking the build. That is what lets the asserts below state refusals.
    app.SetValueWithUndo<Dt>(value);
};
template <typename Dt, typename V>
constexpr bool kModeSetTakes = requires(PrinterDriverApp& app, V value) {
    app.SetValueWithUndo<Dt>(value, PdSetMode_e::SameAction);
};

// A setting takes its own enumeration only: never another setting's, nor a bare number.
static_assert(kUserSetTakes<DtBinding, PdBinding_e> && kModeSetTakes<DtBinding, PdBinding_e>);
// Both forms are checked because they are separate overloads to a caller: closing one to a foreign
// enumeration does not show that the other is closed.
static_assert(!kUserSetTakes<DtBinding, PdStaple_e> && !kModeSetTakes<DtBinding, PdStaple_e>);
static_assert(!kUserSetTakes<DtBinding, PdOrientation_e>);
static_assert(!kUserSetTakes<DtBinding, int> && !kModeSetTakes<DtBinding, unsigned int>);
static_assert(kUserSetTakes<DtDuplex, PdDuplex_e> && !kUserSetTakes<DtDuplex, PdFaceUp_e>);
// A text setting takes its text, not the name of one of its options.
static_assert(kModeSetTakes<DtColorConfigurationPresets, char const*> &&
              !kModeSetTakes<DtColorConfigurationPresets, PdColorConfigurationPresets_e>);

// The world of one case: an application, a checker attached to it and a copy of the record as it
// was before the case did anything. The helpers run a set and check its announcements in one go,
// so a case only has to state what is special about it.
class SetWorld {
public:
    PdCoreData& core() { return app.GetCoreData(); }
    std::list<PrinterDriverApp::UndoStep>& steps() { return app.GetUndoSteps(); }
    template <typename Dt>
    Dt const& M() {
        // Returns a reference into the live record. Settings are identified by this address, so it
        // must come from core(), not from a copy such as original or a snapshot.
        return core().Member<Dt>();
    }
    // Runs an action when a setting is announced. SetSlotsWithUndo dispatches inside its scope, so
    // a set made by the action is a nested one. What the action captures by reference must live as
    // long as sets are made.
    void When(PdDataTrait const& setting, std::function<void()> action) {
        app.AddCoreDataListener(
            setting, TvSharedPointer<CoreDataListener>(new PdOnValueListener(std::move(action))));
    }
    // Runs `set`, then checks that exactly the changed settings and `given` were announced.
    void Call(PdSetChecker::Settings const& given, std::function<void()> const& set) {
        checker.Begin();
        set();
        EXPECT_EQ(checker.Check(given), "");
    }
    // Sets one value through the form without a mode and expects that setting to be announced,
    // even if the set was refused, locked or changed nothing.
    template <typename Dt>
    void User(typename Dt::ConstMember_t value) {
        Call({&M<Dt>()}, [&] { app.SetValueWithUndo<Dt>(value); });
    }
    template <typename Dt>
    void WithMode(typename Dt::ConstMember_t value, PdSetMode_e mode) {
        Call({&M<Dt>()}, [&] { app.SetValueWithUndo<Dt>(value, mode); });
    }
    // Asks for one list of the last change: 0 holds the settings given directly, 1 the changed
    // ones, 2 the extra ones. A list that does not exist counts as not holding the setting.
    bool InList(int which, PdDataTrait const& setting) {
        auto const* list = app.GetLastChangeList(which);
        return list != nullptr && PdIsTraitInTraits(*list, setting);
    }
    // Gives the sizes of the three lists as text, such as 1/0/0, so that one comparison shows all
    // of them. A missing list counts as 0.
    std::string ListSizes() {
        std::string sizes;
        for (int which = 0; which < 3; ++which) {
            auto const* list = app.GetLastChangeList(which);
            sizes += (which == 0 ? "" : "/") + std::to_string(list == nullptr ? 0 : list->size());
        }
        return sizes;
    }
    // The newest step is at the back. The comparison is by address, so another setting that
    // happens to hold the same value does not pass.
    bool TopStepIs(PdDataTrait const& setting) {
        return !steps().empty() && &steps().back().setting.Trait() == &setting;
    }

    // The order of these members matters: app takes ui, checker takes app, and original copies the
    // record last, still before the case runs.
    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
    PdSetChecker checker{app};
    PdCoreData const original{app.GetCoreData()};
};

// Since run is a plain function pointer, a case's own lambda cannot capture anything; all its
// state comes in through the world. Lambdas inside the case may capture.
struct SetValueCase {
    char const* name;
    void (*run)(SetWorld& w);
};

// The high imposition quality changes the layout: a change with a consequence.
constexpr auto kHigh = PdImposQuality_e::kHigh;
constexpr auto kNormal = PdImposQuality_e::kNormal;

SetValueCase const kSetValueCases[] = {
    {"a locked setting is not written, still makes its step and is announced",
     [](SetWorld& w) {
         // A refused pick of a value the setting does not hold.
         ASSERT_NE(w.M<DtOrientation>().Enum(), PdOrientation_e::kLand);
         // If the record already held these values, the checks that nothing was written would pass
         // without proving anything.
         ASSERT_NE(w.M<DtNumCopies>().Val(), 7);
         w.User<DtOrientation>(PdOrientation_e::kLand);
         EXPECT_TRUE(w.M<DtOrientation>() == w.original.Member<DtOrientation>());
         // The step is made from the key, whether or not any value may be applied.
         EXPECT_TRUE(w.TopStepIs(w.M<DtOrientation>()));
         // The direct list takes a given setting before its lock is looked at, so a locked one is
         // in it.
         EXPECT_TRUE(w.InList(0, w.M<DtOrientation>()));
         w.User<DtNumCopies>(7);
         EXPECT_TRUE(w.M<DtNumCopies>() == w.original.Member<DtNumCopies>());
         // This set has the same key as the step on top, so it replaces that step: orientation and
         // copies leave two steps, not three.
         w.User<DtNumCopies>(8);
         EXPECT_EQ(w.steps().size(), 2u) << "the second change replaced the step";
         // Locked settings are appended to the changed list before the step counts it, so the
         // count is 1 although no value moved.
         EXPECT_EQ(w.steps().back().nChangeCount, 1u) << "the locked setting counts";
     }},
    {"serving a plug-in host locks the tab settings and frees the orientation",
     [](SetWorld& w) {
         // The flag turns two locks round: the orientation, locked in the case above, can now be
         // set, while the tab height can no longer be changed.
         w.app.SetLaunchFlags(PdLaunchFlags(kLaunchVask));
         w.User<DtOrientation>(PdOrientation_e::kLand);
         EXPECT_EQ(w.M<DtOrientation>().Enum(), PdOrientation_e::kLand);
         auto const height = w.M<DtTab1Height>().Val();
         w.User<DtTab1Height>(height + 1000);
         EXPECT_EQ(w.M<DtTab1Height>().Val(), height);
     }},
    {"the PDF/X output intent is set only while serving a plug-in host",
     [](SetWorld& w) {
         // Picks a value that the setting does not hold: 1 if it holds 0, otherwise 0.
         auto const other = PdPdfxOutputIntent_e(w.M<DtPdfxOutputIntent>().Val() == 0 ? 1 : 0);
         w.WithMode<DtPdfxOutputIntent>(other, PdSetMode_e::SameAction);
         EXPECT_TRUE(w.M<DtPdfxOutputIntent>() == w.original.Member<DtPdfxOutputIntent>());
         w.app.SetLaunchFlags(PdLaunchFlags(kLaunchVask));
         // The same call as before the flag was set, so the different result can only come from
         // the launch flags.
         w.WithMode<DtPdfxOutputIntent>(other, PdSetMode_e::SameAction);
         EXPECT_EQ(w.M<DtPdfxOutputIntent>().Enum(), other);
     }},
    {"a group applies its free places and announces its locked ones",
     [](SetWorld& w) {
         // A group is built with 13 places: here two values, then eleven nullptr for the places it
         // does not use.
         PdMultiVals<DtZoom, DtNumCopies> const values(150, 9, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr);
         w.Call({&w.M<DtZoom>(), &w.M<DtNumCopies>()},
                [&] { w.app.SetValuesWithUndo(PdSetMode_e::NewAction, values); });
         EXPECT_EQ(w.M<DtZoom>().Val(), 150);
         EXPECT_TRUE(w.M<DtNumCopies>() == w.original.Member<DtNumCopies>());
         // The zoom was applied and the locked number of copies is added to the changed list, so
         // the step cannot be empty.
         EXPECT_GT(w.steps().back().nChangeCount, 0u);
     }},
    {"a repeated change puts back what the first one forced",
     [](SetWorld& w) {
         w.User<DtImposQuality>(kHigh);
         // Without a forced change of the layout there would be nothing to put back, and the rest
         // of the case would prove nothing.
         ASSERT_FALSE(w.M<DtLayout>() == w.original.Member<DtLayout>()) << "no consequence";
         // The quality itself and the layout it forced.
         EXPECT_GE(w.steps().back().nChangeCount, 2u);
         // The same key again: the step is merged, so the record first goes back to the snapshot
         // and the new value is applied to that. The layout is therefore free of what kHigh
         // forced.
         w.User<DtImposQuality>(kNormal);
         EXPECT_TRUE(w.checker.SawMerged());
         EXPECT_TRUE(w.M<DtLayout>() == w.original.Member<DtLayout>());
         ASSERT_EQ(w.steps().size(), 1u);
         // Compares the whole record byte by byte: one undo must lead back to the state before the
         // first of the merged changes.
         EXPECT_EQ(std::memcmp(&w.steps().back().snapshot, &w.original, sizeof w.original), 0)
             << "the snapshot is the first change's";
     }},
    {"the same change again announces only its setting",
     [](SetWorld& w) {
         // The second set puts the layout back and forces it again. A setting that ends with the
         // value its functor holds is taken out of the changed list, so the layout must not be
         // announced, which User checks.
         w.User<DtImposQuality>(kHigh);
         PdCoreData const after = w.core();
         w.User<DtImposQuality>(kHigh);
         EXPECT_EQ(std::memcmp(&w.core(), &after, sizeof after), 0);
         EXPECT_EQ(w.steps().size(), 1u);
     }},
    {"a value the setting already holds is announced and makes a step",
     [](SetWorld& w) {
         // Nothing changes, so the setting is announced only because it was given. That addition
         // is made to a copy of the changed list after the step has counted, which leaves the
         // count at 0.
         w.User<DtZoom>(w.M<DtZoom>().Val());
         EXPECT_TRUE(w.TopStepIs(w.M<DtZoom>()));
         EXPECT_EQ(w.steps().back().nChangeCount, 0u) << "the announcement is not counted";
     }},
    {"a pick the rules refuse is announced and makes a step while the record stays",
     [](SetWorld& w) {
         // The whole-offset creep's maximum, held; a larger creep is cut back to it.
         constexpr unsigned kMaximum = 500000;
         // One above the maximum, 500001, ends as 500000, so the setting now holds the limit
         // itself.
         w.User<DtCreep>(kMaximum + 1);
         ASSERT_EQ(w.M<DtCreepInputUnit>().Enum(), PdCreepInputUnit_e::kAllSheets);
         ASSERT_EQ(w.M<DtCreep>().Val(), kMaximum);
         // Puts another key on top. Otherwise the next creep would be merged with the first one,
         // and its count of 0 would not show what a refused pick does alone.
         w.User<DtZoom>(150);
         PdCoreData const before = w.core();
         // 600000 is cut back to the 500000 already held, so no byte of the record may differ
         // afterwards.
         w.User<DtCreep>(kMaximum + 100000);
         EXPECT_EQ(std::memcmp(&w.core(), &before, sizeof before), 0);
         EXPECT_TRUE(w.TopStepIs(w.M<DtCreep>()));
         EXPECT_EQ(w.steps().back().nChangeCount, 0u);
         EXPECT_TRUE(w.InList(0, w.M<DtCreep>()));
     }},
    {"a value already held clears the last change and lists only the setting",
     [](SetWorld& w) {
         w.User<DtImposQuality>(kHigh);
         w.User<DtZoom>(w.M<DtZoom>().Val());
         // A new action at the top level resets the last change before adding its own lists, so
         // the quality of the earlier set is gone.
         EXPECT_FALSE(w.InList(0, w.M<DtImposQuality>())) << "the last change was cleared";
         EXPECT_TRUE(w.InList(0, w.M<DtZoom>()));
         EXPECT_EQ(w.ListSizes(), "1/0/0") << "direct/changed/extra";
         // Two different keys, so the second set does not replace the first step, although it
         // changed nothing.
         EXPECT_EQ(w.steps().size(), 2u);
         EXPECT_EQ(w.steps().back().nChangeCount, 0u);
     }},
    {"a repeat after a change that changed nothing puts nothing back",
     [](SetWorld& w) {
         // Leaves a step with a change count of 0 on top, under the key that is used again below.
         w.User<DtZoom>(w.M<DtZoom>().Val());
         // A repair outside any set, between the two changes.
         auto const gutter = w.M<DtGutter>().Val() + 1;
         // Writes straight into the record, past the undo step. Going back to the old snapshot
         // would lose this value.
         w.core().Member<DtGutter>().SetVal(gutter);
         // The key is the same, but the earlier step changed nothing. There is no put-back, the
         // snapshot is taken anew, and the gutter survives in the record and in the step.
         w.User<DtZoom>(120);
         EXPECT_FALSE(w.checker.SawMerged());
         EXPECT_EQ(w.M<DtGutter>().Val(), gutter);
         ASSERT_EQ(w.steps().size(), 1u);
         EXPECT_EQ(w.steps().back().snapshot.Member<DtGutter>().Val(), gutter)
             << "the snapshot is the record before the second change";
     }},
    {"a locked group for the whole history changes no snapshot",
     [](SetWorld& w) {
         w.User<DtZoom>(120);
         // A copy, not a reference: the set below could change the step's snapshot, and a
         // reference would then be compared with itself.
         PdCoreData const snapshot = w.steps().back().snapshot;
         PdPageSizeGroup_t const values("Letter", PdPageSizeType_e(0), 0, 0, PdPageSize_e(2),
                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
         // All five settings are locked, so the applied slots are empty and there is nothing to
         // write into the snapshots. They are still announced, because locked settings join the
         // changed list.
         w.Call({&w.M<DtPageSizeName>(), &w.M<DtPageSizeType>(), &w.M<DtCustomPageSizeWidth>(),
                 &w.M<DtCustomPageSizeHeight>(), &w.M<DtPageSize>()},
                [&] { w.app.SetValuesWithUndo(PdSetMode_e::Everywhere, values); });
         EXPECT_TRUE(w.M<DtPageSize>() == w.original.Member<DtPageSize>());
         EXPECT_EQ(std::memcmp(&w.steps().back().snapshot, &snapshot, sizeof snapshot), 0);
         EXPECT_EQ(w.steps().size(), 1u);
     }},
    {"a member's rule does not move another member of the same group",
     [](SetWorld& w) {
         // On its own kHigh moves the layout, as an earlier case shows. Here the group also gives
         // the layout its original value, and the value given must win over the consequence.
         PdMultiVals<DtImposQuality, DtLayout> const values(
             kHigh, w.original.Member<DtLayout>().Enum(), nullptr, nullptr, nullptr, nullptr,
             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
         w.Call({&w.M<DtImposQuality>(), &w.M<DtLayout>()},
                [&] { w.app.SetValuesWithUndo(PdSetMode_e::NewAction, values); });
         EXPECT_EQ(w.M<DtImposQuality>().Enum(), kHigh);
         EXPECT_TRUE(w.M<DtLayout>() == w.original.Member<DtLayout>());
     }},
    {"a change of the current action without a step keeps no books",
     [](SetWorld& w) {
         w.WithMode<DtBinding>(PdBinding_e::kRight, PdSetMode_e::SameAction);
         EXPECT_EQ(w.M<DtBinding>().Enum(), PdBinding_e::kRight);
         EXPECT_TRUE(w.steps().empty());
         // A change that does not open an action is filed as extra, even when there is no step it
         // could join.
         EXPECT_TRUE(w.InList(2, w.M<DtBinding>()));
     }},
    {"settings that joined the replaced step become extra",
     [](SetWorld& w) {
         w.User<DtImposQuality>(kHigh);
         w.WithMode<DtBinding>(PdBinding_e::kRight, PdSetMode_e::SameAction);
         // The step remembers the settings that joined it, which is how the next set can report
         // them.
         EXPECT_TRUE(PdIsTraitInTraits(w.steps().back().changed, w.M<DtBinding>()));
         // Replaces the step that binding had joined, so the put-back undoes binding as well,
         // although this set does not name it.
         w.User<DtImposQuality>(kNormal);
         EXPECT_TRUE(w.M<DtBinding>() == w.original.Member<DtBinding>()) << "put back";
         EXPECT_TRUE(w.InList(2, w.M<DtBinding>()));
     }},
    {"a nested user change joins the outer step as extra",
     [](SetWorld& w) {
         w.When(w.M<DtZoom>(), [&w] {
             // The condition lets the nested set run once, however often the zoom is announced.
             if (w.M<DtImposQuality>() != kHigh) w.app.SetValueWithUndo<DtImposQuality>(kHigh);
         });
         // The quality is listed too: the nested set announces it during the same call.
         w.Call({&w.M<DtZoom>(), &w.M<DtImposQuality>()},
                [&] { w.app.SetValueWithUndo<DtZoom>(120); });
         ASSERT_EQ(w.steps().size(), 1u);
         EXPECT_TRUE(w.TopStepIs(w.M<DtZoom>()));
         // The zoom, the quality and the layout that the quality forces all count in the outer
         // step.
         EXPECT_GE(w.steps().back().nChangeCount, 3u);
         // Unlike a top-level SameAction change, a nested one is counted but not listed among the
         // settings that joined.
         EXPECT_TRUE(w.steps().back().changed.empty());
         EXPECT_TRUE(w.InList(2, w.M<DtImposQuality>()));
         // The lists are reset at depth 1 alone, so the nested set adds to the outer one's lists,
         // and its setting goes to the extra ones.
         EXPECT_FALSE(w.InList(0, w.M<DtImposQuality>()));
         EXPECT_EQ(w.app.GetSetValueContext().second, 0);
     }},
    {"a top-level change of the current action keeps the last change",
     [](SetWorld& w) {
         w.User<DtZoom>(120);
         // Kept as a value, since the next set raises the count in this same step.
         auto const count = w.steps().back().nChangeCount;
         w.WithMode<DtBinding>(PdBinding_e::kRight, PdSetMode_e::SameAction);
         EXPECT_EQ(w.steps().size(), 1u);
         EXPECT_GT(w.steps().back().nChangeCount, count);
         // Only a new action resets the last change, so the zoom stays listed as direct beside the
         // extra binding.
         EXPECT_TRUE(w.InList(0, w.M<DtZoom>()));
         EXPECT_TRUE(w.InList(2, w.M<DtBinding>()));
         // Reads 1 after a set with SameAction, where the nested case above, made without a mode,
         // reads 0.
         EXPECT_EQ(w.app.GetSetValueContext().second, 1);
     }},
    {"values for the whole history reach every snapshot and count there",
     [](SetWorld& w) {
         w.User<DtZoom>(120);
         w.User<DtImposQuality>(kHigh);
         // Remembers the counts in the order of the steps, to be walked in parallel below.
         std::vector<unsigned long long> counts;
         for (auto const& step : w.steps()) counts.push_back(step.nChangeCount);
         auto const kind = PdMediaTypeTray1_e::kFine;
         w.WithMode<DtMediaTypeTray1>(kind, PdSetMode_e::Everywhere);
         EXPECT_EQ(w.M<DtMediaTypeTray1>().Enum(), kind);
         // Has to hold before the loop: an additional step would move the iterator past the end of
         // counts.
         ASSERT_EQ(w.steps().size(), 2u);
         auto count = counts.begin();
         for (auto const& step : w.steps()) {
             EXPECT_EQ(step.snapshot.Member<DtMediaTypeTray1>().Enum(), kind);
             // Each snapshot gets the value through the rules, and the number of settings changed
             // there is added to that step. The macro evaluates its arguments once, so count moves
             // by one for each step.
             EXPECT_GT(step.nChangeCount, *count++);
         }
         EXPECT_TRUE(w.InList(0, w.M<DtImposQuality>())) << "the last change is kept";
         EXPECT_TRUE(w.InList(0, w.M<DtMediaTypeTray1>()));
     }},
    {"values for the whole history without steps change only the record",
     [](SetWorld& w) {
         w.WithMode<DtPaperProfileIndexTray2>(PdPaperProfileIndexTray2_e(4),
                                              PdSetMode_e::Everywhere);
         EXPECT_EQ(w.M<DtPaperProfileIndexTray2>().Enum(),
                   PdValueOfNumber<DtPaperProfileIndexTray2>(4));
         // With an empty history there is no snapshot to change, and this mode does not build a
         // step of its own.
         EXPECT_TRUE(w.steps().empty());
     }},
    {"a tray read from the printer stays when the user changes that tray again",
     [](SetWorld& w) {
         w.User<DtMediaTypeTray1>(PdMediaTypeTray1_e::kPlain);
         // Writes kFine into the record and into the snapshot of the step that the first change
         // made.
         w.WithMode<DtMediaTypeTray1>(PdMediaTypeTray1_e::kFine, PdSetMode_e::Everywhere);
         // Merges with the first step and goes back to its snapshot, which now holds kFine. An
         // undo therefore leads to the tray as it was read, not to the value from before the first
         // change.
         w.User<DtMediaTypeTray1>(PdMediaTypeTray1_e::kPlain);
         EXPECT_EQ(w.steps().back().snapshot.Member<DtMediaTypeTray1>().Enum(),
                   PdMediaTypeTray1_e::kFine);
     }},
    {"a group without its key still makes the step under the key",
     [](SetWorld& w) {
         using Group = PdTrayPaperGroup_t<DtMediaTypeTray1, DtPaperProfileIndexTray1>;
         Group values(PdMediaTypeTray1_e::kFine, PdPaperProfileIndexTray1_e(3), nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr);
         // Marks the key's value as not given. The group then passes on the profile index alone,
         // while its key still names the step.
         PdSetMultiValueMemberValid<Group, DtMediaTypeTray1>(values, false);
         w.Call({&w.M<DtPaperProfileIndexTray1>()},
                [&] { w.app.SetValuesWithUndo(PdSetMode_e::NewAction, values); });
         EXPECT_TRUE(w.TopStepIs(w.M<DtMediaTypeTray1>()));
         EXPECT_EQ(w.M<DtPaperProfileIndexTray1>().Enum(),
                   PdValueOfNumber<DtPaperProfileIndexTray1>(3));
         EXPECT_TRUE(w.M<DtMediaTypeTray1>() == w.original.Member<DtMediaTypeTray1>());
         // The key never became a slot, so it is neither written nor listed as direct.
         EXPECT_FALSE(w.InList(0, w.M<DtMediaTypeTray1>()));
     }},
    {"a value the installed options exclude is skipped and announced, the others apply",
     [](SetWorld& w) {
         // The zoom may be applied; tray 5 as the input slot is what the installed options refuse.
         PdMultiVals<DtZoom, DtInputSlot> const values(130, PdInputSlot_e::kTray5, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, nullptr);
         w.Call({&w.M<DtZoom>(), &w.M<DtInputSlot>()},
                [&] { w.app.SetValuesWithUndo(PdSetMode_e::NewAction, values); });
         EXPECT_EQ(w.M<DtZoom>().Val(), 130);
         EXPECT_TRUE(w.M<DtInputSlot>() == w.original.Member<DtInputSlot>());
         // Refused settings are kept apart before the direct list is filled. This differs from a
         // locked setting, which is listed as direct.
         EXPECT_FALSE(w.InList(0, w.M<DtInputSlot>()));
         ASSERT_NE(w.M<DtMediaWeightTray1>().Enum(), PdMediaWeightTray1_e::kThick8);
         w.Call({&w.M<DtMediaWeightTray1>()},
                [&] { w.app.SetValueWithUndo<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick8); });
         EXPECT_TRUE(w.M<DtMediaWeightTray1>() == w.original.Member<DtMediaWeightTray1>());
         // Even when the only value given is refused, the step is made under its key.
         EXPECT_TRUE(w.TopStepIs(w.M<DtMediaWeightTray1>()));
         w.User<DtMediaWeightTray5>(PdMediaWeightTray5_e::kThick8);
         EXPECT_EQ(w.M<DtMediaWeightTray5>().Enum(), PdMediaWeightTray5_e::kThick8)
             << "tray 5's weights do not depend on the options";
     }},
    {"two page-size changes in a row leave one step under the page-size name",
     [](SetWorld& w) {
         // Both rounds use the same key, so the second replaces the first step whatever the name
         // is.
         for (auto const name : {"A4", "Custom"}) {
             PdPageSizeGroup_t const values(name, PdPageSizeType_e(0), 2100000, 2970000,
                                            PdPageSize_e(1), nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
             w.Call({&w.M<DtPageSizeName>(), &w.M<DtPageSizeType>(), &w.M<DtCustomPageSizeWidth>(),
                     &w.M<DtCustomPageSizeHeight>(), &w.M<DtPageSize>()},
                    [&] { w.app.SetValuesWithUndo(PdSetMode_e::NewAction, values); });
         }
         EXPECT_EQ(w.steps().size(), 1u);
         EXPECT_TRUE(w.TopStepIs(w.M<DtPageSizeName>()));
     }},
    {"a tray's media weight after its media type makes a new step",
     [](SetWorld& w) {
         using TypeGroup = PdTrayPaperGroup_t<DtMediaTypeTray2, DtPaperProfileIndexTray2>;
         using WeightGroup = PdTrayPaperGroup_t<DtMediaWeightTray2, DtPaperProfileIndexTray2>;
         // This group and the one below share the profile index but differ in their first setting,
         // which is the key.
         TypeGroup const type(PdMediaTypeTray2_e::kFine, PdPaperProfileIndexTray2_e(0), nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr);
         WeightGroup const weight(PdMediaWeightTray2_e::kThick, PdPaperProfileIndexTray2_e(0),
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr);
         w.Call({&w.M<DtMediaTypeTray2>(), &w.M<DtPaperProfileIndexTray2>()},
                [&] { w.app.SetValuesWithUndo(PdSetMode_e::NewAction, type); });
         EXPECT_TRUE(w.TopStepIs(w.M<DtMediaTypeTray2>()));
         w.Call({&w.M<DtMediaWeightTray2>(), &w.M<DtPaperProfileIndexTray2>()},
                [&] { w.app.SetValuesWithUndo(PdSetMode_e::NewAction, weight); });
         // The key decides about merging, not the shared profile index, so type and weight can be
         // undone one after the other.
         EXPECT_EQ(w.steps().size(), 2u);
         EXPECT_TRUE(w.TopStepIs(w.M<DtMediaWeightTray2>()));
     }},
    {"a text longer than its member is cut before a character that would not fit",
     [](SetWorld& w) {
         // Thirty bytes of three-byte characters, with no terminator behind them; the member
         // keeps 20 bytes.
         std::vector<char> bytes;
         // Ten characters of three bytes each. Six of them take 18 bytes; a seventh would end at
         // 21, beyond the 20 bytes of the member.
         for (int k = 0; k < 10; ++k) bytes.insert(bytes.end(), {'\xE2', '\x82', '\xAC'});
         w.User<DtCustomMediaColorNameAuto>(bytes.data());
         EXPECT_EQ(std::string(w.M<DtCustomMediaColorNameAuto>().Val()),
                   std::string(bytes.begin(), bytes.begin() + 18));
         // Null stands for the empty text, so it clears the setting.
         w.User<DtCustomMediaColorNameAuto>(nullptr);
         EXPECT_STREQ(w.M<DtCustomMediaColorNameAuto>().Val(), "");
     }},
    {"a text taken from the record survives the put-back of its own setting",
     [](SetWorld& w) {
         w.User<DtSendEMailAddress>("one@example.org");
         // A step with more than one change is needed here: otherwise the next set would not go
         // back to the snapshot, and the case would not test the overlap.
         ASSERT_GT(w.steps().back().nChangeCount, 1u) << "no put-back would follow";
         // The pointer leads into the record itself. The put-back overwrites those bytes with the
         // old address before the new value is written, so the text survives only because it was
         // copied first.
         w.User<DtSendEMailAddress>(w.M<DtSendEMailAddress>().Val());
         EXPECT_STREQ(w.M<DtSendEMailAddress>().Val(), "one@example.org");
     }},
    {"a block is read for its member's size only, a null block is zeros",
     [](SetWorld& w) {
         // Exactly as many bytes as the member holds, with no zero among them, so a read that
         // looked for an end would run past the vector.
         std::vector<unsigned char> const bytes(DtChapterPages::kSize, 0xFF);
         w.User<DtChapterPages>(bytes.data());
         w.User<DtChapterPages>(nullptr);
         std::vector<unsigned char> const zeros(DtChapterPages::kSize, 0);
         // Starts from the original and sets the zeros through the member itself, so that the
         // comparison is between two values of the setting.
         PdCoreData expected = w.original;
         expected.Member<DtChapterPages>().Set(zeros.data());
         EXPECT_TRUE(w.M<DtChapterPages>() == expected.Member<DtChapterPages>());
     }},
    {"a listener loop of two settings ends at the nesting limit",
     [](SetWorld& w) {
         // Counts the announcements of the zoom. The two settings call each other without end, so
         // only the depth limit stops them.
         unsigned long long calls = 0;
         w.When(w.M<DtZoom>(), [&] {
             ++calls;
             w.app.SetValueWithUndo<DtScaleToFit>(
                 PdScaleToFit_e(w.M<DtScaleToFit>().Val() == 0 ? 1 : 0));
         });
         // Switches between 100 and 101 so that each nested set really changes the zoom.
         w.When(w.M<DtScaleToFit>(),
                [&] { w.app.SetValueWithUndo<DtZoom>(w.M<DtZoom>().Val() == 100 ? 101 : 100); });
         w.checker.Begin();
         w.app.SetValueWithUndo<DtZoom>(120);
         EXPECT_EQ(w.checker.Check(), "");
         // Zoom sets run at odd depths and the others at even ones, so half of the levels call
         // this listener. With a limit of 4 the depths would be zoom, scale, zoom, scale, which
         // makes two calls; the next set returns at once.
         EXPECT_EQ(calls, PrinterDriverApp::kMaxSetValueDepth / 2);
         EXPECT_EQ(w.steps().size(), 1u);
     }},
    {"a throwing listener leaves no set running and no merged flag",
     [](SetWorld& w) {
         w.User<DtImposQuality>(kHigh);
         // Added after the first set, which must finish normally and leave a step to merge with.
         w.When(w.M<DtImposQuality>(), [] { throw std::runtime_error("listener"); });
         // The set is merged, so the flag is already true when the listener throws during the
         // dispatch. Leaving the scope has to clear the flag and lower the depth.
         EXPECT_THROW(w.app.SetValueWithUndo<DtImposQuality>(kNormal), std::runtime_error);
         // If the depth stayed raised, later sets would be taken for nested ones and would not
         // reset the last change.
         EXPECT_FALSE(w.app.GetSetValueContext().first);
         EXPECT_FALSE(w.app.GetLastChangeInfo().m_bMerged);
     }},
};

// An ASSERT that fails inside a case returns from that case's lambda alone, so the remaining cases
// still run; the trace adds the case's name to each failure.
TEST(SetValueWithUndo, EdgeCases) {
    for (SetValueCase const& c : kSetValueCases) {
        SCOPED_TRACE(c.name);
        // A new world for every case: steps, listeners and launch flags of one case must not reach
        // the next.
        SetWorld world;
        c.run(world);
    }
}

}  // namespace
