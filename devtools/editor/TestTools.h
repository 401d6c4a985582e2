#pragma once

// Small tools a developer drops into a scene to try one framework facility at a time. Nothing in the
// game's own flow uses them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kernel/json/DateTime.h"
#include "kernel/tasks/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/json/ValueTraits.h"
#include "server/notifications/LocalPushNotificationApi.h"
#include "server/notifications/LocalPushNotificationGenerator.h"

namespace kernel {
class IMessageBus;
}
namespace server::assets {
class IAssetProvider;
}
namespace platform::sdk {
class RewardedVideoNetwork;
}

namespace devtools {

// Two fixed notifications, 5 s and 10 s from now, scheduled with the others at every pause. The
// generator joins the scene's local notification service when it is injected and leaves it when
// destroyed: the service keeps plain pointers, and the generator's scene may unload first.
class TestNotificationGenerator : public platform::engine::Component,
                                  public platform::di::IInjectable,
                                  public server::notifications::LocalPushNotificationGenerator {
public:
    platform::di::NeedList GetNeeds() const override;
    // The service bound in the container, else the live one in the loaded scenes.
    void Inject(platform::di::Container& container) override;
    void OnDestroy() override;

    std::vector<server::notifications::PendingNotification> GenerateNotifications() override;
    std::string ToString() const override { return "TestNotificationGenerator"; }

    static void JsonFields(platform::json::FieldList<TestNotificationGenerator>&) {}

private:
    void Leave();

    platform::engine::Handle<server::notifications::LocalPushNotificationApi> _service;
};

// A start-up step that holds up no graph: it completes as soon as it starts. The network's own
// integration check is run only on request, from a scene control or a debugger, never by the game.
class TaskTestAdNetworkIntegration : public kernel::Task {
public:
    void DoStart() override;
    void PerformIntegrationTest();

    // The network asked; the process's shared stand-in when none is set.
    std::shared_ptr<platform::sdk::RewardedVideoNetwork> network;

    static void JsonFields(platform::json::FieldList<TaskTestAdNetworkIntegration>& f) { f.Base<kernel::Task>(); }
};

// The test assets; content names them by their member names.
enum class AssetName : int32_t { redGoldIcon = 0, goldIcon = 1, Slime_Blue = 2 };

// The asset name requested for a value; a value outside the list has none (empty).
std::string AssetNameText(AssetName name);
bool AssetNameFromText(const std::string& text, AssetName& out);

// Loads a copy of `asset` through the asset provider each time more than `maxTime` seconds have passed;
// key 1 announces a scene exit (so the provider releases what it handed out for it), key 2 unloads the
// newest copy's asset. Copies are never destroyed here.
class AtlasBundleTester : public platform::engine::Component, public platform::di::IInjectable {
public:
    platform::di::NeedList GetNeeds() const override;
    void Inject(platform::di::Container& container) override;
    void Update() override;

    std::shared_ptr<server::assets::IAssetProvider> assetProvider;
    std::shared_ptr<kernel::IMessageBus> bus;
    float maxTime = 5.0f;
    // Without one, copies become roots of the active scene.
    platform::engine::Handle<platform::engine::Transform> parent;
    AssetName asset = AssetName::redGoldIcon;
    float time = 0.0f;
    std::vector<platform::engine::Handle<platform::engine::GameObject>> gos;

    static void JsonFields(platform::json::FieldList<AtlasBundleTester>& f);

private:
    void LoadCopy();
    void UnloadLast();
};

struct TestUtil {
    // Whole seconds since 1970-01-01 00:00, truncated toward zero, taken as it is (no zone conversion).
    // 64-bit, so dates past 2038 are not clipped.
    static std::int64_t UnixTimestampFromDateTime(kernel::DateTime date);
};

// An empty component, kept under its original name so scenes that hold it still load.
class preuba : public platform::engine::Component {
public:
    static void JsonFields(platform::json::FieldList<preuba>&) {}
};

} // namespace devtools

namespace platform::json {
template <>
struct JsonTraits<devtools::AssetName> : detail::ScalarCopy<devtools::AssetName> {
    static void Read(devtools::AssetName& v, const Value& json, ReadContext& ctx);
    static void Write(devtools::AssetName v, WriteContext& ctx);
};
} // namespace platform::json
