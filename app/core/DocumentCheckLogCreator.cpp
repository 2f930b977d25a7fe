#include "app/core/DocumentCheckLogCreator.h"

#include "app/core/DocumentCheckLogEntry.h"
#include "datamodel/dvfData.h"

ZTUnknown *DocumentCheckLogCreator::CreateLogObject(ZTUnknown *, const dvfKeyObj &file, const ZTWString &finding) {
    return new DocumentCheckLogEntry(file.dvfkeyi, finding);
}
