#pragma once

#include "game/models/FireStaticModel.h"
#include "kernel/json/JsonSystem.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"
#include "server/gamedata/JsonTarget.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace bal_test {

// What a login reply looks like to the bundle reader: its "gameData" member holds the shared model.
struct BundleReply {
    std::shared_ptr<server::gamedata::GameStaticModel> gameData;
    static void JsonFields(platform::json::FieldList<BundleReply>& f) { f.Field("gameData", &BundleReply::gameData); }
};

class TempFolder {
public:
    TempFolder()
    {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("bal-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// A balance model with its own JSON service and preferences, filled by the bundle reader as at login.
struct LoadedModel {
    platform::engine::LogCapture quiet; // small fixtures lack most balance values; keep the console clean
    TempFolder folder;
    std::shared_ptr<game::FireStaticModel> model = std::make_shared<game::FireStaticModel>();

    LoadedModel()
    {
        model->SetServices(std::make_shared<kernel::JsonSystem>(nullptr), nullptr, nullptr);
        model->SetPreferences(std::make_shared<platform::engine::Preferences>(folder.path.string()));
    }
    // The bundle text ({"gameData":{...}}) applied as a fresh download.
    bool Apply(const std::string& bundle)
    {
        BundleReply reply{model};
        return model->SetAndSave(server::gamedata::JsonTarget::Of(reply), "bundle", "crc", bundle);
    }
};

inline std::string ReadContentFile(const std::string& relative)
{
    std::ifstream in(std::string(FIRE_CONTENT_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace bal_test
