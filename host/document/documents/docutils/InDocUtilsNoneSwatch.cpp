// The document's swatch of no colour by name.
#include "base/core/string/ZTWString.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

// Gets the UID of the none swatch from the swatch utility, then that swatch's name as a wide
// string.
int32_t InDocUtils::GetNoneSwatchName(const IxUIDRef &document, ZTWString &name) {
    // Cleared first, so that a caller who gets UNKNOWN_ERROR finds an empty name and no leftover.
    name = ZTWString();
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    InterfacePtr<ISwatchRoutines> swatches(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
    if (!db || !swatches)
        return InErr::UNKNOWN_ERROR;
    const UID none = swatches->GetNoneSwatch(db);
    // An invalid UID has no swatch to name, so it is an error and not an empty name with code 0.
    if (none == kInvalidUID)
        return InErr::UNKNOWN_ERROR;
    PMString text;
    swatches->GetSwatchName(text, db, none);
    name = InTextUtils::ToWString(text);
    return 0;
}
