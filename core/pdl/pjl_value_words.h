#pragma once
// The fixed value words of the printer's PJL vocabulary for tray, media, paper-size, feed
// direction, on/off and custom-field values. A value outside a table gives its fallback word.

#include <string>

// A certificate-server custom field's type: "NUMERIC", "TOGGLE", "DATEANDTIME1",
// "STATICSELECT", else "STRING".
std::string PjlCustomFieldTypeWord(int type);
// A DtPageSize value: the size's PJL code, "CUSTOM" for 26 and for a size without one.
std::string PjlPageSizeWord(int pageSize);
// A DtTargetPaperSize value: "AUTO" for 28, else the size's PJL code or "CUSTOM".
std::string PjlTargetPaperSizeWord(int size);
// A universal tray number: "TRAY1" ... "PBTRAY", "AUTO" for 0 and unknown trays.
std::string PjlTrayWord(int tray);
std::string PjlMediaTypeWord(int type);
std::string PjlMediaWeightWord(int weight);
// A user-defined colour (13) without a name (given but empty) is sent as "NOSET" unless
// keepUserDefine holds.
std::string PjlMediaColorWord(int color, char const* customName, bool keepUserDefine);
// "ON" for 1, "OFF" for anything else.
std::string PjlOnOffWord(int value);
// "LEF" for 1, "SEF" for 2, else "AUTO".
std::string PjlFeedDirWord(int feedDirection);
