#pragma once
// Base4Panels: the base of every settings panel of the main dialog. The dialog drives a panel
// through its virtual operations (create, prepare, first display, refresh, leave, close); the
// panel binds its controls lazily on its first display, carries a constraint icon on its button
// in the panel bar, and makes further windows follow the state of settings.

#include <wx/panel.h>
#include <wx/weakref.h>

#include <functional>
#include <list>
#include <span>

#include "app/update_flags.h"
#include "core/model/data_trait.h"
#include "util/flag_set.h"
#include "util/shared_pointer.h"
#include "wxUI/binding/bindable.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/panel_control_data.h"

class PdCoreData;
class PdInstallableOptions;
class PdPanelHost;
class PrinterDriverApp;
struct PdPanelRow;

// Which features a panel lists: 1 those the General panel's user area may hold, 2 those the
// panel binds on itself, 3 both.
enum PanelFeatureListFlags_e : unsigned int {
    kPanelFeaturesNone = 0,
    kPanelFeaturesCustomizable = 1,
    kPanelFeaturesBound = 2,
    kPanelFeaturesAll = 3,
};
using PdPanelFeatureListFlags = TvFlagSet<PanelFeatureListFlags_e, 0>;

// One feature a panel lists.
struct PanelFeatureEntry {
    wxString panelName;  // the listing panel's class name
    unsigned long featureId = 0;
    bool shown = true;  // whether the UI state shows the setting now

    bool operator==(PanelFeatureEntry const&) const = default;
};

// Whether the window is the General panel (or derives from it).
bool PdIsGenericPanel(wxWindow const* window);

class Base4Panels : public wxPanel {
public:
    // Computes the enable and show flags of windows whose state is not one setting's state.
    class UiFunctor {
    public:
        virtual ~UiFunctor() = default;
        // 32 or 128, and 2048 or 512.
        virtual PdUpdateFlags GetUiFlags(PdCoreData const& record,
                                         PdInstallableOptions const& options, PrinterDriverApp* app,
                                         PdUpdateFlags incoming) = 0;
    };

    // The windows (and optional functor) of one window binding.
    class NeedUiUpdateData : public BindablePrivateData {
    public:
        NeedUiUpdateData(PrinterDriverApp* app, std::list<wxWindow*> const& windows);
        // A null window gives an empty list.
        NeedUiUpdateData(PrinterDriverApp* app, wxWindow* window);
        NeedUiUpdateData(PrinterDriverApp* app, wxWindow* window,
                         TvSharedPointer<UiFunctor> const& functor);
        void GetTargetObjects(std::list<void const*>& targets) const override;

        std::list<wxWeakRef<wxWindow>> m_windows;
        TvSharedPointer<UiFunctor> m_functor;
    };

    // The panel button's icon: shows while a setting of the panel was changed automatically,
    // unless the panel on screen shows that setting itself; never on the current panel's button.
    class PanelIconPreShowFunctor : public PdCcConstraintIcon::PreShowFunctor {
    public:
        PanelIconPreShowFunctor(Base4Panels* panel, std::list<PdDataTraitReference> related);
        unsigned long GetInfoTextId(unsigned long proposed, PdFeatureState folded,
                                    PdRelatedChanges related) override;
        bool ShouldShow(bool proposal, PdUpdateFlags flags, PdFeatureStateMap const& states,
                        PdRelatedChanges related) override;

    private:
        std::list<PdDataTraitReference> m_related;
        wxWeakRef<Base4Panels> m_panel;
    };

    using CollectFunction =
        std::function<void(PdCoreData const&, std::list<PdDataTraitReference>&, wxWindow*)>;

    Base4Panels() = default;

    // Creates the panel from its layout's top object alone: CreateContents makes the rest.
    [[nodiscard]] bool CreateFrame(wxWindow* parent, wxString const& layout);
    // The layout's objects below the top object in a panel CreateFrame made, once, as loading the
    // whole layout would have made them; false when there was nothing to make or the layout did
    // not load.
    [[nodiscard]] bool CreateContents();

    // Set once, by the main dialog right after it made the panel.
    void SetMainDialog(PdPanelHost* host) { m_pMainDialog = host; }
    PdPanelHost* GetMainDialog() const { return m_pMainDialog; }
    // Null without main dialog.
    PrinterDriverApp* GetApp() const;
    // The initialised flag of the panel's row in the main dialog's table.
    bool IsInitialized() const;

    // Upper-case key, the first part of the panel's layout names: the class name's
    // (PdPanelKeyOf), empty for a class not named "...Panel".
    virtual wxString const& GetPanelKey() const;
    // The panel's binding table (panel_table.h); none here.
    virtual std::span<PdPanelRow const> GetPanelRows() const;
    // Whether the panel lists a row now: the one filter of a panel's conditional rows; every
    // row here.
    virtual bool IsRowListed(PdPanelRow const& row) const;
    // Whether this is the General panel (or derives from it), which lives in a higher folder.
    virtual bool IsGenericPanel() const;
    // Appends the listed rows whose lists answer the request, in table order.
    virtual void GetPanelFeatures(std::list<PanelFeatureEntry>& features,
                                  PdPanelFeatureListFlags request);
    // Binds the feature's row (PdBindPanelRow): finds (or, with an other parent, creates there)
    // its control, binds it and attaches its icon; a default PanelControlData for an id the
    // table does not hold.
    virtual PanelControlData BindFeature(unsigned long featureId, wxWindow* otherParent,
                                         std::list<PanelFeatureEntry> const& features);
    // Makes the buttons of the radio panels that Initialize binds (PdMakePanelRadioButtons), for
    // CreateContents; a panel that binds more than its table's rows makes theirs too.
    virtual void MakeRadioButtons();
    // Fills and measures, for CreateContents, the lists that do not follow the settings, so that
    // the first display measures none of them; nothing by default.
    virtual void FillFixedLists();
    // Binds every feature listed for request 2; nothing without application.
    virtual void Initialize();
    // Ends pending edits: list cells and the focused text field.
    virtual void OnPanelLeave();
    // The same, so that values still being typed reach the settings before a file is written.
    void CommitEdits() { EndPendingEdits(); }
    // Ends list-cell edits.
    virtual void RefreshPanel(bool firstTime);
    virtual void OnCoreDataLoaded(bool loaded);
    virtual void OnDialogClose();
    // Creates the panel button's constraint icon.
    virtual void PreInitialize();
    // Appends the settings the panel shows.
    virtual void GetRelatedTraits(std::list<PdDataTraitReference>& settings);

    // Handles the event without erasing: for windows that paint their whole area.
    void OnEraseBackground(wxEraseEvent& event);

    // Window bindings: the windows follow the enabled and shown state of the settings, or the
    // state the functor computes, or are repainted when a setting's value changes. Each stays
    // registered until the panel or one of the windows is destroyed; all need an application.
    void BindWindowsToFeatures(std::list<PdDataTraitReference> const& settings,
                               std::list<wxWindow*> const& windows);
    void BindWindowToFeatures(std::list<PdDataTraitReference> const& settings, wxWindow* window);
    void BindWindowToFeatures(std::list<PdDataTraitReference> const& settings, wxWindow* window,
                              TvSharedPointer<UiFunctor> const& functor);
    void RefreshWindowsOnFeatures(std::list<PdDataTraitReference> const& settings,
                                  std::list<wxWindow*> const& windows);
    void RefreshWindowOnFeatures(std::list<PdDataTraitReference> const& settings, wxWindow* window);
    void RefreshWindowOnFeatures(CollectFunction const& collect, wxWindow* window);

    // Appends an entry for each id whose mask matches the request, shown as the UI state says.
    void AppendPanelFeatures(std::list<PanelFeatureEntry>& features,
                             PdPanelFeatureListFlags request, std::span<unsigned long const> ids,
                             PdPanelFeatureListFlags mask);
    // Appends one entry, shown as the UI state says.
    void AppendPanelFeature(std::list<PanelFeatureEntry>& features, unsigned long featureId);

protected:
    // The features whose settings GetRelatedTraits lists: those bound on the panel here; the
    // General panel gives the list it kept when it was initialised.
    virtual void CollectRelatedFeatures(std::list<PanelFeatureEntry>& features);
    // Ends every in-cell edit of the panel's lists: text editors accept, choice editors cancel.
    void EndListEditing();
    // EndListEditing, and the native editing of the panel's focused text field.
    void EndPendingEdits();

private:
    void OnNeedUiUpdate(PdUpdateFlags flags, NeedUiUpdateData const& data);
    void OnNeedUiUpdateWithFunctor(PdUpdateFlags flags, NeedUiUpdateData const& data);
    void OnRefreshWindows(PdUpdateFlags flags, NeedUiUpdateData const& data);
    using Handler = void (Base4Panels::*)(PdUpdateFlags, NeedUiUpdateData const&);
    void AddWindowListener(std::list<PdDataTraitReference> const& settings,
                           NeedUiUpdateData const& data, Handler handler);
    template <typename W>
    void AddWindowListener(std::list<PdDataTraitReference> const& settings, W const& windows,
                           Handler handler);

    PdPanelHost* m_pMainDialog = nullptr;
    wxString m_pendingLayout;  // CreateContents's layout until it ran
    mutable wxString m_key;    // GetPanelKey's, once the class is known

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(Base4Panels);
};

// Hands every user event of the bound control to the listener as well, behind the control's
// own handlers; nothing for a null control.
void PanelBindAllEvents(Base4Panels* panel, PdCcBindable* bindable,
                        TvSharedPointer<PdCcBindable::EventListener> const& listener);
