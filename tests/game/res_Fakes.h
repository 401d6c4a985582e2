#pragma once

#include "game/resources/IResourceContainerController.h"
#include "game/resources/IResourceContainerTransferService.h"
#include "game/resources/IResourceContainerView.h"
#include "game/resources/ResourceContainerController.h"
#include "game/resources/ResourceContainerModuleInstaller.h"
#include "platform/di/Container.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace res_test {

using game::resources::IResourceContainerController;
using game::resources::ResourceContainerController;
using game::resources::ResourceContainerModel;

// Records every notice as one line, shared across views so their order shows.
struct RecordingView final : game::resources::IResourceContainerView {
    // The list is borrowed: it must outlive the view, and it is not checked for null before a note
    // is written.
    explicit RecordingView(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    std::string name;
    std::vector<std::string>* log;
    glm::vec3 position{0.0f};
    float scale = 1.0f;
    bool hide = false;

    void Note(const std::string& text) { log->push_back(name + " " + text); }
    void OnCapacityChanged(IResourceContainerController&, float delta) override { Note(fmt::format("capacity {}", delta)); }
    void OnResourceAdded(IResourceContainerController&, float amount) override { Note(fmt::format("added {}", amount)); }
    void OnResourceSubstracted(IResourceContainerController&, float amount) override { Note(fmt::format("substracted {}", amount)); }
    void OnDeltaPerSecondChanged(IResourceContainerController&, float delta) override { Note(fmt::format("delta {}", delta)); }
    void OnTransferOvertimeStarted(IResourceContainerController&, IResourceContainerController&) override { Note("transfer started"); }
    void OnTransferOvertimeFinished(IResourceContainerController&, IResourceContainerController&) override { Note("transfer finished"); }
    void OnContainerBecomesFull(IResourceContainerController&) override { Note("full"); }
    void OnContainerNoLongerFull(IResourceContainerController&) override { Note("no longer full"); }
    void OnContainerBecomesEmpty(IResourceContainerController&) override { Note("empty"); }
    void OnContainerNoLongerEmpty(IResourceContainerController&) override { Note("no longer empty"); }
    glm::vec3 Position() const override { return position; }
    void SetPosition(const glm::vec3& p) override { position = p; }
    float Scale() const override { return scale; }
    void SetScale(float s) override { scale = s; }
    bool HideOnEmpty() const override { return hide; }
    void SetHideOnEmpty(bool h) override { hide = h; }
    // The amount is read from the controller during the call, so the line holds what the container
    // had at that moment, for example "tank show 5" for a view named tank.
    void Show(IResourceContainerController& c) override { Note(fmt::format("show {}", c.Amount())); }
};

// A fixed rate and speed for every pair.
struct FixedTransferService final : game::resources::IResourceContainerTransferService {
    // Read again on every call, so a change made by a test counts from the next calculation on.
    float rate = 1.0f;
    float speed = 1.0f;
    float CalculateTransferRate(const IResourceContainerController&, const IResourceContainerController&) override { return rate; }
    float CalculateTransferSpeed(const IResourceContainerController&, const IResourceContainerController&) override { return speed; }
};

// The module installed with a fixed rule.
struct ModuleFixture {
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<FixedTransferService> rule = std::make_shared<FixedTransferService>();

    // Both the installer's bindings and the fixed rule are registered before Build, and Make can
    // only instantiate from the built container.
    ModuleFixture()
    {
        container->Install<game::resources::ResourceContainerModuleInstaller>();
        container->Bind<game::resources::IResourceContainerTransferService>().FromInstance(rule);
        container->Build();
    }
    ~ModuleFixture() { container->Dispose(); }

    // Initialize runs before the capacity and the amount are set, and the capacity comes first so
    // that the amount arrives in a container that already has room. A view bound to the returned
    // controller is too late to have recorded these first changes.
    std::shared_ptr<ResourceContainerController<ResourceContainerModel>> Make(float capacity, float amount, int type = 2,
                                                                              int kind = 1)
    {
        auto model = std::make_shared<ResourceContainerModel>(type, kind);
        auto made = container->Instantiate<ResourceContainerController<ResourceContainerModel>>(model);
        made->Initialize();
        made->SetCapacity(capacity);
        made->Add(amount);
        return made;
    }
};

} // namespace res_test
