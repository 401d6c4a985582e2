/*
 * Declares the screen that walks through a pack's result and keeps three kinds of state: scene
 * widgets, injected services and the progress of the run. The widget handles are public and listed
 * in JsonFields, so they can be filled from scene data, and they are what the copy constructor
 * carries over. SetData takes the result in, and a press of the close button ends up in OnPress
 * just like one of the full-screen button. Between presses the run lives in _result,
 * _currentIndex, _currentModel and _animation, which read-only accessors expose.
 */
#pragma once

#include "meta/cards/CardPackOpeningResult.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"
#include "ui/cards/CardInfoWidget.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace game {
// Forward declarations are enough here because these types appear only inside std::shared_ptr or
// in references to one. Code that calls into them has to include their full headers.
class FireStaticModel;
}
namespace game::currencies {
class IResourcesEffectsService;
}
namespace kernel {
class IColorLibrary;
}
namespace meta {
class CardModel;
class ICardsService;
}
namespace server::assets {
class IAssetProvider;
}
namespace server::gamedata {
class IGameStaticModel;
}

namespace ui {

// The cards a pack gave, one at a time: each comes in and fills its bar level by level; a press finishes
// the card's animation or moves on, and the press after the last card commits the levels and closes.
class GachaPrizesMenu : public FireMenu {
public:
    // Half the reference width: how far a card recycled into gems slides away.
    static constexpr float HALF_SCREEN_WIDTH = 540.0f;

    GachaPrizesMenu() = default;
    // Copies the base and the scene handles only. Services, onClosed, the result, the index, the
    // current model and the animation keep their defaults, so a copy starts with no run in
    // progress and needs its own injection and SetData. A new widget field must be added to this
    // list as well as to JsonFields, or copies will silently hold an empty handle. Declaring this
    // constructor also suppresses the implicit move constructor, so moving a screen copies it
    // through here.
    GachaPrizesMenu(const GachaPrizesMenu& other)
        : FireMenu(other), _topBackground(other._topBackground), _bottomBackground(other._bottomBackground),
          _packIcon(other._packIcon), _titleLabel(other._titleLabel), _cardsAmount(other._cardsAmount),
          _fragmentsLabel(other._fragmentsLabel), _cardInfoWidget(other._cardInfoWidget),
          _gemsDescription(other._gemsDescription), _gemsAmount(other._gemsAmount), _card(other._card),
          _descriptionTab(other._descriptionTab), _cardsAmountTab(other._cardsAmountTab),
          _fragmentsTab(other._fragmentsTab), _gemsIcon(other._gemsIcon), _gemsInfoTab(other._gemsInfoTab),
          _touchToContinueLabel(other._touchToContinueLabel), _showParticles(other._showParticles)
    {
    }

    static platform::di::NeedList Needs();
    // Forwards to the static list, so the needs can be read both from the type and through a base
    // reference to an instance.
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // A direct way to hand services over without a container. It has no slot for _gameStaticModel
    // or _assetProvider, so a caller cannot supply those two through it.
    struct Services {
        std::shared_ptr<meta::ICardsService> cards;
        std::shared_ptr<game::FireStaticModel> staticModel;
        std::shared_ptr<game::currencies::IResourcesEffectsService> effects;
        std::shared_ptr<kernel::IColorLibrary> colors;
    };
    void InjectServices(Services services);

    void SetData(const meta::CardPackOpeningResult& result);
    // The press of the full-screen button.
    void OnPress();
    int CurrentIndex() const { return _currentIndex; }
    bool TouchEnabled() const { return _touchEnabled; }
    // Returned by reference to the member, so a reference kept by the caller follows the screen to
    // its next card; copy the pointer to hold on to one model. It is null until a model has been
    // set.
    const std::shared_ptr<meta::CardModel>& CurrentModel() const { return _currentModel; }
    const meta::CardPackOpeningResult& Result() const { return _result; }
    const platform::tween::Sequence& Animation() const { return _animation; }
    // A plain pointer looked up through the handle on each call, so it is null when no widget is
    // bound. Test it before use.
    CardInfoWidget* Card() const { return _cardInfoWidget.get(); }

    // Runs once after the screen has hidden, when set.
    std::function<void()> onClosed;

    platform::engine::Handle<platform::ui::Image> _topBackground;
    platform::engine::Handle<platform::ui::Image> _bottomBackground;
    platform::engine::Handle<platform::ui::Image> _packIcon;
    platform::engine::Handle<platform::ui::Text> _titleLabel;
    platform::engine::Handle<platform::ui::Text> _cardsAmount;
    platform::engine::Handle<platform::ui::Text> _fragmentsLabel;
    platform::engine::Handle<CardInfoWidget> _cardInfoWidget;
    platform::engine::Handle<platform::ui::Text> _gemsDescription;
    platform::engine::Handle<platform::ui::Text> _gemsAmount;
    platform::engine::Handle<platform::ui::CanvasGroup> _card;
    platform::engine::Handle<platform::ui::CanvasGroup> _descriptionTab;
    platform::engine::Handle<platform::ui::CanvasGroup> _cardsAmountTab;
    platform::engine::Handle<platform::ui::CanvasGroup> _fragmentsTab;
    platform::engine::Handle<platform::ui::CanvasGroup> _gemsIcon;
    platform::engine::Handle<platform::ui::CanvasGroup> _gemsInfoTab;
    platform::engine::Handle<platform::ui::Text> _touchToContinueLabel;
    std::vector<platform::engine::Handle<platform::engine::ParticleSystem>> _showParticles;

    // The strings are the keys of the serialized layout, so renaming a member must leave its key
    // alone or the saved value no longer finds its field. The list names the same seventeen
    // handles as the copy constructor, after the fields of the base.
    static void JsonFields(platform::json::FieldList<GachaPrizesMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_topBackground", &GachaPrizesMenu::_topBackground);
        f.Field("_bottomBackground", &GachaPrizesMenu::_bottomBackground);
        f.Field("_packIcon", &GachaPrizesMenu::_packIcon);
        f.Field("_titleLabel", &GachaPrizesMenu::_titleLabel);
        f.Field("_cardsAmount", &GachaPrizesMenu::_cardsAmount);
        f.Field("_fragmentsLabel", &GachaPrizesMenu::_fragmentsLabel);
        f.Field("_cardInfoWidget", &GachaPrizesMenu::_cardInfoWidget);
        f.Field("_gemsDescription", &GachaPrizesMenu::_gemsDescription);
        f.Field("_gemsAmount", &GachaPrizesMenu::_gemsAmount);
        f.Field("_card", &GachaPrizesMenu::_card);
        f.Field("_descriptionTab", &GachaPrizesMenu::_descriptionTab);
        f.Field("_cardsAmountTab", &GachaPrizesMenu::_cardsAmountTab);
        f.Field("_fragmentsTab", &GachaPrizesMenu::_fragmentsTab);
        f.Field("_gemsIcon", &GachaPrizesMenu::_gemsIcon);
        f.Field("_gemsInfoTab", &GachaPrizesMenu::_gemsInfoTab);
        f.Field("_touchToContinueLabel", &GachaPrizesMenu::_touchToContinueLabel);
        f.Field("_showParticles", &GachaPrizesMenu::_showParticles);
    }

protected:
    // Replaces the inherited close behaviour: the close button cannot skip the remaining cards,
    // because it counts as an ordinary press.
    void OnCloseButtonClicked() override { OnPress(); }
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;
    void PostShow() override;
    void PostHide() override;
    void TickInternal(float deltaTime) override;

private:
    void ShowCurrentCard();
    void Finish();
    void AppendProgressPart(platform::tween::Sequence& sequence, const std::shared_ptr<meta::CardModel>& live, int won);
    platform::tween::Sequence GemsPart(const std::string& cardId);
    int Won(const std::map<std::string, int32_t>& table, const std::string& cardId) const;

    // These are shared pointers that start null and are not taken over by a copy, so each instance
    // depends on its own injection.
    std::shared_ptr<meta::ICardsService> _cardsService;
    std::shared_ptr<game::FireStaticModel> _staticModel;
    std::shared_ptr<server::gamedata::IGameStaticModel> _gameStaticModel;
    std::shared_ptr<game::currencies::IResourcesEffectsService> _effectsService;
    std::shared_ptr<kernel::IColorLibrary> _colorLibrary;
    std::shared_ptr<server::assets::IAssetProvider> _assetProvider;
    // Starts off, and is off in a copied screen too, because the copy constructor leaves it out.
    bool _touchEnabled = false;
    glm::vec2 _cardPosition{0.0f};
    // Held by value, so the screen does not depend on how long the object passed to SetData lives.
    meta::CardPackOpeningResult _result;
    int _currentIndex = 0;
    std::shared_ptr<meta::CardModel> _currentModel;
    // Kept as a member so that a later press can still reach the animation an earlier call
    // started.
    platform::tween::Sequence _animation;
};

} // namespace ui
