#pragma once

#include "game/squares/ISquareView.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "platform/di/IInjectable.h"
#include "platform/json/OrderedMap.h"

namespace game::squares {

class SquaresSystem : public ISquaresSystem, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ISquaresSystem>;

    static std::string GenerateSquareId(int32_t districtNumber, int32_t squareNumber);

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    std::shared_ptr<SquareController> Create(int32_t districtNumber, int32_t squareNumber) override;
    void Remove(int32_t districtNumber, int32_t squareNumber) override;
    std::shared_ptr<SquareController> Find(int32_t districtNumber, int32_t squareNumber) const override;
    std::shared_ptr<SquareController> FindById(const std::string& id) const override;
    std::shared_ptr<SquareController> FindFirst(const Predicate& predicate) const override;
    std::vector<std::shared_ptr<SquareController>> FindAll(const Predicate& predicate) const override;
    void ForEach(const std::function<void(SquareController&)>& visit) const override;
    std::vector<std::shared_ptr<SquareController>> Squares() const override { return FindAll({}); }
    size_t Count() const override { return squaresInScene.size(); }
    const std::vector<SquareController*>& SquaresInOrder() const override { return _inOrder; }

    platform::json::OrderedMap<std::string, std::shared_ptr<SquareController>> squaresInScene;

private:
    void RebuildOrder();

    std::vector<SquareController*> _inOrder;
    std::shared_ptr<ISquareBuildPool> _buildPool;
    std::shared_ptr<SquareModel::Factory> _squareModelFactory;
    std::shared_ptr<SquareController::Factory> _squareControllerFactory;
};

} // namespace game::squares
