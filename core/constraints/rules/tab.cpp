// Vertical tab text prints only in a Japanese printer font: a vertical tab with
// another font turns back to normal orientation, or, while its orientation is
// being set, takes the vertical tab font.

#include "core/constraints/printer_fonts.h"
#include "core/constraints/rule_frame.h"

namespace {

// Checks both tabs after a change to any of the four settings, which share one body run inside the
// rule frame. A change to tab 1 can therefore also correct tab 2. The orientations are compared as
// plain numbers, so that one template serves both tabs' types.
constexpr unsigned int kNormal = 0;
constexpr unsigned int kVertical = 3;

template <typename Font, typename Orientation>
void CheckTab(PdCoreData& core, PdConstrainedSetExParams& params) {
    // Once either repair below is made, this condition holds, so running the check again changes
    // nothing.
    if (IsDoubleByteTabFont(core.Member<Font>().Val()) ||
        core.Member<Orientation>().Val() != kVertical) {
        return;
    }
    // The orientation gives way first. It is untouchable while it is being set: choosing vertical
    // with ArialMT keeps 3 and replaces the font instead.
    if (params.IsTouchable<Orientation>(core)) {
        PdRuleSet<Orientation>(core, params, PdValueOfNumber<Orientation>(kNormal));
        return;
    }
    // The named string keeps the characters behind c_str() alive throughout the call.
    const std::string font = GetDefaultDoubleByteTabFont();
    PdRuleSet<Font>(core, params, font.c_str());
}

void CheckTabFontOrientationConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckTab<DtTab1FontName, DtTab1Orientation>(core, params);
    CheckTab<DtTab2FontName, DtTab2Orientation>(core, params);
}

template <typename Dt>
void TabFontBody(PdCoreData& core, typename Dt::ConstMember_t value,
                 PdConstrainedSetExParams& params) {
    PdRuleFrame<Dt>(core, value, params, [&] { CheckTabFontOrientationConstraints(core, params); });
}

}  // namespace

template <>
void ConstrainedSetEx<DtTab1FontName>(PdCoreData& core, DtTab1FontName::ConstMember_t value,
                                      PdConstrainedSetExParams& params) {
    TabFontBody<DtTab1FontName>(core, value, params);
}

template <>
void ConstrainedSetEx<DtTab2FontName>(PdCoreData& core, DtTab2FontName::ConstMember_t value,
                                      PdConstrainedSetExParams& params) {
    TabFontBody<DtTab2FontName>(core, value, params);
}

template <>
void ConstrainedSetEx<DtTab1Orientation>(PdCoreData& core, DtTab1Orientation::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    TabFontBody<DtTab1Orientation>(core, value, params);
}

template <>
void ConstrainedSetEx<DtTab2Orientation>(PdCoreData& core, DtTab2Orientation::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    TabFontBody<DtTab2Orientation>(core, value, params);
}
