#pragma once

#include "kernel/SceneModel.h"
#include "platform/engine/Asset.h"
#include "platform/json/FieldList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kernel {

// The kernel's settings: the scenes it knows, the first scene, the restart limits and the forced language.
class KernelSettings : public platform::engine::Asset {
public:
    enum class LANGUAGE_CODE : std::int32_t { DISABLED = 0, ES, EN, DE, PT, RU, IT, FR, ZH, ZH_TW, JA };

    std::vector<std::shared_ptr<SceneModel>> scenes;
    std::int32_t initialSceneId = 0;
    std::string defaultLoadingScreenName;
    float maxMinimizedDuration = 60.0f;
    float maxInactivityDuration = 60.0f;
    bool _blockCallOnInvalidSession = true;
    LANGUAGE_CODE forcedLanguage = LANGUAGE_CODE::DISABLED;

    // Records are shared, so a record found here is the one the kernel changes (its load progress).
    std::shared_ptr<SceneModel> GetSceneByName(const std::string& name) const;
    std::shared_ptr<SceneModel> GetSceneById(std::int32_t id) const;
    // 0 when nothing matches, as for the first record.
    std::int32_t GetSceneIndexById(std::int32_t id) const;

    // Whether a call rejected because its session is in use on another device ends without callbacks.
    bool BlockCallOnInvalidSession() const { return _blockCallOnInvalidSession; }

    static void JsonFields(platform::json::FieldList<KernelSettings>& f)
    {
        f.Field("scenes", &KernelSettings::scenes);
        f.Field("initialSceneId", &KernelSettings::initialSceneId);
        f.Field("defaultLoadingScreenName", &KernelSettings::defaultLoadingScreenName);
        f.Field("maxMinimizedDuration", &KernelSettings::maxMinimizedDuration);
        f.Field("maxInactivityDuration", &KernelSettings::maxInactivityDuration);
        f.Field("_blockCallOnInvalidSession", &KernelSettings::_blockCallOnInvalidSession);
        f.Field("forcedLanguage", &KernelSettings::forcedLanguage);
    }
};

// The member's name ("RU"), or "DISABLED".
const char* ToString(KernelSettings::LANGUAGE_CODE code);

} // namespace kernel
