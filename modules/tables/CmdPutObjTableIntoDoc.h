// "Insert table object": a table object with its TableSlug put inline over a range of a story (an
// old table given goes first, in the same undo step), or, without a story, as a table page item in
// place of the old one.
#pragma once

#include "ix/core/IxCommand.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IModuleApp;

class CmdPutObjTableIntoDoc : public IxCommand {
public:
    static constexpr int32_t kName = 0x16005B;
    static constexpr int32_t kKind = 86;

    explicit CmdPutObjTableIntoDoc(IModuleApp *application);

    void SetTarget(const IxUIDRef &pageItem, const IxUIDRef &story, const IxUIDRef &tableItem, int32_t start,
                   int32_t end, const IxTabObj &table);

    int32_t IsUndoable() override { return 1; }
    // The first failing step's code; without a story and without a page item to replace there is
    // nowhere to put the table (0x90002).
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    // The table in a frame of its own where the old page item stood, which goes; the old item's
    // component stays with the new one, and the new frame's placeholders are filled.
    [[nodiscard]] int32_t PutAsPageItem();

    IModuleApp *m_application;
    IxUIDRef m_pageItem;
    IxUIDRef m_story;
    IxUIDRef m_tableItem;
    int32_t m_start = -1;
    int32_t m_end = -1;
    IxTabObj m_table;
};
