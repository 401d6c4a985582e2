#pragma once

#include <memory>

namespace localserver {

class LocalServer;
class ServerGameData;

// The five chest routes: the shared chest checks on the server's clock, then the opening, or the price, the
// draw of the chest's gacha and the grant of its prizes.
void RegisterChestRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data);

} // namespace localserver
