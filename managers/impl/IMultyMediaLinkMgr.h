// The multimedia and overlay link manager's interface: links of elements kept as business
// objects in the stores 4697 and 4702, created with their rows, changed and marked deleted in
// memory for the save managers; the overlay-link names of an element and the components that
// carry its main text for mobile output.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class LBArray2;
class MultyMediaLink;
class MultyMediaLinkSelector;
class OverlayLink;
class OverlayLinkSelector;
class ZTObjArr;
class lovData;
class lovKeyObj;
class mlkData;
class mlkKeyObj;
class proKeyObj;

class IMultyMediaLinkMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4829;

    // The keys of the stored multimedia links the selector matches, in its order when sorted.
    [[nodiscard]] virtual int32_t SelectLinks(const MultyMediaLinkSelector &selector, ZTObjArr &out,
                                              int32_t sorted) = 0;
    // Borrowed from the store, or null.
    virtual MultyMediaLink *GetLink(const mlkKeyObj &key) = 0;
    // Inserts the row and stores its link, counted as often as its loaded element objects are;
    // the key of the new link goes to key when given.
    [[nodiscard]] virtual int32_t CreateLink(const mlkData &row, mlkKeyObj *key) = 0;
    // A different row replaces the stored link's and marks it modified; always 0.
    [[nodiscard]] virtual int32_t UpdateLink(const mlkKeyObj &key, const mlkData &row) = 0;
    // Marks the stored links of the keys deleted; keys without a link are skipped; always 0.
    [[nodiscard]] virtual int32_t MarkLinksDeleted(const ZTObjArr &keys) = 0;
    [[nodiscard]] virtual int32_t SelectOverlayLinks(const OverlayLinkSelector &selector, ZTObjArr &out,
                                                     int32_t sorted) = 0;
    virtual OverlayLink *GetOverlayLink(const lovKeyObj &key) = 0;
    // The keys of the element's components in the raster category that the central
    // configuration names for the main text of mobile output.
    [[nodiscard]] virtual int32_t LoadMainTextComponents(const proKeyObj &element, ZTObjArr &out) = 0;
    // (lovkeyi, name) of the element's overlay links, those marked deleted included.
    [[nodiscard]] virtual int32_t ListOverlayLinkNames(const proKeyObj &element, LBArray2 &out) = 0;
    [[nodiscard]] virtual int32_t CreateOverlayLink(const lovData &row, lovKeyObj *key) = 0;
    [[nodiscard]] virtual int32_t UpdateOverlayLink(const lovKeyObj &key, const lovData &row) = 0;
    [[nodiscard]] virtual int32_t MarkOverlayLinksDeleted(const ZTObjArr &keys) = 0;
};
