#pragma once
// The media words of one tray, read from the record or from a given media description.

#include <string>

#include "core/model/core_data.h"
#include "core/model/media_data.h"

// Selector: 0 Auto, 1-5 Tray1-Tray5, 6 MBT (bypass tray), 7 and 8 the post-inserter trays;
// another selector reads nothing and takes 0 and an empty name. A given `media` is used in
// place of the record and the selector.
std::string PjlTrayMediaTypeWord(int tray, PdCoreData const& record, PdMediaData const* media);
std::string PjlTrayMediaWeightWord(int tray, PdCoreData const& record, PdMediaData const* media);
std::string PjlTrayCustomColorName(int tray, PdCoreData const& record, PdMediaData const* media);
// A user-defined colour without a name is sent as "NOSET".
std::string PjlTrayMediaColorWord(int tray, PdCoreData const& record, PdMediaData const* media);
std::string PjlTrayPrepunchedWord(int tray, PdCoreData const& record, PdMediaData const* media);
