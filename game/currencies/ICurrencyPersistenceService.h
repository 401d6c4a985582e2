#pragma once

namespace game::currencies {

// Where a controller's save model is read from and written to.
template <class SAVE_MODEL>
class ICurrencyPersistenceService {
public:
    virtual ~ICurrencyPersistenceService() = default;
    virtual SAVE_MODEL Load() = 0;
    virtual void Save(const SAVE_MODEL& model) = 0;
};

} // namespace game::currencies
