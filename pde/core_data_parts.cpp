#include "pde/core_data_parts.h"

#include <cstdio>

#include "core/model/defaults.h"
#include "core/model/secrets.h"
#include "core/model/verify.h"
#include "util/base64.h"

std::string PdeCoreDataPartKey(std::size_t part) {
    char key[32];
    std::snprintf(key, sizeof key, "T_PCD%04zu", part);
    return key;
}

void PdeRemoveCoreDataParts(PdePrintSettings& settings) {
    for (std::size_t part = 1;; ++part) {
        std::string const key = PdeCoreDataPartKey(part);
        if (!settings.GetValue(key)) return;
        settings.Remove(key);
    }
}

void PdeWriteCoreDataParts(PdCoreData const& record, PdePrintSettings& settings) {
    std::string const text =
        TvBase64Encode(reinterpret_cast<unsigned char const*>(&record), sizeof record);
    for (std::size_t at = 0, part = 1; at < text.size(); at += kPdeCoreDataPartSize, ++part)
        settings.SetText(PdeCoreDataPartKey(part), text.substr(at, kPdeCoreDataPartSize));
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
    PdVerifyCoreData(*record);
    return *record;
}

void PdeBlankCoreDataPartSecrets(PdePrintSettings& settings) {
    auto const text = PdeJoinCoreDataParts(settings);
    std::optional<PdCoreData> record = text ? DecodeRecordBytes(*text) : std::nullopt;
    if (!record) return;
    PdBlankSecrets(*record);
    PdeRemoveCoreDataParts(settings);
    PdeWriteCoreDataParts(*record, settings);
}
