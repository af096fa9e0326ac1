#include "core/pdl/postscript_statements.h"

#include "core/model/core_texts.h"

std::string WritePostScriptDictPrelude(bool& preludeWritten) {
    if (preludeWritten) return {};
    preludeWritten = true;
    return "\r\nuserdict /" + kPpdDict + " known not { userdict /" + kPpdDict +
           " 100 dict put } if\r\n";
}

std::string WritePostScriptExecIfKnown(bool& preludeWritten, std::string const& key,
                                       std::string const& arguments) {
    if (key.empty()) return {};
    std::string text = WritePostScriptDictPrelude(preludeWritten);
    text += kPpdDict + " /" + key + " known { ";
    if (!arguments.empty()) text += arguments + " ";
    text += kPpdDict + " /" + key + " get exec } if\r\n";
    return text;
}

std::string WritePostScriptPutOrUndef(bool& preludeWritten, std::string const& key,
                                      std::string const& value) {
    if (key.empty() || key[0] == '\0' || (!value.empty() && value[0] == '\0')) return {};
    std::string text = WritePostScriptDictPrelude(preludeWritten);
    text += kPpdDict + " /" + key;
    text += value.empty() ? " undef\r\n" : " " + value + " put\r\n";
    return text;
}
