/*
 * Fetches the combat log from the server and turns the delivered records into registered entries
 * that can be filtered. Data flows from the refresh call into the entry container, from there
 * through RegisterDeliveredEntries() into the registry, and FindEntries() reads the registry
 * alone. Every service is optional, and each method checks for the ones it lacks.
 */
#include "coresystems/combatlog/CombatLogSystem.h"

#include "platform/di/Container.h"
#include "server/calls/CallFactory.h"
#include "server/calls/CombatLogCalls.h"
#include "server/gamedata/IGameDynamicModel.h"

namespace coresystems {

using platform::di::Need;

// Must list the same types that Inject() resolves, the dynamic model included, since it serves as
// a fallback there.
platform::di::NeedList CombatLogSystem::Needs()
{
    return {Need::Optional<server::CallFactory>(), Need::Optional<server::gamedata::IWarehouse<ICombatLogEntry>>(),
            Need::Optional<CombatLogEntryFactory>(), Need::Optional<ICombatLogContainer>(),
            Need::Optional<server::gamedata::IGameDynamicModel>()};
}

void CombatLogSystem::Inject(platform::di::Container& container)
{
    _callFactory = container.TryResolve<server::CallFactory>();
    _registry = container.TryResolve<server::gamedata::IWarehouse<ICombatLogEntry>>();
    _factory = container.TryResolve<CombatLogEntryFactory>();
    _entries = container.TryResolve<ICombatLogContainer>();
    // With no container role bound on its own, the game's dynamic model is used if it implements
    // that role; otherwise the pointer stays null and registration does nothing.
    if (!_entries)
        _entries = std::dynamic_pointer_cast<ICombatLogContainer>(container.TryResolve<server::gamedata::IGameDynamicModel>());
}

void CombatLogSystem::SetServices(std::shared_ptr<server::CallFactory> callFactory,
                                  std::shared_ptr<server::gamedata::IWarehouse<ICombatLogEntry>> registry,
                                  std::shared_ptr<CombatLogEntryFactory> factory,
                                  std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel)
{
    _callFactory = std::move(callFactory);
    _registry = std::move(registry);
    _factory = std::move(factory);
    _entries = std::dynamic_pointer_cast<ICombatLogContainer>(dynamicModel);
}

// Reports false at once when no call can be made, and otherwise reports from the reply, so the
// callback may run before this method returns or later.
void CombatLogSystem::RefreshData(std::function<void(bool)> callback)
{
    auto call = _callFactory ? _callFactory->Create<server::CallRefreshCombatLog>() : nullptr;
    if (!call) {
        if (callback) callback(false);
        return;
    }
    // The pending call holds only a weak reference and does not keep the system alive. The system
    // must be owned by a shared_ptr, or the lock fails and the delivered entries are not
    // registered.
    std::weak_ptr<CombatLogSystem> weak = weak_from_this();
    call->Call(
        [weak, callback](server::CallBase&) {
            // Registration comes before the callback so that the caller can query the new entries
            // at once. If the system is gone, the callback still gets true, as the call itself
            // succeeded.
            if (auto self = weak.lock()) self->RegisterDeliveredEntries();
            if (callback) callback(true);
        },
        [callback](server::CallBase&) {
            if (callback) callback(false);
        });
}

// Adds and updates but removes nothing: an entry missing from the latest delivery stays
// registered. Running it twice on the same records changes nothing the second time.
void CombatLogSystem::RegisterDeliveredEntries()
{
    if (!_registry || !_entries) return;
    for (const std::string& id : _entries->CombatLogEntries()) {
        auto record = _entries->GetCombatLogEntry(id);
        if (!record) continue;
        if (auto entry = _registry->Find(id)) {
            // Compares pointers, not contents. The known entry object is kept and given the new
            // record, so code that already holds the entry sees the fresh values.
            if (entry->Data() != record) entry->AssociateWith(record);
            continue;
        }
        auto entry = _factory ? _factory->Create() : nullptr;
        if (!entry) continue;
        // The record goes in before registration, so the registry receives an entry that already
        // has its id and data.
        entry->AssociateWith(record);
        _registry->Register(id, entry);
    }
    // Runs once after the loop, when the whole batch is in the registry.
    _registry->ResolvePending();
}

// An empty context or a None filter lets everything through, and the remaining conditions must all
// hold. For example, an empty context with Victory and Defense keeps the battles won while
// defending, in any context.
server::gamedata::FilteredEntities<ICombatLogEntry> CombatLogSystem::FindEntries(const std::string& context,
                                                                                 EVictoryFilter victory,
                                                                                 ETypeFilter type) const
{
    // Static because the result is walked after this method returns, so the empty map must still
    // exist by then.
    static const server::gamedata::IWarehouse<ICombatLogEntry>::Map kNone;
    // Captures by value for the same reason: the caller's context string may be gone when the
    // filter runs.
    auto keep = [context, victory, type](const std::shared_ptr<ICombatLogEntry>& e) {
        if (!e) return false;
        if (!context.empty() && e->Context() != context) return false;
        if (victory == EVictoryFilter::Victory && !e->IsVictory()) return false;
        if (victory == EVictoryFilter::Defeat && !e->IsDefeat()) return false;
        if (type == ETypeFilter::Attack && !e->IsAttack()) return false;
        if (type == ETypeFilter::Defense && !e->IsDefense()) return false;
        return true;
    };
    if (!_registry) return server::gamedata::FilteredEntities<ICombatLogEntry>(kNone, keep);
    return _registry->Find(keep);
}

} // namespace coresystems
