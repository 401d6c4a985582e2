/*
 * Combines a group's definition, the player's group record and a map of quests that starts empty.
 * Schedule limits and manager settings come from the definition, while the id and the player's own
 * times come from the record. A null side reads as zero, false or an empty string.
 */
#pragma once

#include "kernel/mvc/IModel.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/json/OrderedMap.h"
#include "server/gamedata/Quest.h"
#include "server/gamedata/QuestGroupDynamicModel.h"
#include "server/gamedata/QuestGroupStaticModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace server::gamedata {

// A quest group: its definition, the player's group record and the group's quests by id (filled by
// the quest-group warehouse).
class QuestGroup : public kernel::IModel {
public:
    using QuestMap = platform::json::OrderedMap<std::string, std::shared_ptr<Quest>>;

    QuestGroup(std::shared_ptr<QuestGroupStaticModel> templateRecord, std::shared_ptr<QuestGroupDynamicModel> data)
        : Template(std::move(templateRecord)), Data(std::move(data)), _quests(std::make_shared<QuestMap>())
    {
        // Tests the member because the parameter has already been moved from. This only reserves
        // room: a record listing three quests still leaves the map with size 0.
        if (Data) _quests->reserve(Data->quests.size());
    }

    std::string Id() const override { return Data ? Data->id : std::string(); }
    void SetId(const std::string& id) override
    {
        // Without a record the new id is dropped, and Id() keeps returning an empty string.
        if (Data) Data->id = id;
    }
    int32_t StartTime() const { return Template ? Template->start_date : 0; }
    int32_t EndTime() const { return Template ? Template->end_date : 0; }
    bool ActiveOnRegister() const { return Template && Template->active_on_register; }
    int32_t ActiveQuests() const { return Template ? Template->active_quests : 0; }
    std::string ManagerId() const { return Template ? Template->manager : std::string(); }
    std::string ManagerParameter() const { return Template ? Template->manager_parameter : std::string(); }
    // Differs from StartTime, which reads the definition: with start_date 100 there and 250 in the
    // record, StartTime gives 100 and this gives 250.
    int32_t StartedTime() const { return Data ? Data->start_date : 0; }
    int32_t RefreshTime() const { return Data ? Data->end_date : 0; }
    // None only for a group made without one (the warehouse then leaves it unresolved).
    const std::shared_ptr<QuestMap>& Quests() const { return _quests; }

    std::shared_ptr<QuestGroupStaticModel> Template;
    std::shared_ptr<QuestGroupDynamicModel> Data;

protected:
    // Held by shared pointer, so the map can be filled through the const accessor Quests().
    std::shared_ptr<QuestMap> _quests;
};

class QuestGroupFactory
    : public platform::di::PlaceholderFactory<QuestGroup, std::shared_ptr<QuestGroupStaticModel>,
                                              std::shared_ptr<QuestGroupDynamicModel>> {
};

} // namespace server::gamedata
