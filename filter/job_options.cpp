/*
 * Sorts a print job's CUPS options into the fields the filter uses and rebuilds the settings
 * record from its Base64 parts. ReadJobOptions only collects the parts; DecodeJobSettings joins
 * and decodes them, checks the schema, has OpenJobSecrets put the sealed secrets back and then
 * verifies the record. Secrets that cannot be opened do not cost the job its settings: the record
 * is still returned and the reason is reported separately.
 */
#include "filter/job_options.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>

#include "core/model/defaults.h"
#include "core/model/job_secrets_demand.h"
#include "core/model/sealed_secrets.h"
#include "filter/job_code.h"
#include "util/base64.h"
#include "util/sealed_box.h"

namespace {

constexpr char kSettingsPrefix[] = "T_PCD";
constexpr char kSecretsPrefix[] = "T_PCS";
// Serves both prefixes, which must therefore stay equally long.
constexpr std::size_t kSettingsPrefixLength = 5;
// The text of a box above twice a record's size is none of ours: the secrets are a small part
// of a record.
constexpr std::size_t kMaxSecretsText = (sizeof(PdCoreData) * 2 + kTvSealedBoxOverhead) / 3 * 4 + 4;

bool Contains(char const* name, char const* part) { return std::strstr(name, part) != nullptr; }

// The parts' values in name order, joined.
std::string JoinParts(std::vector<cups_option_t> parts) {
    // The order is by bytes, not by number, so part numbers need leading zeros: "T_PCD0002" comes
    // before "T_PCD0010", but "T_PCD10" would come before "T_PCD2". `parts` is a copy, so the
    // caller's order stays as it was.
    std::sort(parts.begin(), parts.end(), CompareOptionNames);
    std::string joined;
    for (auto const& part : parts) joined += part.value != nullptr ? part.value : "";
    return joined;
}

PdJobSecrets_e JobSecretsOf(PdOpenedSecrets_e opened) {
    switch (opened) {
        case PdOpenedSecrets_e::Opened:
            return PdJobSecrets_e::Opened;
        case PdOpenedSecrets_e::OtherOwner:
            return PdJobSecrets_e::OtherOwner;
        case PdOpenedSecrets_e::OtherRecord:
            return PdJobSecrets_e::OtherRecord;
        case PdOpenedSecrets_e::OutOfTime:
            return PdJobSecrets_e::OutOfTime;
        case PdOpenedSecrets_e::NotOpened:
            break;
    }
    return PdJobSecrets_e::NotOpened;
}

// The text is measured and decoded before the key is loaded, so a job without secrets, or with
// text that is no Base64, ends without the key file being read.
PdJobSecrets_e OpenJobSecrets(PdCoreData& record, std::vector<cups_option_t> parts,
                              std::string_view owner) {
    if (parts.empty()) return PdJobSecrets_e::None;
    std::string const text = JoinParts(std::move(parts));
    if (text.size() > kMaxSecretsText) return PdJobSecrets_e::NotOpened;
    // Room for three bytes per group of four characters, and three more for an incomplete last
    // group: 10 characters give 2 * 3 + 3 = 9. The resize below then cuts the box to what was
    // decoded.
    std::string box(text.size() / 4 * 3 + 3, '\0');
    std::size_t written = 0;
    if (!TvBase64Decode(text, reinterpret_cast<unsigned char*>(box.data()), box.size(), &written))
        return PdJobSecrets_e::NotOpened;
    box.resize(written);
    // Tells apart the two reasons for having no key: a file open to other users and one that
    // cannot be read.
    bool exposed = false;
    TvKey const key = TvLoadPrivateKey(TvSecretsKeyFilePath(), &exposed);
    if (!key) return exposed ? PdJobSecrets_e::KeyExposed : PdJobSecrets_e::NoKey;
    return JobSecretsOf(PdOpenSecrets(record, box, key.get(), owner, std::time(nullptr)));
}

}  // namespace

bool CompareOptionNames(cups_option_t const& a, cups_option_t const& b) {
    if (a.name != nullptr && b.name != nullptr) return std::strcmp(a.name, b.name) < 0;
    // std::less orders any two pointers, which a plain < does not promise for unrelated ones.
    return std::less<char const*>()(a.name, b.name);
}

// The parts keep CUPS' own pointers to names and values, so `options` must stay alive until they
// are decoded; the text fields are copies.
PdFilterJobOptions ReadJobOptions(int count, cups_option_t const* options) {
    PdFilterJobOptions result;
    for (int i = 0; i < count; ++i) {
        cups_option_t const& option = options[i];
        if (option.name == nullptr) continue;
        // With an empty text in place of null, atoi gives 0 and the text fields can be assigned
        // without a check.
        char const* value = option.value != nullptr ? option.value : "";
        if (std::strncmp(option.name, kSettingsPrefix, kSettingsPrefixLength) == 0) {
            result.settingsParts.push_back(option);
        } else if (std::strncmp(option.name, kSecretsPrefix, kSettingsPrefixLength) == 0) {
            result.secretsParts.push_back(option);
        } else if (std::strcmp(option.name, kPdCarriedSecretsOption) == 0) {
            result.carriedSecrets = value;
        } else if (Contains(option.name, "PMOrientation")) {
            int const v = std::atoi(value);
            // 2 and 4 are the landscape values here, while orientation-requested below has 4 and
            // 5. Anything else, even text that is no number, counts as portrait.
            result.orientation = v == 2 || v == 4 ? 1 : 0;
        } else if (std::strcmp(option.name, "orientation-requested") == 0) {
            int const v = std::atoi(value);
            result.orientation = v == 4 || v == 5 ? 1 : 0;
        } else if (std::strcmp(option.name, "PMJobOwner") == 0) {
            // Matched by its full name, unlike the job name below, so an option that merely
            // contains "PMJobOwner" does not set the owner.
            result.jobOwner = value;
        } else if (Contains(option.name, "PMJobName")) {
            result.jobName = value;
        } else if (std::strcmp(option.name, "media") == 0) {
            result.media = value;
        } else if (std::strcmp(option.name, "landscape") == 0) {
            // The option's presence is enough; its value is not looked at.
            result.orientation = 1;
        }
    }
    return result;
}

std::optional<PdCoreData> DecodeJobSettings(std::vector<cups_option_t> parts,
                                            std::vector<cups_option_t> secretsParts,
                                            std::string_view owner, PdJobSecrets_e* secrets,
                                            PdJobRecord_e* state) {
    // Both results are set before the first return, so the caller never reads an old value.
    if (secrets != nullptr) *secrets = PdJobSecrets_e::None;
    if (state != nullptr) *state = PdJobRecord_e::None;
    if (parts.empty()) return std::nullopt;
    PdCoreData record = PdGetCoreDefaults();
    std::string const joined = JoinParts(std::move(parts));
    std::size_t written = 0;
    // The bytes go straight over the local record, which is dropped if the text is damaged or
    // falls short of a full record.
    bool const decoded = TvBase64Decode(joined, reinterpret_cast<unsigned char*>(&record),
                                        sizeof(PdCoreData), &written);
    if (!decoded || written != sizeof(PdCoreData)) {
        if (state != nullptr) *state = PdJobRecord_e::Damaged;
        return std::nullopt;
    }
    // A record of another schema holds nothing this driver can read.
    if (record.CoreDataVersion() != PdGetCoreDefaults().CoreDataVersion()) {
        if (state != nullptr) *state = PdJobRecord_e::OtherSchema;
        return std::nullopt;
    }
    // Set before the secrets are tried, because their outcome does not change what the record is.
    if (state != nullptr) *state = PdJobRecord_e::Decoded;
    // The secrets go back before verification, which may repair the blanks they fill.
    PdJobSecrets_e const opened = OpenJobSecrets(record, std::move(secretsParts), owner);
    if (secrets != nullptr) *secrets = opened;
    (void)CheckCoreData(record);  // the job prints with the record as repaired
    return record;
}
