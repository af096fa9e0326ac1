#pragma once
// The typed values that cross a process boundary in an RPC frame: nil, bool,
// integers, bytes, text, arrays and dictionaries keyed by text.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

class TvRpcValue;

using TvRpcBytes = std::vector<unsigned char>;
using TvRpcArray = std::vector<TvRpcValue>;
using TvRpcDictionary = std::map<std::string, TvRpcValue, std::less<>>;

class TvRpcValue {
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, TvRpcBytes, std::string,
                                 TvRpcArray, TvRpcDictionary>;

    TvRpcValue() = default;
    TvRpcValue(bool v) : m_v(v) {}
    TvRpcValue(int v) : m_v(std::int64_t{v}) {}
    TvRpcValue(std::int64_t v) : m_v(v) {}
    TvRpcValue(TvRpcBytes v) : m_v(std::move(v)) {}
    TvRpcValue(std::string v) : m_v(std::move(v)) {}
    TvRpcValue(const char* v) : m_v(std::string(v)) {}
    TvRpcValue(TvRpcArray v) : m_v(std::move(v)) {}
    TvRpcValue(TvRpcDictionary v) : m_v(std::move(v)) {}

    bool IsNil() const { return std::holds_alternative<std::monostate>(m_v); }

    // Each accessor returns null when the value holds another type.
    const bool* Bool() const { return std::get_if<bool>(&m_v); }
    const std::int64_t* Int() const { return std::get_if<std::int64_t>(&m_v); }
    const TvRpcBytes* Bytes() const { return std::get_if<TvRpcBytes>(&m_v); }
    const std::string* Text() const { return std::get_if<std::string>(&m_v); }
    const TvRpcArray* Array() const { return std::get_if<TvRpcArray>(&m_v); }
    const TvRpcDictionary* Dictionary() const { return std::get_if<TvRpcDictionary>(&m_v); }

    const Variant& Get() const { return m_v; }

    friend bool operator==(const TvRpcValue&, const TvRpcValue&) = default;

private:
    Variant m_v;
};
