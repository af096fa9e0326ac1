/*
 * Collects one tray's media settings into a TrayMedia, then hands a single field to the matching
 * converter of pjl_value_words. ReadTrayMedia is the shared source: it copies a given media
 * description, or else finds the selector's row in sc_trays and reads the record through the
 * member indices stored there. Nothing is cached, so each public function reads the settings
 * afresh.
 */
#include "core/pdl/pjl_tray_media_words.h"

#include <cstring>

#include "core/model/core_data_members.h"
#include "core/pdl/pjl_setting_converters.h"
#include "core/pdl/pjl_value_words.h"

namespace {

// Where one tray's media settings lie in the member table.
struct TrayMembers {
    // These hold sc_nIndex values, which are not positions in the member list: kPdFirstMemberIndex
    // must be subtracted before they index it.
    unsigned type;
    unsigned weight;
    unsigned color;
    unsigned name;
    unsigned prepunched;
};

// The argument order must match the fields of TrayMembers. All five end up as plain unsigned
// indices, so two swapped arguments still compile but read the wrong setting.
template <typename Type, typename Weight, typename Color, typename Name, typename Prepunched>
constexpr TrayMembers Tray() {
    return {PdCoreDataMemberOf<Type>::sc_nIndex, PdCoreDataMemberOf<Weight>::sc_nIndex,
            PdCoreDataMemberOf<Color>::sc_nIndex, PdCoreDataMemberOf<Name>::sc_nIndex,
            PdCoreDataMemberOf<Prepunched>::sc_nIndex};
}

// By selector.
constexpr TrayMembers sc_trays[] = {
    Tray<DtMediaTypeAuto, DtMediaWeightAuto, DtMediaColorAuto, DtCustomMediaColorNameAuto,
         DtMediaPrepunchedAuto>(),
    Tray<DtMediaTypeTray1, DtMediaWeightTray1, DtMediaColorTray1, DtCustomMediaColorNameTray1,
         DtMediaPrepunchedTray1>(),
    Tray<DtMediaTypeTray2, DtMediaWeightTray2, DtMediaColorTray2, DtCustomMediaColorNameTray2,
         DtMediaPrepunchedTray2>(),
    Tray<DtMediaTypeTray3, DtMediaWeightTray3, DtMediaColorTray3, DtCustomMediaColorNameTray3,
         DtMediaPrepunchedTray3>(),
    Tray<DtMediaTypeTray4, DtMediaWeightTray4, DtMediaColorTray4, DtCustomMediaColorNameTray4,
         DtMediaPrepunchedTray4>(),
    Tray<DtMediaTypeTray5, DtMediaWeightTray5, DtMediaColorTray5, DtCustomMediaColorNameTray5,
         DtMediaPrepunchedTray5>(),
    Tray<DtMediaTypeMBT, DtMediaWeightMBT, DtMediaColorMBT, DtCustomMediaColorNameMBT,
         DtMediaPrepunchedMBT>(),
    Tray<DtMediaTypePITray1, DtMediaWeightPITray1, DtMediaColorPITray1,
         DtCustomMediaColorNamePITray1, DtMediaPrepunchedPITray1>(),
    Tray<DtMediaTypePITray2, DtMediaWeightPITray2, DtMediaColorPITray2,
         DtCustomMediaColorNamePITray2, DtMediaPrepunchedPITray2>(),
};

// The defaults are the result for an unknown selector: 0 becomes "NOSET" for type, weight and
// colour, and "OFF" for prepunched.
struct TrayMedia {
    int type = 0;
    int weight = 0;
    int color = 0;
    std::string customColorName;
    int prepunched = 0;
};

TrayMedia ReadTrayMedia(int tray, PdCoreData const& record, PdMediaData const* media) {
    // Tested before the selector, so a given media works even with a selector outside the table,
    // such as 42. strnlen stops at the array's size, so a name that fills the array without a
    // terminator is not read past its end.
    if (media != nullptr)
        return {static_cast<int>(media->m_nType), static_cast<int>(media->m_nWeight),
                static_cast<int>(media->m_nColor),
                std::string(media->m_szCustomColorName,
                            strnlen(media->m_szCustomColorName, sizeof media->m_szCustomColorName)),
                static_cast<int>(media->m_nPrepunched)};
    // The sign is tested before the cast, which would turn -1 into a huge index. With nine rows, 9
    // is the first selector past the end.
    if (tray < 0 || static_cast<std::size_t>(tray) >= std::size(sc_trays)) return {};
    TrayMembers const& t = sc_trays[tray];
    auto const members = PdGetCoreDataMembers();
    auto number = [&](unsigned index) {
        return static_cast<int>(PdGetMemberNumber(record, members[index - kPdFirstMemberIndex]));
    };
    return {number(t.type), number(t.weight), number(t.color),
            PjlMemberText(record, members[t.name - kPdFirstMemberIndex]), number(t.prepunched)};
}

}  // namespace

std::string PjlTrayMediaTypeWord(int tray, PdCoreData const& record, PdMediaData const* media) {
    return PjlMediaTypeWord(ReadTrayMedia(tray, record, media).type);
}

std::string PjlTrayMediaWeightWord(int tray, PdCoreData const& record, PdMediaData const* media) {
    return PjlMediaWeightWord(ReadTrayMedia(tray, record, media).weight);
}

std::string PjlTrayCustomColorName(int tray, PdCoreData const& record, PdMediaData const* media) {
    return ReadTrayMedia(tray, record, media).customColorName;
}

std::string PjlTrayMediaColorWord(int tray, PdCoreData const& record, PdMediaData const* media) {
    // The local copy keeps the name alive while its c_str() is in use. That pointer is not null,
    // so colour 13 with an empty name gives "NOSET", and with "Mint" it gives "USERDEFINE".
    const TrayMedia m = ReadTrayMedia(tray, record, media);
    return PjlMediaColorWord(m.color, m.customColorName.c_str(), false);
}

std::string PjlTrayPrepunchedWord(int tray, PdCoreData const& record, PdMediaData const* media) {
    return PjlOnOffWord(ReadTrayMedia(tray, record, media).prepunched);
}
