#pragma once
// The finishing converters, where one setting does not simply map to one line: staple and
// saddle stitch, punch, ring-binding faces, fold with its direction, crease, slit, the
// perfect-bind paper size, copies with collation, the page loops and offset output. They
// write only; reading a header changes nothing. Also the per-page set value: the
// comma-separated description of one inserted or specially printed sheet.

#include <list>
#include <string>

#include "core/model/media_data.h"
#include "core/pdl/pjl_special.h"

PjlPlainConverter_t ConvertPjlStaple;
PjlPlainConverter_t ConvertPjlPunch;
PjlPlainConverter_t ConvertPjlPrintedSideFirst;
PjlPlainConverter_t ConvertPjlPrintedSideLast;
PjlPlainConverter_t ConvertPjlFold;
PjlPlainConverter_t ConvertPjlCrease;
PjlPlainConverter_t ConvertPjlSlit;
PjlPlainConverter_t ConvertPjlPerfectBindPaperSize;
PjlPlainConverter_t ConvertPjlNumCopies;
PjlPlainConverter_t ConvertPjlBookletSplittingPages;
PjlPlainConverter_t ConvertPjlDivideOutputPages;
PjlPlainConverter_t ConvertPjlOffset;

// The longest pages text a per-page set value carries.
inline constexpr std::size_t kMaxPerPageSetPages = 130;

// The 13 fields of one per-page set: print type, binding, duplex, tray and its media (from
// `media` when given), tab, staple, punch, "END"/"CONT" and the pages. Empty when the binding
// word is null or empty, or the pages text is null or longer than 130 bytes.
std::string PjlPerPageSetValue(PdPPSPrintType_e printType, char const* bindingWord, int tray,
                               PdTPPSTabType_e tab, PdPPSStaple_e staple, PdPPSPunch_e punch,
                               PdPPSFinishStapling_e last, char const* pages,
                               PdCoreData const& record, PdMediaData const* media);
// Appends the value when it is not empty.
void AppendPjlPerPageSetValue(PdPPSPrintType_e printType, char const* bindingWord, int tray,
                              PdTPPSTabType_e tab, PdPPSStaple_e staple, PdPPSPunch_e punch,
                              PdPPSFinishStapling_e last, char const* pages,
                              PdCoreData const& record, PdMediaData const* media,
                              std::list<std::string>& values);
