/*
 * Keeps a mixer's groups and its exposed float parameters in two ordered lists, both searched
 * linearly by exact name. Read fills them from JSON through the same AddGroup and ExposeParameter
 * that code can call directly. After that, SetFloat and ClearFloat change only a parameter's
 * current value, while its default stays as the point to return to.
 */
#include "platform/engine/AudioMixer.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Log.h"

namespace platform::engine {

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name)
{
    if (auto existing = FindGroup(name))
        return existing;
    // The group holds a plain pointer back to this mixer, so its audioMixer() is usable only while
    // the mixer lives.
    auto group = std::make_shared<AudioMixerGroup>(name, this);
    _groups.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const
{
    for (const auto& g : _groups)
        if (g->name() == name)
            return g;
    return nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const
{
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    // Matching is a case-sensitive substring test: "Mus" finds "Music", and an empty subPath is
    // found at position 0 of every name.
    for (const auto& g : _groups)
        if (g->name().find(subPath) != std::string::npos)
            out.push_back(g);
    return out;
}

void AudioMixer::ExposeParameter(const std::string& name, float defaultValue)
{
    // Exposing a known name again replaces its default and also discards the current value; its
    // place in the list is kept.
    if (Parameter* p = Find(name)) {
        p->defaultValue = defaultValue;
        p->value = defaultValue;
        return;
    }
    _parameters.push_back(Parameter{name, defaultValue, defaultValue});
}

bool AudioMixer::IsExposed(std::string_view name) const
{
    return Find(name) != nullptr;
}

std::vector<std::string> AudioMixer::ExposedParameters() const
{
    std::vector<std::string> names;
    names.reserve(_parameters.size());
    for (const auto& p : _parameters)
        names.push_back(p.name);
    return names;
}

bool AudioMixer::SetFloat(std::string_view name, float value)
{
    Parameter* p = Find(name);
    if (!p)
        return false;
    p->value = value;
    // Counts a write even when the value is unchanged; ClearFloat does not count.
    ++_setCount;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const
{
    const Parameter* p = Find(name);
    if (!p)
        return false;
    value = p->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name)
{
    Parameter* p = Find(name);
    if (!p)
        return false;
    p->value = p->defaultValue;
    return true;
}

// The pointer refers into _parameters, so it must not be kept across an ExposeParameter call,
// which may reallocate the list.
AudioMixer::Parameter* AudioMixer::Find(std::string_view name)
{
    for (auto& p : _parameters)
        if (p.name == name)
            return &p;
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const
{
    for (const auto& p : _parameters)
        if (p.name == name)
            return &p;
    return nullptr;
}

bool AudioMixer::Read(AudioMixer& m, const nlohmann::json& j, const std::string& file)
{
    if (!j.is_object()) {
        Log::Error(fmt::format("Audio mixer '{}': expected an object", file));
        return false;
    }
    AudioMixer* mixer = &m;
    mixer->_name = AssetBaseName(file);
    if (auto it = j.find("name"); it != j.end() && it->is_string())
        mixer->_name = it->get<std::string>();

    if (auto it = j.find("groups"); it != j.end()) {
        if (!it->is_array()) {
            Log::Error(fmt::format("Audio mixer '{}': 'groups' must be a list of names", mixer->_name));
        } else {
            for (const auto& g : *it) {
                // Repeated names collapse into one group, because AddGroup returns the existing
                // one.
                if (g.is_string() && !g.get<std::string>().empty())
                    mixer->AddGroup(g.get<std::string>());
                else
                    Log::Error(fmt::format("Audio mixer '{}': a group name must be non-empty text", mixer->_name));
            }
        }
    }
    // Inserted at the front, since a source that names no group takes the first: "Music", "Sfx"
    // becomes "Master", "Music", "Sfx". A "Master" that is already listed stays where it is.
    if (!mixer->FindGroup("Master"))
        mixer->_groups.insert(mixer->_groups.begin(), std::make_shared<AudioMixerGroup>("Master", mixer));

    if (auto it = j.find("exposed"); it != j.end()) {
        if (!it->is_object()) {
            Log::Error(fmt::format("Audio mixer '{}': 'exposed' must map names to dB values", mixer->_name));
        } else {
            // The library's default JSON object is sorted by key, so parameters are exposed in key
            // order, not in file order.
            for (auto p = it->begin(); p != it->end(); ++p) {
                if (!p.value().is_number() || !std::isfinite(p.value().get<double>())) {
                    Log::Error(fmt::format("Audio mixer '{}': exposed parameter '{}' needs a number", mixer->_name,
                                           p.key()));
                    continue;
                }
                mixer->ExposeParameter(p.key(), p.value().get<float>());
            }
        }
    }
    return true;
}

} // namespace platform::engine
