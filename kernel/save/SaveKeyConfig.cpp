/*
 * Reads the key text and salt of the local save, taking each one from its environment variable or
 * else from the JSON file under the content root. Problems are logged and leave a field empty, so
 * callers get an object in every case.
 */
#include "kernel/save/SaveKeyConfig.h"

#include "platform/crypto/Crypto.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace kernel {

using platform::engine::Log;

namespace {

// One setting text: the environment variable when set, else the key of the config file.
std::string ReadSetting(const nlohmann::json& file, const char* key, const char* env)
{
    // A variable that is set but empty still wins over the file and gives an empty text.
    if (const char* value = std::getenv(env)) return value;
    auto it = file.find(key);
    return it != file.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

std::shared_ptr<SaveKeyConfig> SaveKeyConfig::Load(const std::string& contentRoot)
{
    auto config = std::make_shared<SaveKeyConfig>();
    std::string path = contentRoot + "/config/SaveSettings.json";
    nlohmann::json file = nlohmann::json::object();
    std::ifstream in(path);
    if (in) {
        // With exceptions off, malformed text yields a discarded value. That is not an object, so
        // it is logged just as a top-level array would be, and the lookups run on the empty
        // object.
        auto parsed = nlohmann::json::parse(in, nullptr, false);
        if (parsed.is_object())
            file = std::move(parsed);
        else
            Log::Error("#Save# malformed " + path);
    } else if (!std::getenv("FIRECITY_SAVE_KEY_TEXT") || !std::getenv("FIRECITY_SAVE_SALT_HEX")) {
        // With both variables set the file has nothing to add, so its absence is logged only when
        // at least one is unset.
        Log::Error("#Save# cannot read " + path);
    }
    config->keyText = ReadSetting(file, "saveKeyText", "FIRECITY_SAVE_KEY_TEXT");
    std::string saltHex = ReadSetting(file, "saveSaltHex", "FIRECITY_SAVE_SALT_HEX");
    auto salt = platform::crypto::FromHex(saltHex);
    if (salt && !salt->empty())
        config->salt = *salt;
    else
        Log::Error("#Save# the save salt is missing or not hex digits");
    if (config->keyText.empty()) Log::Error("#Save# the save key text is missing");
    return config;
}

std::shared_ptr<SaveKeyConfig> SaveKeyConfig::LoadForCurrentApplication()
{
    std::string root;
    if (auto* app = platform::engine::Application::TryCurrent()) root = app->Facts().contentRoot;
    if (root.empty()) root = FIRE_CONTENT_DIR;
    return Load(root);
}

} // namespace kernel
