#include "core/model/custom_papers.h"

#include "platform/cf_number.h"
#include "platform/cf_preferences.h"
#include "util/cf_releaser.h"
#include "util/tv_math.h"
#include "util/utf8_converter.h"
#include "util/utf8_text.h"

#include <climits>
#include <cmath>
#include <vector>

namespace {

const CFStringRef kCustomPapersDomain = CFSTR("com.apple.print.custompapers");

// Points to micrometres; false for a size that is negative, not a number or too large.
bool PointsToMicrometres(double points, unsigned int& micrometres) {
    const double value = std::round(points * 25400.0 / 72.0);
    if (!(value >= 0) || value > static_cast<double>(UINT_MAX)) return false;
    micrometres = TvRound<unsigned int>(points * 25400.0 / 72.0);
    return true;
}

double MicrometresToPoints(unsigned int micrometres) { return micrometres * 72.0 / 25.4 / 1000.0; }

bool HasNumber(CFDictionaryRef paper, CFStringRef key) {
    return CFGetTypeID(CFDictionaryGetValue(paper, key)) == CFNumberGetTypeID();
}

// An entry without a number for each side is not a paper.
bool ReadCustomPaper(CFDictionaryRef paper, PdPageSizeData& entry) {
    if (!HasNumber(paper, CFSTR("width")) || !HasNumber(paper, CFSTR("height")) ||
        !PointsToMicrometres(CFDictionaryGetDoubleValue(paper, CFSTR("width")), entry.width) ||
        !PointsToMicrometres(CFDictionaryGetDoubleValue(paper, CFSTR("height")), entry.height)) {
        return false;
    }
    const CFTypeRef name = CFDictionaryGetValue(paper, CFSTR("name"));
    if (CFGetTypeID(name) == CFStringGetTypeID()) {
        const TvUtf8Converter utf8(static_cast<CFStringRef>(name));
        TvUtf8Copy(entry.name, utf8.c_str(), sizeof entry.name);
    }
    const CFTypeRef fromEngine = CFDictionaryGetValue(paper, CFSTR("fromengine"));
    const bool engine = CFGetTypeID(fromEngine) == CFBooleanGetTypeID() &&
                        CFBooleanGetValue(static_cast<CFBooleanRef>(fromEngine));
    entry.type = engine ? PdPageSizeType_e::kFromEngine : PdPageSizeType_e::kNotFromEngine;
    entry.pageSize = kNoPageSize;
    return true;
}

}  // namespace

CFMutableDictionaryRef GetCopyOfCustomPaperListDictionary() {
    TvCfReleaser<CFDictionaryRef> all(CFPreferencesCopyMultiple(
        nullptr, kCustomPapersDomain, kCFPreferencesCurrentUser, kCFPreferencesAnyHost));
    return CFDictionaryCreateMutableCopy(kCFAllocatorDefault, 0, all.Get());
}

bool ReadCustomPaperSizes(std::list<PdPageSizeData>& list) {
    TvCfReleaser<CFMutableDictionaryRef> papers(GetCopyOfCustomPaperListDictionary());
    const CFIndex count = CFDictionaryGetCount(papers.Get());
    std::vector<CFTypeRef> values(static_cast<size_t>(count));
    CFDictionaryGetKeysAndValues(papers.Get(), nullptr, values.data());
    bool appended = false;
    for (CFTypeRef value : values) {
        if (CFGetTypeID(value) != CFDictionaryGetTypeID()) continue;
        PdPageSizeData entry;
        if (!ReadCustomPaper(static_cast<CFDictionaryRef>(value), entry)) continue;
        list.push_back(entry);
        appended = true;
    }
    return appended;
}

double CFDictionaryGetDoubleValue(CFDictionaryRef dictionary, CFStringRef key) {
    const CFTypeRef value = CFDictionaryGetValue(dictionary, key);
    double number = 0;
    if (CFGetTypeID(value) != CFNumberGetTypeID()) return 0;
    CFNumberGetValue(static_cast<CFNumberRef>(value), kCFNumberDoubleType, &number);
    return number;
}

void CFDictionaryAddDoubleValue(CFMutableDictionaryRef dictionary, CFStringRef key, double value) {
    TvCfReleaser<CFNumberRef> number(
        CFNumberCreate(kCFAllocatorDefault, kCFNumberDoubleType, &value));
    CFDictionarySetValue(dictionary, key, number.Get());
}

CFMutableDictionaryRef CreateCustomPaperDictionary(const PdPageSizeData& entry, CFStringRef name,
                                                   bool fromEngine) {
    CFMutableDictionaryRef paper = CFDictionaryCreateMutable(
        kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
    CFDictionaryAddDoubleValue(paper, CFSTR("height"), MicrometresToPoints(entry.height));
    CFDictionaryAddDoubleValue(paper, CFSTR("width"), MicrometresToPoints(entry.width));
    for (const CFStringRef margin :
         {CFSTR("top"), CFSTR("bottom"), CFSTR("left"), CFSTR("right")}) {
        CFDictionaryAddDoubleValue(paper, margin, 0);
    }
    CFDictionarySetValue(paper, CFSTR("id"), name);
    CFDictionarySetValue(paper, CFSTR("name"), name);
    CFDictionarySetValue(paper, CFSTR("printer"), CFSTR(""));
    CFDictionarySetValue(paper, CFSTR("fromengine"), fromEngine ? kCFBooleanTrue : kCFBooleanFalse);
    return paper;
}

bool WriteCustomPaperSize(const PdPageSizeData& entry) {
    const TvUtf8Converter name(entry.name);
    const CFStringRef key = name;
    if (key == nullptr) return false;
    TvCfReleaser<CFMutableDictionaryRef> paper(
        CreateCustomPaperDictionary(entry, key, entry.type == PdPageSizeType_e::kFromEngine));
    CFPreferencesSetValue(key, paper.Get(), kCustomPapersDomain, kCFPreferencesCurrentUser,
                          kCFPreferencesAnyHost);
    return CFPreferencesSynchronize(kCustomPapersDomain, kCFPreferencesCurrentUser,
                                    kCFPreferencesAnyHost);
}
