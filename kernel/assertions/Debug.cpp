/*
 * Routes debug messages to the capture side of the engine log and lines to the engine's debug
 * drawing. The message methods differ in level and all go through Feed, which puts kMark before
 * the text; their Context arguments are ignored. Assert, Break and the DrawRay overloads have
 * empty bodies, so calling them changes nothing.
 */
#include "kernel/assertions/Debug.h"

#include "platform/engine/DebugLines.h"

namespace kernel {

bool Debug::isDebugBuild() { return FIRE_DEVELOPMENT_BUILD != 0; }
void Debug::DisableLogs() { platform::engine::Log::SetEnabled(false); }
void Debug::EnableLogs() { platform::engine::Log::SetEnabled(true); }

void Debug::Feed(platform::engine::LogLevel level, std::string_view text)
{
    // Tested before the string is built, so an unheard message costs no copy.
    if (!IsHeard()) return;
    std::string line(kMark);
    line += text;
    platform::engine::Log::WriteCaptureOnly(level, line); // tests read it; no log ever shows it
}

void Debug::Log(std::string_view message, Context) { Feed(platform::engine::LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message, Context) { Feed(platform::engine::LogLevel::Warning, message); }
void Debug::LogError(std::string_view message, Context) { Feed(platform::engine::LogLevel::Error, message); }
// Only the what() text is kept; the exception's type is lost.
void Debug::LogException(const std::exception& error, Context) { Feed(platform::engine::LogLevel::Error, error.what()); }

void Debug::Assert(std::string_view, Context) {}
void Debug::Break() {}

void Debug::DrawLine(const glm::vec3& start, const glm::vec3& end)
{
    platform::engine::DebugLines::DrawLine(start, end);
}
void Debug::DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& color)
{
    platform::engine::DebugLines::DrawLine(start, end, color);
}
// The last argument is ignored, so this draws exactly as the overload without it.
void Debug::DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& color, float)
{
    platform::engine::DebugLines::DrawLine(start, end, color);
}
void Debug::DrawRay(const glm::vec3&, const glm::vec3&) {}
void Debug::DrawRay(const glm::vec3&, const glm::vec3&, const glm::vec4&) {}
void Debug::DrawRay(const glm::vec3&, const glm::vec3&, const glm::vec4&, float) {}

} // namespace kernel
