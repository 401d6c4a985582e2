#pragma once

#include "kernel/mvc/IModel.h"
#include "platform/di/PlaceholderFactory.h"
#include "server/gamedata/StatisticsDynamicModel.h"

#include <memory>
#include <string>

namespace coresystems {

// The entity the statistics warehouse keeps, over the player's statistic record.
class Statistic : public kernel::IModel {
public:
    // Makes the entity over a record.
    class Factory : public platform::di::PlaceholderFactory<Statistic, std::shared_ptr<server::gamedata::StatisticsDynamicModel>> {};

    Statistic() = default;
    explicit Statistic(std::shared_ptr<server::gamedata::StatisticsDynamicModel> data) : Data(std::move(data)) {}

    std::string Id() const override { return Data ? Data->id : std::string(); }
    void SetId(const std::string& id) override
    {
        if (Data) Data->id = id;
    }

    std::shared_ptr<server::gamedata::StatisticsDynamicModel> Data;
};

} // namespace coresystems
