// The logos of the Dunka edition: read from the customer's own catalogue-information tables
// (one logo per catalogue id) rather than from table lgo, held in the Dunka logo store (4695)
// and never changed after they were made. Their key is one catalogue id.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/ktyData.h"
#include "managers/objects/DunkaLogoKeyObj.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class DunkaLogo : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4578;
    static constexpr int32_t kStoreId = 4695;

    // catalogType: the catalogue type the creator settled on (it resolves -1 through the mvl
    // row before).
    DunkaLogo(ZTUnknown *context, const DunkaLogoKeyObj &key, const ZTWString &name, const DunkaLogoKeyObj &parent,
              int16_t visibility, const ktyKeyObj &catalogType);
    DunkaLogo(const DunkaLogo &other);
    DunkaLogo &operator=(const DunkaLogo &) = delete;
    ~DunkaLogo() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key.nCatID; }
    ZTObject *Clone() const override { return new DunkaLogo(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    // Everything but the context; nothing for the object itself.
    DunkaLogo &Assign(const DunkaLogo &other);

    const DunkaLogoKeyObj &GetKey() const { return m_key; }
    const ZTWString &GetName() const { return m_name; }
    const DunkaLogoKeyObj &GetParentKey() const { return m_parent; }
    int32_t GetVisibility() const { return m_visibility; }
    const ktyKeyObj &GetCatalogTypeKey() const { return m_catalogType; }

private:
    ZTUnknown *m_context; // not owned
    DunkaLogoKeyObj m_key;
    ZTWString m_name;
    DunkaLogoKeyObj m_parent;
    int32_t m_visibility;
    ktyKeyObj m_catalogType;
};
