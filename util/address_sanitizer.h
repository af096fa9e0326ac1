#pragma once
// TV_ADDRESS_SANITIZER is defined when AddressSanitizer is on: GCC says so by a macro, clang by a
// feature test.

#if defined(__SANITIZE_ADDRESS__)
#define TV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TV_ADDRESS_SANITIZER 1
#endif
#endif
