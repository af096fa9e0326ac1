#pragma once
// A text store that lives as long as its owner: what the application keeps its installable
// options in until the configuration store takes over.

#include <map>

#include "core/model/installable_options_storage.h"

class PdMemoryTextStore final : public PdInstallableOptionsStorage {
public:
    std::optional<std::string> ReadText(std::string const& key) const override {
        auto const found = m_texts.find(key);
        if (found == m_texts.end()) return std::nullopt;
        return found->second;
    }
    void WriteText(std::string const& key, std::string const& text) override {
        m_texts[key] = text;
    }

private:
    std::map<std::string, std::string> m_texts;
};
