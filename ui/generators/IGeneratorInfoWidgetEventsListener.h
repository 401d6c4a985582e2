#pragma once

namespace game::generators {
class IGeneratorController;
}

namespace ui {

// Told when the player levelled up the generator a card shows; the screens refresh what depends on it.
class IGeneratorInfoWidgetEventsListener {
public:
    virtual ~IGeneratorInfoWidgetEventsListener() = default;
    virtual void OnGeneratorLevelUp(game::generators::IGeneratorController& generator) = 0;
};

} // namespace ui
