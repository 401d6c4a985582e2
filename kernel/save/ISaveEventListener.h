/*
 * Receives the results of SaveController's work as pairs of success and error callbacks. One Save
 * can bring two of them, a local outcome and then a remote one, and a failed local write does not
 * rule out a remote success.
 */
#pragma once

#include <string>

namespace kernel {

// The save controller's outcomes; the save service implements them.
class ISaveEventListener {
public:
    virtual ~ISaveEventListener() = default;
    virtual void OnLocalSaveSuccess() = 0;
    virtual void OnLocalLoadSuccess(const std::string& dataLoaded) = 0;
    virtual void OnLocalSaveError(const std::string& error) = 0;
    virtual void OnLocalLoadError(const std::string& error) = 0;
    virtual void OnRemoteSaveSuccess() = 0;
    virtual void OnRemoteLoadSuccess(const std::string& dataLoaded) = 0;
    virtual void OnRemoteSaveError(const std::string& error) = 0;
    virtual void OnRemoteLoadError(const std::string& error) = 0;
    virtual void OnS3LoadSuccess(const std::string& dataLoaded) = 0;
    virtual void OnS3LoadError(const std::string& error) = 0;
};

} // namespace kernel
