/*
 * Works out, from a setting's storage and feature definition, the values a pass should try, and
 * builds a set of installed options. Text and byte-block settings yield padded strings; the others
 * yield option indices or range values, according to which feature accessors return a definition.
 */
#include "core/constraints/testing/every_value.h"

#include "core/constraints/testing/record_builder.h"
#include "core/model/feature_of.h"

namespace {

constexpr char kOwnName[] = "Own profile";

// The text cut to the member, zero-filled behind it.
PdPassValue Text(PdCoreDataMember const& member, std::string const& text) {
    PdPassValue value;
    value.isText = true;
    value.text = text.substr(0, member.size);
    // One zero beyond the member's size, so the text ends even when the cut fills it: with a size
    // of 8, "Own profile" becomes "Own prof" and a zero, 9 bytes in all.
    value.text.resize(member.size + 1, '\0');
    return value;
}

template <typename T>
void AddRange(PdRangeFeature<T> const* feature, std::vector<PdPassValue>& values) {
    // Lets the caller pass the result of both range accessors without asking first which kind the
    // feature is.
    if (feature == nullptr) return;
    // Values are not made unique: a minimum of 1, a default of 1 and a maximum of 99 give 1, 1,
    // 99.
    for (T const v : {feature->minimum, feature->defaultValue, feature->maximum}) {
        values.push_back({static_cast<long long>(v), {}, false});
    }
}

}  // namespace

std::vector<PdPassValue> PdPassValuesOf(PdCoreDataMember const& member) {
    std::vector<PdPassValue> values;
    PdFeatureRef const feature = PdGetFeatureOf(member);
    PdEnumFeature const* options = feature.AsEnum();
    bool const text = member.storage == PdStorage_e::T || member.storage == PdStorage_e::B;
    if (text) {
        if (options != nullptr) {
            for (std::size_t i = 0; i < options->optionCount && i < PdEnumFeature::MaxOptions;
                 ++i) {
                if (char const* code = options->options[i].entries.GetFirstAvailablePdlCode())
                    values.push_back(Text(member, code));
            }
        }
        // Added after the codes, so a text setting without options still gets one value.
        values.push_back(Text(member, member.storage == PdStorage_e::T ? kOwnName : ""));
        return values;
    }
    if (options != nullptr) {
        for (std::size_t i = 0; i < options->optionCount; ++i) {
            // The index itself is the value, so three options give 0, 1 and 2.
            values.push_back({static_cast<long long>(i), {}, false});
        }
    }
    AddRange(feature.AsUnsigned(), values);
    AddRange(feature.AsSigned(), values);
    return values;
}

PdInstallableOptions PdEveryOptionInstalled() {
    // Each member holds one model, so a single set cannot cover them all: the stapler is kCV_FS30
    // here, which leaves out kCV_FS10.
    return PdInstallableOptionsBuilder()
        .Set<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)
        .Set<DtStacker>(PdStacker_e::kCV_LS20)
        .Set<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD20)
        .Set<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10)
        .Set<DtTrimUnit>(PdTrimUnit_e::kCV_TU10)
        .Set<DtSquareFoldUnit>(PdSquareFoldUnit_e::kCV_SF10)
        .Set<DtStapler>(PdStapler_e::kCV_FS30)
        .Set<DtBinder>(PdBinder_e::kCV_PB10)
        .Set<DtRingBinder>(PdRingBinder_e::kCV_MF10_RB10)
        .Set<DtMultiHolePunch>(PdMultiHolePunch_e::kCV_GP10)
        .Set<DtPostInserter>(PdPostInserter_e::kCV_PI10)
        .Set<DtSaddleUnit>(PdSaddleUnit_e::kCV_SU10)
        .Set<DtPaperSources>(PdPaperSources_e::kCV_PF20)
        .Set<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_2H3H)
        .Set<DtEnvelopeFusingUnit>(PdEnvelopeFusingUnit_e::kInstalled)
        .Set<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_e::kNotInstalled)
        .Build();
}
