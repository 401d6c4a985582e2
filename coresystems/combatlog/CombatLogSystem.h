#pragma once

#include "coresystems/combatlog/CombatLogEntry.h"
#include "coresystems/combatlog/ICombatLogSystem.h"
#include "platform/di/IInjectable.h"

namespace server {
class CallFactory;
namespace gamedata {
class IGameDynamicModel;
}
} // namespace server

namespace coresystems {

// Refreshes the combat log and filters the registered entries. A successful refresh moves the delivered
// entries into the registry before the caller hears of it: an entry already registered is pointed at the
// record the reply made, a new one is made and registered.
class CombatLogSystem : public ICombatLogSystem,
                        public platform::di::IInjectable,
                        public std::enable_shared_from_this<CombatLogSystem> {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // For use without a container. The entries are looked for on `dynamicModel` when it takes the role.
    void SetServices(std::shared_ptr<server::CallFactory> callFactory,
                     std::shared_ptr<server::gamedata::IWarehouse<ICombatLogEntry>> registry,
                     std::shared_ptr<CombatLogEntryFactory> factory,
                     std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel);

    void RefreshData(std::function<void(bool)> callback = {}) override;
    server::gamedata::FilteredEntities<ICombatLogEntry> FindEntries(const std::string& context, EVictoryFilter victory,
                                                                    ETypeFilter type) const override;

    // Registers the delivered entries (the refresh does this itself).
    void RegisterDeliveredEntries();

private:
    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<server::gamedata::IWarehouse<ICombatLogEntry>> _registry;
    std::shared_ptr<CombatLogEntryFactory> _factory;
    std::shared_ptr<ICombatLogContainer> _entries;
};

} // namespace coresystems
