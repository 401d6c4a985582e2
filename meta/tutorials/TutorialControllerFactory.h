#pragma once

#include <memory>
#include <string>

namespace meta::tutorials {

class TutorialController;
namespace Secondary {
class ITutorialView;
}

// Makes the controller of a tutorial id for its view. The module knows no tutorial, so it makes none; a game
// binds its own factory in its place.
class TutorialControllerFactory {
public:
    virtual ~TutorialControllerFactory() = default;
    virtual std::shared_ptr<TutorialController> Create(const std::string& /*tutorialId*/,
                                                       Secondary::ITutorialView* /*view*/)
    {
        return nullptr;
    }
};

} // namespace meta::tutorials
