#pragma once

#include "game/generators/IGeneratorController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::generators {

// Holds one controller per generator record, in creation order.
class IGeneratorsSystem {
public:
    using Filter = std::function<bool(const IGeneratorController&)>;

    virtual ~IGeneratorsSystem() = default;
    // Creates every generator of the balance data in its order, then unlocks the free ones.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Makes, initialises and stores the generator of the record; none when there is no such record.
    virtual std::shared_ptr<IGeneratorController> Create(const std::string& id) = 0;
    virtual bool Remove(const std::string& id) = 0;
    virtual std::shared_ptr<IGeneratorController> Find(const std::string& id) const = 0;
    virtual std::vector<std::shared_ptr<IGeneratorController>> FindAll(const Filter& filter) const = 0;
    // Levels up, pass after pass, every generator that costs less than 1 at level 1, is not built and
    // has its requirements met.
    virtual void UnlockAvailableGenerators() = 0;
    // Every generator, in creation order.
    virtual std::vector<std::shared_ptr<IGeneratorController>> All() const = 0;
    // Visits every generator in creation order without making a list (for per-frame readers). The visitor
    // must not create or remove generators.
    virtual void ForEach(const std::function<void(IGeneratorController&)>& visit) const
    {
        for (const std::shared_ptr<IGeneratorController>& generator : All()) {
            if (generator && visit) visit(*generator);
        }
    }
};

} // namespace game::generators
