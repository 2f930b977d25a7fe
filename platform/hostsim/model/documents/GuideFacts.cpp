// What the guide walk of the plug-in reads of a guide (0x3301): its orientation, position and
// owner, taken from the seven values the guide keeps (0x3302).
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace hostsim {

namespace guide_facts {

class GuideFacts final : public CPMUnknown<IGuideFacts> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t GetOrientation() const override {
        InterfacePtr<IGuideCmdValues> values(GetBoss(), IGuideCmdValues::kDefaultIID);
        return values && values->IsHorizontal() ? 1 : 0;
    }
    const double *GetPositionPtr() const override {
        InterfacePtr<IGuideCmdValues> values(GetBoss(), IGuideCmdValues::kDefaultIID);
        fPosition = values ? values->GetPosition() : 0.0;
        return &fPosition;
    }
    const UID *GetOwnerPtr() const override {
        InterfacePtr<IGuideCmdValues> values(GetBoss(), IGuideCmdValues::kDefaultIID);
        fOwner = values ? values->GetOwner() : kInvalidUID;
        return &fOwner;
    }

private:
    mutable double fPosition = 0.0;
    mutable UID fOwner = kInvalidUID;
};

} // namespace guide_facts

void RegisterGuideFactImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<guide_facts::GuideFacts, IGuideFacts>(hostid::kImpl_7F1B10, "GuideFacts"), 0);
}

} // namespace hostsim
