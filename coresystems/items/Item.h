#pragma once

#include "coresystems/items/ItemStaticModel.h"
#include "kernel/mvc/IModel.h"
#include "platform/di/PlaceholderFactory.h"
#include "server/gamedata/ItemDynamicModel.h"

#include <memory>
#include <string>

namespace coresystems {

// An item entity: its template and the player's item record.
class Item : public kernel::IModel {
public:
    using DynamicModel = server::gamedata::ItemDynamicModel;

    Item() = default;
    Item(std::shared_ptr<ItemStaticModel> templateRecord, std::shared_ptr<DynamicModel> data) { Init(std::move(templateRecord), std::move(data)); }

    virtual void Init(std::shared_ptr<ItemStaticModel> templateRecord, std::shared_ptr<DynamicModel> data)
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
    // The stored level plus one; setting stores the value as given.
    int32_t Level() const { return Data ? Data->level + 1 : 1; }
    void SetLevel(int32_t value)
    {
        if (Data) Data->level = value;
    }
    int32_t Quantity() const { return Data ? Data->quantity : 0; }
    void SetQuantity(int32_t value)
    {
        if (Data) Data->quantity = value;
    }
    virtual void LevelUp()
    {
        if (Data) ++Data->level;
    }

    std::shared_ptr<ItemStaticModel> Template;
    std::shared_ptr<DynamicModel> Data;
};

class ItemFactory
    : public platform::di::PlaceholderFactory<Item, std::shared_ptr<ItemStaticModel>, std::shared_ptr<Item::DynamicModel>> {
};

} // namespace coresystems
