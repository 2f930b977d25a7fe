// Applying an object style to a page item by name. It lives with the document implementations,
// which find and read object styles.
#include "host/core/InLayoutUtils.h"
#include "host/document/documents/common/InLayoutDocUtils.h"

#include <vector>

#include "host/core/InHostInterface.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InTextFrameUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/layout/InObjectStyle.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

// An empty name, an unreachable workspace or an unknown style leaves the item as it is and answers
// 0, so 0 does not prove that a style was applied. Other results come from reading the style or
// putting the inset.
int32_t InLayoutDocUtils::ApplyObjectStyle(const UIDRef &item, const ZTWString &name) {
    IDataBase *db = item.GetDataBase();
    if (name.IsEmpty() || !db)
        return 0;
    InterfacePtr<IDocumentState> document(
        static_cast<IDocumentState *>(QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID)));
    if (!document)
        return 0;
    const UIDRef workspaceRef = document->GetDocumentRef();
    InterfacePtr<IStyleTablesHolder> workspace(
        static_cast<IStyleTablesHolder *>(InstantiateInterface(workspaceRef, IStyleTablesHolder::kDefaultIID)));
    if (!workspace)
        return 0;
    // The finder resolves the name's escapes itself: it gets the name as stored.
    const UID style = InStyleUtils::FindObjectStyle(UIDRef(db, db->GetRootUID()), name);
    if (style == kInvalidUID)
        return 0;
    InterfacePtr<IStyleCategorySet> categories(
        static_cast<IStyleCategorySet *>(QueryInterfaceIntoPtr(db, style, IStyleCategorySet::kDefaultIID)));
    InterfacePtr<IObjectStyleRoutines> styles(
        static_cast<IObjectStyleRoutines *>(UtilsBoss::QueryUtils(IObjectStyleRoutines::kDefaultIID)));
    if (!categories || !styles)
        return 0;
    // The host applies the style for the categories it enables, to a list holding this one item.
    const std::vector<ClassID> enabled = categories->GetEnabledCategories();
    UIDList items(db);
    items.Append(item.GetUID());
    styles->ApplyStyle(workspace.get(), style, enabled, items);

    // The style is read back as a value because its text inset is put on the item separately,
    // through the text frame functions.
    InObjectStyle value;
    if (const int32_t result = InStyleUtils::ReadObjectStyle(UIDRef(db, style), value))
        return result;
    InTextInset &inset = value.textFrame.inset;
    // A single inset of 0 takes the top side: with inset 0 and a top of 4 the item gets 4, while
    // an inset of 2 stays 2.
    if (inset.inset == 0)
        inset.inset = inset.sides.top;
    return InTextFrameUtils::PutIntoDoc(inset, UIDRefToIxUIDRef(item));
}
