// The application's end of a host's call: the call record made from the host's array, and the
// answer and output dictionary of the one method.

#include "app/vask_call_endpoint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/vask_call_protocol.h"

namespace {

TvRpcArray FullCallData() {
    TvRpcArray data(kVaskCallDataCount);
    data[VaskDataVersion] = TvRpcValue(48);
    data[VaskDataPrinterName] = TvRpcValue("Front office");
    data[VaskDataPrinterId] = TvRpcValue("Front_office");
    data[VaskDataDeviceAddress] = TvRpcValue("192.0.2.7");
    data[VaskDataJobName] = TvRpcValue("Report \xc3\xa9t\xc3\xa9");
    data[VaskDataLanguageId] = TvRpcValue(0x0407);
    data[VaskDataConfigText1] = TvRpcValue("App");
    data[VaskDataConfigText2] = TvRpcValue("Vendor");
    data[VaskDataConfigText3] = TvRpcValue("Group");
    data[VaskDataConfigScope] = TvRpcValue(1);
    data[VaskDataMacAddress] = TvRpcValue(TvRpcBytes{0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
    data[VaskDataModelName] = TvRpcValue("ORVANE QUIRA Corvalith V4080");
    return data;
}

std::wstring VaskCallEndpointText(wchar_t const* text) {
    return text != nullptr ? text : L"(null)";
}

TEST(VaskCallDataHolder, EveryElementInItsField) {
    VaskCallDataHolder const holder{TvRpcValue(FullCallData())};
    VaskCallData const* data = holder.Get();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->version, 48u);
    EXPECT_EQ(VaskCallEndpointText(data->printerName), L"Front office");
    EXPECT_EQ(VaskCallEndpointText(data->printerId), L"Front_office");
    EXPECT_EQ(VaskCallEndpointText(data->deviceAddress), L"192.0.2.7");
    EXPECT_EQ(VaskCallEndpointText(data->jobName), L"Report \u00e9t\u00e9");
    EXPECT_EQ(data->languageId, 0x0407);
    EXPECT_EQ(VaskCallEndpointText(data->configText1), L"App");
    EXPECT_EQ(VaskCallEndpointText(data->configText2), L"Vendor");
    EXPECT_EQ(VaskCallEndpointText(data->configText3), L"Group");
    EXPECT_EQ(data->configScope, 1u);
    ASSERT_NE(data->macAddress, nullptr);
    unsigned char const mac[6] = {0, 0x11, 0x22, 0x33, 0x44, 0x55};
    EXPECT_EQ(std::memcmp(data->macAddress, mac, 6), 0);
    EXPECT_EQ(VaskCallEndpointText(data->modelName), L"ORVANE QUIRA Corvalith V4080");
}

TEST(VaskCallDataHolder, MissingShortAndOddElements) {
    struct Case {
        char const* name;
        std::function<void(TvRpcArray&)> change;
        std::function<bool(VaskCallData const*)> check;
    } const cases[] = {
        {"11 elements: no record", [](TvRpcArray& a) { a.resize(11); },
         [](VaskCallData const* d) { return d == nullptr; }},
        {"13 elements: the last ignored", [](TvRpcArray& a) { a.push_back(TvRpcValue(5)); },
         [](VaskCallData const* d) { return d != nullptr && d->version == 48; }},
        {"version 47: a record of version 0",
         [](TvRpcArray& a) { a[VaskDataVersion] = TvRpcValue(47); },
         [](VaskCallData const* d) {
             return d != nullptr && d->version == 0 && d->printerName == nullptr &&
                    d->macAddress == nullptr;
         }},
        {"version as text: version 0", [](TvRpcArray& a) { a[VaskDataVersion] = TvRpcValue("48"); },
         [](VaskCallData const* d) { return d != nullptr && d->version == 0; }},
        {"version 48 + 2^32 is not 48",
         [](TvRpcArray& a) {
             a[VaskDataVersion] = TvRpcValue(std::int64_t{48} + (std::int64_t{1} << 32));
         },
         [](VaskCallData const* d) { return d != nullptr && d->version == 0; }},
        {"an empty name: null", [](TvRpcArray& a) { a[VaskDataPrinterName] = TvRpcValue(""); },
         [](VaskCallData const* d) { return d->printerName == nullptr; }},
        {"a name of bytes: null",
         [](TvRpcArray& a) { a[VaskDataPrinterName] = TvRpcValue(TvRpcBytes{'a'}); },
         [](VaskCallData const* d) { return d->printerName == nullptr; }},
        {"six zero MAC bytes: no MAC",
         [](TvRpcArray& a) { a[VaskDataMacAddress] = TvRpcValue(TvRpcBytes(6, 0)); },
         [](VaskCallData const* d) { return d->macAddress == nullptr; }},
        {"five MAC bytes: no MAC",
         [](TvRpcArray& a) { a[VaskDataMacAddress] = TvRpcValue(TvRpcBytes(5, 1)); },
         [](VaskCallData const* d) { return d->macAddress == nullptr; }},
        {"a MAC of text: no MAC",
         [](TvRpcArray& a) { a[VaskDataMacAddress] = TvRpcValue("00:11:22:33:44:55"); },
         [](VaskCallData const* d) { return d->macAddress == nullptr; }},
        {"a language id past 16 bits keeps its low bits",
         [](TvRpcArray& a) { a[VaskDataLanguageId] = TvRpcValue(0x10407); },
         [](VaskCallData const* d) { return d->languageId == 0x0407; }},
        {"a scope of text: 0", [](TvRpcArray& a) { a[VaskDataConfigScope] = TvRpcValue("1"); },
         [](VaskCallData const* d) { return d->configScope == 0; }},
    };
    for (Case const& c : cases) {
        TvRpcArray data = FullCallData();
        c.change(data);
        VaskCallDataHolder const holder{TvRpcValue(data)};
        EXPECT_TRUE(c.check(holder.Get())) << c.name;
    }
    EXPECT_EQ(VaskCallDataHolder(TvRpcValue()).Get(), nullptr);
    EXPECT_EQ(VaskCallDataHolder(TvRpcValue("48")).Get(), nullptr);
}

TvRpcBytes Revision(std::uint32_t revision) {
    auto const* bytes = reinterpret_cast<unsigned char const*>(&revision);
    return TvRpcBytes(bytes, bytes + 4);
}

TEST(PdVaskCallFunctionEx, TheAnswerAndTheOutputDictionary) {
    TvRpcDictionary const in{{"1", Revision(0)}, {"9", TvRpcValue("kept")}};
    TvRpcArray shortData = FullCallData();
    shortData.resize(11);
    TvRpcArray oldData = FullCallData();
    oldData[VaskDataVersion] = TvRpcValue(47);
    TvRpcBytes const crc = Revision(0xFAB4DCEC);
    TvRpcDictionary const out{{"0", crc}, {"1", Revision(0)}, {"9", TvRpcValue("kept")}};
    struct Case {
        char const* name;
        TvRpcValue argument;
        TvRpcValue answer;
    } const cases[] = {
        {"a call", TvRpcArray{"GetInterfaceRevisionCrc", in, true, FullCallData()},
         TvRpcArray{true, out}},
        {"11 call-data elements: runs without call data",
         TvRpcArray{"GetInterfaceRevisionCrc", in, true, shortData}, TvRpcArray{true, out}},
        {"showing without call data: YES, result false",
         TvRpcArray{"ShowPluginAndGetChangedSettings", TvRpcDictionary{}, true, shortData},
         TvRpcArray{
             true,
             TvRpcDictionary{{"0", TvRpcBytes{0}}, {"1", TvRpcBytes{}}, {"2", TvRpcBytes(4, 0)}}}},
        {"version 47: NO", TvRpcArray{"GetInterfaceRevisionCrc", in, true, oldData},
         TvRpcArray{false, TvRpcValue()}},
        {"no output dictionary: NO",
         TvRpcArray{"GetInterfaceRevisionCrc", in, false, FullCallData()},
         TvRpcArray{false, TvRpcValue()}},
        {"no name: NO", TvRpcArray{TvRpcValue(), in, true, FullCallData()},
         TvRpcArray{false, TvRpcValue()}},
        {"a name of another type: NO", TvRpcArray{TvRpcValue(3), in, true, FullCallData()},
         TvRpcArray{false, TvRpcValue()}},
        {"inputs of another type: none",
         TvRpcArray{"GetInterfaceRevisionCrc", TvRpcValue("x"), true, FullCallData()},
         TvRpcArray{true, TvRpcDictionary{{"0", crc}, {"1", TvRpcBytes(4, 0)}}}},
        {"not an array: NO", TvRpcValue("GetInterfaceRevisionCrc"),
         TvRpcArray{false, TvRpcValue()}},
    };
    for (Case const& c : cases) EXPECT_EQ(PdVaskCallFunctionEx(c.argument), c.answer) << c.name;
}

}  // namespace
