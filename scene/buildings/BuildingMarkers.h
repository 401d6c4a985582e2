#pragma once

#include "game/buildings/IBuildingMarkers.h"
#include "game/squares/ISquareView.h"
#include "kernel/pools/InternalPool.h"
#include "kernel/utils/PrefabCollectionLoader.h"
#include "platform/engine/ParticleSystem.h"
#include "scene/loading/PrefabFolderData.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/buttons/BuyButton.h"

#include <memory>
#include <optional>
#include <string>

namespace game::currencies {
class ICurrenciesService;
}
namespace server::assets {
class IAssetProvider;
}

namespace scene {

// Sets an animator bool when the object has an animator; remembers it either way.
class VisibilityFlag {
public:
    void Set(platform::engine::Component& owner, bool visible);
    bool IsVisible() const { return _visible; }

private:
    bool _visible = false;
};

// The marker above a building that holds money (or parts). The amount itself is not written on it.
template <class PORT>
class BuildingAmountMarkerView : public platform::engine::Component, public PORT {
public:
    glm::vec3 Position() const override;
    void SetPosition(const glm::vec3& position) override;
    void Initialize() override {}
    void Dispose() override {}
    void ShowAmount(double amount) override
    {
        if (amount > 0) _flag.Set(*this, true);
        else Hide();
    }
    void Hide() override { _flag.Set(*this, false); }
    bool IsVisible() const { return _flag.IsVisible(); }

private:
    VisibilityFlag _flag;
};

class BuildingMoneyView final : public BuildingAmountMarkerView<game::buildings::IBuildingMoneyView> {
public:
    static void JsonFields(platform::json::FieldList<BuildingMoneyView>&) {}
};
class BuildingPartsView final : public BuildingAmountMarkerView<game::buildings::IBuildingPartsView> {
public:
    static void JsonFields(platform::json::FieldList<BuildingPartsView>&) {}
};

// A pool of copies of one template component under a holder object of the scene.
template <class VIEW>
class TemplatePool {
public:
    void Create(const VIEW* prefab, const std::string& holderName, platform::di::Container& container);
    VIEW* Spawn() { return _pool ? _pool->Spawn() : nullptr; }
    void Despawn(VIEW* view)
    {
        if (_pool) _pool->Despawn(view);
    }
    void Reserve(int count)
    {
        if (_pool) _pool->Reserve(count);
    }
    void Destroy();
    int Size() const { return _pool ? _pool->Size() : 0; }

private:
    std::unique_ptr<kernel::InternalPool<VIEW>> _pool;
    platform::engine::Handle<platform::engine::GameObject> _holder;
};

template <class VIEW, class PORT, class POOL>
class BuildingAmountMarkerPool : public POOL, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<POOL>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void Initialize() override;
    void Dispose() override { _pool.Destroy(); }
    PORT* Spawn() override { return _pool.Spawn(); }
    void Despawn(PORT* view) override { _pool.Despawn(dynamic_cast<VIEW*>(view)); }
    void Reserve(int count) override { _pool.Reserve(count); }

private:
    std::shared_ptr<VIEW> _template;
    std::weak_ptr<platform::di::Container> _container;
    TemplatePool<VIEW> _pool;
};

class BuildingMoneyPool final : public BuildingAmountMarkerPool<BuildingMoneyView, game::buildings::IBuildingMoneyView,
                                                                 game::buildings::IBuildingMoneyPool> {};
class BuildingPartsPool final : public BuildingAmountMarkerPool<BuildingPartsView, game::buildings::IBuildingPartsView,
                                                                 game::buildings::IBuildingPartsPool> {};

// A one-shot glow over a building whose square or district levels up: the visual of the building's
// footprint size, played for its particles' duration (1 s without particles).
class BuildingGlowView final : public platform::engine::Component,
                               public game::buildings::IBuildingGlowView,
                               public platform::di::IInjectable {
public:
    static constexpr double kFallbackSeconds = 1.0;
    PrefabFolderData _prefabsFolder;

    BuildingGlowView() = default;
    BuildingGlowView(const BuildingGlowView& other)
        : platform::engine::Component(other), game::buildings::IBuildingGlowView(), platform::di::IInjectable(),
          _prefabsFolder(other._prefabsFolder)
    {
    }
    BuildingGlowView& operator=(const BuildingGlowView&) = delete;

    static void JsonFields(platform::json::FieldList<BuildingGlowView>& f)
    {
        f.Field("_prefabsFolder", &BuildingGlowView::_prefabsFolder);
    }
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize();
    void Dispose();
    // Places the glow on the building and loads the visual of its footprint; logs when it cannot.
    void AssociateToBuilding(game::buildings::IBuildingController& building);
    platform::engine::Task<void> ShowGlow() override;
    platform::engine::Task<void> HideGlow() override;
    // The footprint in an empty-visual name: the last whole digits-x-digits run ("lot_12x3" gives 12x3).
    static std::optional<std::string> SizeOf(const std::string& emptyPrefabName);

    bool IsVisible = false;
    bool IsGlowing() const { return IsVisible; }
    // The size loaded by the last association, or empty.
    std::string size;
    platform::engine::ParticleSystem* Particles() const { return _particleSystem.get(); }

private:
    std::shared_ptr<kernel::PrefabCollectionLoader::Factory> _prefabLoaderFactory;
    std::shared_ptr<kernel::PrefabCollectionLoader> _prefabLoader;
    platform::engine::Handle<platform::engine::ParticleSystem> _particleSystem;
};

class BuildingGlowPool final : public game::buildings::IBuildingGlowPoolService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<game::buildings::IBuildingGlowPoolService>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void Initialize() override;
    void Dispose() override { _pool.Destroy(); }
    game::buildings::IBuildingGlowView* SpawnGlow(game::buildings::IBuildingController& building) override;
    void DespawnGlow(game::buildings::IBuildingGlowView* glow) override;

private:
    std::shared_ptr<BuildingGlowView> _template;
    std::weak_ptr<platform::di::Container> _container;
    TemplatePool<BuildingGlowView> _pool;
};

class BuildingViewProvider final : public game::buildings::IBuildingViewProvider {
public:
    using Interfaces = platform::di::TypeList<game::buildings::IBuildingViewProvider>;
    std::vector<game::buildings::IBuildingView*> FindBuildingViewsInScene() override;
};

// The marker over the next square to build: the square's icon and name, and a priced button that
// builds it.
class SquareBuildView final : public platform::engine::Component,
                              public game::squares::ISquareBuildView,
                              public platform::di::IInjectable {
public:
    platform::engine::Handle<platform::ui::Image> _icon;
    platform::engine::Handle<platform::ui::Text> _titleLabel;
    // Found beneath the marker at initialisation when the template does not name it.
    platform::engine::Handle<ui::BuyButton> _buildButton;

    SquareBuildView() = default;
    // A copy (a pooled marker made from the template) starts with no square and no handler.
    SquareBuildView(const SquareBuildView& other)
        : platform::engine::Component(other), game::squares::ISquareBuildView(), platform::di::IInjectable(),
          _icon(other._icon), _titleLabel(other._titleLabel), _buildButton(other._buildButton)
    {
    }
    SquareBuildView& operator=(const SquareBuildView&) = delete;

    static void JsonFields(platform::json::FieldList<SquareBuildView>& f)
    {
        f.Field("_icon", &SquareBuildView::_icon);
        f.Field("_titleLabel", &SquareBuildView::_titleLabel);
        f.Field("_buildButton", &SquareBuildView::_buildButton);
    }
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    game::squares::SquareController* Square() const override { return _square; }
    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override
    {
        if (auto* button = _buildButton.get()) button->Tick(deltaTime);
    }
    void Show(game::squares::SquareController& square) override;
    void Hide() override { _flag.Set(*this, false); }
    // What a click on the button does: builds the square shown.
    void Build();
    double ShownPrice() const { return _shownPrice; }
    bool IsVisible() const { return _flag.IsVisible(); }
    ui::BuyButton* BuildButton() const { return _buildButton.get(); }
    // The sprite for an icon name, or none (logged) for a name that is not a plain resource name.
    std::string IconSprite(const std::string& name) const;

private:
    std::shared_ptr<server::assets::IAssetProvider> _assetProvider;
    std::shared_ptr<game::currencies::ICurrenciesService> _currencies;
    game::squares::SquareController* _square = nullptr;
    double _shownPrice = 0.0;
    // The pool initialises a spawned marker: the handler is attached once however often that runs.
    platform::engine::Event<>::Id _clickHandler = 0;
    platform::engine::Handle<ui::BuyButton> _clickSource;
    VisibilityFlag _flag;
};

class SquareBuildPool final : public game::squares::ISquareBuildPool, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<game::squares::ISquareBuildPool>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void Initialize() override;
    void Dispose() override { _pool.Destroy(); }
    game::squares::ISquareBuildView* Spawn() override;
    void Despawn(game::squares::ISquareBuildView* view) override;

private:
    std::shared_ptr<SquareBuildView> _template;
    std::weak_ptr<platform::di::Container> _container;
    TemplatePool<SquareBuildView> _pool;
};

// The upgrade indicator template of the squares (shown by the square views of the views issue).
class SquareUpgradeIndicator final : public platform::engine::Component {
public:
    static void JsonFields(platform::json::FieldList<SquareUpgradeIndicator>&) {}
};

} // namespace scene
