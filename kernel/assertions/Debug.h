#pragma once

#include "platform/engine/Log.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace platform::engine {
class Object;
}

namespace kernel {

// The static logging front of game code. Its log operations reach no log (only a test capture sink sees
// them, marked as the facade's); its two switches turn the engine logger, which framework code writes to
// directly, off and on.
class Debug {
public:
    using Context = const platform::engine::Object*;

    // Text before every facade line that a capture sink sees.
    static constexpr std::string_view kMark = "[Debug] ";

    static bool isDebugBuild();
    // Whether anything reads the facade's lines (a test's capture sink); when nothing does, the
    // formatting variants skip building their text.
    static bool IsHeard() { return platform::engine::Log::IsCaptured(); }
    static void DisableLogs();
    static void EnableLogs();

    static void Log(std::string_view message, Context context = nullptr);
    static void LogWarning(std::string_view message, Context context = nullptr);
    static void LogError(std::string_view message, Context context = nullptr);
    static void LogException(const std::exception& error, Context context = nullptr);

    template <class... A>
    static void LogFormat(fmt::format_string<A...> format, A&&... args)
    {
        if (!IsHeard()) return;
        Feed(platform::engine::LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogFormat(Context, fmt::format_string<A...> format, A&&... args)
    {
        if (!IsHeard()) return;
        Feed(platform::engine::LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogWarningFormat(fmt::format_string<A...> format, A&&... args)
    {
        if (!IsHeard()) return;
        Feed(platform::engine::LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogWarningFormat(Context, fmt::format_string<A...> format, A&&... args)
    {
        if (!IsHeard()) return;
        Feed(platform::engine::LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogErrorFormat(fmt::format_string<A...> format, A&&... args)
    {
        if (!IsHeard()) return;
        Feed(platform::engine::LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogErrorFormat(Context, fmt::format_string<A...> format, A&&... args)
    {
        if (!IsHeard()) return;
        Feed(platform::engine::LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
    }

    // These do nothing.
    static void Assert(std::string_view message, Context context = nullptr);
    template <class... A>
    static void AssertFormat(fmt::format_string<A...>, A&&...)
    {
    }
    static void Break();

    // Draws in the engine's debug view; the distance has no effect.
    static void DrawLine(const glm::vec3& start, const glm::vec3& end);
    static void DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& color);
    static void DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& color, float distance);
    // These do nothing.
    static void DrawRay(const glm::vec3& start, const glm::vec3& direction);
    static void DrawRay(const glm::vec3& start, const glm::vec3& direction, const glm::vec4& color);
    static void DrawRay(const glm::vec3& start, const glm::vec3& direction, const glm::vec4& color, float distance);

private:
    static void Feed(platform::engine::LogLevel level, std::string_view text);
};

} // namespace kernel
