#pragma once
// The files of the embedded resource bundles, made by the build (generator/).

#include <cstddef>
#include <span>

#include "wxUI/resources/image_table.h"

struct PdEmbeddedFile {
    const char* name;  // "DD1": the memory file "XRC/DD1"
    const unsigned char* bytes;
    std::size_t size;
    const char* mimeType;
};

// The files of a bundle in number order; the last is its XRC document.
std::span<const PdEmbeddedFile> PdEmbeddedFiles(PdResourceBundle_e bundle);
