#include "device/device_forms.h"

#include "device/host_check_http.h"
#include "device/response_text.h"
#include "device/snmp_access.h"
#include "util/http_stream.h"
#include "util/string_convert.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point ReplyDeadline(DeviceWebServiceSettings const& web) {
    return Clock::now() + std::chrono::milliseconds(web.replyTimeLimitMs);
}

// A whole field as a base-10 number of 32 bits, stored as int.
bool ReadNumber(std::string_view field, int& number) {
    long value = 0;
    char const* const end = field.data() + field.size();
    char const* begin = field.data();
    if (begin != end && *begin == '+') ++begin;
    auto const [stop, error] = std::from_chars(begin, end, value);
    // A number beyond 32 bits would wrap to another form's id.
    if (error != std::errc() || stop != end || value < INT32_MIN || value > long{UINT32_MAX})
        return false;
    number = static_cast<int>(value);
    return true;
}

// The one length a reply's Content-Length header announces; false for no number, a negative
// one, one beyond 64 bits, or two lengths (repeated headers arrive joined).
bool ReadAnnouncedLength(std::string const& text, unsigned long long& length) {
    char const* const end = text.data() + text.size();
    auto const [stop, error] = std::from_chars(text.data(), end, length);
    return !text.empty() && error == std::errc() && stop == end;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t position = 0;
    while (position < line.size()) {
        std::size_t const tab = line.find('\t', position);
        std::size_t const end = tab == std::string_view::npos ? line.size() : tab;
        if (end > position) fields.push_back(line.substr(position, end - position));
        position = end + 1;
    }
    return fields;
}

bool ParseLine(std::string_view line, ArchiveJobInfo& job) {
    std::vector<std::string_view> const fields = SplitFields(line);
    if (fields.size() < 3) return false;
    if (!ReadNumber(fields[0], job.id) || !ReadNumber(fields[2], job.pageCount)) return false;
    job.name = fields[1];
    auto const field = [&](std::size_t index) {
        return index < fields.size() ? fields[index] : std::string_view();
    };
    job.pageSize = field(3);
    job.resolution = field(4) == "600" ? 0 : 1;
    job.customScreen = field(5) == "1" ? 1 : 0;
    job.colorMode = field(6) == "Color" ? 1 : field(6) == "Gray" ? 2 : 0;
    return true;
}

std::string const& ArchiveJobsPath() {
    static std::string const path = "wcd/cgi-bin/get_archive_jobs.cgi";
    return path;
}

}  // namespace

std::vector<ArchiveJobInfo> ParseArchiveJobs(std::string_view text) {
    std::vector<ArchiveJobInfo> jobs;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t const end = std::min(text.find_first_of("\r\n", position), text.size());
        ArchiveJobInfo job;
        if (end > position && ParseLine(text.substr(position, end - position), job)) {
            jobs.push_back(std::move(job));
        }
        position = end + 1;
    }
    std::stable_sort(jobs.begin(), jobs.end());
    return jobs;
}

std::string DeviceImageType(std::string_view bytes) {
    struct Signature {
        std::string_view magic;
        char const* type;
    };
    static constexpr Signature kSignatures[] = {
        {{"II*\0", 4}, "image/tiff"},
        {{"MM\0*", 4}, "image/tiff"},
        {"\x89PNG\r\n\x1A\n", "image/png"},
        {"\xFF\xD8\xFF", "image/jpeg"},
    };
    for (Signature const& s : kSignatures) {
        if (bytes.substr(0, s.magic.size()) == s.magic) return s.type;
    }
    return {};
}

std::string DevicePercentEncode(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (char const c : text) {
        auto const u = static_cast<unsigned char>(c);
        bool const unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                                (u >= '0' && u <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kDigits[u >> 4];
            encoded += kDigits[u & 0x0F];
        }
    }
    return encoded;
}

bool DeviceGetFormBitmap(DeviceAccessSettings const& access, unsigned long jobId,
                         unsigned long page, bool typeS, DeviceImage* image) {
    if (image == nullptr || page == 0 || !SnmpCheckDevice(access)) return false;
    std::string const path = "wcd/cgi-bin/get_bitmap.cgi?job=" + TvConvertToString(jobId) +
                             "&page=" + TvConvertToString(page) + "&type=" + (typeS ? "S" : "M");
    return HttpGetImage(image, GetPrinterAddress(access), path, access.webService);
}

bool HttpGetImage(DeviceImage* image, std::string const& host, std::string const& path,
                  DeviceWebServiceSettings const& web) {
    if (image == nullptr || !HostManager::CanTryHost(host)) return false;
    HostManager::HostCheckHttp request(host, path, web);
    TvHttpInputStream* const stream = request.IsConnected() ? request.GetResponseStream() : nullptr;
    if (!request.SetResult(stream != nullptr)) return false;

    unsigned long long length = 0;
    if (!ReadAnnouncedLength(request.GetHeader("Content-Length"), length) || length < 1 ||
        length > kMaxDeviceImageBytes) {
        return false;
    }
    // The buffer grows with what arrives: an announced length costs nothing up front.
    std::string bytes;
    Clock::time_point const deadline = ReplyDeadline(web);
    char buffer[65536];
    while (bytes.size() < length) {
        if (Clock::now() >= deadline) return false;
        std::size_t const want = std::min<unsigned long long>(sizeof buffer, length - bytes.size());
        std::size_t const count = stream->Read(buffer, want);
        if (count == 0) break;
        bytes.append(buffer, count);
    }
    std::string type = DeviceImageType(bytes);
    if (bytes.size() != length || type.empty()) return false;
    image->bytes = std::move(bytes);
    image->type = std::move(type);
    return true;
}

bool DeviceDeleteArchiveJob(DeviceAccessSettings const& access, unsigned long jobId,
                            std::string const& password) {
    if (!SnmpCheckDevice(access)) return false;
    std::string const path = "wcd/cgi-bin/delete_archive_job.cgi?id=" + TvConvertToString(jobId) +
                             "&pwd=" + DevicePercentEncode(password);
    return HttpGetNoBody(GetPrinterAddress(access), path, access.webService, true);
}

bool HttpGetNoBody(std::string const& host, std::string const& path,
                   DeviceWebServiceSettings const& web, bool carriesCredentials) {
    if (!HostManager::CanTryHost(host)) return false;
    HostManager::HostCheckHttp request(host, path, web, carriesCredentials);
    return request.SetResult(request.IsConnected());
}

bool DeviceGetArchiveJobs(DeviceAccessSettings const& access, std::vector<ArchiveJobInfo>* list) {
    if (list == nullptr || !SnmpCheckDevice(access)) return false;
    std::string text;
    if (!HttpGetText(text, GetPrinterAddress(access), ArchiveJobsPath(), access.webService)) {
        return false;
    }
    *list = ParseArchiveJobs(text);
    return true;
}

bool HttpGetText(std::string& text, std::string const& host, std::string const& path,
                 DeviceWebServiceSettings const& web) {
    if (!HostManager::CanTryHost(host)) return false;
    HostManager::HostCheckHttp request(host, path, web);
    TvHttpInputStream* const stream = request.IsConnected() ? request.GetResponseStream() : nullptr;
    if (!request.SetResult(stream != nullptr)) return false;
    // An error page is no list: reading it as one would empty the printer's list.
    if (request.GetStatusCode() / 100 != 2) return false;
    // A body of no one length is not read to the close: the reply is not the printer's.
    std::string const lengthText = request.GetHeader("Content-Length");
    unsigned long long length = 0;
    if (!lengthText.empty() && !ReadAnnouncedLength(lengthText, length)) return false;
    return ReadResponseText(text, stream, request.GetHeader("Content-Type"),
                            request.GetHeader("charset"), ReplyDeadline(web));
}
