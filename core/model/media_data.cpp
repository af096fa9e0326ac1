/*
 * Collects the media settings of one tray from a record. A template reads the six settings, a
 * macro names their types from the tray's suffix, and a switch on the input slot picks the tray.
 * PdSiblingValue turns each tray's own enum values into the Auto enums, so that all trays share
 * one result type.
 */
#include "core/model/media_data.h"

#include "core/model/setting_markers.h"
#include "core/model/setting_values.h"
#include "util/utf8_text.h"

PdMediaData::PdMediaData(PdMediaTypeAuto_e type, PdMediaWeightAuto_e weight,
                         PdMediaColorAuto_e color, std::string const& customColorName,
                         PdMediaPrepunchedAuto_e prepunched, PdWeightUnitAuto_e weightUnit)
    : m_nType(type),
      m_nWeight(weight),
      m_nColor(color),
      m_nPrepunched(prepunched),
      m_nWeightUnit(weightUnit) {
    TvUtf8Copy(m_szCustomColorName, customColorName.c_str(), sizeof m_szCustomColorName);
}

// Delegates to the assignment, which keeps the list of fields in one place; a new field must be
// added there or copies will miss it.
PdMediaData::PdMediaData(PdMediaData const& other) { *this = other; }

PdMediaData& PdMediaData::operator=(PdMediaData const& other) {
    // Keeps the name from being copied onto itself.
    if (this == &other) return *this;
    m_nType = other.m_nType;
    m_nWeight = other.m_nWeight;
    m_nColor = other.m_nColor;
    m_nPrepunched = other.m_nPrepunched;
    m_nWeightUnit = other.m_nWeightUnit;
    TvUtf8Copy(m_szCustomColorName, other.m_szCustomColorName, sizeof m_szCustomColorName);
    return *this;
}

bool PdMediaData::IsFullyValid() const {
    // The custom colour name is not looked at, so an empty one does not make the media incomplete.
    return m_nType != kNoMediaType && m_nWeight != kNoMediaWeight && m_nColor != kNoMediaColor &&
           m_nPrepunched != kNoMediaPrepunched;
}

namespace {

template <typename Type, typename Weight, typename Color, typename Name, typename Prepunched,
          typename Unit>
PdMediaData TrayMedia(PdCoreData const& record) {
    // The name is passed empty and filled in below, directly from the record's text.
    PdMediaData media(PdSiblingValue<PdMediaTypeAuto_e>(record.Member<Type>().Enum()),
                      PdSiblingValue<PdMediaWeightAuto_e>(record.Member<Weight>().Enum()),
                      PdSiblingValue<PdMediaColorAuto_e>(record.Member<Color>().Enum()), {},
                      PdSiblingValue<PdMediaPrepunchedAuto_e>(record.Member<Prepunched>().Enum()),
                      PdSiblingValue<PdWeightUnitAuto_e>(record.Member<Unit>().Enum()));
    TvUtf8Copy(media.m_szCustomColorName, record.Member<Name>().Val(),
               sizeof media.m_szCustomColorName);
    return media;
}

// Needs a variable called record where it is used. The suffix is pasted onto each setting's name,
// so Tray1 gives DtMediaTypeTray1, DtMediaWeightTray1 and so on.
#define PD_TRAY_MEDIA(Tray)                                               \
    TrayMedia<DtMediaType##Tray, DtMediaWeight##Tray, DtMediaColor##Tray, \
              DtCustomMediaColorName##Tray, DtMediaPrepunched##Tray, DtWeightUnit##Tray>(record)

}  // namespace

PdMediaData PdGetMediaData(PdInputSlot_e slot, PdCoreData const& record) {
    switch (slot) {
        case PdInputSlot_e::kTray1:
            return PD_TRAY_MEDIA(Tray1);
        case PdInputSlot_e::kTray2:
            return PD_TRAY_MEDIA(Tray2);
        case PdInputSlot_e::kTray3:
            return PD_TRAY_MEDIA(Tray3);
        case PdInputSlot_e::kTray4:
            return PD_TRAY_MEDIA(Tray4);
        case PdInputSlot_e::kTray5:
            return PD_TRAY_MEDIA(Tray5);
        case PdInputSlot_e::kMBT:
            return PD_TRAY_MEDIA(MBT);
        // A slot newly added to the enum also lands here and reads the automatic tray's settings
        // until it has its own case.
        default:
            return PD_TRAY_MEDIA(Auto);
    }
}

PdMediaData PdGetCurrentMediaData(PdCoreData const& record) {
    return PdGetMediaData(record.Member<DtInputSlot>().Enum(), record);
}
