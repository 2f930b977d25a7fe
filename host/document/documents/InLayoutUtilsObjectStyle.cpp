// Applying an object style to a page item by name. It lives with the document implementations,
// which find and read object styles.
#include "host/core/InLayoutUtils.h"

#include <vector>

#include "host/core/InHostInterface.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/InStyleUtils.h"
#include "host/values/layout/InObjectStyle.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

// Applies the style with the host's utility, then writes the text inset separately. An empty name,
// an unknown style or a missing host object returns 0 and leaves the item as it is, so 0 does not
// prove that a style was applied.
int32_t InLayoutUtils::ApplyObjectStyle(const UIDRef &item, const ZTWString &name) {
    IDataBase *db = item.GetDataBase();
    if (name.IsEmpty() || !db)
        return 0;
    InterfacePtr<IHostE02> document(
        static_cast<IHostE02 *>(QueryInterfaceIntoPtr(db, db->GetRootUID(), IHostE02::kDefaultIID)));
    if (!document)
        return 0;
    const UIDRef workspaceRef = document->GetDocumentRef();
    InterfacePtr<IHost2201> workspace(
        static_cast<IHost2201 *>(InstantiateInterface(workspaceRef, IHost2201::kDefaultIID)));
    if (!workspace)
        return 0;
    // The finder resolves the name's escapes itself: it gets the name as stored.
    const UID style = InStyleUtils::FindObjectStyle(UIDRef(db, db->GetRootUID()), name);
    if (style == kInvalidUID)
        return 0;
    InterfacePtr<IHost1B90F> categories(
        static_cast<IHost1B90F *>(QueryInterfaceIntoPtr(db, style, IHost1B90F::kDefaultIID)));
    InterfacePtr<IUtils1B90C> styles(static_cast<IUtils1B90C *>(UtilsBoss::QueryUtils(IUtils1B90C::kDefaultIID)));
    if (!categories || !styles)
        return 0;
    // Only the categories switched on in the style are handed over for applying.
    const std::vector<ClassID> enabled = categories->GetEnabledCategories();
    UIDList items(db);
    items.Append(item.GetUID());
    styles->ApplyStyle(workspace.get(), style, enabled, items);

    InObjectStyle value;
    // An error here comes after the style was applied: the item has the style then, but not the
    // inset written below.
    if (const int32_t result = InStyleUtils::ReadObjectStyle(UIDRef(db, style), value))
        return result;
    InTextInset &inset = value.textFrame.inset;
    // A single inset of 0 is replaced by the top side's value: 0 with a top of 12 becomes 12,
    // while 5 stays 5 whatever the sides say.
    if (inset.inset == 0)
        inset.inset = inset.sides.top;
    return inset.PutIntoDoc(UIDRefToIxUIDRef(item));
}
