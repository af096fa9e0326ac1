#pragma once
// The readers that carry one setting from a stored record, written by any build, into a record
// of this build, under that setting's entry of the stored record's layout description.
// Enumerations travel by option name, numbers by display divisor, texts and blocks by length.
// A reader writes its own member or nothing; an entry that does not fit the member (zero size or
// count, bytes outside the stored record, another width or signedness) leaves it as it was.

#include "core/model/core_data_members.h"
#include "core/serial/description_entry.h"

// An enumerated setting (E8, E16, E32): the stored index's option name, translated from its
// legacy form, picks the option of the same lower-cased name; without one the index keeps its
// distance from the end of the option list.
void DecodeCoreDataSingle(PdCoreData& record, PdCoreDataMember const& member,
                          unsigned char const* data, unsigned long length,
                          CoreDataDescriptionEntry const& entry);
// A numeric setting (U16, U32, I32): the stored number rescaled from the entry's display divisor
// to the definition's. A result that the member's width or sign cannot hold is not taken.
void DecodeCoreDataRange(PdCoreData& record, PdCoreDataMember const& member,
                         unsigned char const* data, unsigned long length,
                         CoreDataDescriptionEntry const& entry);
// A text (T, signed entries) or byte block (B, unsigned entries) of at most the member's
// capacity, zero-filled behind; a text keeps at most capacity - 1 characters.
void DecodeCoreDataArray(PdCoreData& record, PdCoreDataMember const& member,
                         unsigned char const* data, unsigned long length,
                         CoreDataDescriptionEntry const& entry);

// The reader of the member's storage kind.
void DecodeCoreDataMember(PdCoreData& record, PdCoreDataMember const& member,
                          unsigned char const* data, unsigned long length,
                          CoreDataDescriptionEntry const& entry);

// The readers of setting Dt.
template <typename Dt>
void DecodeCoreDataSingle(PdCoreData& record, unsigned char const* data, unsigned long length,
                          CoreDataDescriptionEntry const& entry) {
    DecodeCoreDataSingle(record, PdGetCoreDataMember<Dt>(), data, length, entry);
}
template <typename Dt>
void DecodeCoreDataRange(PdCoreData& record, unsigned char const* data, unsigned long length,
                         CoreDataDescriptionEntry const& entry) {
    DecodeCoreDataRange(record, PdGetCoreDataMember<Dt>(), data, length, entry);
}
template <typename Dt>
void DecodeCoreDataArray(PdCoreData& record, unsigned char const* data, unsigned long length,
                         CoreDataDescriptionEntry const& entry) {
    DecodeCoreDataArray(record, PdGetCoreDataMember<Dt>(), data, length, entry);
}
