#include "core/features/feature_catalogue.h"

PdPdlLanguages const& PdFeatureRef::Entries() const {
    static constexpr PdPdlLanguages s_none;
    switch (m_kind) {
        case Enum:
            return m_enum->entries;
        case Unsigned:
            return m_unsigned->entries;
        case Signed:
            return m_signed->entries;
        case String:
            return m_string->entries;
        default:
            return s_none;
    }
}

std::uint64_t PdFeatureRef::LabelId() const {
    switch (m_kind) {
        case Enum:
            return m_enum->labelId;
        case Unsigned:
            return m_unsigned->labelId;
        case Signed:
            return m_signed->labelId;
        case String:
            return m_string->labelId;
        default:
            return PdNoLabelId;
    }
}
