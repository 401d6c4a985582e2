#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

namespace server {

// The server connection's bindings that start-up needs today: the analytics routing (when nothing above
// binds it), the server clock, the call engine and,
// when BindUserModel is on, the user model, each a single, in that order.
class DICoreServerInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    bool BindUserModel = true;

    static void JsonFields(platform::json::FieldList<DICoreServerInstaller>& f)
    {
        f.Field("BindUserModel", &DICoreServerInstaller::BindUserModel);
    }
};

} // namespace server
