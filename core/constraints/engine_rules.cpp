// The rule bodies held in the engine itself: the slit positions, the
// perfect-binding slit positions, paper size and paper profile, user
// authentication with its companions, and the screen types with the
// text-and-graphics tone curve.

#include "core/constraints/rule_frame.h"
#include "core/model/feature_of.h"
#include "util/tv_math.h"

namespace {

// The largest distance between the top and the bottom slit: 10 mm in the slit
// unit, rounded down to a multiple of 254.
unsigned int SlitDistance() {
    const auto tenMillimetres = static_cast<unsigned int>(
        TvConvertFactor<int>(10, 1, PdGetFeature<DtSlitPositionTop>().unitFactor));
    return tenMillimetres - tenMillimetres % 254;
}

// `value` brought into the range of Dt's definition.
template <typename Dt>
unsigned int LimitToRange(unsigned int value) {
    auto const& feature = PdGetFeature<Dt>();
    const unsigned int low = feature.minimum;
    const unsigned int high = feature.maximum;
    return TvMin(TvMax(value, low), high);
}

// Keeps the other slit within the slit distance of the new one, on its own
// side.
template <typename Other>
void SlitDistanceRule(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int t) {
    const unsigned int d = SlitDistance();
    const unsigned int o = core.Member<Other>().Val();
    const unsigned int distance = o > t ? o - t : t - o;
    if (!params.IsTouchable<Other>(core) || distance <= d) return;
    PdRuleSet<Other>(core, params, LimitToRange<Other>(o > t ? t + d : t - d));
}

// The two perfect-binding slits follow each other.
template <typename Other>
void FollowingSlitRule(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int t) {
    if (!params.IsTouchable<Other>(core) || core.Member<Other>().Val() == t) return;
    PdRuleSet<Other>(core, params, LimitToRange<Other>(t));
}

template <typename Dt>
bool Is(PdCoreData const& core, PdConstrainedSetExParams const& params, unsigned long value) {
    return PdIsEqual<Dt>(core, params.m_pInstallableOptions, value);
}

// Authentication values.
constexpr unsigned kOff = 0, kMainBody = 1, kRelayServer = 3;
// Screen values.
constexpr unsigned kDot1 = 0, kDot2 = 1, kError = 2, kSameAsImage = 2;
constexpr unsigned kPaperProfile = 1, kCustomSize = 0;

}  // namespace

template <>
void ConstrainedSetEx<DtSlitPositionTop>(PdCoreData& core, DtSlitPositionTop::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    PdRuleFrame<DtSlitPositionTop>(
        core, value, params, [&] { SlitDistanceRule<DtSlitPositionBottom>(core, params, value); });
}

template <>
void ConstrainedSetEx<DtSlitPositionBottom>(PdCoreData& core,
                                            DtSlitPositionBottom::ConstMember_t value,
                                            PdConstrainedSetExParams& params) {
    PdRuleFrame<DtSlitPositionBottom>(
        core, value, params, [&] { SlitDistanceRule<DtSlitPositionTop>(core, params, value); });
}

template <>
void ConstrainedSetEx<DtPerfectBindSlitPositionTop>(
    PdCoreData& core, DtPerfectBindSlitPositionTop::ConstMember_t value,
    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPerfectBindSlitPositionTop>(core, value, params, [&] {
        FollowingSlitRule<DtPerfectBindSlitPositionBottom>(core, params, value);
    });
}

template <>
void ConstrainedSetEx<DtPerfectBindSlitPositionBottom>(
    PdCoreData& core, DtPerfectBindSlitPositionBottom::ConstMember_t value,
    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPerfectBindSlitPositionBottom>(core, value, params, [&] {
        FollowingSlitRule<DtPerfectBindSlitPositionTop>(core, params, value);
    });
}

template <>
void ConstrainedSetEx<DtUserAuthentication>(PdCoreData& core,
                                            DtUserAuthentication::ConstMember_t value,
                                            PdConstrainedSetExParams& params) {
    PdRuleFrame<DtUserAuthentication>(core, value, params, [&] {
        if (Is<DtUserAuthentication>(core, params, kOff)) {
            PdChangeRule<DtUserAuthenticationPublic>(core, params, 1, 0);
        }
        if (Is<DtUserAuthentication>(core, params, kRelayServer)) {
            PdChangeRule<DtAccountTrack>(core, params, 1, 0);
        }
    });
}

template <>
void ConstrainedSetEx<DtAccountTrack>(PdCoreData& core, DtAccountTrack::ConstMember_t value,
                                      PdConstrainedSetExParams& params) {
    PdRuleFrame<DtAccountTrack>(core, value, params, [&] {
        if (Is<DtAccountTrack>(core, params, 1)) {
            PdChangeRule<DtUserAuthentication>(core, params, kRelayServer, kOff);
        }
    });
}

template <>
void ConstrainedSetEx<DtUserAuthenticationPublic>(PdCoreData& core,
                                                  DtUserAuthenticationPublic::ConstMember_t value,
                                                  PdConstrainedSetExParams& params) {
    PdRuleFrame<DtUserAuthenticationPublic>(core, value, params, [&] {
        if (Is<DtUserAuthenticationPublic>(core, params, 1)) {
            PdChangeRule<DtUserAuthentication>(core, params, kOff, kMainBody);
        }
    });
}

template <>
void ConstrainedSetEx<DtPerfectBindPaperSize>(PdCoreData& core,
                                              DtPerfectBindPaperSize::ConstMember_t value,
                                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPerfectBindPaperSize>(core, value, params, [&] {
        if (!Is<DtPerfectBindPaperSize>(core, params, kPaperProfile) &&
            params.IsTouchable<DtPerfectBindPaperProfileIndex>(core) &&
            !Is<DtPerfectBindPaperProfileIndex>(core, params, 0)) {
            PdRuleSet<DtPerfectBindPaperProfileIndex>(core, params, 0);
        }
    });
}

template <>
void ConstrainedSetEx<DtPerfectBindPaperProfileIndex>(
    PdCoreData& core, DtPerfectBindPaperProfileIndex::ConstMember_t value,
    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPerfectBindPaperProfileIndex>(core, value, params, [&] {
        if (!Is<DtPerfectBindPaperProfileIndex>(core, params, 0) &&
            params.IsTouchable<DtPerfectBindPaperSize>(core) &&
            !Is<DtPerfectBindPaperSize>(core, params, kPaperProfile)) {
            PdRuleSet<DtPerfectBindPaperSize>(core, params, kPaperProfile);
        }
        if (Is<DtPerfectBindPaperProfileIndex>(core, params, 0)) {
            PdChangeRule<DtPerfectBindPaperSize>(core, params, kPaperProfile, kCustomSize);
        }
    });
}

template <>
void ConstrainedSetEx<DtToneCurveTextGraphics>(PdCoreData& core,
                                               DtToneCurveTextGraphics::ConstMember_t value,
                                               PdConstrainedSetExParams& params) {
    PdRuleFrame<DtToneCurveTextGraphics>(core, value, params, [&] {
        if (!Is<DtToneCurveTextGraphics>(core, params, 0)) {
            PdChangeRule<DtScreenTypeImage>(core, params, kError, kDot1);
        }
    });
}

template <>
void ConstrainedSetEx<DtScreenTypeImage>(PdCoreData& core, DtScreenTypeImage::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    PdRuleFrame<DtScreenTypeImage>(core, value, params, [&] {
        if (!Is<DtScreenTypeImage>(core, params, kError)) return;
        PdChangeRule<DtScreenTypeTextGraphics>(core, params, kDot1, kSameAsImage);
        if (!Is<DtScreenTypeImage>(core, params, kError)) return;
        PdChangeRule<DtScreenTypeTextGraphics>(core, params, kDot2, kSameAsImage);
        if (Is<DtScreenTypeImage>(core, params, kError) &&
            !Is<DtToneCurveTextGraphics>(core, params, 0) &&
            params.IsTouchable<DtToneCurveTextGraphics>(core)) {
            // Option 0, whose code is "_SAMEASIMAGE".
            PdRuleSet<DtToneCurveTextGraphics>(core, params, 0);
        }
    });
}

template <>
void ConstrainedSetEx<DtScreenTypeTextGraphics>(PdCoreData& core,
                                                DtScreenTypeTextGraphics::ConstMember_t value,
                                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtScreenTypeTextGraphics>(core, value, params, [&] {
        if (Is<DtScreenTypeTextGraphics>(core, params, kDot1)) {
            PdChangeRule<DtScreenTypeImage>(core, params, kError, kDot1);
        }
        if (Is<DtScreenTypeTextGraphics>(core, params, kDot2)) {
            PdChangeRule<DtScreenTypeImage>(core, params, kError, kDot1);
        }
    });
}
