#pragma once

#include "kernel/mvc/IModel.h"
#include "platform/di/PlaceholderFactory.h"
#include "server/gamedata/ChestDynamicModel.h"
#include "server/gamedata/ChestStaticModel.h"

#include <memory>
#include <string>

namespace coresystems {

// A chest entity bound to the player's chest record and its definition.
class ChestModel : public kernel::IModel {
public:
    virtual void Init(std::shared_ptr<server::gamedata::ChestDynamicModel> data,
                      std::shared_ptr<server::gamedata::ChestStaticModel> templateRecord)
    {
        Data = std::move(data);
        Template = std::move(templateRecord);
    }
    std::string Id() const override { return Data ? Data->id : std::string(); }
    void SetId(const std::string& id) override
    {
        if (Data) Data->id = id;
    }

    std::shared_ptr<server::gamedata::ChestDynamicModel> Data;
    std::shared_ptr<server::gamedata::ChestStaticModel> Template;
};

// Makes an empty chest; the creator then calls Init.
class ChestFactory : public platform::di::PlaceholderFactory<ChestModel> {
};

} // namespace coresystems
