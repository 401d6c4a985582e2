#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {

// An animation asset, known by its name and length (nothing is sampled). Menus wait as long as
// their show and hide clips last.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false)
        : _name(std::move(name)), _length(length), _loop(loop)
    {
    }

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    bool isLooping() const { return _loop; }

    // Fills `clip` from {"name": ..., "length": seconds, "loop": bool}; a missing name takes the
    // base name of `file`; a bad length is an error (logged, false).
    static bool Read(AnimationClip& clip, const nlohmann::json& j, const std::string& file);

private:
    std::string _name;
    float _length = 0.0f;
    bool _loop = false;
};

} // namespace platform::engine
