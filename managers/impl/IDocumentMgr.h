// The document manager's interface: the documents open in the layout, their catalogue
// documents, variant files and pages in the object model. Only the operations that callers use
// so far are declared, in the interface's order; the manager adds the others in between.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class CatalogDocument;
class DocVarFile;
class Document;
class dokData;
class dokKeyObj;
class dpgKeyObj;
class dvfKeyObj;

class IDocumentMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4794;

    // Cache lookups only: borrowed, or null when not held.
    virtual Document *FindDocument(const dvfKeyObj &key) = 0;
    virtual CatalogDocument *FindCatalogDocument(const dokKeyObj &key) = 0;
    virtual CatalogDocument *FindCatalogDocumentOfVariantFile(const dvfKeyObj &key) = 0;
    virtual DocVarFile *FindVariantFile(const dvfKeyObj &key) = 0;
    // Takes a changed dok row into the cached catalogue document (and the shared columns into
    // the other catalogue variants'); 0 or an error code.
    virtual int32_t UpdateCatalogDocument(const dokData &row) = 0;
    // Of a cached page: 1 when its spread position dpgspos is 0 (resp. not 0), else 0; a
    // manager without pages answers 0.
    virtual int32_t IsPageWithoutSpreadPosition(const dpgKeyObj &) { return 0; }
    virtual int32_t HasPageSpreadPosition(const dpgKeyObj &) { return 0; }
};
