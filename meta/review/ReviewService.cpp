/*
 * Decides whether the player may be asked for a review, and acts on the answer. A request first
 * reloads the stored flag, then stops if a review was already accepted, a tutorial is running or
 * no popup service is bound. Otherwise the popup gets two callbacks: acceptance is stored before
 * the store page opens, while rejection only reaches the listener.
 */
#include "meta/review/ReviewService.h"

#include "kernel/GameSettings.h"
#include "meta/tutorials/ITutorialsService.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/StorePageOpener.h"
#include "server/UserModel.h"

namespace meta {

using platform::engine::Log;

namespace {
platform::engine::Preferences* Prefs()
{
    auto* app = platform::engine::Application::TryCurrent();
    return app ? &app->Prefs() : nullptr;
}
} // namespace

platform::di::NeedList ReviewService::Needs()
{
    using platform::di::Need;
    return {Need::Optional<tutorials::Primary::ITutorialsService>(), Need::Optional<kernel::GameSettings>(), Need::Optional<server::UserModel>(),
            Need::Optional<review::Secondary::IReviewPopupService>(), Need::Optional<review::Secondary::IReviewPopupEventsListener>()};
}

void ReviewService::Inject(platform::di::Container& container)
{
    _tutorialService = container.TryResolve<tutorials::Primary::ITutorialsService>();
    _gameSettings = container.TryResolve<kernel::GameSettings>();
    _userModel = container.TryResolve<server::UserModel>();
    reviewPopupService = container.TryResolve<review::Secondary::IReviewPopupService>();
    _listener = container.TryResolve<review::Secondary::IReviewPopupEventsListener>();
}

// Runs only from AskForReview, so HasReviewed() gives false until the first request has read the
// preference.
void ReviewService::Load()
{
    auto* prefs = Prefs();
    // With no preferences to read, the player counts as not having reviewed, whatever an earlier
    // acceptance set in memory.
    if (!prefs) {
        _hasReviewed = false;
        return;
    }
    if (!prefs->HasKey(HAS_REVIEWED_KEY)) {
        _hasReviewed = false;
        prefs->SetString(HAS_REVIEWED_KEY, "False");
        prefs->FlushIfChanged();
        return;
    }
    const std::string text = prefs->GetString(HAS_REVIEWED_KEY);
    // The match is exact and case-sensitive: "True" gives true, while "true" or "1" gives false
    // and is logged below.
    _hasReviewed = text == "True";
    if (!_hasReviewed && text != "False")
        Log::Error("#Review# " + std::string(HAS_REVIEWED_KEY) + " holds \"" + text + "\", not True or False; read as False");
}

void ReviewService::AskForReview()
{
    Load();
    if (_hasReviewed) {
        Log::Info("#Review# User has already reviewed the game. Ignoring review request.");
        return;
    }
    // Nothing is recorded or queued here, so the caller has to ask again once the tutorial is
    // over.
    if (_tutorialService && _tutorialService->IsAnyTutorialRunning()) return;
    if (!reviewPopupService) return;
    // The popup may hold the callbacks for as long as it likes; a weak reference keeps them from
    // prolonging the service's life, and an answer that comes after it is gone does nothing.
    std::weak_ptr<ReviewService> weak = weak_from_this();
    reviewPopupService->ShowPopup(
        [weak] {
            if (auto self = weak.lock()) self->OnAccepted();
        },
        [weak] {
            if (auto self = weak.lock())
                if (self->_listener) self->_listener->OnReviewRejected();
        });
}

void ReviewService::OnAccepted()
{
    _hasReviewed = true;
    // Stored and flushed before the store page opens, since opening it can take the player out of
    // the game.
    if (auto* prefs = Prefs()) {
        prefs->SetString(HAS_REVIEWED_KEY, "True");
        prefs->FlushIfChanged();
    }
    if (_gameSettings) platform::sdk::StorePageOpener::Shared()->OpenURL(_gameSettings->URL_GOOGLE_PLAY);
    if (_listener) _listener->OnReviewAccepted();
}

} // namespace meta
