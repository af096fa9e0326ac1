#include "app/listeners.h"

#include <algorithm>

bool PrinterDriverFunctor::HasTargetObject(void const* object) const {
    if (object == nullptr) return false;
    std::list<void const*> targets;
    GetTargetObjects(targets);
    return std::find(targets.begin(), targets.end(), object) != targets.end();
}
