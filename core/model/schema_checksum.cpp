/*
 * Hands out kPdCoreDataVersion through a function, so callers need not include its header.
 */
#include "core/model/schema_checksum.h"

#include "core/model/core_data_version.h"

unsigned int PdGetCoreDataVersion() { return kPdCoreDataVersion; }
