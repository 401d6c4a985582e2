/*
 * Runs a fire as a container whose amount is what still burns, and keeps the burning building, the
 * listener and the scene view in step with it. SetFireAmount fills the container and takes the
 * sprinklers' rate. A building attached after that is set on fire at once, and ExtinguishFire
 * later puts it down and tells the listener. ClearForReuse returns a fully released fire to its
 * starting state.
 */
#include "game/resources/FireContainer.h"

#include "game/buildings/IBuildingController.h"
#include "game/dangers/IFireEventsListener.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/resources/IResourceContainersPool.h"
#include "game/resources/ResourceSceneViews.h"

#include <string>

namespace game::resources {

namespace {

// Made with the program: the id is too long for the short-string buffer, and every fire start looks it
// up (a local static would be made by the first fire in play).
const std::string kFireContainerSprinklersId = FireContainer::SPRINKLERS_GENERATOR;

} // namespace

platform::di::NeedList FireContainer::Needs()
{
    platform::di::NeedList needs = ResourceContainerController<FireModel>::Needs();
    // Optional, because a fire also works without them: Refresh tests for the generators system
    // and falls back to a rate of 0.
    needs.push_back(platform::di::Need::Optional<IResourceContainersPool>());
    needs.push_back(platform::di::Need::Optional<generators::IGeneratorsSystem>());
    return needs;
}

void FireContainer::Inject(platform::di::Container& container)
{
    ResourceContainerController<FireModel>::Inject(container);
    _viewsPool = container.TryResolve<IResourceContainersPool>();
    _generatorsSystem = container.TryResolve<generators::IGeneratorsSystem>();
}

void FireContainer::SetFireAmount(float fireAmount)
{
    // Capacity goes first because the amount is bounded by it: a new fire of 50 gets capacity 50,
    // then amount 50, and starts full.
    SetCapacity(fireAmount);
    Add(fireAmount);
    Refresh();
}

void FireContainer::Refresh()
{
    float delta = 0.0f;
    std::shared_ptr<generators::IGeneratorController> sprinklers =
        _generatorsSystem ? _generatorsSystem->Find(kFireContainerSprinklersId) : nullptr;
    if (sprinklers && sprinklers->Level() > 0) {
        if (std::shared_ptr<generators::GeneratorCalculator> calculator = sprinklers->GeneratorCalculator())
            delta = calculator->GetTotalBonusForLevel(sprinklers->Level());
    }
    // Set even when it is 0, so a rate from an earlier call does not linger.
    SetDeltaPerSecond(delta);
}

void FireContainer::SetBuildingReference(std::shared_ptr<buildings::IBuildingController> building)
{
    RemoveBuildingReference();
    _associatedBuilding = std::move(building);
    // An empty fire only remembers the building, so SetFireAmount has to come before this call for
    // the building to burn.
    if (_associatedBuilding && IsActive()) _associatedBuilding->SetOnFire();
}

void FireContainer::RemoveBuildingReference()
{
    if (!_associatedBuilding) return;
    _associatedBuilding->TryPutDownFire();
    _associatedBuilding.reset();
}

void FireContainer::ExtinguishFire()
{
    if (_associatedBuilding) _associatedBuilding->TryPutDownFire();
    if (_listener) _listener->OnFireExtinguised(*this);
}

IResourceContainerView* FireContainer::ShowInScene(const glm::vec3& position, float scale, bool autoHide)
{
    _worldView = detail::ShowInScene(*this, _viewsPool.get(), _worldView, position, scale, autoHide);
    return _worldView;
}

bool FireContainer::ClearForReuse()
{
    // A use count of 1 means that only this container holds the model, so resetting its fields
    // cannot surprise another holder.
    if (!model || model.use_count() != 1 || !_transfer || !_views || !_persistentData || _worldView) return false;
    if (_transfer->TransferCount() != 0 || _views->HasViews()) return false;
    // The first change comes after the last test, which is what leaves a refused fire untouched.
    _transfer->StopIncomingTransfers();
    // Every field a new model starts with; the type and kind stay, as the pool takes fires only.
    FireModel& m = *model;
    m.Capacity = 0.0f;
    m.Amount = 0.0f;
    m.DeltaPerSecond = 0.0f;
    m.BoundViews = 0;
    m.DistrictNumber = 0;
    m.fireId = 0;
    m.accumulatedMoney = 0.0;
    _listener = nullptr;
    _associatedBuilding.reset();
    return true;
}

void FireContainer::RemoveFromScene() { _worldView = detail::RemoveFromScene(*this, _viewsPool.get(), _worldView); }

} // namespace game::resources
