#pragma once
// The stock pictures of the illustrations, held by name: each is looked up on its first use and
// kept, unchanged and shared, until the process exits. A name the resources lack is held as the
// null image; users test a picture before drawing it and copy it before changing it.

#include <wx/image.h>

// The held picture of that object name; the same object on every call.
const wxImage& PdHeldImage(const char* name);

// The transparent sheet canvas of the print preview and the image-shift illustration.
const wxImage& GetPreviewTargetImage(bool landscape);

// Page content for one cell of an N-up sheet; landscape is the cell's orientation. Six-up and
// nine-up cells show the 1/8 pictures.
const wxImage& GetShiftingContentImage1_1(bool landscape);
const wxImage& GetShiftingContentImage1_2(bool landscape);
const wxImage& GetShiftingContentImage1_4(bool landscape);
const wxImage& GetShiftingContentImage1_6(bool landscape);
const wxImage& GetShiftingContentImage1_8(bool landscape);
const wxImage& GetShiftingContentImage1_9(bool landscape);
const wxImage& GetShiftingContentImage1_16(bool landscape);

const wxImage& GetPreviewContentImage1_1(bool landscape);
const wxImage& GetPreviewContentImage1_2(bool landscape);
const wxImage& GetPreviewContentImage1_4(bool landscape);
const wxImage& GetPreviewContentImage1_6(bool landscape, bool booklet);
const wxImage& GetPreviewContentImage1_8(bool landscape, bool booklet);
const wxImage& GetPreviewContentImage1_9(bool landscape, bool booklet);
const wxImage& GetPreviewContentImage1_16(bool landscape, bool booklet);
