#pragma once

#include "game/researches/ResearchModel.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"

#include <memory>

namespace game::generators {
class IGeneratorController;
class IGeneratorsSystem;
} // namespace game::generators

namespace game {

// Ties a research generator to its laboratory row. Levels, prices and bonuses stay the generator's.
class ResearchController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<ResearchController, std::shared_ptr<ResearchModel>>;

    explicit ResearchController(std::shared_ptr<ResearchModel> researchModel) : model(std::move(researchModel)) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize();
    void Dispose() {}
    void Tick(float) {}
    void LoadPersistentData(const ResearchPersistentModel&) {}
    void BindView(IResearchView* view) { _view = view; }
    // The view unbound is disposed: the screen hands its row back with it.
    void UnbindView();

    const std::shared_ptr<generators::IGeneratorController>& Generator() const { return _generator; }
    IResearchView* View() const { return _view; }

    std::shared_ptr<ResearchModel> model;

private:
    std::shared_ptr<generators::IGeneratorsSystem> _generatorsSystem;
    std::shared_ptr<generators::IGeneratorController> _generator;
    IResearchView* _view = nullptr;
};

} // namespace game
