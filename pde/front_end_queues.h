#pragma once
// The CUPS queues corvalith-print and the desktop's settings entry can work on.

#include <optional>
#include <string>
#include <vector>

// "cannot reach the CUPS server SERVER (is cupsd running?)" when the server does not answer;
// empty when it does.
std::string PdeCupsUnreachable();

// The default destination as lp takes it (LPDEST, PRINTER, lpoptions -d, the server's default);
// none when there is none.
std::optional<std::string> PdeDefaultQueue();

// The queue's operation policy (printer-op-policy) as the server names it; none when it does
// not say.
std::optional<std::string> PdeQueueOpPolicy(std::string const& queue);

// The queues whose PPD is the driver's, in the server's order.
std::vector<std::string> PdeDriverQueues();

// The queue whose settings the desktop's settings entry opens: the default destination when it is
// one of the driver's queues, else the only one of them; none when the user must choose (several,
// or none at all).
std::optional<std::string> PdeQueueForSettings(std::vector<std::string> const& driverQueues,
                                               std::optional<std::string> const& defaultQueue);

// What to do about queues when none was given: "the queues of the driver: A, B" or, with none,
// how to add one.
std::string PdeDriverQueuesText(std::vector<std::string> const& queues);
