#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HandleFields.h"
#include "platform/json/FieldList.h"

namespace kernel {
class IFsm;
}

namespace devtools::samples {

// Ticks a hierarchy of machines by hand and turns mouse releases into its events.
class FSMDemoController : public platform::engine::Component {
public:
    platform::engine::Handle<platform::engine::GameObject> _fsmObject;

    void Start() override;
    void Update() override;
    void Dispose();

    kernel::IFsm* fsmUnit() const;

    static void JsonFields(platform::json::FieldList<FSMDemoController>& f)
    {
        f.Field("_fsmObject", &FSMDemoController::_fsmObject);
    }

private:
    platform::engine::Handle<platform::engine::Component> _fsmUnit;
};

} // namespace devtools::samples
