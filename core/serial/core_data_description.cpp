#include "core/serial/core_data_description.h"

#include "core/serial/core_data_description_text.h"

std::string GetCoreDataDescription() {
    return {kPdCoreDataDescription, sizeof kPdCoreDataDescription - 1};
}
