#include "platform/hostsim/model/documents/DocumentIdentity.h"

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"

namespace hostsim {

namespace document_identity {

// The next number to give; a number read from a file moves it past that one.
int32_t &NextNumber() {
    static int32_t next = 1;
    return next;
}

class Identity final : public CPMUnknown<IDocIdentity> {
public:
    using CPMUnknown::CPMUnknown;
    // Giving the number is no change of the document: it stays unmodified.
    int32_t GetDocumentId() const override {
        if (fNumber == 0)
            fNumber = NextNumber()++;
        return fNumber;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        if (!s.IsReading())
            (void)GetDocumentId();
        s.XferInt32(fNumber);
        if (s.IsReading() && fNumber >= NextNumber())
            NextNumber() = fNumber + 1;
    }

private:
    mutable int32_t fNumber = 0;
};

} // namespace document_identity

void DocumentIdentity::Register(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<document_identity::Identity, IDocIdentity>(hostid::kImpl_7F3802, "DocumentIdentity"),
              0);
}

} // namespace hostsim
