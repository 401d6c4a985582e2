#pragma once

#include "meta/tutorials/TutorialControllerFactory.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace meta::tutorials {

// One controller class per tutorial name, made through the container so its services are injected.
class FireTutorialControllerFactory final : public TutorialControllerFactory, public platform::di::IInjectable {
public:
    void Inject(platform::di::Container& container) override;
    std::shared_ptr<TutorialController> Create(const std::string& tutorialId, Secondary::ITutorialView* view) override;

private:
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace meta::tutorials
