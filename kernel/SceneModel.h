#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace kernel {

class SceneController;

// One scene the kernel knows: its engine name, its id, how it loads and which object carries its graphs.
class SceneModel {
public:
    enum class LOAD_TYPE : std::int32_t { SYNC = 0, ADDITIVE_SYNC = 1, ASYNC = 2, ADDITIVE_ASYNC = 3 };

    std::string sceneName;
    std::int32_t id = 0;
    std::string sceneControllerName;
    LOAD_TYPE loadType = LOAD_TYPE::ASYNC;
    float loadProgress = 0.0f;

    bool isAsync() const { return loadType == LOAD_TYPE::ASYNC || loadType == LOAD_TYPE::ADDITIVE_ASYNC; }
    bool isAdditive() const
    {
        return loadType == LOAD_TYPE::ADDITIVE_SYNC || loadType == LOAD_TYPE::ADDITIVE_ASYNC;
    }
    // Looked up among the live scene objects at each call; none when there is no such object.
    SceneController* sceneController() const;

    static void JsonFields(platform::json::FieldList<SceneModel>& f)
    {
        f.Field("sceneName", &SceneModel::sceneName);
        f.Field("id", &SceneModel::id);
        f.Field("sceneControllerName", &SceneModel::sceneControllerName);
        f.Field("loadType", &SceneModel::loadType);
    }
};

} // namespace kernel
