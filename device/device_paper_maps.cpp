#include "device/device_paper_maps.h"

#include "core/model/paper_conversions.h"

#include <iterator>

namespace {

struct CodeValue {
    int code;
    int value;
};

template <std::size_t N>
int Lookup(CodeValue const (&table)[N], int code, int fallback) {
    for (CodeValue const& row : table) {
        if (row.code == code) return row.value;
    }
    return fallback;
}

// Options of the Tray1 settings, named in the comments.
constexpr CodeValue sc_mediaType[] = {
    {0, 0},    // NoSet
    {1, 1},    // Plain
    {24, 2},   // ColorCopy
    {25, 3},   // Fine
    {88, 4},   // GlossLaser
    {89, 5},   // MatteLaser
    {113, 6},  // GlossOffset
    {114, 7},  // MatteOffset
    {40, 8},   // Envelope
};

// No code gives NoSet (0).
constexpr CodeValue sc_mediaWeight[] = {
    {0, 1},      // Normal
    {0x21, 2},   // Thick
    {0x22, 3},   // Thick2
    {0x23, 4},   // Thick3
    {0x24, 5},   // Thick4
    {0x25, 6},   // Thick5
    {0x26, 7},   // Thick6
    {0x41, 8},   // Thick7
    {0x42, 9},   // Thick8
    {0x43, 10},  // Thick9
};

// Codes 2 and 14 name no colour of the settings.
constexpr CodeValue sc_mediaColor[] = {
    {0, 0},    // NoSet
    {1, 1},    // White
    {3, 10},   // Yellow
    {4, 8},    // Pink
    {5, 2},    // Blue
    {6, 5},    // Green
    {7, 3},    // Goldenrod
    {8, 4},    // Gray
    {9, 6},    // Ivory
    {10, 7},   // Orange
    {11, 11},  // Cream
    {12, kDeviceMediaColorCustom},
    {13, 9},   // Red
    {15, 12},  // NotWhite
};

constexpr CodeValue sc_mediaPrepunched[] = {
    {0, 0},  // False
    {1, 1},  // True
};

// The trays' two feed directions are 1 and 2; 0 is never produced.
constexpr CodeValue sc_feedDir[] = {{2, 1}, {3, 2}};

constexpr CodeValue sc_weightUnit[] = {
    {0, 0},    // gm2
    {1, 1},    // kg1
    {2, 4},    // kg4
    {3, 5},    // lb1
    {4, 9},    // lb5
    {5, 8},    // lb4
    {6, 2},    // kg2
    {7, 3},    // kg3
    {8, 6},    // lb2
    {9, 7},    // lb3
    {10, 10},  // lb6
};

// Code 1 is listed only while a paper profile need not name a page size.
constexpr int kProfileWithoutSizeCode = 1;

constexpr CodeValue sc_pageSize[] = {
    {0x0103, 0},   // A3
    {0x0104, 1},   // A4
    {0x0105, 2},   // A5
    {0x0106, 3},   // A6
    {0x0204, 4},   // B4
    {0x0205, 5},   // B5
    {0x0206, 6},   // B6
    {0x0304, 7},   // ISOB4
    {0x0305, 8},   // ISOB5
    {0x0306, 9},   // ISOB6
    {0x0E03, 10},  // Postcard
    {0x0913, 11},  // SRA3
    {0x0914, 12},  // SRA4
    {0x0605, 13},  // Tabloid
    {0x0604, 14},  // TabloidExtra
    {0x0603, 15},  // 13x19
    {0x0C41, 16},  // 9x11
    {0x060B, 17},  // Legal
    {0x0614, 18},  // 8x13
    {0x060F, 19},  // Letter
    {0x0618, 20},  // Statement
    {0x0803, 21},  // 8K
    {0x0804, 22},  // 16K
    {0x4104, 23},  // QRA4Tab1
    {0x8104, 24},  // QRA4Tab2
    {0x460F, 25},  // QRLetterTab
    {0x0002, kDeviceNoPageSize},
    {kProfileWithoutSizeCode, kDeviceNoPageSize},
};

}  // namespace

void ConvertDeviceMediaType(int code, int* value) {
    *value = Lookup(sc_mediaType, code, kDeviceMediaTypeFallback);
}

void ConvertDeviceMediaWeight(int code, int* value) {
    *value = Lookup(sc_mediaWeight, code, kDeviceMediaWeightFallback);
}

void ConvertDeviceMediaColor(int code, int* value) {
    *value = Lookup(sc_mediaColor, code, kDeviceMediaColorFallback);
}

void ConvertDeviceMediaPrepunched(int code, int* value) {
    *value = Lookup(sc_mediaPrepunched, code, kDeviceMediaPrepunchedFallback);
}

void ConvertDeviceFeedDir(int code, int* value) {
    *value = Lookup(sc_feedDir, code, kDeviceFeedDirFallback);
}

void ConvertDeviceWeightUnit(int code, int* value) {
    *value = Lookup(sc_weightUnit, code, kDeviceWeightUnitFallback);
}

bool ConvertDevicePageSize(int code, int* value) {
    *value = kDeviceNoPageSize;
    if (code == kProfileWithoutSizeCode && PdIsPageSizeInPaperProfileRequired()) return false;
    for (CodeValue const& row : sc_pageSize) {
        if (row.code == code) {
            *value = row.value;
            return true;
        }
    }
    return false;
}

void ConvertDeviceTargetPaperSize(int code, int* value) {
    int pageSize = kDeviceNoPageSize;
    *value =
        ConvertDevicePageSize(code, &pageSize)
            ? static_cast<int>(PdPageSizeToTargetPaperSize(static_cast<PdPageSize_e>(pageSize)))
            : 0;  // Auto
}

#define PD_DEVICE_VALUE_FORM(Name, Fallback) \
    int Device##Name(int code) {             \
        int value = Fallback;                \
        ConvertDevice##Name(code, &value);   \
        return value;                        \
    }
PD_DEVICE_VALUE_FORM(MediaType, kDeviceMediaTypeFallback)
PD_DEVICE_VALUE_FORM(MediaWeight, kDeviceMediaWeightFallback)
PD_DEVICE_VALUE_FORM(MediaColor, kDeviceMediaColorFallback)
PD_DEVICE_VALUE_FORM(MediaPrepunched, kDeviceMediaPrepunchedFallback)
PD_DEVICE_VALUE_FORM(FeedDir, kDeviceFeedDirFallback)
PD_DEVICE_VALUE_FORM(WeightUnit, kDeviceWeightUnitFallback)
PD_DEVICE_VALUE_FORM(PageSize, kDeviceNoPageSize)
PD_DEVICE_VALUE_FORM(TargetPaperSize, 0)
#undef PD_DEVICE_VALUE_FORM
