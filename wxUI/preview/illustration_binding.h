#pragma once
// How a settings panel shows an illustration in one of its image windows: found by name, its
// erase event ignored, its paint event drawing the picture of the application's record, and a
// changed value of any setting the picture depends on repainting it.

#include <functional>

#include "wxUI/binding/panel_base.h"
#include "wxUI/preview/illustration_windows.h"

// The caption a panel puts under a picture painted with one, from the record being edited.
using PdIllustrationCaptionFunction = std::function<PdIllustrationCaption(const PdCoreData&)>;

// Binds the panel's image window of that name as its illustration row says; the window, or
// null when the panel has no such window or no illustration is shown under that name.
wxWindow* PdBindIllustrationWindow(Base4Panels& panel, const char* name,
                                   PdIllustrationCaptionFunction caption = {});
