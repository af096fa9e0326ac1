#pragma once
// Where the single staple of no given side (1Staple) goes: to the binding edge. For a top
// binding the outputs differ, each as its own format defines the choice: the job's PJL FINISH
// takes the right corner, a per-page PJL value and the PPD choice the left one.

#include "core/model/setting_enums.h"

enum class PdCornerStapleOutput_e : unsigned char { JobPjl, PerPagePjl, Ppd };

// k1StapleLeft or k1StapleRight.
constexpr PdStaple_e PdCornerStaple(PdBinding_e binding, PdCornerStapleOutput_e output) {
    if (binding == PdBinding_e::kLeft) return PdStaple_e::k1StapleLeft;
    if (binding == PdBinding_e::kRight) return PdStaple_e::k1StapleRight;
    return output == PdCornerStapleOutput_e::JobPjl ? PdStaple_e::k1StapleRight
                                                    : PdStaple_e::k1StapleLeft;
}
