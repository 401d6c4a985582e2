/*
 * Plain data for a research: a model holding the id its controller uses to look up a generator,
 * and a saved record that carries this id alone.
 */
#pragma once

#include "game/generators/IGeneratorView.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/json/FieldList.h"

#include <string>

namespace game {

struct ResearchModel {
    using Factory = platform::di::PlaceholderFactory<ResearchModel, std::string>;
    explicit ResearchModel(std::string generatorId) : id(std::move(generatorId)) {}
    std::string id;
};

struct ResearchPersistentModel {
    std::string id;

    ResearchPersistentModel() = default;
    // A null model gives a record with an empty id, so the pointer needs no check beforehand.
    explicit ResearchPersistentModel(const ResearchModel* model) : id(model ? model->id : std::string()) {}

    static void JsonFields(platform::json::FieldList<ResearchPersistentModel>& f)
    {
        f.Field("id", &ResearchPersistentModel::id);
    }
};

// The research's row in the laboratory screen.
class IResearchView : public generators::IGeneratorView {};

} // namespace game
