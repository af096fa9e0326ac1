#include "device/device_forms.h"

#include "device/web_test_support.h"

#include <string>

namespace {

using webtest::WebTest;
using Forms = WebTest;

TEST(ArchiveJobs, LinesOfTheList) {
    std::vector<ArchiveJobInfo> const jobs = ParseArchiveJobs(
        "7\tPlan A\t3\tA4\t600\t1\tGray\r\n"
        "\r\n"
        "9\t\tPlan B\t\t4\n"
        "x\tNot a job\t1\n"
        "3\tTwo fields\n"
        "4\tPages?\tmany\n"
        "-1\tHigh id\t2\tLetter\t1200\t8\tColor\n"
        "5\tDefaults\t1\tB5\t300\t2\tMono\r"
        "+6\tSigned\t-2");
    struct Expected {
        int id;
        char const* name;
        int pageCount;
        char const* pageSize;
        int resolution;
        int customScreen;
        int colorMode;
    };
    Expected const kExpected[] = {
        {5, "Defaults", 1, "B5", 1, 0, 0},     {6, "Signed", -2, "", 1, 0, 0},
        {7, "Plan A", 3, "A4", 0, 1, 2},       {9, "Plan B", 4, "", 1, 0, 0},
        {-1, "High id", 2, "Letter", 1, 0, 1},  // ids sort as unsigned numbers
    };
    ASSERT_EQ(jobs.size(), std::size(kExpected));
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        Expected const& e = kExpected[i];
        EXPECT_EQ(jobs[i].id, e.id) << i;
        EXPECT_EQ(jobs[i].name, e.name) << i;
        EXPECT_EQ(jobs[i].pageCount, e.pageCount) << i;
        EXPECT_EQ(jobs[i].pageSize, e.pageSize) << i;
        EXPECT_EQ(jobs[i].resolution, e.resolution) << i;
        EXPECT_EQ(jobs[i].customScreen, e.customScreen) << i;
        EXPECT_EQ(jobs[i].colorMode, e.colorMode) << i;
    }
    EXPECT_TRUE(ParseArchiveJobs("").empty());
}

TEST(ArchiveJobs, PercentEncodingAndImageTypes) {
    EXPECT_EQ(DevicePercentEncode("0A9F-._~"), "0A9F-._~");
    EXPECT_EQ(DevicePercentEncode("a&id=1 #/?\xC3\xA9"), "a%26id%3D1%20%23%2F%3F%C3%A9");
    EXPECT_EQ(DeviceImageType(std::string("II*\0rest", 8)), "image/tiff");
    EXPECT_EQ(DeviceImageType(std::string("MM\0*", 4)), "image/tiff");
    EXPECT_EQ(DeviceImageType("\x89PNG\r\n\x1A\nIHDR"), "image/png");
    EXPECT_EQ(DeviceImageType("\xFF\xD8\xFF\xE0"), "image/jpeg");
    EXPECT_EQ(DeviceImageType("GIF89a"), "");
    EXPECT_EQ(DeviceImageType(""), "");
}

TEST_F(Forms, StoredFormsList) {
    Web().Script("/wcd/cgi-bin/get_archive_jobs.cgi",
                 WebOk("12\tB\t1\n7\tPlan A\t3\tA4\t600\t1\tGray\n", "text/plain"));
    std::vector<ArchiveJobInfo> list(1);
    ASSERT_TRUE(DeviceGetArchiveJobs(Access(), &list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 7);
    EXPECT_EQ(list[1].name, "B");
    EXPECT_FALSE(DeviceGetArchiveJobs(Access(), nullptr));

    Web().Script("/wcd/cgi-bin/get_archive_jobs.cgi", WebOk("", "text/plain"));
    ASSERT_TRUE(DeviceGetArchiveJobs(Access(), &list));
    EXPECT_TRUE(list.empty());

    list.resize(3);
    Web().Script("/wcd/cgi-bin/get_archive_jobs.cgi",
                 WebRaw("HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\n1\tcut\t1\n"));
    EXPECT_FALSE(DeviceGetArchiveJobs(Access(), &list));
    EXPECT_EQ(list.size(), 3u);
}

// A length the image path refuses is refused for a text reply too, which would otherwise be
// read to the close.
TEST_F(Forms, AListOfNoOneLengthIsRefused) {
    std::string const body = "7\tPlan A\t3\tA4\t600\t1\tGray\n";
    struct Case {
        char const* name;
        std::string lengths;
        bool ok;
    } const kCases[] = {
        {"its length", "Content-Length: " + std::to_string(body.size()) + "\r\n", true},
        {"no length", "", true},
        {"a negative length", "Content-Length: -1\r\n", false},
        {"20 digits", "Content-Length: 18446744073709551616\r\n", false},
        {"two lengths",
         "Content-Length: " + std::to_string(body.size()) + "\r\nContent-Length: 5\r\n", false},
        {"the same length twice",
         "Content-Length: " + std::to_string(body.size()) +
             "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n",
         false},
    };
    for (Case const& c : kCases) {
        Web().Script(
            "/wcd/cgi-bin/get_archive_jobs.cgi",
            WebRaw("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n" + c.lengths + "\r\n" + body));
        std::vector<ArchiveJobInfo> list(3);
        EXPECT_EQ(DeviceGetArchiveJobs(Access(), &list), c.ok) << c.name;
        EXPECT_EQ(list.size(), c.ok ? 1u : 3u) << c.name;
    }
}

TEST_F(Forms, PagePreviews) {
    std::string const png = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(100000, 'p');
    auto const withLength = [](std::string const& length, std::string const& body) {
        return WebRaw("HTTP/1.0 200 OK\r\nContent-Type: image/png\r\n" + length + "\r\n" + body);
    };
    struct Case {
        char const* name;
        WebReply reply;
        bool ok;
    };
    Case const kCases[] = {
        {"PNG", WebOk(png, "image/png"), true},
        {"no Content-Length", withLength("", png), false},
        {"Content-Length 0", withLength("Content-Length: 0\r\n", ""), false},
        {"above the cap",
         withLength("Content-Length: " + std::to_string(kMaxDeviceImageBytes + 1) + "\r\n", png),
         false},
        {"the cap announced, little sent",
         withLength("Content-Length: " + std::to_string(kMaxDeviceImageBytes) + "\r\n", png),
         false},
        {"a printer's 128 MiB picture", withLength("Content-Length: 134217728\r\n", png), false},
        {"not a number", withLength("Content-Length: 12x\r\n", png), false},
        {"not an image", WebOk("GIF89a....", "image/gif"), false},
        {"slow drip", {WebBehaviour::kSlowDrip, WebOk(png, "image/png").bytes}, false},
    };
    DeviceAccessSettings access = Access();
    access.webService = Web().Settings(300);
    for (Case const& c : kCases) {
        Web().ClearRequests();
        Web().Script("/wcd/cgi-bin/get_bitmap.cgi", c.reply);
        DeviceImage image{"before", ""};
        EXPECT_EQ(DeviceGetFormBitmap(access, 17, 2, false, &image), c.ok) << c.name;
        EXPECT_EQ(image.bytes, c.ok ? png : "before") << c.name;
        EXPECT_EQ(image.type, c.ok ? "image/png" : "") << c.name;
        ASSERT_EQ(Web().Requests().size(), 1u) << c.name;
        EXPECT_EQ(Web().Requests()[0].target, "/wcd/cgi-bin/get_bitmap.cgi?job=17&page=2&type=M");
        // The connection worked: the printer is not marked as failed.
        EXPECT_TRUE(HostManager::CanTryHost("127.0.0.1")) << c.name;
    }
    Web().ClearRequests();
    DeviceImage image;
    EXPECT_FALSE(DeviceGetFormBitmap(Access(), 17, 0, true, &image));
    EXPECT_FALSE(DeviceGetFormBitmap(Access(), 17, 1, true, nullptr));
    EXPECT_TRUE(Web().Requests().empty());
    Web().Script("/wcd/cgi-bin/get_bitmap.cgi", WebOk(png, "image/png"));
    EXPECT_TRUE(DeviceGetFormBitmap(Access(), 4294967295UL, 1, true, &image));
    EXPECT_EQ(Web().Requests().at(0).target,
              "/wcd/cgi-bin/get_bitmap.cgi?job=4294967295&page=1&type=S");
}

TEST_F(Forms, DeletionSendsTheEncryptedPasswordEscapedAndOnlyOverTls) {
    Web().Script("/wcd/cgi-bin/delete_archive_job.cgi", WebOk("", "text/plain"));
    EXPECT_TRUE(DeviceDeleteArchiveJob(Access(), 42, "0A1B&x=1"));
    std::vector<WebRequest> requests = Web().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].tls);
    EXPECT_EQ(requests[0].target, "/wcd/cgi-bin/delete_archive_job.cgi?id=42&pwd=0A1B%26x%3D1");

    // The printer has shown TLS; with its HTTPS port gone, the password stays here.
    Web().ClearRequests();
    DeviceAccessSettings access = Access();
    access.webService.httpsPort = WebClosedPort("127.0.0.1");
    EXPECT_FALSE(DeviceDeleteArchiveJob(access, 42, "0A1B"));
    EXPECT_TRUE(Web().Requests().empty());
}

TEST_F(Forms, APrinterInItsFailureWindowGetsNoRequest) {
    HostManager::SetHostState("127.0.0.1", false);
    std::vector<ArchiveJobInfo> list;
    DeviceImage image;
    EXPECT_FALSE(DeviceGetArchiveJobs(Access(), &list));
    EXPECT_FALSE(DeviceGetFormBitmap(Access(), 1, 1, false, &image));
    EXPECT_FALSE(DeviceDeleteArchiveJob(Access(), 1, "AA"));
    EXPECT_TRUE(Web().Requests().empty());
}

}  // namespace
