// The sections module's contract answering as a module that is switched off with no section
// document open. A test double derives from it and overrides what its test looks at; the open
// section documents are the list `documents`, empty unless the test fills it.
#pragma once

#include "app/contracts/IModSection.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

namespace testsupport {

class SectionModuleDouble : public IModSection {
public:
    const IxUIDRefList &GetOpenDocuments() const override { return documents; }
    int32_t IsEnabled() const override { return 0; }

    IxUIDRefList documents;
};

} // namespace testsupport
