/*
 * Turns a frame into bytes and back: a four-byte big-endian payload length, a kind byte, an id, a
 * method name and one tagged value tree. Writer appends to a buffer and remembers a failure until
 * the end, while Reader walks a bounded span and stops at the first error. Both apply the same
 * limits on depth, value count and text. The decoder takes the payload without its length, which
 * TvRpcFrameLength reads from the header.
 */
#include "platform/rpc_frame.h"

#include <cstring>
#include <limits>

namespace {

// These numbers go over the wire, so both ends must agree on them. A boolean is carried by its tag
// alone, with no byte after it.
enum Tag : unsigned char {
    kTagNil = 0,
    kTagFalse = 1,
    kTagTrue = 2,
    kTagInt = 3,
    kTagBytes = 4,
    kTagText = 5,
    kTagArray = 6,
    kTagDictionary = 7,
};

// Reads the number of continuation bytes from the lead byte, rebuilds the code point and checks
// its range. Empty input passes.
bool IsUtf8(const unsigned char* s, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        // C0 and C1 are left out because they could only start overlong forms of ASCII; lead bytes
        // above F4 would exceed 10FFFF.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // What is left includes the lead byte, so it must be greater than extra. A lone C3 at the
        // end gives 1 <= 1 and fails, instead of reading past the buffer.
        if (n - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms and surrogates: E0 80 80 rebuilds to 0, below the 0x800 needed
        // for three bytes, and ED A0 80 rebuilds to D800.
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool IsUtf8(const std::string& s) {
    return IsUtf8(reinterpret_cast<const unsigned char*>(s.data()), s.size());
}

// Builds the frame in one growing buffer. A failure sets a flag but leaves the bytes written so
// far, so Ok() must be checked before the buffer is used.
class Writer {
public:
    bool Ok() const { return m_ok; }
    std::vector<unsigned char>& Out() { return m_out; }

    void Byte(unsigned char b) { m_out.push_back(b); }

    void U32(std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) Byte(static_cast<unsigned char>(v >> shift));
    }

    void I64(std::int64_t v) {
        // Going through the unsigned type keeps the two's complement bits, so -1 is written as
        // eight FF bytes.
        const auto u = static_cast<std::uint64_t>(v);
        for (int shift = 56; shift >= 0; shift -= 8) Byte(static_cast<unsigned char>(u >> shift));
    }

    void Blob(const unsigned char* data, std::size_t size) {
        // Checked before copying, so oversized data never enters the buffer. Room does not count
        // the four length bytes, and the encoder checks the total again.
        if (size > kTvRpcMaxFrameSize || !Room(size)) return Fail();
        U32(static_cast<std::uint32_t>(size));
        m_out.insert(m_out.end(), data, data + size);
    }

    void Text(const std::string& s) {
        if (!IsUtf8(s)) return Fail();
        Blob(reinterpret_cast<const unsigned char*>(s.data()), s.size());
    }

    void Value(const TvRpcValue& v, int depth) {
        if (!m_ok) return;
        // The root has depth 0, and the count runs over the whole tree, not per container.
        if (depth > kTvRpcMaxValueDepth || m_values == kTvRpcMaxValueCount) return Fail();
        ++m_values;
        const auto& var = v.Get();
        if (std::holds_alternative<std::monostate>(var)) return Byte(kTagNil);
        if (const bool* b = v.Bool()) return Byte(*b ? kTagTrue : kTagFalse);
        if (const std::int64_t* i = v.Int()) {
            Byte(kTagInt);
            return I64(*i);
        }
        if (const TvRpcBytes* bytes = v.Bytes()) {
            Byte(kTagBytes);
            return Blob(bytes->data(), bytes->size());
        }
        if (const std::string* text = v.Text()) {
            Byte(kTagText);
            return Text(*text);
        }
        if (const TvRpcArray* array = v.Array()) {
            if (array->size() > kTvRpcMaxFrameSize) return Fail();
            Byte(kTagArray);
            U32(static_cast<std::uint32_t>(array->size()));
            // After a failure inside one element, the remaining ones return at once on the m_ok
            // test.
            for (const TvRpcValue& e : *array) Value(e, depth + 1);
            return;
        }
        // Relies on every other type having returned above; a type added to the value needs its
        // own branch before this line.
        const TvRpcDictionary& dict = *v.Dictionary();
        if (dict.size() > kTvRpcMaxFrameSize) return Fail();
        Byte(kTagDictionary);
        U32(static_cast<std::uint32_t>(dict.size()));
        // Keys go out in the dictionary's own order, which Reader requires to be strictly rising.
        for (const auto& [key, e] : dict) {
            Text(key);
            Value(e, depth + 1);
        }
    }

private:
    bool Room(std::size_t more) const {
        // The first test keeps the subtraction from wrapping, since Byte and U32 append without
        // asking for room.
        return m_out.size() <= kTvRpcHeaderSize + kTvRpcMaxFrameSize &&
               more <= kTvRpcHeaderSize + kTvRpcMaxFrameSize - m_out.size();
    }
    void Fail() { m_ok = false; }

    std::vector<unsigned char> m_out;
    std::size_t m_values = 0;
    bool m_ok = true;
};

// Reads from memory it does not own, which must outlive it. After a false return the position may
// lie inside an item, so reading cannot go on.
class Reader {
public:
    Reader(const unsigned char* data, std::size_t size) : m_p(data), m_end(data + size) {}

    bool AtEnd() const { return m_p == m_end; }

    bool Byte(unsigned char& b) {
        if (m_p == m_end) return false;
        b = *m_p++;
        return true;
    }

    bool U32(std::uint32_t& v) {
        if (Left() < 4) return false;
        v = TvRpcFrameLength(m_p);
        m_p += 4;
        return true;
    }

    bool I64(std::int64_t& v) {
        if (Left() < 8) return false;
        std::uint64_t u = 0;
        for (int k = 0; k < 8; ++k) u = (u << 8) | m_p[k];
        m_p += 8;
        v = static_cast<std::int64_t>(u);
        return true;
    }

    // A length-prefixed run of bytes, checked against what is left.
    bool Blob(const unsigned char*& data, std::size_t& size) {
        std::uint32_t n = 0;
        // The length is compared after its own four bytes are consumed: a length of 5 with 4 bytes
        // left is refused. The result points into the input and is not a copy.
        if (!U32(n) || n > Left()) return false;
        data = m_p;
        size = n;
        m_p += n;
        return true;
    }

    bool Text(std::string& s) {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        if (!Blob(data, size) || !IsUtf8(data, size)) return false;
        s.assign(reinterpret_cast<const char*>(data), size);
        return true;
    }

    bool Value(TvRpcValue& v, int depth) {
        unsigned char tag = 0;
        // The input decides how deep this recursion goes, so the depth limit is what bounds the
        // stack.
        if (depth > kTvRpcMaxValueDepth || m_values == kTvRpcMaxValueCount || !Byte(tag)) {
            return false;
        }
        ++m_values;
        switch (tag) {
            case kTagNil:
                v = TvRpcValue();
                return true;
            case kTagFalse:
            case kTagTrue:
                v = TvRpcValue(tag == kTagTrue);
                return true;
            case kTagInt: {
                std::int64_t i = 0;
                if (!I64(i)) return false;
                v = TvRpcValue(i);
                return true;
            }
            case kTagBytes: {
                const unsigned char* data = nullptr;
                std::size_t size = 0;
                if (!Blob(data, size)) return false;
                v = TvRpcValue(TvRpcBytes(data, data + size));
                return true;
            }
            case kTagText: {
                std::string s;
                if (!Text(s)) return false;
                v = TvRpcValue(std::move(s));
                return true;
            }
            case kTagArray:
                return Array(v, depth);
            case kTagDictionary:
                return Dictionary(v, depth);
            default:
                // An unknown tag gives no clue to how long its value is, so it cannot be skipped
                // and the whole frame is refused.
                return false;
        }
    }

private:
    std::size_t Left() const { return static_cast<std::size_t>(m_end - m_p); }

    // Every element takes at least one byte, so a count above what is left is
    // malformed. The array grows with the elements read, never reserved from
    // the count: nested forged counts would each reserve up to the frame size.
    bool Array(TvRpcValue& v, int depth) {
        std::uint32_t count = 0;
        if (!U32(count) || count > Left()) return false;
        TvRpcArray array;
        for (std::uint32_t k = 0; k < count; ++k) {
            // The element is read in place; nested values grow their own arrays, so the reference
            // to it stays valid.
            array.emplace_back();
            if (!Value(array.back(), depth + 1)) return false;
        }
        v = TvRpcValue(std::move(array));
        return true;
    }

    bool Dictionary(TvRpcValue& v, int depth) {
        std::uint32_t count = 0;
        // A coarse bound: an entry takes at least five bytes, four for the key length and one for
        // the tag, and the reads in the loop catch the rest.
        if (!U32(count) || count > Left()) return false;
        TvRpcDictionary dict;
        for (std::uint32_t k = 0; k < count; ++k) {
            std::string key;
            TvRpcValue e;
            if (!Text(key) || !Value(e, depth + 1)) return false;
            // Accepts "a", "b" but refuses "b", "a" and "a", "a", so no duplicate key is silently
            // dropped. It also makes the end the right hint for inserting.
            if (!dict.empty() && !(dict.rbegin()->first < key)) return false;
            dict.emplace_hint(dict.end(), std::move(key), std::move(e));
        }
        v = TvRpcValue(std::move(dict));
        return true;
    }

    const unsigned char* m_p;
    const unsigned char* m_end;
    std::size_t m_values = 0;
};

// Works only while the kinds are numbered without gaps from Call to Message.
bool IsKnownKind(unsigned char kind) {
    return kind >= static_cast<unsigned char>(TvRpcKind::Call) &&
           kind <= static_cast<unsigned char>(TvRpcKind::Message);
}

}  // namespace

// Needs four readable bytes, most significant first: 0, 0, 1, 2 gives 258. Widening before the
// shift keeps a high first byte from overflowing a signed int.
std::uint32_t TvRpcFrameLength(const unsigned char* header) {
    return (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) |
           (std::uint32_t{header[2]} << 8) | std::uint32_t{header[3]};
}

// Returns an empty vector when the frame cannot be encoded; a valid frame is never empty, as it
// has at least its header.
std::vector<unsigned char> TvRpcEncodeFrame(const TvRpcFrame& frame) {
    if (frame.method.size() > kTvRpcMaxMethodSize) return {};
    Writer w;
    w.U32(0);  // the length, filled in below
    w.Byte(static_cast<unsigned char>(frame.kind));
    w.U32(frame.id);
    w.Text(frame.method);
    w.Value(frame.value, 0);
    std::vector<unsigned char>& out = w.Out();
    const std::size_t payload = out.size() - kTvRpcHeaderSize;
    // The limit applies to the payload alone, without the four length bytes.
    if (!w.Ok() || payload > kTvRpcMaxFrameSize) return {};
    for (std::size_t k = 0; k < 4; ++k)
        out[k] = static_cast<unsigned char>(payload >> (24 - 8 * k));
    // The name is a reference into the writer, so a plain return would copy the whole buffer.
    return std::move(out);
}

bool TvRpcDecodeFrame(const unsigned char* payload, std::size_t size, TvRpcFrame& frame) {
    if (size > kTvRpcMaxFrameSize) return false;
    Reader r(payload, size);
    unsigned char kind = 0;
    if (!r.Byte(kind) || !IsKnownKind(kind)) return false;
    // Decodes into a local, so the caller's frame stays unchanged when this returns false.
    TvRpcFrame f;
    f.kind = static_cast<TvRpcKind>(kind);
    if (!r.U32(f.id) || !r.Text(f.method) || f.method.size() > kTvRpcMaxMethodSize) return false;
    // Bytes left over after the value make the frame malformed, even if everything before them was
    // valid.
    if (!r.Value(f.value, 0) || !r.AtEnd()) return false;
    frame = std::move(f);
    return true;
}
