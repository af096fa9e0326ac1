#pragma once
// The perfect-binding cover's size choice, which lists only the custom sizes that fit a cover
// and works with the cover's paper profile, and the per-page size choice, the unbound cell
// editor of the per-page settings list.

#include <string>

#include "wxUI/binding/size_choice.h"

// A cover size not on offer makes the record take the first item; the cover follows its profile.
class PdCcPerfectBindPaperSizeChoice final : public PdCcBoundSizeChoice {
public:
    PdCcPerfectBindPaperSizeChoice();
    // The cover's profile changed: the cover takes its size.
    void OnCoverProfileChange(PdUpdateFlags flags, BindablePrivateDataEx const& data);

protected:
    void ShowRecordSize(PrinterDriverApp& app) override;
    void BindMore(PrinterDriverApp& app, BindablePrivateDataEx const& data) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcPerfectBindPaperSizeChoice);
};

class PdCcPpsPaperSizeChoice : public PdCcChoice {
public:
    PdCcPpsPaperSizeChoice() = default;
    // The entry's size before the choice is filled: its name and micrometres.
    void SetCurrentSize(std::string const& name, int width, int height);
    int AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                             unsigned long value) override;

private:
    std::string m_name;
    int m_nWidth = 0;
    int m_nHeight = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcPpsPaperSizeChoice);
};
