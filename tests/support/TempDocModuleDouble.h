// The temporary-documents module's contract answering as a module with no temporary document open:
// nothing opened, nothing found. A test double derives from it and overrides what its test looks
// at; the open temporary documents are the list `documents`, empty unless the test fills it.
#pragma once

#include "app/contracts/IModTempDoc.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

namespace testsupport {

class TempDocModuleDouble : public IModTempDoc {
public:
    const IxUIDRefList &GetOpenDocuments() const override { return documents; }
    int32_t OpenInTempDoc(const proKeyObj &, const vgbKeyObj &, int32_t, IxUIDRef &, const komKeyObj *, int32_t,
                          int32_t) override {
        return 0;
    }
    int32_t FindTempDocument(const proKeyObj &, IxUIDRef &) const override { return 0; }

    IxUIDRefList documents;
};

} // namespace testsupport
