// Shows or hides page items by what they are: local components (their slug names a project
// variant), global components, or items that are no component; instead of hiding it can delete.
// The items it shows or hides are kept, so that a second run on them with every kind shown
// brings them all back. Undo and Redo do nothing: the flag is the plug-in's own.
#pragma once

#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class CmdShowHideCompBoxes : public CompCommand {
public:
    // The kinds shown, as bits: local components, global components, items without slug.
    static constexpr int32_t kShowLocal = 1, kShowGlobal = 2, kShowOthers = 4, kShowAll = 7;

    CmdShowHideCompBoxes();

    void SetFlags(int32_t flags) { m_flags = flags; }
    // Items not shown are deleted instead of hidden.
    void SetDelete(int32_t flag) { m_delete = flag; }
    // The items to look at; none: every page item of the document.
    [[nodiscard]] int32_t SetItems(const IxUIDRefList &items);
    // After Do: the items shown or hidden.
    const IxUIDRefList &GetItems() const { return m_items; }
    // A list of the caller's that a successful Do appends the items shown or hidden to: the
    // command path may hold or delete the command once it ran. Taken for one run only.
    void SetTouchedOut(IxUIDRefList *out) { m_touchedOut = out; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    // The kind bit that decides for the item: by its component slug, else its group's.
    [[nodiscard]] static int32_t KindOf(const IxUIDRef &item);
    [[nodiscard]] int32_t Apply(const IxUIDRefList &items);
    [[nodiscard]] int32_t ShowOrHide();

    int32_t m_flags = kShowAll;
    int32_t m_delete = 0;
    IxUIDRefList m_items;
    IxUIDRefList *m_touchedOut = nullptr;
};
