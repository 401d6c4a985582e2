/*
 * Declares the services behind the goals interfaces: local marks, dimension setup and server
 * calls. GoalSystem drives them, asking the local data whether a goal is new before RemoteService
 * sends it. RemoteService in turn asks DimensionService for variants, and that service reads its
 * marks from the same local data.
 */
#pragma once

#include "meta/goals/GoalCalls.h"
#include "meta/goals/GoalsPorts.h"
#include "platform/di/IInjectable.h"

#include <memory>
#include <string>

namespace platform::engine {
class Preferences;
}
namespace server {
class CallFactory;
class ServerTimeController;
class UserModel;
} // namespace server

namespace meta::goals {

// The preferences goals are kept in: the running application's, unless a test gives its own.
platform::engine::Preferences* GoalPreferences();
// Null returns to the running application's preferences. The pointer is kept without ownership.
void SetGoalPreferences(platform::engine::Preferences* preferences);

// The variant is the text stored under the dimension's own name.
class PlainTextVariantDataParser final : public IVariantDataParser {
public:
    std::string ParseAndGetVariant(const std::string& dimension) override;
};

// Holds no goal state of its own: each answer is read from the current preferences, so a change
// made through SetGoalPreferences takes effect at once.
class LocalPersistentDataService final : public ILocalPersistentDataService, public platform::di::IInjectable {
public:
    // Put before the id, despite its name. Changing it would hide the marks already stored on a
    // device, and old goals would be reported again.
    static constexpr const char* GOALS_KEY_SUFFIX = "goal-";
    // Added after the dimension's name, so a setup mark has a different key from a goal with the
    // same name.
    static constexpr const char* DIMENSION_SETUP_SUFFIX = "-dimension-setup";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Save(const std::string& id) override;
    bool Has(const std::string& id) override;
    std::string Get(const std::string& id, const std::string& defaultValue) override;
    std::string GetVariant(const std::string& dimension) override;

private:
    // Set from the start, so GetVariant works even before Inject or without a bound parser.
    std::shared_ptr<IVariantDataParser> _variantDataParser = std::make_shared<PlainTextVariantDataParser>();
};

// Answers with the settings.
class DummyDimensionBypassService final : public IDimensionBypassService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // Without settings the answer is false.
    bool DimensionsEnabled() override { return _settings && _settings->DimensionsEnabled(); }

private:
    std::shared_ptr<IGoalsSettings> _settings;
};

class DimensionService final : public IDimensionService, public platform::di::IInjectable {
public:
    // Counted from the registration time; the limit itself is already outside the first session.
    static constexpr int kFirstSessionSeconds = 300;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::optional<std::vector<std::string>> GetDimensions() override;
    void SetupDimensions(IRemoteService& remote) override;
    std::string GetVariant(const std::string& dimension) override;
    // False when the server time or the user model is unavailable, so no dimension is set up on a
    // guess.
    bool IsFirstSession();

private:
    std::shared_ptr<server::ServerTimeController> _serverTimeController;
    std::shared_ptr<IDimensionBypassService> _dimensionBypassService;
    std::shared_ptr<IGoalsSettings> _settings;
    std::shared_ptr<ILocalPersistentDataService> _localPersistentDataService;
    std::shared_ptr<server::UserModel> _userModel;
};

// Both calls are fire-and-forget: their outcome is not used.
class RemoteService final : public IRemoteService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetupDimension(const std::string& dimension, const std::string& variant) override;
    void Reach(const std::string& goalId) override;

private:
    std::shared_ptr<IDimensionService> _dimensionService;
    std::shared_ptr<server::CallFactory> _callFactory;
};

} // namespace meta::goals
