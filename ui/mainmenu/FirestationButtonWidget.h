#pragma once

#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/framework/BaseWidget.h"

#include <memory>

namespace game::stations {
class IFireStationsSystem;
}
namespace scene {
class ICameraService;
}

namespace ui {

// The main screen's station button: the number of the district whose station the camera is nearest
// to, with a short punch of its icon when that number changes.
class FirestationButtonWidget : public BaseWidget, public platform::di::IInjectable {
public:
    static constexpr float PUNCH = 0.1f;
    static constexpr float PUNCH_SECONDS = 0.2f;

    FirestationButtonWidget() = default;
    FirestationButtonWidget(const FirestationButtonWidget& other)
        : BaseWidget(other), _icon(other._icon), _text(other._text)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<game::stations::IFireStationsSystem> stations,
                            std::shared_ptr<scene::ICameraService> camera);

    void Refresh();
    void ChangeToStation(int stationNumber);
    int LastStation() const { return _lastStation; }

    static void JsonFields(platform::json::FieldList<FirestationButtonWidget>& f)
    {
        f.Field("_icon", &FirestationButtonWidget::_icon);
        f.Field("_text", &FirestationButtonWidget::_text);
    }

    platform::engine::Handle<platform::ui::RectTransform> _icon;
    platform::engine::Handle<platform::ui::Text> _text;

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    std::shared_ptr<game::stations::IFireStationsSystem> _fireStationsSystem;
    std::shared_ptr<scene::ICameraService> _cameraService;
    // The scene's label reads 1, so the first district needs no change.
    int _lastStation = 1;
};

} // namespace ui
