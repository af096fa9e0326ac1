#pragma once
// The values record of one constrained change: up to 13 settings set together. The settings
// come first in the order in which they are applied; DtInvalidCoreData fills the remaining
// places. Slots are numbered 0 to 12 in that order. Each slot holds the value as the caller
// passed it (a text or byte block as the caller's pointer, never a copy) and bInvalid, set for a
// placeholder or a withdrawn value.

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/constraints/installable_option_limits.h"

template <typename Dt>
struct PdMultiValsSlot {
    typename Dt::ConstMember_t value;
    unsigned char bInvalid;
};

// One applied slot in the form the entry points work with: the setting's position in the
// member table and its value.
struct PdConstrainedSlot {
    PdCoreDataMember const* pMember = nullptr;
    PdConstrainedValue value;
};

struct PdConstrainedSlots {
    std::array<PdConstrainedSlot, 13> slots;
    std::size_t nCount = 0;
};

template <typename D0, typename D1 = DtInvalidCoreData, typename D2 = DtInvalidCoreData,
          typename D3 = DtInvalidCoreData, typename D4 = DtInvalidCoreData,
          typename D5 = DtInvalidCoreData, typename D6 = DtInvalidCoreData,
          typename D7 = DtInvalidCoreData, typename D8 = DtInvalidCoreData,
          typename D9 = DtInvalidCoreData, typename D10 = DtInvalidCoreData,
          typename D11 = DtInvalidCoreData, typename D12 = DtInvalidCoreData>
class PdMultiVals {
public:
    using MultiVals_t = PdMultiVals;
    using Settings_t = std::tuple<D0, D1, D2, D3, D4, D5, D6, D7, D8, D9, D10, D11, D12>;

    template <std::size_t K>
    using Setting_t = std::tuple_element_t<K, Settings_t>;

    // The slot of setting Dt; Dt must stand in the record exactly once.
    template <typename Dt>
    static constexpr std::size_t SlotOf() {
        static_assert(!std::is_same_v<Dt, DtInvalidCoreData>);
        constexpr bool found[] = {
            std::is_same_v<Dt, D0>, std::is_same_v<Dt, D1>,  std::is_same_v<Dt, D2>,
            std::is_same_v<Dt, D3>, std::is_same_v<Dt, D4>,  std::is_same_v<Dt, D5>,
            std::is_same_v<Dt, D6>, std::is_same_v<Dt, D7>,  std::is_same_v<Dt, D8>,
            std::is_same_v<Dt, D9>, std::is_same_v<Dt, D10>, std::is_same_v<Dt, D11>,
            std::is_same_v<Dt, D12>};
        std::size_t slot = 13;
        std::size_t count = 0;
        for (std::size_t k = 0; k < 13; ++k) {
            if (found[k]) {
                if (count == 0) slot = k;
                ++count;
            }
        }
        return count == 1 ? slot : 13;
    }

    // Takes the 13 values in slot order; a placeholder slot receives a null pointer. Slots of
    // settings are marked set, placeholders unset. Nothing is tested or copied.
    PdMultiVals(typename D0::ConstMember_t v0, typename D1::ConstMember_t v1,
                typename D2::ConstMember_t v2, typename D3::ConstMember_t v3,
                typename D4::ConstMember_t v4, typename D5::ConstMember_t v5,
                typename D6::ConstMember_t v6, typename D7::ConstMember_t v7,
                typename D8::ConstMember_t v8, typename D9::ConstMember_t v9,
                typename D10::ConstMember_t v10, typename D11::ConstMember_t v11,
                typename D12::ConstMember_t v12)
        : m_slots{Make<D0>(v0),   Make<D1>(v1),   Make<D2>(v2),  Make<D3>(v3), Make<D4>(v4),
                  Make<D5>(v5),   Make<D6>(v6),   Make<D7>(v7),  Make<D8>(v8), Make<D9>(v9),
                  Make<D10>(v10), Make<D11>(v11), Make<D12>(v12)} {}

    template <std::size_t K>
    PdMultiValsSlot<Setting_t<K>>& Slot() {
        return std::get<K>(m_slots);
    }
    template <std::size_t K>
    PdMultiValsSlot<Setting_t<K>> const& Slot() const {
        return std::get<K>(m_slots);
    }

    template <typename Dt>
    PdMultiValsSlot<Dt>& SlotFor() {
        constexpr std::size_t k = SlotOf<Dt>();
        static_assert(k < 13, "the setting must stand in the record exactly once");
        return Slot<k>();
    }
    template <typename Dt>
    PdMultiValsSlot<Dt> const& SlotFor() const {
        constexpr std::size_t k = SlotOf<Dt>();
        static_assert(k < 13, "the setting must stand in the record exactly once");
        return Slot<k>();
    }

private:
    template <typename Dt>
    static PdMultiValsSlot<Dt> Make(typename Dt::ConstMember_t value) {
        return {value, static_cast<unsigned char>(std::is_same_v<Dt, DtInvalidCoreData>)};
    }

    std::tuple<PdMultiValsSlot<D0>, PdMultiValsSlot<D1>, PdMultiValsSlot<D2>, PdMultiValsSlot<D3>,
               PdMultiValsSlot<D4>, PdMultiValsSlot<D5>, PdMultiValsSlot<D6>, PdMultiValsSlot<D7>,
               PdMultiValsSlot<D8>, PdMultiValsSlot<D9>, PdMultiValsSlot<D10>, PdMultiValsSlot<D11>,
               PdMultiValsSlot<D12>>
        m_slots;
};

// The values record of setting Dt alone.
template <typename Dt>
PdMultiVals<Dt> PdSingleValue(typename Dt::ConstMember_t value) {
    return PdMultiVals<Dt>(value, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Marks the slot of Dt as holding a value (true) or as empty (false).
template <typename MV, typename Dt>
void PdSetMultiValueMemberValid(MV& values, bool valid) {
    values.template SlotFor<Dt>().bInvalid = valid ? 0 : 1;
}

// Whether the slot of Dt is applied: it holds a value, and the installed options (when known)
// allow that value.
template <typename MV, typename Dt>
bool PdIsMultiValueMemberValid(MV const& values, PdInstallableOptions const* options) {
    auto const& slot = values.template SlotFor<Dt>();
    if (slot.bInvalid != 0) return false;
    if (options == nullptr) return true;
    return !IsConstrainedToInstallableOptions<Dt>(slot.value, *options);
}

namespace pd_detail {

template <typename MV, std::size_t K>
void CollectSlot(MV const& values, PdInstallableOptions const* options, PdConstrainedSlots& out) {
    using Dt = typename MV::template Setting_t<K>;
    if constexpr (!std::is_same_v<Dt, DtInvalidCoreData>) {
        if (!PdIsMultiValueMemberValid<MV, Dt>(values, options)) return;
        out.slots[out.nCount++] = {&PdGetCoreDataMember<Dt>(),
                                   PdToConstrainedValue<Dt>(values.template Slot<K>().value)};
    }
}

template <typename MV, std::size_t... K>
void CollectSlots(MV const& values, PdInstallableOptions const* options, PdConstrainedSlots& out,
                  std::index_sequence<K...>) {
    (CollectSlot<MV, K>(values, options, out), ...);
}

}  // namespace pd_detail

// The slots that a change applies, in slot order.
template <typename MV>
PdConstrainedSlots PdCollectValidSlots(MV const& values, PdInstallableOptions const* options) {
    PdConstrainedSlots out;
    pd_detail::CollectSlots(values, options, out, std::make_index_sequence<13>());
    return out;
}
