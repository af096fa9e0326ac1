#pragma once
// The converters of what is printed on or around the job's sheets: date/time stamp, colour
// patch, job information with its switches, header page, page and set numbering, the per-page
// and form repeats, the forms laid over the job, the jobs put before and after it, and the
// e-mail notice. They write only; reading a header changes nothing.

#include "core/pdl/pjl_special.h"

PjlPlainConverter_t ConvertPjlDateStamp;
PjlPlainConverter_t ConvertPjlColorPatch;
PjlPlainConverter_t ConvertPjlJobInfo;
PjlPlainConverter_t ConvertPjlHeaderPage;
PjlPlainConverter_t ConvertPjlPageNumbering;
PjlPlainConverter_t ConvertPjlSetNumbering;
PjlPlainConverter_t ConvertPjlPageSpecificRepeat;
PjlPlainConverter_t ConvertPjlFormRepeat;
PjlPlainConverter_t ConvertPjlJobForm;
PjlPlainConverter_t ConvertPjlPrepend;
PjlPlainConverter_t ConvertPjlAppend;
PjlPlainConverter_t ConvertPjlSendEMail;
