#pragma once
// The named values of the numberings that paper_conversions.h declares: the trays in one
// numbering, the accuracy of a standard size and the paper profiles by use.

#include "core/model/paper_conversions.h"

// All trays in one numbering: the bypass tray, the post-inserter trays and the perfect binder's
// cover tray after the five trays.
enum PdUniversalTray_e : unsigned int {
    PdUniversalTray_Auto = 0,
    PdUniversalTray_Tray1 = 1,
    PdUniversalTray_Tray2 = 2,
    PdUniversalTray_Tray3 = 3,
    PdUniversalTray_Tray4 = 4,
    PdUniversalTray_Tray5 = 5,
    PdUniversalTray_MBT = 6,
    PdUniversalTray_PITray1 = 7,
    PdUniversalTray_PITray2 = 8,
    PdUniversalTray_PBTray = 9,
    PdUniversalTray_None = 10,
};

// The exact sizes, or the sizes of the PostScript point dimensions (either points value).
enum PdGetPaperSizeAccuracy_e : unsigned int {
    PdGetPaperSizeAccuracy_Exact = 0,
    PdGetPaperSizeAccuracy_Points = 1,
    PdGetPaperSizeAccuracy_PointsToo = 2,
};

// Which paper profile: the main paper's or a cover's.
enum PaperProfileFeatures_e : unsigned int {
    PaperProfileFeatures_MainPaper = 0,
    PaperProfileFeatures_FrontCover = 1,
    PaperProfileFeatures_BackCover = 2,
    PaperProfileFeatures_PIFrontCover = 3,
    PaperProfileFeatures_PIBackCover = 4,
};
