#pragma once

#include "calc/Extended.h"

// Checks the text FormatNumber prints for value: its form ("-", digits, one
// point, "E" and exponent; at most 15 significant digits, no trailing zero
// after the point) and, where a double can hold it, that the text read back
// with ParseNumber prints the same text again and lies within the rounding
// to 15 digits of value. Aborts when a check fails.
void CheckPrintedValue(calc::Extended value);
