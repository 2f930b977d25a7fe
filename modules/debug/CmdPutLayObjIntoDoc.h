// "Place layout object into document": the debug palette's layout object put back into the
// command's document on the page and at the point it was read from. Undo and redo are the host's.
#pragma once

#include "ix/core/IxCommand.h"
#include "ix/objects/IxLayObj.h"

#include <cstdint>

class CmdPutLayObjIntoDoc : public IxCommand {
public:
    static constexpr int32_t kName = (22 << 16) | 73;
    static constexpr int32_t kKind = 50;

    CmdPutLayObjIntoDoc();

    // The object the command places; the caller fills it before handing the command over.
    IxLayObj &GetLayObj() { return m_layObj; }
    // The items made by the last Do.
    int32_t GetPlacedCount() const { return m_placed; }

    [[nodiscard]] int32_t Do() override { return PutIntoDoc(); }
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }
    // The object's items placed into the target (0xA002D on a locked layer), the document
    // refreshed after; the first error.
    [[nodiscard]] int32_t PutIntoDoc();

private:
    IxLayObj m_layObj;
    int32_t m_placed = 0;
};
