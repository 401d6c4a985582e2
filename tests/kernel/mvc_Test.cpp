/*
 * Checks how controllers pair models with views: one reused view in the mono controller, views
 * from an object pool in the pooled ones, and a lookup by key in front of several pools. Each test
 * builds a view template and a controller in a bare application, passes a model in through Show
 * and gives it back through FreeView. FreeView switches the view off and clears its model but
 * keeps it for a later Show. The tests therefore look at activeSelf, Model and the pool's count to
 * see what became of a view.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/mvc/GenericPooledController.h"
#include "kernel/mvc/MonoController.h"
#include "kernel/mvc/PooledByTypeController.h"
#include "kernel/mvc/PooledController.h"
#include "kernel/mvc/View.h"
#include "kernel/pools/ObjectPool.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"

using platform::engine::GameObject;
using platform::engine::LogLevel;

namespace {

struct Truck : kernel::IModel {
    explicit Truck(std::string id = "") : id(std::move(id)) {}
    std::string id;
    std::string Id() const override { return id; }
    void SetId(const std::string& value) override { id = value; }
};
// The wrong model type for a truck view, and the right one for the second pool of the by-type
// test.
struct Siren : kernel::IModel {
    std::string Id() const override { return "siren"; }
    void SetId(const std::string&) override {}
};

class TruckView : public kernel::View<Truck> {
public:
    // A new view starts at 0, so a count of 2 after two shows means that the same view drew both
    // models.
    int draws = 0;
    // Raises the destruction event as a view subclass would when it goes away.
    void RaiseDestroyed() { OnDestroyEvent.Invoke(this); }

protected:
    void Show(const std::shared_ptr<Truck>&) override { ++draws; }
};
class SirenView : public kernel::View<Siren> {
protected:
    void Show(const std::shared_ptr<Siren>&) override {}
};

class TruckMono : public kernel::MonoController<Truck, TruckView> {};
// Makes RegisterView callable from a test, which needs it to register a view that Show has already
// handed out.
class TruckPooled : public kernel::PooledController<Truck, TruckView> {
public:
    using kernel::PooledController<Truck, TruckView>::RegisterView;
};

class Mvc : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container;

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.seed = 1;
        app = std::make_unique<platform::engine::Application>(options);
        container = platform::di::Container::Create(nullptr, "mvc");
    }
    void TearDown() override
    {
        container.reset();
        app.reset();
    }

    template <class V>
    GameObject* Template(const char* name)
    {
        GameObject* t = GameObject::Create(name);
        t->AddComponent<V>();
        // The template sits in the scene like any other object, so it is switched off; the views
        // made from it are expected to be active once shown.
        t->SetActive(false);
        return t;
    }
    // A pool of copies of `prefab` on `host`.
    kernel::ObjectPool* AddPool(GameObject* host, GameObject* prefab, int initial)
    {
        auto* pool = host->AddComponent<kernel::ObjectPool>();
        // Prefab and initial count are set ahead of the injection, so the pool has both before it
        // is put to use. With an initial count of 0 the copies are made when Show asks for them.
        pool->SetPrefab(prefab);
        pool->initialElements = initial;
        container->Inject(*pool);
        return pool;
    }
};

} // namespace

TEST_F(Mvc, MonoControllerReusesItsOneView)
{
    auto* mono = GameObject::Create("Mono")->AddComponent<TruckMono>();
    mono->ViewPrefab = Template<TruckView>("TruckView")->GetComponent<TruckView>();
    container->Inject(*mono);
    mono->Initialize();
    auto first = std::make_shared<Truck>("1");
    auto second = std::make_shared<Truck>("2");
    TruckView* a = mono->Show(first);
    ASSERT_NE(nullptr, a);
    // No FreeView comes in between: the second Show simply moves the view from the first model to
    // the second.
    TruckView* b = mono->Show(second);
    EXPECT_EQ(a, b);
    EXPECT_EQ(second, b->Model);
    EXPECT_EQ(2, b->draws);

    EXPECT_FALSE(mono->FreeView(std::static_pointer_cast<kernel::IModel>(std::make_shared<Truck>("2"))))
        << "equal in value is not the shown model";
    // Models are compared by pointer, so the shown object itself is needed here; the equal copy
    // with id 2 above was refused.
    EXPECT_TRUE(mono->FreeView(std::static_pointer_cast<kernel::IModel>(second)));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(nullptr, a->Model);
    EXPECT_EQ(a, mono->View.get()) << "the freed view stays the controller's view";
    EXPECT_EQ(a, mono->Find([](const std::shared_ptr<Truck>&) { return false; })) << "the predicate is ignored";
    EXPECT_EQ(a, mono->Show(first));
    EXPECT_TRUE(a->gameObject()->activeSelf());

    // Unlike FreeView, Dispose makes the controller give up its view.
    mono->Dispose();
    EXPECT_EQ(nullptr, mono->View.get());
}

TEST_F(Mvc, ShowUnderParentResetsThePlacement)
{
    auto* mono = GameObject::Create("Mono")->AddComponent<TruckMono>();
    mono->ViewPrefab = Template<TruckView>("TruckView")->GetComponent<TruckView>();
    GameObject* parent = GameObject::Create("Parent");
    // An offset and a scale make a kept world placement visible. A view at the origin with scale 1
    // would then get the local position (-2, -2.5, -3) and the local scale 0.5 under this parent,
    // instead of 0 and 1.
    parent->GetTransform().SetPosition(glm::vec3(4, 5, 6));
    parent->GetTransform().SetLocalScale(glm::vec3(2.0f));
    TruckView* view = mono->Show(std::make_shared<Truck>(), &parent->GetTransform());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(&parent->GetTransform(), view->transform()->parent());
    EXPECT_EQ(glm::vec3(0.0f), view->transform()->localPosition());
    EXPECT_EQ(glm::vec3(1.0f), view->transform()->localScale());
}

TEST_F(Mvc, UntypedOperationsRejectAnotherTypeWithAnError)
{
    auto* mono = GameObject::Create("Mono")->AddComponent<TruckMono>();
    mono->ViewPrefab = Template<TruckView>("TruckView")->GetComponent<TruckView>();
    // Through this interface the compiler accepts a Siren, so the check has to happen at run time.
    // The error names both types, and no view is made.
    kernel::IController& untyped = *mono;
    EXPECT_EQ(nullptr, untyped.Show(std::make_shared<Siren>()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Siren"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Truck"));
    EXPECT_EQ(nullptr, mono->View.get()) << "nothing was shown";

    TruckView* view = mono->Show(std::make_shared<Truck>());
    kernel::IModelRelated& related = *view;
    EXPECT_FALSE(related.SetBaseModel(std::make_shared<Siren>()));
    // Null isn't a wrong type: it is accepted and takes the truck model off the view.
    EXPECT_TRUE(related.SetBaseModel(nullptr)) << "none passes";
    EXPECT_EQ(nullptr, related.BaseModel());
}

TEST_F(Mvc, PooledControllerFreesOnlyTheViewOfTheModel)
{
    GameObject* host = GameObject::Create("Pooled");
    AddPool(host, Template<TruckView>("TruckView"), 0);
    auto* ctrl = host->AddComponent<TruckPooled>();
    std::vector<std::shared_ptr<Truck>> models;
    std::vector<TruckView*> views;
    for (int i = 0; i < 4; ++i) {
        models.push_back(std::make_shared<Truck>(std::to_string(i)));
        views.push_back(ctrl->Show(models.back()));
    }
    // The test doesn't call Initialize; the controller has done it on its own by the time Show
    // returns.
    EXPECT_TRUE(ctrl->IsInitialized());
    EXPECT_TRUE(ctrl->FreeView(models[2]));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(i != 2, views[static_cast<size_t>(i)]->gameObject()->activeSelf()) << i;
    EXPECT_EQ(nullptr, views[2]->Model);
    // Another object with the id of a shown model is not that model, so nothing is freed.
    EXPECT_FALSE(ctrl->FreeView(std::make_shared<Truck>("1")));
    // A null model is answered with true, so the result alone doesn't prove that a view was given
    // back.
    EXPECT_TRUE(ctrl->FreeView(std::shared_ptr<Truck>()));
    EXPECT_EQ(views[3], ctrl->Find([](const std::shared_ptr<Truck>& m) { return m && m->id == "3"; }));
    EXPECT_EQ(nullptr, ctrl->Find([](const std::shared_ptr<Truck>& m) { return m && m->id == "2"; }))
        << "freed views are not found";

    // Switches the views off but leaves their models set, where FreeView would have cleared them.
    // A view that is off may therefore still have a model.
    ctrl->FreeAll();
    EXPECT_FALSE(views[0]->gameObject()->activeSelf());
    EXPECT_EQ(models[0], views[0]->Model) << "FreeAll does not clean";
    ctrl->Dispose();
    EXPECT_EQ(views[0], ctrl->Show(models[0])) << "Dispose keeps the pool and its views";
}

TEST_F(Mvc, DestroyedViewLeavesItsController)
{
    GameObject* host = GameObject::Create("Pooled");
    kernel::ObjectPool* pool = AddPool(host, Template<TruckView>("TruckView"), 0);
    auto* ctrl = host->AddComponent<TruckPooled>();
    TruckView* view = ctrl->Show(std::make_shared<Truck>());
    // The view already comes from Show, and registering it again must not add the controller's
    // handler twice. The two handlers counted are the do-nothing one and one of the controller's.
    ctrl->RegisterView(view);
    EXPECT_EQ(2u, view->OnDestroyEvent.Count());
    // Raises the event alone, without destroying the object. In answer the controller takes its
    // handler off the view, and the pool no longer counts it.
    view->RaiseDestroyed();
    EXPECT_EQ(1u, view->OnDestroyEvent.Count()) << "the do-nothing handler stays";
    EXPECT_EQ(0, pool->Count());
}

TEST_F(Mvc, GenericPoolAfterDisposeMakesAFreshCopyOnly)
{
    GameObject* host = GameObject::Create("Generic");
    kernel::ObjectPool* pool = AddPool(host, Template<TruckView>("TruckView"), 2);
    auto* ctrl = host->AddComponent<kernel::GenericPooledController>();
    auto model = std::make_shared<Truck>("a");
    auto* shown = ctrl->Show(model);
    ASSERT_NE(nullptr, shown);
    // Show has used one of the two copies made in advance, so the count hasn't grown.
    EXPECT_EQ(2, pool->Count());
    // A handle is kept because it can be asked later whether its object still exists, which a
    // plain pointer can't tell.
    auto oldHandle = pool->pooledElements[0].SceneObject;
    auto* found = ctrl->Find<TruckView, Truck>([](const std::shared_ptr<Truck>& m) { return m && m->id == "a"; });
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(oldHandle.get(), found->gameObject());

    // Empties the pool and resets the controller's initialised state. The next Show sets the
    // controller up again, but the pool gets the one copy that is needed and not the two from
    // initialElements.
    ctrl->Dispose();
    EXPECT_FALSE(ctrl->IsInitialized());
    EXPECT_EQ(0, pool->Count());
    auto* again = ctrl->Show(model);
    ASSERT_NE(nullptr, again);
    EXPECT_TRUE(ctrl->IsInitialized());
    EXPECT_EQ(1, pool->Count()) << "the pool's own initialisation did not run again";
    // The old copies go away with the next frame, so the handle is tested after a step.
    app->Step(0.125f);
    EXPECT_FALSE(oldHandle);

    EXPECT_TRUE(ctrl->FreeView(std::static_pointer_cast<kernel::IModel>(model)));
    EXPECT_EQ(nullptr, dynamic_cast<TruckView*>(again)->Model);
    // The cast picks the overload for views, as a bare nullptr could stand for a model as well. A
    // null view counts as freed.
    EXPECT_TRUE(ctrl->FreeView(static_cast<kernel::IUpdatableView<>*>(nullptr)));
}

TEST_F(Mvc, ByTypeControllerRoutesByKeyAndWarnsOnUnknownKeys)
{
    GameObject* root = GameObject::Create("ByType");
    auto* byType = root->AddComponent<kernel::PooledByTypeController>();
    GameObject* trucks = GameObject::Create("Trucks", &root->GetTransform());
    GameObject* sirens = GameObject::Create("Sirens", &root->GetTransform());
    AddPool(trucks, Template<TruckView>("TruckView"), 0);
    AddPool(sirens, Template<SirenView>("SirenView"), 0);
    // The siren entry stands second on purpose: freeing its view without a key, further down, has
    // to get past the truck controller first.
    byType->Pools.push_back({"truck", trucks->AddComponent<kernel::GenericPooledController>()});
    byType->Pools.push_back({"siren", sirens->AddComponent<kernel::GenericPooledController>()});

    // An unknown key gives null and one warning that names the controller's object and the key.
    // FreeView with the same key answers false.
    EXPECT_EQ(nullptr, byType->Show("boat", std::make_shared<Truck>()));
    EXPECT_EQ(1u, log.Count(LogLevel::Warning));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Controller ByType does not support the type boat"));
    EXPECT_FALSE(byType->FreeView("boat", std::shared_ptr<kernel::IModel>(std::make_shared<Truck>())));

    auto siren = std::make_shared<Siren>();
    kernel::IUpdatableView<>* view = byType->Show("siren", siren);
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(byType->FreeView(view)) << "taken back by the second pool";
    EXPECT_FALSE(dynamic_cast<SirenView*>(view)->gameObject()->activeSelf());
    auto truck = std::make_shared<Truck>();
    byType->Show("truck", truck);
    // Freed without a key, by the model alone. The first call clears the view's model, so the
    // second finds no view that shows this truck and answers false.
    EXPECT_TRUE(byType->FreeView(std::static_pointer_cast<kernel::IModel>(truck)));
    EXPECT_FALSE(byType->FreeView(std::static_pointer_cast<kernel::IModel>(truck))) << "no view shows it now";
}
