/*
 * Runs the quest groups through an operator that can be swapped: a live one that holds the groups,
 * and one for the disposed state that only logs the save and refresh calls. QuestSystem forwards
 * its calls to the current operator. Its Initialize installs the live one, which turns the
 * server's group list into controllers through Synchronize; Dispose installs the other. Inject has
 * to precede Initialize, because the operator gets its services from the container remembered
 * there.
 */
#include "meta/quests/QuestSystem.h"

#include <algorithm>

#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace meta {

using platform::engine::Log;

namespace {

void LogDisposed(const char* what)
{
    std::string text = QuestOperatorNull::OP_ERROR;
    // Relies on the text holding "{0}": without it, find gives npos and replace throws.
    text.replace(text.find("{0}"), 3, what);
    Log::Info(text);
}

} // namespace

// ---- the live operator ----

platform::di::NeedList QuestOperator::Needs()
{
    using platform::di::Need;
    return {Need::Of<IQuestPersistentService>(), Need::Of<IQuestDataService>()};
}

void QuestOperator::Inject(platform::di::Container& container)
{
    _persistentService = container.Resolve<IQuestPersistentService>();
    _dataService = container.Resolve<IQuestDataService>();
    _container = container.weak_from_this();
}

void QuestOperator::Initialize(const std::vector<std::string>* questGroups)
{
    // A null list and an empty one differ: null takes every group the server lists, an empty list
    // takes none.
    _filtered = questGroups != nullptr;
    _useQuestGroups = questGroups ? *questGroups : std::vector<std::string>{};
    // Makes Initialize build every group anew, whereas a later Synchronize keeps those it holds.
    _questGroups.clear();
    Synchronize();
}

void QuestOperator::Synchronize()
{
    if (!_dataService) return;
    auto container = _container.lock();
    // Iterates a copy, since the service's list is valid only until its next call and building a
    // group can lead to one.
    for (const std::string& id : std::vector<std::string>(_dataService->GetQuestGroupList())) {
        if (_filtered && std::find(_useQuestGroups.begin(), _useQuestGroups.end(), id) == _useQuestGroups.end()) continue;
        if (auto held = _questGroups.find(id); held != _questGroups.end()) {
            held->second->SyncWithServer();
            continue;
        }
        auto group = container ? container->TryResolve<QuestGroupController>() : nullptr;
        if (!group) {
            Log::Error("#Quests# no quest group controller can be made for " + id);
            continue;
        }
        // Stored before Initialize, so events raised while the quests are built can already look
        // the group up. A group whose record is not found stays held too, and the next Synchronize
        // tries it again.
        _questGroups.insert_or_assign(id, group);
        group->Initialize(id);
    }
}

void QuestOperator::Save()
{
    // StartSave and EndSave bracket the whole run of quest saves. Server-resolved quests write
    // nothing in between, as they keep the empty base Save.
    if (_persistentService) _persistentService->StartSave();
    for (auto& [id, group] : _questGroups)
        for (auto& [questId, quest] : group->GetQuests()) quest->Save();
    if (_persistentService) _persistentService->EndSave();
}

void QuestOperator::RefreshAllGroups()
{
    for (auto& [id, group] : _questGroups)
        for (auto& [questId, quest] : group->GetQuests()) quest->RefreshProgressAll();
}

// A group that is not held is ignored, for instance one the filter left out.
void QuestOperator::RefreshById(const std::string& groupName)
{
    auto held = _questGroups.find(groupName);
    if (held == _questGroups.end()) return;
    for (auto& [questId, quest] : held->second->GetQuests()) quest->RefreshProgressAll();
}

std::shared_ptr<QuestGroupController> QuestOperator::GetQuestGroup(const std::string& id)
{
    auto held = _questGroups.find(id);
    return held == _questGroups.end() ? nullptr : held->second;
}

// ---- disposed ----

void QuestOperatorNull::Save() { LogDisposed("save"); }
void QuestOperatorNull::RefreshAllGroups() { LogDisposed("refresh all groups on"); }
void QuestOperatorNull::RefreshById(const std::string&) { LogDisposed("refresh one group on"); }

// ---- the system ----

void QuestSystem::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

void QuestSystem::SetOperator(std::shared_ptr<IQuestOperator> op)
{
    // Replacing the pointer releases the previous operator, and with it any groups nobody else
    // holds. Injection comes next, before the caller uses the operator; if the container is gone
    // it is skipped, and a live operator without a data service synchronizes nothing.
    _currentOperator = std::move(op);
    if (auto* injectable = dynamic_cast<platform::di::IInjectable*>(_currentOperator.get()))
        if (auto container = _container.lock()) container->Inject(*injectable);
}

void QuestSystem::Initialize(const std::vector<std::string>* questGroups)
{
    SetOperator(std::make_shared<QuestOperator>());
    _currentOperator->Initialize(questGroups);
}

// Counts quests in the live operator's groups, leaving out the ids in besides; any other operator
// gives 0. Groups are counted separately: with a and b in one, b and c in another, and a in
// besides, the result is 3, since b counts twice.
size_t QuestSystem::HeldQuestsCount(const std::vector<std::string>& besides) const
{
    const auto* live = dynamic_cast<const QuestOperator*>(_currentOperator.get());
    if (!live) return 0;
    size_t quests = 0;
    for (const auto& [id, group] : live->QuestGroups())
        if (group)
            for (const auto& held : group->GetQuests())
                if (std::find(besides.begin(), besides.end(), held.first) == besides.end()) ++quests;
    return quests;
}

// Does not save first: progress worth keeping needs a Save before this, as afterwards Save only
// writes a log line.
void QuestSystem::Dispose() { SetOperator(std::make_shared<QuestOperatorNull>()); }

void QuestSystem::Save()
{
    if (_currentOperator) _currentOperator->Save();
}

void QuestSystem::RefreshAllGroups()
{
    if (_currentOperator) _currentOperator->RefreshAllGroups();
}

void QuestSystem::RefreshById(const std::string& groupName)
{
    if (_currentOperator) _currentOperator->RefreshById(groupName);
}

// Null means either that there is no operator or that it has no such group.
std::shared_ptr<QuestGroupController> QuestSystem::GetQuestGroup(const std::string& id)
{
    return _currentOperator ? _currentOperator->GetQuestGroup(id) : nullptr;
}

} // namespace meta
