// After components were deleted in one document, their page items leave the other open
// documents as well: each document that belongs to the database loses the items of every
// deleted key placed in it (overflow frames included).
#pragma once

#include <cstdint>
#include <functional>

class IModComp;
class IxUIDRef;
class IxUIDRefList;
class ZTObjArr;

namespace compdeletion {

// open: the open documents; current is skipped. hasDocument says whether a document has its
// Document. deleted: komKeyObj. The first failure stops the walk and is returned.
[[nodiscard]] int32_t RemoveFromOtherDocuments(IModComp &components, const IxUIDRef &current,
                                               const IxUIDRefList &open, const ZTObjArr &deleted,
                                               const std::function<bool(const IxUIDRef &)> &hasDocument);

} // namespace compdeletion
