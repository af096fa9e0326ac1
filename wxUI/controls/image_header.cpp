#include "wxUI/controls/image_header.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Reads exactly `size` bytes; false at the end of the stream.
bool ReadBytes(wxInputStream& stream, unsigned char* buffer, std::size_t size) {
    stream.Read(buffer, size);
    return stream.LastRead() == size;
}

std::uint32_t BigEndian(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
    return value;
}

std::uint32_t LittleEndian(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

bool Skip(wxInputStream& stream, std::size_t count) {
    unsigned char buffer[256];
    while (count > 0) {
        const std::size_t part = count < sizeof buffer ? count : sizeof buffer;
        if (!ReadBytes(stream, buffer, part)) return false;
        count -= part;
    }
    return true;
}

bool IsStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// After the two signature bytes: walks the marker segments to the first start of frame.
TvCcImageHeader ReadJpeg(wxInputStream& stream) {
    unsigned char byte = 0;
    for (;;) {
        if (!ReadBytes(stream, &byte, 1)) return {};
        if (byte != 0xFF) continue;
        do {
            if (!ReadBytes(stream, &byte, 1)) return {};
        } while (byte == 0xFF);
        if (byte == 0x01 || (byte >= 0xD0 && byte <= 0xD7)) continue;  // no length
        unsigned char length[2];
        if (!ReadBytes(stream, length, 2)) return {};
        const std::uint32_t size = BigEndian(length, 2);
        if (size < 2) return {};
        if (!IsStartOfFrame(byte)) {
            if (!Skip(stream, size - 2)) return {};
            continue;
        }
        unsigned char frame[5];
        if (size < 7 || !ReadBytes(stream, frame, sizeof frame)) return {};
        return {wxBITMAP_TYPE_JPEG, static_cast<long>(BigEndian(frame + 3, 2)),
                static_cast<long>(BigEndian(frame + 1, 2))};
    }
}

}  // namespace

TvCcImageHeader TvCcReadImageHeader(wxInputStream& stream) {
    unsigned char head[26];
    if (!ReadBytes(stream, head, 2)) return {};
    if (head[0] == 0xFF && head[1] == 0xD8) return ReadJpeg(stream);
    if (!ReadBytes(stream, head + 2, 24)) return {};
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, kPng, sizeof kPng) == 0 && std::memcmp(head + 12, "IHDR", 4) == 0) {
        return {wxBITMAP_TYPE_PNG, static_cast<long>(BigEndian(head + 16, 4)),
                static_cast<long>(BigEndian(head + 20, 4))};
    }
    if (head[0] == 'B' && head[1] == 'M') {
        if (LittleEndian(head + 14, 4) == 12) {  // the old core header: 16-bit sides
            return {wxBITMAP_TYPE_BMP, static_cast<long>(LittleEndian(head + 18, 2)),
                    static_cast<long>(LittleEndian(head + 20, 2))};
        }
        const auto height = static_cast<std::int32_t>(LittleEndian(head + 22, 4));
        return {wxBITMAP_TYPE_BMP,
                static_cast<long>(static_cast<std::int32_t>(LittleEndian(head + 18, 4))),
                std::labs(static_cast<long>(height))};
    }
    return {};
}
