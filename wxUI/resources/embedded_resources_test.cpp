/*
 * Checks the embedded bundles through the toolkit's memory file system: first how they are
 * registered, then the name, type and length of the files, then decoded pixels against those the
 * generator draws for the same table row. The tests share state that lasts as long as the process:
 * the toolkit's handlers, its memory files and a flag telling whether the bundles are in. The
 * registration test needs that flag still unset and sets it itself; the picture tests register on
 * demand. The layout handlers go in before any test, through a global test environment.
 */
#include "wxUI/resources/embedded_resources.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "wxUI/controls/images.h"
#include "wxUI/controls/password_ctrl.h"
#include "wxUI/resources/embedded_files.h"
#include "wxUI/resources/generator/resource_pixels.h"
#include "wxUI/resources/image_table.h"
#include "wxUI/testing/gui_harness.h"

namespace {

// The program's own layout handlers, registered before the bundles as start-up does.
class LayoutHandlerEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        wxXmlResource::Get()->AddHandler(new TvCcPasswordCtrlXmlHandler);
        wxXmlResource::Get()->AddHandler(new wxImageXmlHandler);
    }
};
// Runs while the program's globals are set up, hence before the first test. The variable exists
// only to make the call; googletest owns the environment and deletes it.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new LayoutHandlerEnvironment);

// The file system's handlers, which it keeps to itself.
class FileSystemHandlers : public wxFileSystem {
public:
    // The toolkit's handler list is a protected static member, which a derived class can read. The
    // result is a copy, so handlers may be removed while looping over it.
    static std::vector<wxFileSystemHandler*> Memory() {
        std::vector<wxFileSystemHandler*> handlers;
        for (wxObject* handler : m_Handlers) {
            if (auto* memory = dynamic_cast<wxMemoryFSHandler*>(handler)) {
                handlers.push_back(memory);
            }
        }
        return handlers;
    }
};

// Looks a name up in the handler's own protected table, without opening the file. Names are given
// as stored, "XRC/DD1", without the "memory:" in front.
class MemoryFiles : public wxMemoryFSHandler {
public:
    static bool Has(const wxString& name) { return m_Hash.find(name) != m_Hash.end(); }
};

// Once set it stays set, since nothing here takes the bundles out again.
bool g_registered = false;

void RegisterBundles() {
    if (g_registered) return;
    InitMainLayoutResources();
    InitPanelImageResources();
    InitAboutLogoResources();
    g_registered = true;
}

// Goes past the layout documents and decodes the file itself. A missing file gives an invalid
// image, which the caller's checks then report.
wxImage DecodeMemoryFile(const wxString& name, wxBitmapType type) {
    wxFileSystem fileSystem;
    std::unique_ptr<wxFSFile> file(fileSystem.OpenFile("memory:XRC/" + name));
    if (!file || !file->GetStream()) return wxImage();
    wxImage image;
    image.LoadFile(*file->GetStream(), type);
    return image;
}

void ExpectPixel(const wxImage& image, const PdResourceImage& row,
                 const std::vector<PdPlaceholderPixel>& drawn, int x, int y,
                 const std::string& name) {
    // The drawn pixels lie row by row: in a picture 58 wide, the point 2,2 is number 2 * 58 + 2 =
    // 118. The point must lie inside the row's size, as nothing here checks it.
    const PdPlaceholderPixel expected =
        drawn[static_cast<std::size_t>(y) * static_cast<std::size_t>(row.width) +
              static_cast<std::size_t>(x)];
    EXPECT_EQ(image.GetRed(x, y), expected.red) << name << " at " << x << "," << y;
    EXPECT_EQ(image.GetGreen(x, y), expected.green) << name << " at " << x << "," << y;
    EXPECT_EQ(image.GetBlue(x, y), expected.blue) << name << " at " << x << "," << y;
    if (image.HasAlpha()) {
        EXPECT_EQ(image.GetAlpha(x, y), expected.alpha) << name << " at " << x << "," << y;
    }
}

// Size, alpha plane, and the pixels the generator draws at the middle, edge, top left and corner.
void ExpectTablePicture(const wxImage& image, const PdResourceImage& row, const std::string& name) {
    // Stops before any pixel is read, as an invalid image has none.
    ASSERT_TRUE(image.IsOk()) << name;
    EXPECT_EQ(image.GetSize(), wxSize(row.width, row.height)) << name;
    EXPECT_EQ(image.HasAlpha(), PdImageKindHasAlpha(row.kind)) << name;
    EXPECT_FALSE(image.HasMask()) << name;
    const std::vector<PdPlaceholderPixel> drawn = PdResourcePixels(row);
    // For a picture of 58 by 58 the four points are 29,29, then 29,0, then 2,2 and 57,57, the last
    // being the bottom right corner.
    ExpectPixel(image, row, drawn, row.width / 2, row.height / 2, name);
    ExpectPixel(image, row, drawn, row.width / 2, 0, name);
    ExpectPixel(image, row, drawn, 2, 2, name);
    ExpectPixel(image, row, drawn, row.width - 1, row.height - 1, name);
}

TEST(EmbeddedResources, RegistrationAddsAMemoryHandlerOnlyWhereNoneIsAndLeavesNoDummyFile) {
    if (g_registered) GTEST_SKIP() << "needs a process of its own, as ctest runs each test";
    // The test main installed one; the first bundle finds none.
    for (wxFileSystemHandler* handler : FileSystemHandlers::Memory()) {
        // Removing a handler hands it back to the caller, who has to delete it.
        delete wxFileSystem::RemoveHandler(handler);
    }
    InitMainLayoutResources();
    EXPECT_EQ(FileSystemHandlers::Memory().size(), 1u);
    EXPECT_FALSE(MemoryFiles::Has("XRC/dummy_file"));
    // These two find the handler that the first bundle added, so the count below must still be
    // one.
    InitPanelImageResources();
    InitAboutLogoResources();
    g_registered = true;
    EXPECT_EQ(FileSystemHandlers::Memory().size(), 1u);
    EXPECT_FALSE(MemoryFiles::Has("XRC/dummy_file"));

    struct Bundle {
        PdResourceBundle_e bundle;
        const char* document;
        std::size_t files;
    };
    const Bundle bundles[] = {{PdResourceBundle_e::kDD, "DD71", 71},
                              {PdResourceBundle_e::kRD, "RD196", 196},
                              {PdResourceBundle_e::kAD, "AD2", 2}};
    wxFileSystem fileSystem;
    for (const Bundle& b : bundles) {
        const auto files = PdEmbeddedFiles(b.bundle);
        ASSERT_EQ(files.size(), b.files);
        EXPECT_STREQ(files.back().name, b.document);
        // File numbers start at 1, so index 0 is "XRC/DD1" and index 70 is "XRC/DD71", the last,
        // which has to be the XML document and not a picture.
        for (std::size_t i = 0; i < files.size(); ++i) {
            const wxString name =
                wxString::Format("XRC/%s%zu", PdResourceBundlePrefix(b.bundle).data(), i + 1);
            EXPECT_EQ(wxString("XRC/") + files[i].name, name);
            std::unique_ptr<wxFSFile> file(fileSystem.OpenFile("memory:" + name));
            ASSERT_TRUE(file) << name;
            EXPECT_EQ(file->GetMimeType(), i + 1 == files.size() ? "text/xml" : "image/png")
                << name;
            EXPECT_EQ(file->GetStream()->GetLength(), static_cast<wxFileOffset>(files[i].size))
                << name;
        }
    }
}

TEST(EmbeddedResources, EveryPictureLoadsWithItsTableSizeAndColour) {
    RegisterBundles();
    // A size written out here, so that one picture is checked against something other than the
    // table.
    const wxImage toolBarFace = DecodeMemoryFile("DD3", wxBITMAP_TYPE_PNG);
    EXPECT_EQ(toolBarFace.GetSize(), wxSize(58, 58));
    int listed = 0;
    for (const PdResourceImage& row : PdResourceImages()) {
        const std::string file =
            std::string(PdResourceBundlePrefix(row.bundle)) + std::to_string(row.number);
        if (row.bundle == PdResourceBundle_e::kDD) {
            // The tool bar's faces are named by the layout's buttons, not by an image list.
            ExpectTablePicture(DecodeMemoryFile(file, wxBITMAP_TYPE_ANY), row, file);
            continue;
        }
        // A picture may go by several names, and each is loaded and counted. The RD bundle has 195
        // pictures beside its document, fewer than the 197 names expected below.
        for (std::string_view name : PdResourceImageNames(row)) {
            ++listed;
            ExpectTablePicture(TvCcLoadImage(std::string(name).c_str()), row, std::string(name));
        }
    }
    EXPECT_EQ(listed, 197 + 1);  // the image list and the About logo

    const wxImage logo = TvCcLoadImage("ABOUT_IMG_LOGO");
    EXPECT_EQ(logo.GetSize(), wxSize(760, 440));
    EXPECT_FALSE(logo.HasAlpha());

    const wxImage zLeft = TvCcLoadImage("FOLDPREVIEW_IMG_ZLEFTOUTSIDE");
    // Three colour bytes a pixel. The alpha plane has one, hence the division by 3 further down.
    const std::size_t bytes = static_cast<std::size_t>(zLeft.GetWidth() * zLeft.GetHeight()) * 3;
    for (const char* name : {"FOLDPREVIEW_IMG_ZRIGHTOUTSIDE", "FOLDPREVIEW_IMG_ZTOPOUTSIDE"}) {
        const wxImage same = TvCcLoadImage(name);
        // Must hold before the memory is compared, or the comparison could run past the end of the
        // smaller picture.
        ASSERT_EQ(same.GetSize(), zLeft.GetSize()) << name;
        EXPECT_EQ(std::memcmp(same.GetData(), zLeft.GetData(), bytes), 0) << name;
        EXPECT_EQ(std::memcmp(same.GetAlpha(), zLeft.GetAlpha(), bytes / 3), 0) << name;
    }
    // A name that is not in the image list gives an invalid image.
    EXPECT_FALSE(TvCcLoadImage("PRINTPREVIEW_IMG_NO10").IsOk());
}

// "No corner marks" reads as a whole corner struck through, not as a row of dots: the bracket's
// arms are unbroken and a stroke crosses the corner's middle.
TEST(EmbeddedResources, TheCornerOffPictureIsAStruckThroughCorner) {
    RegisterBundles();
    const wxImage off = TvCcLoadImage("CUTMARKS_IMG_CORNER_OFF");
    ASSERT_TRUE(off.IsOk());
    ASSERT_TRUE(off.HasAlpha());
    // Ink is judged by opacity, more than half, whatever its colour.
    const auto inked = [&](int x, int y) { return off.GetAlpha(x, y) > 128; };
    // The arms run along row 2 and column 2. Each of the 11 pixels from 3 to 13 is checked, so a
    // single gap fails.
    for (int along = 3; along < 14; ++along) {
        EXPECT_TRUE(inked(along, 2)) << "top arm at " << along;
        EXPECT_TRUE(inked(2, along)) << "left arm at " << along;
    }
    // This point lies well inside the bracket, away from both arms, so only the stroke can ink it.
    EXPECT_TRUE(inked(8, 8)) << "struck through";
}

}  // namespace
