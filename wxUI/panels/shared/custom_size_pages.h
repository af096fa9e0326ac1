#pragma once
// The pages of the paper extensions dialog: each takes one paper size, width and height, in
// millimetres, centimetres, inches or points within its limits, and applies it when the dialog
// is confirmed. The base finds the page's controls by name, keeps the unit choice with its radio
// buttons, the limits beside the fields, the size in all four units and the confirm button's
// state; the pages differ in where the size comes from and where it goes. The unit chosen lasts
// per page class for the run.

#include <wx/panel.h>

#include "util/dimension.h"
#include "wxUI/binding/field_problem.h"
#include "wxUI/panels/shared/custom_size_units.h"

class PdCcRadioButton;
class PdCcSpinCtrl;
class PdCcStaticText;
class PdCcTextCtrl;
class PrinterDriverApp;
class wxButton;

class CustomSizePanel : public wxPanel {
public:
    CustomSizePanel() = default;

    // 0: the page needs a paper name before it can be confirmed.
    virtual int GetPageKind() const = 0;
    virtual wxString GetNamePrefix() const = 0;
    // The size the page starts with, in 1/5000 mm.
    virtual unsigned int GetInitialWidth() const = 0;
    virtual unsigned int GetInitialHeight() const = 0;
    // The page class's unit (CustomSizeUnit_e); 0 until first set.
    virtual int GetUnit() const = 0;
    virtual void SetUnit(int unit) = 0;
    virtual void SetActive(bool active);
    // In 1/5000 mm.
    virtual TvDimension GetMinimumSize() const;
    virtual TvDimension GetMaximumSize() const;

    // Finds the controls, sets limits, start size and unit and hears their events; false without
    // application, confirm button or either size field.
    [[nodiscard]] bool Initialize(PrinterDriverApp* app, wxButton* okButton, int defaultUnit,
                                  int mode);
    // Radio buttons, unit labels and the fields' display unit (when the unit changed), the
    // confirm button (on the active page) and the size in every unit.
    void UpdateControls(bool unitChanged);
    // "<unit> [<min>…<max>]" beside each field.
    void UpdateUnitLabels();
    // Says under the fields which of them holds no size within its limits, marks its limits in
    // the problem colour and puts the focus on the first; false when both sizes can be taken.
    bool ShowSizeProblem();
    wxStaticText* GetSizeProblemLabel() const { return m_sizeProblem.GetLabel(); }
    void OnControlEvent(wxEvent& event);

    bool IsActive() const { return m_bActive; }
    PdCcSpinCtrl* GetWidthControl() const { return m_pWidthControl; }
    PdCcSpinCtrl* GetHeightControl() const { return m_pHeightControl; }
    PdCcTextCtrl* GetNameControl() const { return m_pNameControl; }

protected:
    wxSize DoGetBestSize() const override;

    PrinterDriverApp* GetApp() const { return m_pApp; }
    int GetMode() const { return m_nMode; }
    bool HasSizeControls() const {
        return m_pWidthControl != nullptr && m_pHeightControl != nullptr;
    }
    // The entered size in 1/5000 mm.
    TvDimension GetEnteredSize() const;

private:
    bool IsNameAcceptable() const;
    void SetStartSize();
    // Refreshes the message and the marks; the fields that hold no size within their limits.
    int UpdateSizeProblem();
    void OnSizeTextWhileProblem(wxCommandEvent& event);

    PrinterDriverApp* m_pApp = nullptr;
    PdCcStaticText* m_pWidthUnitLabel = nullptr;
    PdCcStaticText* m_pHeightUnitLabel = nullptr;
    PdCcStaticText* m_pSizeInMillimetresLabel = nullptr;
    PdCcStaticText* m_pSizeInCentimetresLabel = nullptr;
    PdCcStaticText* m_pSizeInInchesLabel = nullptr;
    PdCcStaticText* m_pSizeInPointsLabel = nullptr;
    PdCcRadioButton* m_pMillimetreButton = nullptr;
    PdCcRadioButton* m_pCentimetreButton = nullptr;
    PdCcRadioButton* m_pInchButton = nullptr;
    PdCcRadioButton* m_pPointButton = nullptr;
    PdCcSpinCtrl* m_pWidthControl = nullptr;
    PdCcSpinCtrl* m_pHeightControl = nullptr;
    PdCcTextCtrl* m_pNameControl = nullptr;
    // Under the two fields, naming either.
    PdCcFieldProblem m_sizeProblem{nullptr};
    wxButton* m_pOkButton = nullptr;
    int m_nMode = 0;
    bool m_bActive = false;

    wxDECLARE_ABSTRACT_CLASS(CustomSizePanel);
};

// One unit per page class, for the run.
template <typename Page>
class CustomSizePageOf : public CustomSizePanel {
public:
    int GetUnit() const override { return s_nUnit; }
    void SetUnit(int unit) override { s_nUnit = unit; }
    static void ForgetUnit() { s_nUnit = kCustomSizeUnitNone; }

private:
    static inline int s_nUnit = 0;
};

// A named custom paper: written to the user's custom papers and, from the layout panel, made
// the target paper size.
class AddCustomSizePanel : public CustomSizePageOf<AddCustomSizePanel> {
public:
    int GetPageKind() const override { return 0; }
    wxString GetNamePrefix() const override { return "ADDCUSTOMSIZE"; }
    // The size last confirmed in this run, first the default paper's.
    unsigned int GetInitialWidth() const override;
    unsigned int GetInitialHeight() const override;
    void Apply(int returnCode);

    // The 127 bytes a name may take: the stored name is the name checked.
    static constexpr unsigned long kMaxNameBytes = 127;

private:
    wxDECLARE_DYNAMIC_CLASS(AddCustomSizePanel);
};

// A page of the layout that the dialog always removes.
class PostScriptPanel : public CustomSizePageOf<PostScriptPanel> {
public:
    int GetPageKind() const override { return 1; }
    wxString GetNamePrefix() const override { return "POSTSCRIPT"; }
    unsigned int GetInitialWidth() const override { return 0; }
    unsigned int GetInitialHeight() const override { return 0; }

private:
    wxDECLARE_DYNAMIC_CLASS(PostScriptPanel);
};

// The perfect-binding cover's custom size.
class PerfectBindCustomSizePanel : public CustomSizePageOf<PerfectBindCustomSizePanel> {
public:
    int GetPageKind() const override { return 2; }
    wxString GetNamePrefix() const override { return "PERFECT"; }
    unsigned int GetInitialWidth() const override;
    unsigned int GetInitialHeight() const override;
    TvDimension GetMinimumSize() const override;
    TvDimension GetMaximumSize() const override;
    void Apply(int returnCode);

private:
    wxDECLARE_DYNAMIC_CLASS(PerfectBindCustomSizePanel);
};

// The trim line's custom size.
class TrimLineCustomSizePanel : public CustomSizePageOf<TrimLineCustomSizePanel> {
public:
    int GetPageKind() const override { return 3; }
    wxString GetNamePrefix() const override { return "TRIMLINE"; }
    unsigned int GetInitialWidth() const override;
    unsigned int GetInitialHeight() const override;
    void Apply(int returnCode);

private:
    wxDECLARE_DYNAMIC_CLASS(TrimLineCustomSizePanel);
};

// Forgets what the run remembers (the last confirmed size, each page class's unit), so that a
// test case starts as a new run does, whichever cases ran before it in the process.
void ForgetCustomSizeRunForTesting();
