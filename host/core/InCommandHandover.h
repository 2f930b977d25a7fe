// What the command path learns about a framework command while the host runs it. The host may
// delete the command inside its run (an undo record dropped with its step, a kept command at the
// end of the step, a command no record took); whoever deletes it says so here first, so that the
// path neither reads a deleted command nor leaves an untaken one behind.
#pragma once

#include <cstdint>

class IxCommand;

class InCommandHandover {
public:
    // Watches the command until the end of the scope; handovers nest.
    explicit InCommandHandover(IxCommand *command);
    ~InCommandHandover();
    InCommandHandover(const InCommandHandover &) = delete;
    InCommandHandover &operator=(const InCommandHandover &) = delete;

    // An undo record, or the kept commands of a step, took the command over.
    static void NoteTaken(IxCommand *command);
    // The command's Do ran with this result.
    static void NoteDone(IxCommand *command, int32_t result);
    // The command is about to be deleted.
    static void NoteGone(IxCommand *command);

    bool WasTaken() const { return m_taken; }
    bool IsGone() const { return m_gone; }
    bool HasRun() const { return m_ran; }
    int32_t GetResult() const { return m_result; }

private:
    static InCommandHandover *Find(IxCommand *command);

    IxCommand *m_command;
    InCommandHandover *m_outer;
    bool m_taken = false;
    bool m_gone = false;
    bool m_ran = false;
    int32_t m_result = 0;
};
