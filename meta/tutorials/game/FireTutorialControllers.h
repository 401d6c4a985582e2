/*
 * Declares the shared base of the game's tutorial controllers and, through a macro, ten final
 * classes that differ in three overrides. The base gathers the services, offers setters for state
 * machine variables and keeps the readers that the conditions are built from. A controller is
 * constructed with its view, then injected, and after that its conditions can be asked and its
 * variables set.
 */
#pragma once

#include "meta/tutorials/TutorialController.h"

#include <memory>
#include <string>

namespace game {
// Forward declarations are enough for the pointers held below and keep the service headers out of
// the files that include this one; the source file includes the full types.
class IGlobalsService;
class IPrestigeService;
}
namespace game::buildings {
class IBuildingsSystem;
}
namespace game::currencies {
class ICurrenciesService;
}
namespace game::districts {
class IDistrictsSystem;
class IDistrictsUnlockViewService;
}
namespace game::generators {
class IGeneratorsSystem;
}
namespace game::squares {
class ISquaresSystem;
}
namespace game::stations {
class IFireStationsSystem;
}
namespace ui {
class FireUISystem;
class IDialogService;
}

namespace meta::tutorials {

// The game's tutorials: the conditions read the city through its services, and a missing generator, square,
// district or station makes every answer false.
class FireTutorialController : public TutorialController {
public:
    explicit FireTutorialController(Secondary::ITutorialView* view) : TutorialController(view) {}

    // Static, so the list can be read from the class before an instance exists. The ten tutorials
    // declare none of their own and inherit this one.
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetVariables(kernel::IFsm* /*machine*/) override {}
    // By default a tutorial may start at once and is never completed by its condition; the macro
    // classes override both answers.
    bool ShouldStart() override { return true; }
    bool ShouldBeCompleted() override { return false; }

    // Each answers whether it wrote.
    bool SetStringReference(kernel::IFsm* machine, const std::string& name, const std::string& value);
    bool SetBoolReference(kernel::IFsm* machine, const std::string& name, bool value);
    bool SetIntReference(kernel::IFsm* machine, const std::string& name, int value);
    bool SetFloatReference(kernel::IFsm* machine, const std::string& name, float value);
    bool SetBuildingViewObjectReference(kernel::IFsm* machine, const std::string& variableName, const std::string& id);
    // No stacked menu and no dialogue up.
    bool IsOnMainMenu() const;

protected:
    // Nothing is subscribed to, because the conditions read the current state whenever they are
    // asked.
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

    // -1 when the generator or square is missing.
    int GeneratorLevel(const std::string& id) const;
    int SquareLevel(const std::string& id) const;
    // A missing prestige or currency service reads as 0 here and in Money, not as -1.
    int PrestigeLevel() const;
    double Money() const;

    // Any of these pointers can be null after Inject, so each use has to check first.
    std::shared_ptr<game::buildings::IBuildingsSystem> _buildings;
    std::shared_ptr<game::generators::IGeneratorsSystem> _generators;
    std::shared_ptr<game::currencies::ICurrenciesService> _currencies;
    std::shared_ptr<game::districts::IDistrictsSystem> _districts;
    std::shared_ptr<game::squares::ISquaresSystem> _squares;
    std::shared_ptr<game::IPrestigeService> _prestige;
    std::shared_ptr<game::stations::IFireStationsSystem> _fireStations;
    std::shared_ptr<game::IGlobalsService> _globals;
    // Does not own the UI system, unlike the shared pointers around it: holding this does not keep
    // it alive.
    ui::FireUISystem* _uiSystem = nullptr;
    std::shared_ptr<ui::IDialogService> _dialogService;
    std::shared_ptr<game::districts::IDistrictsUnlockViewService> _unlockViews;
};

// Declares all three overrides, so a tutorial added to the list below needs a body for each in the
// source file, as well as a case in the factory.
#define FIRE_TUTORIAL_CONTROLLER(Name)                                                                                 \
    class Name final : public FireTutorialController {                                                                 \
    public:                                                                                                            \
        explicit Name(Secondary::ITutorialView* view) : FireTutorialController(view) {}                                \
        void SetVariables(kernel::IFsm* machine) override;                                                             \
        bool ShouldStart() override;                                                                                   \
        bool ShouldBeCompleted() override;                                                                             \
    };

FIRE_TUTORIAL_CONTROLLER(Intro_TutorialController)
FIRE_TUTORIAL_CONTROLLER(UpgradeSquare_TutorialController)
FIRE_TUTORIAL_CONTROLLER(UpgradeVehicle_TutorialController)
FIRE_TUTORIAL_CONTROLLER(SecondVehicle_TutorialController)
FIRE_TUTORIAL_CONTROLLER(FirstDisaster_TutorialController)
FIRE_TUTORIAL_CONTROLLER(TapToFill_TutorialController)
FIRE_TUTORIAL_CONTROLLER(BuildSquare_TutorialController)
FIRE_TUTORIAL_CONTROLLER(Prestige_TutorialController)
FIRE_TUTORIAL_CONTROLLER(SpendTech_TutorialController)
FIRE_TUTORIAL_CONTROLLER(NewDistrict_TutorialController)

#undef FIRE_TUTORIAL_CONTROLLER

} // namespace meta::tutorials
