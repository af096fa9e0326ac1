#pragma once
// A queue on which cupsd does not check who sends a job (it lacks the driver's policy): a job's
// user there is any name a client claims, so its sealed secrets are neither sealed nor opened.

#include <string>
#include <string_view>

// The policy the driver's queues name: printer-op-policy=corvalith.
inline constexpr char kPdDriverPolicy[] = "corvalith";

// The cause and the fix, naming the queue (QUEUE when it is not known).
std::string PdUncheckedQueueText(std::string_view queue);
// The same for a class the job came through, whose policy is the one cupsd checked.
std::string PdUncheckedClassText(std::string_view className);
