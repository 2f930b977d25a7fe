// "Remove strike": every strike mark that a text range overlaps is removed whole, also where the
// range cuts into it; the host command around it is the one undo step.
#pragma once

#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class CmdDeleteStrikeIntoDoc : public IxCommand {
public:
    static constexpr int32_t kName = 0x160056;
    static constexpr int32_t kKind = 84;

    CmdDeleteStrikeIntoDoc();

    void SetRange(const IxUIDRef &story, int32_t start, int32_t length);

    int32_t IsUndoable() override { return 1; }
    // The first error of the mark facade; 0 also when the range has no strike.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    IxUIDRef m_story;
    int32_t m_start = 0;
    int32_t m_length = 0;
};
