#include "core/pdl/pjl_export.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/job_secrets_demand.h"
#include "core/model/secrets.h"
#include "core/pdl/pjl_export_order.h"
#include "core/pdl/pjl_set_line.h"
#include "core/pdl/pjl_setting_converters.h"
#include "util/password_key.h"
#include "util/utf8_text.h"

namespace {

constexpr std::size_t kMaxJobNameBytes = 240;

// At most `maxBytes` bytes of the text, never cutting a UTF-8 character; text that is not
// valid UTF-8 has its bytes of 0x80 and above replaced by "?".
std::string Utf8Prefix(char const* text, std::size_t maxBytes) {
    const std::size_t size = std::min(std::strlen(text), maxBytes) + 1;
    std::string copy(size, '\0');
    TvUtf8Copy(copy.data(), text, size);
    copy.resize(std::strlen(copy.c_str()));
    return copy;
}

}  // namespace

std::optional<std::string> ExportCoreDataAsPjl(PdCoreData const& record, char const* jobName,
                                               char const* userName, char const* driverJobId,
                                               PjlJobKind kind, int indexInfoFlag) {
    std::string out;
    if (driverJobId != nullptr && *driverJobId != '\0')
        out += PjlSetLine("DRIVERJOBID", driverJobId, PjlQuoteAlways);
    out += PjlSetLine("STRINGCODESET", "UTF8", PjlQuoteWhenNeeded);
    out += PjlSetLine("QRCOETYPE", "2", PjlQuoteWhenNeeded);
    if (userName != nullptr)
        out += PjlSetLine("USERNAME", Utf8Prefix(userName, std::strlen(userName)), PjlQuoteAlways);
    const std::string fileName = PjlMemberText(record, PdGetCoreDataMember<DtFileName>());
    char const* name = fileName.empty() ? jobName : fileName.c_str();
    if (name != nullptr)
        out += PjlSetLine("JOBNAME", Utf8Prefix(name, kMaxJobNameBytes), PjlQuoteAlways);

    const PjlConverterCall call{nullptr, nullptr, &out, &record, kind, indexInfoFlag};
    for (auto const& step : PjlGetExportOrder())
        if (!PjlRunStep(step, call)) return std::nullopt;
    if (auto convert = PjlGetUserAuthenticationConverter())
        if (!convert(&out, record, userName)) return std::nullopt;
    return out;
}

namespace {

// What cannot be encrypted: the job's passwords, or the secrets it sends empty by name.
std::string UnencryptedSecrets(PdCoreData const& record) {
    std::vector<PdJobSecret const*> const sent = PdJobSentSecrets(record);
    std::string empty;
    std::size_t emptyCount = 0;
    for (PdJobSecret const* secret : sent) {
        if (!PdSecretIsBlank(record, PdJobSecretMember(*secret))) continue;
        empty += (empty.empty() ? "" : " and ") + std::string(secret->name);
        ++emptyCount;
    }
    if (emptyCount == 0) return "the job's passwords cannot be encrypted for the printer";
    if (emptyCount < sent.size())
        return "the job's passwords (its " + empty +
               " left empty) cannot be encrypted for the printer";
    return "the job's " + empty + (emptyCount > 1 ? " are" : " is") +
           " left empty, but the printer takes even an empty one encrypted, and it cannot be "
           "encrypted";
}

}  // namespace

std::string PjlUnencryptedText(PdCoreData const& record) {
    unsigned char material[kQRKeyMaterialSize];
    TvKeyFileFault_e fault = TvKeyFileFault_e::NotAKey;
    // The key read well a moment ago, yet encryption failed: it is not one the printer takes.
    if (QRLoadKeyMaterial(material, &fault)) fault = TvKeyFileFault_e::NotAKey;
    explicit_bzero(material, sizeof material);
    return UnencryptedSecrets(record) + ": " +
           TvKeyFileFaultText(QRKeyFilePath(), "password key", fault) +
           "; nothing was sent to the printer";
}
