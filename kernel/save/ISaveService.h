#pragma once

#include "kernel/save/GamePersistentModelBase.h"
#include "kernel/save/ISaveDataEventListener.h"

#include <memory>

namespace kernel {

class ISaveService {
public:
    virtual ~ISaveService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // The listener is held weakly: a destroyed listener counts as none.
    virtual void Load(std::shared_ptr<ISaveDataEventListener> listener = nullptr) = 0;
    virtual void Save(std::shared_ptr<ISaveDataEventListener> listener = nullptr) = 0;
    virtual void ForceSaveInRemote(std::shared_ptr<ISaveDataEventListener> listener = nullptr) = 0;
    virtual std::shared_ptr<GamePersistentModelBase> PersistentModelBase() const = 0;

    // The current model when it is a T, else none.
    template <class T>
    std::shared_ptr<T> GetPersistentModel() const
    {
        return std::dynamic_pointer_cast<T>(PersistentModelBase());
    }
};

} // namespace kernel
