#pragma once

#include <memory>

namespace kernel {

// Supplied by the game: how the save model is filled from its services and how a new one looks.
template <class T>
class IPersistentModelGeneratorService {
public:
    virtual ~IPersistentModelGeneratorService() = default;
    virtual std::shared_ptr<T> GeneratePersistentModel() = 0;
    virtual std::shared_ptr<T> CreateNewPersistentModel() = 0;
};

} // namespace kernel
