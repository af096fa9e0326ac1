#include "core/model/sealed_secrets.h"

#include <array>
#include <cstring>
#include <memory>
#include <optional>

#include "core/model/core_data.h"
#include "core/model/core_data_members.h"
#include "core/model/job_secrets_demand.h"
#include "core/model/secrets.h"
#include "util/sealed_box.h"

namespace {

// What a box holds: the owner (16-bit big-endian length, bytes), the blanked record's digest,
// the sealing time (64-bit big-endian), then the secrets as runs.
constexpr std::size_t kDigestSize = kTvSha256Size;
constexpr std::size_t kTimeSize = 8;
constexpr std::size_t kRunHead = 4;  // 16-bit big-endian offset and length
constexpr std::size_t kMaxOwnerSize = 0xFFFF;

using Digest = std::array<unsigned char, kDigestSize>;

void PutU16(std::string& out, std::size_t value) {
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

std::size_t GetU16(std::string_view in, std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(in[at])) << 8 |
           static_cast<unsigned char>(in[at + 1]);
}

void PutTime(std::string& out, std::int64_t time) {
    auto const value = static_cast<std::uint64_t>(time);
    for (int shift = 56; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::int64_t GetTime(std::string_view in, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < kTimeSize; ++i)
        value = value << 8 | static_cast<unsigned char>(in[at + i]);
    return static_cast<std::int64_t>(value);
}

// How far `later` lies after `earlier`, 0 when it does not; exact for any two times a box may
// claim, where a signed difference could overflow.
std::uint64_t Distance(std::int64_t earlier, std::int64_t later) {
    if (later <= earlier) return 0;
    return static_cast<std::uint64_t>(later) - static_cast<std::uint64_t>(earlier);
}

std::optional<Digest> DigestOf(PdCoreData const& record) {
    Digest digest;
    if (!TvSealedBoxDigest({reinterpret_cast<char const*>(&record), sizeof record}, digest))
        return std::nullopt;
    return digest;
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

// Puts the runs of `in` into `opened`; false for a run that is empty or leaves the record.
bool ApplyRuns(std::string_view in, ClearedRecord& opened) {
    for (std::size_t at = 0; at < in.size();) {
        if (in.size() - at < kRunHead) return false;
        std::size_t const offset = GetU16(in, at);
        std::size_t const length = GetU16(in, at + 2);
        at += kRunHead;
        if (length == 0 || length > in.size() - at || offset > sizeof(PdCoreData) - length)
            return false;
        std::memcpy(opened.Bytes() + offset, in.data() + at, length);
        at += length;
    }
    return true;
}

}  // namespace

std::string PdSealSecrets(PdCoreData const& record, EVP_PKEY* publicKey, std::string_view owner,
                          std::int64_t sealedAt) {
    if (owner.size() > kMaxOwnerSize) return {};
    ClearedRecord blank(record);
    PdBlankSecrets(*blank.record);
    // Only what the job sends: a box then always stands for a secret the printer needs.
    ClearedRecord sent(*blank.record);
    for (PdCoreDataMember const* member : PdJobCarriedSecrets(record))
        std::memcpy(PdGetMemberBytes(*sent.record, *member), PdGetMemberBytes(record, *member),
                    member->size);
    unsigned char const* bytes = sent.Bytes();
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
    ClearedText plain;
    PutU16(plain.text, owner.size());
    plain.text.append(owner);
    std::optional<Digest> const digest = DigestOf(*blank.record);
    if (!digest) return {};
    plain.text.append(reinterpret_cast<char const*>(digest->data()), digest->size());
    PutTime(plain.text, sealedAt);
    plain.text += runs.text;
    return TvSealBox(publicKey, plain.text);
}

PdOpenedSecrets_e PdOpenSecrets(PdCoreData& record, std::string_view box, EVP_PKEY* privateKey,
                                std::string_view owner, std::int64_t now) {
    ClearedText plain;
    if (!TvOpenSealedBox(privateKey, box, plain.text)) return PdOpenedSecrets_e::NotOpened;
    std::string_view in = plain.text;
    if (in.size() < 2 || in.size() - 2 < GetU16(in, 0) + kDigestSize + kTimeSize)
        return PdOpenedSecrets_e::NotOpened;
    std::size_t const ownerSize = GetU16(in, 0);
    if (in.substr(2, ownerSize) != owner) return PdOpenedSecrets_e::OtherOwner;
    in.remove_prefix(2 + ownerSize);
    std::optional<Digest> const digest = DigestOf(record);
    if (!digest) return PdOpenedSecrets_e::NotOpened;
    if (std::memcmp(in.data(), digest->data(), kDigestSize) != 0)
        return PdOpenedSecrets_e::OtherRecord;
    std::int64_t const sealedAt = GetTime(in, kDigestSize);
    if (Distance(sealedAt, now) > static_cast<std::uint64_t>(kPdSealedSecretsLifetime) ||
        Distance(now, sealedAt) > static_cast<std::uint64_t>(kPdSealedSecretsClockSkew))
        return PdOpenedSecrets_e::OutOfTime;
    in.remove_prefix(kDigestSize + kTimeSize);
    ClearedRecord opened(record);
    if (!ApplyRuns(in, opened)) return PdOpenedSecrets_e::NotOpened;
    // Blanking what was opened must give the record back: the box held only its secrets.
    ClearedRecord check(*opened.record);
    PdBlankSecrets(*check.record);
    if (std::memcmp(check.record.get(), &record, sizeof(PdCoreData)) != 0)
        return PdOpenedSecrets_e::NotOpened;
    std::memcpy(static_cast<void*>(&record), opened.record.get(), sizeof(PdCoreData));
    return PdOpenedSecrets_e::Opened;
}
