#pragma once
// The plug-in functions' view of a call's dictionary: each entry, keyed by the decimal text of
// its position in the function's signature, wrapped in a parameter object. A writable entry is
// what the host receives back: the function's writes go into the working dictionary.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/job_data_types.h"
#include "platform/rpc_value.h"
#include "util/utf8_converter.h"

namespace VaskCall {

class ParameterBase {
public:
    virtual ~ParameterBase() = default;
};

// A copy of an entry's bytes; empty when the entry is absent or holds no bytes.
class ReadOnlyBufferParameter final : public ParameterBase {
public:
    explicit ReadOnlyBufferParameter(TvRpcValue const* entry);
    unsigned char const* GetData() const { return m_bytes.data(); }
    std::size_t GetLength() const { return m_bytes.size(); }

private:
    TvRpcBytes m_bytes;
};

// Starts as the entry's bytes (empty when absent) and replaces the entry at once, so that the
// host gets back what the function leaves.
class WritableBufferParameter final : public ParameterBase {
public:
    explicit WritableBufferParameter(TvRpcValue& entry);
    unsigned char const* GetData() const { return m_bytes.data(); }
    std::size_t GetLength() const { return m_bytes.size(); }
    void Clear();
    // Null bytes or a length of 0 clear the buffer.
    void Set(void const* bytes, std::size_t length);

private:
    void Publish() { m_entry = TvRpcValue(m_bytes); }

    TvRpcValue& m_entry;
    TvRpcBytes m_bytes;
};

// An entry's text as wide characters; empty when absent or not text.
class ReadOnlyStringParameter final : public ParameterBase {
public:
    explicit ReadOnlyStringParameter(TvRpcValue const* entry);
    wchar_t const* Get() const { return static_cast<wchar_t const*>(m_text); }

private:
    TvUtf8Converter m_text;
};

// Starts as the entry's text and replaces the entry at once.
class WritableStringParameter final : public ParameterBase {
public:
    explicit WritableStringParameter(TvRpcValue& entry);
    // Replaces the whole text; null changes nothing and gives false.
    [[nodiscard]] bool Set(wchar_t const* text);

private:
    TvRpcValue& m_entry;
};

// A fixed-size in-out value: the entry's bytes when it holds at least `size` of them, else
// zeros; the function writes the bytes the host receives.
class FixedParameter final : public ParameterBase {
public:
    FixedParameter(TvRpcValue& entry, std::size_t size);
    std::uint32_t* UInt32() { return &m_value.number; }
    ProcessJobDataPrintRange* PrintRange() { return &m_value.range; }
    // Puts the value's bytes as they stand into the entry.
    void Publish();

private:
    union Value {
        std::uint32_t number;
        ProcessJobDataPrintRange range;
    };
    TvRpcValue& m_entry;
    std::size_t m_nSize;
    Value m_value{};
};

}  // namespace VaskCall

// The working dictionary of one call and the parameter objects made on it, each kept until the
// call's end. Fixed-size values reach the dictionary when the function has run (Publish).
class VaskCallParameters {
public:
    explicit VaskCallParameters(TvRpcDictionary& dictionary) : m_dictionary(dictionary) {}
    VaskCallParameters(VaskCallParameters const&) = delete;
    VaskCallParameters& operator=(VaskCallParameters const&) = delete;

    // Points into the parameter's bytes, native byte order, valid until the object goes.
    std::uint32_t* GetUInt32(int key);
    ProcessJobDataPrintRange* GetPrintRange(int key);
    VaskCall::ReadOnlyBufferParameter& GetReadOnlyBuffer(int key);
    VaskCall::WritableBufferParameter& GetWritableBuffer(int key);
    VaskCall::ReadOnlyStringParameter& GetReadOnlyString(int key);
    VaskCall::WritableStringParameter& GetWritableString(int key);
    // A 4-byte or 1-byte result under key 0.
    void SetResult(std::uint32_t result);
    void SetResult(bool result);
    // Stores the fixed-size values as the function left them.
    void Publish();

    TvRpcDictionary& Dictionary() { return m_dictionary; }
    static std::string Key(int position) { return std::to_string(position); }

private:
    TvRpcValue const* Find(int key) const;
    VaskCall::FixedParameter& Fixed(int key, std::size_t size);
    template <typename P, typename... A>
    P& Keep(A&&... arguments);

    TvRpcDictionary& m_dictionary;
    std::vector<std::unique_ptr<VaskCall::ParameterBase>> m_parameters;
    std::vector<VaskCall::FixedParameter*> m_fixed;
};
