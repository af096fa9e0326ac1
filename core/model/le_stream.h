#pragma once
// The byte form of the toolkit's data streams in their default order: numbers little-endian, a
// text as its 32-bit byte count followed by its UTF-8 bytes without terminator. Profile lists
// stored by earlier versions were written that way and must read back unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The longest UTF-8 character: what a bounded text read keeps beyond its field, so that the
// character across the field's end is judged whole.
inline constexpr std::size_t kPdUtf8MaxCharBytes = 4;

class PdLeWriter {
public:
    void Write8(std::uint8_t value);
    void Write16(std::uint16_t value);
    void Write32(std::uint32_t value);
    // Texts beyond 4 GiB cannot be described by the count and are not written.
    void WriteString(std::string_view text);

    std::string const& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Reads what a PdLeWriter wrote. A read past the end fails the stream: it and every later read
// give 0 or the empty text, and IsOk() turns false. A text's count is checked against the bytes
// left before anything is allocated.
class PdLeReader {
public:
    PdLeReader(void const* data, std::size_t size)
        : m_pData(static_cast<unsigned char const*>(data)), m_nSize(size) {}
    explicit PdLeReader(std::string_view bytes) : PdLeReader(bytes.data(), bytes.size()) {}

    std::uint8_t Read8() { return static_cast<std::uint8_t>(ReadNumber(1)); }
    std::uint16_t Read16() { return static_cast<std::uint16_t>(ReadNumber(2)); }
    std::uint32_t Read32() { return ReadNumber(4); }
    std::string ReadString();
    // The same, keeping at most `keep` bytes of the text: the rest is passed over unread, so a
    // long text costs no more than `keep`.
    std::string ReadString(std::size_t keep);

    bool IsOk() const { return m_bOk; }
    std::size_t Remaining() const { return m_nSize - m_nPosition; }

private:
    std::uint32_t ReadNumber(std::size_t size);
    [[nodiscard]] bool Claim(std::size_t size);

    unsigned char const* m_pData;
    std::size_t m_nSize;
    std::size_t m_nPosition = 0;
    bool m_bOk = true;
};

// The bytes of a stored stream: its Base64 text decoded. Empty for text that is no Base64.
std::vector<unsigned char> PdDecodeStoredStream(std::string const& text);
// The Base64 text a stream is stored as.
std::string PdEncodeStoredStream(PdLeWriter const& stream);

// A stored list: its header, then each entry as `write` puts it.
template <typename List, typename Write>
std::string PdEncodeStoredList(std::uint32_t header, List const& list, Write write) {
    PdLeWriter stream;
    stream.Write32(header);
    for (auto const& entry : list) write(entry, stream);
    return PdEncodeStoredStream(stream);
}

// The entries of a stored list, read while whole; none under another header.
template <typename List, typename Read>
List PdDecodeStoredList(std::string const& text, std::uint32_t header, Read read) {
    List list;
    std::vector<unsigned char> const bytes = PdDecodeStoredStream(text);
    PdLeReader stream(bytes.data(), bytes.size());
    if (stream.Read32() != header || !stream.IsOk()) return list;
    while (stream.IsOk() && stream.Remaining() != 0) {
        typename List::value_type entry;
        if (!read(entry, stream)) break;
        list.push_back(entry);
    }
    return list;
}
