// The page records (table dpg) of a database document from the host document's arrangement: one
// row per page and catalogue variant of the document, with the page's spread and its position
// in the spread.
#pragma once

#include "base/core/container/ZTObjArr.h"

#include <cstdint>

class DataModelFactory;
class Document;
class IxUIDRef;
class dokKeyObj;

class DocPageRecords {
public:
    // The rows (dpgData, owned by out) for every page of the document in order, each for every
    // variant key (kavKeyObj) in order. 0 or the host's error.
    [[nodiscard]] static int32_t Collect(const IxUIDRef &document, const dokKeyObj &dok, const ZTObjArr &variants,
                                         ZTObjArr &out);
    // On a document of the template's variant that is the main variant or made from the
    // template: the page range follows the page count and the document manager's page objects
    // take the collected rows; they reach the database with the document's save.
    [[nodiscard]] static int32_t SaveFromDocument(DataModelFactory *factory, Document &loaded,
                                                  const IxUIDRef &document);
};
