// Makes the log entries of the server-side document check for one check; it lives on the
// caller's stack.
#pragma once

#include "managers/impl/IDocumentCheckLogCreator.h"

class DocumentCheckLogCreator : public IDocumentCheckLogCreator {
public:
    ZTUnknown *CreateLogObject(ZTUnknown *context, const dvfKeyObj &file, const ZTWString &finding) override;
};
