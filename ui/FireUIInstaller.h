#pragma once

#include "kernel/fsm/Fsm.h"
#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/framework/LoadingScreen.h"

namespace ui {

// The game's interface root and what the game's modules reach of it.
class FireUIInstaller : public platform::di::MonoInstaller {
public:
    // The menu flow's machine host and the journey's loading screen, children of the interface object.
    platform::engine::Handle<kernel::Fsm> uiFlow;
    platform::engine::Handle<LoadingScreen> prestigeLoadingScreen;

    void InstallBindings(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<FireUIInstaller>& f)
    {
        f.Field("uiFlow", &FireUIInstaller::uiFlow);
        f.Field("prestigeLoadingScreen", &FireUIInstaller::prestigeLoadingScreen);
    }
};

} // namespace ui
