#include "pde/core_data_parts.h"

#include <cups/cups.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/model/defaults.h"
#include "core/model/job_secrets_demand.h"
#include "core/model/sealed_secrets.h"
#include "core/model/secrets.h"
#include "core/model/verify.h"
#include "util/base64.h"
#include "util/sealed_box.h"

namespace {

constexpr char kSecretsPrefix[] = "T_PCS";

std::string PartKey(char const* prefix, std::size_t part) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%04zu", prefix, part);
    return key;
}

void RemoveParts(PdePrintSettings& settings, std::string (*keyOf)(std::size_t)) {
    for (std::size_t part = 1;; ++part) {
        std::string const key = keyOf(part);
        if (!settings.GetValue(key)) return;
        settings.Remove(key);
    }
}

// Every sealed-secrets part, numbered in order or not: the filter would join them all; and the
// list of what they hold.
void RemoveSecretsParts(PdePrintSettings& settings) {
    std::vector<std::string> keys;
    for (auto const& [key, value] : settings.Entries())
        if (key.starts_with(kSecretsPrefix)) keys.push_back(key);
    for (std::string const& key : keys) settings.Remove(key);
    settings.Remove(kPdCarriedSecretsOption);
}

void WriteParts(std::string const& text, PdePrintSettings& settings,
                std::string (*keyOf)(std::size_t)) {
    for (std::size_t at = 0, part = 1; at < text.size(); at += kPdeCoreDataPartSize, ++part)
        settings.SetText(keyOf(part), text.substr(at, kPdeCoreDataPartSize));
}

}  // namespace

std::string PdeCoreDataPartKey(std::size_t part) { return PartKey("T_PCD", part); }

std::string PdeSecretsPartKey(std::size_t part) { return PartKey(kSecretsPrefix, part); }

void PdeRemoveCoreDataParts(PdePrintSettings& settings) {
    RemoveParts(settings, PdeCoreDataPartKey);
}

void PdeWriteCoreDataParts(PdCoreData const& record, PdePrintSettings& settings) {
    WriteParts(TvBase64Encode(reinterpret_cast<unsigned char const*>(&record), sizeof record),
               settings, PdeCoreDataPartKey);
    // A part that stood behind a gap would follow on and make the ticket read as too long.
    settings.Remove(PdeCoreDataPartKey(kPdeCoreDataPartCount + 1));
}

std::optional<std::string> PdeJoinCoreDataParts(PdePrintSettings const& settings) {
    std::string text;
    text.reserve(kPdeCoreDataTextSize);
    // One part more than a record takes is read so that a longer ticket is noticed.
    for (std::size_t part = 1; part <= kPdeCoreDataPartCount + 1; ++part) {
        auto const value = settings.GetValue(PdeCoreDataPartKey(part));
        if (!value) return text;
        if (!value->isText) continue;
        if (value->text.size() > kPdeCoreDataTextSize - text.size()) return std::nullopt;
        text += value->text;
    }
    return std::nullopt;
}

namespace {

// The record's bytes exactly as the text encodes them.
std::optional<PdCoreData> DecodeRecordBytes(std::string const& text) {
    PdCoreData record;
    // Room for one byte more than a record, so that a longer text does not pass as one.
    unsigned char bytes[sizeof(PdCoreData) + 1];
    std::size_t written = 0;
    if (text.size() != kPdeCoreDataTextSize ||
        !TvBase64Decode(text, bytes, sizeof bytes, &written) || written != sizeof(PdCoreData))
        return std::nullopt;
    std::memcpy(static_cast<void*>(&record), bytes, sizeof record);
    return record;
}

}  // namespace

PdCoreData PdeDecodeCoreData(std::string const& text) {
    std::optional<PdCoreData> record = DecodeRecordBytes(text);
    if (!record) return PdGetCoreDefaults();
    (void)PdVerifyCoreData(*record);  // used as repaired
    return *record;
}

bool PdeWriteSealedCoreDataParts(PdCoreData const& record, PdePrintSettings& settings) {
    RemoveSecretsParts(settings);
    // A job that sends no secret has no box, and needs no key.
    std::string const carried = PdCarriedSecretsText(record);
    TvKey const key = carried.empty() ? TvKey() : TvLoadPublicKey(TvSecretsPublicKeyFilePath());
    std::string const box =
        key ? PdSealSecrets(record, key.get(), cupsUser(), std::time(nullptr)) : std::string();
    PdCoreData blank = record;
    PdBlankSecrets(blank);
    PdeRemoveCoreDataParts(settings);
    PdeWriteCoreDataParts(blank, settings);
    if (!box.empty())
        WriteParts(TvBase64Encode(reinterpret_cast<unsigned char const*>(box.data()), box.size()),
                   settings, PdeSecretsPartKey);
    // Also when the box could not be made: the job then names what it lacks.
    if (!carried.empty()) settings.SetText(kPdCarriedSecretsOption, carried);
    return carried.empty() || !box.empty();
}

std::string PdeCarriedSecrets(PdePrintSettings const& settings) {
    std::optional<PdePrintSettingValue> const value = settings.GetValue(kPdCarriedSecretsOption);
    return value && value->isText ? value->text : std::string();
}

void PdeBlankCoreDataPartSecrets(PdePrintSettings& settings) {
    RemoveSecretsParts(settings);
    auto const text = PdeJoinCoreDataParts(settings);
    std::optional<PdCoreData> record = text ? DecodeRecordBytes(*text) : std::nullopt;
    if (!record) return;
    PdBlankSecrets(*record);
    PdeRemoveCoreDataParts(settings);
    PdeWriteCoreDataParts(*record, settings);
}
