/*
 * Keeps the print settings of each queue as a dictionary of texts in the current user's
 * preferences, under the queue's name. Storing replaces that dictionary as a whole, so a key
 * missing from the new settings is gone at the next load. Loading reports no error: a missing
 * entry or one of the wrong type gives empty settings.
 */
#include "pde/front_end_ticket.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/cf_preferences.h"
#include "util/cf_releaser.h"
#include "util/utf8_converter.h"

namespace {

// The argument has to be a CFString, as the cast checks nothing; callers test the type first.
std::string Utf8(CFTypeRef string) {
    return TvUtf8Converter(static_cast<CFStringRef>(string)).c_str();
}

}  // namespace

PdePrintSettings PdeLoadTicket(std::string const& queue) {
    PdePrintSettings settings;
    TvCfReleaser<CFTypeRef> stored(
        CFPreferencesCopyValue(TvUtf8Converter(queue.c_str()), cf::ConstantString(kPdeTicketDomain),
                               kCFPreferencesCurrentUser, kCFPreferencesAnyHost));
    if (!stored.IsValid() || CFGetTypeID(stored.Get()) != CFDictionaryGetTypeID()) return settings;
    auto const dictionary = static_cast<CFDictionaryRef>(stored.Get());
    auto const count = static_cast<std::size_t>(CFDictionaryGetCount(dictionary));
    // The arrays borrow their references from the dictionary, so they hold only while stored is
    // alive.
    std::vector<CFTypeRef> keys(count);
    std::vector<CFTypeRef> values(count);
    CFDictionaryGetKeysAndValues(dictionary, keys.data(), values.data());
    for (std::size_t i = 0; i < count; ++i) {
        if (CFGetTypeID(keys[i]) != CFStringGetTypeID()) continue;
        // A stored number 5 becomes isText false with an empty text: the key is kept, its content
        // is not.
        bool const isText = CFGetTypeID(values[i]) == CFStringGetTypeID();
        settings.SetValue(Utf8(keys[i]),
                          PdePrintSettingValue{isText, isText ? Utf8(values[i]) : std::string()});
    }
    return settings;
}

std::string PdeStoreTicket(std::string const& queue, PdePrintSettings const& settings) {
    TvCfReleaser<CFMutableDictionaryRef> dictionary(CFDictionaryCreateMutable(
        kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks));
    for (auto const& [key, value] : settings.Entries()) {
        if (!value.isText) continue;
        // The converters have to live only until the dictionary has retained their strings, which
        // its callbacks do.
        TvUtf8Converter const keyText(key.c_str());
        TvUtf8Converter const valueText(value.text.c_str());
        CFDictionarySetValue(dictionary.Get(), static_cast<CFStringRef>(keyText),
                             static_cast<CFStringRef>(valueText));
    }
    CFPreferencesSetValue(TvUtf8Converter(queue.c_str()), dictionary.Get(),
                          cf::ConstantString(kPdeTicketDomain), kCFPreferencesCurrentUser,
                          kCFPreferencesAnyHost);
    // Found before the write, so that a missing folder gets its own message and the other message
    // can name the file.
    std::string const file = TvPreferencesFile(cf::ConstantString(kPdeTicketDomain));
    if (file.empty())
        return "no configuration folder to keep them in (neither XDG_CONFIG_HOME nor HOME is set)";
    // Cleared so that an error left by an earlier call is not given as the reason. If it stays 0,
    // the general text is used.
    errno = 0;
    if (CFPreferencesSynchronize(cf::ConstantString(kPdeTicketDomain), kCFPreferencesCurrentUser,
                                 kCFPreferencesAnyHost))
        return {};
    return "cannot write " + file + ": " +
           (errno != 0 ? std::strerror(errno) : "the file could not be written");
}
