#pragma once

#include <memory>

namespace localserver {

class LocalServer;
class ServerGameData;

// "InventoryService/Move", "Swap", "Remove", "ItemService/ImproveItem" and "Item/Craft": the client's item
// operations run over the session user's stored items and inventories.
void RegisterItemRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data);

} // namespace localserver
