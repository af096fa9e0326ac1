#pragma once
// The pictures the settings panels show beside their controls, composed from the settings record
// and the stock images and cached by the settings they depend on (illustration_traits.h lists
// them). The sized ones come fitted into the box they are drawn into.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "core/model/core_data.h"

wxImage CreatePosterPrintImage(const PdCoreData& core);
wxImage CreatePerfectBindingImage(const PdCoreData& core);
// The front and back cover side by side; one white pixel when either picture is missing.
wxImage CreateCoverImage(const PdCoreData& core);
wxImage CreateFormsImage(const PdCoreData& core);
wxImage CreateCutMarksImage(const PdCoreData& core, const wxSize& box);
wxImage CreatePrintPositionImage(const PdCoreData& core, const wxSize& box);
wxImage CreateShiftingImage(const PdCoreData& core, const wxSize& box);
wxImage CreateCollateImage(const PdCoreData& core);
// The fold, or the picture of no fold when the settings name no picture.
wxImage CreateFoldImage(const PdCoreData& core);
