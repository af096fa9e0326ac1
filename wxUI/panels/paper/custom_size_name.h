#pragma once
// The name under which a paper profile's size is registered as a custom paper: the profile's
// name, or that name with " (2)", " (3)" ... when a paper of the name is listed already. Names
// are compared as they are stored: at most 127 bytes, cut on a character boundary.

#include <list>
#include <string>

struct PdPageSizeData;
struct PdPaperProfileData;

// Longest stored name in bytes.
inline constexpr std::size_t kPdCustomSizeNameBytes = 127;

// The first free name (empty when every suffix up to 9999 is taken, or without a profile);
// true when a listed paper of the profile's name, or of a suffixed name tried before the free
// one, has the profile's size to a tenth of a millimetre.
bool MakeUniqueCustomSizeName(PdPaperProfileData const* profile,
                              std::list<PdPageSizeData> const& papers, std::string& name);
