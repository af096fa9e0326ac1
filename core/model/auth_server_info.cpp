#include "core/model/auth_server_info.h"

#include "util/utf8_text.h"

#include <algorithm>
#include <cstring>

namespace {

// The bytes a stored text of the field may take, its terminator included.
size_t TextValueSize(uint32_t type) {
    switch (type) {
        case PdAuthControlType_Text:
            return PdAuthServerControl::kTextSize;
        case PdAuthControlType_Selection:
            return PdAuthServerControl::kIdSize;
        default:
            return PdAuthServerControl::kOtherTextSize;
    }
}

// A stored text up to its terminator, or its first size - 1 bytes when it has none.
std::string BoundedText(const char* text, size_t size) {
    return std::string(text, strnlen(text, size - 1));
}

}  // namespace

std::string PdAuthServerControl::TextValue() const {
    return BoundedText(reinterpret_cast<const char*>(value), TextValueSize(type));
}

void PdAuthServerControl::SetTextValue(const std::string& text) {
    TvUtf8Copy(reinterpret_cast<char*>(value), text.c_str(), TextValueSize(type));
}

std::string PdAuthServerControl::Id() const { return BoundedText(id, sizeof id); }

int32_t PdAuthServerControl::Number() const {
    int32_t number;
    std::memcpy(&number, value, sizeof number);
    return number;
}

void PdAuthServerControl::SetNumber(int32_t number) { std::memcpy(value, &number, sizeof number); }

PdAuthDateTime PdAuthServerControl::DateTime() const {
    PdAuthDateTime dateTime;
    std::memcpy(&dateTime, value, sizeof dateTime);
    return dateTime;
}

void PdAuthServerControl::SetDateTime(const PdAuthDateTime& dateTime) {
    std::memcpy(value, &dateTime, sizeof dateTime);
}

size_t PdAuthServerControl::OptionCount() const {
    return std::min<size_t>(value[kOptionCountOffset], kPdAuthMaxSelectionOptions);
}

PdAuthSelectionOption PdAuthServerControl::Option(size_t index) const {
    PdAuthSelectionOption option;
    std::memcpy(&option, value + kOptionsOffset + index * sizeof option, sizeof option);
    return option;
}

PdAuthServerInfo::PdAuthServerInfo() {
    std::memset(&m_fields, 0, sizeof m_fields);
    m_fields.version = 1;
}

PdAuthServerInfo& PdAuthServerInfo::operator=(const Bytes_t& raw) {
    std::memcpy(&m_fields, raw.data(), raw.size());
    m_fields.last = 0;
    return *this;
}

PdAuthServerInfo::Bytes_t PdAuthServerInfo::Bytes() const {
    Bytes_t raw;
    std::memcpy(raw.data(), &m_fields, raw.size());
    return raw;
}

std::string PdAuthServerInfo::ScreenId() const {
    return BoundedText(m_fields.screenId, sizeof m_fields.screenId);
}

void PdAuthServerInfo::SetScreenId(const std::string& screenId) {
    TvUtf8Copy(m_fields.screenId, screenId.c_str(), sizeof m_fields.screenId);
}

size_t PdAuthServerInfo::StoredControlCount() const {
    const uint64_t count = m_fields.controlCount;  // copied: the field is not aligned
    return static_cast<size_t>(std::min<uint64_t>(count, kPdAuthMaxControls));
}

size_t PdAuthServerInfo::StoredServerCount() const {
    const uint64_t count = m_fields.serverCount;  // copied: the field is not aligned
    return static_cast<size_t>(std::min<uint64_t>(count, kPdAuthMaxServers));
}

size_t PdAuthServerInfo::GetControlCount() const {
    return m_fields.controlCount > kPdAuthMaxControls ? 0 : StoredControlCount();
}

void PdAuthServerInfo::GetControls(std::vector<PdAuthServerControl>& controls) const {
    controls.assign(m_fields.controls, m_fields.controls + StoredControlCount());
}

void PdAuthServerInfo::GetControlPointers(std::vector<PdAuthServerControl*>& controls) {
    controls.clear();
    for (size_t i = 0; i < StoredControlCount(); ++i) controls.push_back(&m_fields.controls[i]);
}

void PdAuthServerInfo::GetServers(std::vector<PdAuthServer>& servers) const {
    servers.assign(m_fields.servers, m_fields.servers + StoredServerCount());
}

void PdAuthServerInfo::SetControls(const std::vector<PdAuthServerControl>& controls) {
    const size_t count = std::min(controls.size(), kPdAuthMaxControls);
    m_fields.controlCount = count;
    std::copy_n(controls.begin(), count, m_fields.controls);
}

void PdAuthServerInfo::SetServers(const std::vector<PdAuthServer>& servers) {
    const size_t count = std::min(servers.size(), kPdAuthMaxServers);
    m_fields.serverCount = count;
    std::copy_n(servers.begin(), count, m_fields.servers);
}

void PdAuthServerInfo::ClearRenewal() {
    m_bChanged = false;
    m_fields.renewal = 0;
}

void PdAuthServerInfo::SetRenewal(int renewal, bool changed) {
    if (static_cast<uint32_t>(renewal) != m_fields.renewal) {
        m_fields.renewal = static_cast<uint32_t>(renewal);
        m_bChanged = true;
    }
    m_bChanged = m_bChanged || changed;
}

void PdResetAuthServerInfo(PdAuthServerInfo* info) {
    if (info == nullptr) return;
    info->m_fields = PdAuthServerInfo().m_fields;
}
