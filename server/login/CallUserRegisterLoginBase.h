#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/Value.h"
#include "server/calls/CallBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kernel {
class IJsonSystem;
}
namespace server::gamedata {
class IGameStaticModel;
class IGameDynamicModel;
class IRankingController;
} // namespace server::gamedata

namespace server {

class CallFactory;
class CallGameDataRefresh;
class CoreServerSettings;
class IGenericDownloader;
class ServerTimeController;
class UserController;
class UserModel;

// Registration and login share their success: keep the session, set the server clock, and put the
// game-data bundle in place (cache, else the static bucket, else the refresh call) before success is
// reported. The reply, and the bundle text, fill the shared models in place through the members below.
class CallUserRegisterLoginBase : public CallBase {
public:
    struct GameDataBundle {
        std::string bundleName;
        std::string crc;
        static void JsonFields(platform::json::FieldList<GameDataBundle>& f)
        {
            f.Field("bundleName", &GameDataBundle::bundleName);
            f.Field("crc", &GameDataBundle::crc);
        }
    };

    static constexpr std::int32_t kBundleTries = 3;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Parameters set by the user controller.
    void lang(std::string code) { AddParameter("lang", std::move(code)); }
    void country(std::string code) { AddParameter("country", std::move(code)); }
    void IDFA(std::string id) { AddParameter("IDFA", std::move(id)); }
    void IDFV(std::string id) { AddParameter("IDFV", std::move(id)); }
    // Written as a JSON list of texts.
    void chats(const std::vector<std::string>& list);

    static void JsonFields(platform::json::FieldList<CallUserRegisterLoginBase>& f);

    // Reply fields.
    GameDataBundle gameDataBundle;
    std::string session;
    std::int32_t time_reference = 0;

    // The shared models the reply and the bundle fill in place.
    std::shared_ptr<server::gamedata::IGameStaticModel> gameData;
    std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicData;
    std::shared_ptr<UserModel> player;
    std::shared_ptr<server::gamedata::IRankingController> rankingData;

    std::shared_ptr<ServerTimeController> _serverTime;
    std::shared_ptr<UserController> userController;
    std::shared_ptr<CoreServerSettings> serverSettings;
    std::shared_ptr<kernel::IJsonSystem> jsonSystem;
    std::shared_ptr<IGenericDownloader> _genericDownloader;
    std::shared_ptr<CallFactory> _callFactory;

protected:
    void OnTerminatedOk() override;
    // The concrete call's part of the success, before the base success handling.
    virtual void FinishedOk() {}

private:
    void SetRankingData(const platform::json::Value& value);
    void DownloadBundle();
    void OnBundleText(const std::string& text);
    void RefreshGameData(std::int32_t downloadCode);
    void FinishOk();
    bool ApplyRefreshedGameData(CallGameDataRefresh& done);
    void FailDownloadingGameData(std::int32_t downloadCode);
    std::string BundleAddress() const;
};

} // namespace server
