/*
 * Declares the panel that shows one card over the collection, with its state flags and the parts
 * it animates. The handles are filled from JSON, while the sound service comes from the container
 * or from SetSoundService. A caller gives it a card with SetData, then uses Show and Hide, and
 * pairs SubscribeToEvents with UnSubscribeToEvents for the back button.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/cards/CardInfoWidget.h"
#include "ui/framework/ButtonBase.h"

#include <memory>

namespace kernel {
class ISoundService;
}
namespace meta {
struct CardStaticModel;
}

namespace ui {

// The card panel over the collection: it flips in and out, and ignores requests while it moves.
class CardCollectionInfoWidget : public platform::engine::Component, public platform::di::IInjectable {
public:
    static constexpr float BOUNCINESS = 1.7f;
    // Length of each scale and fade tween; scale and fade are joined, so they run side by side.
    static constexpr float SECONDS = 0.2f;

    CardCollectionInfoWidget() = default;
    // Copies the part handles only. The sound service, the running sequence, the listener id and
    // the flags start fresh, so a copy must be injected and subscribed by itself.
    CardCollectionInfoWidget(const CardCollectionInfoWidget& other)
        : Component(other), IInjectable(other), _backButton(other._backButton), _background(other._background),
          _content(other._content), _starInfoWidget(other._starInfoWidget)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void SetSoundService(std::shared_ptr<kernel::ISoundService> sounds) { _soundService = std::move(sounds); }

    void SetData(const meta::CardStaticModel& card);
    void Show();
    void Hide();
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    // True from the start of Show until the closing sequence ends; read it with IsTransitioning to
    // tell an open panel from a moving one.
    bool IsVisible() const { return _isVisible; }
    bool IsTransitioning() const { return _isTransitioning; }
    // Null when the handle points to no widget.
    CardInfoWidget* Card() const { return _starInfoWidget.get(); }

    platform::engine::Handle<ButtonBase> _backButton;
    platform::engine::Handle<platform::ui::CanvasGroup> _background;
    platform::engine::Handle<platform::ui::CanvasGroup> _content;
    platform::engine::Handle<CardInfoWidget> _starInfoWidget;

    static void JsonFields(platform::json::FieldList<CardCollectionInfoWidget>& f)
    {
        f.Field("_backButton", &CardCollectionInfoWidget::_backButton);
        f.Field("_background", &CardCollectionInfoWidget::_background);
        f.Field("_content", &CardCollectionInfoWidget::_content);
        f.Field("_starInfoWidget", &CardCollectionInfoWidget::_starInfoWidget);
    }

private:
    void PlayFlipSound() const;

    std::shared_ptr<kernel::ISoundService> _soundService;
    platform::tween::Sequence _sequence;
    // Meaningful only while _listening is true; it is the id that UnSubscribeToEvents removes.
    platform::engine::Event<>::Id _backListener = 0;
    bool _listening = false;
    bool _isVisible = false;
    bool _isTransitioning = false;
};

} // namespace ui
