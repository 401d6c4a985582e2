/*
 * Turns a tutorial id into a new controller bound to the given view. Inject must run first, since
 * Create reaches the container through the link stored there. Create looks the id up in the shared
 * name table, casts the paired number to the enum and lets the container build the class chosen by
 * the switch. An unknown id gives nullptr, so callers have to test the result.
 */
#include "meta/tutorials/game/FireTutorialControllerFactory.h"

#include "meta/tutorials/game/FireTutorialControllers.h"
#include "meta/tutorials/game/eFireTutorial.h"
#include "platform/di/Container.h"

namespace meta::tutorials {

void FireTutorialControllerFactory::Inject(platform::di::Container& container)
{
    // The container owns the factory: a weak link keeps the two from holding each other.
    _container = container.weak_from_this();
}

std::shared_ptr<TutorialController> FireTutorialControllerFactory::Create(const std::string& tutorialId,
                                                                          Secondary::ITutorialView* view)
{
    // The lock holds the container for the whole call; before Inject, or once the container is
    // gone, it yields null and no controller is made.
    auto container = _container.lock();
    if (!container) return nullptr;
    for (const auto& [name, value] : FireTutorialNames()) {
        if (name != tutorialId) continue;
        // A value without a case falls out of the switch and the search ends in nullptr, so a new
        // tutorial needs a table entry and a case here.
        switch (static_cast<eFireTutorial>(value)) {
        case eFireTutorial::INTRO: return container->Instantiate<Intro_TutorialController>(view);
        case eFireTutorial::UPGRADE_SQUARE: return container->Instantiate<UpgradeSquare_TutorialController>(view);
        case eFireTutorial::UPGRADE_VEHICLE: return container->Instantiate<UpgradeVehicle_TutorialController>(view);
        case eFireTutorial::SECOND_VEHICLE: return container->Instantiate<SecondVehicle_TutorialController>(view);
        case eFireTutorial::FIRST_DISASTER: return container->Instantiate<FirstDisaster_TutorialController>(view);
        case eFireTutorial::TAP_TO_FILL: return container->Instantiate<TapToFill_TutorialController>(view);
        case eFireTutorial::BUILD_SQUARE: return container->Instantiate<BuildSquare_TutorialController>(view);
        case eFireTutorial::PRESTIGE: return container->Instantiate<Prestige_TutorialController>(view);
        case eFireTutorial::SPEND_TECH: return container->Instantiate<SpendTech_TutorialController>(view);
        case eFireTutorial::NEW_DISTRICT: return container->Instantiate<NewDistrict_TutorialController>(view);
        }
    }
    return nullptr;
}

} // namespace meta::tutorials
