#pragma once

#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/json/JsonSerializer.h"
#include "platform/json/Value.h"

#include <fmt/format.h>

#include <exception>
#include <string>

namespace kernel {

// Registers a settings object as a resource asset read through its field list. A malformed file is
// reported and the asset keeps every default (a half-read object would mix the file and the defaults).
template <class T>
void RegisterSettingsAsset(platform::engine::TypeRegistry& registry, std::string name)
{
    registry.RegisterAsset<T>(std::move(name), [](T& asset, const nlohmann::json& doc, const std::string& file) {
        try {
            T read;
            const platform::json::Value value = platform::json::Value::Parse(doc.dump());
            platform::json::JsonSerializer().PopulateFrom(value, read);
            asset = std::move(read);
        } catch (const std::exception& e) {
            platform::engine::Log::Error(fmt::format("{}: settings not read, defaults kept: {}", file, e.what()));
        }
        return true;
    });
}

// The settings object the installer was given, or the type's defaults (with an error) when the asset is missing.
template <class T>
std::shared_ptr<T> SettingsOrDefaults(const std::shared_ptr<T>& given, const char* what)
{
    if (given) return given;
    platform::engine::Log::Error(fmt::format("{} is not set; its defaults are used.", what));
    return std::make_shared<T>();
}

} // namespace kernel
