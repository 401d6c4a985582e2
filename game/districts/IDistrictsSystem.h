#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::districts {

class DistrictController;

// The city's districts, one per balance record, in the records' order.
class IDistrictsSystem {
public:
    using Predicate = std::function<bool(const DistrictController&)>;

    virtual ~IDistrictsSystem() = default;
    virtual std::vector<std::shared_ptr<DistrictController>> Districts() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual std::shared_ptr<DistrictController> Create(const std::string& id) = 0;
    virtual void Remove(const std::string& id) = 0;
    virtual std::shared_ptr<DistrictController> Find(const std::string& id) const = 0;
    virtual std::vector<std::shared_ptr<DistrictController>> FindAll(const Predicate& filter) const = 0;
    virtual std::shared_ptr<DistrictController> FindByNumber(int32_t number) const = 0;
    virtual std::string GenerateDistrictId(int32_t index) const = 0;
    // Whether any district satisfies `test`, in order, stopping at the first; makes no list.
    virtual bool Any(const Predicate& test) const
    {
        for (const auto& district : Districts())
            if (test(*district)) return true;
        return false;
    }
};

} // namespace game::districts
