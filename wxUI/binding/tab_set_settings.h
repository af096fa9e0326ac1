#pragma once
// The settings of tab set 1 and tab set 2 under one name each, so that the panel's steps are
// written once for both sets.

#include <string>

#include "core/model/core_data.h"

template <unsigned int SetIndex>
struct PdTabSetSettings;

template <>
struct PdTabSetSettings<0> {
    using Tray = DtTab1Tray;
    using PageSize = DtTab1PageSize;
    using NumOfTabs = DtTab1NumOfTabs;
    using SpaceAbove = DtTab1SpaceAbove;
    using Height = DtTab1Height;
    using SpaceBelow = DtTab1SpaceBelow;
    using FontName = DtTab1FontName;
    using FontBold = DtTab1FontBold;
    using FontItalic = DtTab1FontItalic;
    using FontSize = DtTab1FontSize;
    using LineSpacing = DtTab1LineSpacing;
    using Orientation = DtTab1Orientation;
    using Position = DtTab1Position;
    using TextPosition = DtTab1TextPosition;
};

template <>
struct PdTabSetSettings<1> {
    using Tray = DtTab2Tray;
    using PageSize = DtTab2PageSize;
    using NumOfTabs = DtTab2NumOfTabs;
    using SpaceAbove = DtTab2SpaceAbove;
    using Height = DtTab2Height;
    using SpaceBelow = DtTab2SpaceBelow;
    using FontName = DtTab2FontName;
    using FontBold = DtTab2FontBold;
    using FontItalic = DtTab2FontItalic;
    using FontSize = DtTab2FontSize;
    using LineSpacing = DtTab2LineSpacing;
    using Orientation = DtTab2Orientation;
    using Position = DtTab2Position;
    using TextPosition = DtTab2TextPosition;
};

// A tab set's values as the previews and the height range take them, lengths in `factor`.
struct PdTabSetValues {
    PdPageSize_e pageSize{};
    unsigned int numberOfTabs = 0;
    unsigned int factor = 1;  // of the lengths below: the largest of their settings' factors
    unsigned int spaceAbove = 0;
    unsigned int spaceBelow = 0;
    unsigned int height = 0;
    unsigned int storedHeight = 0;  // in the height setting's own factor
    unsigned int shownHeight = 0;   // as the spin shows it: the default for one outside its range
    unsigned int heightFactor = 1;
    int textPosition = 0;  // in `factor`
    double lineSpacing = 0;
    double fontSizePoints = 0;
    int orientation = 0;
    int position = 0;
    bool bold = false;
    bool italic = false;
    std::string fontName;
};

PdTabSetValues PdReadTabSet(PdCoreData const& record, unsigned int setIndex);
