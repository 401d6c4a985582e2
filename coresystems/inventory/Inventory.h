#pragma once

#include "coresystems/inventory/InventoryDynamicModel.h"
#include "kernel/mvc/IModel.h"
#include "platform/di/PlaceholderFactory.h"
#include "server/gamedata/InventoryStaticModel.h"

#include <memory>
#include <string>

namespace coresystems {

// An inventory entity: its template and the player's inventory record, ready for use once made.
class Inventory : public kernel::IModel {
public:
    using StaticModel = server::gamedata::InventoryStaticModel;

    Inventory() = default;
    Inventory(std::shared_ptr<StaticModel> templateRecord, std::shared_ptr<InventoryDynamicModel> data) { Init(std::move(templateRecord), std::move(data)); }

    virtual void Init(std::shared_ptr<StaticModel> templateRecord, std::shared_ptr<InventoryDynamicModel> data)
    {
        Template = std::move(templateRecord);
        Data = std::move(data);
    }
    std::string Id() const override { return Data ? Data->id : std::string(); }
    void SetId(const std::string& id) override
    {
        if (Data) Data->id = id;
    }
    std::string TemplateId() const { return Template ? Template->id : std::string(); }
    bool IsOwnerAffected() const { return Template && Template->affect_owner; }
    int32_t Level() const { return Data ? Data->level : 0; }

    std::shared_ptr<StaticModel> Template;
    std::shared_ptr<InventoryDynamicModel> Data;
};

class InventoryFactory
    : public platform::di::PlaceholderFactory<Inventory, std::shared_ptr<Inventory::StaticModel>,
                                              std::shared_ptr<InventoryDynamicModel>> {
};

} // namespace coresystems
