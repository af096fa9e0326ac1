/*
 * Decides whether a medium may be used for a given use of the paper by looking it up in constant
 * lists of forbidden media. GetMediaDataConstraintsList hands out the list of a kind, from an
 * override if one is set and otherwise from kRules, where installed accessories can decide between
 * several lists. PdIsMediaDataAllowed walks that list to its end row and refuses the medium at the
 * first row that fits. MediaDataForCurrentTrayChanged does not use the lists; it looks at which
 * media settings a change has named.
 */
#include "core/constraints/media_catalogue.h"

#include "core/constraints/catalogue_override.h"
#include "core/constraints/catalogue_rules.h"
#include "core/model/setting_values.h"

namespace {

using pd_catalogue::Accessory;
using pd_catalogue::Is;
using Rule = pd_catalogue::Rule<MediaDataConstraint>;

// Compared with the type number of whichever tray supplied the medium, so the lists rely on the
// trays numbering their media types alike.
constexpr std::uint32_t kEnvelope = 8;

// Type, Weight and Prepunched each name one field. The fixed numbers in the other fields have to
// agree with the defaults of MediaDataConstraint: a number that differs would be compared like a
// named value, and the row would fit fewer media.
constexpr MediaDataConstraint Type(std::uint32_t type) { return {type, 11, 14, 2}; }
constexpr MediaDataConstraint Weight(std::uint32_t weight) { return {9, weight, 14, 2}; }
constexpr MediaDataConstraint Prepunched(std::uint32_t prepunched) {
    return {9, 11, 14, prepunched};
}
// The default fields make the "any" row. Each list needs it last, because the walk knows no length
// and would otherwise run past the array.
constexpr MediaDataConstraint kMediaEnd{};

// Weights: 1 Normal, 2 Thick, 4 Thick3 ... 8 Thick7, 9 Thick8, 10 Thick9.
// clang-format off
constexpr MediaDataConstraint M1[] = {Type(kEnvelope), kMediaEnd};
constexpr MediaDataConstraint M2[] = {Type(kEnvelope), Weight(6), Weight(7), Weight(8), Weight(9), Weight(10), kMediaEnd};
constexpr MediaDataConstraint M3[] = {Type(kEnvelope), Weight(4), Weight(5), Weight(6), Weight(7), Weight(8), Weight(9), Weight(10), kMediaEnd};
constexpr MediaDataConstraint M4[] = {Type(kEnvelope), Weight(5), Weight(6), Weight(7), Weight(8), Weight(9), Weight(10), kMediaEnd};
constexpr MediaDataConstraint M5[] = {Type(kEnvelope), Weight(10), kMediaEnd};
// An empty list: the walk stops at once and every medium passes. Rules use it where a kind has no
// restriction unless some accessory is installed.
constexpr MediaDataConstraint M6[] = {kMediaEnd};
// Forbids both ends of the weight scale, 1 and 10, and leaves 2 to 9 usable.
constexpr MediaDataConstraint M7[] = {Type(kEnvelope), Weight(1), Weight(10), kMediaEnd};
constexpr MediaDataConstraint M8[] = {Type(kEnvelope), Weight(1), Weight(8), Weight(9), Weight(10), kMediaEnd};
constexpr MediaDataConstraint M9[] = {Type(kEnvelope), Weight(6), Weight(7), Weight(8), Weight(9), Weight(10), Prepunched(1), kMediaEnd};
constexpr MediaDataConstraint M10[] = {Type(kEnvelope), Weight(7), Weight(8), Weight(9), Weight(10), Prepunched(1), kMediaEnd};
constexpr MediaDataConstraint M11[] = {Type(kEnvelope), Weight(10), Prepunched(1), kMediaEnd};
constexpr MediaDataConstraint M12[] = {Type(kEnvelope), Weight(8), Weight(9), Weight(10), Prepunched(1), kMediaEnd};
constexpr MediaDataConstraint M13[] = {Type(kEnvelope), Weight(1), Weight(8), Weight(9), Weight(10), Prepunched(1), kMediaEnd};
constexpr MediaDataConstraint M14[] = {Type(kEnvelope), Prepunched(1), kMediaEnd};
// Leaves the weights 3 to 7 for media that are neither envelopes nor prepunched.
constexpr MediaDataConstraint M15[] = {Type(kEnvelope), Weight(1), Weight(2), Weight(8), Weight(9), Weight(10), Prepunched(1), kMediaEnd};
// The same rows as M2 in another order. The verdict is the same, since one fitting row is enough
// to forbid a medium.
constexpr MediaDataConstraint M16[] = {Weight(6), Weight(7), Weight(8), Weight(9), Weight(10), Type(kEnvelope), kMediaEnd};
// clang-format on

constexpr Accessory kMF = Accessory::MultiFolder;
constexpr Accessory kSS = Accessory::SaddleStitcher;
constexpr Accessory kPU = Accessory::PunchUnit;
constexpr Accessory kSU = Accessory::SaddleUnit;

// By kind; kind 2 has no list.
constexpr Rule kRules[] = {
    {0, M1},
    {1, M1},
    {3, M1},
    {4, M7, Is(kSS, {2})},
    {4, M6},
    {5, M1, Is(kSS, {2})},
    {5, M6},
    {6, M1},
    {7, M1},
    {8, M1},
    {9, M2},
    {10, M2, Is(kMF, {1, 2})},
    {10, M1},
    {11, M2},
    {12, M3},
    {13, M3},
    {14, M8, Is(kSS, {2})},
    {14, M6},
    {15, M7, Is(kSS, {2})},
    {15, M6},
    {16, M4, Is(kSU, {1})},
    {16, M1},
    {17, M5, Is(kSU, {1})},
    {17, M1},
    {18, M7, Is(kSS, {2})},
    {18, M6},
    {19, M5, Is(kSS, {2})},
    {19, M1},
    {20, M5},
    {21, M1},
    {22, M1},
    {23, M2},
    {24, M2},
    {25, M9, Is(kPU, {1, 2, 3})},
    {25, M10, Is(kPU, {4})},
    {25, M11, Is(kPU, {5, 6, 7, 8})},
    {25, M12, Is(kMF, {1, 2})},
    {25, M6},
    {26, M9, Is(kPU, {1, 2, 3})},
    {26, M10, Is(kPU, {4})},
    {26, M11, Is(kPU, {5, 6, 7, 8})},
    {26, M12, Is(kMF, {1, 2})},
    {26, M6},
    {27, M9, Is(kPU, {1, 2, 3})},
    {27, M10, Is(kPU, {4})},
    {27, M11, Is(kPU, {5, 6, 7, 8})},
    {27, M12, Is(kMF, {1, 2})},
    {27, M6},
    {28, M13},
    {29, M14},
    {30, M15},
    {31, M14},
    {32, M14},
    {33, M1},
    {34, M1},
    {35, M16},
    {36, M1},
};
// A rule inserted out of kind order stops the build here. Within a kind, the rules with an
// accessory condition stand before the one without.
static_assert(pd_catalogue::IsOrderedByKind(kRules));

// The media settings of the tray each input slot uses: Auto, Tray1 ... Tray5, MBT.
template <typename Type, typename Weight, typename Color, typename Prepunched>
bool AnyChanged(std::list<PdDataTraitReference> const& changed, PdCoreData const& core) {
    return PdIsTraitInTraits(changed, core.Member<Type>()) ||
           PdIsTraitInTraits(changed, core.Member<Weight>()) ||
           PdIsTraitInTraits(changed, core.Member<Color>()) ||
           PdIsTraitInTraits(changed, core.Member<Prepunched>());
}

}  // namespace

// Serves both sides: on a row it marks the end of the list, on a medium it means that nothing is
// named. A list therefore cannot hold a row that forbids every medium.
bool MediaDataConstraint::IsFullyInvalid() const {
    return m_nType == PdNumberOf(kNoMediaType) && m_nWeight == PdNumberOf(kNoMediaWeight) &&
           m_nColor == PdNumberOf(kNoMediaColor) && m_nPrepunched == PdNumberOf(kNoMediaPrepunched);
}

MediaDataConstraint const* GetMediaDataConstraintsList(PdMediaDataConstraint_e kind,
                                                       PdInstallableOptions const* options) {
    // An override replaces the whole choice: neither kRules nor the installed options are looked
    // at for that kind.
    if (PdMediaCatalogueOverride const* forced = PdGetMediaCatalogueOverride(kind)) {
        return forced->List();
    }
    return pd_catalogue::Choose<MediaDataConstraint>(kRules, kind, options);
}

// For example kind 20 uses M5. A medium of type 1 and weight 10 passes the envelope row, because 1
// is not 8, then fits the Weight(10) row, which leaves the type open, and is refused. With weight
// 9 it reaches the end row and is allowed.
bool PdIsMediaDataAllowed(PdMediaData const& media, PdMediaDataConstraint_e kind,
                          PdInstallableOptions const* options) {
    const MediaDataConstraint medium{static_cast<std::uint32_t>(media.m_nType),
                                     static_cast<std::uint32_t>(media.m_nWeight),
                                     static_cast<std::uint32_t>(media.m_nColor),
                                     static_cast<std::uint32_t>(media.m_nPrepunched)};
    // Answers before the list is fetched, so such a medium does not consult an override either.
    if (medium.IsFullyInvalid()) return true;
    MediaDataConstraint const* row = GetMediaDataConstraintsList(kind, options);
    if (!row) return true;
    // Default fields, used below to tell which fields a row leaves open.
    constexpr MediaDataConstraint any{};
    for (; !row->IsFullyInvalid(); ++row) {
        // A field that the row names must be equal; one it leaves open is not compared. A medium
        // whose own field holds the marker cannot fit a row naming that field, so an unknown
        // weight passes a weight row.
        if (row->m_nType != any.m_nType && row->m_nType != medium.m_nType) continue;
        if (row->m_nWeight != any.m_nWeight && row->m_nWeight != medium.m_nWeight) continue;
        if (row->m_nColor != any.m_nColor && row->m_nColor != medium.m_nColor) continue;
        if (row->m_nPrepunched != any.m_nPrepunched && row->m_nPrepunched != medium.m_nPrepunched) {
            continue;
        }
        return false;
    }
    return true;
}

bool MediaDataForCurrentTrayChanged(std::list<PdDataTraitReference> const& changed,
                                    PdCoreData const& core) {
    // Only the tray in use counts: with the slot on tray 2, a change to the media type of tray 3
    // gives false.
    switch (core.Member<DtInputSlot>().Enum()) {
        case PdInputSlot_e::kAuto:
            return AnyChanged<DtMediaTypeAuto, DtMediaWeightAuto, DtMediaColorAuto,
                              DtMediaPrepunchedAuto>(changed, core);
        case PdInputSlot_e::kTray1:
            return AnyChanged<DtMediaTypeTray1, DtMediaWeightTray1, DtMediaColorTray1,
                              DtMediaPrepunchedTray1>(changed, core);
        case PdInputSlot_e::kTray2:
            return AnyChanged<DtMediaTypeTray2, DtMediaWeightTray2, DtMediaColorTray2,
                              DtMediaPrepunchedTray2>(changed, core);
        case PdInputSlot_e::kTray3:
            return AnyChanged<DtMediaTypeTray3, DtMediaWeightTray3, DtMediaColorTray3,
                              DtMediaPrepunchedTray3>(changed, core);
        case PdInputSlot_e::kTray4:
            return AnyChanged<DtMediaTypeTray4, DtMediaWeightTray4, DtMediaColorTray4,
                              DtMediaPrepunchedTray4>(changed, core);
        case PdInputSlot_e::kTray5:
            return AnyChanged<DtMediaTypeTray5, DtMediaWeightTray5, DtMediaColorTray5,
                              DtMediaPrepunchedTray5>(changed, core);
        case PdInputSlot_e::kMBT:
            return AnyChanged<DtMediaTypeMBT, DtMediaWeightMBT, DtMediaColorMBT,
                              DtMediaPrepunchedMBT>(changed, core);
        // A slot value outside the seven above has no media settings to look up, so no change
        // counts.
        default:
            return false;
    }
}
