#pragma once

namespace kernel {

class GamePersistentModelBase;

// What the game hears of a load or a save.
class ISaveDataEventListener {
public:
    virtual ~ISaveDataEventListener() = default;
    virtual void OnSaveDataLoadFinished(GamePersistentModelBase& saveModel) = 0;
    virtual void OnSaveDataLoadFailed() = 0;
    virtual void OnSaveDataSaveFinished() = 0;
    virtual void OnSaveDataSaveFailed() = 0;
};

} // namespace kernel
