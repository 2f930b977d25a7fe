// Where one field is asked for: the host document, page item, story and text position, the
// database document and its template, and the element and component of that place. One per
// computation, never stored; it does not own the two pointers.
#pragma once

#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class DocTemplate;
class Document;

class FieldContext {
public:
    FieldContext() = default;
    FieldContext(const FieldContext &) = default;
    FieldContext &operator=(const FieldContext &) = default;

    // Every member back to those of a new context.
    void Reset() { *this = FieldContext(); }

    IxUIDRef document;
    IxUIDRef pageItem;
    IxUIDRef story;
    int32_t textPosition = -1;
    DocTemplate *docTemplate = nullptr;
    // Null for a template document or a document outside the database.
    Document *documentObject = nullptr;
    // Filled by the context resolver only when there is a document object.
    proKeyObj _aProKeyObj;
    komKeyObj _aKomKeyObj;
};
