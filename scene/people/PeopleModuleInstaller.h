/*
 * Registers the people system with the factories for persons, models and sub-controllers.
 * PersonController looks up the two sub-controller factories when it is initialised.
 */
#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "scene/people/PeopleSystem.h"
#include "scene/people/PersonController.h"
#include "scene/people/PersonModel.h"
#include "scene/people/PersonNavigationSubController.h"
#include "scene/people/PersonPointsSubController.h"

namespace scene {

// Everyone who walks: persons, their models and their sub-controllers.
class PeopleModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindFactory<PersonModel::Factory>();
        container.BindFactory<PersonController<PersonModel>::Factory>();
        container.BindFactory<PersonNavigationSubController::Factory>();
        container.BindFactory<PersonPointsSubController::Factory>();
        // One shared instance, because ids are counted per system: a second one would hand out the
        // same ids again.
        container.Bind<IPeopleSystem>().To<PeopleSystem>().AsSingle();
    }
};

} // namespace scene
