// Document routines that only the framework's document facades call. A handle's database is
// looked at only while it is an open document: the handle of a closed one names a database
// that is gone.
#include "host/document/documents/common/InDocUtils.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocData.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/HostIds.h"

int32_t InDocUtils::IsFrontDocRecovered(const IxUIDRef &doc) {
    IxUIDRef document = doc;
    if (document.IsNull() && !GetFrontDocument(document))
        return 0;
    return IsDocOpen(document) ? IsDocRecovered(document) : 0;
}

int32_t InDocUtils::GetDocFileState(const IxUIDRef &doc) {
    const UIDRef ref = IxUIDRefToUIDRef(doc);
    ClassID cls = kInvalidClass;
    if (!ref.GetDataBase() || !IsDocOpen(doc) ||
        !InDocData::GetClassData(UIDRef(ref.GetDataBase(), ref.GetDataBase()->GetRootUID()), hostid::kInterface_AD01E,
                                 cls))
        return static_cast<int32_t>(kInvalidClass);
    return static_cast<int32_t>(cls);
}

int32_t InDocUtils::IsDocSaved(const IxUIDRef &doc) {
    ZTWPath path;
    ZTDiscard(GetDocFilePath(doc, path), "it always answers 0; a document without a file has an empty path");
    return path.GetPartCount() > 0 ? 1 : 0;
}
