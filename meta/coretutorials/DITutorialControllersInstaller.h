#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <vector>

namespace meta::coretutorials {

class TutorialController;

// Binds each listed tutorial controller as an instance under the id of its progress record.
class DITutorialControllersInstaller : public platform::di::MonoInstaller {
public:
    std::vector<platform::engine::Handle<TutorialController>> tutorials;

    void InstallBindings(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<DITutorialControllersInstaller>& f);
};

} // namespace meta::coretutorials
