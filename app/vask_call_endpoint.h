#pragma once
// The application's end of a host's plug-in call: the call data read from the host's array, and
// the one method that runs a function on the host's dictionary and hands the outputs back.

#include <memory>

#include "app/vask_call_data.h"
#include "platform/rpc_value.h"
#include "util/utf8_converter.h"

// The call record of one call and the texts and MAC bytes it points into. No record for a
// missing array or one of fewer than 12 elements; a record of version 0 (refused by the
// dispatcher) when element 0 is not version 48. Elements of another type count as empty; a MAC
// element that is not bytes or is shorter than six bytes means no MAC address.
class VaskCallDataHolder {
public:
    explicit VaskCallDataHolder(TvRpcValue const& vaskData);
    VaskCallDataHolder(VaskCallDataHolder const&) = delete;
    VaskCallDataHolder& operator=(VaskCallDataHolder const&) = delete;

    // Null when no record was made.
    VaskCallData const* Get() const { return m_data.get(); }

private:
    std::unique_ptr<VaskCallData> m_data;
    TvUtf8Converter m_texts[8];
    unsigned char m_mac[6] = {};
};

// VaskCallFunctionEx:paramsIn:paramsOut:vaskData: on the argument the host sent; the answer
// [YES/NO, output dictionary or nil]. Parts of another type count as missing: a name as none,
// the inputs as an empty dictionary, the output flag as no output dictionary.
TvRpcValue PdVaskCallFunctionEx(TvRpcValue const& argument);
