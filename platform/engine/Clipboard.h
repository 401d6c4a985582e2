#pragma once

#include <string>

namespace platform::engine {

// The system clipboard. Headless there is no desktop to share it with, so the text stays in this
// process's memory; it is never logged, because a copied label may carry an account id.
class Clipboard {
public:
    static void SetText(std::string text);
    static const std::string& GetText();
};

} // namespace platform::engine
