#pragma once
// The queue's default duplex, an installable option of the PPD, for a record that did not come
// from the settings application.

#include <cups/ppd.h>

#include <list>

#include "core/model/core_data.h"
#include "core/model/data_trait.h"

// When the record's DtCoreDataLoadedFromPdUi is 0 and exactly one of the choices "On" and "Off"
// of "VUOpDefaultDuplex" is marked, sets DtDuplex to 1 or 0 through the constraint engine.
// True when it changed the record.
bool SyncDefaultDuplexFromPpd(PdCoreData& record, ppd_file_t* ppd,
                              std::list<PdDataTraitReference>* changed);
