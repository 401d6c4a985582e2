#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace meta::tutorials {

// The tutorials' part of the save: the step reached in each tutorial and the tutorials finished.
struct TutorialsPersistentData {
    platform::json::OrderedMap<std::string, std::int32_t> tutorialsSteps;
    std::vector<std::string> completedTutorials;

    static void JsonFields(platform::json::FieldList<TutorialsPersistentData>& f)
    {
        f.Field("tutorialsSteps", &TutorialsPersistentData::tutorialsSteps);
        f.Field("completedTutorials", &TutorialsPersistentData::completedTutorials);
    }
};

} // namespace meta::tutorials
