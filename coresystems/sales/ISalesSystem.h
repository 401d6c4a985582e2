#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace server::gamedata {
class IIncrementalSale;
}

namespace coresystems {

// The sale offers are the incremental-sale records: one record type, one warehouse, one set of entities.
using ISale = server::gamedata::IIncrementalSale;

class ISalesSystem {
public:
    virtual ~ISalesSystem() = default;
    virtual void Refresh(std::function<void()> success, std::function<void()> failure) = 0;
    virtual void RefreshWarehouses() = 0;
    virtual void AssignSale(const std::shared_ptr<ISale>& sale) = 0;
    virtual int32_t LastServerErrorCode() const = 0;
    virtual void SetLastServerErrorCode(int32_t code) = 0;
};

} // namespace coresystems
