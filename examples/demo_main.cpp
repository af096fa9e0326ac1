// Shows values travelling through the system's conversions and back: byte order, numbers as
// text, bytes as Base64 and as hexadecimal text.
#include "util/base64.h"
#include "util/byte_order.h"
#include "util/hex.h"
#include "util/string_convert.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool Report(const char* what, const std::string& shown, bool same) {
    std::printf("%-28s %s  %s\n", what, shown.c_str(), same ? "back unchanged" : "FAILED");
    return same;
}

bool ByteOrder() {
    const unsigned int schema = 0x1234ABCDu;
    const unsigned int stored = TvHostToNetwork(schema);
    // Viewing the stored word through unsigned char, which the aliasing rules allow, shows its
    // bytes in memory order whatever the machine's own byte order.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&stored);
    return Report("schema word in memory", TvConvertToHexString(bytes, sizeof stored),
                  TvNetworkToHost(stored) == schema);
}

bool Numbers() {
    bool ok = true;
    const int margin = -2540;
    int marginBack = 0;
    ok &=
        Report("int -2540 as text", TvConvertToString(margin),
               TvConvertFromString(TvConvertToString(margin), marginBack) && marginBack == margin);
    const double gamma = 1.8;
    const std::string gammaText = TvConvertToString(gamma, 3, ConvertFloatToString_Neutral);
    double gammaBack = 0;
    // The comparison is exact: the text has to parse to the very double that the literal 1.8
    // stands for.
    ok &= Report("double 1.8 as text", gammaText,
                 TvConvertFromString(gammaText, gammaBack, ConvertFloatToString_Neutral) &&
                     gammaBack == gamma);
    return ok;
}

bool Base64() {
    // 27116 leaves 2 when divided by 3, so the Base64 text ends in an incomplete group and that
    // case is covered too.
    std::vector<unsigned char> record(27116);
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<unsigned char>(i % 251);
    const std::string text = TvBase64Encode(record.data(), record.size());
    size_t length = 0;
    // This call passes no buffer and serves only to get the length that sizes `back`. Its result
    // can be ignored because a wrong length makes the vector comparison below fail.
    TvBase64Decode(text, nullptr, 0, &length);
    std::vector<unsigned char> back(length);
    size_t written = 0;
    const bool decoded = TvBase64Decode(text, back.data(), back.size(), &written);
    const std::string shown =
        text.substr(0, 24) + "... (" + TvConvertToString(text.size()) + " characters)";
    return Report("27116-byte record as Base64", shown, decoded && back == record);
}

bool Hex() {
    const unsigned char mac[] = {0x00, 0x1B, 0x2C, 0xA0, 0xFF, 0x07};
    const std::string text = TvConvertToHexString(mac, sizeof mac);
    unsigned char back[6] = {};
    const bool parsed = TvConvertFromHexStringToBuffer(text, back, sizeof back);
    // Starting from `parsed` keeps matching bytes from hiding a failed parse.
    bool same = parsed;
    for (size_t i = 0; i < sizeof mac; ++i) same = same && back[i] == mac[i];
    bool ok = Report("MAC address as hexadecimal", text, same);
    // Starts false, so the check passes only if the conversion itself reports success.
    bool valid = false;
    const unsigned long long checksum = TvConvertFromHexString("9E3779B9", &valid);
    ok &= Report("checksum from hexadecimal", TvConvertToHexString(checksum),
                 valid && checksum == 0x9E3779B9u);
    return ok;
}

}  // namespace

int main() {
    bool ok = ByteOrder();
    // Unlike `&&`, `&=` evaluates its right side even when `ok` is already false, so each group
    // runs and prints after an earlier failure.
    ok &= Numbers();
    ok &= Base64();
    ok &= Hex();
    return ok ? 0 : 1;
}
