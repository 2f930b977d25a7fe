// The base of a command: an implementation of ICommand on a command class. The host calls, in this
// order, SetUpTarget, Do, and on success DoNotify; a command reports failure through
// ErrorUtils::PMSetGlobalErrorCode. Its changes to persistent implementations (marked with PreDirty)
// and the inval cookies of its database make one undo step (see cmd/CommandProcessor.h).
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/ErrorUtils.h"

class Command : public CPMUnknown<ICommand> {
public:
    // Operation 12's values: 0 leaves no undo step.
    enum Undoability : int32_t { kNotUndoable = 0, kUndoable = 1 };
    // Operation 14's values.
    enum State : int32_t { kNotDone = 0, kDoing = 1, kDone = 2 };

    explicit Command(IPMUnknown *boss) : CPMUnknown<ICommand>(boss) {}
    virtual ~Command() = default;

    void SetTarget(IDataBase *target) override { fTarget = target; }
    IDataBase *GetTarget() const override { return fTarget; }
    void SetItemList(const UIDList &items) override { fItems = items; }
    const UIDList &GetItemListReference(int32_t) const override { return fItems; }
    void SetName(const PMString &name) override { fName = name; }
    PMString GetName() const override { return fName; }
    void SetUndoability(int32_t undoability) override { fUndoability = undoability; }
    int32_t GetUndoability() const override { return fUndoability; }
    int32_t GetCommandState() const override { return fState; }
    void SetCommandState(int32_t state) override { fState = state; }
    bool IsUndoable() const { return fUndoability != kNotUndoable; }

    // What the host calls while processing; Do is the command's work.
    virtual void Do() = 0;
    virtual void DoNotify() {}
    // The name when none was set; the host asks once, before Do.
    virtual PMString CreateName() { return PMString(); }
    // Sets the target; by default the database of the item list.
    virtual void SetUpTarget() {
        if (!fTarget)
            fTarget = fItems.GetDataBase();
    }

private:
    IDataBase *fTarget = nullptr;
    UIDList fItems;
    PMString fName;
    int32_t fUndoability = kUndoable;
    int32_t fState = kNotDone;
};
