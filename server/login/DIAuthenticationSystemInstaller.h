#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

namespace server {

// Binds the platform sign-in of this build (Android), single instance.
class DIAuthenticationSystemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
    static void Install(platform::di::Container& container);

    static void JsonFields(platform::json::FieldList<DIAuthenticationSystemInstaller>&) {}
};

} // namespace server
