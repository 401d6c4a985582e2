#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kernel/mvc/PoolByTypeNode.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace kernel {

// Several pooled controllers keyed by a type name.
class PooledByTypeController : public platform::engine::Component,
                               public platform::di::IInitializable,
                               public platform::di::IDisposable {
public:
    std::vector<PoolByTypeNode> Pools;

    static void JsonFields(platform::json::FieldList<PooledByTypeController>& f);

    // Once until Dispose.
    virtual void Initialize() override;
    virtual void Dispose() override;

    // The pool of the first node of that type; none (after a warning) when no node has it.
    GenericPooledController* FindPool(const std::string& type);
    IUpdatableView<>* Show(const std::string& type, const std::shared_ptr<IModel>& model);
    bool FreeView(const std::string& type, IUpdatableView<>* view);
    bool FreeView(const std::string& type, const std::shared_ptr<IModel>& model);
    // Each node's pool in order until one takes it back.
    bool FreeView(IUpdatableView<>* view);
    bool FreeView(const std::shared_ptr<IModel>& model);
    void FreeAll();

    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

} // namespace kernel
