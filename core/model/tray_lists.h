#pragma once
// The stored form of the per-page settings and per-page forms lists inside their record
// members, the sort order of per-page settings and the per-page forms as text lines.

#include <list>
#include <string>

#include "core/model/byte_stream.h"
#include "core/model/core_data.h"
#include "core/model/tray_data.h"

using PdFormRanges_t = std::list<PdRangeOf<unsigned int>>;
using PdTrayRanges_t = std::list<PdRangeOf<PdTrayData>>;

// Writes the list (null buffer: only measures); `next`, when given, receives the first entry
// not written completely. True when everything fit. Buffers above 65,535 bytes are refused.
[[nodiscard]] bool PdEncodeFromList(PdFormRanges_t const& list, unsigned char* buffer,
                                    unsigned long length, PdFormRanges_t::const_iterator* next);
[[nodiscard]] bool PdEncodeFromList(PdTrayRanges_t const& list, unsigned char* buffer,
                                    unsigned long length, PdTrayRanges_t::const_iterator* next);

// Replaces the list by the stored one; false when the data ended early or is too long.
[[nodiscard]] bool PdDecodeToList(unsigned char const* data, unsigned long length,
                                  PdFormRanges_t& list);
// `tabImageShift` strips tab details; `withoutColourName` reads the older form without the
// custom colour name.
[[nodiscard]] bool PdDecodeToList(unsigned char const* data, unsigned long length,
                                  PdTrayRanges_t& list, bool tabImageShift, bool withoutColourName);

void WriteSubTabData(PdTabSubData const& tab, unsigned char* buffer, unsigned long length,
                     unsigned long& position);
// Does nothing for null data.
void ReadSubTabData(PdTabSubData& tab, unsigned char const* data, unsigned long length,
                    unsigned long& position);

// The leading 16-bit count of a stored list; 0 for an empty member.
template <typename Dt>
unsigned long PdGenericGetCount(Dt const& member) {
    unsigned long position = 0;
    return PdReadFromByteStream<unsigned short>(member.Val(), Dt::kSize, position, 0);
}
unsigned long PdGetCount(DtPageSpecificForms const& member);

// Blank sheets before the first page first, entries without pages next, then by first page
// (tab sheets inserted before, blank sheets after the page, others, tab sheets inserted after),
// then by range.
bool operator<(PdRangeOf<PdTrayData> const& a, PdRangeOf<PdTrayData> const& b);

// Decodes the record's per-page forms and appends lines "form:1:pages" of at most 256
// characters; true when fewer than 4 lines result.
[[nodiscard]] bool PdGetPageSpecificFormsLines(PdCoreData const& record, PdFormRanges_t& forms,
                                               std::list<std::string>& lines);

// Whether the two entries store the same bytes: every field, the tab data, the inserted sheets
// and the pages.
bool PdArePpsEntriesEqual(PdRangeOf<PdTrayData> const& a, PdRangeOf<PdTrayData> const& b);
