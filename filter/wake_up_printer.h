#pragma once
// Waking a print queue's printer before a job reaches it.

#include "util/wake_on_lan.h"

// Sends a Wake-on-LAN packet to the MAC address stored for the queue in the printer address
// file. Nothing for a null or empty name, a queue without an entry or an all-zero address.
void PdWakeUpPrinter(const wchar_t* queue);
void PdWakeUpPrinter(const wchar_t* queue, const TvWakeOnLanTargets& targets);
