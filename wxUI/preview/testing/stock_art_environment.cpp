// The stock pictures registered as start-up registers them: the image handlers, then the bundle
// of the panels' pictures.

#include <gtest/gtest.h>
#include <wx/xrc/xmlres.h>

#include "wxUI/controls/images.h"
#include "wxUI/resources/embedded_resources.h"

namespace {

class StockArtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        wxImage::AddHandler(new wxPNGHandler);
        wxXmlResource::Get()->AddHandler(new wxImageXmlHandler);
        InitPanelImageResources();
    }
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new StockArtEnvironment);

}  // namespace
