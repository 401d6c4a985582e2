/*
 * Looks up scene records by walking the list from the front, so the first match wins when names or
 * ids repeat, and null entries are passed over.
 */
#include "kernel/KernelSettings.h"

namespace kernel {

std::shared_ptr<SceneModel> KernelSettings::GetSceneByName(const std::string& name) const
{
    for (const auto& scene : scenes)
        if (scene && scene->sceneName == name) return scene;
    return nullptr;
}

std::shared_ptr<SceneModel> KernelSettings::GetSceneById(std::int32_t id) const
{
    for (const auto& scene : scenes)
        if (scene && scene->id == id) return scene;
    return nullptr;
}

std::int32_t KernelSettings::GetSceneIndexById(std::int32_t id) const
{
    // Null entries still count towards the index: in a list of null and id 5, looking for 5 gives
    // 1.
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] && scenes[i]->id == id) return static_cast<std::int32_t>(i);
    return 0;
}

const char* ToString(KernelSettings::LANGUAGE_CODE code)
{
    using L = KernelSettings::LANGUAGE_CODE;
    switch (code) {
    case L::DISABLED: return "DISABLED";
    case L::ES: return "ES";
    case L::EN: return "EN";
    case L::DE: return "DE";
    case L::PT: return "PT";
    case L::RU: return "RU";
    case L::IT: return "IT";
    case L::FR: return "FR";
    case L::ZH: return "ZH";
    case L::ZH_TW: return "ZH_TW";
    case L::JA: return "JA";
    }
    // Reached by a number outside the enumerators, such as 99, which the enum's integer type can
    // hold.
    return "DISABLED";
}

} // namespace kernel
