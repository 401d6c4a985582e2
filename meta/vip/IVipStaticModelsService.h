#pragma once

#include "meta/vip/FireVipStaticModel.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {

// The VIP feature's view of the balance.
class IVipStaticModelsService {
public:
    virtual ~IVipStaticModelsService() = default;
    virtual std::vector<std::string> VipStaticIds() const = 0;
    virtual std::shared_ptr<FireVipStaticModel> Find(const std::string& id) const = 0;
};

} // namespace meta
