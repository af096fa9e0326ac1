#pragma once
// What the queue's PPD decides for a record that has not been through the settings dialog: the
// default duplex the administrator chose for the queue and, for a plug-in call, the face-up
// output and full bleed the installation requires.

#include <list>
#include <string>

#include "core/model/core_data.h"
#include "core/model/data_trait.h"
#include "core/model/installable_options.h"

typedef struct ppd_file_s ppd_file_t;

// Mode 0 takes only the duplex and leaves the record unmarked (the filter); mode 1 also forces
// face-up output where the printer's factory default asks for it, and full bleed (a plug-in
// call); mode 2 takes the duplex (the settings dialog). Modes 1 and 2 mark the record as
// prepared, so that no later sync touches it.
enum class PdPpdSyncMode_e : int { DuplexOnly = 0, PlugIn = 1, Dialog = 2 };

// Whether PdSyncWithPpdFile would look at the PPD: not for a record already prepared by the
// settings dialog.
bool PdNeedsPpdSync(PdCoreData const& record);

// The sync on an opened PPD whose defaults and options are marked (`ppd` and `options` may be
// null). A record already prepared by the settings dialog is left alone. `changed`, when
// given, collects the changed settings. True when DtDuplex changed.
bool PdSyncWithPpdFile(PdCoreData& record, PdInstallableOptions const* options,
                       PdPpdSyncMode_e mode, ppd_file_t* ppd,
                       std::list<PdDataTraitReference>* changed);

// The sync on the PPD of the CUPS queue `printerId` with its defaults marked; without a queue
// or a readable PPD only the steps that need no PPD run. False without a printer id.
bool PdSyncWithPpd(PdCoreData& record, PdInstallableOptions const& options,
                   std::string const& printerId, PdPpdSyncMode_e mode);
