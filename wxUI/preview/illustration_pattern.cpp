#include "wxUI/preview/illustration_pattern.h"

namespace {

// The user-interface thread alone composes.
unsigned long g_compositions = 0;

}  // namespace

void illustration_detail::CountComposition() { ++g_compositions; }

unsigned long PdIllustrationCompositions() { return g_compositions; }
