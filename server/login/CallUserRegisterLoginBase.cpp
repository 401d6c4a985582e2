/*
 * Carries registration and login from a successful reply to usable game data. OnTerminatedOk tries
 * the cached bundle, then DownloadBundle, then RefreshGameData, and each step falls through to the
 * next when it cannot deliver. Whatever the path, it ends in FinishOk or FailDownloadingGameData,
 * unless the call was dropped on the way. The steps run asynchronously, so their callbacks hold a
 * shared pointer that keeps the call alive between them.
 */
#include "server/login/CallUserRegisterLoginBase.h"

#include "kernel/json/IJsonSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonWriter.h"
#include "server/UserModel.h"
#include "server/calls/CallFactory.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/ErrorCodes.h"
#include "server/calls/UserSocialCalls.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/gamedata/JsonTarget.h"
#include "server/gamedata/ranking/IRankingController.h"
#include "server/gamedata/ranking/RankingController.h"
#include "server/login/IGenericDownloader.h"
#include "server/login/ServerTimeController.h"
#include "server/login/UserController.h"

#include <type_traits>

namespace server {

using platform::engine::Log;

// Starts from the base's list because Inject runs the base's Inject too. Required entries are
// fetched with Resolve and optional ones with TryResolve, so the two methods have to change
// together.
platform::di::NeedList CallUserRegisterLoginBase::Needs()
{
    using platform::di::Need;
    auto needs = CallBase::Needs();
    needs.push_back(Need::Of<server::gamedata::IGameStaticModel>());
    needs.push_back(Need::Optional<server::gamedata::IGameDynamicModel>());
    needs.push_back(Need::Of<UserModel>());
    needs.push_back(Need::Optional<server::gamedata::IRankingController>());
    needs.push_back(Need::Optional<ServerTimeController>());
    needs.push_back(Need::Optional<UserController>());
    needs.push_back(Need::Of<CoreServerSettings>());
    needs.push_back(Need::Of<kernel::IJsonSystem>());
    needs.push_back(Need::Optional<IGenericDownloader>());
    needs.push_back(Need::Of<CallFactory>());
    return needs;
}

void CallUserRegisterLoginBase::Inject(platform::di::Container& container)
{
    CallBase::Inject(container);
    gameData = container.Resolve<server::gamedata::IGameStaticModel>();
    dynamicData = container.TryResolve<server::gamedata::IGameDynamicModel>();
    player = container.Resolve<UserModel>();
    rankingData = container.TryResolve<server::gamedata::IRankingController>();
    _serverTime = container.TryResolve<ServerTimeController>();
    userController = container.TryResolve<UserController>();
    serverSettings = container.Resolve<CoreServerSettings>();
    jsonSystem = container.Resolve<kernel::IJsonSystem>();
    _genericDownloader = container.TryResolve<IGenericDownloader>();
    _callFactory = container.Resolve<CallFactory>();
}

// The model members are filled through their pointers, which is why Inject has to set them before
// a reply is read.
void CallUserRegisterLoginBase::JsonFields(platform::json::FieldList<CallUserRegisterLoginBase>& f)
{
    using Self = CallUserRegisterLoginBase;
    f.Base<CallBase>();
    f.Field("gameDataBundle", &Self::gameDataBundle);
    f.Field("session", &Self::session);
    f.Field("time_reference", &Self::time_reference);
    f.Field("gameData", &Self::gameData);
    f.Field("dynamicData", &Self::dynamicData);
    f.Field("player", &Self::player);
    // Goes through a setter because the member is an interface, while the data is read onto the
    // concrete RankingController.
    f.Setter<platform::json::Value>("rankingData", &Self::SetRankingData);
}

// A list of a and b is sent as ["a","b"], an empty one as [].
void CallUserRegisterLoginBase::chats(const std::vector<std::string>& list)
{
    platform::json::JsonWriter writer;
    writer.StartArray();
    for (const auto& text : list) writer.String(text);
    writer.EndArray();
    AddParameter("chats", writer.Take());
}

void CallUserRegisterLoginBase::SetRankingData(const platform::json::Value& value)
{
    // The ranking cache is filled in place; its own field list says what it reads.
    auto* cache = dynamic_cast<server::gamedata::RankingController*>(rankingData.get());
    // With another ranking implementation, or a null value in the reply, the ranking stays as it
    // was.
    if (!cache || !jsonSystem || value.IsNull()) return;
    jsonSystem->PopulateObject(value.Dump(), *cache);
}

// The two parts are joined as they are, with no separator added: "base/" and "b1" give "base/b1".
std::string CallUserRegisterLoginBase::BundleAddress() const
{
    return (serverSettings ? serverSettings->S3URL() : std::string()) + gameDataBundle.bundleName;
}

// Does not report success yet: that waits for FinishOk, once the game data is there.
void CallUserRegisterLoginBase::OnTerminatedOk()
{
    // Session and server time are stored first, so both are in place before the refresh call that
    // may follow.
    if (serverSettings) serverSettings->setSession(session);
    if (_serverTime) _serverTime->SetServerReferenceTime(time_reference);

    if (gameDataBundle.bundleName.empty()) {
        // Nothing to fetch from the bucket: the server hands the data over itself.
        RefreshGameData(0);
        return;
    }
    // A bundle in the cache under this name and checksum saves the download.
    if (gameData &&
        gameData->UseBundleInCache(server::gamedata::JsonTarget::Of(*this), gameDataBundle.bundleName, gameDataBundle.crc)) {
        FinishOk();
        return;
    }
    DownloadBundle();
}

void CallUserRegisterLoginBase::DownloadBundle()
{
    // Code 0 is passed on here, since no download was tried that could have given one.
    if (!_genericDownloader) {
        RefreshGameData(0);
        return;
    }
    std::shared_ptr<CallBase> keep = shared_from_this();
    auto self = std::static_pointer_cast<CallUserRegisterLoginBase>(keep);
    // One of the two callbacks carries on: a text goes to OnBundleText, a failure goes to the
    // refresh call together with its code.
    _genericDownloader->DownloadText(
        BundleAddress(), kBundleTries, 0.0f, [self](const std::string& text) { self->OnBundleText(text); },
        [self](std::int32_t code) { self->RefreshGameData(code); });
}

void CallUserRegisterLoginBase::OnBundleText(const std::string& text)
{
    // The call may have been dropped while the download was running; the bundle is then neither
    // read nor saved.
    if (IsDropped()) return;
    // A text that does not read (an error page passed on as a success, for one) is no bundle: the
    // server is asked for the data instead.
    if (gameData && gameData->SetAndSave(server::gamedata::JsonTarget::Of(*this), gameDataBundle.bundleName,
                                         gameDataBundle.crc, text)) {
        FinishOk();
        return;
    }
    RefreshGameData(ErrorCodes::ErrorDownloadingGameData);
}

// The last source of game data. downloadCode plays no part in the request; it is kept for the log,
// in case this fails as well.
void CallUserRegisterLoginBase::RefreshGameData(std::int32_t downloadCode)
{
    if (IsDropped()) return;
    auto refresh = _callFactory ? _callFactory->Create<CallGameDataRefresh>() : nullptr;
    if (!refresh) {
        FailDownloadingGameData(downloadCode);
        return;
    }
    // The reply has already filled the player, so after a registration this is the new id.
    if (player) refresh->id_user(player->id_user);
    auto self = std::static_pointer_cast<CallUserRegisterLoginBase>(shared_from_this());
    refresh->Call(
        [self, downloadCode](CallBase& call) {
            // Reading the data can throw, which counts as a failed refresh. FinishOk stays outside
            // the try, so an exception from the success handling is not taken for unreadable game
            // data.
            try {
                if (!self->ApplyRefreshedGameData(static_cast<CallGameDataRefresh&>(call))) {
                    self->FailDownloadingGameData(downloadCode);
                    return;
                }
            } catch (const std::exception& e) {
                Log::Error(std::string("#Server# the refreshed game data could not be read: ") + e.what());
                self->FailDownloadingGameData(downloadCode);
                return;
            }
            self->FinishOk();
        },
        [self, downloadCode](CallBase&) { self->FailDownloadingGameData(downloadCode); });
}

namespace {

// The refresh reply either filled the shared static model itself, or holds the data as a raw object
// that is read onto the model here. Generic so that only the branch of the member's actual type is built.
template <class Call>
bool ApplyRefresh(Call& done, const std::shared_ptr<server::gamedata::IGameStaticModel>& model,
                  const std::shared_ptr<kernel::IJsonSystem>& json)
{
    using Member = std::decay_t<decltype(done.gameData)>;
    // Decided at compile time from the member's type; since this is a template, the branch not
    // chosen is not instantiated.
    if constexpr (std::is_same_v<Member, platform::json::Value>) {
        if (!model || !json || !done.gameData.IsObject()) return false;
        // The cast to void* gives the address of the complete object rather than of its interface
        // part, to go with the type that JsonType names.
        json->PopulateObject(done.gameData.Dump(), model->JsonType(), dynamic_cast<void*>(model.get()));
        return true;
    } else {
        return static_cast<bool>(model);
    }
}

} // namespace

bool CallUserRegisterLoginBase::ApplyRefreshedGameData(CallGameDataRefresh& done)
{
    return ApplyRefresh(done, gameData, jsonSystem);
}

// Both fields are set before OnTerminatedFail because the failure callbacks read them. The caller
// always gets ErrorDownloadingGameData; the download's own code, say 404, appears only in the log.
void CallUserRegisterLoginBase::FailDownloadingGameData(std::int32_t downloadCode)
{
    if (IsDropped()) return;
    Log::Error("FATAL ERROR: Unable to download gameData bundle " + BundleAddress() + " error code " +
               std::to_string(downloadCode) + " and unable to get from server");
    // Without game data the login cannot be used: it ends as a failure the player is shown.
    result = static_cast<std::int32_t>(eResult::RESULT_FATAL_ERROR);
    errorCode = ErrorCodes::ErrorDownloadingGameData;
    OnTerminatedFail();
}

// The concrete call's part comes first, so the user id is stored and the player shown before the
// caller hears of the success. The base method is named explicitly: a plain OnTerminatedOk would
// enter this class's override and start the bundle steps again.
void CallUserRegisterLoginBase::FinishOk()
{
    if (IsDropped()) return;
    FinishedOk();
    CallBase::OnTerminatedOk();
}

} // namespace server
