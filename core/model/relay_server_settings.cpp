/*
 * Packs login controls into a fixed-size block, unpacks them, converts their values to and from
 * text, and fits a record's authentication settings to a printer's description. The block is a
 * two-byte count followed, for each control, by a type byte, a zero-terminated id and a value
 * whose form depends on the type. Encoder and decoder pass one position through every stream call
 * and judge the outcome by comparing it with the length at the end. The matching step decodes the
 * record's block and moves the values into the description by way of their text form.
 */
#include "core/model/relay_server_settings.h"

#include "core/model/auth_codes.h"
#include "core/model/byte_stream.h"
#include "core/model/core_data.h"
#include "util/string_convert.h"
#include "util/utf8_text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned long kMaxLength = 65535;

// Takes eight bytes: two for the year and one for each other field. The zone parts are signed and
// go out as their two's complement byte, so -3 becomes 0xFD and -30 becomes 0xE2. The order must
// stay the same as in ReadDateTime, as nothing in the block marks the fields.
bool WriteDateTime(const PdAuthDateTime& dateTime, unsigned char* buffer, unsigned long length,
                   unsigned long& position) {
    PdWriteToByteStream(dateTime.year, buffer, length, position);
    PdWriteToByteStream(dateTime.month, buffer, length, position);
    PdWriteToByteStream(dateTime.day, buffer, length, position);
    PdWriteToByteStream(dateTime.hour, buffer, length, position);
    PdWriteToByteStream(dateTime.minute, buffer, length, position);
    PdWriteToByteStream(static_cast<uint8_t>(dateTime.timeZoneHours), buffer, length, position);
    return PdWriteToByteStream(static_cast<uint8_t>(dateTime.timeZoneMinutes), buffer, length,
                               position);
}

PdAuthDateTime ReadDateTime(const unsigned char* buffer, unsigned long length,
                            unsigned long& position) {
    PdAuthDateTime dateTime;
    dateTime.year = PdReadFromByteStream<uint16_t>(buffer, length, position, 0);
    dateTime.month = PdReadFromByteStream<uint8_t>(buffer, length, position, 0);
    dateTime.day = PdReadFromByteStream<uint8_t>(buffer, length, position, 0);
    dateTime.hour = PdReadFromByteStream<uint8_t>(buffer, length, position, 0);
    dateTime.minute = PdReadFromByteStream<uint8_t>(buffer, length, position, 0);
    // The cast back to int8_t restores the sign: 0xFD reads as -3, not 253.
    dateTime.timeZoneHours =
        static_cast<int8_t>(PdReadFromByteStream<uint8_t>(buffer, length, position, 0));
    dateTime.timeZoneMinutes =
        static_cast<int8_t>(PdReadFromByteStream<uint8_t>(buffer, length, position, 0));
    return dateTime;
}

// The value carries no length or tag of its own, so ReadValue must choose the same form for the
// same type, or every later control is read from the wrong place. Types without a case of their
// own are stored as text.
void WriteValue(const PdAuthServerControl& control, unsigned char* buffer, unsigned long length,
                unsigned long& position) {
    switch (control.type) {
        case PdAuthControlType_Number:
            PdWriteToByteStream(control.Number(), buffer, length, position);
            return;
        case PdAuthControlType_Toggle:
            PdWriteToByteStream(control.value[0], buffer, length, position);
            return;
        case PdAuthControlType_DateTime:
            WriteDateTime(control.DateTime(), buffer, length, position);
            return;
        default:
            PdWriteToByteStream(control.TextValue(), buffer, length, position);
            return;
    }
}

void ReadValue(PdAuthServerControl& control, const unsigned char* buffer, unsigned long length,
               unsigned long& position) {
    switch (control.type) {
        case PdAuthControlType_Number:
            control.SetNumber(PdReadFromByteStream<int32_t>(buffer, length, position, 0));
            return;
        case PdAuthControlType_Toggle:
            // A toggle whose byte is missing reads as on, while numbers and dates fall back to
            // zeros and texts to empty.
            control.value[0] = PdReadFromByteStream<uint8_t>(buffer, length, position, 1);
            return;
        case PdAuthControlType_DateTime:
            control.SetDateTime(ReadDateTime(buffer, length, position));
            return;
        default:
            control.SetTextValue(PdReadFromByteStream<std::string>(buffer, length, position, ""));
            return;
    }
}

}  // namespace

bool PdEncodeRelayServerSettings(const std::vector<PdAuthServerControl>& controls,
                                 unsigned char* buffer, unsigned long length) {
    // Clearing comes before the length check, so the buffer is zeroed even when the length is
    // refused. The zeros also fix the bytes after the last control, making equal controls give
    // equal blocks.
    if (buffer != nullptr) std::memset(buffer, 0, length);
    if (length > kMaxLength) return false;
    unsigned long position = 0;
    const size_t count = std::min(controls.size(), kPdAuthMaxControls);
    // This is the number of controls offered, capped at the maximum, not the number that fit;
    // after a cut the block can announce more controls than it holds.
    PdWriteToByteStream(static_cast<uint16_t>(count), buffer, length, position);
    // The position moves past the length when a control does not fit. That ends the loop and makes
    // the final comparison return false.
    for (size_t i = 0; i < count && position < length; ++i) {
        const PdAuthServerControl& control = controls[i];
        PdWriteToByteStream(static_cast<uint8_t>(control.type), buffer, length, position);
        PdWriteToByteStream(control.Id(), buffer, length, position);
        WriteValue(control, buffer, length, position);
    }
    return position <= length;
}

bool PdDecodeRelayServerSettings(const unsigned char* buffer, unsigned long length,
                                 std::vector<PdAuthServerControl>& controls) {
    controls.clear();
    if (length > kMaxLength) return false;
    unsigned long position = 0;
    const uint16_t count = PdReadFromByteStream<uint16_t>(buffer, length, position, 0);
    // Refused before anything is read, so the caller gets an empty list.
    if (count > kPdAuthMaxControls) return false;
    for (uint16_t i = 0; i < count && position < length; ++i) {
        PdAuthServerControl control;
        // The zeroed control has no selection options. The block stores only the chosen text, so a
        // decoded selection cannot check a new choice by itself.
        std::memset(&control, 0, sizeof control);
        control.type =
            PdReadFromByteStream<uint8_t>(buffer, length, position, PdAuthControlType_OtherText);
        const std::string id = PdReadFromByteStream<std::string>(buffer, length, position, "");
        // A stored id may be longer than the field. The copy cuts it at a character boundary,
        // while the position has already passed the whole id, so the value is still read from its
        // right place.
        TvUtf8Copy(control.id, id.c_str(), sizeof control.id);
        ReadValue(control, buffer, length, position);
        controls.push_back(control);
    }
    // On false the controls read so far stay in the list, with fallbacks for what was missing.
    return position <= length;
}

std::string PdAuthDateTimeToString(const PdAuthDateTime& dateTime) {
    // Widening to int makes the one-byte fields print as numbers instead of characters.
    const int parts[] = {dateTime.year,           dateTime.month,  dateTime.day,
                         dateTime.hour,           dateTime.minute, dateTime.timeZoneHours,
                         dateTime.timeZoneMinutes};
    std::string text;
    for (int part : parts) {
        if (!text.empty()) text += ',';
        text += TvConvertToString(part);
    }
    return text;
}

std::string PdAuthControlToString(const PdAuthServerControl& control) {
    switch (control.type) {
        case PdAuthControlType_Number:
            return TvConvertToString(static_cast<int>(control.Number()));
        case PdAuthControlType_Toggle:
            return control.value[0] != 0 ? "true" : "false";
        case PdAuthControlType_DateTime:
            return PdAuthDateTimeToString(control.DateTime());
        default:
            return control.TextValue();
    }
}

void PdAuthControlFromString(PdAuthServerControl& control, const std::string& text) {
    switch (control.type) {
        case PdAuthControlType_Number: {
            int number;
            // The control is written only after a successful conversion, so "abc" leaves an
            // earlier -42 in place.
            if (TvConvertFromString(text, number)) control.SetNumber(number);
            return;
        }
        case PdAuthControlType_Toggle:
            control.value[0] = PdTextToBool(text) ? 1 : 0;
            return;
        case PdAuthControlType_DateTime:
            return;
        case PdAuthControlType_Selection:
            for (size_t i = 0; i < control.OptionCount(); ++i) {
                const PdAuthSelectionOption option = control.Option(i);
                // The bounded length keeps the comparison inside the id array even if no zero ends
                // it.
                if (text == std::string(option.id, strnlen(option.id, sizeof option.id - 1))) {
                    control.SetTextValue(text);
                    return;
                }
            }
            return;
        default:
            control.SetTextValue(text);
            return;
    }
}

bool PdTextToBool(const std::string& text) {
    static constexpr char kTrue[] = "true";
    if (text.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        // Setting bit 0x20 lowers an ASCII letter: 'T' is 0x54 and becomes 0x74. Only the two
        // cases of a letter map to that letter, so no other character passes.
        if ((text[i] | 0x20) != kTrue[i]) return false;
    }
    return true;
}

PdUserAuthentication_e PdAuthTypeToUserAuthentication(PdUserAuthentication_e current,
                                                      std::uint32_t type) {
    switch (type) {
        case PdAuthType_e::kNone:
            return PdUserAuthentication_e::kOff;
        case PdAuthType_e::kDevice:
            return PdUserAuthentication_e::kMainBody;
        case PdAuthType_e::kServer:
            return PdUserAuthentication_e::kExternalServer;
        case PdAuthType_e::kMiddleServer:
            return PdUserAuthentication_e::kRelayServer;
        default:
            // A server setting does not survive an unrecognised type: RelayServer becomes Off,
            // whereas MainBody stays.
            return current == PdUserAuthentication_e::kOff ||
                           current == PdUserAuthentication_e::kMainBody
                       ? current
                       : PdUserAuthentication_e::kOff;
    }
}

bool PdMatchAuthServerInfo(PdAuthServerInfo& info, const PdCoreData& record) {
    const PdUserAuthentication_e authentication = record.Member<DtUserAuthentication>().Enum();
    if (authentication == PdUserAuthentication_e::kExternalServer) {
        const unsigned server = record.Member<DtUserAuthenticationServer>().Val();
        std::vector<PdAuthServer> servers;
        info.GetServers(servers);
        // With no servers listed this is false, whatever index the record holds.
        return std::any_of(servers.begin(), servers.end(),
                           [server](const PdAuthServer& s) { return s.index == server; });
    }
    if (authentication != PdUserAuthentication_e::kRelayServer) return true;

    const auto& stored = record.Member<DtRelayServerSettings>();
    std::vector<PdAuthServerControl> decoded;
    // A value that runs past the block's end reads as its fallback: the controls' count and
    // types decide the fit.
    static_cast<void>(PdDecodeRelayServerSettings(stored.Val(), sizeof stored, decoded));
    std::vector<PdAuthServerControl*> controls;
    info.GetControlPointers(controls);
    // Both counts must agree because the loops below index the two lists together. A block with
    // count 0 fits a description without controls.
    if (decoded.size() != info.GetControlCount() || decoded.size() != controls.size()) {
        return false;
    }
    // Types are compared by position and ids are not looked at. All of them are checked before the
    // first write, so a mismatch leaves the description as it was.
    for (size_t i = 0; i < decoded.size(); ++i) {
        if (decoded[i].type != controls[i]->type) return false;
    }
    for (size_t i = 0; i < decoded.size(); ++i) {
        // The pointers lead into the description, so this changes it directly. Going through text
        // applies the rules of PdAuthControlFromString: a selection is taken only if the described
        // control offers that id, and a date and time keeps the description's value.
        PdAuthControlFromString(*controls[i], PdAuthControlToString(decoded[i]));
    }
    return true;
}
