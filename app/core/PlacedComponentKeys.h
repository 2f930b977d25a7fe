// The components that page items show: the component slugs of the items (groups as their
// members) and the component marks in their stories, each component once.
#pragma once

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;
class ZTObjArr;
class komKeyObj;

class PlacedComponentKeys {
public:
    // Adds copies of the component keys (komKeyObj) of the items and of their text that the
    // array does not hold yet; 0, or the error of a story that cannot be read (with what was
    // found so far).
    [[nodiscard]] static int32_t CollectOfItems(const IxUIDRefList &items, ZTObjArr &keys);
    // Only the component slugs of the items (groups as their members), or only the component
    // marks of their stories.
    [[nodiscard]] static int32_t CollectSlugsOfItems(const IxUIDRefList &items, ZTObjArr &keys);
    [[nodiscard]] static int32_t CollectMarksOfItems(const IxUIDRefList &items, ZTObjArr &keys);
    // The same for every page item of the document but the leaving ones (given: with their
    // groups' members), which the host may still list while they go.
    [[nodiscard]] static int32_t CollectOfDocument(const IxUIDRef &document, ZTObjArr &keys,
                                                   const IxUIDRefList *leaving = nullptr);
    // The component slug's key of the item itself (not of a group's members); 1 when it has one.
    [[nodiscard]] static int32_t ReadItemComponent(const IxUIDRef &item, komKeyObj &key);
    // 1 when the array holds the key.
    [[nodiscard]] static int32_t Holds(const ZTObjArr &keys, const komKeyObj &key);
};
