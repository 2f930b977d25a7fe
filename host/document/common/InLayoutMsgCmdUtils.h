// What the layout message commands share: the document of an item list (the root of its
// database), framework lists of host items, and the items' classes through their hierarchy.
#pragma once

#include <vector>

#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/sdk/UIDList.h"

class IxUIDRefList;
class IxLayoutEventManager;

class InLayoutMsgCmdUtils {
public:
    // The document handle of the items' database (its root object); empty without database.
    static IxUIDRef DocumentOf(const UIDList &items);
    // Appends the handle of every item.
    static void AppendAll(const UIDList &items, IxUIDRefList &out);
    // True for a graphic frame (0x6201) or a group (0x401).
    static bool IsFrameOrGroup(IDataBase *db, UID uid);
    // The class of the item's hierarchy object (0x2C04), kInvalidClass without one.
    static ClassID HierarchyClass(IDataBase *db, UID uid);
    // The item's parent through its hierarchy; kInvalidUID without one.
    static UID ParentOf(IDataBase *db, UID uid);
    // The first child through its hierarchy; kInvalidUID without one.
    static UID FirstChildOf(IDataBase *db, UID uid);
    // Appends the children through its hierarchy, in index order.
    static void GetChildren(IDataBase *db, UID uid, std::vector<UID> &children);
    // The UID list held by the command's item-list data (0x1006); false without it.
    static bool GetUIDListData(ICommand *command, UIDList &list);
    // The first and last index of the command's range data (0x1015); false without it.
    static bool GetRangeData(ICommand *command, int32_t &first, int32_t &last);
    // What a text message command tells: the document, the frames of its item-list data, the story
    // (the command's first item) and the inclusive range data as start and length. False when the
    // command lacks any of them or names no live story.
    static bool GetTextChange(ICommand *command, const UIDList &items, IxUIDRef &doc, IxUIDRefList &frames,
                              IxUIDRef &story, int32_t &start, int32_t &length);
};
