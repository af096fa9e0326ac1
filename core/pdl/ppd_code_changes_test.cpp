#include "core/pdl/ppd_code_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/defaults.h"

namespace {

// The changes of a record said as lp's job log says them: a setting with a PPD option by its
// keyword and choices, the automatic tray, which the PPD has no choice for, by its own name; a
// setting without a PPD option, or one that did not change, gives no line.
TEST(PpdCodeChanges, EachChangedSettingWithAPpdOptionGivesOneLine) {
    struct Case {
        char const* name;
        void (*change)(PdCoreData& before, PdCoreData& after);
        std::vector<PdCoreDataMember const*> settings;
        std::vector<std::string> lines;
    };
    Case const kCases[] = {
        {"perfect binding",
         [](PdCoreData& before, PdCoreData&) {
             before.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::k1In1Port);
         },
         {&PdGetCoreDataMember<DtPerfectBindMode>()},
         {"VUPerfectBindMode: 1in1P changed to None by the cause"}},
        {"a tray to the automatic one",
         [](PdCoreData& before, PdCoreData&) {
             before.Member<DtInputSlot>().Set(PdInputSlot_e::kMBT);
         },
         {&PdGetCoreDataMember<DtInputSlot>()},
         {"InputSlot: MBT changed to Auto by the cause"}},
        {"a tray's paper, which has no PPD option",
         [](PdCoreData& before, PdCoreData&) {
             before.Member<DtMediaTypeTray3>().Set(PdMediaTypeTray3_e::kColorCopy);
         },
         {&PdGetCoreDataMember<DtMediaTypeTray3>()},
         {}},
        {"a setting named that did not change",
         [](PdCoreData& before, PdCoreData& after) {
             before.Member<DtStaple>().Set(PdStaple_e::k2Staples);
             after.Member<DtStaple>().Set(PdStaple_e::k2Staples);
         },
         {&PdGetCoreDataMember<DtStaple>()},
         {}},
        {"a change of a setting not named",
         [](PdCoreData& before, PdCoreData&) {
             before.Member<DtStaple>().Set(PdStaple_e::k2Staples);
         },
         {&PdGetCoreDataMember<DtPerfectBindMode>()},
         {}},
        {"two settings, in their order",
         [](PdCoreData& before, PdCoreData&) {
             before.Member<DtStaple>().Set(PdStaple_e::k2Staples);
             before.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::k1In1Port);
         },
         {&PdGetCoreDataMember<DtPerfectBindMode>(), &PdGetCoreDataMember<DtStaple>()},
         {"VUPerfectBindMode: 1in1P changed to None by the cause",
          "VUStaple: 2Staple changed to None by the cause"}},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdCoreData before = PdGetCoreDefaults();
        PdCoreData after = PdGetCoreDefaults();
        c.change(before, after);
        EXPECT_EQ(PdPpdCodeChanges(before, after, c.settings, "the cause"), c.lines);
    }
}

}  // namespace
