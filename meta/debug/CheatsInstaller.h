#pragma once

#include "meta/debug/DebugInput.h"
#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

#include <string>
#include <vector>

namespace meta {

// The cheat settings of the game scene. In a development run it binds the cheat service, made at once;
// a release run binds nothing, so no cheat exists there.
class CheatsInstaller : public platform::di::MonoInstaller {
public:
    double amount = 0;
    std::string currencyName;

    void InstallBindings(platform::di::Container& container) override;
    // The editor's command: adds `amount` of `currencyName` through the bound service, when there is one.
    void AddCurrency();
    static std::vector<std::string> GetResourceTypes() { return {"Money", "Parts", "Tech"}; }

    static void JsonFields(platform::json::FieldList<CheatsInstaller>& f)
    {
        f.Field("amount", &CheatsInstaller::amount);
        f.Field("currencyName", &CheatsInstaller::currencyName);
    }

private:
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace meta
