#include "util/base64.h"

#include "util/auto_array.h"

#include <array>
#include <limits>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of every byte, -1 outside the alphabet. Indexed by the unsigned byte, so the
// bytes 0x80 to 0xFF are looked up inside the table like any other.
class Inverter {
public:
    constexpr Inverter() {
        m_values.fill(-1);
        for (int i = 0; i < 64; ++i) {
            m_values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
        }
    }
    constexpr int operator[](char c) const { return m_values[static_cast<unsigned char>(c)]; }

private:
    std::array<signed char, 256> m_values{};
};

constexpr Inverter kInverse;

// Reads the text by position: the padding reads as "A", and so does any position past the end,
// which also marks the reading invalid.
class DecodeMapper {
public:
    DecodeMapper(const std::string& text, size_t pad) : m_text(text), m_nPad(pad) {}
    char operator[](size_t position) {
        if (position >= m_text.size()) {
            m_bValid = false;
            return 'A';
        }
        if (position >= m_text.size() - m_nPad) return 'A';
        return m_text[position];
    }
    bool IsValid() const { return m_bValid; }

private:
    const std::string& m_text;
    size_t m_nPad;
    bool m_bValid = true;
};

// Stores bytes up to the limit and counts them; later ones are dropped.
class ByteSink {
public:
    ByteSink(unsigned char* output, size_t size)
        : m_pOutput(output), m_nLimit(output ? size : std::numeric_limits<size_t>::max()) {}
    void Produce(unsigned char byte) {
        if (m_nCount >= m_nLimit) return;
        if (m_pOutput != nullptr) m_pOutput[m_nCount] = byte;
        ++m_nCount;
    }
    // The three bytes of a group of four characters.
    void ProduceGroup(unsigned int bits) {
        const size_t count = m_nCount;
        if (m_nLimit - count < 3) {
            Produce(static_cast<unsigned char>(bits >> 16));
            Produce(static_cast<unsigned char>(bits >> 8));
            Produce(static_cast<unsigned char>(bits));
            return;
        }
        if (unsigned char* const out = m_pOutput) {
            out[count] = static_cast<unsigned char>(bits >> 16);
            out[count + 1] = static_cast<unsigned char>(bits >> 8);
            out[count + 2] = static_cast<unsigned char>(bits);
        }
        m_nCount = count + 3;
    }
    size_t Count() const { return m_nCount; }

private:
    unsigned char* m_pOutput;
    size_t m_nLimit;
    size_t m_nCount = 0;
};

// The value of the next alphabet character from position p on, skipping all others.
int NextValue(DecodeMapper& mapper, size_t& p) {
    int value = -1;
    while (value < 0) value = kInverse[mapper[p++]];
    return value;
}

bool IsAlphabetOrPad(char c) { return c == '=' || kInverse[c] >= 0; }

// The bits of the four characters from p on when all are in the alphabet and before `end`, p then
// moved past them: most of a long text reads this way, without the mapper's checks.
bool TakeWholeQuartet(const char* text, size_t end, size_t& p, unsigned int& bits) {
    if (end - p < 4) return false;
    const int a = kInverse[text[p]], b = kInverse[text[p + 1]];
    const int c = kInverse[text[p + 2]], d = kInverse[text[p + 3]];
    if ((a | b | c | d) < 0) return false;
    bits = static_cast<unsigned int>(a << 18 | b << 12 | c << 6 | d);
    p += 4;
    return true;
}

bool DecodeClean(const std::string& text, ByteSink& sink) {
    const size_t length = text.size();
    const size_t pad = text[length - 1] != '=' ? 0 : (text[length - 2] == '=' ? 2 : 1);
    DecodeMapper mapper(text, pad);
    // Read through a pointer of its own: the stores of the bytes may not change it.
    const char* const chars = text.data();
    size_t p = 0;
    while (p < length - pad) {
        unsigned int bits = 0;
        if (!TakeWholeQuartet(chars, length - pad, p, bits)) {
            for (int i = 0; i < 4; ++i) {
                bits = (bits << 6) | static_cast<unsigned int>(NextValue(mapper, p));
            }
            if (!mapper.IsValid()) return false;
        }
        if (p < length - pad || pad == 0) {
            sink.ProduceGroup(bits);
            continue;
        }
        sink.Produce(static_cast<unsigned char>(bits >> 16));
        if (pad < 2) sink.Produce(static_cast<unsigned char>(bits >> 8));
    }
    return true;
}

bool Decode(const std::string& text, ByteSink& sink) {
    const size_t length = text.size();
    if (length == 0) return true;
    if (length < 4) return false;
    for (size_t i = length - 3; i < length; ++i) {
        if (IsAlphabetOrPad(text[i])) continue;
        std::string clean;
        for (char c : text) {
            if (IsAlphabetOrPad(c)) clean.push_back(c);
        }
        return Decode(clean, sink);
    }
    return DecodeClean(text, sink);
}

}  // namespace

std::string TvBase64Encode(const unsigned char* data, size_t length) {
    std::string text((length + 2) / 3 * 4, '=');
    char* out = text.data();
    const size_t whole = length / 3 * 3;
    for (size_t i = 0; i < whole; i += 3, out += 4) {
        const unsigned int bits = static_cast<unsigned int>(data[i]) << 16 |
                                  static_cast<unsigned int>(data[i + 1]) << 8 | data[i + 2];
        out[0] = kAlphabet[bits >> 18];
        out[1] = kAlphabet[(bits >> 12) & 0x3F];
        out[2] = kAlphabet[(bits >> 6) & 0x3F];
        out[3] = kAlphabet[bits & 0x3F];
    }
    // The last one or two bytes, the rest of their group "=".
    if (whole < length) {
        const unsigned int b1 = whole + 1 < length ? data[whole + 1] : 0;
        const unsigned int bits = static_cast<unsigned int>(data[whole]) << 16 | b1 << 8;
        out[0] = kAlphabet[bits >> 18];
        out[1] = kAlphabet[(bits >> 12) & 0x3F];
        if (whole + 1 < length) out[2] = kAlphabet[(bits >> 6) & 0x3F];
    }
    return text;
}

std::string TvBase64Encode(const std::string& bytes) {
    return TvBase64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool TvBase64Decode(const std::string& text, unsigned char* output, size_t size, size_t* written) {
    ByteSink sink(output, size);
    const bool ok = Decode(text, sink);
    if (written != nullptr) *written = sink.Count();
    return ok;
}

bool TvBase64Decode(const std::string& text, std::string& result) {
    size_t measured = 0;
    if (!TvBase64Decode(text, nullptr, 0, &measured)) return false;
    TvByteBuffer<unsigned char> buffer(measured + 1, TvBuffer::InitMode_ZeroFill);
    size_t decoded = 0;
    if (!TvBase64Decode(text, buffer, measured + 1, &decoded)) return false;
    if (decoded != measured || buffer[measured] != 0) return false;
    result = reinterpret_cast<const char*>(static_cast<unsigned char*>(buffer));
    return true;
}
