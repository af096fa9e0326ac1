#include "core/model/platform_data.h"

#include "core/features/feature_definitions.h"
#include "core/model/paper_conversions.h"
#include "core/model/system_lookups.h"
#include "util/tv_math.h"
#include "util/utf8_converter.h"
#include "util/utf8_text.h"

#include <cstring>
#include <string>

namespace {

constexpr unsigned kMicrometres = 1000;

}  // namespace

PdPlatformData::PdPlatformData() { Init(); }

void PdPlatformData::Init() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    m_PageSize.Set(PdGetDefaultPageSize());
    m_Orientation.Set(PdOrientation_e::kPort);
    m_InputSlot.Set(PdInputSlot_e::kAuto);
}

bool PdPlatformData::IsPageSizeEqual(const wchar_t* name) const {
    if (name == nullptr || *name == L'\0') return false;
    const TvUtf8Converter utf8(name);
    const char* stored = m_PageSizeName.Val();
    return std::string(utf8.c_str()) == std::string(stored, strnlen(stored, sizeof m_PageSizeName));
}

bool PdPlatformData::IsPageSizeDataEqual(const PdPageSizeData* entry) const {
    if (entry == nullptr) return false;
    return IsPageSizeEqual(TvUtf8Converter(entry->name));
}

unsigned PdPlatformData::GetHeight(unsigned unit) const {
    return TvConvertFactor(m_CustomPageSizeHeight.Val(), gc_dfCustomPageSizeHeight.unitFactor,
                           unit);
}

unsigned PdPlatformData::GetWidth(unsigned unit) const {
    return TvConvertFactor(m_CustomPageSizeWidth.Val(), gc_dfCustomPageSizeWidth.unitFactor, unit);
}

bool PdPlatformData::IsPageSizeNear(unsigned long width, unsigned long height, unsigned unit,
                                    unsigned long tolerance) const {
    const unsigned long ownWidth = GetWidth(unit);
    const unsigned long ownHeight = GetHeight(unit);
    if (width == 0 || height == 0 || ownWidth == 0 || ownHeight == 0) return false;
    const auto distance = [](unsigned long a, unsigned long b) { return a > b ? a - b : b - a; };
    return distance(width, ownWidth) <= tolerance && distance(height, ownHeight) <= tolerance;
}

bool PdPlatformData::SetPageSizeData(const PdPageSizeData* entry) {
    if (entry == nullptr) return false;
    char name[sizeof m_PageSizeName] = {};
    PdCopyEntryName(name, sizeof name, *entry);
    m_PageSizeName.Set(name);
    m_PageSize.Set(entry->pageSize);
    const bool sized =
        entry->type == PdPageSizeType_e::kFromEngine || entry->pageSize == kNoPageSize;
    m_CustomPageSizeHeight.SetVal(sized ? PdEntryLength(entry->height, gc_dfCustomPageSizeHeight)
                                        : 0);
    m_CustomPageSizeWidth.SetVal(sized ? PdEntryLength(entry->width, gc_dfCustomPageSizeWidth) : 0);
    return true;
}

bool PdPlatformData::GetPageSizeData(PdPageSizeData* entry) const {
    if (entry == nullptr) return false;
    entry->type = PdPageSizeType_e{};
    entry->pageSize = m_PageSize.Enum();
    std::memset(entry->name, 0, sizeof entry->name);
    const std::string name(m_PageSizeName.Val(),
                           strnlen(m_PageSizeName.Val(), sizeof m_PageSizeName));
    TvUtf8Copy(entry->name, name.c_str(), sizeof entry->name);
    entry->height = GetHeight(kMicrometres);
    entry->width = GetWidth(kMicrometres);
    return true;
}
