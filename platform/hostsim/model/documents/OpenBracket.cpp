#include "platform/hostsim/model/documents/OpenBracket.h"

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace hostsim {

namespace open_bracket {

int32_t gDepth = 0;
int32_t gBegins = 0;
int32_t gOpensInside = 0;

class BracketData final : public CPMUnknown<IOpenDocBracket> {
public:
    using CPMUnknown::CPMUnknown;
    void Begin() override {
        ++gDepth;
        ++gBegins;
    }
    void End() override {
        if (gDepth > 0)
            --gDepth;
    }
};

// The application's 0x1012: a new bracket object each time it is asked.
class SessionBracket final : public CPMUnknown<IDocUpdateBracket> {
public:
    using CPMUnknown::CPMUnknown;
    IPMUnknown *QueryBracketObject() const override {
        return static_cast<IPMUnknown *>(CreateObject(hostid::kClass_7F2A02, IOpenDocBracket::kDefaultIID));
    }
    // The application has no screen updates of its own.
    void SetUpdatesOn(bool16) override {}
};

} // namespace open_bracket

int32_t OpenBracket::Depth() {
    return open_bracket::gDepth;
}

int32_t OpenBracket::CountBegins() {
    return open_bracket::gBegins;
}

int32_t OpenBracket::CountOpensInside() {
    return open_bracket::gOpensInside;
}

void OpenBracket::NoteOpen() {
    if (open_bracket::gDepth > 0)
        ++open_bracket::gOpensInside;
}

void OpenBracket::Reset() {
    open_bracket::gDepth = open_bracket::gBegins = open_bracket::gOpensInside = 0;
}

void OpenBracket::Register(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<open_bracket::BracketData, IOpenDocBracket>(hostid::kImpl_7F2A05, "BracketData"), 0);
    table.Add(
        MakeFactoryRecord<open_bracket::SessionBracket, IDocUpdateBracket>(hostid::kImpl_7F2A04, "SessionBracket"), 0);
}

} // namespace hostsim
