#pragma once

// Utilities of the base-game template that scenes wire to their own buttons and content.

#include <memory>
#include <string>

#include "coresystems/achievements/DiAchievementSystemInstaller.h"
#include "coresystems/achievements/IAchievementsContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include "platform/ui/Text.h"

namespace platform::engine {
class RenderTexture;
}

namespace devtools::samples {

// Renders the camera of its object into `targetTexture` for `exposureTime` seconds after each
// `TakeSnapshot`; the picture then stays in the texture. The texture is the screen's size divided by
// `resolutionDownsampling`.
class SnapshotCamera : public platform::engine::Component {
public:
    static constexpr int kMinDownsampling = 1;
    static constexpr int kMaxDownsampling = 5;

    void Awake() override;
    void Update() override;

    // Sizes the texture and takes the camera, once; later calls change nothing.
    void Setup();
    void TakeSnapshot();

    int resolutionDownsampling = 1;
    float exposureTime = 0.0f;
    std::shared_ptr<platform::engine::RenderTexture> targetTexture;

    platform::engine::Camera* camera() const { return _camera.get(); }
    float elapsedTime() const { return _elapsedTime; }
    bool isOpen() const { return _isOpen; }
    bool isInitialized() const { return _isInitialized; }

    static void JsonFields(platform::json::FieldList<SnapshotCamera>& f);

private:
    platform::engine::Handle<platform::engine::Camera> _camera;
    float _elapsedTime = 0.0f;
    bool _isOpen = false;
    bool _isInitialized = false;
};

// A button's action: copies the plain label's text, else the rich label's, to the clipboard. The text is
// never logged: a label may show an account id.
class CopyToClipboard : public platform::engine::Component {
public:
    void Copy();

    platform::engine::Handle<platform::ui::Text> _textLabel;
    platform::engine::Handle<platform::ui::Text> _richTextLabel;

    static void JsonFields(platform::json::FieldList<CopyToClipboard>& f);
};

// A hook a game fills in for its named events; the template reacts to none.
class UINotificationController : public platform::engine::Component {
public:
    void OnGameEvent(const std::string& eventName);

    static void JsonFields(platform::json::FieldList<UINotificationController>&) {}
};

// The example's one achievement, under the placeholder where a game puts its platform's id.
class AndroidAchievementsContainer final : public coresystems::IAchievementsContainer {
public:
    std::string GetAchivementNativeId(const std::string& name) override;
};

class iOSAchievementsContainer final : public coresystems::IAchievementsContainer {
public:
    std::string GetAchivementNativeId(const std::string& name) override;
};

// Binds the example containers for the platform achievement systems.
class DiAchievementSystemInstallerExampe : public coresystems::DiAchievementSystemInstaller {
public:
    static void JsonFields(platform::json::FieldList<DiAchievementSystemInstallerExampe>&) {}

protected:
    void InstallAndroidContainer(platform::di::Container& container) override;
    void InstalliOSContainer(platform::di::Container& container) override;
};

} // namespace devtools::samples
