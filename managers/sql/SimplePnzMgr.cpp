// The price-number names of a catalogue type: the rows of the parent column, never cached.
#include "managers/sql/SimplePnzMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/pnzData.h"

int32_t SimplePnzMgr::LoadOfCatalogType(const ktyKeyObj &kty, ZTObjArr &out) {
    out.Reset(0);
    pnzData pattern;
    pattern.pnzktykeyi = kty.ktykeyi;
    const int32_t rc = LoadMatching(pattern, out);
    if (rc)
        out.Reset(0);
    return rc;
}
