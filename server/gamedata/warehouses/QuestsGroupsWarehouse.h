#pragma once

#include "platform/di/Container.h"
#include "server/gamedata/QuestGroup.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace server::gamedata {

// A quest group is resolved once every quest its record names is registered in the quest warehouse;
// found quests are stored in the group by id.
class QuestsGroupsWarehouse : public DataWarehouse<QuestGroup>, public platform::di::IInjectable {
public:
    QuestsGroupsWarehouse() : DataWarehouse("QuestsGroupsWarehouse") {}
    static platform::di::NeedList Needs() { return {platform::di::Need::Of<IWarehouse<Quest>>()}; }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override { _questsWarehouse = container.Resolve<IWarehouse<Quest>>(); }

    std::shared_ptr<IWarehouse<Quest>> _questsWarehouse;

protected:
    bool ResolveEntity(const Ptr& group) override
    {
        if (!group || !group->Quests()) return false;
        if (!group->Data) return true;
        bool all = true;
        for (const std::string& questId : group->Data->quests) {
            auto quest = _questsWarehouse ? _questsWarehouse->Find(questId) : nullptr;
            if (!quest) {
                all = false;
                continue;
            }
            group->Quests()->insert_or_assign(quest->Id(), quest);
        }
        return all;
    }
};

} // namespace server::gamedata
