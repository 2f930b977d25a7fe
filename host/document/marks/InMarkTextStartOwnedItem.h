// The start item of a text mark, anchored at its first character: an owned item that
// the host deletes through the mark's delete command and copies through its memento.
#pragma once

#include "platform/hostsim/sdk/COwnedItem.h"

class InMarkTextStartOwnedItem : public COwnedItem {
public:
    explicit InMarkTextStartOwnedItem(IPMUnknown *boss) : COwnedItem(boss) {}
    // A delete command for this item, not processed; null when none can be made.
    ICommand *CreateDeleteCommand() override;
    // A memento holding this item; null when none can be made.
    ITextModelMemento *CreateMemento() override;
};
