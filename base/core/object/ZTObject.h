// Root classes of the library: hashable objects, comparable and clonable objects,
// reference-counted interfaces and stateless comparators.
#pragma once

#include <cstdint>

class ZTHashObj {
public:
    virtual ~ZTHashObj() = default;
    virtual int32_t Hash() const = 0;
    // The 32-bit hash widened with its sign.
    virtual int64_t Hash64() const { return static_cast<int64_t>(Hash()); }
};

class ZTObject : public ZTHashObj {
public:
    ZTObject() = default;
    ZTObject(const ZTObject&) : m_count(0) {}
    ZTObject& operator=(const ZTObject&) { return *this; }
    ~ZTObject() override = default;

    int32_t Hash() const override { return HashValue(); }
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

class ZTUnknown : public ZTObject {
public:
    virtual ZTUnknown* QueryInterface(int32_t id) = 0;
    virtual void AddRef() { ++m_count; }
    virtual int Release() { return DecrementCount(1); }

    // Never deletes: the creator owns the object. The count never goes below 0.
    int DecrementCount(int32_t n) {
        m_count -= n;
        if (m_count < 0)
            m_count = 0;
        return m_count == 0 ? 1 : 0;
    }
};

class ZTComparator {
public:
    virtual ~ZTComparator() = default;
    virtual int32_t Compare(const ZTObject* a, const ZTObject* b) const = 0;
};

// A comparator that also tests single objects (used by hash-table selections).
class ZTSelector2 : public ZTComparator {
public:
    // Non-zero when the object is accepted.
    virtual int32_t Match(const ZTObject* obj) const = 0;
};
