#include "core/model/sealed_secrets.h"

#include <cstring>
#include <memory>

#include "core/model/core_data.h"
#include "core/model/secrets.h"
#include "util/sealed_box.h"

namespace {

constexpr std::size_t sc_nRunHead = 4;  // 16-bit big-endian offset and length

void PutU16(std::string& out, std::size_t value) {
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

std::size_t GetU16(std::string_view in, std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(in[at])) << 8 |
           static_cast<unsigned char>(in[at + 1]);
}

// A record copy on the heap that is cleared when it goes.
struct ClearedRecord {
    std::unique_ptr<PdCoreData> record;
    explicit ClearedRecord(PdCoreData const& from) : record(std::make_unique<PdCoreData>(from)) {}
    ~ClearedRecord() { explicit_bzero(record.get(), sizeof(PdCoreData)); }
    unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(record.get()); }
};

struct ClearedText {
    std::string text;
    ~ClearedText() { explicit_bzero(text.data(), text.size()); }
};

static_assert(sizeof(PdCoreData) <= 0xFFFF, "offsets and lengths fit 16 bits");

}  // namespace

std::string PdSealSecrets(PdCoreData const& record, EVP_PKEY* publicKey) {
    ClearedRecord blank(record);
    PdBlankSecrets(*blank.record);
    auto const* bytes = reinterpret_cast<unsigned char const*>(&record);
    unsigned char const* blanked = blank.Bytes();
    ClearedText runs;
    for (std::size_t at = 0; at < sizeof(PdCoreData);) {
        if (bytes[at] == blanked[at]) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < sizeof(PdCoreData) && bytes[end] != blanked[end]) ++end;
        PutU16(runs.text, at);
        PutU16(runs.text, end - at);
        runs.text.append(reinterpret_cast<char const*>(bytes + at), end - at);
        at = end;
    }
    if (runs.text.empty()) return {};
    return TvSealBox(publicKey, runs.text);
}

bool PdOpenSecrets(PdCoreData& record, std::string_view box, EVP_PKEY* privateKey) {
    ClearedText runs;
    if (!TvOpenSealedBox(privateKey, box, runs.text)) return false;
    ClearedRecord opened(record);
    std::string_view const in = runs.text;
    for (std::size_t at = 0; at < in.size();) {
        if (in.size() - at < sc_nRunHead) return false;
        std::size_t const offset = GetU16(in, at);
        std::size_t const length = GetU16(in, at + 2);
        at += sc_nRunHead;
        if (length == 0 || length > in.size() - at || offset > sizeof(PdCoreData) - length)
            return false;
        std::memcpy(opened.Bytes() + offset, in.data() + at, length);
        at += length;
    }
    // Blanking what was opened must give the record back: the box held only its secrets.
    ClearedRecord check(*opened.record);
    PdBlankSecrets(*check.record);
    if (std::memcmp(check.record.get(), &record, sizeof(PdCoreData)) != 0) return false;
    std::memcpy(static_cast<void*>(&record), opened.record.get(), sizeof(PdCoreData));
    return true;
}
