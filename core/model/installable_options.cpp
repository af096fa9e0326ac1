#include "core/model/installable_options.h"

#include <cstddef>
#include <cstring>

struct PdInstallableOptionsLayout {
#define PD_INSTALLABLE_OPTION(Index, Name, Storage) \
    static_assert(offsetof(PdInstallableOptions, m_##Name) == Index, #Name);
#include "core/model/installable_options_members.def"
    static_assert(sizeof(PdInstallableOptions) == 27);
};

PdInstallableOptions::PdInstallableOptions(PdInstallableOptions const& other)
    : PdInstallableOptions() {
    *this = other;
}

PdInstallableOptions& PdInstallableOptions::operator=(PdInstallableOptions const& other) {
    if (this != &other) std::memcpy(static_cast<void*>(this), &other, sizeof(PdInstallableOptions));
    return *this;
}
