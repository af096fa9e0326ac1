#pragma once
// The cut-marks illustration's parts: where the marks of a sheet lie, the corner and centre
// marks, the grey frames through the corner marks and the trim lines. Everything is drawn on
// the upright paper; x grows to the right, y downwards, divisions truncate.

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include "core/model/core_data.h"
#include "wxUI/preview/illustration_keys.h"

// What one kind of marks is placed by.
enum CutMarkPlacementMode : int {
    kCutMarkCornersMode = 0,
    kCutMarkFramesMode = 1,
    kTrimLineMode = 2,
    kTrimLineWithMarginMode = 3,
};

struct CutMarkPlacement {
    wxImage corner;                  // the top-left corner mark
    wxPoint sheetTopLeft;            // A
    wxPoint sheetBottomRight;        // B
    wxPoint secondRowTopLeft;        // R
    wxPoint firstRowBottomRight;     // D
    wxPoint secondColumnTopLeft;     // E, at R's height
    wxPoint firstColumnBottomRight;  // F, at D's height
    int rowStep = 0;                 // between the rows of an eight-up sheet
    bool onePerSheet = true;         // only the whole sheet is marked or framed
    wxColour lineColour{0, 0, 0, 255};
    bool solidLine = true;
};

void ComputeCutMarkPlacement(const CutMarksImageKey& key, const wxImage& paper, bool portrait,
                             int mode, CutMarkPlacement& placement);

// The picture of the key's settings, composed anew (CreateCutMarksImage caches it).
wxImage ComposeCutMarksImage(const CutMarksImageKey& key);

// The corner marks of the sheet and, per page, of its cells, then their grey frames.
void DrawCutMarkCorners(const CutMarksImageKey& key, wxImage& paper, bool portrait);
// The two marks at the middle of the left and right edges.
void DrawCutMarkCentreMarks(const CutMarksImageKey& key, wxImage& paper, bool portrait);
// Outlines through the corner marks (mode 1) or the trim lines (modes 2 and 3).
void DrawCutMarkFrames(const CutMarksImageKey& key, wxImage& paper, bool portrait, int mode);

// The marks panel's icon of the record's mark type: its corner mark turned to the bottom right,
// made once and held for the run.
const wxImage& GetCutMarkCornerIcon(const PdCoreData& core);

// The caption and icon the marks panel shows under the picture: the mark type's label with its
// corner, else the trim-line size (when trim lines are drawn from the size setting), else a
// blank; the last two with the picture of no corner.
struct CutMarksCaption {
    wxString caption;
    const wxImage* icon;
};
CutMarksCaption ChooseCutMarksCaption(const PdCoreData& core, const wxString& markTypeLabel,
                                      const wxString& trimLineSizeText);
