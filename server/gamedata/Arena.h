/*
 * Presents a shared arena definition as a model whose getters read straight through to it, giving
 * empty text or zero when there is none.
 */
#pragma once

#include "kernel/mvc/IModel.h"
#include "server/gamedata/ArenaStaticModel.h"

#include <memory>
#include <string>

namespace server::gamedata {

// An arena entity over its definition.
class Arena : public kernel::IModel {
public:
    explicit Arena(std::shared_ptr<ArenaStaticModel> templateRecord) : Template(std::move(templateRecord)) {}

    std::string Id() const override { return Template ? Template->id : std::string(); }
    void SetId(const std::string& id) override
    {
        // Writes into the shared definition, so other holders of the same record see the new id;
        // without a definition the id is dropped.
        if (Template) Template->id = id;
    }
    int32_t MinElo() const { return Template ? Template->min_elo : 0; }
    int32_t MaxElo() const { return Template ? Template->max_elo : 0; }
    std::string GachaOnWinId() const { return Template ? Template->gacha_on_win : std::string(); }

    std::shared_ptr<ArenaStaticModel> Template;
};

} // namespace server::gamedata
