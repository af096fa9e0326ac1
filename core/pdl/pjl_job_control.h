#pragma once
// The converters of who prints and how the job is held, stored or proofed, with the secrets
// that go with it: account-track department and password, the job comment, the folder of a
// PDF/VT job's external files, the PDF password and the output method. Every password leaves
// encrypted. They write only; reading a header changes nothing. Those that write a password
// answer false when it cannot be encrypted, the lines before it written and none after.

#include "core/pdl/pjl_special.h"

// Definition-first form; each uses its own definition and ignores the flag.
void ConvertPjlAccountTrackDepartmentName(PdStringFeature const& feature, PjlPairs const* pairs,
                                          PdCoreData* recordToSet, std::string* out,
                                          PdCoreData const* recordToWrite, PjlJobKind kind,
                                          int indexInfoFlag);
[[nodiscard]] bool ConvertPjlAccountTrackPassword(PdStringFeature const& feature,
                                                  PjlPairs const* pairs, PdCoreData* recordToSet,
                                                  std::string* out, PdCoreData const* recordToWrite,
                                                  PjlJobKind kind, int indexInfoFlag);
void ConvertPjlJobComment(PdStringFeature const& feature, PjlPairs const* pairs,
                          PdCoreData* recordToSet, std::string* out,
                          PdCoreData const* recordToWrite, PjlJobKind kind, int indexInfoFlag);
void ConvertPjlPdfVt2FilePath(PdStringFeature const& feature, PjlPairs const* pairs,
                              PdCoreData* recordToSet, std::string* out,
                              PdCoreData const* recordToWrite, PjlJobKind kind, int indexInfoFlag);
[[nodiscard]] bool ConvertPjlPdfPassword(PdStringFeature const& feature, PjlPairs const* pairs,
                                         PdCoreData* recordToSet, std::string* out,
                                         PdCoreData const* recordToWrite, PjlJobKind kind,
                                         int indexInfoFlag);

[[nodiscard]] bool ConvertPjlOutputMethod(PjlPairs const* pairs, PdCoreData* recordToSet,
                                          std::string* out, PdCoreData const* recordToWrite,
                                          PjlJobKind kind);
