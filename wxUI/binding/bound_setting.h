#pragma once
// What a bound control shows: one setting of the application's record, one installed option or
// one of the application's own number preferences, told apart at run time. Any control binds
// any setting of the storage it shows; reads and writes go by the kind of setting.

#include <string>
#include <type_traits>

#include "app/config_keys.h"
#include "app/update_flags.h"
#include "core/features/feature_catalogue.h"
#include "core/model/core_data_members.h"
#include "core/model/installable_options.h"

class PrinterDriverApp;
class PdDataTrait;

class PdBoundSetting {
public:
    enum class Kind : unsigned char { None, Record, Option, Preference };

    // No setting: a control bound to it stays inert.
    PdBoundSetting() = default;
    static PdBoundSetting Record(PdCoreDataMember const& member);
    // The option at the byte index of the installed options; none past them.
    static PdBoundSetting Option(unsigned index);
    // A preference of the application: one byte, or a text.
    static PdBoundSetting Preference(PdAppConfigKey_e key);
    // The setting of the record or of the installed options of type Dt.
    template <typename Dt>
    static PdBoundSetting Of() {
        if constexpr (std::is_same_v<typename Dt::CoreData_t, PdCoreData>)
            return Record(PdGetCoreDataMember<Dt>());
        else
            return Option(PdInstallableOptionsMemberOf<Dt>::sc_nIndex);
    }
    // The setting whose object `trait` is in the application; none when it is not one or there
    // is no application.
    static PdBoundSetting Find(PrinterDriverApp* app, PdDataTrait const& trait);

    Kind GetKind() const { return m_kind; }
    bool IsValid() const { return m_kind != Kind::None; }
    // A setting held as text: a text of the record (also one of options' keywords) or a text
    // preference.
    bool IsText() const;
    // The most bytes a text holds, its terminator left out; 0 for a number.
    std::size_t GetTextCapacity() const;
    PdFeatureRef GetFeature() const { return m_feature; }
    // The enumerated definition; null for another kind of definition.
    PdEnumFeature const* GetEnumFeature() const { return m_feature.AsEnum(); }
    unsigned long GetLabelId() const;
    bool operator==(PdBoundSetting const& other) const;

    // The setting's object in the application, the invalid trait for none.
    PdDataTrait const& Trait(PrinterDriverApp& app) const;
    // The stored number; 0 for a text or none.
    unsigned long long GetNumber(PrinterDriverApp& app) const;
    // A text's bytes up to its terminator, never past its field; empty for a number.
    std::string GetText(PrinterDriverApp& app) const;
    // A user's change under the rules, with its undo step and dispatch.
    void SetNumber(PrinterDriverApp& app, unsigned long long value) const;
    // The same; a record's text also in another set mode (a repair joins no step of its own).
    void SetText(PrinterDriverApp& app, std::string const& text,
                 PdSetMode_e mode = PdSetMode_e::NewAction) const;

private:
    Kind m_kind = Kind::None;
    unsigned m_nIndex = 0;        // member index, option byte or preference key
    std::size_t m_nTextSize = 0;  // the field of a text preference, terminator included
    PdCoreDataMember const* m_pMember = nullptr;
    PdFeatureRef m_feature;
};
