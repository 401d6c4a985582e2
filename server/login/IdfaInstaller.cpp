#include "server/login/IdfaInstaller.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/calls/CallFactory.h"
#include "server/login/CallAdvertisingTrackingRequest.h"
#include "server/login/IdfaSystem.h"

namespace server {

void IdfaInstaller::InstallBindings(platform::di::Container& container) { Install(container); }

void IdfaInstaller::Install(platform::di::Container& container)
{
    // The creator registers itself in the call factory, so it needs one bound by an earlier installer.
    if (container.HasBinding<CallFactory>())
        container.BindFactory<CallAdvertisingTrackingRequest::Factory>().NonLazy();
    else
        platform::engine::Log::Warning("IdfaInstaller: no call factory is bound yet; the tracking call has no creator");
    container.Bind<IdfaSystem>().AsSingle();
}

} // namespace server
