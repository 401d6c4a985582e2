#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace platform::engine {

// One debug line as drawn by game code. Nothing is drawn headless; tests read the record.
struct DebugLine {
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    glm::vec4 color{1.0f};
    float duration = 0.0f;
    bool depthTest = true;
};

// The record of debug lines. Thread-safe. Only the most recent kMaxKept lines are kept, so a
// long run that draws every frame does not grow without bound; TotalCount counts every call.
class DebugLines {
public:
    static constexpr std::size_t kMaxKept = 10000;

    static void DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& color = glm::vec4(1.0f),
                         float duration = 0.0f, bool depthTest = true);
    // A line from `start` to `start + direction`.
    static void DrawRay(const glm::vec3& start, const glm::vec3& direction, const glm::vec4& color = glm::vec4(1.0f),
                        float duration = 0.0f, bool depthTest = true);

    static std::vector<DebugLine> Recorded();
    static std::size_t TotalCount();
    static void Clear();
};

} // namespace platform::engine
