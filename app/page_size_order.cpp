#include "app/page_size_order.h"

#include "app/field_text.h"
#include "core/model/setting_enums.h"

namespace {

int OrderGroup(PdPageSizeData const& entry) {
    if (entry.pageSize != sc_nNoPageSize) return 0;
    switch (static_cast<int>(entry.type)) {
        case 1:
            return 1;  // from the printer
        case 0:
            return 2;  // the user's
        default:
            return 3;  // built in
    }
}

}  // namespace

bool PdPageSizeDataLess(PdPageSizeData const& a, PdPageSizeData const& b) {
    int const groupA = OrderGroup(a);
    int const groupB = OrderGroup(b);
    if (groupA != groupB) return groupA < groupB;
    return PdFieldText(a.name, sizeof a.name).CmpNoCase(PdFieldText(b.name, sizeof b.name)) < 0;
}
