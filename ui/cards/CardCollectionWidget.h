/*
 * Declares the grid cell for one card: the parts and material names loaded from JSON, the services
 * it is injected with, and the card it currently shows. BaseWidget calls the protected Internal
 * methods for set-up, subscription and clean-up. The owner sets a listener and calls SetData, and
 * can then read the model, the card and the locked flag. The locked flag also feeds the tags of a
 * UI dump.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDump.h"
#include "ui/cards/CardProgressBar.h"
#include "ui/framework/BaseWidget.h"
#include "ui/framework/ButtonBase.h"

#include <memory>
#include <string>
#include <vector>

namespace kernel {
class IColorLibrary;
}
namespace meta {
class CardModel;
class ICardsService;
struct CardStaticModel;
}
namespace server::assets {
class IAssetProvider;
}

namespace ui {

class ICardsCollectionMenuEventsListener;

// One card of a collection grid: greyed while not owned; owned cards move to the front of their grid.
class CardCollectionWidget : public BaseWidget, public platform::di::IInjectable, public platform::ui::IUiDumpTags {
public:
    // Scale at the first moment of a tap; the tween then returns to full size within TAP_SECONDS.
    static constexpr float TAP_SCALE_FROM = 0.9f;
    static constexpr float TAP_SECONDS = 0.15f;

    CardCollectionWidget() = default;
    // Copies what JSON sets up: part handles, materials and backgrounds. Services, listener, card,
    // model and flags are left at their defaults, so a copy needs its own injection, SetListener
    // and SetData.
    CardCollectionWidget(const CardCollectionWidget& other)
        : BaseWidget(other), IInjectable(other), IUiDumpTags(other), _button(other._button),
          _background(other._background), _icon(other._icon), _levelTab(other._levelTab),
          _levelLabel(other._levelLabel), _name(other._name), _description(other._description),
          _progressBar(other._progressBar), _regularMaterial(other._regularMaterial),
          _greyscaleMaterial(other._greyscaleMaterial), _rarityBackgrounds(other._rarityBackgrounds)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // Sets two of the three services by hand in place of Inject; the asset provider keeps its
    // present value. Call it before SetData, which cannot find a card without the cards service.
    void InjectDependencies(std::shared_ptr<meta::ICardsService> cards, std::shared_ptr<kernel::IColorLibrary> colors)
    {
        _cardsService = std::move(cards);
        _colorLibrary = std::move(colors);
    }

    // The pointer is not owned. The listener must outlive the widget or be replaced with null
    // before it goes.
    void SetListener(ICardsCollectionMenuEventsListener* listener) { _listener = listener; }
    // False, with the error naming the card, when the cards service has no such card.
    bool SetData(const std::shared_ptr<const meta::CardStaticModel>& card);
    void SetLocked(bool locked);
    bool IsLocked() const { return _locked; }
    // Null before the first SetData, after a failed one and after disposal.
    const std::shared_ptr<meta::CardModel>& Model() const { return _cardModel; }
    // Unlike Model(), this may be set after a failed SetData, as the record is stored before the
    // lookup.
    const std::shared_ptr<const meta::CardStaticModel>& Card() const { return _card; }
    ButtonBase* Button() const { return _button.get(); }
    // The short text: the card's bonus now, blank-padded (no bonus: an empty argument).
    static std::string ShortDescription(const meta::CardStaticModel& card, const meta::ICardsService* cards);
    // Adds to the list without clearing it, so tags already collected stay.
    void AppendDumpTags(std::vector<std::string>& tags) const override
    {
        if (_locked) tags.emplace_back("locked");
    }

    platform::engine::Handle<ButtonBase> _button;
    platform::engine::Handle<platform::ui::Image> _background;
    platform::engine::Handle<platform::ui::Image> _icon;
    platform::engine::Handle<platform::ui::Image> _levelTab;
    platform::engine::Handle<platform::ui::Text> _levelLabel;
    platform::engine::Handle<platform::ui::Text> _name;
    platform::engine::Handle<platform::ui::Text> _description;
    platform::engine::Handle<CardProgressBar> _progressBar;
    // Material for an owned card, applied to background and icon; _greyscaleMaterial takes its
    // place while locked.
    std::string _regularMaterial;
    std::string _greyscaleMaterial;
    // Indexed by card tier, so the order of the names in JSON matters: the first is for tier 0.
    std::vector<std::string> _rarityBackgrounds;

    // The string keys are the names read from the data; renaming one here breaks the layouts that
    // use it.
    static void JsonFields(platform::json::FieldList<CardCollectionWidget>& f)
    {
        f.Field("_button", &CardCollectionWidget::_button);
        f.Field("_background", &CardCollectionWidget::_background);
        f.Field("_icon", &CardCollectionWidget::_icon);
        f.Field("_levelTab", &CardCollectionWidget::_levelTab);
        f.Field("_levelLabel", &CardCollectionWidget::_levelLabel);
        f.Field("_name", &CardCollectionWidget::_name);
        f.Field("_description", &CardCollectionWidget::_description);
        f.Field("_progressBar", &CardCollectionWidget::_progressBar);
        f.Field("_regularMaterial", &CardCollectionWidget::_regularMaterial);
        f.Field("_greyscaleMaterial", &CardCollectionWidget::_greyscaleMaterial);
        f.Field("_rarityBackgrounds", &CardCollectionWidget::_rarityBackgrounds);
    }

protected:
    void InitializeInternal() override;
    // Forgets the card and clears the locked flag, so the widget can be given another card later.
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    void OnTapped();

    std::shared_ptr<meta::ICardsService> _cardsService;
    std::shared_ptr<kernel::IColorLibrary> _colorLibrary;
    std::shared_ptr<server::assets::IAssetProvider> _assetProvider;
    // Raw and null by default; OnTapped tests it before use.
    ICardsCollectionMenuEventsListener* _listener = nullptr;
    std::shared_ptr<const meta::CardStaticModel> _card;
    // Shared with the cards service's controller, so level changes made there are seen here, but
    // the labels change only on the next SetData.
    std::shared_ptr<meta::CardModel> _cardModel;
    platform::engine::Event<>::Id _tapListener = 0;
    // Tells whether _tapListener holds a live id; without it, removal could be tried with an id
    // never given out.
    bool _listening = false;
    bool _locked = false;
};

} // namespace ui
