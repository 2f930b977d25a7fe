// A document variant (a dva row): the document's form for a group of catalogue variants, with
// its template, raster and name.
#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/objects/BusinessObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvaData.h"

#include <cstddef>
#include <cstdint>

class vgbKeyObj;

class DocumentVariant : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4519;

    DocumentVariant(ZTUnknown *context, const dvaData &row);
    DocumentVariant(const DocumentVariant &other);
    DocumentVariant &operator=(const DocumentVariant &) = delete;
    ~DocumentVariant() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key.dvakeyi; }
    ZTObject *Clone() const override { return new DocumentVariant(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_context, id); }

    // Each takes a differing value and, tracked, marks the variant modified.
    void SetData(const dvaData &row);
    vgbKeyObj GetTemplateKey() const;
    void SetTemplate(const vgbKeyObj &key);
    void SetRaster(int32_t raster);
    void SetName(const ZTWString &name);

    // Off, the setters change the row without marking the variant modified.
    int32_t GetTracking() const { return m_tracking; }
    void SetTracking(int32_t on) { m_tracking = on; }

    const dvaKeyObj &GetKey() const { return m_key; }
    const dvaData &GetData() const { return m_data; }
    ZTState &GetState() { return m_state; }

private:
    void Changed();

    ZTUnknown *m_context;
    dvaKeyObj m_key;
    dvaData m_data;
    int32_t m_tracking = 1;
    ZTState m_state;
};
