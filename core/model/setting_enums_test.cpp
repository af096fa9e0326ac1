// The generated enumerators: each option's index under its name, scoped per setting (two
// settings' kNone do not clash), and wide enough for any stored value.

#include "core/model/setting_enums.h"

#include <type_traits>

#include "core/model/setting_values.h"

static_assert(PdNumberOf(PdStaple_e::kNone) == 0 && PdNumberOf(PdStaple_e::k1StapleLeft) == 1 &&
              PdNumberOf(PdStaple_e::k2StaplesNarrow) == 7);
static_assert(PdNumberOf(PdPunch_e::kNone) == 0 && PdNumberOf(PdPunch_e::k2Holes) == 1);
static_assert(PdNumberOf(PdUserAuthentication_e::kRelayServer) == 3);
static_assert(PdNumberOf(PdStapler_e::kNone) == 0);
static_assert(std::is_same_v<std::underlying_type_t<PdStaple_e>, unsigned int>);
