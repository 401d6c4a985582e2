#include "devtools/headless/HeadlessTutorialPlayer.h"

#include "meta/tutorials/ITutorialsService.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "scene/ICameraService.h"
#include "meta/tutorials/actions/TutorialDialogActions.h"
#include "ui/dialog/IDialogService.h"
#include "ui/framework/FilteredInputModule.h"

#include <limits>

namespace devtools {

using platform::engine::GameObject;

namespace {

constexpr const char* kGameSceneName = "Ravi - Vezo";

std::shared_ptr<platform::di::Container> GameSceneContainer(platform::engine::Application& app)
{
    platform::engine::Scene scene = app.Scenes().GetSceneByName(kGameSceneName);
    auto* contexts = platform::di::Contexts::TryCurrent();
    if (!scene.IsValid() || !contexts) return nullptr;
    return contexts->SceneContainer(scene);
}

const std::string& DialogBackground()
{
    static const std::string name = meta::tutorials::ShowTutorialDialog::DIALOG_BACKGROUND_BUTTON;
    return name;
}

// Where the toolkit laid the element out on screen: elements made without a rect of their own still get one.
std::optional<glm::vec2> ScreenCentre(GameObject& element)
{
    auto* canvas = element.GetComponentInParent<platform::ui::Canvas>();
    if (!canvas) return std::nullopt;
    for (const auto& entry : canvas->rootCanvas()->laid().entries)
        if (entry.object == &element) return entry.ScreenBounds().center();
    if (auto* rect = element.GetComponent<platform::ui::RectTransform>()) return rect->WorldBounds().center();
    return std::nullopt;
}

bool IsWithin(const GameObject* object, const GameObject& ancestor)
{
    for (const platform::engine::Transform* at = object ? object->transform() : nullptr; at; at = at->parent())
        if (at->gameObject() == &ancestor) return true;
    return false;
}

} // namespace

HeadlessTutorialPlayer::HeadlessTutorialPlayer(platform::engine::Application& app, ContainerSource container)
    : _app(app), _container(std::move(container)), _driver(app)
{
}

std::shared_ptr<platform::di::Container> HeadlessTutorialPlayer::Container() const
{
    auto c = _container ? _container() : GameSceneContainer(_app);
    return c && c->IsBuilt() && !c->IsDisposed() ? c : nullptr;
}

void HeadlessTutorialPlayer::AfterFrame()
{
    // The finger pressed after the last frame lifts after this one, whatever happened meanwhile.
    if (_pressed) {
        _driver.Release();
        _pressed = false;
        return;
    }
    auto c = Container();
    if (!c) return;
    auto tutorials = c->TryResolve<meta::tutorials::Primary::ITutorialsService>();
    if (!tutorials || !tutorials->IsAnyTutorialRunning()) return;
    const double now = _app.GetTime().timeAsDouble();
    if (_lastTap && now - *_lastTap < kTapInterval) return;
    if (_lastMiss && now - *_lastMiss < kTapInterval) return;

    auto input = c->TryResolve<ui::FilteredInputModule>();
    if (!input) return;
    const std::string* locked = nullptr;
    if (!input->clickableObject) {
        // A menu's transition ends by clearing the filter, the dialogue's lock too when a menu came in by itself
        // while a line was up (the disaster's overlay): nobody would ever tap the line away. A person would,
        // anywhere, and the dialogue's background is what lies under the finger.
        auto dialog = c->TryResolve<ui::IDialogService>();
        if (!dialog || !dialog->IsVisible()) return;
        locked = &DialogBackground();
    } else if (input->clickableObject->empty() || *input->clickableObject == ui::FilteredInputModule::kLockMarker) {
        return;
    } else {
        locked = &*input->clickableObject;
    }
    const std::string& name = *locked;

    bool interface = false;
    GameObject* target = Target(name, interface);
    if (!target) {
        _lastMiss = now;
        return;
    }
    _lastMiss.reset();

    glm::vec2 point(0.0f);
    if (interface) {
        // Held over one frame, as a finger is: a price button clicks on the frames it is held, not on the release.
        point = *ScreenCentre(*target);
        _driver.PressAt(point);
        _pressed = true;
    } else {
        auto camera = c->TryResolve<scene::ICameraService>();
        if (!camera) return;
        point = camera->CalculateScreenPoint(target->transform()->position());
        _driver.TapAt(point);
    }
    _lastTap = now;
    ++_tapCount;
    _lastTapMade = Tap{name, interface, point};
}

GameObject* HeadlessTutorialPlayer::Target(const std::string& name, bool& interface)
{
    _candidates.clear();
    platform::engine::ForEachLoadedObject(false, [&](GameObject& g) {
        if (g.activeInHierarchy() && g.name() == name) _candidates.push_back(&g);
        return true;
    });
    GameObject* city = nullptr;
    GameObject* best = nullptr;
    std::size_t bestRank = std::numeric_limits<std::size_t>::max();
    for (GameObject* candidate : _candidates) {
        const std::optional<glm::vec2> centre = ScreenCentre(*candidate);
        if (!centre) {
            if (!city) city = candidate;
            continue;
        }
        if (!best) best = candidate;
        if (_candidates.size() == 1) break;
        // Pooled cards and stacked menus repeat names: the one a finger at its centre would reach is the one
        // drawn on top there.
        platform::ui::EventSystem::RaycastAll(*centre, _hits);
        for (std::size_t rank = 0; rank < _hits.size() && rank < bestRank; ++rank) {
            if (!IsWithin(_hits[rank].gameObject, *candidate)) continue;
            best = candidate;
            bestRank = rank;
            break;
        }
    }
    interface = best != nullptr;
    return best ? best : city;
}

} // namespace devtools
