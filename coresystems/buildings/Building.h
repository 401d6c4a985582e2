#pragma once

#include "coresystems/rules/BuildingDynamicModel.h"
#include "coresystems/rules/BuildingStaticModel.h"
#include "kernel/mvc/IModel.h"
#include "platform/di/PlaceholderFactory.h"

#include <memory>
#include <string>

namespace coresystems {

// A building entity: its template and the player's building record.
class Building : public kernel::IModel {
public:
    using StaticModel = ornavik::buildings::BuildingStaticModel;
    using DynamicModel = ornavik::buildings::BuildingDynamicModel;

    Building() = default;
    Building(std::shared_ptr<StaticModel> templateRecord, std::shared_ptr<DynamicModel> data) { Init(std::move(templateRecord), std::move(data)); }

    virtual void Init(std::shared_ptr<StaticModel> templateRecord, std::shared_ptr<DynamicModel> data)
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
    int32_t Level() const { return Data ? Data->level : 0; }

    std::shared_ptr<StaticModel> Template;
    std::shared_ptr<DynamicModel> Data;
};

class BuildingFactory
    : public platform::di::PlaceholderFactory<Building, std::shared_ptr<Building::StaticModel>,
                                              std::shared_ptr<Building::DynamicModel>> {
};

} // namespace coresystems
