// The proxy of the multimedia and overlay link manager (4829); detached, lookups give null and
// every other operation 0 with its output emptied.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "managers/impl/IMultyMediaLinkMgr.h"
#include "managers/proxies/ProxyFrame.h"

class MultyMediaLinkMgr : public ProxyBase<IMultyMediaLinkMgr, MultyMediaLinkMgr> {
public:
    using ProxyBase::ProxyBase;

    int32_t SelectLinks(const MultyMediaLinkSelector &selector, ZTObjArr &out, int32_t sorted) override {
        if (Impl())
            return Impl()->SelectLinks(selector, out, sorted);
        out.Reset(0);
        return 0;
    }
    MultyMediaLink *GetLink(const mlkKeyObj &key) override { return Impl() ? Impl()->GetLink(key) : nullptr; }
    int32_t CreateLink(const mlkData &row, mlkKeyObj *key) override {
        return Impl() ? Impl()->CreateLink(row, key) : 0;
    }
    int32_t UpdateLink(const mlkKeyObj &key, const mlkData &row) override {
        return Impl() ? Impl()->UpdateLink(key, row) : 0;
    }
    int32_t MarkLinksDeleted(const ZTObjArr &keys) override { return Impl() ? Impl()->MarkLinksDeleted(keys) : 0; }
    int32_t SelectOverlayLinks(const OverlayLinkSelector &selector, ZTObjArr &out, int32_t sorted) override {
        if (Impl())
            return Impl()->SelectOverlayLinks(selector, out, sorted);
        out.Reset(0);
        return 0;
    }
    OverlayLink *GetOverlayLink(const lovKeyObj &key) override {
        return Impl() ? Impl()->GetOverlayLink(key) : nullptr;
    }
    int32_t LoadMainTextComponents(const proKeyObj &element, ZTObjArr &out) override {
        if (Impl())
            return Impl()->LoadMainTextComponents(element, out);
        out.Reset(0);
        return 0;
    }
    int32_t ListOverlayLinkNames(const proKeyObj &element, LBArray2 &out) override {
        if (Impl())
            return Impl()->ListOverlayLinkNames(element, out);
        out.Clear();
        return 0;
    }
    int32_t CreateOverlayLink(const lovData &row, lovKeyObj *key) override {
        return Impl() ? Impl()->CreateOverlayLink(row, key) : 0;
    }
    int32_t UpdateOverlayLink(const lovKeyObj &key, const lovData &row) override {
        return Impl() ? Impl()->UpdateOverlayLink(key, row) : 0;
    }
    int32_t MarkOverlayLinksDeleted(const ZTObjArr &keys) override {
        return Impl() ? Impl()->MarkOverlayLinksDeleted(keys) : 0;
    }
};
