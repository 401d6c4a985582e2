#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"
#include "server/gamedata/ranking/RankingSettings.h"

#include <memory>

namespace server::ranking {

// The ranking settings of the scene (the defaults, with an error, when unset).
class DIRankingInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    std::shared_ptr<gamedata::RankingSettings> rankingSettings;

    static void JsonFields(platform::json::FieldList<DIRankingInstaller>& f)
    {
        f.Field("rankingSettings", &DIRankingInstaller::rankingSettings);
    }
};

} // namespace server::ranking
