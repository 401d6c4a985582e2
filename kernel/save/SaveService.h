/*
 * Ties the untyped save logic of SaveServiceBase to the game's model type T. The base decides when
 * to create, generate, write or read a model, and the overrides here pass that on to the injected
 * generator and serializer. Inject must therefore run before the base uses any of them.
 */
#pragma once

#include "kernel/save/GameSaveSerializerService.h"
#include "kernel/save/IPersistentModelGeneratorService.h"
#include "kernel/save/SaveServiceBase.h"
#include "platform/di/Container.h"

#include <type_traits>

namespace kernel {

// The save service for the game's model type T.
template <class T>
class SaveService final : public SaveServiceBase {
    // The base handles models only through GamePersistentModelBase pointers, so T has to convert
    // to it.
    static_assert(std::is_base_of_v<GamePersistentModelBase, T>, "T must derive from GamePersistentModelBase");

public:
    using Interfaces = platform::di::TypeList<ISaveService, ISaveEventListener>;

    // Extends the base's list with the two services that Inject resolves itself; a service added
    // there belongs here too.
    static platform::di::NeedList Needs()
    {
        auto needs = SaveServiceBase::Needs();
        needs.push_back(platform::di::Need::Of<IPersistentModelGeneratorService<T>>());
        needs.push_back(platform::di::Need::Of<GameSaveSerializerService<T>>());
        return needs;
    }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override
    {
        SaveServiceBase::Inject(container);
        _persistentModelGenerator = container.Resolve<IPersistentModelGeneratorService<T>>();
        _serializer = container.Resolve<GameSaveSerializerService<T>>();
    }

protected:
    std::shared_ptr<GamePersistentModelBase> CreateNewModel() override
    {
        return _persistentModelGenerator->CreateNewPersistentModel();
    }
    std::shared_ptr<GamePersistentModelBase> GenerateModel() override
    {
        return _persistentModelGenerator->GeneratePersistentModel();
    }
    std::string SerializeModel(const GamePersistentModelBase& model) override
    {
        // A model of another type gives null and so an empty text, which SaveServiceBase reports
        // as a save error instead of writing it.
        auto* typed = dynamic_cast<const T*>(&model);
        return typed ? _serializer->Serialize(*typed) : std::string();
    }
    Read DeserializeText(const std::string& text) override
    {
        auto r = _serializer->Deserialize(text);
        // The last field tells the base that parts were left out, which can be true even of a
        // complete read.
        return Read{r.model, r.complete, r.error, !r.dropped.empty()};
    }

private:
    std::shared_ptr<IPersistentModelGeneratorService<T>> _persistentModelGenerator;
    std::shared_ptr<GameSaveSerializerService<T>> _serializer;
};

} // namespace kernel
