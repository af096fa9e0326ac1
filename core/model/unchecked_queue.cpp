#include "core/model/unchecked_queue.h"

namespace {

std::string PolicyFix(std::string_view name, std::string_view unknown) {
    return "give it the driver's policy with lpadmin -p " +
           std::string(name.empty() ? unknown : name) + " -o printer-op-policy=" + kPdDriverPolicy;
}

}  // namespace

std::string PdUncheckedQueueText(std::string_view queue) {
    return "the queue does not check who sends its jobs: " + PolicyFix(queue, "QUEUE");
}

std::string PdUncheckedClassText(std::string_view className) {
    return "the class " + std::string(className) +
           " that the job came through does not check who sends its jobs: " +
           PolicyFix(className, "CLASS");
}
