#pragma once

#include "kernel/pools/InternalPool.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Text.h"
#include "ui/framework/BaseWidget.h"
#include "ui/generators/GeneratorInfoWidget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class IGeneratorInfoWidgetEventsListener;

// A titled list of generator cards. Without showAll a locked card shows only when the card before it
// is unlocked, so the player sees every unlocked generator and the next one to buy.
class GeneratorsTabWidget : public BaseWidget, public platform::di::IInjectable {
public:
    using Predicate = std::function<bool(const game::generators::IGeneratorController&)>;

    GeneratorsTabWidget() = default;
    // A copy keeps the scene references; its pool and cards are its own.
    GeneratorsTabWidget(const GeneratorsTabWidget& other)
        : BaseWidget(other), IInjectable(other), _tabTitle(other._tabTitle), _container(other._container),
          _widgetTemplate(other._widgetTemplate)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetData(const std::string& tabNameKey, std::vector<game::generators::IGeneratorController*> generators,
                 IGeneratorInfoWidgetEventsListener* listener, bool showAll);
    void RefreshWidgets();
    GeneratorInfoWidget* GetFirstWidget(const Predicate& predicate) const;

    // The live cards in display order.
    std::vector<GeneratorInfoWidget*> Widgets() const;

    std::weak_ptr<platform::di::Container> _injectionContainer;
    platform::engine::Handle<platform::ui::Text> _tabTitle;
    platform::engine::Handle<platform::engine::Transform> _container;
    platform::engine::Handle<GeneratorInfoWidget> _widgetTemplate;

    static void JsonFields(platform::json::FieldList<GeneratorsTabWidget>& f)
    {
        f.Field("_tabTitle", &GeneratorsTabWidget::_tabTitle);
        f.Field("_container", &GeneratorsTabWidget::_container);
        f.Field("_widgetTemplate", &GeneratorsTabWidget::_widgetTemplate);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float deltaTime) override;

private:
    void SpawnWidgets();
    void DespawnWidgets();
    void RefreshVisibility();

    std::unique_ptr<kernel::InternalPool<GeneratorInfoWidget>> _pool;
    // Handles: the cards are scene objects and may go with the scene before this tab is disposed.
    std::vector<platform::engine::Handle<GeneratorInfoWidget>> _widgets;
    std::vector<game::generators::IGeneratorController*> _generators;
    IGeneratorInfoWidgetEventsListener* _listener = nullptr;
    bool _showAll = false;
};

} // namespace ui
