#pragma once
// A job printed from an ordinary application brings no settings record: its choices arrive as
// marked PPD options and standard job attributes. They are taken into the record through the
// rules, so that the PJL header, the embedded record and the feature code agree.

#include <cups/cups.h>
#include <cups/ppd.h>

#include <list>
#include <string>
#include <vector>

#include "core/model/core_data.h"
#include "core/model/data_trait.h"

// Whether the record is new, and takes the queue's defaults, or one the user kept from an
// earlier job (corvalith-print's), whose choices are watched and whose grey scale a "color"
// undoes.
enum class PdQueueDefaults_e { Take, Leave };

// The marked choices of the PPD (installable options aside) that the record does not already
// state, in the PPD's order dependency: first the queue's defaults (the defaults of the queue's
// PPD that differ from the driver's), then the choices CUPS marked for the job's standard
// attributes ("finishings", "print-color-mode") and the filter's own mapping of "sides" and
// "print-color-mode" (its "monochrome"), last the PPD choices the job names itself. A choice the
// job names that only restates the record asks for nothing. Choices that no setting stands for
// are passed over; the rules repair what they refuse. Returns one line for each choice asked
// for that the record does not state in the end, with the later choice whose rule changed it
// ("VULayout: Booklet changed to None by the rule of VUDuplex=False"), or else the setting
// whose rules refused it ("... by the rules of DateStyle"). Into a kept record (Leave) the
// choices it states count as asked for before the job's.
std::vector<std::string> ApplyJobChoices(PdCoreData& record, ppd_file_t* ppd, int count,
                                         cups_option_t* options,
                                         std::list<PdDataTraitReference>& changed,
                                         PdQueueDefaults_e queueDefaults = PdQueueDefaults_e::Take);

// The number of copies CUPS gives the filter (its fourth argument): the record's number of copies
// when it lies in the setting's range, so that the record says what the job's code makes.
void ApplyJobCopies(PdCoreData& record, char const* copies,
                    std::list<PdDataTraitReference>& changed);
