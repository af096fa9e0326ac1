// Host texts as a request URL may carry them, and the texts that must never reach one.

#include "util/host_address_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HostAddressText, AcceptsNamesLiteralsAndPortsOnly) {
    struct Case {
        std::string text;
        bool host;
    };
    Case const kCases[] = {
        {"printer", true},
        {"printer.example", true},
        {"printer.example.", true},
        {"Printer-4080.lan", true},
        {"192.0.2.7", true},
        {"192.0.2.7:8080", true},
        {"printer.example:631", true},
        {"[2001:db8::1]", true},
        {"[::1]:161", true},
        {"[fe80::1%25eth0]", false},
        {"", false},
        {" ", false},
        {" printer", false},
        {"printer ", false},
        {"pr inter", false},
        {"user@printer", false},
        {"printer/path", false},
        {"http://printer", false},
        {"printer:", false},
        {"printer:0", false},
        {"printer:65536", false},
        {"printer:80a", false},
        {"printer:8080:1", false},
        {"2001:db8::1", false},
        {"[2001:db8::1", false},
        {"[2001:db8::1]x", false},
        {"[printer]", false},
        {"[]", false},
        {"192.0.2", false},
        {"300.1.1.1", false},
        {"-printer", false},
        {"printer-", false},
        {"a..b", false},
        {".printer", false},
        {"print\ner", false},
        {std::string("print\0er", 8), false},
        {"pr\xC3\xA4nter", false},
        {"\xFF\xFE", false},
        {std::string(63, 'a') + ".example", true},
        {std::string(64, 'a') + ".example", false},
        {std::string(300, 'a'), false},
        {std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + "." +
             std::string(61, 'd'),
         true},
        {std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + "." +
             std::string(62, 'd'),
         false},
    };
    for (Case const& c : kCases) EXPECT_EQ(TvIsHostAddressText(c.text), c.host) << c.text;
}

}  // namespace
