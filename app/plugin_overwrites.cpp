/*
 * Builds the plug-in's PostScript block: the settings dictionary, then the PPD feature code,
 * between two marker lines. An empty PPD path skips reading the option codes.
 */
#include "app/job_data.h"
#include "core/pdl/ppd_feature_code.h"
#include "core/pdl/ppd_option_codes.h"
#include "core/pdl/settings_dict.h"
#include "util/utf8_converter.h"

std::string MakePluginOverwrites(PdCoreData const& record, std::wstring const& ppdPath) {
    PpdOptionCodes_t codes;
    if (!ppdPath.empty()) ReadPpdOptionCodes(TvUtf8Converter(ppdPath.c_str()).c_str(), codes);
    return "%%Begin Plugin - Overwrites\r\n" + WritePostScriptSettingsDict(record, 1) +
           WritePpdFeatureCode(record, codes) + "%%End Plugin - Overwrites\r\n";
}
