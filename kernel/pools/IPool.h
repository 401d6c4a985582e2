#pragma once

namespace kernel {

// Hands out copies of one template component and takes them back.
template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual T* Spawn() = 0;
    virtual void Despawn(T* element) = 0;
};

} // namespace kernel
