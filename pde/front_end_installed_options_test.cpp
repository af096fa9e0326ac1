#include "pde/front_end_installed_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/constraints/installable_options_fit.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/defaults.h"
#include "pde/core_data_parts.h"
#include "pde/input_slot_keys.h"

namespace {

std::optional<std::string> Text(PdePrintSettings const& settings, char const* key) {
    std::optional<PdePrintSettingValue> const value = settings.GetValue(key);
    if (!value) return std::nullopt;
    return value->text;
}

// A plain job's kept settings fitted to the installed options the window keeps: the lines name
// the user's choices that the fit changed, in lp's words, and the tray of the print settings,
// which the panel takes over the record's, is written anew only when the fit changed the tray.
// The media of trays the record was kept without are marked missing; those markers are no
// choice of the user's when the trays come, and the job's record takes the tray's first media
// back from them.
TEST(FrontEndInstalledOptions, FitsTheKeptRecordAndRewritesOnlyAChangedTray) {
    auto const trays = [](PdPaperSources_e sources) {
        return PdInstallableOptionsBuilder().Set<DtPaperSources>(sources).Build();
    };
    PdInstallableOptions const binder =
        PdInstallableOptionsBuilder().Set<DtBinder>(PdBinder_e::kCV_PB10).Build();
    struct Case {
        char const* name;
        PdInstallableOptions made;
        PdInstallableOptions now;
        void (*choose)(PdCoreData&);
        std::vector<std::string> lines;
        std::optional<std::string> inputSlot;
        std::optional<std::string> autoInputSlot;
        PdMediaTypeTray3_e tray3Media;
    } const kCases[] = {
        {"trays 3 to 5 added to a record kept without them",
         {},
         trays(PdPaperSources_e::kCV_PF20),
         [](PdCoreData&) {},
         {},
         "Tray2",
         std::nullopt,
         PdMediaTypeTray3_e::kNoSet},
        {"trays 3 to 5 taken away, tray 3 chosen",
         trays(PdPaperSources_e::kCV_PF20),
         {},
         [](PdCoreData& record) {
             record.Member<DtInputSlot>().Set(PdInputSlot_e::kTray3);
             record.Member<DtMediaTypeTray3>().Set(PdMediaTypeTray3_e::kColorCopy);
         },
         {"InputSlot: Tray3 changed to Auto by the installed options"},
         std::nullopt,
         "",
         pd_enum_MediaTypeTray3::kOnePastTheOptions},
        {"the binder taken away, the tray kept",
         binder,
         {},
         [](PdCoreData& record) {
             record.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::k1In1Port);
         },
         {"VUPerfectBindMode: 1in1P changed to None by the installed options"},
         "Tray2",
         std::nullopt,
         pd_enum_MediaTypeTray3::kOnePastTheOptions},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdCoreData kept = PdGetCoreDefaults();
        c.choose(kept);
        PdResetConstrainedToInstallableOptions(c.made, kept, nullptr);
        PdePrintSettings settings;
        PdeWriteCoreDataParts(kept, settings);
        // Another tray than the record's: only a rewrite puts the record's there.
        settings.SetText(kPdeInputSlotKey, "Tray2");
        EXPECT_EQ(PdeFitToInstalledOptions(settings, c.now), c.lines);
        EXPECT_EQ(Text(settings, kPdeInputSlotKey), c.inputSlot);
        EXPECT_EQ(Text(settings, kPdeAutoInputSlotKey), c.autoInputSlot);
        std::optional<std::string> const written = PdeJoinCoreDataParts(settings);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(PdeDecodeCoreData(*written).Member<DtMediaTypeTray3>().Enum(), c.tray3Media);
    }
}

TEST(FrontEndInstalledOptions, SettingsWithoutARecordStayAsTheyAre) {
    PdePrintSettings settings;
    settings.SetText(kPdeInputSlotKey, "Tray2");
    EXPECT_EQ(PdeFitToInstalledOptions(settings, {}), std::vector<std::string>());
    ASSERT_EQ(settings.Entries().size(), 1u);
    EXPECT_EQ(Text(settings, kPdeInputSlotKey), "Tray2");
}

}  // namespace
