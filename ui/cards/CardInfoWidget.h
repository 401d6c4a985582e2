/*
 * Declares the large view of a single card, which joins its own labels and images with a progress
 * bar and a bonus widget. JSON supplies the part handles and material names, and the container
 * supplies the services. SetData must succeed before Refresh has any effect, because Refresh works
 * on the model SetData stored. The controller is kept beside the model, as it also gives access to
 * the bonus.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDump.h"
#include "ui/cards/CardBonusWidget.h"
#include "ui/cards/CardProgressBar.h"

#include <memory>
#include <string>

namespace kernel {
class IColorLibrary;
}
namespace meta {
class CardController;
class CardModel;
class ICardsService;
struct CardStaticModel;
}
namespace server::assets {
class IAssetProvider;
}

namespace ui {

// The large card panel: picture, tier, level, long text, progress and bonus of one card.
class CardInfoWidget : public platform::engine::Component,
                       public platform::di::IInjectable,
                       public platform::ui::IUiDumpTags {
public:
    CardInfoWidget() = default;
    // Takes over the layout only: handles and material names. Services, controller, model and the
    // locked flag stay at their defaults, so a copy shows no card of its own until it is injected
    // and given data.
    CardInfoWidget(const CardInfoWidget& other)
        : Component(other), IInjectable(other), IUiDumpTags(other), _background(other._background), _icon(other._icon),
          _levelTab(other._levelTab), _levelLabel(other._levelLabel), _name(other._name),
          _description(other._description), _progressBar(other._progressBar),
          _cardBonusWidget(other._cardBonusWidget), _rarityTab(other._rarityTab), _rarity(other._rarity),
          _regularMaterial(other._regularMaterial), _greyscaleMaterial(other._greyscaleMaterial)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // An alternative to Inject for two services. It leaves the asset provider as it was, and does
    // not redraw a card already shown.
    void InjectDependencies(std::shared_ptr<meta::ICardsService> cards, std::shared_ptr<kernel::IColorLibrary> colors)
    {
        _cardsService = std::move(cards);
        _colorLibrary = std::move(colors);
    }

    // False, with the error naming the card, when the cards service has no such card.
    bool SetData(const meta::CardStaticModel& card);
    // Changes materials and the flag only; the level tab is shown or hidden by SetData and
    // Refresh.
    void SetLocked(bool locked);
    // For use after the model's level or fragments change. It passes the call on to the bar and
    // the bonus widget, each of which reads its own stored model.
    void Refresh();
    // Null when the layout has no bar; callers must test it.
    CardProgressBar* ProgressBar() const { return _progressBar.get(); }
    // Null before the first SetData and after one that failed.
    const std::shared_ptr<meta::CardModel>& Model() const { return _cardModel; }
    // Holds the value of the last SetLocked call, which SetData makes from the level; false by
    // default, even with no card.
    bool IsLocked() const { return _locked; }
    // locked while greyed.
    void AppendDumpTags(std::vector<std::string>& tags) const override
    {
        if (_locked) tags.emplace_back("locked");
    }

    platform::engine::Handle<platform::ui::Image> _background;
    platform::engine::Handle<platform::ui::Image> _icon;
    platform::engine::Handle<platform::ui::Image> _levelTab;
    platform::engine::Handle<platform::ui::Text> _levelLabel;
    platform::engine::Handle<platform::ui::Text> _name;
    platform::engine::Handle<platform::ui::Text> _description;
    // Optional: the code tests this handle and _cardBonusWidget before each use, so a layout may
    // leave either out.
    platform::engine::Handle<CardProgressBar> _progressBar;
    platform::engine::Handle<CardBonusWidget> _cardBonusWidget;
    platform::engine::Handle<platform::ui::Image> _rarityTab;
    platform::engine::Handle<platform::ui::Text> _rarity;
    // Used with _greyscaleMaterial for background, icon and rarity tab. The progress bar has
    // separate names of its own.
    std::string _regularMaterial;
    std::string _greyscaleMaterial;

    // Each key must match the layout data. A new part needs a line here and one in the copy
    // constructor, or it is lost on load or on copy.
    static void JsonFields(platform::json::FieldList<CardInfoWidget>& f)
    {
        f.Field("_background", &CardInfoWidget::_background);
        f.Field("_icon", &CardInfoWidget::_icon);
        f.Field("_levelTab", &CardInfoWidget::_levelTab);
        f.Field("_levelLabel", &CardInfoWidget::_levelLabel);
        f.Field("_name", &CardInfoWidget::_name);
        f.Field("_description", &CardInfoWidget::_description);
        f.Field("_progressBar", &CardInfoWidget::_progressBar);
        f.Field("_cardBonusWidget", &CardInfoWidget::_cardBonusWidget);
        f.Field("_rarityTab", &CardInfoWidget::_rarityTab);
        f.Field("_rarity", &CardInfoWidget::_rarity);
        f.Field("_regularMaterial", &CardInfoWidget::_regularMaterial);
        f.Field("_greyscaleMaterial", &CardInfoWidget::_greyscaleMaterial);
    }

private:
    std::shared_ptr<meta::ICardsService> _cardsService;
    std::shared_ptr<kernel::IColorLibrary> _colorLibrary;
    std::shared_ptr<server::assets::IAssetProvider> _assetProvider;
    // Replaced on each SetData, even a failed one, so it never belongs to an earlier card.
    std::shared_ptr<meta::CardController> _cardController;
    // Taken from _cardController and shared with the progress bar, so both read the same level.
    std::shared_ptr<meta::CardModel> _cardModel;
    bool _locked = false;
};

} // namespace ui
