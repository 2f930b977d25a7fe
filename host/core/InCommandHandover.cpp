/*
 * Keeps the active handovers as a linked stack with the newest on top. The static Note calls
 * search it by command pointer and record what happened in the handover they find; without a match
 * they do nothing.
 */
#include "host/core/InCommandHandover.h"

namespace in_command_handover {

InCommandHandover *innermost = nullptr;

} // namespace in_command_handover

InCommandHandover::InCommandHandover(IxCommand *command) : m_command(command), m_outer(in_command_handover::innermost) {
    in_command_handover::innermost = this;
}

InCommandHandover::~InCommandHandover() {
    // This restores the outer handover, so handovers must be destroyed in reverse order of
    // construction, as scoped locals are.
    in_command_handover::innermost = m_outer;
}

InCommandHandover *InCommandHandover::Find(IxCommand *command) {
    for (InCommandHandover *h = in_command_handover::innermost; h; h = h->m_outer) {
        // A handover marked gone no longer matches, since a new command may get the deleted one's
        // address.
        if (h->m_command == command && !h->m_gone)
            return h;
    }
    return nullptr;
}

void InCommandHandover::NoteTaken(IxCommand *command) {
    if (InCommandHandover *h = Find(command))
        h->m_taken = true;
}

void InCommandHandover::NoteDone(IxCommand *command, int32_t result) {
    if (InCommandHandover *h = Find(command)) {
        h->m_ran = true;
        h->m_result = result;
    }
}

void InCommandHandover::NoteGone(IxCommand *command) {
    if (InCommandHandover *h = Find(command))
        h->m_gone = true;
}
