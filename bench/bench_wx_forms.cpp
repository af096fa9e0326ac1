// A stored form's page as the preview takes it: the header's size checked, then the picture
// decoded, for each type the printer sends, at a preview's size. And the Forms panel applying a
// list of 2,000 stored forms again to its three choices and a full page-specific list, as a
// change of the job's resolution, screening or colour makes it; the list comes once from the
// loopback printer. Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/mstream.h>

#include <memory>
#include <string>

#include "core/model/tray_lists.h"
#include "device/host_manager.h"
#include "device/web_test_support.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/panels/forms/form_choice.h"
#include "wxUI/panels/forms/form_page_image.h"
#include "wxUI/panels/forms/forms_panel.h"
#include "wxUI/panels/panel_names.h"

namespace {

// A letter page at 100 dpi with some drawing on it.
std::string Page(wxBitmapType type) {
    wxImage image(850, 1100);
    image.SetRGB(wxRect(0, 0, 850, 1100), 255, 255, 255);
    for (int y = 100; y < 1000; y += 40) image.SetRGB(wxRect(100, y, 650, 3), 20, 20, 120);
    wxMemoryOutputStream out;
    image.SaveFile(out, type);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

void BM_DecodeFormPage(benchmark::State& state, wxBitmapType type) {
    std::string const bytes = Page(type);
    for (auto _ : state) {
        wxImage image;
        if (!PdDecodeFormPage(bytes, image)) state.SkipWithError("the page did not decode");
        benchmark::DoNotOptimize(image);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK_CAPTURE(BM_DecodeFormPage, tiff, wxBITMAP_TYPE_TIFF)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeFormPage, png, wxBITMAP_TYPE_PNG)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeFormPage, jpeg, wxBITMAP_TYPE_JPEG)->Unit(benchmark::kMillisecond);

void BM_HeaderCheckOnly(benchmark::State& state) {
    std::string const bytes = Page(wxBITMAP_TYPE_JPEG);
    for (auto _ : state) benchmark::DoNotOptimize(PdReadImageHeaderSize(bytes));
}
BENCHMARK(BM_HeaderCheckOnly);

// Forms 1 to n, every one usable by a job in 1200 dpi, fixed screening, automatic colour.
std::string FormList(int n) {
    std::string list;
    for (int id = 1; id <= n; ++id)
        list += std::to_string(id) + "\tForm " + std::to_string(id) + "\t2\tA4\t1200\t8\tColor\r\n";
    return list;
}

// One page for each of the first forms, as many entries as the record's field holds.
unsigned long StorePageForms(PdCoreData& record) {
    PdFormRanges_t list;
    for (unsigned short id = 1;; ++id) {
        PdRangeOf<unsigned int>& entry = list.emplace_back();
        entry.m_value = id;
        entry.m_ranges.emplace_back(id, id);
        if (!PdEncodeFromList(list, nullptr, DtPageSpecificForms::kSize, nullptr)) break;
    }
    list.pop_back();
    // The list fits the member.
    (void)PdEncodeFromList(list, record.Member<DtPageSpecificForms>().Data(),
                           DtPageSpecificForms::kSize, nullptr);
    return static_cast<unsigned long>(list.size());
}

void BM_RefreshForms(benchmark::State& state) {
    std::unique_ptr<webtest::Printer> const printer = webtest::StartPrinter("127.0.0.1", true);
    if (printer->web == nullptr) {
        state.SkipWithError(printer->why.c_str());
        return;
    }
    auto const forms = static_cast<int>(state.range(0));
    printer->web->Script("/wcd/cgi-bin/get_archive_jobs.cgi", WebOk(FormList(forms), "text/plain"));
    HostManager::SetHostState("127.0.0.1", true);
    auto world = std::make_unique<PdPanelTestApp>();
    world->app.GetDeviceAccessSettings() = printer->Access();
    unsigned long const entries = StorePageForms(world->app.GetCoreData());
    auto* host = new PdPanelTestHost(&world->app, wxRect(0, 0, 1024, 768));
    auto* panel = static_cast<FormsPanel*>(host->CreatePanel(PdPanelName::kForms));
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kForms);
    auto* choice =
        static_cast<PdCcFormChoice*>(wxWindow::FindWindowByName("FORMS_CH_JOBFORM", panel));
    if (panel->GetDeviceForms().size() != static_cast<std::size_t>(forms) ||
        choice->GetCount() != static_cast<unsigned>(forms) + 1 ||
        panel->GetPageFormsList()->GetRowCount() != entries) {
        std::string const why = "the panel took " + std::to_string(panel->GetDeviceForms().size()) +
                                " forms, " + std::to_string(choice->GetCount()) + " items, " +
                                std::to_string(panel->GetPageFormsList()->GetRowCount()) + " rows";
        state.SkipWithError(why.c_str());
    }
    for (auto _ : state) panel->RefreshForms(false);
    state.counters["rows"] = static_cast<double>(panel->GetPageFormsList()->GetRowCount());
    delete host;
}
BENCHMARK(BM_RefreshForms)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
