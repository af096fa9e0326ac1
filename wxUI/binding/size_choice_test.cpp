// The paper-size choices on the real application, rules and localisation, with size lists made
// by the tests.

#include "wxUI/binding/size_choice.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/custom_papers_added.h"
#include "app/size_texts.h"
#include "core/features/feature_definitions.h"
#include "core/model/platform_data.h"
#include "wxUI/binding/binding_test_support.h"
#include "wxUI/binding/cover_size_choice.h"
#include "wxUI/binding/page_size_choice.h"
#include "wxUI/binding/page_size_text.h"

namespace {

// These two ids mark the standard entries of the tests' lists; a custom entry carries kNoPageSize
// instead.
constexpr auto kPageA4 = PdPageSize_e::kA4;
constexpr auto kLetter = PdPageSize_e::kLetter;
// An entry's 300000 micrometres (300 mm) stand in the record as 3000000.
constexpr unsigned int kTenthMicrometres = 10;  // record units per micrometre

// Makes an entry with width and height in micrometres. The copy is cut at the field's size, so a
// name as long as the field is stored without a terminator, which one test below relies on.
PdPageSizeData Size(PdPageSize_e pageSize, unsigned int width, unsigned int height, int type,
                    std::string const& name) {
    PdPageSizeData entry;
    entry.pageSize = pageSize;
    entry.width = width;
    entry.height = height;
    entry.type = PdEnumOfNumber<PdPageSizeType_e>(type);
    std::memcpy(entry.name, name.data(), std::min(name.size(), sizeof entry.name));
    return entry;
}
// With kNoPageSize the entry counts as custom for PdIsCustomEntry, so name and dimensions are what
// tells it from the others.
PdPageSizeData Custom(std::string const& name, unsigned int width, unsigned int height,
                      int type = 0) {
    return Size(kNoPageSize, width, height, type, name);
}

// Standard sizes, then custom sizes of every kind, with duplicates by name and by size.
std::list<PdPageSizeData> BuiltList() {
    // Banner and the first Poster share 300 x 400 mm, and the two Posters share a name but not a
    // size. A lookup by name alone or by size alone therefore lands on the wrong item in some
    // case.
    return {Size(kPageA4, 210000, 297000, 1, "A4"), Size(kLetter, 215900, 279400, 1, "Letter"),
            Custom("Banner", 300000, 400000, 1),    Custom("Poster", 300000, 400000, 0),
            Custom("Poster", 500000, 700000, 0),    Custom("Cover", 200000, 300000, 2)};
}

// Each test starts in metric units with BuiltList in place, since the tooltip checks expect
// millimetres and a choice fills itself from the list while it is bound.
class SizeChoice : public BoundFrameTest {
protected:
    void SetUp() override {
        BoundFrameTest::SetUp();
        app.GetPreferences().measureUnit.Set(PdMeasureUnit_e::kMetric);
        SetSizes(BuiltList());
    }
    // A rebuilt list: new entries (new addresses), announced as the application does.
    void SetSizes(std::list<PdPageSizeData> const& sizes) {
        // The copy is made while the old list still lives, so the new entries cannot share its
        // addresses. The old entries die on return, and items of a bound choice that point to them
        // are outdated until AnnounceSizes.
        std::list<PdPageSizeData> fresh(sizes);
        app.GetPageSizes().swap(fresh);
        app.GetTrimPageSizes() = app.GetPageSizes();
    }
    // Tells the listeners of all four size settings to refresh without a change of value. Call it
    // after SetSizes once a choice is bound.
    void AnnounceSizes() {
        PdCoreData& r = Record();
        app.DispatchCoreDataUpdate({r.Member<DtPageSize>(), r.Member<DtTargetPaperSize>(),
                                    r.Member<DtPerfectBindPaperSize>(), r.Member<DtTrimLineSize>()},
                                   kCoreDataRefreshOnly, nullptr);
    }
    // The control must be created before it is bound, as binding fills it with items. The panel is
    // its parent and destroys it, unless a test deletes it earlier.
    template <class C>
    C* Bound(PdDataTrait const& setting) {
        auto* choice = new C;
        choice->Create(Panel(), wxID_ANY, wxPoint(10, 10), wxSize(240, -1));
        choice->BindToSetting(setting, &app, nullptr);
        return choice;
    }
    static wxString Selected(PdCcChoice* choice) { return choice->GetStringSelection(); }
    static std::vector<std::string> Labels(PdCcChoice* choice) {
        std::vector<std::string> labels;
        for (unsigned k = 0; k < choice->GetCount(); ++k)
            labels.push_back(choice->GetString(k).utf8_string());
        return labels;
    }
    // The user's pick of the item with the label, as the control sends it.
    static void Pick(PdCcChoice* choice, wxString const& label, int nth = 0) {
        // `nth` counts down on items with the label alone, as the comparison before it
        // short-circuits. So 1 picks the second Poster. The loop ends right after the selection,
        // because the event may rebuild the items.
        for (unsigned k = 0; k < choice->GetCount(); ++k)
            if (choice->GetString(k) == label && nth-- == 0) {
                choice->SetSelection(static_cast<int>(k), true);
                return;
            }
        ADD_FAILURE() << "no item " << label;
    }
    // Width and height in the record's unit.
    void SetTarget(unsigned char value, char const* name, unsigned int width, unsigned int height) {
        PdCoreData& r = Record();
        r.Member<DtTargetPaperSize>().SetVal(value);
        r.Member<DtTargetPaperSizeName>().SetVal(name);
        r.Member<DtCustomTargetPaperSizeWidth>().SetVal(width);
        r.Member<DtCustomTargetPaperSizeHeight>().SetVal(height);
    }
    // Takes the expected label from the same localisation as the choice, so the checks hold in
    // whatever language the application runs.
    wxString Option(PdEnumFeature const& feature, unsigned long option) {
        return app.LocalizeFeature(feature.options[option].labelId);
    }
};

TEST_F(SizeChoice, TargetPaperSizeFindsTheRecordsSizeInThreePasses) {
    struct Case {
        char const* what;
        unsigned char value;
        char const* name;
        unsigned int width;
        unsigned int height;
        char const* expected;  // null: "Default"
        int nth;               // among items of that label
    };
    // 3 is A4's code in this setting and needs no name or size, while 28 is the code of the custom
    // entries. At 3000000 x 4000000 both Banner and the first Poster fit: the name Poster decides
    // for the latter, and without a usable name Banner wins because it comes first in the list.
    Case const kCases[] = {
        {"standard size", 3, "", 0, 0, "A4", 0},
        {"exact custom by name and size", 28, "Poster", 5000000, 7000000, "Poster", 1},
        {"first pass prefers name and size", 28, "Poster", 3000000, 4000000, "Poster", 0},
        {"an empty name matches by size in the second pass", 28, "", 3000000, 4000000, "Banner", 0},
        {"an unknown name matches by size in the third pass", 28, "Gone", 3000000, 4000000,
         "Banner", 0},
        {"a size on no entry shows Default", 28, "Gone", 1230000, 4560000, nullptr, 0},
        // 4294967295 micrometres are 4294967286 in 32 bits after the factor of 10.
        {"a huge entry does not wrap onto a record size", 28, "", 4294967286u, 4000000, nullptr, 0},
    };
    std::list<PdPageSizeData> sizes = BuiltList();
    // Its height of 400000 gives 4000000, just what the last case asks for, so the width alone
    // decides that case.
    sizes.push_back(Custom("Huge", 4294967295u, 400000));
    SetSizes(sizes);
    for (Case const& c : kCases) {
        SetTarget(c.value, c.name, c.width, c.height);
        // Selecting an item must not write to the record, so its bytes are kept here and compared
        // after the refresh.
        PdCoreData const before = Record();
        auto* choice = Bound<PdCcTargetPaperSizeChoice>(Record().Member<DtTargetPaperSize>());
        app.RefreshControl(static_cast<wxWindow*>(choice));
        wxString const expected = c.expected != nullptr ? wxString::FromUTF8(c.expected)
                                                        : Option(gc_dfTargetPaperSize, 0);
        EXPECT_EQ(Selected(choice), expected) << c.what;
        // Both Posters read the same in the control, so this case also checks the entry behind the
        // selection: 500000 micrometres times 10 are the record's 5000000.
        if (c.nth > 0) {
            auto const [value, entry] = GetSelectedSizeItem(choice);
            ASSERT_NE(entry, nullptr) << c.what;
            EXPECT_EQ(entry->width * kTenthMicrometres, c.width) << c.what;
            EXPECT_EQ(value, 28) << c.what;
        }
        EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0) << c.what << ": shown only";
        EXPECT_TRUE(app.GetUndoSteps().empty()) << c.what;
        // Each case gets a fresh choice, so a selection left by the case before cannot help it to
        // pass.
        delete choice;
    }
}

TEST_F(SizeChoice, TargetPaperSizeItemsAndAPickOfTheWholeGroup) {
    auto* choice = Bound<PdCcTargetPaperSizeChoice>(Record().Member<DtTargetPaperSize>());
    // The two fixed items take indexes 0 and 1, which puts A4 at 2 and Banner at 4. Equal names
    // are listed as they are, not merged.
    std::vector<std::string> const expected = {Option(gc_dfTargetPaperSize, 0).utf8_string(),
                                               Option(gc_dfTargetPaperSize, 1).utf8_string(),
                                               "A4",
                                               "Letter",
                                               "Banner",
                                               "Poster",
                                               "Poster",
                                               "Cover"};
    EXPECT_EQ(Labels(choice), expected);
    EXPECT_EQ(choice->GetItemValue(2), 3u) << "A4's target code";
    EXPECT_EQ(choice->GetItemToolTip(4), "300.0x400.0 mm\nOrigin: Main Body");

    // The second Poster shows that the written size comes from the picked item and not from the
    // first one of that name. Code, name, width and height must all arrive, in a single undo step.
    Pick(choice, "Poster", 1);
    PdCoreData const& r = Record();
    EXPECT_EQ(r.Member<DtTargetPaperSize>().Enum(), PdValueOfNumber<DtTargetPaperSize>(28));
    EXPECT_STREQ(r.Member<DtTargetPaperSizeName>().Val(), "Poster");
    EXPECT_EQ(r.Member<DtCustomTargetPaperSizeWidth>().Val(), 5000000u);
    EXPECT_EQ(r.Member<DtCustomTargetPaperSizeHeight>().Val(), 7000000u);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "one change";
    // The first Poster is 400000 high, so this height proves what the label cannot: the selection
    // did not jump to the other item.
    EXPECT_EQ(GetSelectedSizeItem(choice).second->height, 700000u) << "stays on its item";
}

TEST_F(SizeChoice, TrimLineInsertsItsCustomItemAndRepairsItsSizeOnce) {
    PdCoreData& r = Record();
    // The width lies below the trim line's least of 90 mm (900000), the height within its range.
    // The repair at binding must therefore change one of the two.
    r.Member<DtTrimLineSize>().Set(PdTrimLineSize_e::kCustomSize);
    r.Member<DtTrimLineCustomPageSizeWidth>().SetVal(500000);  // 50 mm
    r.Member<DtTrimLineCustomPageSizeHeight>().SetVal(2000000);
    auto log = std::make_shared<std::vector<unsigned>>();
    // The probe is added before the choice is bound, because the binding itself makes the repair.
    // The log is shared so that the test can read it while the listener belongs to the
    // application.
    app.AddCoreDataListener(r.Member<DtTrimLineCustomPageSizeWidth>(),
                            TvSharedPointer<CoreDataListener>(new ProbeListener(log)));
    auto* choice = Bound<PdCcTrimLineSizeChoice>(r.Member<DtTrimLineSize>());
    std::vector<std::string> const expected = {
        "A4",     "Letter", Option(gc_dfTrimLineSize, 26).utf8_string(), "Banner", "Poster",
        "Poster", "Cover"};
    EXPECT_EQ(Labels(choice), expected) << "before the first custom entry";
    // Two standard sizes precede the custom-size item, which is why it sits at index 2.
    EXPECT_EQ(choice->GetSelection(), 2);
    EXPECT_EQ(r.Member<DtTrimLineCustomPageSizeWidth>().Val(), 900000u) << "clamped to 90 mm";
    EXPECT_EQ(r.Member<DtTrimLineCustomPageSizeHeight>().Val(), 2000000u);
    EXPECT_TRUE(app.GetUndoSteps().empty()) << "no user made the repair";
    EXPECT_EQ(std::count(log->begin(), log->end(), 1u), 1) << "one round";

    // A rebuild clamps again while listening to its own change, and settles after one round.
    log->clear();
    // Another width below the range, 40 mm this time, gives the rebuild something to repair.
    r.Member<DtTrimLineCustomPageSizeWidth>().SetVal(400000);
    SetSizes(BuiltList());
    AnnounceSizes();
    EXPECT_EQ(r.Member<DtTrimLineCustomPageSizeWidth>().Val(), 900000u);
    EXPECT_EQ(std::count(log->begin(), log->end(), 1u), 1) << "the nested refresh sets nothing";
    EXPECT_EQ(Labels(choice), expected);
    EXPECT_EQ(choice->GetSelection(), 2) << "the custom-size item stays selected";
    EXPECT_TRUE(app.GetUndoSteps().empty());

    // A pick of a custom entry takes its size; of a standard size keeps the custom size.
    Pick(choice, "Banner");
    EXPECT_EQ(r.Member<DtTrimLineSize>().Enum(), PdValueOfNumber<DtTrimLineSize>(27));
    EXPECT_EQ(r.Member<DtTrimLineCustomPageSizeWidth>().Val(), 3000000u);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    // A4 is known by its code alone, so the width must still be Banner's 3000000 afterwards.
    Pick(choice, "A4");
    EXPECT_EQ(r.Member<DtTrimLineSize>().Enum(), PdPageSizeToTrimLineSize(kPageA4));
    EXPECT_EQ(r.Member<DtTrimLineCustomPageSizeWidth>().Val(), 3000000u);
}

TEST_F(SizeChoice, ARebuiltListRebuildsEveryChoiceAndKeepsItsItemByLabel) {
    SetTarget(28, "Banner", 3000000, 4000000);
    // The three choices share one size list but differ in their fixed items and filter, so one
    // announcement has to reach and rebuild all of them.
    auto* target = Bound<PdCcTargetPaperSizeChoice>(Record().Member<DtTargetPaperSize>());
    auto* trim = Bound<PdCcTrimLineSizeChoice>(Record().Member<DtTrimLineSize>());
    auto* cover = Bound<PdCcPerfectBindPaperSizeChoice>(Record().Member<DtPerfectBindPaperSize>());
    app.RefreshControl(static_cast<wxWindow*>(target));
    ASSERT_EQ(Selected(target), "Banner");
    unsigned const before = target->GetCount();
    std::list<PdPageSizeData> sizes = BuiltList();
    // A new entry at the front moves every size down by one. Banner goes from index 4 to 5 in the
    // target choice, so a selection kept by index would end on Letter's side of it, at Banner's
    // old place.
    sizes.push_front(Size(PdPageSize_e::kA3, 297000, 420000, 1, "A3"));
    SetSizes(sizes);
    AnnounceSizes();
    EXPECT_EQ(target->GetCount(), before + 1);
    EXPECT_EQ(Selected(target), "Banner");
    for (PdCcChoice* choice : {static_cast<PdCcChoice*>(target), static_cast<PdCcChoice*>(trim),
                               static_cast<PdCcChoice*>(cover)})
        for (unsigned k = 0; k < choice->GetCount(); ++k) {
            PdPageSizeData const* entry = PdGetSizeItemEntry(*choice, k);
            // Fixed items have no entry and nothing to compare.
            if (entry == nullptr) continue;
            // Compares addresses and never reads through `entry`, which would point to freed
            // memory if the item had not been rebuilt.
            EXPECT_TRUE(std::any_of(app.GetPageSizes().begin(), app.GetPageSizes().end(),
                                    [entry](PdPageSizeData const& e) { return &e == entry; }))
                << "an item of " << choice->GetClassInfo()->GetClassName()
                << " points into the old list";
        }
    // Nothing changed: nothing is rebuilt.
    PdPageSizeData const* first = PdGetSizeItemEntry(*target, 2);
    AnnounceSizes();
    EXPECT_EQ(PdGetSizeItemEntry(*target, 2), first);
}

TEST_F(SizeChoice, AUnitSwitchChangesTooltipsAndThePaperTextAtOnce) {
    auto* target = Bound<PdCcTargetPaperSizeChoice>(Record().Member<DtTargetPaperSize>());
    auto* text = new PdCcPageSizeStaticText;
    text->Create(Panel(), wxID_ANY, "", wxPoint(10, 60));
    // A custom paper without a name is shown with its dimensions, so the text depends on the unit.
    // A named one shows the name alone, as the end of this test checks.
    PdPageSizeData const custom = Custom("", 100000, 200000);
    EXPECT_TRUE(app.GetPlatformData().SetPageSizeData(&custom));
    text->SetOptionText(gc_dfPageSize, &app, 0);
    EXPECT_EQ(text->GetLabel(), "Custom (100.0x200.0 mm)");
    // A size is picked before the switch so that the last check can tell whether relabelling the
    // tooltips disturbs the selection.
    Pick(target, "A4");
    // No refresh is called by hand after this: the setter itself must reach both the text and the
    // choice. 100 mm divided by 25.4 are 3.94 inches, and A4's 210 x 297 mm are 8.27 x 11.69.
    app.SetMeasureUnit(PdMeasureUnit_e::kImperial);
    EXPECT_EQ(text->GetLabel(), "Custom (3.94x7.87 inch)");
    EXPECT_EQ(target->GetItemToolTip(static_cast<unsigned>(target->FindString("A4"))),
              "8.27x11.69 inch");
    EXPECT_EQ(Selected(target), "A4");

    PdPageSizeData const named = Custom("Tab & Co", 100000, 200000);
    EXPECT_TRUE(app.GetPlatformData().SetPageSizeData(&named));
    text->UpdateText(&app);
    // GetLabelText drops mnemonic markers, so a bare ampersand in the label would be missing here.
    // It comes back because the text was escaped when it was set.
    EXPECT_EQ(text->GetLabelText(), "Tab & Co") << "an ampersand is shown as it is";
}

// Outside a print dialog, or from one that gives only the paper's id, the paper text names the
// list's paper of that id; an id the list lacks leaves the text empty.
TEST_F(SizeChoice, APaperGivenOnlyByItsIdIsNamedFromTheList) {
    struct Case {
        PdPageSize_e id;
        char const* shown;
    };
    Case const cases[] = {
        {kPageA4, "A4"}, {kLetter, "Letter"}, {PdEnumOfNumber<PdPageSize_e>(99), ""}};
    auto* text = new PdCcPageSizeStaticText;
    text->Create(Panel(), wxID_ANY, "", wxPoint(10, 60));
    for (Case const& c : cases) {
        // The name is empty and the dimensions are A4's in every case, Letter's included. A lookup
        // that went by size would thus show A4 for Letter; the id has to decide.
        PdPageSizeData const paper = Size(c.id, 210000, 297000, 1, "");
        EXPECT_TRUE(app.GetPlatformData().SetPageSizeData(&paper));
        text->UpdateText(&app);
        EXPECT_EQ(text->GetLabel(), c.shown) << PdNumberOf(c.id);
    }
}

TEST_F(SizeChoice, NamesFromOutsideAreShownBoundedAndReadable) {
    // Fills the name field to its last byte, which leaves no room for a terminator.
    std::string const full(sizeof(PdPageSizeData::name), 'N');
    SetSizes({Size(kPageA4, 210000, 297000, 1, "A4"), Custom(full, 300000, 400000),
              Custom("bad\xFF\xFE", 300000, 400000), Custom("R&D", 300000, 400000)});
    // Two fixed items and four entries make six, so the full-length name is at index 3, right
    // after A4.
    auto* choice = Bound<PdCcTargetPaperSizeChoice>(Record().Member<DtTargetPaperSize>());
    ASSERT_EQ(choice->GetCount(), 6u);
    EXPECT_EQ(choice->GetString(3), wxString(full)) << "no terminator: the field's 128 bytes";
    // Neither 0xFF nor 0xFE can occur in UTF-8. Each becomes one replacement character, three
    // bytes long, and the readable part stays.
    EXPECT_EQ(choice->GetString(4).utf8_string(), "bad\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(choice->GetString(5), "R&D");
}

TEST_F(SizeChoice, CoverListsOnlyCoverSizesAndFollowsItsProfile) {
    // Puts entries on and just beside the limits of IsCoverSize. Narrow is one micrometre too
    // narrow and High one too high, while Smallest and Largest lie exactly on the bounds, which
    // count as inside. A4 would fit by its size but is no custom entry.
    SetSizes({Size(kPageA4, 210000, 297000, 1, "A4"), Custom("Narrow", 138999, 300000),
              Custom("Smallest", 139000, 279000), Custom("Largest", 330200, 472000),
              Custom("High", 200000, 472001)});
    // The profile has the dimensions of the largest cover allowed, so it still fits when the
    // choice looks for a first profile to use.
    PdPaperProfileData profile;
    profile.m_nIndex = 4;
    profile.m_nWidth = 330200;
    profile.m_nHeight = 472000;
    std::strcpy(profile.m_szName, "Thick");
    app.GetPaperProfiles().push_back(profile);
    app.SetInstallableOption<DtBinder>(1, 2);
    PdCoreData& r = Record();
    r.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::k1In1Port);
    r.Member<DtPerfectBindPaperSize>().Set(PdEnumOfNumber<PdPerfectBindPaperSize_e>(2));
    // 123.4567 mm is the width of no entry, so the refresh below finds no item for the record and
    // falls back to item 0.
    r.Member<DtPerfectBindCustomPageSizeWidth>().SetVal(1234567);
    auto* cover = Bound<PdCcPerfectBindPaperSizeChoice>(r.Member<DtPerfectBindPaperSize>());
    std::vector<std::string> const expected = {Option(gc_dfPerfectBindPaperSize, 0).utf8_string(),
                                               Option(gc_dfPerfectBindPaperSize, 1).utf8_string(),
                                               "Smallest", "Largest"};
    EXPECT_EQ(Labels(cover), expected);

    // The record's cover is on no item: the record follows item 0, as a repair, in one round.
    auto log = std::make_shared<std::vector<unsigned>>();
    // Added after the binding, so that the log holds just what the refresh causes.
    app.AddCoreDataListener(r.Member<DtPerfectBindPaperSize>(),
                            TvSharedPointer<CoreDataListener>(new ProbeListener(log)));
    app.RefreshControl(static_cast<wxWindow*>(cover));
    EXPECT_EQ(cover->GetSelection(), 0);
    EXPECT_EQ(r.Member<DtPerfectBindPaperSize>().Enum(), PdPerfectBindPaperSize_e::kCustomSize);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    EXPECT_EQ(std::count(log->begin(), log->end(), 1u), 1) << "the repair's own round only";

    // "Use Paper Profile" without a profile takes the first that fits, and with it its size.
    Pick(cover, Option(gc_dfPerfectBindPaperSize, 1));
    EXPECT_EQ(r.Member<DtPerfectBindPaperSize>().Enum(), PdPerfectBindPaperSize_e::kPaperProfile);
    EXPECT_EQ(r.Member<DtPerfectBindPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtPerfectBindPaperProfileIndex>(4));
    EXPECT_EQ(r.Member<DtPerfectBindCustomPageSizeWidth>().Val(), 3302000u);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    // "Cover Custom Size" drops the profile in the same change (which replaces the step of the
    // same setting before it).
    Pick(cover, Option(gc_dfPerfectBindPaperSize, 0));
    EXPECT_EQ(r.Member<DtPerfectBindPaperSize>().Enum(), PdPerfectBindPaperSize_e::kCustomSize);
    EXPECT_EQ(r.Member<DtPerfectBindPaperProfileIndex>().Enum(),
              PdPerfectBindPaperProfileIndex_e::kNone);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    // Goes back from the fixed items to a listed size: 279000 micrometres high, so 2790000 in the
    // record, under the code shared by the custom covers.
    Pick(cover, "Smallest");
    EXPECT_EQ(r.Member<DtPerfectBindPaperSize>().Enum(),
              PdValueOfNumber<DtPerfectBindPaperSize>(2));
    EXPECT_EQ(r.Member<DtPerfectBindCustomPageSizeHeight>().Val(), 2790000u);
    EXPECT_EQ(Selected(cover), "Smallest");
}

TEST_F(SizeChoice, PageSizeChoiceOwnsCopiesAndGivesEachCustomItemItsOwnValue) {
    PdPageSizeData const poster = Custom("Poster", 500000, 700000);
    EXPECT_TRUE(app.GetPlatformData().SetPageSizeData(&poster));
    // This choice has no fixed items, so A4 and Letter are at 0 and 1 and the first custom entry
    // is at 2. The paper it selects comes from the platform data set above, not from the record.
    auto* choice = Bound<PdCcPageSizeChoice>(Record().Member<DtPageSize>());
    EXPECT_EQ(choice->GetItemValue(2), 26u) << "a fill gives custom items the custom code";
    EXPECT_EQ(Selected(choice), "Poster");
    EXPECT_NE(PdGetSizeItemEntry(*choice, 0), &app.GetPageSizes().front()) << "a copy";

    // Reads the entry without a null check, which holds because every item of this choice has one.
    auto const customValues = [choice] {
        std::vector<std::uint64_t> values;
        for (unsigned k = 0; k < choice->GetCount(); ++k)
            if (PdIsCustomEntry(*PdGetSizeItemEntry(*choice, k)))
                values.push_back(choice->GetItemValue(k));
        return values;
    };
    // The plain fill at binding gives all custom items the code 26. From the first refresh on they
    // carry values of their own, so that each can be told apart by value.
    AnnounceSizes();
    std::vector<std::uint64_t> const first = customValues();
    AnnounceSizes();
    std::vector<std::uint64_t> const second = customValues();
    ASSERT_EQ(first.size(), 4u);
    for (std::size_t k = 1; k < first.size(); ++k) EXPECT_EQ(first[k], first[k - 1] + 1);
    // Values go on rising over a rebuild, so one kept from an older fill cannot match a different
    // paper later.
    EXPECT_GT(second.front(), first.back()) << "never reused";

    // A rule on the custom size reaches every custom item, hidden ones too.
    BindablePrivateDataEx const data(&app, choice, PdBoundSetting::Of<DtPageSize>());
    // No item carries 26 any more, so the update must be translated to the four items' own values.
    // Hiding takes the count from 6 to 2, and showing has to find the items again although they
    // are no longer counted.
    choice->OnSizeUpdate(PdUpdateFlags(kCoreDataOptionsHidden), {26}, data);
    EXPECT_EQ(choice->GetCount(), 2u) << "the standard sizes stay";
    choice->OnSizeUpdate(PdUpdateFlags(kCoreDataOptionsShown), {26}, data);
    EXPECT_EQ(choice->GetCount(), 6u);

    // The pick's own rebuild frees the item it came from.
    Pick(choice, "Banner");
    EXPECT_STREQ(app.GetPlatformData().m_PageSizeName.Val(), "Banner");
    EXPECT_EQ(app.GetPlatformData().GetWidth(1000), 300000u);
    EXPECT_EQ(Selected(choice), "Banner");
}

TEST_F(SizeChoice, EnablingTheCustomSizeLeavesOutThePapersAddedInThisRun) {
    // "Poster" added now, and not "Banner": which one counts goes by the name alone.
    ASSERT_TRUE(AddCustomPaper(&app, Custom("Poster", 300000, 400000)));
    SetSizes(BuiltList());
    auto* choice = Bound<PdCcPageSizeChoice>(Record().Member<DtPageSize>());
    AnnounceSizes();  // a rebuild gives each custom item its own value
    std::vector<std::uint64_t> banner;
    std::vector<std::uint64_t> posters;
    // The values are collected by name, as they are handed out at the rebuild and cannot be
    // written down beforehand.
    for (unsigned k = 0; k < choice->GetCount(); ++k) {
        std::string const name = PdGetSizeItemEntry(*choice, k)->name;
        if (name == "Banner") banner.push_back(choice->GetItemValue(k));
        if (name == "Poster") posters.push_back(choice->GetItemValue(k));
    }
    ASSERT_EQ(banner.size(), 1u);
    ASSERT_EQ(posters.size(), 2u);
    BindablePrivateDataEx const data(&app, choice, PdBoundSetting::Of<DtPageSize>());
    choice->OnSizeUpdate(PdUpdateFlags(kCoreDataOptionsDisabled), {26}, data);
    for (std::uint64_t value : {banner[0], posters[0], posters[1]})
        EXPECT_TRUE(choice->IsValueDisabled(value)) << "disabling reaches every custom item";
    // Enabling is narrower than disabling. Both Posters stay disabled, even the 500 x 700 mm one
    // that was not added here, because the match ignores the size.
    choice->OnSizeUpdate(PdUpdateFlags(kCoreDataOptionsEnabled), {26}, data);
    EXPECT_FALSE(choice->IsValueDisabled(banner[0]));
    for (std::uint64_t value : posters) EXPECT_TRUE(choice->IsValueDisabled(value));
}

TEST_F(SizeChoice, PerPageCellEditor) {
    auto* choice = new PdCcPpsPaperSizeChoice;
    choice->Create(Panel(), wxID_ANY, wxPoint(10, 10), wxSize(240, -1));
    // This editor is not bound to the record: the cell hands over its size, in micrometres, and
    // SetOptions then fills the list and selects. The size has to be set first, or the fill has
    // nothing to select by.
    choice->SetCurrentSize("Poster", 500000, 700000);
    choice->SetOptions(gc_dfPPSPaperSize, &app, 0);
    EXPECT_EQ(choice->GetString(0), Option(gc_dfPPSPaperSize, 0));
    // Of the fixed items just the first is listed while there are no profiles, so the count is 1 +
    // 6.
    EXPECT_EQ(choice->GetCount(), 1 + BuiltList().size()) << "no profile: no profile item";
    auto const [value, entry] = GetSelectedSizeItem(choice);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(value, 28);
    EXPECT_EQ(entry->height, 700000u);

    PdPaperProfileData profile;
    profile.m_nIndex = 1;
    // With a profile present, the next SetOptions adds the profile item at index 1. Here the
    // cell's text is that option's code and the zero dimensions play no part.
    app.GetPaperProfiles().push_back(profile);
    char const* code = gc_dfPPSPaperSize.options[1].entries.GetFirstAvailablePdlCode();
    choice->SetCurrentSize(code != nullptr ? code : "", 0, 0);
    choice->SetOptions(gc_dfPPSPaperSize, &app, 0);
    EXPECT_EQ(Selected(choice), Option(gc_dfPPSPaperSize, 1));
    // The profile item stands for no size, so it has a null entry, while a null choice gives -1 as
    // its value.
    EXPECT_EQ(GetSelectedSizeItem(choice).second, nullptr);
    EXPECT_EQ(GetSelectedSizeItem(nullptr).first, -1);
}

}  // namespace
