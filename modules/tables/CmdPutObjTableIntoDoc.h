// "Insert table object": a table object with its TableSlug put inline over a range of a story;
// an old table given goes first, in the same undo step.
#pragma once

#include "ix/core/IxCommand.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class VeskLayoutAppImpl;

class CmdPutObjTableIntoDoc : public IxCommand {
public:
    static constexpr int32_t kName = 0x16005B;
    static constexpr int32_t kKind = 86;

    explicit CmdPutObjTableIntoDoc(VeskLayoutAppImpl *application);

    void SetTarget(const IxUIDRef &pageItem, const IxUIDRef &story, const IxUIDRef &tableItem, int32_t start,
                   int32_t end, const IxTabObj &table);

    int32_t IsUndoable() override { return 1; }
    // The first failing step's code; a table page item without story is not put here (0x90002).
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    VeskLayoutAppImpl *m_application;
    IxUIDRef m_pageItem;
    IxUIDRef m_story;
    IxUIDRef m_tableItem;
    int32_t m_start = -1;
    int32_t m_end = -1;
    IxTabObj m_table;
};
