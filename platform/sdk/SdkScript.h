#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform::sdk {

// The settings script of a stand-in: <content root>/config/<fileName> of the running application, parsed.
// A missing file gives an empty object; a malformed one is logged and gives an empty object too, so the
// stand-in keeps its defaults.
nlohmann::json LoadSdkScript(const std::string& fileName);

} // namespace platform::sdk
