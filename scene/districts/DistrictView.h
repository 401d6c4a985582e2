#pragma once

#include "game/districts/IDistrictView.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"

namespace scene {

// The district scene's root view: it collects the building views (active, in hierarchy order) and the
// square views (inactive ones included) below it.
class DistrictView : public platform::engine::Component, public game::districts::IDistrictView, public platform::di::IInjectable {
public:
    int _number = 0;
    platform::engine::Handle<platform::engine::Transform> _nextDistrictUnlockPoint;

    static void JsonFields(platform::json::FieldList<DistrictView>& f)
    {
        f.Field("_number", &DistrictView::_number);
        f.Field("_nextDistrictUnlockPoint", &DistrictView::_nextDistrictUnlockPoint);
    }
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    int Number() const override { return _number; }
    std::vector<game::buildings::IBuildingView*> Buildings() const override { return _buildings; }
    std::vector<game::squares::ISquareView*> Squares() const override { return _squares; }
    game::stations::IFireStationView* FireStation() const override { return _fireStation; }
    glm::vec3 NextDistrictUnlockPoint() const override;
    void Initialize() override;
    // The station view stays: a district keeps its station's view until another scene binds one.
    void Dispose() override
    {
        _buildings.clear();
        _squares.clear();
    }

private:
    std::weak_ptr<platform::di::Container> _container;
    std::vector<game::buildings::IBuildingView*> _buildings;
    std::vector<game::squares::ISquareView*> _squares;
    game::stations::IFireStationView* _fireStation = nullptr;
};

} // namespace scene
