/*
 * Fills the scene's container with what server calls need, from settings and transport to the call
 * creators. ChosenSettings picks one settings object, and the HTTP timeout is then taken from that
 * same object. The engine, the downloader and the geolocation lookup come from the installer's own
 * game object, each with its own answer to a missing component. Bindings marked NonLazy are made
 * without waiting for a request, while the rest are made when something asks for them.
 */
#include "server/DICoreServerInstaller.h"

#include "kernel/assertions/IAssertionSystem.h"
#include "kernel/json/IJsonSystem.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpClient.h"
#include "server/UserModel.h"
#include "server/analytics/AnalyticsRoutingInstaller.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/calls/CallEcho.h"
#include "server/calls/CallFactory.h"
#include "server/calls/CallSecuritySigner.h"
#include "server/calls/ChestCalls.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/calls/UserSocialCalls.h"
#include "server/calls/WebCallDefaultScheduler.h"
#include "server/calls/WebCallJsonEngine.h"
#include "server/calls/WebCallJsonEngineEventsHandler.h"
#include "server/login/CallCheckLink.h"
#include "server/login/CallUpdateLink.h"
#include "server/login/CallUpdateNick.h"
#include "server/login/CallUserController.h"
#include "server/login/CallUserLogin.h"
#include "server/login/CallUserRegister.h"
#include "server/login/CallUserUpdateToken.h"
#include "server/geoip/CallGeoIp.h"
#include "server/login/GenericDownloader.h"
#include "server/login/ServerTimeControllerInstaller.h"

namespace server {

using platform::engine::Log;

namespace {

// The fold expression expands to one binding per listed call, in list order. Each call type must
// have a nested Factory type, so adding a call to the list without one fails to compile.
template <class... Calls>
void BindCreators(platform::di::Container& container)
{
    (container.BindFactory<typename Calls::Factory>().NonLazy(), ...);
}

} // namespace

// Looks in three places in turn: the field, the running application's service, then the settings
// file. The field wins even while an application runs, so a scene or a test can bring its own
// settings.
std::shared_ptr<CoreServerSettings> DICoreServerInstaller::ChosenSettings()
{
    if (settings) return settings;
    auto* app = platform::engine::Application::TryCurrent();
    if (app) {
        // The pointer is wrapped with an empty owner, so the returned shared_ptr neither counts
        // references nor deletes the service. It is not stored in the field, so the next call asks
        // the application again.
        if (auto* service = app->GetService<CoreServerSettings>()) {
            // The application keeps its own copy alive for as long as it runs.
            return std::shared_ptr<CoreServerSettings>(std::shared_ptr<CoreServerSettings>{}, service);
        }
    }
    // Without an application, the content directory fixed at build time is used and the build
    // counts as not a development one. The result stays in the field, so the file is not loaded
    // again by this installer.
    settings = CoreServerSettings::Load(app ? app->Facts().contentRoot : std::string(FIRE_CONTENT_DIR),
                                        app ? app->Facts().developmentBuild : false);
    return settings;
}

void DICoreServerInstaller::InstallBindings(platform::di::Container& container)
{
    // The assertion system and the calls report through the analytics routing; until the analytics
    // installer is placed before this one, the server connection brings the routing itself.
    if (!container.HasBinding<analytics::IAnalyticsProvider>()) analytics::AnalyticsRoutingInstaller::Install(container);

    // 1. Settings; the secret is deciphered afresh for this container.
    std::shared_ptr<CoreServerSettings> chosen = ChosenSettings();
    // The object may be the application's own or one kept from an earlier install, so it can still
    // hold data deciphered before. Clearing changes that shared object, not a copy.
    chosen->ClearDecryptedData();
    container.Bind<CoreServerSettings>().FromInstance(chosen);
    // 2. Server clock.
    ServerTimeControllerInstaller::Install(container);
    // 3. Scheduler.
    container.Bind<IWebCallScheduler>().To<WebCallDefaultScheduler>().AsSingle();
    // 4. Engine: the component of this object.
    WebCallJsonEngine* engine = gameObject() ? gameObject()->GetComponent<WebCallJsonEngine>() : nullptr;
    // Three outcomes are possible: an existing component is used, a missing one is added with a
    // warning, and without a game object the container creates a single engine itself.
    if (!engine && gameObject()) {
        Log::Warning("DICoreServerInstaller: no WebCallJsonEngine on " + gameObject()->name() + "; one is added");
        engine = gameObject()->AddComponent<WebCallJsonEngine>();
    }
    // The component is bound as an existing instance, so calls go through the same engine that
    // sits on the object.
    if (engine)
        container.Bind<IWebCallEngine>().FromInstance(static_cast<IWebCallEngine*>(engine));
    else
        container.Bind<IWebCallEngine>().To<WebCallJsonEngine>().AsSingle();
    // The engine's transport, unless the project brings its own.
    if (!container.HasBinding<platform::net::IHttpClient>()) {
        // The timeout comes from the settings chosen above, so this block has to follow them. A
        // client bound earlier is left as it is and does not get this timeout.
        platform::net::HttpClientSettings http;
        http.timeoutSeconds = chosen->requestTimeoutSeconds();
        container.Bind<platform::net::IHttpClient>().FromInstance(
            std::static_pointer_cast<platform::net::IHttpClient>(std::make_shared<platform::net::HttpClient>(http)));
    }
    // 5. Events handler, made at once so it listens from the start.
    container.BindInterfacesAndSelfTo<WebCallJsonEngineEventsHandler>()
        .AsSingle()
        .NonLazy()
        .WithConstructor<kernel::IMessageBusGlobalSubscriber, analytics::IAnalyticsProvider, kernel::IJsonSystem,
                         kernel::IAssertionSystem>();
    // 6. Signer.
    container.Bind<ISecuritySigner>().To<CallSecuritySigner>().AsSingle();
    // 7. Text downloader: the component of this object.
    GenericDownloader* downloader = gameObject() ? gameObject()->GetComponent<GenericDownloader>() : nullptr;
    // Unlike the engine, the downloader has no container-made fallback: without a game object,
    // IGenericDownloader is not bound here at all.
    if (!downloader && gameObject()) {
        Log::Warning("DICoreServerInstaller: no GenericDownloader on " + gameObject()->name() + "; one is added");
        downloader = gameObject()->AddComponent<GenericDownloader>();
    }
    if (downloader)
        container.Bind<IGenericDownloader>().FromInstance(static_cast<IGenericDownloader*>(downloader));
    // 8. Call factory.
    container.Bind<CallFactory>().AsSingle().NonLazy();
    // 9. User-call controller.
    container.Bind<ICallUserController>().To<CallUserController>().AsSingle();
    // 10. Core call creators.
    BindCreators<CallGameDataRefresh, CallEcho, CallUserRegister, CallUserUpdateToken, CallUserLogin, CallUpdateNick,
                 CallUpdateLink, CallCheckLink, CallRefreshRanking, CallUserFillWarehouse, CallUserConvertResource,
                 CallInGame, CallProgressSet, CallSpinLaunch, CallAddMessage, CallGetHistory, CallQuestsClaim,
                 CallQuestsRefresh, CallInBoxRefresh, CallInBoxClaim, CallInBoxDelete, CallChangeAvatar,
                 CallPurchaseIncrementalSale, CallRefreshIncrementalSales, CallStartOpen, CallOpenInstantly,
                 CallFinishOpen, CallFinishOpenFree, CallFinishOpenInstantly>(container);
    // 11. Geolocation lookup: the component of this object.
    if (CallGeoIp* geoIp = gameObject() ? gameObject()->GetComponent<CallGeoIp>() : nullptr)
        container.Bind<ICallGeoIp>().FromInstance(static_cast<ICallGeoIp*>(geoIp));
    else
        Log::Warning("DICoreServerInstaller: no CallGeoIp on this object; the country reads \"ND\"");
    // 12. User model.
    if (BindUserModel) container.Bind<UserModel>().AsSingle();
}

} // namespace server
