// One thing of an undo step that the host database cannot undo by itself: a framework command, or
// the news that page items came or went. Slot order: destructor, Undo, Redo, AfterUndo, AfterRedo.
#pragma once

class IInInvalCramp {
public:
    virtual ~IInInvalCramp() = default;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void AfterUndo() = 0;
    virtual void AfterRedo() = 0;
};
