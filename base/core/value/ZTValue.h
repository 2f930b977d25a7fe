// One typed column value (type code, null flag, data), used for the bind values of SQL
// statements.
#pragma once

#include <cstdint>

class ZTValue {
public:
    ZTValue() = default;
    ZTValue(const ZTValue &) = delete;
    ZTValue &operator=(const ZTValue &) = delete;
    virtual ~ZTValue();

    // Frees owned data; no type, null.
    void Clear();
    // Points at the caller's integer (type 2, not null, not owned).
    int32_t SetLongRef(int32_t *value);

    int32_t GetType() const { return m_type; }
    bool IsNull() const { return m_null != 0; }
    void *GetData() const { return m_data; }

    // Whether values of the type own their data: 5 ZTString, 6-8 ZTDatum, 9 ZTBlob,
    // 10 ZTMemo, 12 ZTNumber, 14 ZTWString.
    static bool OwnsData(int32_t type);

protected:
    // Clears, then takes data of the type. Owned data must come from psys::New of the class
    // listed for the type (9: any ZTBlob); it is released with psys::Delete.
    void SetData(int32_t type, void *data, bool null = false);

    int32_t m_type = 0; // column type code, 0: no value
    int32_t m_null = 1;
    void *m_data = nullptr;
};
