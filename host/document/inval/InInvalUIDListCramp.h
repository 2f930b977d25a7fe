// Tells the layout receivers that page items of an undone or redone step disappeared or came
// back: first those that go (Undo, Redo), then those that return (AfterUndo, AfterRedo).
#pragma once

#include <cstdint>

#include "host/document/inval/IInInvalCramp.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/sdk/UIDList.h"

class InInvalUIDListCramp : public IInInvalCramp {
public:
    // created 1: the step put the items into the document; 0: it deleted them.
    InInvalUIDListCramp(const UIDList &items, int16_t created) : m_items(items), m_created(created) {}

    void Undo() override;
    void Redo() override;
    void AfterUndo() override;
    void AfterRedo() override;

    const UIDList &GetItems() const { return m_items; }
    int16_t GetCreated() const { return m_created; }

private:
    void TellDeleted() const;
    void TellPutInto() const;

    UIDList m_items;
    int16_t m_created;
};
