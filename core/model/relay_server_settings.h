#pragma once
// The filled-in login controls of a relay server as the 884-byte setting DtRelayServerSettings,
// their text form, and the check that a record's authentication settings fit the printer.

#include "core/model/auth_server_info.h"
#include "core/model/setting_enums.h"

#include <string>
#include <vector>

class PdCoreData;

// Writes the count (at most six) and each control's type, id and value, big-endian, into the
// zero-filled buffer; a null buffer only measures. Controls that do not fit are left out.
// False when the length is above 65535 or the content did not fit.
[[nodiscard]] bool PdEncodeRelayServerSettings(const std::vector<PdAuthServerControl>& controls,
                                               unsigned char* buffer, unsigned long length);

// Reads the controls back; what the buffer lacks reads as that field's fallback. False, with no
// controls, for a length above 65535 or a count above six; false also when the content ran past
// the buffer.
[[nodiscard]] bool PdDecodeRelayServerSettings(const unsigned char* buffer, unsigned long length,
                                               std::vector<PdAuthServerControl>& controls);

// The value as text: texts as stored, numbers in decimal, toggles "true" or "false", a date and
// time as year, month, day, hour, minute, zone hours and zone minutes joined by ",".
std::string PdAuthControlToString(const PdAuthServerControl& control);
std::string PdAuthDateTimeToString(const PdAuthDateTime& dateTime);

// Sets the value from text. A date and time is never set from text; a selection takes only the
// id of one of its options; a number that is not one stays as it was.
void PdAuthControlFromString(PdAuthServerControl& control, const std::string& text);

// True only for "true" in any mix of cases.
bool PdTextToBool(const std::string& text);

// The DtUserAuthentication value for the printer's authentication type: None Off, Device
// MainBody, Server ExternalServer, MiddleServer RelayServer; another type keeps Off or MainBody
// and otherwise gives Off.
PdUserAuthentication_e PdAuthTypeToUserAuthentication(PdUserAuthentication_e current,
                                                      std::uint32_t type);

// Whether the record's authentication settings still fit the description: the chosen external
// server exists, or the stored relay-server controls have the described types, in which case
// the description takes their values. Any other authentication setting fits.
bool PdMatchAuthServerInfo(PdAuthServerInfo& info, const PdCoreData& record);
