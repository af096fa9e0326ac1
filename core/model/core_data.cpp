/*
 * Defines the text constants of the settings core, fixes the memory layout of PdCoreData at
 * compile time and copies settings as one block of bytes. A few small helpers set the favourite
 * defaults and test texts and job comments.
 */
#include "core/model/core_data.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "core/model/core_texts.h"

// Static objects of the settings core, constructed in this order at program start.
DtInvalidCoreData const g_invalidCoreDataTrait;
std::string const kFeatureValueSeparator = "=";
std::string const kNewFeature = "\n";
std::string const kPpdDict = "TVQRFeatures";
std::string const kTavroPageTrailer = "%%TAVROPAGETRAILER%%";
std::string const kExecuteTabCode =
    "\r\nuserdict /TavroTABdict known { userdict /TavroTABdict get /Tavro_TP1 known { userdict "
    "/TavroTABdict get /Tavro_TP1 get exec } if } if\r\n";
std::string const kPerPageSetN = "PERPAGESET";
std::string const kPerPageSetPaperN = "PPSPAPER";
std::string const kPerPageSetFeedDirectionN = "PPSFEEDDIRECTION";
std::string const kPerPageSetCustomPaperN = "PPSCUSTOMPAPER";
std::string const kPerPageSetGlossyN = "PPSGLOSSYMODE";
std::string const kPaperProfileIdN = "PPSPAPERPROFILEID";
std::string const kPerPageSetMediaColorNameN = "PPSMEDIACOLORNAME";
std::string const kPerPageSetInsertPagesN = "PPSINSERTPAGES";

// The layout of the member list, checked at compile time.
struct PdCoreDataLayout {
    // offsetof is fully defined only for standard-layout types, so the checks below rest on this
    // one.
    static_assert(std::is_standard_layout_v<PdCoreData>);
    static_assert(offsetof(PdCoreData, m_nCoreDataVersion) == 0);
    static_assert(offsetof(PdCoreData, m_favoriteSettingsData) == 4);
    static_assert(sizeof(PdCoreData::FavoriteSettingsData) == 5);
// Each listed member gives two checks, its offset and its storage size, with its name as the
// message.
#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy) \
    static_assert(offsetof(PdCoreData, m_##Name) == Offset, #Name);      \
    static_assert(sizeof(Dt##Name) == PdStorageSize(PdStorage_e::Storage, Count), #Name);
#include "core/model/core_data_members.def"
    // The total also catches padding or a member added behind the last listed one.
    static_assert(sizeof(PdCoreData) == 27116);
};

// The default constructor completes the object before the assignment overwrites all its bytes.
PdCoreData::PdCoreData(PdCoreData const& other) : PdCoreData() { *this = other; }

PdCoreData& PdCoreData::operator=(PdCoreData const& other) {
    // memcpy must not be given overlapping ranges, so self-assignment is skipped.
    if (this != &other) std::memcpy(static_cast<void*>(this), &other, sizeof(PdCoreData));
    return *this;
}

void PdGetCoreDefaults(PdCoreData::FavoriteSettingsData& data) {
    data.m_nIndex = 0;
    data.m_nCrc = 0xFFFFFFFF;
}

// "A=B" gives false; an empty text gives true.
bool PdIsWithoutFeatureValueSeparator(std::string const& text) {
    return text.find(kFeatureValueSeparator) == std::string::npos;
}

bool PdIsWithoutNewFeature(std::string const& text) {
    return text.find(kNewFeature) == std::string::npos;
}

bool PdIsJobCommentUsed(DtPIComment const& comment, DtJobInfo const& jobInfo) {
    const unsigned char info = jobInfo.Val();
    // Both conditions must hold: with info 5, even a non-empty comment counts as unused.
    return comment.Val()[0] != 0 && info != 0 && info != 5;
}
