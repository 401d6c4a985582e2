/*
 * Gives the game data tests their common helpers: a recorder for analytics errors, a temporary
 * folder, a target for bundle texts and a maker of JSON systems. A test hands the recorder to a
 * model as its analytics service and reads the records afterwards.
 */
#pragma once

#include "kernel/json/JsonSystem.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"
#include "server/analytics/ErrorEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/gamedata/GameStaticModel.h"

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace gamedata_test {

// Keeps the error records sent to analytics.
class ErrorRecorder : public server::analytics::IAnalyticsProvider {
public:
    struct Record {
        std::string name;
        server::analytics::ErrorEvent::ESeverity severity;
        std::string message;
    };
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    using IAnalyticsProvider::SendEvent;
    // Events of other types are not kept but still answered with true, so the sender sees success
    // either way.
    bool SendEvent(const server::analytics::IEvent& e) override
    {
        if (auto* error = dynamic_cast<const server::analytics::ErrorEvent*>(&e))
            records.push_back({error->Name(), error->Severity(), error->Message});
        return true;
    }
    std::vector<Record> records;
};

// A fresh data folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device rd;
        // Two random numbers in the name keep the folders of tests that run side by side apart.
        path = std::filesystem::temp_directory_path() / ("gamedata-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder()
    {
        std::error_code ec;
        // The overload with an error code does not throw when a file cannot be removed; an
        // exception leaving a destructor would end the program.
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// What a login call looks like to the cache: its "gameData" member holds the shared model.
struct BundleTarget {
    // Shared with the test, so the data lands in the very model the test goes on to question.
    std::shared_ptr<server::gamedata::GameStaticModel> gameData;
    std::string extra;
    static void JsonFields(platform::json::FieldList<BundleTarget>& f)
    {
        f.Field("gameData", &BundleTarget::gameData);
        f.Field("extra", &BundleTarget::extra);
    }
};

inline std::shared_ptr<kernel::IJsonSystem> NewJson() { return std::make_shared<kernel::JsonSystem>(nullptr); }

} // namespace gamedata_test
