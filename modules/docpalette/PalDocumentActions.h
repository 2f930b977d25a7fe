// The documents palette's open and recover of a layout variant after the lock test. The lock test
// may itself tell the user that another user holds the file; its no-lock answer then says the file
// may only be read. Opening goes on read-only; remaking the file from its template would overwrite
// the other user's work, so the recovery stops there. Templates over the module so that the
// palette's documents module and a test's stand-in run the same sequence; the document lists the
// statistics and the out-of-date marks work on.
#pragma once

#include "app/contracts/DocParam.h"
#include "datamodel/dvfData.h"

#include <cstdint>

class ZTKeyArr;
class ZTObjArr;

namespace paldocumentactions {

// The listed documents (dokKeyObj) that the out-of-date report did not name, in list order.
[[nodiscard]] int32_t UpToDateDocuments(const ZTObjArr &listed, const ZTObjArr &outOfDate, ZTObjArr &upToDate);
// The statistics' documents: each selected document in the first top variant (0 without one).
[[nodiscard]] int32_t StatisticsDocuments(const ZTObjArr &selected, const ZTKeyArr &topVariantKeys, ZTObjArr &out);

// `mayEdit()` answers whether the user may edit the document; asked only for a file that is
// locked for this user. 0 or the error of the lock test or of the open.
template <class Doku, class DokuUI, class MayEdit>
[[nodiscard]] int32_t OpenLayoutVariant(Doku &doku, DokuUI &ui, DocParam &param, MayEdit mayEdit) {
    int32_t noLock = 0, alreadyLoaded = 0;
    if (int32_t rc = doku.LockDocumentVariant(dvfKeyObj(param._nDvfKey), noLock, alreadyLoaded, 0); rc != 0)
        return rc;
    param._nLockVariant = noLock == 1 ? 0 : mayEdit();
    return ui.OpenDocument(param);
}

// `recovered` is 1 when the module was asked to remake the file (it reports its own errors).
template <class Doku>
[[nodiscard]] int32_t RecoverLayoutVariant(Doku &doku, DocParam &param, int32_t &recovered) {
    recovered = 0;
    int32_t noLock = 0, alreadyLoaded = 0;
    if (int32_t rc = doku.LockDocumentVariant(dvfKeyObj(param._nDvfKey), noLock, alreadyLoaded, 0); rc != 0)
        return rc;
    if (noLock == 1)
        return 0;
    recovered = 1;
    return doku.RecoverDocumentVariant(param);
}

} // namespace paldocumentactions
