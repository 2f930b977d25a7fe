// One section instance of a section document: the page items that carry the same instance
// number in their section-instance slug, with the database document file they belong to and
// the component of the first item met. The scanner's table owns them.
#pragma once

#include "base/core/object/ZTObject.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class DocSectionInstance : public ZTObject {
public:
    static constexpr int32_t kClassId = 9054;

    DocSectionInstance() = default;
    DocSectionInstance(int32_t dvfKey, int32_t componentKey, int32_t componentVariant, int32_t instance);
    DocSectionInstance(const DocSectionInstance &other) = delete;
    // Copies the file key, the component key, the number and the page items with their sort
    // state; a list that cannot grow stays short (Clone tells).
    DocSectionInstance &operator=(const DocSectionInstance &other);
    ~DocSectionInstance() override;

    int32_t GetClassId() const override { return kClassId; }
    // A copy of all four members; null when memory is short.
    ZTObject *Clone() const override;
    int32_t HashValue() const override { return m_instance; }

    const dvfKeyObj &GetDvfKey() const { return m_dvfKey; }
    const komKeyObj &GetComponentKey() const { return m_componentKey; }
    int32_t GetInstance() const { return m_instance; }
    IxUIDRefList &GetItems() { return m_items; }
    const IxUIDRefList &GetItems() const { return m_items; }

private:
    // The other's page items and sort state in place of these; 0 or 0x70019.
    [[nodiscard]] int32_t CopyItems(const DocSectionInstance &other);

    dvfKeyObj m_dvfKey;
    IxUIDRefList m_items;
    int32_t m_instance = 0;
    komKeyObj m_componentKey;
};
