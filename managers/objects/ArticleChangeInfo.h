// What changed in an article since a moment: its own columns, its prices and its attribute
// values (ArticleChangeInfo), and the columns of one price (PriceChangeInfo) or one attribute
// value (AttributeChangeInfo). The change-information object manager fills them from the
// changes the database reports and keeps them in stores 4687 to 4689; documents that show the
// article read them to update only what changed.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/prsData.h"
#include "managers/values/ChangeLogEvent.h"
#include "managers/values/InterfaceQuery.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

// Kinds of the recorded events.
enum ChangeEventKind : int32_t { kChangeAdded = 0, kChangeColumn = 1, kChangeRemoved = 2 };

// The part every change information shares: the key of the changed row, the change flag and
// the changed columns. Only the latest report of a column is kept (ChangeLogEventArr).
template <class Self, class Key, int32_t ClassId> class ChangeInfoObject : public ZTUnknown {
public:
    static constexpr int32_t kClassId = ClassId;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return ClassId; }
    ZTObject *Clone() const override { return new Self(static_cast<const Self &>(*this)); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, ClassId, m_context, id); }

    const Key &GetKey() const { return m_key; }
    int32_t GetChangeFlag() const { return m_changeFlag; }
    void SetChangeFlag(int32_t flag) { m_changeFlag = flag; }

    // One column event per column index of the row class, in the order of the array; the
    // first failure (0x70019) stops, the events added before it stay.
    int32_t AddChangedColumns(const ZTKeyArr &columns, const ZTDatum &time) {
        for (int32_t i = 0; i < columns.GetCount(); ++i)
            if (int32_t rc = Record(m_columns, kChangeColumn, columns.GetAt(i), time))
                return rc;
        return 0;
    }
    // The columns changed at or after since, each once, in the order of their latest report.
    void GetChangedColumns(const ZTDatum &since, ZTKeyArr &columns) const {
        m_columns.CollectKeys(kChangeColumn, since, columns);
    }

protected:
    ChangeInfoObject(ZTUnknown *context, const Key &key) : m_context(context), m_key(key) {}
    // The count starts at 0; the event lists are copied item by item.
    ChangeInfoObject(const ChangeInfoObject &other)
        : ZTUnknown(other), m_context(other.m_context), m_key(other.m_key), m_changeFlag(other.m_changeFlag) {
        m_columns.CopyFrom(other.m_columns);
    }
    ChangeInfoObject &operator=(const ChangeInfoObject &) = delete;

    static int32_t Record(ChangeLogEventArr &list, int32_t kind, int32_t key, const ZTDatum &time) {
        const ChangeLogEvent event(kind, key, time);
        return list.AddOrUpdate(&event);
    }

    ZTUnknown *m_context; // not owned
    Key m_key;
    int32_t m_changeFlag = 1;
    ChangeLogEventArr m_columns;
};

class ArticleChangeInfo : public ChangeInfoObject<ArticleChangeInfo, artKeyObj, 4564> {
public:
    static constexpr int32_t kStoreId = 4687;

    ArticleChangeInfo(ZTUnknown *context, const artKeyObj &article) : ChangeInfoObject(context, article) {}
    ArticleChangeInfo(const ArticleChangeInfo &other);

    int32_t HashValue() const override { return m_key.artkeyi; }

    // An added or removed price of this article and variant; a price of another article or
    // variant records nothing and gives 0.
    int32_t AddInsertedPrice(const prsKeyObj &price, const ZTDatum &time);
    int32_t AddDeletedPrice(const prsKeyObj &price, const ZTDatum &time);
    // The same for attribute values, by their field type.
    int32_t AddInsertedAttribute(const aflKeyObj &attribute, const ZTDatum &time);
    int32_t AddDeletedAttribute(const aflKeyObj &attribute, const ZTDatum &time);

    // The out array is emptied, then gets one key (prsKeyObj, aflKeyObj) of this article per
    // event of the kind at or after since.
    void GetInsertedPrices(const ZTDatum &since, ZTObjArr &prices) const;
    void GetDeletedPrices(const ZTDatum &since, ZTObjArr &prices) const;
    void GetInsertedAttributes(const ZTDatum &since, ZTObjArr &attributes) const;
    void GetDeletedAttributes(const ZTDatum &since, ZTObjArr &attributes) const;

private:
    bool IsOwnPrice(const prsKeyObj &price) const {
        return price.prsartkeyi == m_key.artkeyi && price.prskavkeyi == m_key.artkavkeyi;
    }
    bool IsOwnAttribute(const aflKeyObj &attribute) const {
        return attribute.aflartkeyi == m_key.artkeyi && attribute.aflkavkeyi == m_key.artkavkeyi;
    }
    void CollectPrices(int32_t kind, const ZTDatum &since, ZTObjArr &prices) const;
    void CollectAttributes(int32_t kind, const ZTDatum &since, ZTObjArr &attributes) const;

    ChangeLogEventArr m_prices;
    ChangeLogEventArr m_attributes;
};

class PriceChangeInfo : public ChangeInfoObject<PriceChangeInfo, prsKeyObj, 4565> {
public:
    static constexpr int32_t kStoreId = 4688;

    PriceChangeInfo(ZTUnknown *context, const prsKeyObj &price) : ChangeInfoObject(context, price) {}
    PriceChangeInfo(const PriceChangeInfo &other) = default;

    // The price number, sign-extended.
    int32_t HashValue() const override { return m_key.prsnums; }
};

class AttributeChangeInfo : public ChangeInfoObject<AttributeChangeInfo, aflKeyObj, 4566> {
public:
    static constexpr int32_t kStoreId = 4689;

    AttributeChangeInfo(ZTUnknown *context, const aflKeyObj &attribute) : ChangeInfoObject(context, attribute) {}
    AttributeChangeInfo(const AttributeChangeInfo &other) = default;

    // The field type of the attribute value.
    int32_t HashValue() const override { return m_key.aflftykeyi; }
};
