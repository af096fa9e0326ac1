#pragma once
// The media loaded in a tray: type, weight, colour, prepunched and weight unit, each with an
// invalid value (the option count) that means "not given".

#include <string>

#include "core/model/core_data.h"
#include "core/model/setting_markers.h"

struct PdMediaData {
    PdMediaTypeAuto_e m_nType = kNoMediaType;
    PdMediaWeightAuto_e m_nWeight = kNoMediaWeight;
    PdMediaColorAuto_e m_nColor = kNoMediaColor;
    char m_szCustomColorName[21] = {};
    PdMediaPrepunchedAuto_e m_nPrepunched = kNoMediaPrepunched;
    PdWeightUnitAuto_e m_nWeightUnit = kNoWeightUnit;

    PdMediaData() = default;
    // Every other field invalid.
    explicit PdMediaData(PdMediaTypeAuto_e type) : m_nType(type) {}
    explicit PdMediaData(PdMediaWeightAuto_e weight) : m_nWeight(weight) {}
    explicit PdMediaData(PdMediaColorAuto_e color) : m_nColor(color) {}
    explicit PdMediaData(PdMediaPrepunchedAuto_e prepunched) : m_nPrepunched(prepunched) {}
    // The name is cut to 20 bytes at a character boundary.
    PdMediaData(PdMediaTypeAuto_e type, PdMediaWeightAuto_e weight, PdMediaColorAuto_e color,
                std::string const& customColorName, PdMediaPrepunchedAuto_e prepunched,
                PdWeightUnitAuto_e weightUnit);
    PdMediaData(PdMediaData const& other);
    PdMediaData& operator=(PdMediaData const& other);

    // Type, weight, colour and prepunched all given; the weight unit is not tested.
    bool IsFullyValid() const;
};

// The media of the tray `slot` names: 1-5 Tray1-Tray5, 6 the bypass tray, anything else the
// automatic tray.
PdMediaData PdGetMediaData(PdInputSlot_e slot, PdCoreData const& record);
// The media of the record's input slot.
PdMediaData PdGetCurrentMediaData(PdCoreData const& record);
