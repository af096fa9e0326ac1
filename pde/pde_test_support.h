/*
 * Opens a PPD below the source folder with its defaults marked, gives it to a host, sets A4 on
 * that host and then asks for a panel on it. SetUp keeps this order because SetMedia reads the
 * host's PPD and the panel is made from a pointer to the host.
 */
#pragma once
// Test fixtures of the extension: the shipped English PPD opened with libcups, a front-end host
// on it and a panel for that host.

#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include "pde/front_end_host.h"
#include "pde/front_end_page_format.h"
#include "pde/settings_exit.h"
#include "pde/settings_panel.h"

// A run's end by its name in failure messages.
inline void PrintTo(PdeSettingsRun_e run, std::ostream* out) {
    // The enumerator's value is the index, so the names must stand in that order; a value past the
    // end prints as its number.
    constexpr char const* kNames[] = {"NotStarted", "Cancelled",
                                      "CancelledKeepingInstallableOptions", "Confirmed"};
    auto const index = static_cast<std::size_t>(run);
    if (index < std::size(kNames))
        *out << kNames[index];
    else
        *out << "PdeSettingsRun_e(" << index << ")";
}

inline std::string PdeTestSourceDir() {
    char const* dir = std::getenv("CORVALITH_SOURCE_DIR");
    return dir != nullptr ? dir : ".";
}

inline ppd_file_t* PdeOpenTestPpd(std::string const& name = "LYN4080_.ppd") {
    ppd_file_t* ppd = ppdOpenFile((PdeTestSourceDir() + "/ppd/" + name).c_str());
    // A PPD that did not open is passed on as null, and SetUp's assertion stops the test.
    if (ppd != nullptr) ppdMarkDefaults(ppd);
    return ppd;
}

class PdePanelTest : public testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<PdeFrontEndHost>("Corvalith_Test", PdeOpenTestPpd());
        ASSERT_NE(host->ppdFile(), nullptr);
        SetMedia("A4");
        panel = com_tavro_qrzv_lyn4080_96_settings_panel::panelWithCallback(host.get());
        ASSERT_NE(panel, nullptr);
    }

    void SetMedia(std::string const& media) {
        PdePageFormatResult const paper = PdePageFormatFromMedia(host->ppdFile(), media);
        // A failure leaves SetMedia before the empty format is dereferenced, but does not by
        // itself end the caller.
        ASSERT_TRUE(paper.format) << paper.error;
        host->SetPageFormat(*paper.format);
    }

    PdePrintSettings& settings() { return host->printSettings(); }

    // Declared before the panel and so destroyed after it, since the panel was given a plain
    // pointer to the host.
    std::unique_ptr<PdeFrontEndHost> host;
    std::unique_ptr<com_tavro_qrzv_lyn4080_96_settings_panel> panel;
};
