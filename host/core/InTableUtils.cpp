/*
 * Resolves host tables in two directions: from a table frame or cell reference to the table, and
 * from a table to the story position that anchors it. Both ways check the UID with the database
 * before asking for interfaces, and both reset their outputs first, so a miss never leaves an old
 * value behind.
 */
#include "host/core/InTableUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "host/core/InHostInterface.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRef.h"

int32_t InTableUtils::GetTableModel(const IxUIDRef &frameOrCell, IxUIDRef &table, int32_t) {
    // The output is cleared before the input is read, so the caller must not pass the same object
    // for both.
    table = IxUIDRef();
    const UIDRef ref = IxUIDRefToUIDRef(frameOrCell);
    IDataBase *db = ref.GetDataBase();
    if (!db || ref.GetUID() == kInvalidUID || !db->IsValidUID(ref.GetUID()))
        return InErr::UNKNOWN_ERROR;
    // A reference that answers the anchor interface is the table itself and goes back unchanged;
    // the frame route is tried only after that.
    HostInterfacePtr<ITableTextAnchor> anchor(QueryInterfaceIntoPtr(db, ref.GetUID(), ITableTextAnchor::kDefaultIID));
    if (anchor) {
        UIDRefToIxUIDRef(table, ref);
        return 0;
    }
    HostInterfacePtr<IFrameContentLink> frame(QueryInterfaceIntoPtr(db, ref.GetUID(), IFrameContentLink::kDefaultIID));
    HostInterfacePtr<ITableGridModel> shown(frame ? frame->QueryTableModel() : nullptr);
    if (!shown)
        return InErr::UNKNOWN_ERROR;
    UIDRefToIxUIDRef(table, UIDRef(db, ::GetUID(shown.Get())));
    return 0;
}

int32_t InTableUtils::GetTableModel(const IxUIDRef &table, IxUIDRef *story, int32_t *position) {
    if (story)
        *story = IxUIDRef();
    if (position)
        *position = -1;
    const UIDRef ref = IxUIDRefToUIDRef(table);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<ITableTextAnchor> anchor(
        db && ref.GetUID() != kInvalidUID && db->IsValidUID(ref.GetUID())
            ? QueryInterfaceIntoPtr(db, ref.GetUID(), ITableTextAnchor::kDefaultIID)
            : nullptr);
    // Without an anchor the holder is a null reference, so the test below returns before anchor is
    // dereferenced.
    const UIDRef holder = anchor ? anchor->GetStory() : UIDRef();
    if (!holder.GetDataBase() || holder.GetUID() == kInvalidUID)
        return 0;
    if (story)
        UIDRefToIxUIDRef(*story, holder);
    if (position)
        *position = anchor->GetAnchorTextIndex();
    return anchor->GetTextLength();
}
