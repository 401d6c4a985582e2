/*
 * Implements the sale interface over a shared record and provides the factory that builds it. A
 * sale starts without a record; until AssociateWith supplies one, the getters answer empty
 * strings, zeros or a null record.
 */
#pragma once

#include "platform/di/PlaceholderFactory.h"
#include "server/gamedata/IIncrementalSale.h"

namespace server::gamedata {

class IncrementalSale : public IIncrementalSale {
public:
    std::string Id() const override { return _data ? _data->id : std::string(); }
    void SetId(const std::string& id) override
    {
        // Writes into the shared record, so its other holders see the new id too; without a record
        // the id is dropped.
        if (_data) _data->id = id;
    }
    // Hands out the shared record itself, so a change made through it shows in the getters at
    // once.
    std::shared_ptr<IncrementalSaleDynamicModel> Data() const override { return _data; }
    std::string Prize() const override { return _data ? _data->prize : std::string(); }
    std::string Type() const override { return _data ? _data->type : std::string(); }
    int32_t Amount() const override { return _data ? _data->amount : 0; }
    int32_t Limit() const override { return _data ? _data->limit : 0; }
    std::string Resource() const override { return _data ? _data->resource : std::string(); }
    int32_t BasePrice() const override { return _data ? _data->base_price : 0; }
    int32_t Multiplier() const override { return _data ? _data->by_purchase_multiplier : 0; }
    int32_t TimesPurchased() const override { return _data ? _data->times_purchased : 0; }
    int32_t EndTime() const override { return _data ? _data->end_time : 0; }
    void AssociateWith(std::shared_ptr<IncrementalSaleDynamicModel> record) override { _data = std::move(record); }

private:
    std::shared_ptr<IncrementalSaleDynamicModel> _data;
};

// Makes an empty sale; the creator then calls AssociateWith.
class IncrementalSaleFactory : public platform::di::PlaceholderFactory<IIncrementalSale> {
public:
    IncrementalSaleFactory()
    {
        SetMethod([](platform::di::Container&) {
            // The cast makes the lambda return a pointer to the interface; without it the deduced
            // type would be a pointer to IncrementalSale. The container argument is unused because
            // the sale is built without dependencies.
            return std::static_pointer_cast<IIncrementalSale>(std::make_shared<IncrementalSale>());
        });
    }
};

} // namespace server::gamedata
