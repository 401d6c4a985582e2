/*
 * Stores a currency's save model as JSON text in the preferences and reads it back. Load and Save
 * both go through Prefs, which picks the injected preferences or those of the running application,
 * and both log an error instead of throwing when there are none.
 */
#include "game/currencies/core/CurrencyPersistenServiceToPreferences.h"

#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/json/JsonException.h"
#include "platform/json/JsonSerializer.h"

namespace game::currencies::core {

platform::di::NeedList CurrencyPersistenServiceToPreferences::Needs()
{
    return {platform::di::Need::Optional<platform::engine::Preferences>()};
}

void CurrencyPersistenServiceToPreferences::Inject(platform::di::Container& container)
{
    // Assigned only on success, so preferences set by hand survive a container that has none.
    if (auto prefs = container.TryResolve<platform::engine::Preferences>()) {
        _preferences = prefs;
    }
}

platform::engine::Preferences* CurrencyPersistenServiceToPreferences::Prefs() const
{
    if (_preferences) {
        return _preferences.get();
    }
    // Looked up at every call and not kept, because the application owns these preferences and may
    // end before this service.
    platform::engine::Application* app = platform::engine::Application::TryCurrent();
    return app != nullptr ? &app->Prefs() : nullptr;
}

CurrencySaveModel CurrencyPersistenServiceToPreferences::Load()
{
    CurrencySaveModel model;
    platform::engine::Preferences* prefs = Prefs();
    if (prefs == nullptr) {
        platform::engine::Log::Error("Currency: no preferences to read the currency from; it starts empty.");
        return model;
    }
    const std::string text = prefs->GetString(SAVE_KEY);
    if (text.empty()) {
        return model;
    }
    // Populate fills a second model, so text that fails halfway leaves no partial values in the
    // empty one returned from the catch.
    CurrencySaveModel read;
    try {
        platform::json::JsonSerializer().Populate(text, read);
    } catch (const platform::json::JsonException& e) {
        platform::engine::Log::Error(std::string("Currency: the preference \"") + SAVE_KEY +
                                     "\" is not a currency save model; it starts empty. " + e.what());
        return model;
    }
    return read;
}

void CurrencyPersistenServiceToPreferences::Save(const CurrencySaveModel& model)
{
    platform::engine::Preferences* prefs = Prefs();
    if (prefs == nullptr) {
        platform::engine::Log::Error("Currency: no preferences to write the currency to; it was not saved.");
        return;
    }
    prefs->SetString(SAVE_KEY, platform::json::JsonSerializer().Serialize(model));
}

} // namespace game::currencies::core
