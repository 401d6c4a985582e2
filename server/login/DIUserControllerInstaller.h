#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "server/login/UserController.h"

namespace server {

// Binds the scene's user controller (as itself and its interfaces) and its initial view, each single.
class DIUserControllerInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    platform::engine::Handle<UserController> userController;

    static void JsonFields(platform::json::FieldList<DIUserControllerInstaller>& f)
    {
        f.Field("userController", &DIUserControllerInstaller::userController);
    }
};

} // namespace server
