/*
 * Receives a level-up from an idle controller, looks up the generators-module controller with the
 * same id and hands that one to the game's listener.
 */
#include "game/generators/IdleGeneratorEventsListener.h"

#include "game/idle/IdleGeneratorController.h"

namespace game::generators {

platform::di::NeedList IdleGeneratorEventsListener::Needs()
{
    return {platform::di::Need::Of<IGeneratorsSystem>(), platform::di::Need::Of<IGeneratorEventsListener>()};
}

void IdleGeneratorEventsListener::Inject(platform::di::Container& container)
{
    _generatorsSystem = container.Resolve<IGeneratorsSystem>();
    _listener = container.Resolve<IGeneratorEventsListener>();
}

void IdleGeneratorEventsListener::OnGeneratorLevelUp(idle::IdleGeneratorController& generator)
{
    std::shared_ptr<IGeneratorsSystem> system = _generatorsSystem.lock();
    std::shared_ptr<IGeneratorEventsListener> listener = _listener.lock();
    // The locked pointers keep both partners alive until the call returns; if either has already
    // gone, or the id is not found below, the report is dropped silently.
    if (!system || !listener || !generator.model) return;
    if (std::shared_ptr<IGeneratorController> found = system->Find(generator.model->id)) {
        listener->OnGeneratorLevelUp(*found);
    }
}

} // namespace game::generators
