#pragma once
// Values the rows of the output rules take back; the rows are keyed rows (keyed_rows.h).

#include "core/constraints/rules/keyed_rows.h"
