/*
 * Writes and reads little-endian byte streams and turns them into Base64 text and back. Every read
 * passes through Claim, which checks the bytes left and remembers a failure, so a caller may read
 * several fields and test IsOk() once.
 */
#include "core/model/le_stream.h"

#include <algorithm>
#include <limits>

#include "util/base64.h"

namespace {

void AppendLittleEndian(std::string& bytes, std::uint32_t value, std::size_t size) {
    // Lowest byte first: 0x0102 with size 2 gives 02, then 01.
    for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

void PdLeWriter::Write8(std::uint8_t value) { AppendLittleEndian(m_bytes, value, 1); }

void PdLeWriter::Write16(std::uint16_t value) { AppendLittleEndian(m_bytes, value, 2); }

void PdLeWriter::Write32(std::uint32_t value) { AppendLittleEndian(m_bytes, value, 4); }

void PdLeWriter::WriteString(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) return;
    Write32(static_cast<std::uint32_t>(text.size()));
    m_bytes.append(text);
}

bool PdLeReader::Claim(std::size_t size) {
    // Compares with the bytes left and adds nothing to the position, so a huge count cannot
    // overflow.
    if (m_bOk && size <= Remaining()) return true;
    m_bOk = false;
    return false;
}

std::uint32_t PdLeReader::ReadNumber(std::size_t size) {
    if (!Claim(size)) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint32_t>(m_pData[m_nPosition + i]) << (8 * i);
    m_nPosition += size;
    return value;
}

std::string PdLeReader::ReadString() { return ReadString(std::numeric_limits<std::size_t>::max()); }

std::string PdLeReader::ReadString(std::size_t keep) {
    std::uint32_t const count = Read32();
    // After a failed Read32 the count is 0, but Claim still refuses because the failure is
    // remembered.
    if (!Claim(count)) return {};
    std::string text(reinterpret_cast<char const*>(m_pData + m_nPosition),
                     std::min<std::size_t>(count, keep));
    // Advances by the full count even when less was kept, so the next field is read from its
    // start.
    m_nPosition += count;
    return text;
}

std::vector<unsigned char> PdDecodeStoredStream(std::string const& text) {
    // Base64 never decodes to more bytes than it has characters.
    std::vector<unsigned char> bytes(text.size() + 1, 0);
    std::size_t size = 0;
    if (!TvBase64Decode(text, bytes.data(), bytes.size(), &size)) size = 0;
    bytes.resize(size);
    return bytes;
}

std::string PdEncodeStoredStream(PdLeWriter const& stream) {
    return TvBase64Encode(stream.Bytes());
}
