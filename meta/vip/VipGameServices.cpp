/*
 * Supplies the visitors' module with its game side: the test for whether a visitor may appear, the
 * models built from balance records, and the controllers wired to their services. VipModelFactory
 * gives both the ids and the models, and VipControllerFactory turns such a model into a
 * controller. The condition service is asked later, on each counted second of a waiting visitor.
 */
#include "meta/vip/VipGameServices.h"

#include "game/currencies/IMoneyPerSecondService.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "meta/tutorials/ITutorialsService.h"
#include "meta/IVipService.h"
#include "meta/cards/ICardsService.h"
#include "meta/video/IVideoService.h"
#include "meta/vip/IVipStaticModelsService.h"
#include "platform/di/Container.h"

namespace meta {

platform::di::NeedList VipConditionService::Needs()
{
    using platform::di::Need;
    return {Need::Optional<tutorials::Primary::ITutorialsService>(), Need::Optional<game::stations::IFireStationsSystem>(),
            Need::Optional<video::Primary::IVideoService>()};
}

void VipConditionService::Inject(platform::di::Container& container)
{
    _tutorials = container.TryResolve<tutorials::Primary::ITutorialsService>();
    _stations = container.TryResolve<game::stations::IFireStationsSystem>();
    _video = container.TryResolve<video::Primary::IVideoService>();
}

bool VipConditionService::CanBeUsed(VipController& controller)
{
    // A model of another type gives null here, skips the water test and is judged by the tutorial
    // and video checks alone.
    auto* model = dynamic_cast<FireVipModel*>(&controller.Model());
    if (model && model->VipType == eVipType::Water) {
        // The first nearly empty station is enough: no list of them is made every counted second.
        const bool anyNearlyEmpty =
            _stations && _stations->Any([](const game::stations::FireStationController& station) {
                // A station without a deposit does not count as empty. The limit itself is
                // excluded: an amount of 0.01 passes, 0.011 does not.
                const auto* deposit = station.Deposit();
                return deposit && IsNearlyEmpty(deposit->Amount());
            });
        if (!anyNearlyEmpty) return false;
    }
    // The two services differ when absent: without tutorials nothing is blocked, without video no
    // visitor can appear.
    if (_tutorials && _tutorials->IsAnyTutorialRunning()) return false;
    return _video && _video->HasVideo();
}

platform::di::NeedList VipModelFactory::Needs() { return {platform::di::Need::Optional<IVipStaticModelsService>()}; }

void VipModelFactory::Inject(platform::di::Container& container)
{
    _records = container.TryResolve<IVipStaticModelsService>();
}

std::vector<std::string> VipModelFactory::VipIds() const
{
    return _records ? _records->VipStaticIds() : std::vector<std::string>{};
}

std::shared_ptr<VipModel> VipModelFactory::Create(const std::string& staticId)
{
    auto record = _records ? _records->Find(staticId) : nullptr;
    // Null makes VipService::CreateVip log the id and go on without it.
    if (!record) return nullptr;
    return std::make_shared<FireVipModel>(std::move(record));
}

platform::di::NeedList VipControllerFactory::Needs() { return {platform::di::Need::Optional<platform::di::Container>()}; }

void VipControllerFactory::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

std::shared_ptr<VipController> VipControllerFactory::Create(std::shared_ptr<VipModel> model)
{
    // The cast shares ownership with the caller's model, so service and controller work on the
    // same timer.
    auto fireModel = std::dynamic_pointer_cast<FireVipModel>(model);
    auto container = _container.lock();
    if (!fireModel || !container) return nullptr;
    auto service = container->TryResolve<IVipService>();
    // The visitor gets the service as a raw pointer, because the service owns the visitor and a
    // shared one would close a cycle that is never freed. The other services are shared, and each
    // may be null.
    return std::make_shared<FireVipController>(
        std::move(fireModel), service.get(), container->TryResolve<vip::Secondary::IVipConditionService>(),
        container->TryResolve<vip::Secondary::IVipEventsListener>(), container->TryResolve<vip::Secondary::IVipDelayService>(),
        container->TryResolve<ICardsService>(), container->TryResolve<game::currencies::IMoneyPerSecondService>());
}

} // namespace meta
