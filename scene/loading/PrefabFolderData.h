#pragma once

#include <string>
#include <vector>

#include "platform/json/FieldList.h"

namespace scene {

// A folder of interchangeable visual templates: a visual is loaded by "<folderPath>/<prefix>_<name>".
// The game only reads the stored fields; the recompute is what a content check compares them with.
struct PrefabFolderData {
    std::string folderPath;
    std::string prefabsPrefix;
    std::vector<std::string> prefabNames;

    static void JsonFields(platform::json::FieldList<PrefabFolderData>& f)
    {
        f.Field("folderPath", &PrefabFolderData::folderPath);
        f.Field("prefabsPrefix", &PrefabFolderData::prefabsPrefix);
        f.Field("prefabNames", &PrefabFolderData::prefabNames);
    }

    // Reads the templates of folderPath from the current resources and recomputes prefix and names.
    void OnFolderChanged();
    void Refresh() { OnFolderChanged(); }
    // The recompute over template names in the order the folder lists them.
    void SetFromTemplateNames(const std::vector<std::string>& templateNames);

    static std::string CommonPrefix(const std::vector<std::string>& templateNames);
};

} // namespace scene
