#pragma once
// Short lists of values of one setting in the order the rules and checks test them, and the home
// of the lists they walk, by setting: every list that more than one row or rule walks, and
// every "every value but" list, which is made from the setting's options so that a new option
// joins it; a list made of others is joined from them. A list that one row alone names, and
// that is no "every value but", stays in its row, where the row reads as the rule. Elsewhere:
// the binding side (core/model/binding_side.cpp) sits below this layer and tells one- and
// two-point staples by their runs of numbers; the installed options' per-staple and per-punch
// limits and the per-page values' mapping are tables of rows, one a value, not lists.

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>

#include "core/model/setting_enums.h"
#include "core/model/setting_values.h"

// Called only for a value beyond a list's room: it is not constexpr, so a list of the header
// that outgrows its room (a setting given more options) does not compile, naming this.
inline void PdValueListHasNoRoomLeft() {}

// How many values a list has room for: more than any setting has options.
inline constexpr std::size_t kPdValueListRoom = 16;

// A short list of values of one enumeration (or number type) E, in the order a rule tests them.
template <typename E>
class PdValueList {
public:
    constexpr PdValueList() = default;
    constexpr PdValueList(std::initializer_list<E> values) {
        for (E const value : values) Add(value);
    }
    constexpr void Add(E value) {
        if (m_nCount == std::size(m_values)) return PdValueListHasNoRoomLeft();
        m_values[m_nCount++] = value;
    }
    constexpr E const* begin() const { return m_values; }
    constexpr E const* end() const { return m_values + m_nCount; }
    constexpr std::size_t size() const { return m_nCount; }
    constexpr bool Holds(E value) const {
        for (E const held : *this) {
            if (held == value) return true;
        }
        return false;
    }

private:
    E m_values[kPdValueListRoom]{};
    std::size_t m_nCount = 0;
};

template <typename E>
PdValueList(std::initializer_list<E>) -> PdValueList<E>;

// The values of enumerated or numeric setting Dt.
template <typename Dt>
using PdValuesOf = PdValueList<PdValue_t<Dt>>;

// Every option of enumeration E but `excluded`, in the order of their numbers.
template <typename E, std::same_as<E>... X>
requires std::is_enum_v<E>
constexpr PdValueList<E> PdEveryValueBut(E excluded, X... more) {
    PdValueList<E> values;
    for (unsigned int n = 0; n < PdEnumOptionCount(PdOptionListOf(E{})); ++n) {
        E const value = PdEnumOfNumber<E>(n);
        if (!PdIsOneOf(value, excluded, more...)) values.Add(value);
    }
    return values;
}

// The values of `lists` one list after another.
template <typename E, std::same_as<PdValueList<E>>... L>
constexpr PdValueList<E> PdValuesJoined(PdValueList<E> const& first, L const&... lists) {
    PdValueList<E> values = first;
    for (PdValueList<E> const& list : {lists...}) {
        for (E const value : list) values.Add(value);
    }
    return values;
}

// `list` holds every value of `every` and no other: an order of trial of a setting's values
// that a new option must join.
template <typename E>
constexpr bool PdHoldsJustTheValuesOf(PdValueList<E> const& list, PdValueList<E> const& every) {
    for (E const value : every) {
        if (!list.Holds(value)) return false;
    }
    return list.size() == every.size();
}

// The lists, by setting.

// The layouts by kind of imposition, and the sets of them the rules tell apart; every layout
// but "None", but the booklet, and but the two that print on an outside face of their own.
inline constexpr PdValueList kNoLayout = {PdLayout_e::kNone};
inline constexpr PdValueList kBookletLayout = {PdLayout_e::kBooklet};
inline constexpr PdValueList kAdhesiveBindingLayout = {PdLayout_e::kAdhBinding};
inline constexpr PdValueList kTwoInOneLayout = {PdLayout_e::k2in1};
inline constexpr PdValueList kFourInOneLayouts = {PdLayout_e::k4in1Horizontal,
                                                  PdLayout_e::k4in1Vertical};
inline constexpr PdValueList kTwoRepeatLayout = {PdLayout_e::k2Repeat};
inline constexpr PdValueList kSideReverseRepeatLayouts = {PdLayout_e::k2RepeatReverseLeft,
                                                          PdLayout_e::k2RepeatReverseRight};
inline constexpr PdValueList kEdgeReverseRepeatLayouts = {PdLayout_e::k2RepeatReverseTop,
                                                          PdLayout_e::k2RepeatReverseBottom};
inline constexpr auto kReverseRepeatLayouts =
    PdValuesJoined(kSideReverseRepeatLayouts, kEdgeReverseRepeatLayouts);
inline constexpr PdValueList kManyRepeatLayouts = {PdLayout_e::k4Repeat, PdLayout_e::k8Repeat};
inline constexpr auto kEveryLayout = PdEveryValueBut(PdLayout_e::kNone);
inline constexpr auto kLayoutsButBooklet = PdEveryValueBut(PdLayout_e::kBooklet);
inline constexpr auto kFlatLayouts = PdEveryValueBut(PdLayout_e::kBooklet, PdLayout_e::kAdhBinding);
// The layouts that several pages on a sheet switch off: every layout but "None" and the booklet.
inline constexpr auto kLayoutsOffInNUp = PdEveryValueBut(PdLayout_e::kNone, PdLayout_e::kBooklet);
// The layouts a cover from the printer's trays takes back.
inline constexpr auto kCoverLayouts =
    PdValuesJoined(kAdhesiveBindingLayout, kTwoInOneLayout, kFourInOneLayouts);
// The 4-in-1 and the 4- and 8-repeat layouts, which leave a stamp no room.
inline constexpr auto kLayoutsWithoutStampRoom =
    PdValuesJoined(kFourInOneLayouts, kManyRepeatLayouts);

// Every N-up value but "None": in the order of their values, then the forward ones first.
inline constexpr auto kUpsInOrder = PdEveryValueBut(PdNUpCount_e::k1);
inline constexpr PdValueList kUpsForwardFirst = {
    PdNUpCount_e::k2,        PdNUpCount_e::k4,        PdNUpCount_e::k6,
    PdNUpCount_e::k8,        PdNUpCount_e::k9,        PdNUpCount_e::k16,
    PdNUpCount_e::k2Reverse, PdNUpCount_e::k4Reverse, PdNUpCount_e::k6Reverse,
    PdNUpCount_e::k8Reverse, PdNUpCount_e::k9Reverse, PdNUpCount_e::k16Reverse};
static_assert(PdHoldsJustTheValuesOf(kUpsForwardFirst, kUpsInOrder),
              "an N-up value joins the forward or the reverse ones");
// The N-up values under which a booklet leaves no room for full bleed or scaling to fit: all but
// 16 pages a side, the forward ones first.
inline constexpr PdValueList kBookletUps = {PdNUpCount_e::k2,        PdNUpCount_e::k4,
                                            PdNUpCount_e::k6,        PdNUpCount_e::k8,
                                            PdNUpCount_e::k9,        PdNUpCount_e::k2Reverse,
                                            PdNUpCount_e::k4Reverse, PdNUpCount_e::k6Reverse,
                                            PdNUpCount_e::k8Reverse, PdNUpCount_e::k9Reverse};

// Every staple but "None" in the order of the options, for the rows that only take a staple
// back; and the order the rules and checks try staples in: the corner, left and right single
// staples, then the two-staple positions from the plain one to the widest.
inline constexpr auto kEveryStaple = PdEveryValueBut(PdStaple_e::kNone);
inline constexpr PdValueList kOnePoint = {PdStaple_e::k1Staple, PdStaple_e::k1StapleLeft,
                                          PdStaple_e::k1StapleRight};
inline constexpr PdValueList kTwoPoints = {PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow,
                                           PdStaple_e::k2StaplesNormal, PdStaple_e::k2StaplesWide};
inline constexpr auto kStapleOrder = PdValuesJoined(kOnePoint, kTwoPoints);
static_assert(PdHoldsJustTheValuesOf(kStapleOrder, kEveryStaple),
              "a staple joins the one-point or the two-point staples");

// The folds by kind: the half and Z folds, which do not lie flat; the folds of a letter's kind;
// the parallel folds; the multi-folds. Every fold but "None"; but "None" and the Z-fold; the
// folds that lie flat; the folds of one sheet (all but the multi-folds); and every value of the
// fold (with "None") but the multiple half-fold, and but the Z-fold.
inline constexpr PdValueList kHalfAndZFolds = {PdFold_e::kCenterFold, PdFold_e::kZFold};
inline constexpr PdValueList kLetterLikeFolds = {PdFold_e::kCenterFold, PdFold_e::kLetterFold,
                                                 PdFold_e::kZigZag, PdFold_e::kDoubleParallel,
                                                 PdFold_e::kGateFold};
inline constexpr PdValueList kParallelFolds = {PdFold_e::kZigZag, PdFold_e::kDoubleParallel,
                                               PdFold_e::kGateFold};
inline constexpr PdValueList kMultiFolds = {PdFold_e::kMultiLetterFold, PdFold_e::kMultiCenterFold};
inline constexpr auto kEveryFold = PdEveryValueBut(PdFold_e::kNone);
inline constexpr auto kEveryFoldButZFold = PdEveryValueBut(PdFold_e::kNone, PdFold_e::kZFold);
inline constexpr auto kFlatFolds =
    PdEveryValueBut(PdFold_e::kNone, PdFold_e::kCenterFold, PdFold_e::kZFold);
inline constexpr auto kOneSheetFolds =
    PdEveryValueBut(PdFold_e::kNone, PdFold_e::kMultiLetterFold, PdFold_e::kMultiCenterFold);
inline constexpr auto kFoldsButMultiCenter = PdEveryValueBut(PdFold_e::kMultiCenterFold);
inline constexpr auto kFoldsButZFold = PdEveryValueBut(PdFold_e::kZFold);
// The folds a booklet takes back (it keeps its centre folds), and adhesive binding (it keeps
// the plain one).
inline constexpr auto kFoldsOffInBooklet =
    PdEveryValueBut(PdFold_e::kNone, PdFold_e::kCenterFold, PdFold_e::kMultiCenterFold);
inline constexpr auto kFoldsOffInAdhesiveBinding =
    PdEveryValueBut(PdFold_e::kNone, PdFold_e::kCenterFold);

// Every stitch but "None".
inline constexpr auto kStitches = PdEveryValueBut(PdStitch_e::kNone);

// Every square-fold strength but the normal one.
inline constexpr auto kStrengthsButNormal = PdEveryValueBut(PdSquareFoldStrength_e::kNormal);

// The output bins, main trays before sub trays where the rules test them so: the five stacker
// bins; the bins that take no flat fold (every bin but "Auto", the multi-folder's, the binder's
// and the third-party finisher); the multi-folder's and the binder's; those that take no
// staples; no perfect binding; no stack of a post-inserter entry; no holes of a per-page entry;
// no pile; the sub trays, which cannot offset.
inline constexpr PdValueList kStackerBins = {
    PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker2Main,
    PdOutputBin_e::kStacker1Sub, PdOutputBin_e::kStacker2Sub};
inline constexpr auto kBinsWithoutFlatFolds = PdEveryValueBut(
    PdOutputBin_e::kAuto, PdOutputBin_e::kMultiFoldMain, PdOutputBin_e::kMultiFoldSub,
    PdOutputBin_e::kBinderSub, PdOutputBin_e::kThirdPartyFinisher);
inline constexpr PdValueList kMultiFoldBins = {
    PdOutputBin_e::kMultiFoldMain, PdOutputBin_e::kMultiFoldSub, PdOutputBin_e::kBinderSub};
inline constexpr auto kBinsWithoutStaples =
    PdEveryValueBut(PdOutputBin_e::kAuto, PdOutputBin_e::kMultiFoldMain,
                    PdOutputBin_e::kStaplerMain, PdOutputBin_e::kThirdPartyFinisher);
inline constexpr auto kBinsWithoutPerfectBinding = PdEveryValueBut(
    PdOutputBin_e::kAuto, PdOutputBin_e::kMultiFoldMain, PdOutputBin_e::kThirdPartyFinisher);
inline constexpr auto kStackingBins =
    PdEveryValueBut(PdOutputBin_e::kAuto, PdOutputBin_e::kStaplerMain, PdOutputBin_e::kStaplerSub,
                    PdOutputBin_e::kThirdPartyFinisher);
inline constexpr auto kHoleBins = PdEveryValueBut(
    PdOutputBin_e::kAuto, PdOutputBin_e::kMultiFoldMain, PdOutputBin_e::kMultiFoldSub,
    PdOutputBin_e::kStaplerMain, PdOutputBin_e::kStaplerSub, PdOutputBin_e::kThirdPartyFinisher);
inline constexpr auto kBinsWithoutPile =
    PdEveryValueBut(PdOutputBin_e::kAuto, PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main,
                    PdOutputBin_e::kStacker2Main, PdOutputBin_e::kMultiFoldMain);
inline constexpr PdValueList kSubBins = {PdOutputBin_e::kStacker1Sub,  PdOutputBin_e::kStacker2Sub,
                                         PdOutputBin_e::kMultiFoldSub, PdOutputBin_e::kSaddleSub,
                                         PdOutputBin_e::kStaplerSub,   PdOutputBin_e::kBinderSub};
// Every punch but "None", and the holes alone.
inline constexpr auto kPunchesOn = PdEveryValueBut(PdPunch_e::kNone);
inline constexpr auto kPunchHoles = PdEveryValueBut(PdPunch_e::kNone, PdPunch_e::kGBCStreampunch);

// Every slit but off.
inline constexpr auto kSlitsOn = PdEveryValueBut(PdSlit_e::kOff);

// Every crease count but off.
inline constexpr auto kCreasesOn = PdEveryValueBut(PdCrease_e::kOff);

// Every tray of each cover: the six trays of the front and back covers, the post inserter's two.
inline constexpr auto kPIFrontCoverTrays = PdEveryValueBut(PdPIFrontCoverTray_e::kNone);
inline constexpr auto kFrontCoverTrays = PdEveryValueBut(PdFrontCoverTray_e::kNone);
inline constexpr auto kBackCoverTrays = PdEveryValueBut(PdBackCoverTray_e::kNone);
inline constexpr auto kPIBackCoverTrays = PdEveryValueBut(PdPIBackCoverTray_e::kNone);
// The paper trays of the front and back covers, without the bypass tray.
inline constexpr auto kFrontCoverPaperTrays =
    PdEveryValueBut(PdFrontCoverTray_e::kNone, PdFrontCoverTray_e::kMBT);
inline constexpr auto kBackCoverPaperTrays =
    PdEveryValueBut(PdBackCoverTray_e::kNone, PdBackCoverTray_e::kMBT);

// Every perfect-binding mode but "None"; the modes that print their own cover (all but "None"
// and blank); "None" and blank; the one-in-one modes, also with blank.
inline constexpr auto kPerfectBindModes = PdEveryValueBut(PdPerfectBindMode_e::kNone);
inline constexpr auto kPrintedPerfectBindCovers =
    PdEveryValueBut(PdPerfectBindMode_e::kNone, PdPerfectBindMode_e::kBlank);
inline constexpr PdValueList kNoneOrBlankPerfectBind = {PdPerfectBindMode_e::kNone,
                                                        PdPerfectBindMode_e::kBlank};
inline constexpr PdValueList kOneInOneModes = {PdPerfectBindMode_e::k1In1Port,
                                               PdPerfectBindMode_e::k1In1Land};
inline constexpr auto kBlankOrOneInOneModes =
    PdValuesJoined(PdValueList{PdPerfectBindMode_e::kBlank}, kOneInOneModes);

// Every header page but off.
inline constexpr auto kHeaderPagesOn = PdEveryValueBut(PdHeaderPage_e::kOff);

// Every cut mark but off.
inline constexpr auto kCutMarksOn = PdEveryValueBut(PdCutMarks_e::kOff);

// Every poster mode but off.
inline constexpr auto kPosterModes = PdEveryValueBut(PdPosterPrint_e::kOff);

// Every print mode but printing at once.
inline constexpr auto kModesOfPrintedJobs = PdEveryValueBut(PdPrintMode_e::kPrint);

// Each stamp's modes but off.
inline constexpr auto kDateStampsOn = PdEveryValueBut(PdDateStamp_e::kOff);
inline constexpr auto kSetNumberingsOn = PdEveryValueBut(PdSetNumberingMode_e::kOff);
inline constexpr auto kPageNumberingsOn = PdEveryValueBut(PdPageNumberingMode_e::kOff);

// The colours that make a stamp a coloured mark, in the order the rules test them: every colour
// but black; the three stamps name the same colours.
template <typename E>
inline constexpr PdValueList<E> kStampColoursOf = {E::kCyan, E::kMagenta, E::kYellow,
                                                   E::kRed,  E::kGreen,   E::kBlue};
inline constexpr auto kStampColours = kStampColoursOf<PdDateColor_e>;

// The edges of mark Dt (job information, colour patch) in the order the rules test them, and
// the places: the edges and the controller's default, which is no edge of the sheet.
template <typename Dt>
inline constexpr PdValuesOf<Dt> kMarkEdges = {PdEnum_t<Dt>::kLeft, PdEnum_t<Dt>::kRight,
                                              PdEnum_t<Dt>::kTop, PdEnum_t<Dt>::kBottom};
template <typename Dt>
inline constexpr PdValuesOf<Dt> kMarkPlaces =
    PdValuesJoined(kMarkEdges<Dt>, PdValuesOf<Dt>{PdEnum_t<Dt>::kControllerDefault});
