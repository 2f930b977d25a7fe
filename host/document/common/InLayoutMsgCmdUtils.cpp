/*
 * Translates between the host's item lists and the framework's handles, and reads item hierarchies
 * and command data for the layout messages. The hierarchy queries share one helper that gives an
 * empty pointer for a missing database or dead UID, so they answer with an invalid UID or add
 * nothing. GetTextChange joins the data readers and the handle conversions into one result.
 */
#include "host/document/common/InLayoutMsgCmdUtils.h"

#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

IxUIDRef InLayoutMsgCmdUtils::DocumentOf(const UIDList &items) {
    IDataBase *db = items.GetDataBase();
    return db ? UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())) : IxUIDRef();
}

void InLayoutMsgCmdUtils::AppendAll(const UIDList &items, IxUIDRefList &out) {
    for (int32_t i = 0; i < items.Length(); ++i)
        (void)out.Add(UIDRefToIxUIDRef(items.GetRef(i)));
}

bool InLayoutMsgCmdUtils::IsFrameOrGroup(IDataBase *db, UID uid) {
    // GetClass is asked only for a UID the database confirms, so a deleted item answers false.
    if (!db || !db->IsValidUID(uid))
        return false;
    const ClassID cls = db->GetClass(uid);
    return cls == hostid::kClass_6201 || cls == hostid::kClass_401;
}

ClassID InLayoutMsgCmdUtils::HierarchyClass(IDataBase *db, UID uid) {
    if (!db || !db->IsValidUID(uid))
        return kInvalidClass;
    // The hierarchy interface serves as a test of presence; the class returned is that of the item
    // itself.
    InterfacePtr<IPMUnknown> hierarchy(db->Instantiate(uid, hostid::kInterface_2C04));
    return hierarchy ? db->GetClass(uid) : kInvalidClass;
}

namespace in_layout_msg_cmd_utils {

InterfacePtr<IPageItemTree> Hierarchy(IDataBase *db, UID uid) {
    return InterfacePtr<IPageItemTree>(
        db && db->IsValidUID(uid) ? static_cast<IPageItemTree *>(db->Instantiate(uid, IPageItemTree::kDefaultIID))
                                  : nullptr);
}

} // namespace in_layout_msg_cmd_utils

UID InLayoutMsgCmdUtils::ParentOf(IDataBase *db, UID uid) {
    auto hierarchy = in_layout_msg_cmd_utils::Hierarchy(db, uid);
    return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
}

UID InLayoutMsgCmdUtils::FirstChildOf(IDataBase *db, UID uid) {
    auto hierarchy = in_layout_msg_cmd_utils::Hierarchy(db, uid);
    UID child = kInvalidUID;
    // Child 0 is asked for only when there is one, so an item without children keeps the invalid
    // UID set above.
    if (hierarchy && hierarchy->GetChildCount() > 0)
        hierarchy->GetChildUID(child, 0);
    return child;
}

void InLayoutMsgCmdUtils::GetChildren(IDataBase *db, UID uid, std::vector<UID> &children) {
    auto hierarchy = in_layout_msg_cmd_utils::Hierarchy(db, uid);
    // Children already in the vector stay, and an invalid UID is left out, so the vector may grow
    // by less than the child count.
    for (int32_t i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) {
        UID child = kInvalidUID;
        hierarchy->GetChildUID(child, i);
        if (child != kInvalidUID)
            children.push_back(child);
    }
}

bool InLayoutMsgCmdUtils::GetUIDListData(ICommand *command, UIDList &list) {
    InterfacePtr<ICmdItemListData> data(command, ICmdItemListData::kDefaultIID);
    // The output is overwritten in either case. An existing but empty list still returns true,
    // which is why GetTextChange tests for emptiness itself.
    list = data ? data->GetList() : UIDList();
    return data.get() != nullptr;
}

bool InLayoutMsgCmdUtils::GetRangeData(ICommand *command, int32_t &first, int32_t &last) {
    InterfacePtr<ITextSpanValue> range(command, ITextSpanValue::kDefaultIID);
    // Without range data both ends become 0, which also is a possible range, so callers must look
    // at the return value.
    first = range ? range->GetStart() : 0;
    last = range ? range->GetEnd() : 0;
    return range.get() != nullptr;
}

bool InLayoutMsgCmdUtils::GetTextChange(ICommand *command, const UIDList &items, IxUIDRef &doc,
                                        IxUIDRefList &frames, IxUIDRef &story, int32_t &start, int32_t &length) {
    IDataBase *db = items.GetDataBase();
    if (items.IsEmpty() || !db || !db->IsValidUID(items[0]))
        return false;
    int32_t first = 0;
    int32_t last = 0;
    UIDList frameList;
    // These checks come before the first output is written, so a false result leaves the caller's
    // arguments untouched.
    if (!GetRangeData(command, first, last) || !GetUIDListData(command, frameList) || frameList.IsEmpty())
        return false;
    // The range is inclusive.
    start = first;
    // A range from 4 to 7 gives start 4 and length 4, and one from 5 to 5 gives length 1.
    length = last - first + 1;
    doc = DocumentOf(items);
    UIDRefToIxUIDRef(story, items.GetRef(0));
    // The frames are added behind whatever the caller's list already holds.
    AppendAll(frameList, frames);
    return true;
}
