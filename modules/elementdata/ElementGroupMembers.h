// The member lists of a group element's page: which of the document's elements may still join
// the group, and the moves between the two lists and within the members' order.
#pragma once

#include <cstdint>

class DataModelFactory;
class Document;
class ZTKeyArr;
class ZTObjArr;
class proKeyObj;

namespace elementdata {

// The document's elements (proKeyObj) that may join the edited element's group: no group
// element, none of kind 2, not the element itself and none of its members. An element that
// cannot be loaded stays offered.
[[nodiscard]] int32_t AvailableGroupMembers(DataModelFactory *factory, const Document &document,
                                            const proKeyObj &edited, ZTObjArr &out);
// The entries at the rows (ascending) appended to `to` in that order and removed from `from`.
[[nodiscard]] int32_t MoveEntries(ZTObjArr &from, const ZTKeyArr &rows, ZTObjArr &to);
// The members at the rows (ascending) moved one place up as a block before the first of them;
// nothing when none is chosen or the first is at the top.
[[nodiscard]] int32_t MoveMembersUp(ZTObjArr &members, const ZTKeyArr &rows);
// The members at the rows moved as a block after the member following the last of them.
[[nodiscard]] int32_t MoveMembersDown(ZTObjArr &members, const ZTKeyArr &rows);

} // namespace elementdata
