#pragma once

// The game systems whose content this build does not carry yet (no districts, stations, buildings,
// squares or dangers; researches and upgrades have nothing to set). Each answers its calls
// and holds nothing, so the loop and the start-up tasks keep their full order around them.

#include "game/buildings/IBuildingsSystem.h"
#include "game/dangers/IDangersService.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/researches/IResearchesSystem.h"
#include "game/squares/ISquaresSystem.h"
#include "game/stations/IFireStationsSystem.h"
#include "game/upgrades/IUpgradesSystem.h"

namespace game {

class EmptyDangersService final : public IDangersService {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

class EmptyBuildingsSystem final : public IBuildingsSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

class EmptySquaresSystem final : public ISquaresSystem {
public:
    void Initialize() override {}
    void Dispose() override {}
};

class EmptyDistrictsSystem final : public IDistrictsSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

class EmptyUpgradesSystem final : public IUpgradesSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

class EmptyResearchesSystem final : public IResearchesSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    void SetInitialLevels() override {}
};

class EmptyFireStationsSystem final : public IFireStationsSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    std::vector<IFireStationController*> Controllers() override { return {}; }
};

} // namespace game
