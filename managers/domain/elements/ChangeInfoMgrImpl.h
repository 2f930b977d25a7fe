// The change-information manager: which columns of an element, and of the articles, prices and
// attribute values it shows, changed since the element was last marked as seen. The objects
// live in the stores 4686 to 4689; this manager marks the elements (crp, type 1), has the
// history rows read and the objects built by the change-information loader and creator, and
// answers the notification side's questions from the stores.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "managers/impl/IChangeInfoMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <cstdint>

class ZTObjArr;

class ChangeInfoMgrImpl : public MgrImplFactoryOnly<IChangeInfoMgr, ChangeInfoMgrImpl> {
public:
    // context: the object-model factory (or the registry) the stores and managers are reached on.
    explicit ChangeInfoMgrImpl(ZTUnknown *context) : MgrImplFactoryOnly(context) {}
    ~ChangeInfoMgrImpl() override = default;

    ElementChangeInfo *FindElementChangeInfo(const proKeyObj &key) override;
    ArticleChangeInfo *FindArticleChangeInfo(const artKeyObj &key) override;
    PriceChangeInfo *FindPriceChangeInfo(const prsKeyObj &key) override;
    AttributeChangeInfo *FindAttributeChangeInfo(const aflKeyObj &key) override;
    [[nodiscard]] int32_t LoadDocumentChangeInfo(const dokKeyObj &document) override;
    [[nodiscard]] int32_t LoadElementChangeInfo(const ZTObjArr &elements) override;
    [[nodiscard]] int32_t SetElementNotifyFlag(const proKeyObj &element, int32_t value) override;
    [[nodiscard]] int32_t SetArticleNotifyFlag(const artKeyObj &article, int32_t element, int32_t value) override;
    void GetChangedPriceFields(const artKeyObj &article, int32_t element, const ZTDatum &since,
                               ZTKeyArr &fields) override;
    void GetChangedAttributeTypes(const artKeyObj &article, const ZTDatum &since, ZTKeyArr &types) override;

    // Called directly by the change-information creator: the stored object of the element, made
    // and stored when absent. 0x70019 when it cannot be made; a failing store gives its code and
    // out null.
    [[nodiscard]] int32_t GetElementChangeInfo(const proKeyObj &key, ElementChangeInfo *&out);

    // The marking step of LoadElementChangeInfo: elements with a mark get its date as their
    // reference date; the others are marked now (in the database server's time) and get that
    // date. Marks already written stay written when a later step fails.
    [[nodiscard]] int32_t MarkElements(const ZTObjArr &elements);
};

namespace changeinfo {

// Get-or-create in one of the change-information stores: the stored object of the key, or a new
// one (built with the context and the key) stored under it and looked up again. A store that
// refuses the object gives its code and out null; the object is then not kept.
template <class Info, class Key> [[nodiscard]] int32_t GetOrAdd(ZTUnknown *context, const Key &key, Info *&out) {
    out = nullptr;
    ObjectMgr store(context, Info::kStoreId);
    if (auto *found = dynamic_cast<Info *>(store.Find(key))) {
        out = found;
        return 0;
    }
    auto *made = new Info(context, key);
    if (!made)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = store.Add(key, made)) {
        delete made;
        return rc;
    }
    out = dynamic_cast<Info *>(store.Find(key));
    if (!out) {
        // Without a store the add answers 0 but keeps nothing.
        delete made;
        return VESKNGERR_MGR_NOT_AVAILABLE;
    }
    return 0;
}

} // namespace changeinfo
