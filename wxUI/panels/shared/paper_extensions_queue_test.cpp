// The add page on a real CUPS queue whose printer offers a paper of its own name: a custom paper
// added under that name becomes the target with the size the user entered, not the printer's.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/model/custom_target_paper_size.h"
#include "platform/cups_test_server.h"
#include "util/testing/temp_dir.h"
#include "wxUI/controls/spin_ctrl.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/shared/paper_extensions_dialog.h"
#include "wxUI/testing/gui_harness.h"
#include "wxUI/testing/typing.h"

namespace {

// The queue bears the same text as the extra paper, but the two are separate: this constant names
// the queue, and the paper's name is written out where it is needed.
constexpr char const* kQueue = "Hall";

// The printer's PPD with one more paper, "Hall", 700 x 1000 points.
std::string WritePpdWithHallPaper(std::filesystem::path const& folder) {
    // The PPD is read from the source tree named by the environment variable, or from below the
    // current folder when that is not set.
    char const* source = std::getenv("CORVALITH_SOURCE_DIR");
    std::ifstream in(std::string(source != nullptr ? source : ".") + "/ppd/LYN4080_.ppd");
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        // Each line is copied unchanged, and the new paper is slipped in behind A4 in the three
        // places where a PPD describes a paper: its selection, its printable area and its
        // dimensions.
        out << line << "\n";
        if (line.starts_with("*PageSize A4/"))
            out << "*PageSize Hall/Hall: \"<</PageSize [700 1000]>> setpagedevice\"\n";
        if (line.starts_with("*ImageableArea A4/"))
            out << "*ImageableArea Hall/Hall: \"0 0 700 1000\"\n";
        if (line.starts_with("*PaperDimension A4/"))
            out << "*PaperDimension Hall/Hall: \"700 1000\"\n";
    }
    std::filesystem::path const ppd = folder / "hall.ppd";
    // The unnamed stream is destroyed at the end of this statement, which closes the file, so the
    // text is complete before the path is handed on.
    std::ofstream(ppd) << out.str();
    return ppd.string();
}

class PaperExtensionsQueueTest : public MainDialogTest {
protected:
    static void SetUpTestSuite() {
        s_server = std::make_unique<CupsTestServer>();
        // Without a server s_bQueue stays false. The failure is reported in SetUp, where it counts
        // against each test with a message.
        if (!s_server->Error().empty()) return;
        TvTestTempDir const folder("paper-extensions");
        s_bQueue = s_server->AddQueueWithPpdFile(kQueue, WritePpdWithHallPaper(folder.Path()));
    }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override {
        ASSERT_EQ(s_server->Error(), "") << "no private CUPS server (cupsd from install-deps)";
        ASSERT_TRUE(s_bQueue) << "lpadmin could not add a queue with the extra paper";
        // The printer is chosen before the main dialog opens, so the page list the test reads is
        // that of this queue.
        app.GetPrinterId() = kQueue;
        app.GetPreferences().measureUnit.SetVal(PdNumberOf(PdMeasureUnit_e::kMetric));
        ASSERT_NE(Open(), nullptr);
    }

    static inline std::unique_ptr<CupsTestServer> s_server;
    static inline bool s_bQueue = false;
};

TEST_F(PaperExtensionsQueueTest, ThePaperJustAddedBecomesTheTargetNotThePrintersOfTheSameName) {
    bool hall = false;
    // 700 points are 700 * 25400 / 72 = 246944.4 micrometres, stored as 246944. Checking the width
    // as well as the name shows that the entry really comes from the queue.
    for (PdPageSizeData const& entry : app.GetPageSizes())
        hall = hall || (std::strcmp(entry.name, "Hall") == 0 && entry.width == 246944);
    ASSERT_TRUE(hall) << "the queue offers its own Hall paper";
    bool shown = false;
    guitest::ModalScript hook([&](wxDialog* dialog) {
        shown = true;
        EXPECT_TRUE(guitest::WaitUntil([dialog] { return dialog->IsShownOnScreen(); }));
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
        auto* const width =
            dynamic_cast<TvCcSpinCtrl*>(dialog->FindWindow("ADDCUSTOMSIZE_SPIN_WIDTH"));
        auto* const height =
            dynamic_cast<TvCcSpinCtrl*>(dialog->FindWindow("ADDCUSTOMSIZE_SPIN_HEIGHT"));
        ASSERT_NE(width, nullptr);
        ASSERT_NE(height, nullptr);
        // 300 x 400 mm is clearly different from the printer's 246.9 x 352.8 mm, so the record
        // later tells which of the two papers was taken.
        guitest::TypeOver(width->GetTextCtrl(), "300");
        guitest::TypeOver(height->GetTextCtrl(), "400");
        guitest::TypeOver(dialog->FindWindow("ADDCUSTOMSIZE_TXT_PAPERNAME"), "Hall");
        wxWindow* const add = dialog->FindWindow(wxID_OK);
        EXPECT_TRUE(add->IsEnabled()) << "a printer's custom paper's name may be taken";
        guitest::Click(add);
        if (dialog->IsModal()) dialog->EndModal(wxID_ABORT);
    });
    ShowPaperExtensionsDialog(&app, PaperExtensions_AddCustomSize);
    ASSERT_TRUE(shown);
    PdCoreData const& record = app.GetCoreData();
    EXPECT_EQ(record.Member<DtTargetPaperSize>(), kCustomTargetPaperSize);
    EXPECT_STREQ(record.Member<DtTargetPaperSizeName>().Val(), "Hall");
    // 300 mm at 10000 units each. The printer's paper would have given about 2469440.
    EXPECT_EQ(record.Member<DtCustomTargetPaperSizeWidth>().Val(), 3000000u);
    EXPECT_EQ(record.Member<DtCustomTargetPaperSizeHeight>().Val(), 4000000u);
}

}  // namespace
