#include "wxUI/resources/generator/embedded_source.h"

#include <array>

namespace {

constexpr std::array kBundles{PdResourceBundle_e::kDD, PdResourceBundle_e::kRD,
                              PdResourceBundle_e::kAD};

void AppendBytes(std::string& out, const std::string& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out += i % 16 == 0 ? "\n    " : " ";
        out += "0x";
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
        out += ',';
    }
}

}  // namespace

std::string PdEmbeddedFilesSource(std::span<const PdBundleFile> files) {
    std::string out =
        "// Made by the build from wxUI/resources (generator/): do not edit.\n"
        "#include \"wxUI/resources/embedded_files.h\"\n\nnamespace {\n";
    for (const PdBundleFile& file : files) {
        out += "\nconst unsigned char k" + file.name + "[] = {";
        AppendBytes(out, file.bytes);
        out += "\n};\n";
    }
    for (PdResourceBundle_e bundle : kBundles) {
        out += "\nconst PdEmbeddedFile k" + std::string(PdResourceBundlePrefix(bundle)) +
               "Files[] = {\n";
        for (const PdBundleFile& file : files) {
            if (file.bundle != bundle) continue;
            out += "    {\"" + file.name + "\", k" + file.name + ", sizeof k" + file.name + ", \"" +
                   file.mimeType + "\"},\n";
        }
        out += "};\n";
    }
    out +=
        "\n}  // namespace\n\n"
        "std::span<const PdEmbeddedFile> PdEmbeddedFiles(PdResourceBundle_e bundle) {\n"
        "    switch (bundle) {\n"
        "        case PdResourceBundle_e::kDD:\n"
        "            return kDDFiles;\n"
        "        case PdResourceBundle_e::kRD:\n"
        "            return kRDFiles;\n"
        "        case PdResourceBundle_e::kAD:\n"
        "            break;\n"
        "    }\n"
        "    return kADFiles;\n"
        "}\n";
    return out;
}
