#pragma once
// The print preview: three sheets of the finished stack fanned over a background, with their page
// thumbnails, page numbers, finishing marks and turned-up corners, grey for a greyscale job.
// Composed once per combination of its settings (AddPrintPreviewTraits) and final paper size,
// and fitted into each box it is asked for.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "core/model/core_data.h"
#include "wxUI/preview/illustration_keys.h"

// The preview of the record in a clear frame, fitted into the box.
wxImage PrintPreviewImage(const PdCoreData& core, const wxSize& box);

// The preview of the key's settings before it is fitted, composed anew; the strips are fitted to
// the final paper size of core.
wxImage ComposePrintPreview(const PrintPreviewImageKey& key, const PdCoreData& core);

// Stretches or shrinks a punch, staple or stitch strip drawn for A4 to the record's final paper
// along the edge it runs on; its thickness never grows. Unchanged when the paper has a side of 0;
// the null image when scaling leaves nothing.
void FitStripToPaper(wxImage& strip, const PdCoreData& core);

// Makes the part of the rectangle inside the image black and fully transparent.
void ClearImageRect(const wxRect& rect, wxImage& image);
