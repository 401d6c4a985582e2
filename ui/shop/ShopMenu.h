#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/FireMenu.h"
#include "ui/framework/BaseWidget.h"
#include "ui/framework/ButtonBase.h"

#include <vector>

namespace ui {

class IShopMenuEventsListener;

// The shop: one vertical list of sections, the card packs among them. Other screens ask it to bring a
// section into view; while it is hidden the request waits for its next show, which starts at the top.
class ShopMenu : public FireMenu {
public:
    static constexpr float SCROLL_SECONDS = 0.2f;

    ShopMenu() = default;
    ShopMenu(const ShopMenu& other)
        : FireMenu(other), scrollRect(other.scrollRect), _cardsButton(other._cardsButton),
          _cardsContainer(other._cardsContainer)
    {
    }

    // Glides to the card packs.
    void FocusOnCards();
    // Centres `target` at once, glides to it while the shop is shown, or keeps it for the next show.
    void ScrollToTarget(platform::ui::RectTransform* target, bool instant);
    // A glide of the vertical position that centres `target` in the view, clamped to the list's ends,
    // with a back-out ease over the whole sequence.
    static platform::tween::Sequence ScrollToCenter(platform::ui::ScrollRect& scroll,
                                                    const platform::ui::RectTransform& target, float duration);

    void SetListener(IShopMenuEventsListener* listener);
    platform::ui::RectTransform* CardsContainer() const { return _cardsContainer.get(); }
    platform::ui::ScrollRect* Scroll() const { return scrollRect.get(); }
    platform::ui::RectTransform* PendingTarget() const { return _scrollTarget.get(); }
    const std::vector<platform::engine::Handle<BaseWidget>>& Elements() const { return _shopElements; }

    static void JsonFields(platform::json::FieldList<ShopMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("scrollRect", &ShopMenu::scrollRect);
        f.Field("_cardsButton", &ShopMenu::_cardsButton);
        f.Field("_cardsContainer", &ShopMenu::_cardsContainer);
    }

    platform::engine::Handle<platform::ui::ScrollRect> scrollRect;
    platform::engine::Handle<ButtonBase> _cardsButton;
    platform::engine::Handle<platform::ui::RectTransform> _cardsContainer;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PostShow() override;
    void TickInternal(float deltaTime) override;

private:
    std::vector<platform::engine::Handle<BaseWidget>> _shopElements;
    platform::engine::Handle<platform::ui::RectTransform> _scrollTarget;
    platform::tween::Sequence _scrollSequence;
    platform::engine::Event<>::Id _cardsListener = 0;
    bool _listeningCards = false;
};

} // namespace ui
