#include "filter/job_sources.h"

// The generators land separately; until one is there its part of the job stays empty, which the
// job stream treats as "no PJL wrapper" and "no setup dictionary".
#if __has_include("core/pdl/pjl_export.h")
#include "core/pdl/pjl_export.h"
#define PD_HAS_PJL_EXPORT 1
#endif
#if __has_include("core/pdl/settings_dict.h")
#include "core/pdl/settings_dict.h"
#define PD_HAS_SETTINGS_DICT 1
#endif

namespace {

constexpr int sc_nPostScriptJob = 1;

}  // namespace

std::string MakePjlHeaderBody([[maybe_unused]] PdCoreData const& record,
                              [[maybe_unused]] std::string const& jobName,
                              [[maybe_unused]] std::string const& jobOwner) {
#ifdef PD_HAS_PJL_EXPORT
    return ExportCoreDataAsPjl(record, jobName.c_str(), jobOwner.c_str(), nullptr,
                               sc_nPostScriptJob, 0);
#else
    static_cast<void>(sc_nPostScriptJob);
    return {};
#endif
}

std::string MakeSetupCode([[maybe_unused]] PdCoreData const& record) {
#ifdef PD_HAS_SETTINGS_DICT
    return WritePostScriptSettingsDict(record, 0);
#else
    return {};
#endif
}
