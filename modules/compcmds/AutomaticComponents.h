// What the automatic-component commands share: the documents they work in, the components they
// select and the page items that count as made by hand.
#pragma once

#include "base/core/container/ZTObjArr.h"

#include <cstdint>

class DataModelFactory;
class Document;
class IxUIDRef;

namespace automatic_components {

// A document with a key whose variant matches its template; only there are components automatic.
bool IsAutomaticDocument(const IxUIDRef &target, const Document *document);
// The automatic components (komspes value 4) of the document's first element (komKeyObj); none
// without an element.
[[nodiscard]] int32_t SelectAutomaticComponents(DataModelFactory *factory, const Document &document, ZTObjArr &keys);
// An item that belongs to the database already: inline, or carrying a component slug, a
// correction slug or an image-key slug.
bool CarriesDatabaseSlug(const IxUIDRef &item);

} // namespace automatic_components
