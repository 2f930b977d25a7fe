// "Insert strike": a strike mark written over a text range of a story; the host command around
// it is the one undo step.
#pragma once

#include "host/values/records/StrikeMark.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class CmdPutStrikeIntoDoc : public IxCommand {
public:
    static constexpr int32_t kName = 0x160055;
    static constexpr int32_t kKind = 85;

    CmdPutStrikeIntoDoc();

    void SetRange(const IxUIDRef &story, int32_t start, int32_t length);
    void SetMark(const StrikeMark &mark) { m_mark = mark; }

    int32_t IsUndoable() override { return 1; }
    // The mark facade's result.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    IxUIDRef m_story;
    int32_t m_start = 0;
    int32_t m_length = 0;
    StrikeMark m_mark;
};
