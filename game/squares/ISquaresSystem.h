#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::squares {

class SquareController;

// The squares of the bound districts, by id "D{0:00}_S{1:00}".
class ISquaresSystem {
public:
    using Predicate = std::function<bool(const SquareController&)>;

    virtual ~ISquaresSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual std::shared_ptr<SquareController> Create(int32_t districtNumber, int32_t squareNumber) = 0;
    // Disposes and unregisters the square.
    virtual void Remove(int32_t districtNumber, int32_t squareNumber) = 0;
    virtual std::shared_ptr<SquareController> Find(int32_t districtNumber, int32_t squareNumber) const = 0;
    virtual std::shared_ptr<SquareController> FindById(const std::string& id) const = 0;
    virtual std::shared_ptr<SquareController> FindFirst(const Predicate& predicate) const = 0;
    virtual std::vector<std::shared_ptr<SquareController>> FindAll(const Predicate& predicate) const = 0;
    // Visits every square in registry order without making a list.
    virtual void ForEach(const std::function<void(SquareController&)>& visit) const = 0;
    virtual std::vector<std::shared_ptr<SquareController>> Squares() const = 0;
    // Every square in registry order, for per-refresh readers that make no list.
    virtual const std::vector<SquareController*>& SquaresInOrder() const = 0;
    virtual size_t Count() const = 0;
};

} // namespace game::squares
