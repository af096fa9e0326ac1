#pragma once
// Whether the job can overlay a form stored on the printer: the form was made for one
// resolution, screening and colour mode, and fits only a job printed the same way.

#include "core/model/core_data.h"
#include "device/device_forms.h"

// A missing form counts as usable. A colour form also fits a job whose colour mode is Auto.
bool PdIsFormUsable(ArchiveJobInfo const* form, PdCoreData const& record);
