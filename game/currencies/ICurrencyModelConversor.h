/*
 * Turns a model into its save form and back, each direction returning a value from a const
 * reference.
 */
#pragma once

namespace game::currencies {

template <class MODEL, class SAVE_MODEL>
class ICurrencyModelConversor {
public:
    virtual ~ICurrencyModelConversor() = default;
    virtual MODEL FromSaveToModel(const SAVE_MODEL& model) = 0;
    virtual SAVE_MODEL FromModelToSave(const MODEL& model) = 0;
};

} // namespace game::currencies
