// The documents module's contract answering as a module with no document open: no lock taken,
// nothing opened, nothing checked. A test double derives from it and overrides what its test
// looks at; the open documents are the list `documents`, empty unless the test fills it.
#pragma once

#include "app/contracts/IModDoku.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

namespace testsupport {

class DokuModuleDouble : public IModDoku {
public:
    int32_t LockDocumentVariant(const dvfKeyObj &, int32_t &noLock, int32_t &alreadyLoaded, int32_t) override {
        noLock = alreadyLoaded = 0;
        return 0;
    }
    int32_t OpenDocument(DocParam &, IxUIDRef &, ZTWPath *, int32_t) override { return 0; }
    int32_t CheckAddedPagesOverlap(const IxUIDRef &) override { return 0; }
    const IxUIDRefList &GetOpenDocuments() const override { return documents; }
    int32_t IsSingleVariantOpen() const override { return 0; }

    IxUIDRefList documents;
};

} // namespace testsupport
