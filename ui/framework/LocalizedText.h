#pragma once

#include <string>
#include <string_view>

namespace ui {

// The current language's text of `key` in `sheet`; the key itself when no texts are loaded.
std::string LocalizedText(const std::string& key, const std::string& sheet);
// `format` with every "{0}" replaced by `argument`.
std::string FormatOne(std::string_view format, std::string_view argument);

} // namespace ui
