#pragma once
// The job options corvalith-print takes as lp does ("sides", "print-color-mode", the printer's
// PPD options) go into the settings record the job carries, through the filter's own reading of
// a job's options, so that a choice means the same on both ways of printing.

#include <string>
#include <vector>

#include "pde/front_end_job.h"
#include "pde/pde_plugin.h"

// Why the option is not one corvalith-print passes to the record, with what it takes; empty when
// it is: a standard attribute with one of its values, or an option of the queue's PPD with one of
// its choices. Quotes only the value of a PPD option, whose choices are no secrets.
std::string PdeCheckJobChoice(ppd_file_t* ppd, std::string const& queue, std::string const& name,
                              std::string const& value);

// Takes the options (media and orientation included) into the record of the print settings:
// the queue's default duplex and, when the settings hold no record yet (the defaults stand in
// for it), the queue's defaults first, then the options; the record is marked as prepared, as
// the settings dialog leaves it. Returns the choices the rules changed, one line each.
std::vector<std::string> PdeApplyJobChoices(PdePrintSettings& settings, ppd_file_t* ppd,
                                            PdeJobOptions const& options);
