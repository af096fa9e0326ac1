/*
 * Decides whether the installed options rule out a value for a setting. One table row per limited
 * setting joins an optional guard with a list of values, each with its own test; all tests are
 * plain functions of the options and return true for "forbidden". A query finds the row by the
 * member's record index, lets the default of a guarded setting through, asks the guard, and then
 * looks for the value in the list. The sole shared state is the index of rows, built at the first
 * query and constant afterwards.
 */
#include "core/constraints/installable_option_limits.h"

#include <array>
#include <span>
#include <type_traits>

#include "core/constraints/punch_kits.h"
#include "core/model/setting_values.h"

namespace {

using Options = PdInstallableOptions;
using OptionTest = bool (*)(Options const&);

// Returns the option as its own enum type, so a comparison with another option's enumerator does
// not compile.
template <typename Dt>
PdEnum_t<Dt> Opt(Options const& o) {
    return o.Member<Dt>().Enum();
}

PdMultiFolder_e MF(Options const& o) { return Opt<DtMultiFolder>(o); }
PdStacker_e SK(Options const& o) { return Opt<DtStacker>(o); }
PdSaddleStitcher_e SS(Options const& o) { return Opt<DtSaddleStitcher>(o); }
PdStapler_e ST(Options const& o) { return Opt<DtStapler>(o); }
PdBinder_e BI(Options const& o) { return Opt<DtBinder>(o); }
PdRingBinder_e RB(Options const& o) { return Opt<DtRingBinder>(o); }
PdMultiHolePunch_e MHP(Options const& o) { return Opt<DtMultiHolePunch>(o); }
PdPunchUnit_e PU(Options const& o) { return Opt<DtPunchUnit>(o); }
PdPaperSources_e PS(Options const& o) { return Opt<DtPaperSources>(o); }
PdPostInserter_e PI(Options const& o) { return Opt<DtPostInserter>(o); }
PdSaddleUnit_e SU(Options const& o) { return Opt<DtSaddleUnit>(o); }

// Trays 1 and 2 are always there; the others come with the paper sources.
bool NoTray3(Options const& o) {
    return !PdIsOneOf(PS(o), PdPaperSources_e::kCV_PF10, PdPaperSources_e::kCV_PF20,
                      PdPaperSources_e::kCV_LU10, PdPaperSources_e::kCV_LU20,
                      PdPaperSources_e::kCV_PF20_MB10, PdPaperSources_e::kCV_LU20_MB10);
}
bool NoTray4(Options const& o) {
    // The sources with a bypass tray bring no tray 4: kCV_PF20_MB10 gives tray 3 and the bypass
    // tray, while kCV_PF20 gives trays 3, 4 and 5.
    return !PdIsOneOf(PS(o), PdPaperSources_e::kCV_PF10, PdPaperSources_e::kCV_PF20);
}
bool NoTray5(Options const& o) { return PS(o) != PdPaperSources_e::kCV_PF20; }
bool NoBypassTray(Options const& o) {
    return !PdIsOneOf(PS(o), PdPaperSources_e::kCV_MB10, PdPaperSources_e::kCV_PF20_MB10,
                      PdPaperSources_e::kCV_LU20_MB10);
}
// For values that stay forbidden whatever is installed.
bool Always(Options const&) { return true; }

struct ForbiddenValue {
    template <typename E>
    requires std::is_enum_v<E>
    constexpr ForbiddenValue(E forbidden, OptionTest test)
        : value(PdNumberOf(forbidden)), when(test) {}
    // A table that several tray settings share gives the trays' common numbers.
    constexpr ForbiddenValue(long long number, OptionTest test) : value(number), when(test) {}
    // Compared with the number after it is narrowed to the member's storage, not with the number
    // as passed in.
    long long value;
    OptionTest when;
};

// A guarded setting forbids every value but its default while `guard` holds, and the values
// listed under their own conditions; a setting without guard forbids only the listed values.
struct LimitedSetting {
    unsigned index;  // the setting's position in the record
    // Null means no guard, and then the default gets no exemption either: it is forbidden if it is
    // listed and its test holds.
    OptionTest guard;
    // A view that owns nothing, so it must point to a table with static lifetime, as the ones
    // below have.
    std::span<ForbiddenValue const> values;
};

// Reached after StackerThreeOrNoFinisher has let the options pass, so each test here asks just for
// the device behind its own bin. Either of two stackers serves the first stacker's bins; the
// automatic choice and the second stacker's bins need kCV_LS20.
constexpr ForbiddenValue kOutputBin[] = {
    {PdOutputBin_e::kStackerAuto, [](Options const& o) { return SK(o) != PdStacker_e::kCV_LS20; }},
    {PdOutputBin_e::kStacker1Main,
     [](Options const& o) {
         return !PdIsOneOf(SK(o), PdStacker_e::kCV_LS10, PdStacker_e::kCV_LS20);
     }},
    {PdOutputBin_e::kStacker1Sub,
     [](Options const& o) {
         return !PdIsOneOf(SK(o), PdStacker_e::kCV_LS10, PdStacker_e::kCV_LS20);
     }},
    {PdOutputBin_e::kStacker2Main, [](Options const& o) { return SK(o) != PdStacker_e::kCV_LS20; }},
    {PdOutputBin_e::kStacker2Sub, [](Options const& o) { return SK(o) != PdStacker_e::kCV_LS20; }},
    {PdOutputBin_e::kMultiFoldMain,
     [](Options const& o) {
         // Written as the negation of what the bin needs: the multi folder, with none of the
         // listed devices beside it. A stapler is accepted unless it is kCV_FS20, and a ring
         // binder unless it is kCV_RB10.
         return !(MF(o) != PdMultiFolder_e::kNone && SK(o) == PdStacker_e::kNone &&
                  SS(o) == PdSaddleStitcher_e::kNone && BI(o) == PdBinder_e::kNone &&
                  MHP(o) == PdMultiHolePunch_e::kNone && ST(o) != PdStapler_e::kCV_FS20 &&
                  RB(o) != PdRingBinder_e::kCV_RB10);
     }},
    {PdOutputBin_e::kMultiFoldSub,
     [](Options const& o) {
         // With the multi folder this bin is lost in one case, kCV_PB10 without a stacker and
         // without a saddle stitcher. Adding a stacker to that binder makes the bin available
         // again.
         return !(MF(o) != PdMultiFolder_e::kNone &&
                  !(SK(o) == PdStacker_e::kNone && SS(o) == PdSaddleStitcher_e::kNone &&
                    BI(o) == PdBinder_e::kCV_PB10));
     }},
    {PdOutputBin_e::kSaddleSub,
     [](Options const& o) { return SS(o) == PdSaddleStitcher_e::kNone; }},
    {PdOutputBin_e::kStaplerMain, [](Options const& o) { return ST(o) == PdStapler_e::kNone; }},
    {PdOutputBin_e::kStaplerSub, [](Options const& o) { return ST(o) == PdStapler_e::kNone; }},
    {PdOutputBin_e::kBinderSub, [](Options const& o) { return BI(o) == PdBinder_e::kNone; }},
    {PdOutputBin_e::kThirdPartyFinisher,
     [](Options const& o) {
         return Opt<DtThirdPartyFinisher>(o) == PdThirdPartyFinisher_e::kNone;
     }},
};

// The staplers split the two-staple values between them: kCV_FS20 takes the three widths but not
// the plain value, kCV_FS10 and kCV_FS30 the plain value but not the widths. No stapler at all is
// the guard's case.
constexpr ForbiddenValue kStaple[] = {
    {PdStaple_e::k2Staples, [](Options const& o) { return ST(o) == PdStapler_e::kCV_FS20; }},
    {PdStaple_e::k2StaplesWide,
     [](Options const& o) {
         return PdIsOneOf(ST(o), PdStapler_e::kCV_FS10, PdStapler_e::kCV_FS30);
     }},
    {PdStaple_e::k2StaplesNormal,
     [](Options const& o) {
         return PdIsOneOf(ST(o), PdStapler_e::kCV_FS10, PdStapler_e::kCV_FS30);
     }},
    {PdStaple_e::k2StaplesNarrow,
     [](Options const& o) {
         return PdIsOneOf(ST(o), PdStapler_e::kCV_FS10, PdStapler_e::kCV_FS30);
     }},
};

// Three or four holes come from a kit that punches them, or from the multi folder that punches
// them where no kit or such a kit is installed.
bool FolderOrKitLacks(Options const& o, PdPunch_e holes, PdMultiFolder_e folder) {
    bool const kit = PdPunchKitPunches(PU(o), holes);
    // A kit counts alone or together with the one folder that punches the same holes. With a
    // three-hole kit and kCV_MF20, three holes are therefore forbidden, although the kit alone
    // would allow them; a kit without these holes also blocks the folder that has them.
    return !((kit && MF(o) == PdMultiFolder_e::kNone) ||
             ((kit || PU(o) == PdPunchUnit_e::kNone) && MF(o) == folder));
}

constexpr ForbiddenValue kPunch[] = {
    {PdPunch_e::k2Holes,
     [](Options const& o) {
         // The second half matters when the multi hole punch is the sole punching device: the
         // guard NoPunch then lets the setting pass, yet nothing there makes two holes.
         return PdPunchKitLacks(PU(o), PdPunch_e::k2Holes) ||
                (PU(o) == PdPunchUnit_e::kNone && MF(o) == PdMultiFolder_e::kNone);
     }},
    {PdPunch_e::k3Holes,
     [](Options const& o) {
         return FolderOrKitLacks(o, PdPunch_e::k3Holes, PdMultiFolder_e::kCV_MF10);
     }},
    {PdPunch_e::k4Holes,
     [](Options const& o) {
         return FolderOrKitLacks(o, PdPunch_e::k4Holes, PdMultiFolder_e::kCV_MF20);
     }},
    {PdPunch_e::kGBCStreampunch,
     [](Options const& o) { return MHP(o) == PdMultiHolePunch_e::kNone; }},
};

bool NoMultiFolder(Options const& o) { return MF(o) == PdMultiFolder_e::kNone; }
// Either saddle device is enough for a multi-sheet fold; the stapler that can also do one of them
// is tested in that value's own entry.
bool NoMultiFold(Options const& o) {
    return SS(o) == PdSaddleStitcher_e::kNone && SU(o) == PdSaddleUnit_e::kNone;
}

// The folds depend on different devices. With kCV_FS30 as the sole folding device, the guard
// passes and letter fold and multi center fold remain, while the other listed folds are forbidden.
constexpr ForbiddenValue sc_fold[] = {
    {PdFold_e::kCenterFold, NoMultiFolder},
    {PdFold_e::kZFold, NoMultiFolder},
    {PdFold_e::kLetterFold,
     [](Options const& o) {
         return MF(o) == PdMultiFolder_e::kNone && ST(o) != PdStapler_e::kCV_FS30;
     }},
    {PdFold_e::kZigZag, NoMultiFolder},
    {PdFold_e::kDoubleParallel, NoMultiFolder},
    {PdFold_e::kGateFold, NoMultiFolder},
    {PdFold_e::kMultiLetterFold, NoMultiFold},
    {PdFold_e::kMultiCenterFold,
     [](Options const& o) { return NoMultiFold(o) && ST(o) != PdStapler_e::kCV_FS30; }},
};

constexpr ForbiddenValue kStitch[] = {
    {PdStitch_e::k4Positions,
     [](Options const& o) {
         // Four positions need kCV_SD20 and are lost again when kCV_FS30 or a saddle unit is
         // installed beside it.
         return !(SS(o) == PdSaddleStitcher_e::kCV_SD20 && ST(o) != PdStapler_e::kCV_FS30 &&
                  SU(o) == PdSaddleUnit_e::kNone);
     }},
};

constexpr ForbiddenValue kPerfectBindTray[] = {
    {PdPerfectBindTray_e::kTray3, NoTray3},         {PdPerfectBindTray_e::kTray4, NoTray4},
    {PdPerfectBindTray_e::kTray5, NoTray5},         {PdPerfectBindTray_e::kMBT, NoBypassTray},
    {PdPerfectBindTray_e::kPITray1, NoMultiFolder}, {PdPerfectBindTray_e::kPITray2, NoMultiFolder},
};

// The numbers are those of the settings that use the table, not always tray numbers; here tray 3
// is 3 and the bypass tray is 6.
constexpr ForbiddenValue kTrays3To6[] = {
    {3, NoTray3}, {4, NoTray4}, {5, NoTray5}, {6, NoBypassTray}};
// One higher than above: number 4 stands for tray 3. A setting given the wrong table would have
// its values checked against a neighbouring tray.
constexpr ForbiddenValue kTrays4To7[] = {
    {4, NoTray3}, {5, NoTray4}, {6, NoTray5}, {7, NoBypassTray}};
// One lower: number 2 stands for tray 3 and 5 for the bypass tray.
constexpr ForbiddenValue kTrays2To5[] = {
    {2, NoTray3}, {3, NoTray4}, {4, NoTray5}, {5, NoBypassTray}};

constexpr ForbiddenValue kWeightAuto[] = {
    {PdMediaWeightAuto_e::kThick8,
     [](Options const& o) { return PS(o) == PdPaperSources_e::kNone; }},
    {PdMediaWeightAuto_e::kThick9,
     [](Options const& o) { return PS(o) != PdPaperSources_e::kCV_PF20; }},
};
// Tray 2's row uses this table too, so both trays must give these weights the same numbers.
constexpr ForbiddenValue kWeightTray1And2[] = {{PdMediaWeightTray1_e::kThick8, Always},
                                               {PdMediaWeightTray1_e::kThick9, Always}};
constexpr ForbiddenValue kWeightTray3[] = {
    {PdMediaWeightTray3_e::kThick8,
     [](Options const& o) { return PS(o) == PdPaperSources_e::kCV_PF10; }},
    {PdMediaWeightTray3_e::kThick9,
     [](Options const& o) {
         // Among the sources that bring tray 3, kCV_PF20 alone allows this weight. kNone and
         // kCV_MB10 bring no tray 3, and the weight is left unrestricted there.
         return !PdIsOneOf(PS(o), PdPaperSources_e::kNone, PdPaperSources_e::kCV_PF20,
                           PdPaperSources_e::kCV_MB10);
     }},
};
constexpr ForbiddenValue kWeightTray4[] = {{PdMediaWeightTray4_e::kThick9, [](Options const& o) {
                                                return PS(o) == PdPaperSources_e::kCV_PF10;
                                            }}};
// True exactly when the bypass tray is installed, the reverse of NoBypassTray; without that tray
// nothing is forbidden here.
constexpr ForbiddenValue kWeightBypass[] = {{PdMediaWeightMBT_e::kThick9, [](Options const& o) {
                                                 return PdIsOneOf(PS(o), PdPaperSources_e::kCV_MB10,
                                                                  PdPaperSources_e::kCV_PF20_MB10,
                                                                  PdPaperSources_e::kCV_LU20_MB10);
                                             }}};
// Shared by both inserter trays, which must number the weights alike.
constexpr ForbiddenValue kWeightPostInserter[] = {
    {PdMediaWeightPITray1_e::kThick7,
     [](Options const& o) {
         return PdIsOneOf(ST(o), PdStapler_e::kCV_FS10, PdStapler_e::kCV_FS30);
     }},
    {PdMediaWeightPITray1_e::kThick8,
     [](Options const& o) {
         return PdIsOneOf(ST(o), PdStapler_e::kCV_FS10, PdStapler_e::kCV_FS30);
     }},
    {PdMediaWeightPITray1_e::kThick9, Always},
};

bool NoRingBinder(Options const& o) { return RB(o) == PdRingBinder_e::kNone; }
bool NoStapler(Options const& o) { return ST(o) == PdStapler_e::kNone; }
bool NoStackerNorStapler(Options const& o) {
    return SK(o) == PdStacker_e::kNone && ST(o) == PdStapler_e::kNone;
}
bool NoStacker(Options const& o) { return SK(o) == PdStacker_e::kNone; }
bool NoThirdPartyFinisher(Options const& o) {
    return Opt<DtThirdPartyFinisher>(o) == PdThirdPartyFinisher_e::kNone;
}
// kCV_FS30 counts as a folding device here and as a stitching device in NoStitcher; the other
// staplers do neither.
bool NoFolder(Options const& o) {
    return MF(o) == PdMultiFolder_e::kNone && SS(o) == PdSaddleStitcher_e::kNone &&
           ST(o) != PdStapler_e::kCV_FS30 && SU(o) == PdSaddleUnit_e::kNone;
}
bool NoSaddleStitcher(Options const& o) { return SS(o) == PdSaddleStitcher_e::kNone; }
bool NoSquareFoldUnit(Options const& o) {
    return Opt<DtSquareFoldUnit>(o) == PdSquareFoldUnit_e::kNone;
}
bool NoTrimUnit(Options const& o) { return Opt<DtTrimUnit>(o) == PdTrimUnit_e::kNone; }
bool NoCreasingUnit(Options const& o) { return Opt<DtCreasingUnit>(o) == PdCreasingUnit_e::kNone; }
bool NoInserter(Options const& o) {
    return MF(o) == PdMultiFolder_e::kNone && PI(o) == PdPostInserter_e::kNone;
}
bool NoBinder(Options const& o) { return BI(o) == PdBinder_e::kNone; }
// These settings need two devices at once, so one missing device is enough to close them, hence
// "or" where the guards for alternative devices use "and".
bool NoBinderOrTrimUnit(Options const& o) { return BI(o) == PdBinder_e::kNone || NoTrimUnit(o); }
bool NoBinderOrCreasingUnit(Options const& o) {
    return BI(o) == PdBinder_e::kNone || NoCreasingUnit(o);
}
bool NoTonerSaveMode(Options const& o) {
    return Opt<DtTonerSaveMode>(o) == PdTonerSaveMode_e::kNone;
}
bool InterpreterNotInstalled(Options const& o) {
    // Tests for the one value that means absent; any other value of the option leaves the PDF
    // settings open.
    return Opt<DtAppeInterpreterEnabled>(o) == PdAppeInterpreterEnabled_e::kNotInstalled;
}
bool NoStitcher(Options const& o) {
    return SS(o) == PdSaddleStitcher_e::kNone && ST(o) != PdStapler_e::kCV_FS30 &&
           SU(o) == PdSaddleUnit_e::kNone;
}
bool NoPunch(Options const& o) {
    return PU(o) == PdPunchUnit_e::kNone && MF(o) == PdMultiFolder_e::kNone &&
           MHP(o) == PdMultiHolePunch_e::kNone;
}
// kCV_OT10 closes the setting by itself: with it, each output bin but the default is forbidden
// even if a stapler is installed too.
bool StackerThreeOrNoFinisher(Options const& o) {
    return SK(o) == PdStacker_e::kCV_OT10 ||
           (MF(o) == PdMultiFolder_e::kNone && SK(o) == PdStacker_e::kNone &&
            SS(o) == PdSaddleStitcher_e::kNone && ST(o) == PdStapler_e::kNone &&
            BI(o) == PdBinder_e::kNone && RB(o) == PdRingBinder_e::kNone &&
            MHP(o) == PdMultiHolePunch_e::kNone);
}

#define PD_INDEX(Name) PdCoreDataMemberOf<Dt##Name>::sc_nIndex

// Row order carries no meaning, because rows are found by index, but a setting may appear once: a
// second row would replace the first. An empty value list leaves the guard as the whole limit.
constexpr LimitedSetting kLimitedSettings[] = {
    {PD_INDEX(InputSlot), nullptr, kTrays3To6},
    {PD_INDEX(OutputBin), StackerThreeOrNoFinisher, kOutputBin},
    {PD_INDEX(Staple), NoStapler, kStaple},
    {PD_INDEX(Punch), NoPunch, kPunch},
    {PD_INDEX(RingBinding), NoRingBinder, {}},
    {PD_INDEX(PrintedSideFirst), NoRingBinder, {}},
    {PD_INDEX(PrintedSideLast), NoRingBinder, {}},
    {PD_INDEX(DivideOutput), NoStapler, {}},
    {PD_INDEX(DivideOutputPages), NoStapler, {}},
    {PD_INDEX(OffsetCopies), NoStackerNorStapler, {}},
    {PD_INDEX(OffsetCopiesCount), NoStackerNorStapler, {}},
    {PD_INDEX(OffsetPages), NoStackerNorStapler, {}},
    {PD_INDEX(OffsetPagesCount), NoStackerNorStapler, {}},
    {PD_INDEX(Pile), NoStacker, {}},
    {PD_INDEX(ThirdPartyFinisherMode), NoThirdPartyFinisher, {}},
    {PD_INDEX(Fold), NoFolder, sc_fold},
    {PD_INDEX(FoldDirection), NoFolder, {}},
    {PD_INDEX(Stitch), NoStitcher, kStitch},
    {PD_INDEX(Trim), NoSaddleStitcher, {}},
    {PD_INDEX(SquareFold), NoSquareFoldUnit, {}},
    {PD_INDEX(SquareFoldStrength), NoSquareFoldUnit, {}},
    {PD_INDEX(Slit), NoTrimUnit, {}},
    {PD_INDEX(SlitPositionTop), NoTrimUnit, {}},
    {PD_INDEX(SlitPositionBottom), NoTrimUnit, {}},
    {PD_INDEX(SlitMargin), NoTrimUnit, {}},
    {PD_INDEX(Crease), NoCreasingUnit, {}},
    {PD_INDEX(CreaseSide), NoCreasingUnit, {}},
    {PD_INDEX(CreasePosition1Value), NoCreasingUnit, {}},
    {PD_INDEX(CreasePosition2Value), NoCreasingUnit, {}},
    {PD_INDEX(CreasePosition3Value), NoCreasingUnit, {}},
    {PD_INDEX(CreasePosition4Value), NoCreasingUnit, {}},
    {PD_INDEX(MediaWeightAuto), nullptr, kWeightAuto},
    {PD_INDEX(MediaWeightTray1), nullptr, kWeightTray1And2},
    {PD_INDEX(MediaWeightTray2), nullptr, kWeightTray1And2},
    {PD_INDEX(MediaWeightTray3), nullptr, kWeightTray3},
    {PD_INDEX(MediaWeightTray4), nullptr, kWeightTray4},
    {PD_INDEX(MediaWeightPITray1), nullptr, kWeightPostInserter},
    {PD_INDEX(MediaWeightPITray2), nullptr, kWeightPostInserter},
    {PD_INDEX(MediaWeightMBT), nullptr, kWeightBypass},
    {PD_INDEX(HeaderPage), nullptr, kTrays4To7},
    {PD_INDEX(PIFrontCoverTray), NoInserter, {}},
    {PD_INDEX(PIFrontSheets), NoInserter, {}},
    {PD_INDEX(PIFrontCoverPaperProfileIndex), NoInserter, {}},
    {PD_INDEX(FrontCoverTray), nullptr, kTrays3To6},
    {PD_INDEX(BackCoverTray), nullptr, kTrays3To6},
    {PD_INDEX(PIBackCoverTray), NoInserter, {}},
    {PD_INDEX(PIBackSheets), NoInserter, {}},
    {PD_INDEX(PIBackCoverPaperProfileIndex), NoInserter, {}},
    {PD_INDEX(PerfectBindMode), NoBinder, {}},
    {PD_INDEX(PerfectBindGlossy), NoBinder, {}},
    {PD_INDEX(PerfectBindTrim), NoBinder, {}},
    {PD_INDEX(PerfectBindTrimSpine), NoBinder, {}},
    {PD_INDEX(PerfectBindDuplex), NoBinder, {}},
    {PD_INDEX(PerfectBindTray), NoBinder, kPerfectBindTray},
    {PD_INDEX(PerfectBindSlit), NoBinderOrTrimUnit, {}},
    {PD_INDEX(PerfectBindSlitPositionTop), NoBinderOrTrimUnit, {}},
    {PD_INDEX(PerfectBindSlitPositionBottom), NoBinderOrTrimUnit, {}},
    {PD_INDEX(PerfectBindCrease), NoBinderOrCreasingUnit, {}},
    {PD_INDEX(PerfectBindPaperSize), NoBinder, {}},
    {PD_INDEX(PerfectBindPaperProfileIndex), NoBinder, {}},
    {PD_INDEX(Tab1Tray), nullptr, kTrays2To5},
    {PD_INDEX(Tab2Tray), nullptr, kTrays2To5},
    {PD_INDEX(PITonerSave), NoTonerSaveMode, {}},
    {PD_INDEX(TonerSave), NoTonerSaveMode, {}},
    {PD_INDEX(PdfRip), InterpreterNotInstalled, {}},
    {PD_INDEX(UsePdfVt2FilePath), InterpreterNotInstalled, {}},
    {PD_INDEX(PdfVt2FilePath), InterpreterNotInstalled, {}},
};

#undef PD_INDEX

// Changes with the table, so that a row added or lost by accident stops the build.
static_assert(std::size(kLimitedSettings) == 67);

// Size of the lookup array; each row's index must lie below it, since the fill does not check.
constexpr unsigned kRecordMembers = 453;

// The table's row of each record position, null for settings without a limit.
std::array<LimitedSetting const*, kRecordMembers> const& RowsByIndex() {
    // Built once, on the first call, with the initialisation guarded by the language when several
    // threads arrive together. The stored pointers stay valid because the table they point into is
    // static.
    static std::array<LimitedSetting const*, kRecordMembers> const rows = [] {
        // The braces set every entry to null, which is how a setting without a row is recognised.
        std::array<LimitedSetting const*, kRecordMembers> r{};
        for (auto const& row : kLimitedSettings) r[row.index] = &row;
        return r;
    }();
    return rows;
}

LimitedSetting const* RowOf(PdCoreDataMember const& member) {
    // An index past the array is treated as a setting without a limit.
    return member.index < kRecordMembers ? RowsByIndex()[member.index] : nullptr;
}

}  // namespace

// The feature's kind selects which half of the value is read: nNumber for the three numeric kinds,
// pData for text.
bool PdIsEqualToFeatureDefault(PdCoreDataMember const& member, PdConstrainedValue const& value,
                               PdFeatureRef feature) {
    switch (feature.GetKind()) {
        case PdFeatureRef::Enum:
            // Both sides are narrowed, so they are compared as the member would store them and a
            // difference the storage cannot hold does not count.
            return PdNarrowToMember(member, value.nNumber) ==
                   PdNarrowToMember(member, feature.AsEnum()->defaultOption);
        case PdFeatureRef::Unsigned:
            return PdNarrowToMember(member, value.nNumber) ==
                   PdNarrowToMember(member, feature.AsUnsigned()->defaultValue);
        case PdFeatureRef::Signed:
            return PdNarrowToMember(member, value.nNumber) ==
                   PdNarrowToMember(member, feature.AsSigned()->defaultValue);
        case PdFeatureRef::String: {
            char const* text = static_cast<char const*>(value.pData);
            char const* def = feature.AsString()->defaultText;
            // A definition without a default text counts as having the empty text; the member's
            // count is passed as the length limit.
            return PdMultiplesDataTrait().compare<char>(text, def != nullptr ? def : "",
                                                        member.count);
        }
        case PdFeatureRef::None:
            break;
    }
    // A feature of no kind has no default, so no value of such a setting is exempt from its guard.
    return false;
}

// Depends on the table alone: true means that some options may forbid a value, not that any is
// forbidden now.
bool PdHasInstallableOptionLimit(PdCoreDataMember const& member) {
    return RowOf(member) != nullptr;
}

bool PdIsConstrainedToInstallableOptions(PdCoreDataMember const& member,
                                         PdConstrainedValue const& value,
                                         PdInstallableOptions const& options) {
    LimitedSetting const* row = RowOf(member);
    if (row == nullptr) return false;
    if (row->guard != nullptr) {
        // Must come before the guard, or a setting whose device is missing could not be put back
        // to its default. It also skips the list, so the default of a guarded setting is allowed
        // under any options.
        if (PdIsEqualToFeatureDefault(member, value, PdGetFeatureOf(member))) return false;
        if (row->guard(options)) return true;
    }
    // Text settings in the table have empty lists, so this number plays no part for them.
    const long long stored = PdNarrowToMember(member, value.nNumber);
    for (auto const& forbidden : row->values) {
        // The first entry with this number decides, so a value belongs in a list once. For
        // InputSlot with kCV_PF10, number 5 meets NoTray5 and is forbidden, while 4 meets NoTray4,
        // which is false, and is allowed.
        if (forbidden.value == stored) return forbidden.when(options);
    }
    return false;
}
