#pragma once

#include <string>

namespace platform::engine {

// The calling thread's stack as text, one frame per line, innermost first, each line
// "  at <function> (<module>+<offset>)" with C++ names demangled. Frames whose function has no
// exported name show the module and address only; executables linked with -rdynamic name more.
class StackTrace {
public:
    // `skipFrames` drops that many innermost frames beyond Current itself.
    static std::string Current(int skipFrames = 0);
};

} // namespace platform::engine
