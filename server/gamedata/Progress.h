/*
 * Presents a shared progress record as a model entity, taking its id from the record.
 */
#pragma once

#include "kernel/mvc/IModel.h"
#include "server/gamedata/ProgressDynamicModel.h"

#include <memory>
#include <string>

namespace server::gamedata {

// A progress-mark entity over its record.
class Progress : public kernel::IModel {
public:
    explicit Progress(std::shared_ptr<ProgressDynamicModel> data) : Data(std::move(data)) {}

    std::string Id() const override { return Data ? Data->id : std::string(); }
    void SetId(const std::string& id) override
    {
        // Changes only the id field in the shared record and moves no map entry keyed by it.
        if (Data) Data->id = id;
    }

    std::shared_ptr<ProgressDynamicModel> Data;
};

} // namespace server::gamedata
