/*
 * Fills the labels once at initialization, then on each Update copies the next scene's load
 * progress to the bar and counts the seconds to the next tip. The scene found in
 * InitializeInternal drives both the progress and the enter button; without it the bar isn't
 * updated and the button only logs an error. The show, hide and instant-hide methods animate the
 * same few areas and leave out those that aren't set, so a layout may lack some of them.
 */
#include "server/login/SplashScreen.h"

#include "kernel/Kernel.h"
#include "kernel/KernelSettings.h"
#include "kernel/SceneModel.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "server/UserModel.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIAnimations.h"

#include <string>

namespace server {

using platform::tween::Sequence;
using ui::UIAnimations;

namespace {
constexpr float kBounciness = 1.7f;
constexpr float kStep = 0.2f;
constexpr float kVersionShownX = -90.0f;
} // namespace

platform::di::NeedList SplashScreen::Needs()
{
    // The base class's needs come first, and the three added here are optional to match the
    // TryResolve calls in Inject, so the splash also works where they aren't bound.
    platform::di::NeedList needs = ui::LoadingScreen::Needs();
    needs.push_back(platform::di::Need::Optional<UserModel>());
    needs.push_back(platform::di::Need::Optional<kernel::IMessageBus>());
    needs.push_back(platform::di::Need::Optional<kernel::KernelSettings>());
    return needs;
}

void SplashScreen::Inject(platform::di::Container& container)
{
    ui::LoadingScreen::Inject(container);
    userModel = container.TryResolve<UserModel>();
    messageBus = container.TryResolve<kernel::IMessageBus>();
    kernelSettings = container.TryResolve<kernel::KernelSettings>();
}

void SplashScreen::InitializeInternal()
{
    std::shared_ptr<kernel::KernelSettings> settings = kernelSettings;
    // Injected settings win; the kernel's own are used only when none were injected.
    if (!settings && kernel) settings = kernel->settings();
    _sceneModel = settings ? settings->GetSceneById(1) : nullptr;
    if (!_sceneModel) platform::engine::Log::Warning("SplashScreen: the kernel settings know no scene with id 1");

    // The labels are overwritten even when their source is missing, so text left in the layout
    // doesn't stay on screen.
    if (auto* label = userIdLabel.get()) label->text = userModel ? userModel->id_user : std::string();
    if (auto* label = versionLabel.get()) {
        auto* app = platform::engine::Application::TryCurrent();
        label->text = app ? app->Facts().version : std::string();
    }
    // The bar area starts at zero scale and stays unseen until ShowInternal scales it in.
    if (auto* area = progressBarArea.get()) area->transform()->SetLocalScale(glm::vec3(0.0f));
    ShowRandomTip();
}

void SplashScreen::ShowRandomTip()
{
    auto* app = platform::engine::Application::TryCurrent();
    // A count of zero or less is treated as one tip. With 17 tips the draw is Range(1, 18), which
    // gives 1 to 17 and keys up to UI_TIP_17; without an application it is tip 1.
    const std::int32_t count = tipsCount > 0 ? tipsCount : 1;
    // The top of an integer range is excluded, so the last tip needs one more.
    _currentTip = app ? app->GetRandom().Range(1, count + 1) : 1;
    ++_tipsShown;
    if (auto* label = tipLabel.get()) label->text = ui::LocalizedText("UI_TIP_" + std::to_string(_currentTip), "UI");
}

void SplashScreen::Update()
{
    if (_sceneModel) SetProgress(_sceneModel->loadProgress);
    _secondsSinceLastTip += platform::engine::Time::Current().deltaTime();
    if (_secondsSinceLastTip >= secondsBetweenTips) {
        // The overshoot is dropped: a change made at 5.2 s starts the next wait from 0, not from
        // 0.2.
        _secondsSinceLastTip = 0.0f;
        ChangeTipAnimated();
    }
}

void SplashScreen::ChangeTipAnimated()
{
    auto* area = tipArea.get();
    if (!area) {
        ShowRandomTip();
        return;
    }
    Sequence sequence = platform::tween::TweenManager::Current().NewSequence();
    sequence.Append(UIAnimations::BouncyScaleOut(*area, kBounciness, kStep));
    // The text is swapped between scaling out and scaling in, while the area is shrunk. The handle
    // makes the callback do nothing if the screen is destroyed before the tween gets there.
    sequence.AppendCallback([h = platform::engine::Handle<SplashScreen>::From(this)] {
        if (auto* splash = h.get()) splash->ShowRandomTip();
    });
    sequence.Append(UIAnimations::BouncyScaleIn(*area, kBounciness, kStep));
}

void SplashScreen::OnEnterButtonClick()
{
    if (!kernel) {
        platform::engine::Log::Error("SplashScreen: no kernel to enter the next scene with");
        return;
    }
    if (!_sceneModel) {
        platform::engine::Log::Error("SplashScreen: no scene with id 1 to enter");
        return;
    }
    kernel->EnterScene(_sceneModel, nullptr);
}

Sequence SplashScreen::ShowInternal()
{
    Sequence sequence = NewSequence();
    auto* bar = progressBarArea.get();
    auto* tip = tipArea.get();
    auto* version = versionArea.get();
    // The zero-length steps shrink the bar and tip before the fade starts, so they don't appear
    // with the backdrop. Then come three steps of 0.2: the screen fades in, the bar scales in, and
    // the tip scales in while the version slides from 0 to -90.
    if (bar) sequence.Append(UIAnimations::BouncyScaleOut(*bar, kBounciness, 0.0f));
    if (tip) sequence.Join(UIAnimations::BouncyScaleOut(*tip, kBounciness, 0.0f));
    if (auto* screen = canvasGroup()) sequence.Append(UIAnimations::FadeIn(*screen, kStep));
    if (bar) sequence.Append(UIAnimations::BouncyScaleIn(*bar, kBounciness, kStep));
    if (tip) sequence.Append(UIAnimations::BouncyScaleIn(*tip, kBounciness, kStep));
    if (version) sequence.Join(UIAnimations::AppearHorizontal(*version, 0.0f, kVersionShownX, kStep));
    return sequence;
}

Sequence SplashScreen::HideInternal()
{
    Sequence sequence = NewSequence();
    auto* bar = progressBarArea.get();
    auto* tip = tipArea.get();
    if (bar) sequence.Append(UIAnimations::BouncyScaleOut(*bar, kBounciness, kStep));
    if (tip) sequence.Join(UIAnimations::BouncyScaleOut(*tip, kBounciness, kStep));
    // The pause separates the shrinking of bar and tip from the fade of the whole screen.
    sequence.AppendInterval(kStep);
    if (auto* screen = canvasGroup()) sequence.Append(UIAnimations::FadeOut(*screen, kStep));
    return sequence;
}

void SplashScreen::HideInstantlyInternal()
{
    // The backdrop stays opaque: only the parts that the show brings in are put back.
    Sequence sequence = NewSequence();
    if (auto* screen = canvasGroup()) sequence.Append(UIAnimations::FadeIn(*screen, 0.0f));
    if (auto* bar = progressBarArea.get()) sequence.Join(UIAnimations::BouncyScaleOut(*bar, kBounciness, 0.0f));
    if (auto* tip = tipArea.get()) sequence.Join(UIAnimations::BouncyScaleOut(*tip, kBounciness, 0.0f));
    // The version returns from -90 to 0, the position from which ShowInternal slides it in.
    if (auto* version = versionArea.get())
        sequence.Join(UIAnimations::AppearHorizontal(*version, kVersionShownX, 0.0f, 0.0f));
}

} // namespace server
