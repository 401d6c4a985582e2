#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace scene {

class WorkerController;

// The crew members of the units on the scene, by person id.
class IWorkersSystem {
public:
    using Filter = std::function<bool(const WorkerController&)>;

    virtual ~IWorkersSystem() = default;
    virtual std::vector<std::shared_ptr<WorkerController>> Workers() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // A new crew member with a view and a visual, as T; none when it is not a T or none could be made.
    template <class T>
    std::shared_ptr<T> Create()
    {
        return std::dynamic_pointer_cast<T>(CreateWorker());
    }
    virtual void Remove(int id) = 0;
    // Room for `members` more crew members out at once (a unit's crew, asked when the unit is made and
    // as its tier grows), taken then rather than on the frame a new number of them first gets out
    // together; Unreserve gives it back when the unit goes. Neither draws a random number or takes an
    // id: members get theirs when they are made, in the same order as without.
    virtual void Reserve(int members) { (void)members; }
    virtual void Unreserve(int members) { (void)members; }
    virtual std::shared_ptr<WorkerController> Find(int id) const = 0;
    virtual std::shared_ptr<WorkerController> Find(const Filter& filter) const = 0;
    virtual std::vector<std::shared_ptr<WorkerController>> FindAll(const Filter& filter) const = 0;

protected:
    virtual std::shared_ptr<WorkerController> CreateWorker() = 0;
};

} // namespace scene
