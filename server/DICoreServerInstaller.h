#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace server {

class CoreServerSettings;

// Composes the server side in the scene's container, in this order: the server settings, the server
// clock, the call scheduler and engine, the call-outcome events handler, the signer, the text
// downloader, the call factory, the user-call controller, the creators of the core calls (made at once,
// so each registers itself with the factory), the geolocation lookup and, when BindUserModel is on,
// the user model. The engine, the downloader and the lookup are components of the installer's object.
class DICoreServerInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    // The settings to bind. Unset, the running application's settings service is used (the one the
    // built-in server filled in), else the content's settings file is read.
    std::shared_ptr<CoreServerSettings> settings;
    bool BindUserModel = true;

    static void JsonFields(platform::json::FieldList<DICoreServerInstaller>& f)
    {
        f.Field("BindUserModel", &DICoreServerInstaller::BindUserModel);
    }

private:
    std::shared_ptr<CoreServerSettings> ChosenSettings();
};

} // namespace server
