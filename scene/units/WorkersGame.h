/*
 * Ties the crew's view, settings and pool to the container of the game scene. WorkersGameInstaller
 * carries the settings read from scene data, installs the module's bindings, then binds a copy of
 * those settings and the pool. WorkersSystem resolves both: it initialises the pool, spawns a view
 * for each new member and gives it visuals from one of the folders. The pool reads the same
 * settings for its template.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "kernel/pools/InternalPool.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/di/IInstaller.h"
#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TemplateRef.h"
#include "platform/json/FieldList.h"
#include "scene/loading/PrefabFolderData.h"
#include "scene/people/PersonView.h"
#include "scene/units/WorkerController.h"
#include "scene/units/WorkersSystem.h"

namespace scene {

// A crew member's scene view.
class WorkerView : public PersonView, public IWorkerView {
public:
    WorkerView() = default;
    WorkerView(const WorkerView& other) = default;

    static void JsonFields(platform::json::FieldList<WorkerView>& f) { f.Base<PersonView>(); }
    void OnExplosionNearby() override;
};

class WorkersSettings final : public IWorkersSettings {
public:
    platform::engine::TemplateRef workerPrefab;
    // WorkersSystem draws one entry at random for each new member, and makes visuals ahead from
    // the first entry alone. While the list is empty it makes no member and logs an error.
    std::vector<PrefabFolderData> prefabFolders;

    static void JsonFields(platform::json::FieldList<WorkersSettings>& f)
    {
        f.Field("workerPrefab", &WorkersSettings::workerPrefab);
        f.Field("prefabFolders", &WorkersSettings::prefabFolders);
    }
    // A template that carries no crew view counts as none.
    const WorkerView* GetWorkerPrefab() const override;
    const std::vector<PrefabFolderData>& GetWorkerPrefabFolders() const override { return prefabFolders; }
};

class WorkersPool final : public IWorkersPool, public platform::di::IInjectable {
public:
    static constexpr int kInitialSize = 10;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    WorkerView* Spawn() override;
    void Despawn(WorkerView* view) override;
    // The count is a total, not an addition: with kInitialSize at 10, Reserve(14) asks for at
    // least 14 views, not 24.
    void Reserve(int views, const PrefabFolderData& folder) override;
    void Dispose() override;

    platform::engine::Transform* Container() const;

private:
    std::shared_ptr<IWorkersSettings> _settings;
    std::weak_ptr<platform::di::Container> _container;
    // Null before Initialize, after Dispose, and when no template was found; the methods that use
    // it test for that.
    std::unique_ptr<kernel::InternalPool<WorkerView>> _pool;
    platform::engine::Handle<platform::engine::GameObject> _poolParent;
};

// Binds the system and the factories of a member's three parts, but neither settings nor pool; a
// container with this installer alone must get those elsewhere before a member can be made.
class WorkersModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IWorkersSystem>().To<WorkersSystem>().AsSingle();
        container.BindFactory<WorkerUnitSubController::Factory>();
        container.BindFactory<WorkerDangerSubController::Factory>();
        container.BindFactory<WorkerAnimationSubController::Factory>();
    }
};

// Placed on the game scene's context object with the crew template and its visuals.
class WorkersGameInstaller : public platform::di::MonoInstaller {
public:
    WorkersSettings settings;

    static void JsonFields(platform::json::FieldList<WorkersGameInstaller>& f)
    {
        f.Field("settings", &WorkersGameInstaller::settings);
    }
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<WorkersModuleInstaller>();
        // The bound object is a copy, so a later change to the installer's own field does not
        // reach the pool or the system.
        container.Bind<IWorkersSettings>().FromInstance(
            std::static_pointer_cast<IWorkersSettings>(std::make_shared<WorkersSettings>(settings)));
        container.Bind<IWorkersPool>().To<WorkersPool>().AsSingle();
    }
};

} // namespace scene
