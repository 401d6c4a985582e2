#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace kernel {

// Where and how often the game saves. The game's settings content may set these.
class SaveSettings {
public:
    std::int32_t minSecondsBetweenRemoteSaves = 120;
    std::string localSaveFilePath = "/Save/LocalSave.json";   // appended unchanged to the persistent data folder
    std::string remoteSaveFilePath = "Save";                  // the data name of the remote copy

    static void JsonFields(platform::json::FieldList<SaveSettings>& f)
    {
        f.Field("minSecondsBetweenRemoteSaves", &SaveSettings::minSecondsBetweenRemoteSaves);
        f.Field("localSaveFilePath", &SaveSettings::localSaveFilePath);
        f.Field("remoteSaveFilePath", &SaveSettings::remoteSaveFilePath);
    }
};

} // namespace kernel
