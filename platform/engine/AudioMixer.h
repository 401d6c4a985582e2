#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {

class AudioMixer;

// An output group of a mixer; sources route to one.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixer* mixer) : _name(std::move(name)), _mixer(mixer) {}
    const std::string& name() const { return _name; }
    AudioMixer* audioMixer() const { return _mixer; }

private:
    std::string _name;
    AudioMixer* _mixer;
};

// A mixer asset: groups, and float parameters exposed by name (volumes in dB). Values are kept
// exactly as set: nothing clamps or floors them, so a fade computed down to -138.16 dB reads back
// as -138.16.
class AudioMixer {
public:
    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Adds a group (the first added is the master); answers the existing one for a known name.
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    // Groups whose name contains `subPath` (all for ""), in order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return _groups; }

    // Exposes a parameter with its initial value.
    void ExposeParameter(const std::string& name, float defaultValue);
    bool IsExposed(std::string_view name) const;
    std::vector<std::string> ExposedParameters() const;

    // False (and no change) for a name that is not exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the parameter's initial value; false for a name that is not exposed.
    bool ClearFloat(std::string_view name);
    // Successful SetFloat calls, for tests.
    int setCount() const { return _setCount; }

    // {"name":..., "groups":["Master", ...], "exposed":{"Volume": 0.0, ...}}; every mixer has at
    // least a "Master" group. Malformed parts are logged and skipped; a non-object is false.
    // A missing name takes the base name of `file`.
    static bool Read(AudioMixer& mixer, const nlohmann::json& j, const std::string& file);

private:
    struct Parameter {
        std::string name;
        float defaultValue = 0.0f;
        float value = 0.0f;
    };
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;

    std::string _name;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::vector<Parameter> _parameters;
    int _setCount = 0;
};

} // namespace platform::engine
