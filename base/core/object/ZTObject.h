// Root of comparable and clonable objects.
#pragma once

#include <cstdint>

#include "base/core/object/ZTHashObj.h"

class ZTDataSet2;

class ZTObject : public ZTHashObj {
public:
    ZTObject() = default;
    ZTObject(const ZTObject&) : m_count(0) {}
    ZTObject& operator=(const ZTObject&) { return *this; }
    ~ZTObject() override = default;

    int32_t Hash() const override { return HashValue(); }
    const ZTObject* AsZTObject() const final { return this; }
    // The object as a row, null for other objects (a downcast without the type walk).
    virtual const ZTDataSet2* AsDataSet() const { return nullptr; }
    virtual int32_t GetClassId() const = 0;
    virtual bool IsEqual(const ZTObject& other) const { return Compare(other) == 0; }
    // Default order: by address, compared unsigned.
    virtual int32_t Compare(const ZTObject& other) const;
    virtual ZTObject* Clone() const = 0;
    virtual int32_t HashValue() const = 0;

    int32_t GetCount() const { return m_count; }

protected:
    int32_t m_count = 0;
};
