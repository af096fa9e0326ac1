/*
 * Brings the installed options back to a listed combination after one of them has changed, then
 * has the settings they can no longer produce reset. The combination rows are scored by how many
 * fields agree with the options, and the best row that also agrees with the changed option is
 * written over the others. A saddle stitcher rule runs after that, whether or not a row was taken.
 * The row taken last is kept in a static shared by all callers and decides where the next search
 * starts, so a result can depend on earlier calls.
 */
#include "core/constraints/installable_options_derive.h"

#include "core/constraints/installable_option_combinations.h"
#include "core/constraints/installable_options_derive_start.h"
#include "core/constraints/installable_options_fit.h"
#include "core/model/installable_options.h"
#include "core/model/installable_options_kinds.h"
#include "core/model/setting_values.h"
#include "core/model/system_lookups.h"

namespace {

// Must equal the number of Field() calls in Agreement's constructor, because a count of exactly
// this many is what marks a complete match.
constexpr int kFieldCount = 11;

// Index of the row taken last; the next search begins one row after it. With 0 the search starts
// at row 1 and reaches row 0 last.
int s_nLastCombination = 0;

template <typename Dt>
bool IsInstalled(PdInstallableOptions const& options) {
    return options.Member<Dt>() != Dt::ConstEnumMember_t::kNone;
}

// Goes by address, so changedOption must point into this very options object. A pointer into a
// copy, or null, matches no option.
template <typename Dt>
bool IsChangedOption(PdInstallableOptions const& options, void const* changedOption) {
    return changedOption == &options.Member<Dt>();
}

// Cuts the row's number to one byte, as SetOption does when storing, so both compare alike.
template <typename Dt>
bool AgreesByLowByte(PdInstallableOptions const& options, int field) {
    return static_cast<unsigned char>(field) == options.Member<Dt>().Val();
}

// Sets option Dt when its value differs, listing it first.
template <typename Dt>
void SetOption(PdInstallableOptions& options, PdEnum_t<Dt> value,
               std::list<PdDataTraitReference>* changed) {
    auto& member = options.Member<Dt>();
    const auto byte = static_cast<unsigned char>(PdNumberOf(value));
    // An option that already has the value is neither written nor listed, so the list holds real
    // changes only.
    if (member.Val() == byte) return;
    if (changed != nullptr) changed->push_back(PdDataTraitReference(member));
    member.SetVal(byte);
}

// DtSaddleUnit is not among these; it is a separate option with its own field in the combinations.
bool HasSaddleUnits(PdInstallableOptions const& options) {
    return IsInstalled<DtCreasingUnit>(options) || IsInstalled<DtSquareFoldUnit>(options) ||
           IsInstalled<DtTrimUnit>(options);
}

// What the options imply before anything changes.
struct Implied {
    // Has to be built before TakeOver writes anything, because TakeOver compares the row with
    // these earlier kinds to decide whether an installed model may stay.
    explicit Implied(PdInstallableOptions const& options)
        : bMultiFolder(IsInstalled<DtMultiFolder>(options)),
          bSaddleGroup(IsInstalled<DtSaddleStitcher>(options) || HasSaddleUnits(options)),
          nPunchKind(GetPunchUnitKind(options)),
          nStackerKind(GetStackerKind(options)) {}

    bool bMultiFolder;
    bool bSaddleGroup;
    int nPunchKind;
    int nStackerKind;
};

// Counts the fields of `row` that agree with the options and tells whether one of them belongs
// to the changed option.
class Agreement {
public:
    Agreement(InstallableOptionCombination const& row, PdInstallableOptions const& options,
              Implied const& implied, void const* changedOption) {
        // Takes several addresses because one field can stand for more than one option, as the
        // saddle group does for four.
        auto const isChanged = [&](auto const*... dts) {
            return ((changedOption == static_cast<void const*>(dts)) || ...);
        };
        Field(AgreesByLowByte<DtBinder>(options, row.nBinder),
              isChanged(&options.Member<DtBinder>()));
        // Only presence counts, so either multi folder model agrees with a row that has one.
        Field((row.bMultiFolder != 0) == implied.bMultiFolder,
              isChanged(&options.Member<DtMultiFolder>()));
        Field(AgreesByLowByte<DtMultiHolePunch>(options, row.nMultiHolePunch),
              isChanged(&options.Member<DtMultiHolePunch>()));
        Field(AgreesByLowByte<DtRingBinder>(options, row.nRingBinder),
              isChanged(&options.Member<DtRingBinder>()));
        Field((row.bSaddleGroup != 0) == implied.bSaddleGroup,
              isChanged(&options.Member<DtSaddleStitcher>(), &options.Member<DtCreasingUnit>(),
                        &options.Member<DtTrimUnit>(), &options.Member<DtSquareFoldUnit>()));
        Field(AgreesByLowByte<DtSaddleUnit>(options, row.nSaddleUnit),
              isChanged(&options.Member<DtSaddleUnit>()));
        Field(row.nStackerKind == implied.nStackerKind, isChanged(&options.Member<DtStacker>()));
        Field(AgreesByLowByte<DtStapler>(options, row.nStapler),
              isChanged(&options.Member<DtStapler>()));
        Field(row.nPunchKind == implied.nPunchKind, isChanged(&options.Member<DtPunchUnit>()));
        Field(AgreesByLowByte<DtPostInserter>(options, row.nPostInserter),
              isChanged(&options.Member<DtPostInserter>()));
        Field(AgreesByLowByte<DtThirdPartyFinisher>(options, row.nExternalFinisher),
              isChanged(&options.Member<DtThirdPartyFinisher>()));
    }

    int Count() const { return m_nCount; }
    bool ChangedOptionAgrees() const { return m_bChangedOptionAgrees; }

private:
    // The flag is set only by a field that agrees, so a row that contradicts the changed option
    // stays unmarked and cannot be chosen, however high its count.
    void Field(bool agrees, bool ofChangedOption) {
        if (!agrees) return;
        ++m_nCount;
        m_bChangedOptionAgrees = m_bChangedOptionAgrees || ofChangedOption;
    }

    int m_nCount = 0;
    bool m_bChangedOptionAgrees = false;
};

// The row to take over; null when none agrees with the changed option or the options already
// form a combination.
InstallableOptionCombination const* ChooseCombination(PdInstallableOptions const& options,
                                                      Implied const& implied,
                                                      void const* changedOption) {
    int best = 0;
    InstallableOptionCombination const* candidate = nullptr;
    std::size_t index = static_cast<std::size_t>(s_nLastCombination);
    // Visits each row once, wrapping at the end, with the last taken row coming last. From 2 in a
    // table of 5 the order is 3, 4, 0, 1, 2, so among equally good rows a repeated search can
    // reach a different one.
    for (std::size_t visit = 0; visit < gc_nInstallableOptionCombinations; ++visit) {
        index = (index + 1) % gc_nInstallableOptionCombinations;
        const auto& row = kInstallableOptionCombinations[index];
        const Agreement agreement(row, options, implied, changedOption);
        // A complete match anywhere drops a candidate found earlier and leaves the options as they
        // are.
        if (agreement.Count() == kFieldCount) {
            s_nLastCombination = 0;
            return nullptr;
        }
        // Strictly greater, so the first of equal rows wins: counts 8, 9, 9 take the second row.
        // With a null changedOption no row passes.
        if (agreement.Count() > best && agreement.ChangedOptionAgrees()) {
            s_nLastCombination = static_cast<int>(index);
            best = agreement.Count();
            candidate = &row;
        }
    }
    return candidate;
}

void TakeOver(InstallableOptionCombination const& row, Implied const& implied,
              PdInstallableOptions& options, std::list<PdDataTraitReference>* changed) {
    const bool inch = PdGetDefaultMeasuringUnit() == PdMeasureUnit_e::kImperial;
    if (row.bMultiFolder == 0) {
        SetOption<DtMultiFolder>(options, PdMultiFolder_e::kNone, changed);
    } else if (!IsInstalled<DtMultiFolder>(options)) {
        SetOption<DtMultiFolder>(
            options, inch ? PdMultiFolder_e::kCV_MF10 : PdMultiFolder_e::kCV_MF20, changed);
    }

    // A kit that is already of the wanted kind stays, whatever its model; the measuring unit
    // matters only when a new one is put in.
    if (row.nPunchKind == 1) {
        if (implied.nPunchKind != 1)
            SetOption<DtPunchUnit>(
                options, inch ? PdPunchUnit_e::kCV_PK20_2H3H : PdPunchUnit_e::kCV_PK20_2H4H,
                changed);
    } else if (row.nPunchKind == 2) {
        if (implied.nPunchKind != 2)
            SetOption<DtPunchUnit>(options, PdPunchUnit_e::kCV_PK10_2H, changed);
    } else {
        SetOption<DtPunchUnit>(options, PdPunchUnit_e::kNone, changed);
    }

    SetOption<DtBinder>(options, PdValueOfNumber<DtBinder>(row.nBinder), changed);
    SetOption<DtMultiHolePunch>(options, PdValueOfNumber<DtMultiHolePunch>(row.nMultiHolePunch),
                                changed);

    if (row.bSaddleGroup != 0) {
        // Units that are installed force kCV_SD20. Without them a stitcher already present is
        // kept, and kCV_SD10 is only the choice when there is none.
        if (HasSaddleUnits(options))
            SetOption<DtSaddleStitcher>(options, PdSaddleStitcher_e::kCV_SD20, changed);
        if (!IsInstalled<DtSaddleStitcher>(options))
            SetOption<DtSaddleStitcher>(options, PdSaddleStitcher_e::kCV_SD10, changed);
    } else {
        // The creasing, square-fold and trimming units are left in place here;
        // ApplySaddleStitcherRule drops them afterwards.
        SetOption<DtSaddleStitcher>(options, PdSaddleStitcher_e::kNone, changed);
    }

    // A stacker whose kind already matches keeps its model, and a row kind above 3 leaves the
    // stacker untouched.
    if (row.nStackerKind == 0) {
        SetOption<DtStacker>(options, PdStacker_e::kNone, changed);
    } else if (row.nStackerKind <= 3 && row.nStackerKind != implied.nStackerKind) {
        SetOption<DtStacker>(options, PdValueOfNumber<DtStacker>(row.nStackerKind), changed);
    }

    SetOption<DtStapler>(options, PdValueOfNumber<DtStapler>(row.nStapler), changed);
    SetOption<DtPostInserter>(options, PdValueOfNumber<DtPostInserter>(row.nPostInserter), changed);
    SetOption<DtRingBinder>(options, PdValueOfNumber<DtRingBinder>(row.nRingBinder), changed);
    SetOption<DtSaddleUnit>(options, PdValueOfNumber<DtSaddleUnit>(row.nSaddleUnit), changed);
    SetOption<DtThirdPartyFinisher>(
        options, PdValueOfNumber<DtThirdPartyFinisher>(row.nExternalFinisher), changed);
}

// The creasing, square-fold and trimming units work only with the second saddle stitcher: a
// unit just installed brings that stitcher, any other change drops the units.
void ApplySaddleStitcherRule(PdInstallableOptions& options, void const* changedOption,
                             std::list<PdDataTraitReference>* changed) {
    if (options.Member<DtSaddleStitcher>().Enum() == PdSaddleStitcher_e::kCV_SD20 ||
        !HasSaddleUnits(options))
        return;
    // Asks only which option changed, not in which direction: removing one unit while another
    // remains also brings the stitcher.
    if (IsChangedOption<DtCreasingUnit>(options, changedOption) ||
        IsChangedOption<DtSquareFoldUnit>(options, changedOption) ||
        IsChangedOption<DtTrimUnit>(options, changedOption)) {
        SetOption<DtSaddleStitcher>(options, PdSaddleStitcher_e::kCV_SD20, changed);
        return;
    }
    SetOption<DtCreasingUnit>(options, PdCreasingUnit_e::kNone, changed);
    SetOption<DtSquareFoldUnit>(options, PdSquareFoldUnit_e::kNone, changed);
    SetOption<DtTrimUnit>(options, PdTrimUnit_e::kNone, changed);
}

}  // namespace

void PdDeriveInstallableOptionCombination(PdInstallableOptions& options, void const* changedOption,
                                          std::list<PdDataTraitReference>* changed) {
    const Implied implied(options);
    if (auto const* row = ChooseCombination(options, implied, changedOption))
        TakeOver(*row, implied, options, changed);
    ApplySaddleStitcherRule(options, changedOption, changed);
}

void PdDeriveInstallableOptions(PdCoreData& core, PdInstallableOptions& options,
                                void const* changedOption,
                                std::list<PdDataTraitReference>* changed) {
    // Must come first, since the reset below judges the settings by the final options.
    PdDeriveInstallableOptionCombination(options, changedOption, changed);
    PdResetConstrainedToInstallableOptions(options, core, changed);
}

// 0 can mean that row 0 was taken, that the options already matched, or that the index was reset.
int PdGetLastInstallableOptionCombination() { return s_nLastCombination; }

void PdResetLastInstallableOptionCombination() { s_nLastCombination = 0; }

// Putting back a value read earlier makes the next search start where it would have started then.
void PdRestoreLastInstallableOptionCombination(int row) { s_nLastCombination = row; }
