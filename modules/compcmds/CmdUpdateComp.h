// Lays a placed component out again: its page items are replaced by the given layout object at
// the same place, the new items carrying the component's slug. The host takes the page items back
// on undo; the stored layout and thumbnail are not exchanged here, so Undo and Redo have nothing
// of their own to take back.
#pragma once

#include "datamodel/komData.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

#include <memory>

class CmdUpdateComp : public CompCommand {
public:
    explicit CmdUpdateComp(VeskLayoutApp *app);

    void SetComponent(const komKeyObj &key) { m_component = key; }
    [[nodiscard]] int32_t SetLayout(const IxLayObj &layout);
    const IxUIDRefList &GetNewItems() const { return m_newItems; }

    // 0xE0047 when the component no longer exists; a component not placed in the target is left
    // alone (0).
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return Undo(); }

private:
    komKeyObj m_component;
    std::unique_ptr<IxLayObj> m_layout;
    IxUIDRefList m_newItems;
};
