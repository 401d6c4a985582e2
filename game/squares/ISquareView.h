#pragma once

#include "game/squares/ISquareEventsListener.h"
#include "scene/points/IPointsContainer.h"

#include <vector>

namespace game::buildings {
class IBuildingView;
}

namespace game::squares {

// A square's scene view; its points are the square's points.
class ISquareView : public ISquareEventsListener, public scene::IPointsContainer {
public:
    virtual int Number() const = 0;
    virtual int InitialLevel() const = 0;
    virtual std::vector<buildings::IBuildingView*> Buildings() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Show(SquareController& square) = 0;
    virtual void ShowUpgradeIndicator() = 0;
    virtual void HideUpgradeIndicator() = 0;
};

// The marker over the next square to build.
class ISquareBuildView {
public:
    virtual ~ISquareBuildView() = default;
    virtual SquareController* Square() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Show(SquareController& square) = 0;
    virtual void Hide() = 0;
};

class ISquareBuildPool {
public:
    virtual ~ISquareBuildPool() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // A marker, already initialised, or none.
    virtual ISquareBuildView* Spawn() = 0;
    virtual void Despawn(ISquareBuildView* view) = 0;
};

} // namespace game::squares
