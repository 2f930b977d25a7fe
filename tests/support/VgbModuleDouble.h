// The templates module's contract answering as a module with no template document open: nothing
// created, opened, found or numbered. A test double derives from it and overrides what its test
// looks at; the open template documents are the list `documents`, empty unless the test fills it.
#pragma once

#include "app/contracts/IModVgb.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

namespace testsupport {

class VgbModuleDouble : public IModVgb {
public:
    const IxUIDRefList &GetOpenDocuments() const override { return documents; }
    int32_t CreateTemplateDocument(const DocParam &) override { return 0; }
    int32_t OpenTemplateDocument(const DocParam &) override { return 0; }
    int32_t DuplicateTemplateDocument(const DocParam &) override { return 0; }
    int32_t DeleteTemplateDocument(const DocParam &) override { return 0; }
    int32_t RecoverTemplateDocument(const DocParam &) override { return 0; }
    int32_t EditTemplateSettings(const IxUIDRef &) override { return 0; }
    int32_t CopyFromOtherTemplate(const IxUIDRef &) override { return 0; }
    int32_t FindOpenTemplateDocument(const vgbKeyObj &, IxUIDRef *) const override { return 0; }
    int32_t GetNextInstance(const vgbKeyObj &) const override { return 0; }
    int32_t SetNextInstance(const vgbKeyObj &, int32_t) override { return 0; }

    IxUIDRefList documents;
};

} // namespace testsupport
