#include "core/model/unchecked_queue.h"

std::string PdUncheckedQueueText(std::string_view queue) {
    return "the queue does not check who sends its jobs: give it the driver's policy with "
           "lpadmin -p " +
           std::string(queue.empty() ? "QUEUE" : queue) +
           " -o printer-op-policy=" + kPdDriverPolicy;
}
