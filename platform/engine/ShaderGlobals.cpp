/*
 * Keeps each global as both a float and a vector, so either getter works whichever setter wrote
 * it. Setters go through Slot, which creates missing entries; readers go through Find, which does
 * not, so asking for a name never makes it exist.
 */
#include "platform/engine/ShaderGlobals.h"

#include "platform/engine/Application.h"

namespace platform::engine {

ShaderGlobals::Entry& ShaderGlobals::Slot(std::string_view name)
{
    auto it = _values.find(std::string(name));
    if (it == _values.end()) {
        it = _values.emplace(std::string(name), Entry{}).first;
        // Added only with a new entry, which keeps names unique and in first-write order.
        _order.emplace_back(name);
    }
    return it->second;
}

const ShaderGlobals::Entry* ShaderGlobals::Find(std::string_view name) const
{
    auto it = _values.find(std::string(name));
    return it == _values.end() ? nullptr : &it->second;
}

void ShaderGlobals::SetGlobalFloat(std::string_view name, float value)
{
    Entry& e = Slot(name);
    e.floatValue = value;
    // A float global read as a vector shows in every component, as shaders would see it.
    e.vectorValue = glm::vec4(value);
    ++e.writes;
    ++_writes;
}

void ShaderGlobals::SetGlobalVector(std::string_view name, const glm::vec4& value)
{
    Entry& e = Slot(name);
    e.vectorValue = value;
    // A float read after a vector write gives x: (2, 3, 4, 5) reads as 2.
    e.floatValue = value.x;
    ++e.writes;
    ++_writes;
}

float ShaderGlobals::GetGlobalFloat(std::string_view name) const
{
    const Entry* e = Find(name);
    // Zero can mean unset or set to zero; HasGlobal tells them apart.
    return e ? e->floatValue : 0.0f;
}

glm::vec4 ShaderGlobals::GetGlobalVector(std::string_view name) const
{
    const Entry* e = Find(name);
    return e ? e->vectorValue : glm::vec4(0.0f);
}

bool ShaderGlobals::HasGlobal(std::string_view name) const
{
    return Find(name) != nullptr;
}

int64_t ShaderGlobals::WriteCount(std::string_view name) const
{
    const Entry* e = Find(name);
    return e ? e->writes : 0;
}

ShaderGlobals& ShaderGlobals::Current()
{
    return Application::Current().Shaders();
}

} // namespace platform::engine
