#pragma once
// The rows of the current-media checks: while `also` holds and the gate is open, the media in use
// held against the list of `kind` once for each value of `each`, with the setting that gives way.
// The media data check and the fold rule walk their rows with one loop, each with its own repair;
// the fold rows they share are here.

#include <cstddef>
#include <span>

#include "core/constraints/check_rows.h"
#include "core/constraints/media_catalogue.h"
#include "core/constraints/value_list.h"

// A condition a row tests once where it stands, before its values.
using PdMediaGate = bool (*)(PdCoreData const&, PdConstrainedSetExParams const&);

struct PdMediaRow {
    PdStoredEach each;
    PdStoredIs also;
    PdMediaDataConstraint_e kind;
    PdGiveWay const* giveWay;
    PdMediaGate gate = nullptr;
};

inline constexpr PdGiveWay const* kPdFoldGoesOff = &kPdGiveWay<DtFold, PdFold_e::kNone>;
inline constexpr PdGiveWay const* kPdCreaseGoesOff = &kPdGiveWay<DtCrease, PdCrease_e::kOff>;
inline constexpr PdStoredEach kPdEachCrease = PdEachOf<DtCrease>(kCreasesOn);
inline constexpr PdStoredIs kPdWithoutCrease = PdStoredOf<DtCrease>(PdCrease_e::kOff);

// The folds and creases against their media.
inline constexpr PdMediaRow kPdCenterFoldMedia{
    PdEachOf<DtFold>({PdFold_e::kCenterFold}), {}, PdMediaDataConstraintCenterFold, kPdFoldGoesOff};
inline constexpr PdMediaRow kPdCreaseWithoutFoldMedia{
    kPdEachCrease, PdStoredOf<DtFold>(PdFold_e::kNone), PdMediaDataConstraintCreaseWithoutFold,
    kPdCreaseGoesOff};
inline constexpr PdMediaRow kPdLetterFoldMedia{
    PdEachOf<DtFold>({PdFold_e::kLetterFold}), {}, PdMediaDataConstraintLetterFold, kPdFoldGoesOff};
inline constexpr PdMediaRow kPdZigZagMedia{
    PdEachOf<DtFold>({PdFold_e::kZigZag}), {}, PdMediaDataConstraintZigZag, kPdFoldGoesOff};
inline constexpr PdMediaRow kPdDoubleParallelMedia{PdEachOf<DtFold>({PdFold_e::kDoubleParallel}),
                                                   {},
                                                   PdMediaDataConstraintDoubleParallel,
                                                   kPdFoldGoesOff};
inline constexpr PdMediaRow kPdGateFoldMedia{
    PdEachOf<DtFold>({PdFold_e::kGateFold}), {}, PdMediaDataConstraintGateFold, kPdFoldGoesOff};
inline constexpr PdMediaRow kPdMultiLetterFoldMedia{
    PdEachOf<DtFold>({PdFold_e::kMultiLetterFold}), kPdWithoutCrease,
    PdMediaDataConstraintMultiLetterFold, kPdFoldGoesOff};
inline constexpr PdMediaRow kPdMultiLetterFoldCreaseMedia{
    kPdEachCrease, PdStoredOf<DtFold>(PdFold_e::kMultiLetterFold),
    PdMediaDataConstraintMultiLetterFoldCrease, kPdCreaseGoesOff};
inline constexpr PdMediaRow kPdMultiCenterFoldCreaseMedia{
    kPdEachCrease, PdStoredOf<DtFold>(PdFold_e::kMultiCenterFold),
    PdMediaDataConstraintMultiCenterFoldCrease, kPdCreaseGoesOff};
inline constexpr PdMediaRow kPdMultiCenterFoldMedia{
    PdEachOf<DtFold>({PdFold_e::kMultiCenterFold}), kPdWithoutCrease,
    PdMediaDataConstraintMultiCenterFold, kPdFoldGoesOff};

// The rows in order; `check(row)` for each value of a row whose condition holds when reached.
template <typename Check>
void PdRunMediaRows(PdCoreData& core, PdConstrainedSetExParams& params,
                    std::span<PdMediaRow const> rows, Check&& check) {
    for (PdMediaRow const& row : rows) {
        if (row.gate != nullptr && !row.gate(core, params)) continue;
        for (std::size_t i = 0; i < row.each.count; ++i) {
            if (PdStoredHolds(core, row.each.At(i)) && PdStoredHolds(core, row.also)) check(row);
        }
    }
}
