// Lays a placed component out again: its page items are replaced by the given layout object at
// the same place, the new items carrying the component's slug, and the component's stored layout
// and thumbnail become the given ones. The host takes the page items back on undo; Undo and Redo
// exchange the stored layout and thumbnail with the ones the command holds.
#pragma once

#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/komData.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

#include <memory>

class LComponent;

class CmdUpdateComp : public CompCommand {
public:
    explicit CmdUpdateComp(IModuleApp *app);
    ~CmdUpdateComp() override;
    CmdUpdateComp(const CmdUpdateComp &) = delete;
    CmdUpdateComp &operator=(const CmdUpdateComp &) = delete;

    void SetComponent(const komKeyObj &key) { m_component = key; }
    [[nodiscard]] int32_t SetLayout(const IxLayObj &layout);
    // The thumbnail to store (counted here) and its stored bytes; an empty bitmap stores none.
    [[nodiscard]] int32_t SetThumbnail(const ZTBitMapRef &thumbnail, const ZTBinary &data);
    const IxUIDRefList &GetNewItems() const { return m_newItems; }

    // 0xE0047 when the component no longer exists; a component not placed in the target keeps
    // its page items and still takes the stored layout and thumbnail.
    [[nodiscard]] int32_t Do() override;
    // The stored layout and thumbnail exchanged again; the page items are the host's.
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override { return Undo(); }

private:
    // Reads the stored state, stores the held one and keeps what was read; with lay out the page
    // items are replaced in between.
    [[nodiscard]] int32_t Exchange(bool layOut);
    [[nodiscard]] int32_t LayOutAgain(const IxLayObj &layout, const komData &row);
    [[nodiscard]] int32_t Store(LComponent &component);

    komKeyObj m_component;
    std::unique_ptr<IxLayObj> m_layout;
    ZTBitMapRef m_thumbnail;
    ZTBinary m_thumbnailData;
    IxUIDRefList m_newItems;
};
