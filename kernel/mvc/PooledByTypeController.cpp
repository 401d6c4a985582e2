/*
 * Routes show and free calls to one of several pooled controllers, picked by a type string or, for
 * frees without one, by trying the nodes in order. Show initializes the node pools on first use;
 * the free calls do not.
 */
#include "kernel/mvc/PooledByTypeController.h"

#include "platform/engine/Log.h"

namespace kernel {

void PooledByTypeController::JsonFields(platform::json::FieldList<PooledByTypeController>& f)
{
    f.Field("Pools", &PooledByTypeController::Pools);
}

void PooledByTypeController::Initialize()
{
    if (_isInitialized) return;
    _isInitialized = true;
    for (auto& node : Pools)
        if (auto* pool = node.Pool.get()) pool->Initialize();
}

void PooledByTypeController::Dispose()
{
    for (auto& node : Pools) node.Dispose();
    // Cleared so that the next Show initializes the node pools again.
    _isInitialized = false;
}

GenericPooledController* PooledByTypeController::FindPool(const std::string& type)
{
    // The match is exact and the first one wins, so a second node with the same type is reached
    // only by calls that take no type. A matching node with an empty Pool gives null without the
    // warning.
    for (auto& node : Pools)
        if (node.Type == type) return node.Pool.get();
    platform::engine::Log::Warning("Controller " + name() + " does not support the type " + type);
    return nullptr;
}

IUpdatableView<>* PooledByTypeController::Show(const std::string& type, const std::shared_ptr<IModel>& model)
{
    if (!_isInitialized) Initialize();
    GenericPooledController* pool = FindPool(type);
    return pool ? pool->Show(model) : nullptr;
}

bool PooledByTypeController::FreeView(const std::string& type, IUpdatableView<>* view)
{
    GenericPooledController* pool = FindPool(type);
    return pool && pool->FreeView(view);
}

bool PooledByTypeController::FreeView(const std::string& type, const std::shared_ptr<IModel>& model)
{
    GenericPooledController* pool = FindPool(type);
    return pool && pool->FreeView(model);
}

bool PooledByTypeController::FreeView(IUpdatableView<>* view)
{
    // Each pool tried cleans the view before its ObjectPool answers, so the view can lose its
    // model even when the result is false. A null view is accepted by the first pool.
    for (auto& node : Pools)
        if (auto* pool = node.Pool.get())
            if (pool->FreeView(view)) return true;
    return false;
}

bool PooledByTypeController::FreeView(const std::shared_ptr<IModel>& model)
{
    // Stops at the first pool that frees a view of this model; views of it in later pools stay
    // shown.
    for (auto& node : Pools)
        if (auto* pool = node.Pool.get())
            if (pool->FreeView(model)) return true;
    return false;
}

void PooledByTypeController::FreeAll()
{
    for (auto& node : Pools)
        if (auto* pool = node.Pool.get()) pool->FreeAll();
}

} // namespace kernel
