// The memento of a mark's end item while the host copies text: it notes where the partner lies
// relative to the copied text, copies the item (and the partner where the copied text cuts the
// mark) into the destination and says how to settle the copy in the text it lands in.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InMarkTextEndMemento : public CPMUnknown<ITextModelMemento> {
public:
    explicit InMarkTextEndMemento(IPMUnknown *boss) : CPMUnknown<ITextModelMemento>(boss) {}

    UID GetOwnedItemUID() const override;
    int32_t BuildSettleCommands(const UIDRef &story, int32_t position, int32_t length, int32_t unused,
                                CommandList &commands) override;
    IPMUnknown *RecordMarkLength(const UIDRef &ref, int32_t, int32_t, int32_t) override;
    int32_t PrepareCopy(const PasteData &data) override;
    int32_t CopyOwnedItem(OwnedItemCopyContext &context) override;
    void SetOwnedItemRef(const UIDRef &ref) override;
    UIDRef GetOwnedItemRef() const override;

private:
    bool16 m_prepared = 0;
    bool16 m_partnerInside = 0;
    bool16 m_partnerBefore = 0;
};
