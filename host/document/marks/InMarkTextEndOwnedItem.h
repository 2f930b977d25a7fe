// The end item of a text mark, anchored at the first character after it: an owned item that
// the host deletes through the mark's delete command and copies through its memento.
#pragma once

#include "platform/hostsim/sdk/COwnedItem.h"

class InMarkTextEndOwnedItem : public COwnedItem {
public:
    explicit InMarkTextEndOwnedItem(IPMUnknown *boss) : COwnedItem(boss) {}
    // A delete command for this item, not processed; null when none can be made.
    ICommand *CreateDeleteCommand() override;
    // A memento holding this item; null when none can be made.
    ITextModelMemento *CreateMemento() override;
};
