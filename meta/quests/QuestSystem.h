#pragma once

#include "meta/quests/QuestGroupController.h"
#include "platform/di/IInjectable.h"
#include "platform/json/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {

// What the quest system forwards to: the live groups, or nothing once disposed.
class IQuestOperator {
public:
    virtual ~IQuestOperator() = default;
    virtual void Initialize(const std::vector<std::string>* questGroups) = 0;
    virtual void Save() = 0;
    virtual void RefreshAllGroups() = 0;
    virtual void RefreshById(const std::string& groupName) = 0;
    virtual std::shared_ptr<QuestGroupController> GetQuestGroup(const std::string& id) = 0;
};

class QuestOperator final : public IQuestOperator, public platform::di::IInjectable {
public:
    using Groups = platform::json::OrderedMap<std::string, std::shared_ptr<QuestGroupController>>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize(const std::vector<std::string>* questGroups) override;
    void Save() override;
    void RefreshAllGroups() override;
    void RefreshById(const std::string& groupName) override;
    std::shared_ptr<QuestGroupController> GetQuestGroup(const std::string& id) override;
    const Groups& QuestGroups() const { return _questGroups; }

private:
    void Synchronize();

    std::shared_ptr<IQuestPersistentService> _persistentService;
    std::shared_ptr<IQuestDataService> _dataService;
    std::weak_ptr<platform::di::Container> _container;
    Groups _questGroups;
    bool _filtered = false;
    std::vector<std::string> _useQuestGroups;
};

// A disposed system: queries find nothing and changes only log.
class QuestOperatorNull final : public IQuestOperator {
public:
    static constexpr const char* OP_ERROR =
        "#Quests# Not an error really, but...trying to {0} a disposed QuestSystem. Nothing happens.";

    void Initialize(const std::vector<std::string>*) override {}
    void Save() override;
    void RefreshAllGroups() override;
    void RefreshById(const std::string& groupName) override;
    std::shared_ptr<QuestGroupController> GetQuestGroup(const std::string&) override { return nullptr; }
};

// The player's quests as the server handed them out, measured and claimed through their groups.
class QuestSystem : public platform::di::IInjectable {
public:
    ~QuestSystem() override = default;

    static platform::di::NeedList Needs() { return {}; }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The listed groups, or all when there is no list.
    virtual void Initialize(const std::vector<std::string>* questGroups = nullptr);
    virtual void Dispose();
    void Save();
    virtual void RefreshAllGroups();
    void RefreshById(const std::string& groupName);
    std::shared_ptr<QuestGroupController> GetQuestGroup(const std::string& id);
    // The quests held by every group now, less those whose ids are listed in `besides` (those already
    // kept): a bound for what is kept once per quest.
    size_t HeldQuestsCount(const std::vector<std::string>& besides = {}) const;

protected:
    void SetOperator(std::shared_ptr<IQuestOperator> op);

    std::weak_ptr<platform::di::Container> _container;
    std::shared_ptr<IQuestOperator> _currentOperator;
};

} // namespace meta
