/*
 * Keeps the step count per thread, so reading it needs no lock.
 */
#include "core/constraints/constrained_set_ex.h"

thread_local constinit std::size_t g_pdConstrainedSetExSteps = 0;

std::size_t PdGetConstrainedSetExCount() { return g_pdConstrainedSetExSteps; }
