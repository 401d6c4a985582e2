#pragma once

#include "kernel/tasks/Task.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/framework/UISystem.h"

namespace ui {

// Initialises the menu stack of a scene that has no game root to do it, then completes.
class TaskInitializeUi : public kernel::Task {
public:
    platform::engine::Handle<UISystem> _uiSystem;

    void DoStart() override;

    static void JsonFields(platform::json::FieldList<TaskInitializeUi>& f)
    {
        f.Base<kernel::Task>();
        f.Field("_uiSystem", &TaskInitializeUi::_uiSystem);
    }
};

} // namespace ui
