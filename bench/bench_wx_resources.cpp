// Start-up's registration of the embedded bundles, which decodes no picture, against decoding
// them; and the first load of the largest pictures. Runs on a private X server like the GUI
// tests.
#include <benchmark/benchmark.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

#include "bench/wx_bench_main.h"
#include "wxUI/controls/images.h"
#include "wxUI/resources/embedded_files.h"
#include "wxUI/resources/embedded_resources.h"
#include "wxUI/resources/image_table.h"

namespace {

constexpr PdResourceBundle_e kBundles[] = {PdResourceBundle_e::kDD, PdResourceBundle_e::kRD,
                                           PdResourceBundle_e::kAD};

void RegisterAll() {
    InitMainLayoutResources();
    InitPanelImageResources();
    InitAboutLogoResources();
}

void UnregisterAll() {
    for (PdResourceBundle_e bundle : kBundles) {
        const auto files = PdEmbeddedFiles(bundle);
        wxXmlResource::Get()->Unload(wxString("memory:XRC/") + files.back().name);
        for (const PdEmbeddedFile& file : files) {
            wxMemoryFSHandler::RemoveFile(wxString("XRC/") + file.name);
        }
    }
}

void BM_RegisterThreeBundles(benchmark::State& state) {
    for (auto _ : state) {
        RegisterAll();
        state.PauseTiming();
        UnregisterAll();
        state.ResumeTiming();
    }
    std::size_t files = 0;
    for (PdResourceBundle_e bundle : kBundles) files += PdEmbeddedFiles(bundle).size();
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_RegisterThreeBundles)->Unit(benchmark::kMicrosecond);

// What registration would cost if it decoded the pictures: every name of both image lists.
void BM_DecodeEveryListedPicture(benchmark::State& state) {
    RegisterAll();
    std::vector<std::string> names;
    for (const PdResourceImage& row : PdResourceImages()) {
        for (std::string_view name : PdResourceImageNames(row)) {
            if (row.bundle != PdResourceBundle_e::kDD) names.emplace_back(name);
        }
    }
    for (auto _ : state) {
        for (const std::string& name : names) benchmark::DoNotOptimize(TvCcLoadImage(name.c_str()));
    }
    state.counters["pictures"] = static_cast<double>(names.size());
    UnregisterAll();
}
BENCHMARK(BM_DecodeEveryListedPicture)->Unit(benchmark::kMillisecond);

// Every load is a first load: the loader keeps no picture.
void BM_FirstLoad(benchmark::State& state, const char* name) {
    RegisterAll();
    for (auto _ : state) benchmark::DoNotOptimize(TvCcLoadImage(name));
    UnregisterAll();
}
BENCHMARK_CAPTURE(BM_FirstLoad, AboutLogo760x440, "ABOUT_IMG_LOGO")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstLoad, PreviewBackground390x328, "PRINTPREVIEW_IMG_TARGETLANDSCAPE")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return TvRunWxBenchmarks(argc, argv, true, [] {
        wxInitAllImageHandlers();
        wxXmlResource::Get()->InitAllHandlers();
        wxXmlResource::Get()->AddHandler(new wxImageXmlHandler);
    });
}
