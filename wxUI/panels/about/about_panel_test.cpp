/*
 * Checks the About panel through its windows, its pixels and the addresses its links open. The
 * fixture puts a recorder in place of the browser, so a click on a link ends up as an entry in
 * m_opened. Tests that need a panel set the printer's address through Open, show the host, and
 * then wait for clicks, cursors and paints to take effect, since these arrive as events. The
 * address rules and the logo's scaling are also tested directly, without a window.
 */
#include "wxUI/panels/about/about_panel.h"

#include <string>
#include <vector>

#include "core/features/l10n_ids.h"
#include "wxUI/controls/images.h"
#include "wxUI/panels/about/about_texts.h"
#include "wxUI/panels/testing/panel_fixture.h"

namespace {

class AboutPanelTest : public PdPanelTest<AboutPanel> {
protected:
    void SetUp() override {
        PdPanelTest::SetUp();
        m_saved = PdAboutLinkOpener();
        PdAboutLinkOpener() = [this](wxString const& address) { m_opened.push_back(address); };
    }
    void TearDown() override {
        // The panel is closed while the recorder is still in place, and the saved opener is put
        // back so that no later test calls into this fixture.
        Close();
        PdAboutLinkOpener() = m_saved;
        PdPanelTest::TearDown();
    }
    wxRect HostArea() const override { return m_area; }
    AboutPanel* Open(std::string const& address, wxRect const& rect = wxRect(0, 0, 900, 600)) {
        // Initialize decides from this address whether the link exists, so it must be set before
        // the panel opens; HostArea hands out the rectangle stored next to it.
        app.GetDeviceAccessSettings().deviceAddress = address;
        m_area = rect;
        return PdPanelTest::Open();
    }

    wxRect m_area;
    std::vector<wxString> m_opened;
    PdLinkOpener m_saved;
};

TEST_F(AboutPanelTest, TheVersionFollowsTheLanguageWithoutReopening) {
    ASSERT_NE(Open("printer.example"), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 900, 600)));
    wxWindow* const version = Find("ABOUT_LBL_VERSION");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetLabel(), "1.0.96 / US - 98");
    app.ChangeLanguage(PdLanguage_Japanese);
    EXPECT_EQ(version->GetLabel(), "1.0.96 / " + app.LocalizeFeature(L10N_LBL_LANGUAGE_VERSION));
    EXPECT_NE(version->GetLabel(), "1.0.96 / US - 98");
    // The new text must not cost the label the light weight set at initialisation.
    EXPECT_EQ(version->GetFont().GetWeight(), wxFONTWEIGHT_LIGHT);
    m_panel->Layout();
    guitest::SaveScreenshot("about-panel-ja", m_host);
    app.ChangeLanguage(PdLanguage_USEnglish);
    EXPECT_EQ(version->GetLabel(), "1.0.96 / US - 98");
    guitest::SaveScreenshot("about-panel-en", m_host);
    EXPECT_EQ(PdAboutVersionText(""), "1.0.96") << "a table without version";
}

TEST_F(AboutPanelTest, TheCopyrightLinesAndOnlyTheFirstIsALink) {
    ASSERT_NE(Open(""), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 900, 600)));
    wxWindow* const first = Find("ABOUT_LBL_COPYRIGHT");
    wxWindow* const second = Find("ABOUT_LBL_COPYRIGHT2");
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(first->GetLabel(), app.LocalizeFeature(L10N_ABOUT_LBL_COPYRIGHT));
    EXPECT_EQ(second->GetLabel(), app.LocalizeFeature(L10N_ABOUT_LBL_COPYRIGHT2_FOVANE));
    EXPECT_EQ(first->GetForegroundColour(), wxColour(0, 102, 204));
    EXPECT_TRUE(first->GetFont().GetUnderlined());
    EXPECT_FALSE(second->GetFont().GetUnderlined()) << "its address is empty";
    // The second line is clicked first: had it opened anything, its entry would stand before the
    // first line's and the comparison would fail.
    guitest::Click(second);
    guitest::Click(first);
    EXPECT_TRUE(guitest::WaitUntil([this] { return !m_opened.empty(); }));
    EXPECT_EQ(m_opened, std::vector<wxString>{app.LocalizeFeature(L10N_ABOUT_LBL_URL)});
}

// The printer's pages are a link only for an address a URL can carry; anything else shows no
// link label at all.
TEST_F(AboutPanelTest, ThePrinterLinkOnlyForAHostAddress) {
    struct Case {
        std::string address;
        char const* opened;  // null: no link
    };
    // The accepted addresses gain only a scheme and a final slash. The refused ones carry a user,
    // a path, a scheme, a blank, a control character, too many characters or broken UTF-8, and the
    // empty one stands for no address.
    Case const kCases[] = {
        {"printer.example", "http://printer.example/"},
        {"192.0.2.7:8080", "http://192.0.2.7:8080/"},
        {"[2001:db8::1]:631", "http://[2001:db8::1]:631/"},
        {"", nullptr},
        {"user@printer.example", nullptr},
        {"printer.example/admin", nullptr},
        {"http://printer.example", nullptr},
        {"printer example", nullptr},
        {"printer\x01.example", nullptr},
        {std::string(300, 'a'), nullptr},
        {"pr\xc3\x28inter", nullptr},
    };
    for (Case const& c : kCases) {
        // Cut to 40 characters so that the 300-character address does not flood the trace.
        SCOPED_TRACE(c.address.substr(0, 40));
        m_opened.clear();
        // The link is decided once per opening, so each address needs a panel of its own.
        ASSERT_NE(Open(c.address), nullptr);
        ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 900, 600)));
        wxWindow* const link = Find("ABOUT_LBL_HTTPENGINE");
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->IsShown(), c.opened != nullptr);
        if (c.opened == nullptr) {
            EXPECT_TRUE(link->GetLabel().empty());
            EXPECT_FALSE(link->GetFont().GetUnderlined());
            Close();
            continue;
        }
        EXPECT_EQ(link->GetLabel(), "Pelvano");
        EXPECT_EQ(link->GetForegroundColour(), wxColour(0, 102, 204));
        EXPECT_TRUE(link->GetFont().GetUnderlined());
        wxWindow* const picture = Find("ABOUT_IMG_ABOUT");
        guitest::MoveMouse(link, guitest::CentreOf(link));
        // A valid cursor means the hand was set; wxNullCursor, set away from the links, is not
        // valid.
        EXPECT_TRUE(guitest::WaitUntil([picture] { return picture->GetCursor().IsOk(); }))
            << "the hand over the text";
        guitest::MoveMouse(picture, wxPoint(5, 5));
        EXPECT_TRUE(guitest::WaitUntil([picture] { return !picture->GetCursor().IsOk(); }))
            << "the arrow elsewhere";
        guitest::Click(link);
        EXPECT_TRUE(guitest::WaitUntil([this] { return !m_opened.empty(); }));
        EXPECT_EQ(m_opened, std::vector<wxString>{c.opened});
        Close();
    }
}

TEST_F(AboutPanelTest, OnlyWebAddressesOpen) {
    struct Case {
        char const* text;
        bool opens;
    };
    // The scheme may be in capitals, and a single blank or line break anywhere refuses the whole
    // text.
    Case const kCases[] = {
        {"https://www.example.com/", true},
        {"HTTP://example.com", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
    };
    for (Case const& c : kCases) EXPECT_EQ(!PdWebLink(c.text).empty(), c.opens) << c.text;
}

// The band follows the labels below it and the panel's width; the logo keeps its aspect, fits
// the band, and is scaled once per size.
TEST_F(AboutPanelTest, TheBandAndLogoFollowResizes) {
    wxImage const logo = TvCcLoadImage("ABOUT_IMG_LOGO");
    ASSERT_TRUE(logo.IsOk());
    ASSERT_NE(Open("printer.example"), nullptr);
    // The first size comes back at the end. Only the last scaled image is kept, so that return
    // needs a rescale too, which gives the limit of 3 below.
    for (wxSize const size : {wxSize(900, 600), wxSize(500, 700), wxSize(900, 600)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(wxPoint(0, 0), size)));
        wxWindow* const picture = Find("ABOUT_IMG_ABOUT");
        picture->Refresh();
        ASSERT_TRUE(guitest::WaitForPaint(picture));
        int const band = m_panel->GetBandHeight();
        ASSERT_GT(band, 20);
        wxImage const shot = guitest::CaptureWindow(picture);
        ASSERT_TRUE(shot.IsOk());
        // The right-most column is read because the logo is drawn from the left edge; the rows
        // keep a pixel or two away from the band's edges.
        int const right = shot.GetWidth() - 1;
        EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(shot, right, 1), wxColour(41, 49, 72), 2));
        EXPECT_TRUE(
            guitest::ColourNear(guitest::PixelAt(shot, right, band - 2), wxColour(35, 35, 35), 2));
        EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(shot, right, band + 2), *wxWHITE, 2));
        // The logo, as wide as its aspect allows inside the band, drawn from the left edge.
        double const scale =
            std::min(double(shot.GetWidth()) / logo.GetWidth(), double(band) / logo.GetHeight());
        int const logoHeight = static_cast<int>(logo.GetHeight() * scale);
        int const logoTop = (band - logoHeight) / 2;
        // Read at the logo's middle row: with a band of 300 and a logo 200 high that is 50 + 100 =
        // 150, the first row of the lower colour, which would show there without the logo.
        EXPECT_FALSE(guitest::ColourNear(guitest::PixelAt(shot, 2, logoTop + logoHeight / 2),
                                         wxColour(35, 35, 35), 2))
            << "the logo covers the band at its left";
    }
    EXPECT_LE(m_panel->GetLogo().Rescales(), 3) << "one rescale per new size";
}

TEST_F(AboutPanelTest, TinyAndEmptyTargetsScaleNothing) {
    wxImage const logo = TvCcLoadImage("ABOUT_IMG_LOGO");
    struct Case {
        wxSize target;
        bool drawn;
    };
    // At the ratio noted below, a width of 2 gives a height of 1.16, cut to 1, so it is drawn. For
    // 4000x30 the height is the limit and the width shrinks to fit.
    Case const kCases[] = {
        {{0, 0}, false},   {{100, 0}, false},  {{0, 100}, false},
        {{-5, 40}, false}, {{1, 1}, false},  // 1 x 0.58 truncates to nothing
        {{2, 100}, true},  {{760, 440}, true}, {{4000, 30}, true},
    };
    PdAboutLogo scaled;
    for (Case const& c : kCases) {
        wxImage const& image = scaled.ScaledTo(logo, c.target);
        EXPECT_EQ(image.IsOk(), c.drawn) << c.target.x << "x" << c.target.y;
        if (!image.IsOk()) continue;
        EXPECT_LE(image.GetWidth(), c.target.x);
        EXPECT_LE(image.GetHeight(), c.target.y);
    }
    // The object still holds the image of the last case, yet a missing logo must give the empty
    // one.
    EXPECT_FALSE(scaled.ScaledTo(wxImage(), wxSize(100, 100)).IsOk()) << "no logo";
    // A panel too small for a band paints without one.
    ASSERT_NE(Open("printer.example", wxRect(0, 0, 40, 30)), nullptr);
    // The host's bar of panel buttons is no part of the panel, and no window this small could
    // hold its button: the panel takes the whole window.
    wxWindow* const bar = wxWindow::FindWindowByName("MAIN_PNL_BAR", m_host);
    ASSERT_NE(bar, nullptr);
    bar->Hide();
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 40, 30)));
    EXPECT_TRUE(guitest::WaitForPaint(m_host));
    // Negative values pass too, as the labels' tops may lie less than their own height below the
    // picture's top.
    EXPECT_LT(m_panel->GetBandHeight(), 1);
}

TEST_F(AboutPanelTest, ItListsAndBindsNothing) {
    ASSERT_NE(Open(""), nullptr);
    EXPECT_EQ(m_panel->GetPanelKey(), "ABOUT");
    std::list<PanelFeatureEntry> features;
    m_panel->GetPanelFeatures(features, kPanelFeaturesAll);
    EXPECT_TRUE(features.empty());
}

}  // namespace
