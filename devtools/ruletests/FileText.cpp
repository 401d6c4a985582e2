/*
 * Copies a file's bytes unchanged into one string, binary mode keeping line ends as stored; a file
 * that cannot be opened throws with its path.
 */
#include "devtools/ruletests/FileText.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace devtools::ruletests {

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw std::runtime_error("cannot read the file " + path);
    return text.str();
}

} // namespace devtools::ruletests
