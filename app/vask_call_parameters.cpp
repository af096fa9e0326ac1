#include "app/vask_call_parameters.h"

#include <cstring>

namespace VaskCall {

namespace {

TvRpcBytes BytesOf(TvRpcValue const* entry) {
    TvRpcBytes const* bytes = entry != nullptr ? entry->Bytes() : nullptr;
    return bytes != nullptr ? *bytes : TvRpcBytes();
}

std::string TextOf(TvRpcValue const* entry) {
    std::string const* text = entry != nullptr ? entry->Text() : nullptr;
    return text != nullptr ? *text : std::string();
}

}  // namespace

ReadOnlyBufferParameter::ReadOnlyBufferParameter(TvRpcValue const* entry)
    : m_bytes(BytesOf(entry)) {}

WritableBufferParameter::WritableBufferParameter(TvRpcValue& entry)
    : m_entry(entry), m_bytes(BytesOf(&entry)) {
    Publish();
}

void WritableBufferParameter::Clear() {
    m_bytes.clear();
    Publish();
}

void WritableBufferParameter::Set(void const* bytes, std::size_t length) {
    if (bytes == nullptr || length == 0) return Clear();
    auto const* begin = static_cast<unsigned char const*>(bytes);
    m_bytes.assign(begin, begin + length);
    Publish();
}

ReadOnlyStringParameter::ReadOnlyStringParameter(TvRpcValue const* entry) : m_text(TextOf(entry)) {}

WritableStringParameter::WritableStringParameter(TvRpcValue& entry) : m_entry(entry) {
    m_entry = TvRpcValue(TextOf(&entry));
}

bool WritableStringParameter::Set(wchar_t const* text) {
    if (text == nullptr) return false;
    m_entry = TvRpcValue(std::string(TvUtf8Converter(text).c_str()));
    return true;
}

// An entry shorter than its type counts as absent: its value is zero.
FixedParameter::FixedParameter(TvRpcValue& entry, std::size_t size)
    : m_entry(entry), m_nSize(size) {
    TvRpcBytes const bytes = BytesOf(&entry);
    if (bytes.size() >= size) std::memcpy(&m_value, bytes.data(), size);
    Publish();
}

void FixedParameter::Publish() {
    auto const* bytes = reinterpret_cast<unsigned char const*>(&m_value);
    m_entry = TvRpcValue(TvRpcBytes(bytes, bytes + m_nSize));
}

}  // namespace VaskCall

TvRpcValue const* VaskCallParameters::Find(int key) const {
    auto const found = m_dictionary.find(Key(key));
    return found != m_dictionary.end() ? &found->second : nullptr;
}

template <typename P, typename... A>
P& VaskCallParameters::Keep(A&&... arguments) {
    auto parameter = std::make_unique<P>(std::forward<A>(arguments)...);
    P& kept = *parameter;
    m_parameters.push_back(std::move(parameter));
    return kept;
}

VaskCall::FixedParameter& VaskCallParameters::Fixed(int key, std::size_t size) {
    auto& parameter = Keep<VaskCall::FixedParameter>(m_dictionary[Key(key)], size);
    m_fixed.push_back(&parameter);
    return parameter;
}

std::uint32_t* VaskCallParameters::GetUInt32(int key) {
    return Fixed(key, sizeof(std::uint32_t)).UInt32();
}

ProcessJobDataPrintRange* VaskCallParameters::GetPrintRange(int key) {
    return Fixed(key, sizeof(ProcessJobDataPrintRange)).PrintRange();
}

VaskCall::ReadOnlyBufferParameter& VaskCallParameters::GetReadOnlyBuffer(int key) {
    return Keep<VaskCall::ReadOnlyBufferParameter>(Find(key));
}

VaskCall::WritableBufferParameter& VaskCallParameters::GetWritableBuffer(int key) {
    return Keep<VaskCall::WritableBufferParameter>(m_dictionary[Key(key)]);
}

VaskCall::ReadOnlyStringParameter& VaskCallParameters::GetReadOnlyString(int key) {
    return Keep<VaskCall::ReadOnlyStringParameter>(Find(key));
}

VaskCall::WritableStringParameter& VaskCallParameters::GetWritableString(int key) {
    return Keep<VaskCall::WritableStringParameter>(m_dictionary[Key(key)]);
}

void VaskCallParameters::SetResult(std::uint32_t result) {
    auto const* bytes = reinterpret_cast<unsigned char const*>(&result);
    m_dictionary[Key(0)] = TvRpcValue(TvRpcBytes(bytes, bytes + sizeof result));
}

void VaskCallParameters::SetResult(bool result) {
    m_dictionary[Key(0)] = TvRpcValue(TvRpcBytes{static_cast<unsigned char>(result ? 1 : 0)});
}

void VaskCallParameters::Publish() {
    for (VaskCall::FixedParameter* parameter : m_fixed) parameter->Publish();
}
