// The generated enumerators: each option's index under its name, scoped per setting (two
// settings' kNone do not clash), and wide enough for any stored value.

#include "core/model/setting_enums.h"

#include <type_traits>

static_assert(PdStaple_e::kNone == 0 && PdStaple_e::k1StapleLeft == 1 &&
              PdStaple_e::k2StaplesNarrow == 7);
static_assert(PdPunch_e::kNone == 0 && PdPunch_e::k2Holes == 1);
static_assert(PdUserAuthentication_e::kRelayServer == 3);
static_assert(PdStapler_e::kNone == 0);
static_assert(std::is_same_v<std::underlying_type_t<PdStaple_e>, unsigned int>);
