#pragma once

#include "game/squares/ISquareView.h"
#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace scene {

// A square's scene view: its number and initial level, the building views under it, and the points on
// its direct children.
class SquareView : public platform::engine::Component, public game::squares::ISquareView {
public:
    int _number = 0;
    int _initialLevel = 0;

    static void JsonFields(platform::json::FieldList<SquareView>& f)
    {
        f.Field("_number", &SquareView::_number);
        f.Field("_initialLevel", &SquareView::_initialLevel);
    }

    int Number() const override { return _number; }
    int InitialLevel() const override { return _initialLevel; }
    std::vector<game::buildings::IBuildingView*> Buildings() const override;
    std::string Id() const override;
    std::vector<IPointView*> Points() const override;
    void Initialize() override {}
    void Dispose() override {}
    void Show(game::squares::SquareController&) override {}
    void ShowUpgradeIndicator() override { _indicatorShown = true; }
    void HideUpgradeIndicator() override { _indicatorShown = false; }
    void OnSquareUnlocked(game::squares::SquareController&) override {}
    void OnSquareLocked(game::squares::SquareController&) override {}
    void OnSquareLevelUp(game::squares::SquareController&, int) override {}
    void OnSquareTierChanged(game::squares::SquareController&, int) override {}

    bool IsUpgradeIndicatorShown() const { return _indicatorShown; }

private:
    bool _indicatorShown = false;
};

} // namespace scene
