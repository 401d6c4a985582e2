#pragma once

#include "platform/di/IInstaller.h"
#include "platform/engine/Handle.h"
#include "ui/dialog/DialogPopup.h"

namespace ui {

// Binds the dialogue service over the scene's popup, made with the container so the popup is
// initialised and hidden whatever the game does first.
class DialogGameInstaller : public platform::di::IInstaller {
public:
    // Set by the interface installer just before it installs this one.
    static platform::engine::Handle<DialogPopup> dialogPopup;

    void InstallBindings(platform::di::Container& container) override;
};

} // namespace ui
