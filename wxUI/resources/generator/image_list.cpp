#include "wxUI/resources/generator/image_list.h"

#include "wxUI/resources/generator/layout_merge.h"

std::string PdImageListDocument(std::span<const PdResourceImage> rows) {
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"";
    document += kPdXrcVersion;
    document += "\">";
    for (const PdResourceImage& row : rows) {
        const std::string file =
            std::string(PdResourceBundlePrefix(row.bundle)) + std::to_string(row.number);
        for (std::string_view name : PdResourceImageNames(row)) {
            document += "<object class=\"wxImage\" name=\"" + PdEscapeXml(name) + "\">" + file +
                        "</object>";
        }
    }
    document += "</resource>\n";
    return document;
}
