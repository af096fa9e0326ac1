/*
 * Moves the settings scoped PerPrinter between the printer's configuration group, settings records
 * and the application, in the direction the caller names. The free function checks the launch
 * flags, opens the group, checks that the direction has its parties, and puts them into an
 * Exchange. It then expands the record's member list, which hands each member's type, scope and
 * key index to the templates at compile time. Run carries out the direction for one setting, with
 * the Format and Parse overloads for its storage type turning values into text and back. The
 * group's shared pointer must outlive the Exchange, which keeps a bare pointer to it.
 */
#include "app/global_settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "app/config_keys.h"
#include "app/printer_driver_app.h"
#include "core/model/defaults.h"
#include "core/model/secrets.h"
#include "core/model/setting_policy.h"
#include "util/base64.h"
#include "util/hex.h"
#include "util/utf8_text.h"

namespace {

// The stored text of each kind of global setting, and reading it back. A text that cannot be
// read back leaves the setting as it is.
template <typename E>
std::string Format(PdSingleFeatureDataTrait<unsigned char, E> const& value) {
    return std::to_string(value.Val());
}

// Decimal; above 255 counts as 255.
template <typename E>
bool Parse(std::string const& text, PdSingleFeatureDataTrait<unsigned char, E>& value) {
    // from_chars stops at the first character that is no digit, so without this check "3x" would
    // be read as 3.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    unsigned long number = 0;
    auto const result = std::from_chars(text.data(), text.data() + text.size(), number);
    // On overflow from_chars leaves number at 0, so the error has to be tested too: a long row of
    // nines gives 255, just as 300 does.
    if (result.ec == std::errc::result_out_of_range || number > 255) number = 255;
    value.SetVal(static_cast<unsigned char>(number));
    return true;
}

template <unsigned long N>
std::string Format(PdArrayFeatureDataTrait<unsigned char, N> const& value) {
    return TvConvertToHexString(value.Val(), N);
}

// A digit pair for every byte of the block. Anything shorter, longer or not hexadecimal is
// refused: the block holds a login whose fields a part block would shift.
template <unsigned long N>
bool Parse(std::string const& text, PdArrayFeatureDataTrait<unsigned char, N>& value) {
    // A block of 884 bytes needs 1768 digits. isxdigit is undefined for negative values, hence the
    // cast.
    if (text.size() != 2 * N || !std::all_of(text.begin(), text.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        }))
        return false;
    std::array<unsigned char, N> bytes{};
    TvConvertFromHexString(text, bytes.data(), N);
    value.SetVal(bytes.data());
    return true;
}

template <unsigned long N>
std::string Format(PdArrayFeatureDataTrait<char, N> const& value) {
    return std::string(value.Val(), strnlen(value.Val(), N));
}

// Cut to the field on a UTF-8 boundary.
template <unsigned long N>
bool Parse(std::string const& text, PdArrayFeatureDataTrait<char, N>& value) {
    std::array<char, N> field{};
    // Nothing is refused here: a text without a NUL is taken whole, and an empty one clears the
    // field.
    TvUtf8Copy(field.data(), text.substr(0, text.find('\0')).c_str(), N);
    value.SetVal(field.data());
    return true;
}

// The value in the form a set takes.
template <typename E>
E SetValue(PdSingleFeatureDataTrait<unsigned char, E> const& value) {
    return value.Enum();
}

template <typename T, unsigned long N>
T const* SetValue(PdArrayFeatureDataTrait<T, N> const& value) {
    // The pointer leads into `value` itself, which must live until the set has returned.
    return value.Val();
}

constexpr std::size_t kNoKey = std::size(gc_pdGlobalSettingsConfigKeys);

constexpr std::size_t KeyOf(std::string_view setting) {
    for (std::size_t k = 0; k < kNoKey; ++k)
        if (setting == gc_pdGlobalSettingsConfigKeys[k].setting) return k;
    return kNoKey;
}

// Borrowed pointers. Those a direction does not need may be null; HasWhatItNeeds must have
// accepted the direction before Run dereferences the others.
struct Exchange {
    PdGlobalSettingsDirection_e direction;
    PdCoreData const* source;
    PrinterDriverApp* app;
    PdCoreData* target;
    PdConfigFile* config;

    // Sets the value in the application (set mode 2) and in the target, where given.
    template <typename Dt>
    void Set(Dt const& value) const {
        if (app != nullptr) app->SetValueWithUndo<Dt>(SetValue(value), PdSetMode_e::Everywhere);
        if (target != nullptr) target->Member<Dt>() = value;
    }

    // Each setting the table scopes PerPrinter, under its key.
    template <typename Dt, PdScopePolicy_e kScope, std::size_t kKey>
    void RunIfPerPrinter() const {
        // For other scopes the branch is discarded at compile time, so their types need no Format
        // or Parse and the key table is not indexed with kNoKey.
        if constexpr (kScope == PdScopePolicy_e::PerPrinter) {
            static_assert(kKey != kNoKey, "a setting kept per printer needs its configuration key");
            Run<Dt>(gc_pdGlobalSettingsConfigKeys[kKey].key);
        }
    }

    template <typename Dt>
    void Run(PdConfigKey const& key) const {
        switch (direction) {
            case PdGlobalSettings_Read: {
                // A missing entry must leave the setting alone; the empty default could otherwise
                // reach Parse, which accepts an empty text for a character field.
                if (!config->HasEntry(key, kPdNoConfigIndex, kPdNoConfigIndex)) return;
                std::string text;
                // The text lies under two layers of Base64: the flag makes Read take off the outer
                // one, and TvBase64Decode takes off the inner one. A stored "TXc9PQ==" becomes
                // "Mw==" and then "3".
                std::string const stored =
                    config->Read(wxString(), key, kPdNoConfigIndex, kPdNoConfigIndex, true)
                        .utf8_string();
                if (!TvBase64Decode(stored, text)) return;
                Dt value;
                if (Parse(text, value)) Set(value);
                return;
            }
            case PdGlobalSettings_Write: {
                // The blanking works on a copy, so the caller's record keeps its login while the
                // stored text goes without it.
                PdCoreData blanked(*source);
                PdBlankSecrets(blanked);
                std::string const text = TvBase64Encode(Format(blanked.Member<Dt>()));
                config->Write(text, key, kPdNoConfigIndex, kPdNoConfigIndex, true);
                return;
            }
            case PdGlobalSettings_Copy:
                target->Member<Dt>() = source->Member<Dt>();
                return;
            case PdGlobalSettings_Apply:
                app->SetValueWithUndo<Dt>(SetValue(source->Member<Dt>()), PdSetMode_e::Everywhere);
                return;
            // The two resets. Other numbers do not get here, because HasWhatItNeeds turns them
            // away; without that they would reset the settings too.
            default:
                Set(PdGetCoreDefaults().Member<Dt>());
                return;
        }
    }
};

bool HasWhatItNeeds(PdGlobalSettingsDirection_e direction, PdCoreData const* source,
                    PrinterDriverApp* app, PdCoreData* target) {
    switch (direction) {
        case PdGlobalSettings_Read:
        case PdGlobalSettings_Reset:
        case PdGlobalSettings_ResetForFiles:
            return app != nullptr || target != nullptr;
        case PdGlobalSettings_Write:
            return source != nullptr;
        case PdGlobalSettings_Copy:
            return source != nullptr && target != nullptr;
        case PdGlobalSettings_Apply:
            return source != nullptr && app != nullptr;
        default:
            return false;
    }
}

}  // namespace

void PdExchangeGlobalSettings(PdGlobalSettingsDirection_e direction, PdCoreData const* source,
                              PrinterDriverApp* app, PdCoreData* target, wxString const& printerId,
                              PdLaunchFlags launchFlags, wxString const& applicationName,
                              wxString const& vendorName, wxString const& baseGroup,
                              unsigned int storageFlags) {
    // Tested before the group is opened, so that such a run does not touch the store.
    if (launchFlags.IsSet(kLaunchVask)) return;
    TvSharedPointer<PdConfigFile> const config =
        PdGetConfigFile(printerId, 0, applicationName, vendorName, baseGroup, storageFlags);
    if (config.Get() == nullptr || !HasWhatItNeeds(direction, source, app, target)) return;
    Exchange const exchange{direction, source, app, target, config.Get()};
// KeyOf gets the member's name as text, so a PerPrinter member whose name is not in the key table
// stops the build.
#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy) \
    exchange.RunIfPerPrinter<Dt##Name, PD_SETTING_POLICY Policy.scope, KeyOf(#Name)>();
#include "core/model/core_data_members.def"
}

void PdAppConfiguration::ExchangeGlobalSettings(PdGlobalSettingsDirection_e direction,
                                                PrinterDriverApp* source, PdCoreData* target) {
    // The application is passed even when `source` is null, so reading and the resets still change
    // it, while writing, copying and applying then do nothing.
    PdExchangeGlobalSettings(direction, source != nullptr ? &source->GetCoreData() : nullptr,
                             &App(), target, wxString::FromUTF8(m_printerId), m_launchFlags,
                             m_sApplicationName, m_sVendorName, m_sBaseGroup, m_nStorageFlags);
}
