#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {

// A sound asset. Nothing is decoded; a clip is its name and its length in seconds.
// The base name of an asset file or path: "audio/Click.json" -> "Click".
std::string AssetBaseName(const std::string& file);

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length) {}

    // Fixed once made or read: a source's one-shot log keeps views of it.
    const std::string& name() const { return _name; }
    float length() const { return _length; }
    void SetLength(float seconds) { _length = seconds; }

    // Fills `clip` from {"name": "...", "length": seconds}. A missing name takes the base name of
    // `file`; a negative, non-numeric or missing length is an error (logged, false).
    static bool Read(AudioClip& clip, const nlohmann::json& j, const std::string& file);

private:
    std::string _name;
    float _length = 0.0f;
};

} // namespace platform::engine
