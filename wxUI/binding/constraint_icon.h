#pragma once
// The constraint icon: the small warning sign beside a bound control (or on a panel's button)
// that tells the user about the latest change. It shows beside a setting that the rules changed
// automatically, and beside the setting whose change made the rules change others; the next
// change that does not concern its settings, and a full refresh, hide it again. It learns of
// changes through the application's update dispatch and reads the last change record; a
// pre-show functor lets its owner overrule the visibility and the tooltip text.
//
// GTK gives a native static bitmap no window of its own, so it would never see the pointer
// enter: the icon is the generic static bitmap, which has one.

#include <wx/generic/statbmpg.h>
#include <wx/weakref.h>

#include <list>
#include <map>
#include <type_traits>

#include "app/listeners.h"
#include "app/update_flags.h"
#include "core/model/data_trait.h"
#include "util/flag_set.h"
#include "util/shared_pointer.h"
#include "wxUI/binding/bindable.h"

class PrinterDriverApp;

// Shared listener data names the windows of the data it points to.
template <typename D>
struct PdListenerTargets<TvSharedPointer<D>,
                         std::enable_if_t<std::is_base_of_v<PrinterDriverFunctorData, D>>> {
    static void Collect(TvSharedPointer<D> const& data, std::list<void const*>& targets) {
        if (data.Get() != nullptr) data->GetTargetObjects(targets);
    }
};

// Where an icon sits beside its control. 0: at the control's position plus the offset. Other
// bits that panels pass (1, 16) are kept and change nothing.
enum ConstraintIconPlacement_e : unsigned int {
    kConstraintIconAtOffset = 0,
    kConstraintIconLeft = 1,
    kConstraintIconRight = 2,  // without it: left of the control
    kConstraintIconOnButton = 16,
    kConstraintIconCentred = 32,  // without it: top edges aligned
    // kPdConstraintIconGap away from the control, where the icon would touch its text.
    kConstraintIconApart = 64,
};
inline constexpr int kPdConstraintIconGap = 5;
using PdIconPlacement = TvFlagSet<ConstraintIconPlacement_e, 0>;

// Whether the latest change also changed settings outside an icon's list: 1 in a new user action
// (undo mode 0), 2 in a change that joined the current one (mode 1).
enum RelatedChangeFlags_e : unsigned int {
    kRelatedChangeNone = 0,
    kRelatedChangeNewAction = 1,
    kRelatedChangeSameAction = 2,
};
using PdRelatedChanges = TvFlagSet<RelatedChangeFlags_e, 0>;

// Settings ordered by the address of their member.
struct PdTraitAddressLess {
    bool operator()(PdDataTraitReference const& a, PdDataTraitReference const& b) const {
        return std::less<PdDataTrait const*>()(&a.Trait(), &b.Trait());
    }
};
using PdFeatureStateMap = std::map<PdDataTraitReference, PdFeatureState, PdTraitAddressLess>;

// Tooltip texts: a setting the rules changed, a panel with such settings, the setting whose
// change changed others.
inline constexpr unsigned long kPdConstraintInfoForFeature = 1821;
inline constexpr unsigned long kPdConstraintInfoForPanel = 1822;
inline constexpr unsigned long kPdConstraintInfoForInitialFeature = 1823;

class PdCcConstraintIcon : public wxGenericStaticBitmap {
public:
    // How the icon's owner overrules it.
    class PreShowFunctor {
    public:
        virtual ~PreShowFunctor() = default;
        // The text id to use instead of the proposed one.
        virtual unsigned long GetInfoTextId(unsigned long proposed, PdFeatureState folded,
                                            PdRelatedChanges related) = 0;
        // Whether to show, given the icon's own proposal.
        virtual bool ShouldShow(bool proposal, PdUpdateFlags flags, PdFeatureStateMap const& states,
                                PdRelatedChanges related) = 0;
    };

    // Shared by the icon's listeners: the control, the icon and the bound settings.
    class DataWithBoundTraits : public BindablePrivateData {
    public:
        DataWithBoundTraits(PrinterDriverApp* app, wxWindow* control, PdCcConstraintIcon* icon,
                            std::list<PdDataTraitReference> settings);
        void GetTargetObjects(std::list<void const*>& targets) const override;

        wxWeakRef<wxWindow> m_control;
        wxWeakRef<PdCcConstraintIcon> m_icon;
        std::list<PdDataTraitReference> m_settings;
    };

    // One bound setting's listener data.
    class DataWithBoundTraitsEx : public BindablePrivateData {
    public:
        DataWithBoundTraitsEx(TvSharedPointer<DataWithBoundTraits> const& shared,
                              PdDataTrait const* setting);
        void GetTargetObjects(std::list<void const*>& targets) const override;

        TvSharedPointer<DataWithBoundTraits> m_shared;
        PdDataTrait const* m_pSetting;
    };

    // Hidden and unattached.
    PdCcConstraintIcon();
    ~PdCcConstraintIcon() override;

    // Attaches the icon to the control and creates its window, hidden, on the control's panel
    // (or page); false for a null control. Without an offset the offset is wxDefaultPosition,
    // without a placement the placement is 0.
    [[nodiscard]] bool Create(wxWindow* control, PdIconPlacement placement, wxPoint const& offset);
    [[nodiscard]] bool Create(wxWindow* control, PdIconPlacement placement);
    [[nodiscard]] bool Create(wxWindow* control, wxPoint const& offset);

    // Binds the one setting; an option value other than 255 shows the icon only while the
    // setting holds that value. Returns the id of the last listener registered, 0 without app.
    unsigned long BindTrait(PdDataTrait const& setting, PrinterDriverApp* app,
                            unsigned char optionValue);
    unsigned long BindTraits(std::list<PdDataTraitReference> const& settings,
                             PrinterDriverApp* app);
    // Takes effect at the next evaluation; returns the previous functor.
    TvSharedPointer<PreShowFunctor> SetPreShowFunctor(TvSharedPointer<PreShowFunctor> const& f);

    // Refuses to show while the control (or a window between it and the panel) is hidden;
    // repositions first when the control moved while the icon was hidden.
    bool Show(bool show = true) override;

    // The decision for one setting's state (see the dispatch's notes in the source).
    static bool IsTraitFlagged(PrinterDriverApp* app,
                               std::list<PdDataTraitReference> const& settings,
                               unsigned char const* optionValue, PdUpdateFlags flags,
                               PdFeatureState state, PdRelatedChanges related, bool shownNow);
    // The stored state with the latest change's state added, when the stored one still
    // accumulates (0, exactly 4, or holding 2).
    static PdFeatureState AccumulateFeatureState(PrinterDriverApp* app, PdDataTrait const& setting,
                                                 PdFeatureState stored);

    wxWindow* GetControl() const { return m_control.get(); }
    wxWindow* GetContainer() const { return m_container.get(); }
    PdIconPlacement GetPlacement() const { return m_placement; }
    PdFeatureStateMap const& GetStates() const { return m_states; }
    PdRelatedChanges GetRelatedChanges() const { return m_related; }
    unsigned long GetToolTipTextId() const { return m_nToolTipTextId; }
    unsigned char GetOptionValue() const { return m_nOptionValue; }
    bool IsOnGenericPanel() const { return m_bOnGenericPanel; }
    // Where the icon goes now, in its parent's client coordinates.
    wxPoint CalculatePosition();

private:
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnControlSize(wxSizeEvent& event);
    void OnControlMove(wxMoveEvent& event);
    void OnControlDestroy(wxWindowDestroyEvent& event);
    void OnControlGeometry();
    void OnPaintCheckPlace(wxPaintEvent& event);
    void UpdatePosition();
    void UpdateToolTip();
    bool IsPlaceOccupied(wxPoint place, wxSize size);
    bool IsPointOccupied(wxPoint point);
    wxSize GetControlExtent() const;

    void OnTraitUpdate(PdUpdateFlags flags, std::list<unsigned long> const& values,
                       TvSharedPointer<DataWithBoundTraitsEx> const& data);
    void OnOtherTraitsUpdate(PdUpdateFlags flags, TvSharedPointer<DataWithBoundTraits> const& data);
    void OnCoreDataUpdate(PdUpdateFlags flags, TvSharedPointer<DataWithBoundTraits> const& data);
    bool IsAppReady() const;

    TvSharedPointer<PreShowFunctor> m_preShowFunctor;
    wxWeakRef<wxWindow> m_container;
    PrinterDriverApp* m_pApp = nullptr;
    unsigned long m_nToolTipTextId = static_cast<unsigned long>(-1);
    wxWeakRef<wxWindow> m_control;
    PdIconPlacement m_placement{kConstraintIconAtOffset};
    wxPoint m_offset{0, 0};
    unsigned char m_nOptionValue = 255;
    bool m_bRepositionPending = false;
    bool m_bPlaceCheckPending = false;
    bool m_bOnGenericPanel = false;
    PdFeatureStateMap m_states;
    PdRelatedChanges m_related{kRelatedChangeNone};

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcConstraintIcon);
};
