/*
 * Keeps one string for the whole process; GetText returns a reference, so a later SetText shows
 * through it.
 */
#include "platform/engine/Clipboard.h"

namespace platform::engine {

namespace {
std::string& Store()
{
    static std::string text;
    return text;
}
} // namespace

void Clipboard::SetText(std::string text) { Store() = std::move(text); }

const std::string& Clipboard::GetText() { return Store(); }

} // namespace platform::engine
