#pragma once

#include <string>

namespace devtools::ruletests {

// The whole text of a file, by a path relative to the working directory. Throws std::runtime_error naming
// the path when the file cannot be read.
std::string ReadWholeFile(const std::string& path);

} // namespace devtools::ruletests
