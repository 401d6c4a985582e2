#pragma once

#include "game/currencies/CurrencySaveModel.h"
#include "game/currencies/ICurrencyPersistenceService.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace platform::engine {
class Preferences;
}

namespace game::currencies::core {

// Keeps one currency's save model as JSON text in the preferences. Every controller using it shares the
// one key, so it serves a single currency.
class CurrencyPersistenServiceToPreferences : public ICurrencyPersistenceService<CurrencySaveModel>,
                                              public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICurrencyPersistenceService<CurrencySaveModel>>;
    static constexpr const char* SAVE_KEY = "Save";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // The running application's preferences are used when none are set.
    void SetPreferences(std::shared_ptr<platform::engine::Preferences> preferences)
    {
        _preferences = std::move(preferences);
    }

    // An empty model when nothing is stored, and also, logged, when the stored text is not a save model.
    CurrencySaveModel Load() override;
    void Save(const CurrencySaveModel& model) override;

private:
    platform::engine::Preferences* Prefs() const;

    std::shared_ptr<platform::engine::Preferences> _preferences;
};

} // namespace game::currencies::core
