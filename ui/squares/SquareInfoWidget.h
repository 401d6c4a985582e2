/*
 * Declares a square's card as a parent widget with two alternative contents, each holding its own
 * buy button and a shared kind of income display. The parent forwards lifecycle calls, data, the
 * listener and ticks to both contents, and its refresh makes one of them visible. Square and
 * listener pointers are borrowed throughout, so their owners must keep them alive while the
 * widgets can still use them. Expected order is initialize, set the listener and data, then
 * refresh after each change to the square.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/buttons/BuyButton.h"
#include "ui/framework/BaseWidget.h"
#include "ui/generators/GeneratorProgressBarWidget.h"
#include "ui/squares/ISquareMenuEventsListener.h"

#include <memory>
#include <set>
#include <string>

namespace game::generators {
class IGeneratorController;
}
namespace server::assets {
class IAssetProvider;
}

namespace ui {

// A square's income per second and what its next level adds.
class SquareBonusWidget : public platform::engine::Component {
public:
    platform::engine::Handle<platform::ui::Text> _currentLabel;
    platform::engine::Handle<platform::ui::Text> _nextLabel;

    // Stores the pointer without redrawing; the labels change on the next Refresh.
    void SetData(game::squares::SquareController* square) { _square = square; }
    void Refresh();

    static void JsonFields(platform::json::FieldList<SquareBonusWidget>& f)
    {
        f.Field("_currentLabel", &SquareBonusWidget::_currentLabel);
        f.Field("_nextLabel", &SquareBonusWidget::_nextLabel);
    }

private:
    // Borrowed. While it is null, Refresh leaves the labels untouched.
    game::squares::SquareController* _square = nullptr;
};

// The card of a square still to be bought: what it would earn and its unlock price.
class SquareInfoLockedContent : public BaseWidget {
public:
    platform::engine::Handle<SquareBonusWidget> _bonusWidget;
    platform::engine::Handle<BuyButton> _unlockButton;

    void SetListener(ISquareInfoWidgetEventsListener* listener) { _listener = listener; }
    void SetData(game::squares::SquareController* square);
    void Refresh();
    // Show and Hide switch the game object on and off and refresh nothing, so the card calls
    // Refresh after Show.
    void Show();
    void Hide();
    // Looked up through the square's progress on each call instead of being cached; null without a
    // square or without progress.
    game::generators::IGeneratorController* Generator() const;
    BuyButton* UnlockButton() const { return _unlockButton.get(); }

    static void JsonFields(platform::json::FieldList<SquareInfoLockedContent>& f)
    {
        f.Field("_bonusWidget", &SquareInfoLockedContent::_bonusWidget);
        f.Field("_unlockButton", &SquareInfoLockedContent::_unlockButton);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void OnUnlockClicked();

    game::squares::SquareController* _square = nullptr;
    // Borrowed and may be null, in which case an unlock still happens but is not reported.
    ISquareInfoWidgetEventsListener* _listener = nullptr;
    // Meaningful only while _listening is true; the zero is just a starting value.
    platform::engine::Event<>::Id _clickId = 0;
    bool _listening = false;
};

// The card of a bought square: level, tier icon and progress, income, and its upgrade button, whose
// last click makes the bar shine a second later.
class SquareInfoUnlockedContent : public BaseWidget, public platform::di::IInjectable {
public:
    // Seconds between the last accepted upgrade click and the shine.
    static constexpr float UPGRADE_FX_DELAY = 1.0f;

    SquareInfoUnlockedContent() = default;
    // Copies the layout handles and leaves out everything gathered at run time. The subscription
    // flag must start false: a copied true would make the new widget skip subscribing and later
    // try to remove a listener by the other widget's id. The asset provider is not copied either,
    // so a copy needs its own Inject.
    SquareInfoUnlockedContent(const SquareInfoUnlockedContent& other)
        : BaseWidget(other), IInjectable(other), _icon(other._icon), _levelLabel(other._levelLabel),
          _progressBarWidget(other._progressBarWidget), _bonusWidget(other._bonusWidget),
          _upgradeButton(other._upgradeButton), _maxTab(other._maxTab)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Optional service used to turn an icon name into a sprite. It is left out of JsonFields
    // because it comes from the container.
    std::shared_ptr<server::assets::IAssetProvider> _assetProvider;
    platform::engine::Handle<platform::ui::Image> _icon;
    platform::engine::Handle<platform::ui::Text> _levelLabel;
    platform::engine::Handle<GeneratorProgressBarWidget> _progressBarWidget;
    platform::engine::Handle<SquareBonusWidget> _bonusWidget;
    platform::engine::Handle<BuyButton> _upgradeButton;
    // Shown in place of the upgrade button once the generator is at its top level.
    platform::engine::Handle<platform::engine::GameObject> _maxTab;

    void SetListener(ISquareInfoWidgetEventsListener* listener) { _listener = listener; }
    void SetData(game::squares::SquareController* square);
    void Refresh();
    void Show();
    void Hide();
    game::generators::IGeneratorController* Generator() const;
    BuyButton* UpgradeButton() const { return _upgradeButton.get(); }
    // Before the first upgrade both this and HasTriggeredUpgradeFx are false. A click makes this
    // one true, and the shine then swaps the two, so they are not true together.
    bool IsWaitingUpgradeFx() const { return _isWaitingUpgradeFx; }
    // Stays true after the shine until the next accepted upgrade click resets it.
    bool HasTriggeredUpgradeFx() const { return _hasTriggeredUpgradeFx; }
    // Slightly negative after a shine, since the countdown stops on the first tick below zero and
    // is not reset there.
    float TimeLeftForUpgradeFx() const { return _timeLeftForUpgradeFx; }

    static void JsonFields(platform::json::FieldList<SquareInfoUnlockedContent>& f)
    {
        f.Field("_icon", &SquareInfoUnlockedContent::_icon);
        f.Field("_levelLabel", &SquareInfoUnlockedContent::_levelLabel);
        f.Field("_progressBarWidget", &SquareInfoUnlockedContent::_progressBarWidget);
        f.Field("_bonusWidget", &SquareInfoUnlockedContent::_bonusWidget);
        f.Field("_upgradeButton", &SquareInfoUnlockedContent::_upgradeButton);
        f.Field("_maxTab", &SquareInfoUnlockedContent::_maxTab);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void OnUpgradeClicked();

    // Borrowed, and replaced by every SetData, including with null.
    game::squares::SquareController* _square = nullptr;
    ISquareInfoWidgetEventsListener* _listener = nullptr;
    float _timeLeftForUpgradeFx = 0.0f;
    bool _isWaitingUpgradeFx = false;
    bool _hasTriggeredUpgradeFx = false;
    // Icon names already reported missing, so a refresh does not repeat the error.
    std::set<std::string> _missingIcons;
    platform::engine::Event<>::Id _clickId = 0;
    // Guards against double subscription and tells unsubscribe whether _clickId can be used.
    bool _listening = false;
};

// The square screen's card: the locked or the unlocked content, whichever the square needs.
class SquareInfoWidget : public BaseWidget {
public:
    // Either handle may be empty; the card then works with the content it has, and the matching
    // button getter returns null.
    platform::engine::Handle<SquareInfoUnlockedContent> _unlockedContent;
    platform::engine::Handle<SquareInfoLockedContent> _lockedContent;

    void SetListener(ISquareInfoWidgetEventsListener* listener);
    // Also refreshes, unlike SetData on the two contents, so the right content is visible when it
    // returns.
    void SetData(game::squares::SquareController* square);
    void Refresh();
    BuyButton* UpgradeButton() const;
    BuyButton* UnlockButton() const;
    game::squares::SquareController* Square() const { return _square; }

    static void JsonFields(platform::json::FieldList<SquareInfoWidget>& f)
    {
        f.Field("_unlockedContent", &SquareInfoWidget::_unlockedContent);
        f.Field("_lockedContent", &SquareInfoWidget::_lockedContent);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    // Kept here as well as in both contents, because the card needs the square's progress to
    // choose between them.
    game::squares::SquareController* _square = nullptr;
    ISquareInfoWidgetEventsListener* _listener = nullptr;
};

} // namespace ui
