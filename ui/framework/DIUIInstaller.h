#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/framework/UISystem.h"

namespace ui {

// Binds the scene's menu stack under its own type and all its interfaces.
class DIUIInstaller : public platform::di::MonoInstaller {
public:
    platform::engine::Handle<UISystem> _uiSystem;

    void InstallBindings(platform::di::Container& container) override;

    static void JsonFields(platform::json::FieldList<DIUIInstaller>& f) { f.Field("_uiSystem", &DIUIInstaller::_uiSystem); }
};

} // namespace ui
