/*
 * Holds the live state of a generator next to the shared balance record it was made from. Lock
 * state comes from the level of the idle base, while district and texts are read from the record
 * on each call, so they follow the record and fall back to defaults without one.
 */
#pragma once

#include "game/generators/GeneratorStaticModel.h"
#include "game/generators/eGeneratorCategory.h"
#include "game/generators/eGeneratorType.h"
#include "game/idle/IdleGeneratorModel.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/json/FieldList.h"

#include <memory>
#include <string>

namespace game::generators {

// The state of one generator of the game: the idle state plus what the record's type text says.
struct GeneratorModel : idle::IdleGeneratorModel {
    using Factory = platform::di::PlaceholderFactory<GeneratorModel, std::shared_ptr<GeneratorStaticModel>>;

    static constexpr const char* LOCALIZATION_SHEET = "GENERATORS";

    std::shared_ptr<GeneratorStaticModel> generatorStaticModel;
    // Both are derived from the record's type text in the constructor that takes a record; later
    // changes to that text do not reach them.
    eGeneratorType type = eGeneratorType::Unknown;
    eGeneratorCategory category = eGeneratorCategory::Unknown;

    GeneratorModel() = default;
    explicit GeneratorModel(std::shared_ptr<GeneratorStaticModel> staticModel);

    // Localised texts: "GE_" + localizationKey + "_NAME" / "_DESC" / "_LOCKED_DESC" of the sheet "GENERATORS".
    std::string Name() const;
    std::string Description() const;
    std::string LockedDescription() const;

    bool IsUnlocked() const { return level > 0; }
    int32_t DistrictNumber() const { return generatorStaticModel ? generatorStaticModel->districtNumber : 0; }
    // District 1 has index 0. A global generator, or one without a record, gets -1 or less, so
    // check IsGlobal before using this as an array index.
    int32_t DistrictIndex() const { return DistrictNumber() - 1; }
    bool IsGlobal() const { return DistrictNumber() <= 0; }

    static void JsonFields(platform::json::FieldList<GeneratorModel>& f)
    {
        f.Base<idle::IdleGeneratorModel>();
        f.Field("generatorStaticModel", &GeneratorModel::generatorStaticModel);
        // The default constructor does not derive these two from the record, so they are listed as
        // fields of their own.
        f.Field("type", &GeneratorModel::type);
        f.Field("category", &GeneratorModel::category);
    }

private:
    std::string Text(const char* suffix) const;
};

} // namespace game::generators
