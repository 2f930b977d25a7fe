// Turns one finding of the server's document verification into a log object of the caller's
// kind; the document-check configuration manager files it in the log store.
#pragma once

#include <cstdint>

class ZTUnknown;
class ZTWString;
class dvfKeyObj;

class IDocumentCheckLogCreator {
public:
    virtual ~IDocumentCheckLogCreator() = default;
    // A new log object for the document of the variant file, or null when none can be made.
    virtual ZTUnknown *CreateLogObject(ZTUnknown *context, const dvfKeyObj &file, const ZTWString &finding) = 0;
};
