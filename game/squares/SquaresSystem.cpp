#include "game/squares/SquaresSystem.h"

#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"

#include <fmt/format.h>

namespace game::squares {

using platform::di::Need;

std::string SquaresSystem::GenerateSquareId(int32_t districtNumber, int32_t squareNumber)
{
    return fmt::format("D{:02}_S{:02}", districtNumber, squareNumber);
}

platform::di::NeedList SquaresSystem::Needs()
{
    return {Need::Of<ISquareBuildPool>(), Need::Of<SquareModel::Factory>(), Need::Of<SquareController::Factory>()};
}

void SquaresSystem::Inject(platform::di::Container& container)
{
    _buildPool = container.Resolve<ISquareBuildPool>();
    _squareModelFactory = container.Resolve<SquareModel::Factory>();
    _squareControllerFactory = container.Resolve<SquareController::Factory>();
}

void SquaresSystem::Initialize() { _buildPool->Initialize(); }

void SquaresSystem::Dispose()
{
    _buildPool->Dispose();
    squaresInScene.clear();
    _inOrder.clear();
}

void SquaresSystem::RebuildOrder()
{
    _inOrder.clear();
    for (const auto& [id, square] : squaresInScene) _inOrder.push_back(square.get());
}

std::shared_ptr<SquareController> SquaresSystem::Create(int32_t districtNumber, int32_t squareNumber)
{
    if (districtNumber < 0 || squareNumber < 0) return nullptr;
    const std::string id = GenerateSquareId(districtNumber, squareNumber);
    if (auto existing = FindById(id)) return existing;
    auto model = _squareModelFactory->Create(districtNumber, squareNumber);
    auto square = _squareControllerFactory->Create(model);
    if (!square) return nullptr;
    square->Initialize();
    if (!square->Progress() || !square->Progress()->Generator()) {
        kernel::Debug::LogError(fmt::format("Failed to create square for district {} and number {}. No valid generator found.",
                                            districtNumber, squareNumber));
        square->Dispose();
        return nullptr;
    }
    squaresInScene.insert_or_assign(id, square);
    _inOrder.push_back(square.get());
    return square;
}

void SquaresSystem::Remove(int32_t districtNumber, int32_t squareNumber)
{
    const std::string id = GenerateSquareId(districtNumber, squareNumber);
    auto square = FindById(id);
    if (!square) return;
    square->Dispose();
    squaresInScene.erase(id);
    RebuildOrder();
}

std::shared_ptr<SquareController> SquaresSystem::Find(int32_t districtNumber, int32_t squareNumber) const
{
    return FindById(GenerateSquareId(districtNumber, squareNumber));
}

std::shared_ptr<SquareController> SquaresSystem::FindById(const std::string& id) const
{
    auto it = squaresInScene.find(id);
    return it == squaresInScene.end() ? nullptr : it->second;
}

std::shared_ptr<SquareController> SquaresSystem::FindFirst(const Predicate& predicate) const
{
    for (const auto& [id, square] : squaresInScene)
        if (!predicate || predicate(*square)) return square;
    return nullptr;
}

std::vector<std::shared_ptr<SquareController>> SquaresSystem::FindAll(const Predicate& predicate) const
{
    std::vector<std::shared_ptr<SquareController>> out;
    for (const auto& [id, square] : squaresInScene)
        if (!predicate || predicate(*square)) out.push_back(square);
    return out;
}

void SquaresSystem::ForEach(const std::function<void(SquareController&)>& visit) const
{
    for (const auto& [id, square] : squaresInScene) visit(*square);
}

} // namespace game::squares
