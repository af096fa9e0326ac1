#pragma once
// The pictures of the print preview's page numbers: the ten stock digits, and for a number of
// two or more digits its leading digits' picture merged with its last digit's, composed on the
// first request and held for the rest of the run.

#include <wx/image.h>

#include <cstddef>

// The number's picture; the reference stays valid until the process exits. The null image when
// a digit it needs is missing.
const wxImage& PageNumberImage(unsigned long number);

// How many numbers of two or more digits are held.
std::size_t PageNumberImagesHeld();
