// One undo record of an inval handler.
#pragma once

// The undo record of one step of one handler. The host owns a cookie it was handed and deletes it
// when the step leaves the history. Slot order: destructor, merge, undo, after-undo, redo, after-redo.
class IInvalCookie {
public:
    virtual ~IInvalCookie() = default;
    // Takes over the other cookie's records; the host deletes the emptied other cookie.
    virtual void Merge(IInvalCookie *other) = 0;
    virtual void Undo() = 0;
    virtual void AfterUndo() = 0;
    virtual void Redo() = 0;
    virtual void AfterRedo() = 0;
};
