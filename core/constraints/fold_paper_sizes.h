#pragma once
// The paper-size limit of each fold kind, in the order in which the checks test the folds: the
// final page-size check and the fold rule's own remedies read the same list.

#include "core/constraints/size_catalogue.h"
#include "core/model/setting_enums.h"

struct PdFoldPaperSize {
    PdFold_e fold;
    PdPaperSizeConstraint_e constraint;
};

inline constexpr PdFoldPaperSize kPdFoldPaperSizes[] = {
    {PdFold_e::kCenterFold, PdPaperSizeConstraintCenterFold},
    {PdFold_e::kZFold, PdPaperSizeConstraintZFold},
    {PdFold_e::kZigZag, PdPaperSizeConstraintZigZag},
    {PdFold_e::kLetterFold, PdPaperSizeConstraintLetterFold},
    {PdFold_e::kDoubleParallel, PdPaperSizeConstraintDoubleParallel},
    {PdFold_e::kGateFold, PdPaperSizeConstraintGateFold},
    {PdFold_e::kMultiLetterFold, PdPaperSizeConstraintMultiLetterFold},
    {PdFold_e::kMultiCenterFold, PdPaperSizeConstraintMultiCenterFold},
};
