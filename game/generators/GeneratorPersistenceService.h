#pragma once

#include "game/generators/GeneratorPersistentData.h"
#include "game/generators/IGeneratorEventsListener.h"
#include "game/generators/IGeneratorsSystem.h"
#include "platform/di/Container.h"
#include "platform/json/OrderedMap.h"

#include <memory>
#include <string>

namespace game::generators {

// Every generator level to the save model's part and back.
class GeneratorPersistenceService : public platform::di::IInjectable {
public:
    using PersistentMap = platform::json::OrderedMap<std::string, GeneratorPersistentData>;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    // Each generator's saved form under its id, in the system's order.
    PersistentMap GeneratePersistentData() const;
    // Loads every generator that has an entry, in the system's order, and tells the listener about each one,
    // whatever its level. Entries without a generator are ignored; generators without one keep their level.
    void LoadPersistentData(const PersistentMap& generatorsPersistentData);

private:
    std::shared_ptr<IGeneratorsSystem> _generatorsSystem;
    std::shared_ptr<IGeneratorEventsListener> _listener;
};

} // namespace game::generators
