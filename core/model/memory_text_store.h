#pragma once
// A text store that lives as long as its owner: where the settings application keeps the
// installed options until its configuration store takes over, and the tests' store.

#include <map>

#include "core/model/installable_options_storage.h"

class PdMemoryTextStore final : public PdInstallableOptionsStorage {
public:
    [[nodiscard]] std::optional<std::string> ReadText(std::string const& key) const override {
        auto const found = m_texts.find(key);
        if (found == m_texts.end()) return std::nullopt;
        return found->second;
    }
    void WriteText(std::string const& key, std::string const& text) override {
        m_texts[key] = text;
    }

    std::map<std::string, std::string> const& Texts() const { return m_texts; }

private:
    std::map<std::string, std::string> m_texts;
};
