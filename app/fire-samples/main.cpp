// fire-samples: runs one of the framework's samples headless from its own content root, by a script
// of keys, clicks, taps and drags, printing a status line per step.
#include <iostream>
#include <string>
#include <vector>

#include "devtools/samples/runner/SampleRunner.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = devtools::samples::ParseSampleOptions(args, error);
    if (!options) {
        std::cerr << error << "\n";
        return 2;
    }
    devtools::samples::SampleRunner runner(*options, std::cout, std::cerr);
    if (const int code = runner.Start(); code != 0) return code;
    std::vector<devtools::samples::ScriptCommand> script;
    if (!runner.LoadScript(script)) return 2;
    const int code = runner.RunScript(script);
    std::cout.flush();
    return code;
}
