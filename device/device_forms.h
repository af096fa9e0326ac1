#pragma once
// The forms stored on the printer, through its web pages: the list, page previews and
// deletion. Each request asks the host-failure cache first and records its outcome there.

#include "device/device_access_settings.h"

#include <string>
#include <string_view>
#include <vector>

// One form stored on the printer.
struct ArchiveJobInfo {
    int id = 0;
    std::string name;      // UTF-8
    std::string pageSize;  // as the printer reports it
    int resolution = 1;    // 1: 1200 dpi, 0: 600 dpi
    int colorMode = 0;     // 1: colour, 2: grey scale, 0: not stated
    int customScreen = 0;  // 1: custom screen, 0: fixed screen
    int pageCount = 0;

    bool operator==(ArchiveJobInfo const&) const = default;
    // Ids compare as unsigned numbers.
    bool operator<(ArchiveJobInfo const& other) const {
        return static_cast<unsigned>(id) < static_cast<unsigned>(other.id);
    }
};

// The checked bytes of a page preview and their media type ("image/tiff", "image/png",
// "image/jpeg"); decoding them is the forms panel's business.
struct DeviceImage {
    std::string bytes;
    std::string type;
};

// The most bytes a picture from the printer (a form page's preview) may announce: a preview is a
// screen-sized picture of about a megapixel (a letter page at 100 dpi is 2.7 MB even as
// uncompressed TIFF), and every byte accepted is held while it is decoded.
inline constexpr unsigned long long kMaxDeviceImageBytes = 8 * 1024 * 1024;

// The tab-separated lines of get_archive_jobs.cgi, sorted by id; lines that do not fit are
// skipped.
std::vector<ArchiveJobInfo> ParseArchiveJobs(std::string_view text);
// The media type of an image's first bytes, empty when none of TIFF, PNG and JPEG.
std::string DeviceImageType(std::string_view bytes);

// A page of a stored form ("S" small for the clipboard, "M" for the preview).
[[nodiscard]] bool DeviceGetFormBitmap(DeviceAccessSettings const& access, unsigned long jobId,
                                       unsigned long page, bool typeS, DeviceImage* image);
// GET of an image whose Content-Length lies between 1 and kMaxDeviceImageBytes and whose
// bytes all arrive and have a known type.
[[nodiscard]] bool HttpGetImage(DeviceImage* image, std::string const& host,
                                std::string const& path, DeviceWebServiceSettings const& web);
// The password is the encrypted one (upper-case hexadecimal); it is sent percent-encoded and
// only over verified TLS.
[[nodiscard]] bool DeviceDeleteArchiveJob(DeviceAccessSettings const& access, unsigned long jobId,
                                          std::string const& password);
[[nodiscard]] bool HttpGetNoBody(std::string const& host, std::string const& path,
                                 DeviceWebServiceSettings const& web,
                                 bool carriesCredentials = false);
// The list is replaced only on success.
[[nodiscard]] bool DeviceGetArchiveJobs(DeviceAccessSettings const& access,
                                        std::vector<ArchiveJobInfo>* list);
[[nodiscard]] bool HttpGetText(std::string& text, std::string const& host, std::string const& path,
                               DeviceWebServiceSettings const& web);

// RFC 3986 percent-encoding of everything but the unreserved characters.
std::string DevicePercentEncode(std::string_view text);
