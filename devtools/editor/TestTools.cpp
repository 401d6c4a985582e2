/*
 * Backs several small scene tools: a source of test notifications, an ad-network check, an asset
 * load and unload tester, and a date helper. The injected components look their services up as
 * optional, so a scene lacking one still runs and the gap is logged or skipped. The asset tester
 * is driven by its per-frame update, which adds up time, loads a copy when the interval is
 * exceeded and reads two keys. The JSON code at the end shares one name table with that tester, so
 * content and asset requests use the same spelling.
 */
#include "devtools/editor/TestTools.h"

#include <array>
#include <chrono>

#include <fmt/format.h>

#include "kernel/ExitSceneEvent.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/RewardedVideoNetwork.h"
#include "server/assets/AssetProvider.h"
#include "server/notifications/LocalPushNotificationApi.h"

namespace devtools {

using platform::engine::Log;
using server::notifications::LocalPushNotificationApi;
using server::notifications::PendingNotification;

// --- TestNotificationGenerator ---

platform::di::NeedList TestNotificationGenerator::GetNeeds() const
{
    return {platform::di::Need::Optional<LocalPushNotificationApi>()};
}

// Prefers the container's binding and falls back to a search for a live object. It may run more
// than once: the same service again changes nothing, and a different one replaces the old.
void TestNotificationGenerator::Inject(platform::di::Container& container)
{
    auto* service = container.TryResolve<LocalPushNotificationApi>().get();
    if (!service) service = platform::engine::FindObjectOfType<LocalPushNotificationApi>();
    if (!service) {
        Log::Warning("TestNotificationGenerator: no local notification service is live; nothing will be scheduled.");
        return;
    }
    if (_service.get() == service) return;
    // Has to come before `_service` is overwritten, because Leave unsubscribes from whichever
    // service the handle still names.
    Leave();
    _service = platform::engine::Handle<LocalPushNotificationApi>::From(service);
    InjectDependencies(service);
}

void TestNotificationGenerator::OnDestroy() { Leave(); }

void TestNotificationGenerator::Leave()
{
    // The handle reads empty once the service is gone, and then there is nothing to leave.
    if (auto* service = _service.get()) service->UnsubscribeNotificationGenerator(this);
    _service.Reset();
}

std::vector<PendingNotification> TestNotificationGenerator::GenerateNotifications()
{
    // Read once so that both notifications carry the same base time. With no service the system
    // clock is used, cut to whole seconds.
    const auto now = _service ? _service->Now() : std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    std::vector<PendingNotification> made;
    made.reserve(2);
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        // For i = 0 this makes TITLE_0 with 5.0 and for i = 1 TITLE_1 with 10.0.
        made.emplace_back("TITLE_" + n, "SUBTITLE_" + n, "DESCRIPTION_" + n, "TEST_" + n, (i + 1) * 5.0, now, -1,
                          false, "IMAGEURL_" + n);
    }
    return made;
}

// --- TaskTestAdNetworkIntegration ---

void TaskTestAdNetworkIntegration::DoStart() { Complete(); }

void TaskTestAdNetworkIntegration::PerformIntegrationTest()
{
    if (!network) network = platform::sdk::RewardedVideoNetwork::Shared();
    Log::Info("TaskTestAdNetworkIntegration: asking the rewarded-video network for its integration check.");
    network->ValidateIntegration();
}

// --- AssetName ---

namespace {
// The position in this table is the enum value, in both directions. A new AssetName member needs
// its text at the matching index and a larger array size.
constexpr std::array<const char*, 3> kAssetNames = {"redGoldIcon", "goldIcon", "Slime_Blue"};
}

std::string AssetNameText(AssetName name)
{
    // The cast turns a negative value into a very large index, so the single upper bound check
    // below rejects both -1 and 3.
    const auto index = static_cast<std::size_t>(name);
    return index < kAssetNames.size() ? kAssetNames[index] : std::string();
}

// Matches the exact text, case included. On false `out` is left as it was.
bool AssetNameFromText(const std::string& text, AssetName& out)
{
    for (std::size_t i = 0; i < kAssetNames.size(); ++i)
        if (text == kAssetNames[i]) {
            out = static_cast<AssetName>(i);
            return true;
        }
    return false;
}

// --- AtlasBundleTester ---

void AtlasBundleTester::JsonFields(platform::json::FieldList<AtlasBundleTester>& f)
{
    f.Field("maxTime", &AtlasBundleTester::maxTime);
    f.Field("parent", &AtlasBundleTester::parent);
    f.Field("asset", &AtlasBundleTester::asset);
}

platform::di::NeedList AtlasBundleTester::GetNeeds() const
{
    return {platform::di::Need::Optional<server::assets::IAssetProvider>(), platform::di::Need::Optional<kernel::IMessageBus>()};
}

void AtlasBundleTester::Inject(platform::di::Container& container)
{
    assetProvider = container.TryResolve<server::assets::IAssetProvider>();
    bus = container.TryResolve<kernel::IMessageBus>();
}

void AtlasBundleTester::Update()
{
    time += platform::engine::Time::Current().deltaTime();
    // The comparison is strict, and LoadCopy sets the timer back to zero, not down by maxTime.
    // With maxTime 5 and frames of 2 s, the load comes at 6 s and the extra second is dropped.
    if (time > maxTime) LoadCopy();

    auto& input = platform::engine::Input::Current();
    if (input.GetKeyDown(platform::engine::KeyCode::Alpha1)) {
        if (bus) bus->Notify(kernel::ExitSceneEvent{});
        else Log::Error(fmt::format("AtlasBundleTester on \"{}\": no bus to announce the scene exit on.", name()));
    }
    // The emptiness test is what allows UnloadLast to call back() without a check of its own.
    if (input.GetKeyDown(platform::engine::KeyCode::Alpha2) && !gos.empty()) UnloadLast();
}

void AtlasBundleTester::LoadCopy()
{
    // Reset before anything can fail, so a missing asset is tried again after a full interval and
    // not logged on every frame.
    time = 0.0f;
    const std::string assetName = AssetNameText(asset);
    std::shared_ptr<platform::engine::GameObject> found;
    // A value outside the enum's list gives an empty name. The provider is then not asked, and the
    // error branch below reports it.
    if (assetProvider && !assetName.empty())
        found = assetProvider->ProvideResourceByName<platform::engine::GameObject>(assetName, false,
                                                                                   server::assets::CleanType::ON_EXIT_SCENE);
    if (!found) {
        Log::Error(fmt::format("AtlasBundleTester on \"{}\": no asset named \"{}\"{}; no copy made.", name(), assetName,
                               assetProvider ? "" : " (no asset provider)"));
        return;
    }
    const platform::engine::Transform* pose = found->transform();
    platform::engine::GameObject* copy =
        pose ? platform::engine::Instantiate(*found, pose->position(), pose->rotation(), parent.get())
             : platform::engine::Instantiate(*found, parent.get());
    if (copy) gos.push_back(platform::engine::Handle<platform::engine::GameObject>::From(copy));
}

void AtlasBundleTester::UnloadLast()
{
    // The handle reads null once the copy is gone. The name is then rebuilt from the current
    // `asset`, for example "redGoldIcon(Clone)".
    platform::engine::GameObject* last = gos.back().get();
    // A copy destroyed by someone else still stands for its asset.
    const std::string copyName = last ? last->name() : AssetNameText(asset) + "(Clone)";
    gos.pop_back();
    if (assetProvider) assetProvider->UnloadResource(copyName);
}

// --- TestUtil ---

std::int64_t TestUtil::UnixTimestampFromDateTime(kernel::DateTime date)
{
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

} // namespace devtools

namespace platform::json {

// Accepts a member name or a plain integer. An unknown name fails the context and leaves `v`
// unchanged, while an integer is not checked against the list: 7 is kept as 7.
void JsonTraits<devtools::AssetName>::Read(devtools::AssetName& v, const Value& json, ReadContext& ctx)
{
    if (json.IsString()) {
        if (!devtools::AssetNameFromText(json.AsString(), v))
            ctx.Fail(JsonErrorKind::Conversion, "\"" + json.AsString() + "\" names no AssetName member.");
        return;
    }
    v = static_cast<devtools::AssetName>(detail::ReadInteger<int32_t>(json, ctx));
}

void JsonTraits<devtools::AssetName>::Write(devtools::AssetName v, WriteContext& ctx)
{
    // A listed value is written as its name and others as their number, so a 7 that was read from
    // content is written back as 7.
    const std::string text = devtools::AssetNameText(v);
    if (text.empty()) ctx.writer().Int(static_cast<int32_t>(v));
    else ctx.writer().String(text);
}

} // namespace platform::json
