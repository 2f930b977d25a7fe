// The multimedia and overlay link manager: creates links of elements (database row and object),
// finds, selects, changes and marks them in the object model, lists an element's overlay links
// by name and finds the components that carry its main text for mobile output. It works on the
// object model over the factory it is made with; its clone is a new manager over the same one.
#pragma once

#include "managers/impl/IMultyMediaLinkMgr.h"
#include "managers/impl/MgrImplFrame.h"

class MultyMediaLinkMgrImpl : public MgrImplFactoryOnly<IMultyMediaLinkMgr, MultyMediaLinkMgrImpl> {
public:
    using MgrImplFactoryOnly::MgrImplFactoryOnly;

    [[nodiscard]] int32_t SelectLinks(const MultyMediaLinkSelector &selector, ZTObjArr &out, int32_t sorted) override;
    MultyMediaLink *GetLink(const mlkKeyObj &key) override;
    [[nodiscard]] int32_t CreateLink(const mlkData &row, mlkKeyObj *key) override;
    [[nodiscard]] int32_t UpdateLink(const mlkKeyObj &key, const mlkData &row) override;
    [[nodiscard]] int32_t MarkLinksDeleted(const ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectOverlayLinks(const OverlayLinkSelector &selector, ZTObjArr &out,
                                             int32_t sorted) override;
    OverlayLink *GetOverlayLink(const lovKeyObj &key) override;
    [[nodiscard]] int32_t LoadMainTextComponents(const proKeyObj &element, ZTObjArr &out) override;
    [[nodiscard]] int32_t ListOverlayLinkNames(const proKeyObj &element, LBArray2 &out) override;
    [[nodiscard]] int32_t CreateOverlayLink(const lovData &row, lovKeyObj *key) override;
    [[nodiscard]] int32_t UpdateOverlayLink(const lovKeyObj &key, const lovData &row) override;
    [[nodiscard]] int32_t MarkOverlayLinksDeleted(const ZTObjArr &keys) override;
};
