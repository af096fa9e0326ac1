#pragma once
// The C++ source that makes the bundles' files constant data of the program.

#include <span>
#include <string>

#include "wxUI/resources/image_table.h"

struct PdBundleFile {
    PdResourceBundle_e bundle;
    std::string name;  // "DD1"
    std::string mimeType;
    std::string bytes;
};

// Defines PdEmbeddedFiles (wxUI/resources/embedded_files.h) over the files, each bundle's in the
// given order.
std::string PdEmbeddedFilesSource(std::span<const PdBundleFile> files);
