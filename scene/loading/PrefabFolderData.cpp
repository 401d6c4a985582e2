/*
 * Derives a folder's shared name prefix and the short names left once it is cut off.
 * OnFolderChanged collects the root names of the folder's templates and hands them to
 * SetFromTemplateNames, which takes the prefix from CommonPrefix and strips it from each name.
 */
#include "scene/loading/PrefabFolderData.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace scene {

std::string PrefabFolderData::CommonPrefix(const std::vector<std::string>& templateNames)
{
    if (templateNames.empty()) return {};
    // A lone name would be its own prefix and leave nothing over, so it is cut after its last
    // underscore: "car_red" gives "car_", and "car" gives none.
    if (templateNames.size() == 1) {
        const std::string& name = templateNames.front();
        const size_t underscore = name.rfind('_');
        return underscore == std::string::npos ? std::string() : name.substr(0, underscore + 1);
    }
    const std::string& first = templateNames.front();
    size_t length = 0;
    for (; length < first.size(); ++length) {
        bool shared = true;
        for (size_t i = 1; i < templateNames.size() && shared; ++i)
            shared = length < templateNames[i].size() && templateNames[i][length] == first[length];
        if (!shared) break;
    }
    std::string prefix = first.substr(0, length);
    // car_01..car_09 share "car_0": the zero belongs to the numbers.
    if (!prefix.empty() && prefix.back() == '0') prefix.pop_back();
    return prefix;
}

void PrefabFolderData::SetFromTemplateNames(const std::vector<std::string>& templateNames)
{
    prefabsPrefix = CommonPrefix(templateNames);
    prefabNames.clear();
    prefabNames.reserve(templateNames.size());
    for (std::string name : templateNames) {
        // An empty prefix is found at every position and erases nothing, so the loop below would
        // never end.
        if (!prefabsPrefix.empty()) {
            for (size_t at = name.find(prefabsPrefix); at != std::string::npos; at = name.find(prefabsPrefix, at))
                name.erase(at, prefabsPrefix.size());
        }
        prefabNames.push_back(std::move(name));
    }
}

void PrefabFolderData::OnFolderChanged()
{
    platform::engine::Resources& resources = platform::engine::Resources::Current();
    std::vector<std::string> names;
    // Paths whose template fails to load add no name.
    for (const std::string& path : resources.ListTemplates(folderPath))
        if (platform::engine::GameObject* root = resources.LoadTemplate(path)) names.push_back(root->name());
    SetFromTemplateNames(names);
}

} // namespace scene
