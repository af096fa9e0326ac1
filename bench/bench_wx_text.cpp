// The text fields' hot paths: converting a long comment through a shared converter and cutting
// an overflowing field back to its maximum after text arrived; part of bench_wx_controls, whose
// main starts the private X server.
#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_ctrl.h"
#include "wxUI/controls/text_validator.h"

namespace {

// 800 characters of comment text with full-width, refused and accepted characters mixed.
wxString Comment800() {
    const wxString piece = wxString::FromUTF8("Deliver to room ４０２, \"urgent\" — ask é/ß; ");
    wxString text;
    while (text.length() < 800) text += piece;
    return text.Left(800);
}

void BM_ConvertTextKind8Comment800(benchmark::State& state) {
    const wxString comment = Comment800();
    TvExtendedTextValidator* converter = TvCcGetTextConverter(8);
    for (auto _ : state) benchmark::DoNotOptimize(converter->ConvertText(comment));
    state.SetItemsProcessed(state.iterations() * 800);
}
BENCHMARK(BM_ConvertTextKind8Comment800)->Unit(benchmark::kMicrosecond);

// A full 800-character field; ten characters pasted past the paste handler (as a drop or an
// input method inserts them) are cut again by the text-change handler.
void BM_OverflowAfterPaste800(benchmark::State& state) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "text");
    auto* field = new TvCcTextCtrl(frame, wxID_ANY);
    field->SetMaxLength(static_cast<unsigned long>(state.range(0)));
    const wxString full = Comment800();
    for (auto _ : state) {
        state.PauseTiming();
        field->ChangeValue(full);
        field->SetInsertionPoint(400);
        state.ResumeTiming();
        field->WriteText("0123456789");
    }
    if (state.range(0) == 800 && field->GetValue().length() != 800)
        state.SkipWithError("the field was not cut back");
    frame->Destroy();
}
BENCHMARK(BM_OverflowAfterPaste800)->Arg(800)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
