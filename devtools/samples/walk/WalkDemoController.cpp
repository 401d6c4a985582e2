/*
 * Spawns and removes test walkers on key presses and steps the walk system that moves them. Each
 * update handles the keys first, then finishes the previous job, processes its events and starts
 * the next job. Spawned walkers are kept in order as handles, so despawning takes the newest
 * first, while a separate handle marks the one that pause and speed keys act on.
 */
#include "devtools/samples/walk/WalkDemoController.h"

#include <fmt/format.h>

#include "devtools/samples/walk/WalkTestUnitController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "scene/walk/UnitWalkSystem.h"

namespace devtools::samples {

using platform::engine::Input;
using platform::engine::KeyCode;

WalkDemoController::WalkDemoController() : _walkSystem(std::make_unique<scene::UnitWalkSystem>()) {}

// A copy gets a walk system of its own and takes over only the prefab and container; walkers,
// spawn count and the reported flag start afresh.
WalkDemoController::WalkDemoController(const WalkDemoController& other)
    : Component(other), unitPrefab(other.unitPrefab), unitsContainer(other.unitsContainer),
      _walkSystem(std::make_unique<scene::UnitWalkSystem>())
{
}

// Defined here because the header only forward-declares the walk system, and unique_ptr needs the
// full type to delete it.
WalkDemoController::~WalkDemoController() = default;

void WalkDemoController::Start()
{
    _unitsInScene.clear();
    _walkSystem->Initialize(platform::engine::Time::Current().time());
}

void WalkDemoController::Update()
{
    Input& input = Input::Current();
    if (input.GetKeyDown(KeyCode::A)) SpawnCharacter();
    else if (input.GetKeyDown(KeyCode::D)) DespawnCharacter();
    // Read after the spawn key is handled, so a walker spawned this frame already responds to
    // Space and the number keys.
    WalkTestUnitController* latest = _latest.get();
    if (input.GetKeyDown(KeyCode::Space) && latest) latest->Toggle();
    if (latest) {
        if (input.GetKeyDown(KeyCode::Alpha1)) latest->ApplySpeed(1.0f);
        if (input.GetKeyDown(KeyCode::Alpha2)) latest->ApplySpeed(3.0f);
        if (input.GetKeyDown(KeyCode::Alpha3)) latest->ApplySpeed(5.0f);
    }
    // The order matters: a job started in one update is ended in the next, and its events are
    // processed before another job begins.
    _walkSystem->EndJob();
    _walkSystem->ProcessEvents();
    _walkSystem->StartJob(platform::engine::Time::Current().deltaTime());
}

void WalkDemoController::SpawnCharacter()
{
    // Slots are never handed back, so the walk system's capacity bounds the spawns of a run.
    if (!_walkSystem->CanCreateMoreUnits()) {
        if (!_reported)
            platform::engine::Log::Error(fmt::format("WalkDemoController: no walker slot left ({} in use)",
                                                     scene::UnitWalkSystem::MAX_SIMULATENOUS_PEOPLE));
        // Never cleared, so the error is logged once and later attempts return silently.
        _reported = true;
        return;
    }
    platform::engine::GameObject* original = unitPrefab.root ? unitPrefab.root : unitPrefab.Load();
    if (!original) return;
    platform::engine::GameObject* copy = platform::engine::Instantiate(*original, unitsContainer.get());
    if (!copy) return;
    if (!copy->activeSelf()) copy->SetActive(true);
    auto* controller = copy->GetComponent<WalkTestUnitController>();
    if (!controller) return;
    // Counted only once the copy has proved to have a controller, and never lowered: after #3 is
    // despawned, the next walker is #4.
    ++_spawned;
    copy->SetName(fmt::format("{} #{}", original->name(), _spawned));
    _latest = platform::engine::Handle<WalkTestUnitController>::From(controller);
    _unitsInScene.push_back(_latest);
    controller->Initialize(*_walkSystem);
}

void WalkDemoController::DespawnCharacter()
{
    if (_unitsInScene.empty()) return;
    // The walker is disposed before its unit goes: its path request is cancelled and it leaves the
    // walk system now, so nothing calls back into a destroyed unit.
    if (WalkTestUnitController* last = _unitsInScene.back().get()) {
        last->Dispose();
        platform::engine::Destroy(last->gameObject());
    }
    // The entry goes even when its handle is already empty, so a unit destroyed elsewhere uses up
    // one key press.
    _unitsInScene.pop_back();
}

void WalkDemoController::OnDestroy()
{
    for (auto& h : _unitsInScene)
        if (WalkTestUnitController* c = h.get()) c->Dispose();
    // Ends the job left by the last update before the walk system is destroyed with this
    // component.
    _walkSystem->EndJob();
}

} // namespace devtools::samples
