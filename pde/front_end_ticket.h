#pragma once
// The print settings the front-end keeps per queue in the user's preferences, so that the next
// job on the queue starts from the last one's settings.

#include <string>

#include "pde/pde_plugin.h"

// The preferences domain of the tickets.
inline constexpr char kPdeTicketDomain[] = "com.tavro.qrzv.lyn4080.pde";

// The queue's stored print settings; empty when none are stored. Stored values that are not
// text come back as such.
PdePrintSettings PdeLoadTicket(std::string const& queue);

// Stores the text values of the print settings for the queue. Why they could not be written,
// naming the file and the system's reason; empty when they were.
[[nodiscard]] std::string PdeStoreTicket(std::string const& queue,
                                         PdePrintSettings const& settings);
