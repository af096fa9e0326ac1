#pragma once
// The binding a box of sealed secrets holds before its runs, made by hand for tests and fuzz
// targets that seal runs of their own: the owner, the blanked record's digest, the time.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/core_data.h"
#include "util/sha256.h"

namespace sealed_secrets_test {

inline std::string BindingOf(PdCoreData const& blank, std::string_view owner,
                             std::int64_t sealedAt) {
    std::string binding;
    binding += static_cast<char>((owner.size() >> 8) & 0xFF);
    binding += static_cast<char>(owner.size() & 0xFF);
    binding += owner;
    unsigned char digest[32];
    Sha256Digest(&blank, static_cast<int>(sizeof blank), digest);
    binding.append(reinterpret_cast<char const*>(digest), sizeof digest);
    for (int shift = 56; shift >= 0; shift -= 8)
        binding += static_cast<char>((static_cast<std::uint64_t>(sealedAt) >> shift) & 0xFF);
    return binding;
}

}  // namespace sealed_secrets_test
