// A named, undoable unit of work on a document. A module makes one with new and hands it to
// IxCmdUtils::ProcessCommand; from then on the command belongs to its implementation object and
// to the host's undo records, never to its creator.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IxCommandImpl;

class IxCommand {
public:
    // Undo states, advanced by the host's notifications.
    enum : int32_t { Processed = 0, Done = 1, Undone = 2, Redone = 3 };

    // Makes the command's implementation; a command without one fails when processed.
    IxCommand(const ZTWString &name, int32_t kind);
    // Slot 0: detaches and deletes the implementation, whose deletion does not come back here.
    virtual ~IxCommand();
    IxCommand(const IxCommand &) = delete;
    IxCommand &operator=(const IxCommand &) = delete;

    // Slots 1 to 8.
    virtual ZTWString GetName();
    virtual int32_t GetKind();
    // A non-empty text is written to the command log after the command's start line.
    virtual ZTString GetLogDetails();
    virtual void SetUndoable(int32_t flag);
    virtual int32_t IsUndoable();
    [[nodiscard]] virtual int32_t Do() = 0;
    [[nodiscard]] virtual int32_t Undo() = 0;
    [[nodiscard]] virtual int32_t Redo() = 0;

    IxCommandImpl *GetImpl() const { return m_impl; }
    // Used by the implementation when it is deleted first or hands the command over.
    void DetachImpl() { m_impl = nullptr; }

    int32_t GetError() const { return m_error; }
    void SetError(int32_t error) { m_error = error; }
    int32_t GetNotified() const { return m_notified; }
    void SetNotified(int32_t notified) { m_notified = notified; }
    int32_t GetUndoState() const { return m_undoState; }
    void SetUndoState(int32_t state) { m_undoState = state; }
    int32_t GetUndoCookie() const { return m_undoCookie; }
    void SetUndoCookie(int32_t cookie) { m_undoCookie = cookie; }
    const IxUIDRef &GetTarget() const { return m_target; }
    void SetTarget(const IxUIDRef &target) { m_target = target; }

private:
    ZTWString m_name;
    int32_t m_kind;
    int32_t m_error = 0;
    int32_t m_notified = 0;
    int32_t m_undoState = Processed;
    IxCommandImpl *m_impl = nullptr;
    int32_t m_undoCookie = 0;
    IxUIDRef m_target;
    int32_t m_undoable = 1;
};
