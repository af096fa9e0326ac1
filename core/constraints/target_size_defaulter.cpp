#include "core/constraints/target_size_defaulter.h"
#include "core/model/paper_numberings.h"

Defaulter::Defaulter() = default;

PdFinalPageSize Defaulter::MakeTestFinalPageSize(PdCoreData const& core,
                                                 PdTargetPaperSize_e target) const {
    return PdGetFinalPageSize(
        core.Member<DtPageSize>().Enum(), core.Member<DtCustomPageSizeWidth>().Val(),
        core.Member<DtCustomPageSizeHeight>().Val(), core.Member<DtPageSizeName>().Val(),
        core.Member<DtPageSizeType>().Enum(), core.Member<DtFeedDir>().Enum(), target, 0, 0,
        nullptr, PdEnumOfNumber<PdPageSize_e>(core.Member<DtMainPaperProfileSize>().Val()),
        core.Member<DtMainPaperProfileWidth>().Val(), core.Member<DtMainPaperProfileHeight>().Val(),
        PdEnumOfNumber<PdFeedDir_e>(core.Member<DtMainPaperProfileFeedDir>().Val()),
        core.Member<DtLayout>().Enum(), core.Member<DtNUpCount>().Enum(),
        core.Member<DtOrientation>().Enum(), core.Member<DtBinding>().Enum(),
        core.Member<DtStaple>().Enum(), core.Member<DtPunch>().Enum(), core.Member<DtFold>().Enum(),
        PdGetPaperSizeAccuracy_Exact);
}
