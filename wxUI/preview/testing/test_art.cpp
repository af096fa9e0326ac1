/*
 * Makes solid or outlined test images, stores them as PNG files in the memory file system and
 * loads an XRC list that ties each file to a stock name. The handlers are added first, because
 * saving, storing and loading depend on them.
 */
#include "wxUI/preview/testing/test_art.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/mstream.h>
#include <wx/xrc/xmlres.h>

#include <string>

#include "wxUI/controls/images.h"

wxImage MakeTestArtImage(const TestArtImage& art) {
    const TestPixel& f = art.fill;
    // An outline needs an alpha plane even when the fill has none, so it starts fully opaque and
    // is then cleared inside the border.
    wxImage image =
        SolidImage(art.width, art.height, f.red, f.green, f.blue, art.outline ? 255 : f.alpha);
    if (art.outline) {
        for (int y = 1; y + 1 < art.height; ++y) {
            for (int x = 1; x + 1 < art.width; ++x) image.SetAlpha(x, y, 0);
        }
    }
    if (art.corner) SetPixel(image, 0, 0, *art.corner);
    return image;
}

void RegisterTestArt(std::span<const TestArtImage> images) {
    wxImage::AddHandler(new wxPNGHandler);
    wxXmlResource::Get()->AddHandler(new wxImageXmlHandler);
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    std::string document = "<?xml version=\"1.0\"?>\n<resource version=\"2.3.0.1\">";
    int number = 0;
    for (const TestArtImage& art : images) {
        // The list names the files without a folder, as ART1 for the first, since they are looked
        // up next to list.xrc.
        const std::string file = "ART" + std::to_string(++number);
        wxMemoryOutputStream png;
        MakeTestArtImage(art).SaveFile(png, wxBITMAP_TYPE_PNG);
        wxMemoryFSHandler::AddFileWithMimeType("TESTART/" + file,
                                               png.GetOutputStreamBuffer()->GetBufferStart(),
                                               png.GetSize(), "image/png");
        document += "<object class=\"wxImage\" name=\"" + std::string(art.name) + "\">" + file +
                    "</object>";
    }
    document += "</resource>\n";
    wxMemoryFSHandler::AddFile("TESTART/list.xrc", document.data(), document.size());
    wxXmlResource::Get()->Load("memory:TESTART/list.xrc");
}
