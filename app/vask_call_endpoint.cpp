#include "app/vask_call_endpoint.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/vask_call_dispatch.h"
#include "app/vask_call_parameters.h"
#include "app/vask_call_protocol.h"

namespace {

std::string const* TextOf(TvRpcArray const& array, int index) {
    return array[static_cast<std::size_t>(index)].Text();
}

std::uint64_t NumberOf(TvRpcArray const& array, int index) {
    std::int64_t const* number = array[static_cast<std::size_t>(index)].Int();
    return number != nullptr ? static_cast<std::uint64_t>(*number) : 0;
}

}  // namespace

VaskCallDataHolder::VaskCallDataHolder(TvRpcValue const& vaskData) {
    TvRpcArray const* array = vaskData.Array();
    if (array == nullptr || array->size() < kVaskCallDataCount) return;
    m_data = std::make_unique<VaskCallData>();
    std::int64_t const* version = (*array)[VaskDataVersion].Int();
    if (version == nullptr || *version != VaskCallGetVersion()) return;
    m_data->version = VaskCallGetVersion();

    // The texts in the holder's order, each with the record's pointer it sets.
    struct Text {
        int element;
        wchar_t const* VaskCallData::*field;
    };
    static constexpr Text kTexts[] = {
        {VaskDataPrinterName, &VaskCallData::printerName},
        {VaskDataPrinterId, &VaskCallData::printerId},
        {VaskDataDeviceAddress, &VaskCallData::deviceAddress},
        {VaskDataJobName, &VaskCallData::jobName},
        {VaskDataConfigText1, &VaskCallData::configText1},
        {VaskDataConfigText2, &VaskCallData::configText2},
        {VaskDataConfigText3, &VaskCallData::configText3},
        {VaskDataModelName, &VaskCallData::modelName},
    };
    for (std::size_t k = 0; k < std::size(kTexts); ++k) {
        std::string const* text = TextOf(*array, kTexts[k].element);
        if (text == nullptr || text->empty()) continue;
        m_texts[k].MakeBoth(text->c_str());
        m_data.get()->*kTexts[k].field = static_cast<wchar_t const*>(m_texts[k]);
    }
    m_data->languageId = static_cast<std::uint16_t>(NumberOf(*array, VaskDataLanguageId));
    m_data->configScope = static_cast<std::uint32_t>(NumberOf(*array, VaskDataConfigScope));
    TvRpcBytes const* mac = (*array)[VaskDataMacAddress].Bytes();
    if (mac != nullptr && mac->size() >= sizeof m_mac) {
        std::memcpy(m_mac, mac->data(), sizeof m_mac);
        if (std::any_of(std::begin(m_mac), std::end(m_mac), [](unsigned char b) { return b != 0; }))
            m_data->macAddress = m_mac;
    }
}

TvRpcValue PdVaskCallFunctionEx(TvRpcValue const& argument) {
    static TvRpcArray const s_none;
    TvRpcArray const& parts = argument.Array() != nullptr ? *argument.Array() : s_none;
    auto const part = [&parts](std::size_t index) {
        return index < parts.size() ? parts[index] : TvRpcValue();
    };
    TvRpcValue const name = part(0);
    TvRpcValue const paramsIn = part(1);
    TvRpcValue const hasOut = part(2);

    VaskCallDataHolder const holder(part(3));
    TvRpcDictionary working =
        paramsIn.Dictionary() != nullptr ? *paramsIn.Dictionary() : TvRpcDictionary();
    bool ran;
    {
        VaskCallParameters parameters(working);
        ran = VaskCallDispatch(name.Text() != nullptr ? name.Text()->c_str() : nullptr, &parameters,
                               holder.Get());
    }
    if (!ran || hasOut.Bool() == nullptr || !*hasOut.Bool())
        return TvRpcValue(TvRpcArray{TvRpcValue(false), TvRpcValue()});
    return TvRpcValue(TvRpcArray{TvRpcValue(true), TvRpcValue(std::move(working))});
}
