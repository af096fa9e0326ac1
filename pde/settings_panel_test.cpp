/*
 * Checks which queues get a panel, what a new panel holds and says, and that the built module
 * hands out working panels when loaded at run time. Most tests go through PdePanelsForType with a
 * front-end host around a test PPD, as the dialog would; the fixture tests use a panel that is
 * already made. ManufacturerPpd supplies PPDs that differ in the manufacturer line alone.
 */
#include "pde/settings_panel.h"

#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/model/defaults.h"
#include "pde/pde_test_support.h"
#include "util/testing/temp_dir.h"
#include "util/this_program.h"
#include "util/utf8_converter.h"

namespace {

// The extension's module, beside this test program.
const std::string g_pdeModule = TvPathFromThisProgram(CORVALITH_PDE_MODULE);

// The shipped PPD with its manufacturer line replaced (or removed for an empty line).
class ManufacturerPpd {
public:
    explicit ManufacturerPpd(std::string const& line) {
        std::ifstream in(PdeTestSourceDir() + "/ppd/LYN4080_.ppd");
        std::stringstream text;
        text << in.rdbuf();
        // The replacement is a regex format string, in which a dollar sign would be special; the
        // lines used here have none. If the pattern matched nothing, the shipped line would stay
        // and the cases that expect no panel would fail.
        m_path = m_folder.Write(
            "test.ppd", std::regex_replace(
                            text.str(), std::regex("\\*Manufacturer: \"ORVANE QUIRA\"\n"), line));
    }
    ppd_file_t* Open() const { return ppdOpenFile(m_path.c_str()); }

private:
    TvTestTempDir const m_folder{"pde-ppd"};
    std::string m_path;
};

TEST(SettingsPanelCreation, OnlyTheExactManufacturerGetsAPanel) {
    struct Case {
        char const* line;
        bool panel;
    };
    // The match is exact: other capitals, one trailing space or a missing line each cost the queue
    // its panel.
    Case const cases[] = {
        {"*Manufacturer: \"ORVANE QUIRA\"\n", true},
        {"*Manufacturer: \"Orvane Quira\"\n", false},
        {"*Manufacturer: \"ORVANE QUIRA \"\n", false},
        {"", false},
    };
    for (Case const& c : cases) {
        ManufacturerPpd const file(c.line);
        PdeFrontEndHost host("q", file.Open());
        // A PPD that failed to open would also get no panel, and the refusals below would then
        // pass for the wrong reason.
        ASSERT_NE(host.ppdFile(), nullptr) << c.line;
        EXPECT_EQ(PdePanelsForType(kPdePrinterModuleType, &host) != nullptr, c.panel) << c.line;
    }
}

TEST(SettingsPanelCreation, NoPpdOrAnotherTypeGetsNoPanel) {
    PdeFrontEndHost withoutPpd("q", nullptr);
    EXPECT_EQ(PdePanelsForType(kPdePrinterModuleType, &withoutPpd), nullptr);
    PdeFrontEndHost host("q", PdeOpenTestPpd());
    EXPECT_EQ(PdePanelsForType("BDB091F4-E57F-11D3-B5CC-0050E4603278", &host), nullptr);
    EXPECT_EQ(PdePanelsForType(nullptr, &host), nullptr);
    // The same host does get a panel for the right type, so the two refusals before it came from
    // the type alone.
    EXPECT_NE(PdePanelsForType(kPdePrinterModuleType, &host), nullptr);
}

TEST_F(PdePanelTest, StartsWithTheDefaultRecord) {
    // Compares the whole record byte by byte, not just chosen members.
    EXPECT_EQ(std::memcmp(&panel->coreData(), &PdGetCoreDefaults(), sizeof(PdCoreData)), 0);
    // Creating a panel writes nothing into the print settings; that waits for a restore or save.
    EXPECT_TRUE(settings().Entries().empty());
}

TEST_F(PdePanelTest, AnswersItsKindNameAndFlags) {
    EXPECT_EQ(panel->panelKind(), "com.tavro.qrzv.lyn4080.pde.lyn4080");
    std::string const& name = panel->panelName();
    EXPECT_EQ(name, "Corvalith V4080/V4060PS");
    // The same address on a second call shows that the name is stored in the panel and not built
    // anew.
    EXPECT_EQ(&panel->panelName(), &name);
    EXPECT_TRUE(panel->shouldHide());
    EXPECT_TRUE(panel->shouldShowHelp());
}

TEST_F(PdePanelTest, WillShowSetsTheTexts) {
    // The texts are filled by willShow, not by the constructor.
    EXPECT_TRUE(panel->panelTexts().versionString.empty());
    panel->willShow();
    PdePanelTexts const& texts = panel->panelTexts();
    EXPECT_EQ(texts.settingsButton, "Settings");
    EXPECT_EQ(texts.versionString, "1.0.96");
    EXPECT_NE(texts.copyRight.find("2016"), std::string::npos);
    EXPECT_EQ(texts.copyRight2, "Copyright \u00a9 2026 Fovane. All rights reserved.");
}

// The printer maker's line follows the PPD's language, not the user's.
TEST(SettingsPanelTexts, SecondCopyrightLineInThePpdsLanguage) {
    PdeFrontEndHost host("q", PdeOpenTestPpd("LYN4080J.ppd"));
    ASSERT_NE(host.ppdFile(), nullptr);
    auto panel = PdePanelsForType(kPdePrinterModuleType, &host);
    ASSERT_NE(panel, nullptr);
    panel->willShow();
    EXPECT_EQ(panel->panelTexts().copyRight2,
              TvUtf8Converter(LocalizeFeature(PdLanguage_Japanese, 629)).c_str());
}

TEST(SettingsPanelLibrary, TheLoadedLibraryHandsOutPanels) {
    // RTLD_NOW resolves the module's function references at once, so a missing one fails here with
    // dlerror's text and not in a later call.
    void* library = dlopen(g_pdeModule.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto const factory = reinterpret_cast<PdePanelsForType_t>(dlsym(library, kPdeFactorySymbol));
    ASSERT_NE(factory, nullptr);
    // Nothing but the factory leaves the library.
    EXPECT_EQ(dlsym(library, "PdGetCoreDefaults"), nullptr);
    PdeFrontEndHost host("q", PdeOpenTestPpd());
    {
        // The inner scope destroys the panel before dlclose, since its destructor and virtual
        // methods are code inside the library.
        std::unique_ptr<PdePanel> panel(factory(kPdePrinterModuleType, &host));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->panelName(), "Corvalith V4080/V4060PS");
        EXPECT_EQ(panel->supportedPPDOptionKeys().size(), 95u);
        panel->restoreValuesAndReturnError();
        // The new panel's restore has to put the record into the host's settings, which this key
        // shows.
        EXPECT_TRUE(host.printSettings().GetValue("T_PCD0142"));
    }
    EXPECT_EQ(factory("other", &host), nullptr);
    dlclose(library);
}

}  // namespace
