#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace platform::engine {

// Global shader values by name. Nothing is drawn; the values are kept so tests and a later front
// end can read them. An unset name reads 0; every write is counted.
class ShaderGlobals {
public:
    ShaderGlobals() = default;

    void SetGlobalFloat(std::string_view name, float value);
    void SetGlobalVector(std::string_view name, const glm::vec4& value);
    float GetGlobalFloat(std::string_view name) const;
    glm::vec4 GetGlobalVector(std::string_view name) const;
    bool HasGlobal(std::string_view name) const;

    // Writes of every name together, and of one name.
    int64_t WriteCount() const { return _writes; }
    int64_t WriteCount(std::string_view name) const;
    // Names in the order they were first written.
    const std::vector<std::string>& Names() const { return _order; }

    // The current application's values.
    static ShaderGlobals& Current();

private:
    struct Entry {
        float floatValue = 0.0f;
        glm::vec4 vectorValue{0.0f};
        int64_t writes = 0;
    };
    Entry& Slot(std::string_view name);
    const Entry* Find(std::string_view name) const;

    std::unordered_map<std::string, Entry> _values;
    std::vector<std::string> _order;
    int64_t _writes = 0;
};

} // namespace platform::engine
