#include "core/uistate/installed_options_fit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "core/constraints/installable_options_fit.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/color_profiles.h"
#include "core/model/defaults.h"
#include "core/model/paper_profile.h"

namespace {

std::vector<std::string> Names(std::vector<PdCoreDataMember const*> const& members) {
    std::vector<std::string> names;
    for (PdCoreDataMember const* member : members) names.push_back(member->name);
    return names;
}

// A kept record fitted to the installed options: the changed choices are the settings the fit
// changed from a value other than the default, each between values a user can pick; the
// missing-media markers of trays the record was kept without are no choice when the trays come,
// and a tray's media marked missing when its tray goes is none either.
TEST(InstalledOptionsFit, TheChangedChoicesAreTheUsersOwn) {
    using enum PdPaperSources_e;
    struct Case {
        char const* name;
        PdInstallableOptions made;
        PdInstallableOptions now;
        void (*choose)(PdCoreData&);
        std::vector<std::string> changed;
    };
    auto const trays = [](PdPaperSources_e sources) {
        return PdInstallableOptionsBuilder().Set<DtPaperSources>(sources).Build();
    };
    auto const trayThree = [](PdCoreData& record) {
        record.Member<DtInputSlot>().Set(PdInputSlot_e::kTray3);
        record.Member<DtMediaTypeTray3>().Set(PdMediaTypeTray3_e::kColorCopy);
    };
    PdInstallableOptions const binder =
        PdInstallableOptionsBuilder().Set<DtBinder>(PdBinder_e::kCV_PB10).Build();
    Case const kCases[] = {
        {"trays 3 to 5 added", {}, trays(kCV_PF20), [](PdCoreData&) {}, {}},
        {"trays 3 to 5 taken away, tray 3 chosen", trays(kCV_PF20), {}, trayThree, {"InputSlot"}},
        {"the binder taken away",
         binder,
         {},
         [](PdCoreData& record) {
             record.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::k1In1Port);
         },
         {"PerfectBindMode"}},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdCoreData kept = PdGetCoreDefaults();
        c.choose(kept);
        PdResetConstrainedToInstallableOptions(c.made, kept, nullptr);
        PdCoreData record = kept;
        PdUiState state;
        PdUiStateParams const params;
        std::list<PdPageSizeData> const sizes;
        PdPaperProfiles_t const paper;
        PdColorProfiles_t const colour;
        PdInstalledOptionsFit const fit = PdFitToInstalledOptions(
            record, c.now, state, &params,
            TvSharedPointer<BruFoPrinterData>(new BruFoPrinterData(sizes, paper, colour, false)));
        EXPECT_EQ(Names(fit.changed), c.changed);
        EXPECT_EQ(std::memcmp(&fit.before, &kept, sizeof kept), 0) << "before: the kept record";
        EXPECT_EQ(std::memcmp(&fit.after, &record, sizeof record), 0) << "after: the fitted one";
    }
}

}  // namespace
