// What the commands that make a new component in several project variants share: the variants of
// the element where the user may make components, and the one transaction all rows go into.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/session/DBTransaction.h"

#include <cstdint>

class Document;
class ZTKeyArr;
class ZTUnknown;

class ComponentVariantRows {
public:
    // The element's project variants in which the document's user may make components, in the
    // element manager's order.
    [[nodiscard]] static int32_t CreatableVariants(Document &document, int32_t element, ZTKeyArr &variants);

    // body() inside one transaction of the session: rolled back when it fails, else committed; a
    // failed commit is the answer then.
    template <class Body> [[nodiscard]] static int32_t InTransaction(ZTUnknown *context, Body body) {
        DataBaseMgr session(context);
        DBTransaction *guard = session.BeginTransaction();
        if (!guard)
            return ZTErr::ALLOCERR;
        int32_t rc = guard->GetBeginResult();
        if (rc == 0)
            rc = body();
        const int32_t ended = session.EndTransaction(guard, rc != 0 ? 1 : 0);
        return rc != 0 ? rc : ended;
    }
};
