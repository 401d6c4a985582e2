#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kernel {

// The key text and salt of the local save file. They are build configuration that must never change
// (files written by one build are read by the next) and are never logged or put into error texts.
//
// Read from <contentRoot>/config/SaveSettings.json ("saveKeyText", "saveSaltHex"); the environment
// variables FIRECITY_SAVE_KEY_TEXT and FIRECITY_SAVE_SALT_HEX override them.
class SaveKeyConfig {
public:
    std::string keyText;
    std::vector<std::uint8_t> salt;

    bool IsValid() const { return !keyText.empty() && !salt.empty(); }

    // Problems are logged without the values; a missing or bad value is left empty.
    static std::shared_ptr<SaveKeyConfig> Load(const std::string& contentRoot);
    // The content root of the running application, else the source tree's content folder.
    static std::shared_ptr<SaveKeyConfig> LoadForCurrentApplication();
};

} // namespace kernel
