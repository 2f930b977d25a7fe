// What both place commands do once their page items or text stand: the placeholders of the text
// frames among the items are brought up to date through the fields module, as one nested
// command, for a document that has a template.
#pragma once

#include <cstdint>

class Document;
class IxUIDRef;
class IxUIDRefList;

class PlacedFieldsUpdate {
public:
    // 0 without a document, template, text frame or fields module; else the update's result.
    [[nodiscard]] static int32_t Run(const IxUIDRef &target, Document *document, const IxUIDRefList &items);
};
