/*
 * Checks the settings from three sources in turn: the built-in defaults, a temporary file mixing
 * good and bad lines, and the configuration file of the source tree. The last part needs
 * CORVALITH_SOURCE_DIR; without it the test is reported as skipped, although the earlier checks
 * have run by then.
 */
#include "device/web_service_settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "util/testing/temp_dir.h"

namespace {

TEST(WebServiceSettings, ConfigurationOverTheBuiltInDefaults) {
    DeviceWebServiceSettings const builtIn(nullptr);
    EXPECT_EQ(builtIn.descriptionPort, 80);
    EXPECT_EQ(builtIn.httpPort, 80);
    EXPECT_EQ(builtIn.httpsPort, 443);
    EXPECT_EQ(builtIn.connectTimeoutMs, 3000u);
    EXPECT_EQ(builtIn.ioTimeoutMs, 2000u);
    EXPECT_EQ(builtIn.loginIoTimeoutMs, 20000u);
    EXPECT_TRUE(builtIn.trustedCertificateFile.empty());

    TvTestTempDir const folder("corvalith-web");
    // The carriage return after the namespace must not end up in the value. 70000 does not fit an
    // unsigned short, so the first HttpsPort line changes nothing and the second gives 8443.
    std::string const path = folder.Write(
        "web.conf",
        "# comment\nNamespaceBase=http://ns.example\r\nDescriptionPort=8080\nHttpPort=0\n"
        "HttpsPort=70000\nHttpsPort=8443\nOther=1\nno equals sign\n");
    ASSERT_FALSE(path.empty());
    DeviceWebServiceSettings settings(nullptr);
    EXPECT_TRUE(PdLoadWebServiceConfiguration(path.c_str(), settings));
    EXPECT_EQ(settings.namespaceBase, "http://ns.example");
    EXPECT_EQ(settings.descriptionPort, 8080);
    EXPECT_EQ(settings.httpPort, 80);  // 0 is no port
    EXPECT_EQ(settings.httpsPort, 8443);
    std::remove(path.c_str());
    EXPECT_FALSE(PdLoadWebServiceConfiguration(path.c_str(), settings));

    // Building a std::string from a null pointer is undefined, hence the empty text for an unset
    // variable; the skip below comes before the resulting path is used.
    std::string const shipped = std::string(std::getenv("CORVALITH_SOURCE_DIR") != nullptr
                                                ? std::getenv("CORVALITH_SOURCE_DIR")
                                                : "") +
                                "/device/web-service.conf";
    DeviceWebServiceSettings fromShipped(nullptr);
    if (std::getenv("CORVALITH_SOURCE_DIR") == nullptr) {
        GTEST_SKIP() << "CORVALITH_SOURCE_DIR names no source tree (run through ctest)";
    }
    ASSERT_TRUE(PdLoadWebServiceConfiguration(shipped.c_str(), fromShipped));
    // A namespace given in the shipped file has to equal the compiled-in one, so changing either
    // means changing both.
    EXPECT_EQ(fromShipped.namespaceBase, builtIn.namespaceBase);
    EXPECT_EQ(fromShipped.httpsPort, 443);
}

}  // namespace
