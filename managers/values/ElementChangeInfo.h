// What changed in an element since it was placed: the changed columns of its row and the
// articles still there or gone, built by the change-info manager and kept in store 4686 under
// the element key.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "managers/values/ValueObject.h"

#include <cstddef>
#include <cstdint>

class ElementChangeInfo : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4563;
    static constexpr int32_t kStoreId = 4686;

    // Change flag 1, the null date, number 0, no lists.
    ElementChangeInfo(ZTUnknown *context, const proKeyObj &element);
    ElementChangeInfo(const ElementChangeInfo &other);
    ElementChangeInfo &operator=(const ElementChangeInfo &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    // Key, flag, date, number, columns and clones of both article lists; not the context.
    void Assign(const ElementChangeInfo &other);

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key.prokeyi; }
    ZTObject *Clone() const override { return new ElementChangeInfo(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, GetClassId(), m_context, id); }

    // A clone of the article key unless an equal key is listed; 0x70019 leaves the list as it was.
    int32_t AddExistingArticle(const artKeyObj &article);
    int32_t AddMissingArticle(const artKeyObj &article);

    const proKeyObj &GetKey() const { return m_key; }
    int32_t GetChangeFlag() const { return m_changeFlag; }
    void SetChangeFlag(int32_t flag) { m_changeFlag = flag; }
    const ZTDatum &GetChangeDate() const { return m_changeDate; }
    void SetChangeDate(const ZTDatum &date) { m_changeDate.Assign(date); }
    int32_t GetNumber() const { return m_number; }
    void SetNumber(int32_t number) { m_number = number; }
    ZTKeyArr &GetChangedColumns() { return m_changedColumns; }
    const ZTKeyArr &GetChangedColumns() const { return m_changedColumns; }
    const ZTObjArr &GetExistingArticles() const { return m_existingArticles; }
    const ZTObjArr &GetMissingArticles() const { return m_missingArticles; }

private:
    ZTUnknown *m_context; // not owned
    proKeyObj m_key;
    int32_t m_changeFlag = 1;
    ZTDatum m_changeDate;
    int32_t m_number = 0;
    ZTKeyArr m_changedColumns;
    ZTObjArr m_existingArticles;
    ZTObjArr m_missingArticles;
};
