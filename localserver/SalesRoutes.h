#pragma once

#include "localserver/Database.h"

#include <cstdint>
#include <string>

namespace localserver {

class LocalServer;

// The sales each user was given: when it ends (0 never) and whether it has ended.
void MigrateSalesTables(Database& db);

// "Sales/Refresh" and "IncrementalSales/Refresh", two names over one store of the sales configured in
// "sales" of <content root>/config/LocalServerSettings.json. Each configured sale is given to a user once;
// it is delivered until its end and never again after it.
void RegisterSalesRoutes(LocalServer& server);

} // namespace localserver
