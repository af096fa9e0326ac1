// Makes the embedded resource bundles: checks the image table, draws every picture (its pictogram
// or its placeholder) into a PNG, merges the layout fragments into the layout document, writes the
// image lists and turns every file into constant data of the program.
//
// Usage: resource_generator <layouts folder> <output .cpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "wxUI/resources/generator/embedded_source.h"
#include "wxUI/resources/generator/image_list.h"
#include "wxUI/resources/generator/layout_merge.h"
#include "wxUI/resources/generator/resource_png.h"
#include "wxUI/resources/generator/table_check.h"
#include "wxUI/resources/layout_objects.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    // Binary, so that line ends reach the embedded data unchanged. An empty file gives an empty
    // string, not an error.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot open");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The fragments in document order; a fragment of no known object is refused, not left out.
std::string MergedLayout(const std::filesystem::path& folder) {
    std::set<std::string> expected;
    std::vector<std::string> texts;
    std::vector<PdLayoutFragment> fragments;
    for (const PdLayoutObject& object : PdLayoutObjects()) {
        expected.insert(std::string(object.name) + ".xrc");
        // A missing fragment ends the run here, as ReadFile throws when it cannot open the file.
        texts.push_back(ReadFile(folder / (std::string(object.name) + ".xrc")));
    }
    // Every entry of the folder counts, whatever its type or extension: a stray AboutPanel2.xrc or
    // an editor's backup copy stops the build.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!expected.contains(name)) {
            throw std::runtime_error(entry.path().string() + ": not an object of the layout");
        }
    }
    std::size_t i = 0;
    // A second pass, after the last text is read, so `texts` no longer grows and moves its strings
    // while fragments are made from them. The index relies on PdLayoutObjects() keeping its order.
    for (const PdLayoutObject& object : PdLayoutObjects()) {
        fragments.push_back({object.name, object.className, texts[i++]});
    }
    return PdMergeLayoutFragments(fragments);
}

std::string FileName(PdResourceBundle_e bundle, std::size_t number) {
    return std::string(PdResourceBundlePrefix(bundle)) + std::to_string(number);
}

std::vector<PdBundleFile> BundleFiles(const std::string& layout) {
    std::vector<PdBundleFile> files;
    for (PdResourceBundle_e bundle :
         {PdResourceBundle_e::kDD, PdResourceBundle_e::kRD, PdResourceBundle_e::kAD}) {
        std::vector<PdResourceImage> rows;
        for (const PdResourceImage& image : PdResourceImages()) {
            if (image.bundle != bundle) continue;
            rows.push_back(image);
            // The row is already in `rows`, so the first picture gets number 1. Files are numbered
            // by position, which equals the row's own number because main has refused a table with
            // gaps.
            files.push_back(
                {bundle, FileName(bundle, rows.size()), "image/png", PdEncodeResourcePng(image)});
        }
        // The document follows the last picture: one picture in kAD makes AD1 the PNG and AD2 the
        // image list. kDD carries the merged layout instead of a list.
        files.push_back({bundle, FileName(bundle, rows.size() + 1), "text/xml",
                         bundle == PdResourceBundle_e::kDD ? layout : PdImageListDocument(rows)});
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: resource_generator <layouts folder> <output .cpp>\n";
        return 2;
    }
    // Checked before anything is drawn, since the numbering in BundleFiles depends on it. All
    // faults are printed, not just the first.
    const std::vector<std::string> faults =
        PdCheckImageTable(PdResourceImages(), PdFixedImageSizes());
    for (const std::string& fault : faults) std::cerr << "image_table.def: " << fault << "\n";
    if (!faults.empty()) return 1;
    try {
        // The whole source is built in memory before the output is opened, and the layout is
        // merged before any picture is drawn.
        const std::string source = PdEmbeddedFilesSource(BundleFiles(MergedLayout(argv[1])));
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << source;
        // Flushing here brings a write error, such as a full disk, inside the try block; the
        // destructor would close the file without reporting it.
        if (!out.flush()) throw std::runtime_error(std::string(argv[2]) + ": cannot write");
    } catch (const std::exception& error) {
        std::cerr << "resource_generator: " << error.what() << "\n";
        // `out` is already closed by the unwinding. A file that was never created is no error for
        // remove, and one left by an earlier run goes too, so the build cannot pick up stale data.
        std::filesystem::remove(argv[2]);
        return 1;
    }
    return 0;
}
