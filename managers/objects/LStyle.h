// A text style of a document template for one variant type (table stl; variant type 0 serves
// them all), kept in the read (4672) or the editing (4673) style store, and the selector of the
// styles of a template, a style key and a variant type.
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/stlData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class ZTBlob;

class LStyle : public TrackedObject<LStyle, stlKeyObj, stlData, 4549> {
public:
    // From a row: tracking on, unchanged, in the given set (0 read, 1 editing).
    LStyle(ZTUnknown *context, const stlData &row, int32_t setNumber)
        : TrackedObject(context, stlKeyObj(row.stlkeyi, row.stlkvtkeyi), row), m_setNumber(setNumber) {}
    LStyle(const LStyle &other) : TrackedObject(other), m_setNumber(other.m_setNumber) {}
    LStyle &operator=(const LStyle &) = delete;

    void Assign(const LStyle &other);

    using TrackedObject::GetData;
    void GetData(stlData &out) const { out = m_row; }
    // A different row replaces the held one and, with tracking on, marks the style modified.
    void SetData(const stlData &row);
    int32_t GetSetNumber() const { return m_setNumber; }
    void SetSetNumber(int32_t set) { m_setNumber = set; }

    // The stored style into the object (a plain, compressed or same-class block).
    [[nodiscard]] int32_t GetStyle(ZTBlob &style) const;
    // Stores the style unless its checksum equals the stored block's (then 0, nothing changes);
    // a failed write keeps the stored block and the state.
    [[nodiscard]] int32_t SetStyle(ZTBlob &style);
    // The CRC-32 of the stored block.
    virtual uint32_t GetStyleChecksum() const;

    int32_t IsCsts() const { return m_row.stlcsts != 0 ? 1 : 0; }
    int32_t IsNotCsts() const { return m_row.stlcsts == 0 ? 1 : 0; }
    // Any state ends deleted (flag set) or modified.
    void MarkChanged(int32_t deleted);

private:
    int32_t m_setNumber;
};
