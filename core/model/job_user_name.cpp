/*
 * Picks the login name or the answer of one installable source; the function-local static that
 * holds it is built on first use, so even an early caller finds it ready.
 */
#include "core/model/job_user_name.h"

#include "util/user_name.h"

#include <utility>

namespace {

std::function<std::string()>& PdeUserNameSource() {
    static std::function<std::string()> s_source;
    return s_source;
}

}  // namespace

std::string PdGetPdeUserName() {
    const auto& source = PdeUserNameSource();
    return source ? source() : TvGetUserName();
}

void PdSetPdeUserNameSource(std::function<std::string()> source) {
    PdeUserNameSource() = std::move(source);
}

std::string PdGetJobUserName(bool fromSystem) {
    return fromSystem ? TvGetUserName() : PdGetPdeUserName();
}
