/*
 * Narrows the two generators to what the job stream needs: the job kind and the dictionary's
 * section are fixed here, so callers pass only the record and, for the header, the names.
 */
#include "filter/job_sources.h"

#include "core/pdl/pjl_export.h"
#include "core/pdl/settings_dict.h"

namespace {

constexpr PjlJobKind kPostScriptJob = 1;
constexpr unsigned int kDocumentSetup = 0;

}  // namespace

std::optional<std::string> MakePjlHeaderBody(PdCoreData const& record, std::string const& jobName,
                                             std::string const& jobOwner) {
    return ExportCoreDataAsPjl(record, jobName.c_str(), jobOwner.c_str(), nullptr, kPostScriptJob,
                               0);
}

std::string MakeSetupCode(PdCoreData const& record) {
    return WritePostScriptSettingsDict(record, kDocumentSetup);
}
