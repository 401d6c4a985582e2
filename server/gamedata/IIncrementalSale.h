/*
 * Gives read access to one sale record through plain getters, with AssociateWith as the call that
 * supplies the record. IncrementalSale implements it by forwarding the getters to that record.
 */
#pragma once

#include "kernel/mvc/IModel.h"
#include "server/gamedata/IncrementalSaleDynamicModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace server::gamedata {

// An incremental-sale entity. Operations in slot order.
class IIncrementalSale : public kernel::IModel {
public:
    virtual std::shared_ptr<IncrementalSaleDynamicModel> Data() const = 0;
    virtual std::string Prize() const = 0;
    virtual std::string Type() const = 0;
    virtual int32_t Amount() const = 0;
    virtual int32_t Limit() const = 0;
    virtual std::string Resource() const = 0;
    virtual int32_t BasePrice() const = 0;
    virtual int32_t Multiplier() const = 0;
    virtual int32_t TimesPurchased() const = 0;
    virtual int32_t EndTime() const = 0;
    // Replaces the record behind the getters; in IncrementalSale a null pointer turns them back to
    // empty strings and zeros.
    virtual void AssociateWith(std::shared_ptr<IncrementalSaleDynamicModel> record) = 0;
};

} // namespace server::gamedata
