#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/framework/FilteredInputModule.h"

namespace ui {

// Binds the run's one input module (on the persistent event system) for the menu stacks, the
// repeatable buttons, the tap selection and the tutorials.
class DIInputModuleInstaller : public platform::di::MonoInstaller {
public:
    platform::engine::Handle<FilteredInputModule> _inputModule;

    void InstallBindings(platform::di::Container& container) override;

    static void JsonFields(platform::json::FieldList<DIInputModuleInstaller>& f)
    {
        f.Field("_inputModule", &DIInputModuleInstaller::_inputModule);
    }
};

} // namespace ui
