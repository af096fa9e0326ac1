#pragma once
// The print dialog's own settings (paper, orientation, paper source, copies) as one 141-byte
// record of setting members, passed between processes as raw bytes.

#include "core/model/core_data.h"
#include "core/model/setting_markers.h"

struct PdPageSizeData;

class PdPlatformData {
public:
    PdPlatformData();
    // All zero, then the default page size, portrait and the automatic input slot.
    void Init();

    // The name equals the record's paper name byte for byte (false for a null or empty name).
    bool IsPageSizeEqual(const wchar_t* name) const;
    bool IsPageSizeDataEqual(const PdPageSizeData* entry) const;
    // The custom height or width in a unit given as its factor per millimetre.
    unsigned GetHeight(unsigned unit) const;
    unsigned GetWidth(unsigned unit) const;
    // Both sizes differ by at most the tolerance; a zero size on either side is near nothing.
    bool IsPageSizeNear(unsigned long width, unsigned long height, unsigned unit,
                        unsigned long tolerance) const;
    // Takes the entry's name and page size, and its size for a paper from the engine or a
    // custom size (else 0). False for a null entry.
    [[nodiscard]] bool SetPageSizeData(const PdPageSizeData* entry);
    // Fills type 0, page size, name and size in micrometres. False for a null entry.
    [[nodiscard]] bool GetPageSizeData(PdPageSizeData* entry) const;

    DtPageSizeName m_PageSizeName;
    DtPageSize m_PageSize;
    DtCustomPageSizeHeight m_CustomPageSizeHeight;
    DtCustomPageSizeWidth m_CustomPageSizeWidth;
    DtOrientation m_Orientation;
    DtInputSlot m_InputSlot;
    DtNumCopies m_NumCopies;
};

static_assert(sizeof(PdPlatformData) == 141);
