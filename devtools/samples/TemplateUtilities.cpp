/*
 * Gives template scenes a snapshot camera, a copy button, an event hook and example achievement
 * ids. The camera is prepared once by Setup and kept disabled; TakeSnapshot enables it and Update
 * disables it again when the exposure time is over. The achievement containers map a name to a
 * platform id, and the installer binds the one for the platform in use.
 */
#include "devtools/samples/TemplateUtilities.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/di/Container.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

namespace devtools::samples {

using platform::engine::Log;

// --- SnapshotCamera ---

void SnapshotCamera::JsonFields(platform::json::FieldList<SnapshotCamera>& f)
{
    // The listed fields are the settings. The camera handle, timer and flags are left out because
    // Setup, TakeSnapshot and Update give them their values at run time.
    f.Field("resolutionDownsampling", &SnapshotCamera::resolutionDownsampling);
    f.Field("exposureTime", &SnapshotCamera::exposureTime);
    f.Field("targetTexture", &SnapshotCamera::targetTexture);
}

void SnapshotCamera::Awake()
{
    // 0 would divide by zero; the texture is never larger than the screen nor smaller than a fifth.
    const int clamped = std::clamp(resolutionDownsampling, kMinDownsampling, kMaxDownsampling);
    if (clamped != resolutionDownsampling) {
        Log::Warning(fmt::format("SnapshotCamera on \"{}\": resolutionDownsampling {} is outside {}-{}; {} is used.",
                                 name(), resolutionDownsampling, kMinDownsampling, kMaxDownsampling, clamped));
        resolutionDownsampling = clamped;
    }
    Setup();
}

// Needs a Camera on the same object and a target texture. If either is missing it returns with the
// flag unset, so a later call can try again.
void SnapshotCamera::Setup()
{
    if (_isInitialized) return;
    auto* cam = gameObject() ? gameObject()->GetComponent<platform::engine::Camera>() : nullptr;
    if (!cam || !targetTexture) {
        Log::Error(fmt::format("SnapshotCamera on \"{}\": {}; no snapshot can be taken.", name(),
                               cam ? "no targetTexture is set" : "no Camera on the object"));
        return;
    }
    // Clamped here too, because Setup is public and may run without Awake or after the field has
    // changed.
    const int divisor = std::clamp(resolutionDownsampling, kMinDownsampling, kMaxDownsampling);
    // The default rounding mode takes a half to the even neighbour (682.5 -> 682).
    const auto scaled = [divisor](int pixels) {
        return static_cast<int>(std::nearbyint(static_cast<float>(pixels) / static_cast<float>(divisor)));
    };
    targetTexture->SetWidth(scaled(platform::engine::Screen::width()));
    targetTexture->SetHeight(scaled(platform::engine::Screen::height()));
    _camera = platform::engine::Handle<platform::engine::Camera>::From(cam);
    // Disabled until TakeSnapshot, so the texture does not receive a picture before one is asked
    // for.
    cam->SetEnabled(false);
    cam->SetTargetTexture(targetTexture);
    _isInitialized = true;
}

// Calling this while a snapshot is still open sets the timer back to 0 and so lengthens the
// exposure.
void SnapshotCamera::TakeSnapshot()
{
    // The handle is resolved anew each time, as the camera may be gone since Setup.
    auto* cam = _camera.get();
    if (!_isInitialized || !cam) {
        Log::Error(fmt::format("SnapshotCamera on \"{}\": not set up (no camera or no targetTexture); no snapshot.", name()));
        return;
    }
    cam->SetEnabled(true);
    _elapsedTime = 0.0f;
    _isOpen = true;
}

// The elapsed time is tested before the frame's time is added. With an exposure of 0.05 s and
// frames of 0.02 s, three updates bring it to 0.06 and the fourth closes the snapshot.
void SnapshotCamera::Update()
{
    if (!_isOpen) return;
    if (_elapsedTime >= exposureTime) {
        if (auto* cam = _camera.get()) cam->SetEnabled(false);
        _isOpen = false;
        return;
    }
    _elapsedTime += platform::engine::Time::Current().deltaTime();
}

// --- CopyToClipboard ---

void CopyToClipboard::JsonFields(platform::json::FieldList<CopyToClipboard>& f)
{
    f.Field("_textLabel", &CopyToClipboard::_textLabel);
    f.Field("_richTextLabel", &CopyToClipboard::_richTextLabel);
}

// The plain label wins whenever it exists, even if its text is empty. With neither label present
// the clipboard keeps its content.
void CopyToClipboard::Copy()
{
    if (auto* label = _textLabel.get()) platform::engine::Clipboard::SetText(label->text);
    else if (auto* rich = _richTextLabel.get()) platform::engine::Clipboard::SetText(rich->text);
}

// --- UINotificationController ---

void UINotificationController::OnGameEvent(const std::string& eventName)
{
    // The template's hook: a game reacts to "Notification" here, and to its other events below.
    if (eventName == "Notification") return;
}

// --- Achievement ids ---

namespace {
// Shared by both containers, so the same name is known on either platform.
constexpr const char* kExampleAchievement = "ACHIEVEMENT_01";
}

// The name must match exactly; any other name gives an empty string.
std::string AndroidAchievementsContainer::GetAchivementNativeId(const std::string& name)
{
    return name == kExampleAchievement ? "<GPGS static variable reference here>" : std::string();
}

std::string iOSAchievementsContainer::GetAchivementNativeId(const std::string& name)
{
    return name == kExampleAchievement ? "<AppStore Achievement Code here>" : std::string();
}

// Binds to the interface as a single instance, so code that asks for the container need not know
// the platform. The iOS method must bind the same interface.
void DiAchievementSystemInstallerExampe::InstallAndroidContainer(platform::di::Container& container)
{
    container.Bind<coresystems::IAchievementsContainer>().To<AndroidAchievementsContainer>().AsSingle();
}

void DiAchievementSystemInstallerExampe::InstalliOSContainer(platform::di::Container& container)
{
    container.Bind<coresystems::IAchievementsContainer>().To<iOSAchievementsContainer>().AsSingle();
}

} // namespace devtools::samples
