/*
 * Binds weight choices to the tray 5 media weight in several units and checks their labels, their
 * relabelling after a language change and the selection for a value out of range. The expected
 * labels come from the same unit mapping that the control uses, so one literal text pins the
 * mapping itself.
 */
#include "wxUI/binding/weight_choice.h"

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/features/localization.h"
#include "wxUI/binding/binding_test_support.h"

namespace {

class WeightChoice : public BoundFrameTest {
protected:
    // The unit is set before binding because binding fills the items, and a later SetWeightUnit
    // leaves them as they are. The panel owns the choice.
    PdCcWeightChoice* Bound(int unit) {
        auto* choice = new PdCcWeightChoice;
        choice->Create(Panel(), wxID_ANY, wxPoint(10, 10), wxSize(220, -1));
        choice->SetWeightUnit(unit);
        choice->BindToSetting(Record().Member<DtMediaWeightTray5>(), &app, nullptr);
        return choice;
    }
    // Each item's label against the text of the weight class in `unit`.
    void ExpectUnit(PdCcWeightChoice* choice, unsigned unit) {
        // Finds the option through the item's value and not its position, so the check holds in
        // whatever order the items stand.
        for (unsigned k = 0; k < choice->GetCount(); ++k) {
            auto const own = static_cast<unsigned long>(
                gc_dfMediaWeightTray5.options[choice->GetItemValue(k)].labelId);
            unsigned long const mapped = GetWeightUnitLocalizationId(own, unit);
            EXPECT_EQ(choice->GetString(k),
                      app.LocalizeFeature(mapped == kPdNoLocalizationId ? own : mapped))
                << "item " << k;
        }
    }
};

TEST_F(WeightChoice, ItemsReadInTheUnitAndFollowTheLanguage) {
    struct Case {
        char const* name;
        int unit;
        unsigned readAs;
    } const kCases[] = {
        {"grams per square metre", 0, 0},
        {"the first kilogram unit", 1, 1},
        {"the last pound unit", 10, 10},
        {"a unit past the options reads as grams", 11, 0},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdCcWeightChoice* const choice = Bound(c.unit);
        ASSERT_EQ(choice->GetCount(), gc_dfMediaWeightTray5.optionCount);
        ExpectUnit(choice, c.readAs);
        choice->Destroy();
    }
    PdCcWeightChoice* const kilograms = Bound(1);
    int const normal = kilograms->FindIndexByValue(1);
    ASSERT_GE(normal, 0);
    EXPECT_EQ(kilograms->GetString(static_cast<unsigned>(normal)),
              app.LocalizeFeature(L10N_OPT_MEDIAWEIGHT_NORMAL_KG1));
    // The literal fails if the mapping or its text is wrong, which a comparison of two lookups
    // could miss.
    EXPECT_EQ(kilograms->GetString(static_cast<unsigned>(normal)), "53-63 kg");

    app.ChangeLanguage(PdLanguage_Japanese);
    EXPECT_EQ(kilograms->GetWeightUnit(), 1);
    // The test asks for no new fill: the items on show must have changed their own labels.
    ExpectUnit(kilograms, 1);
}

TEST_F(WeightChoice, AValuePastTheOptionsSelectsTheDefault) {
    // Stored before binding, since the fill picks the selection from the setting's value.
    Record().Member<DtMediaWeightTray5>().SetVal(200);
    PdCcWeightChoice* const choice = Bound(3);
    EXPECT_EQ(choice->GetItemValue(static_cast<unsigned>(choice->GetSelection())),
              gc_dfMediaWeightTray5.defaultOption);
}

}  // namespace
