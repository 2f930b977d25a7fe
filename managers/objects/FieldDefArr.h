#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/fdfData.h"
#include "managers/objects/FieldDef.h"

#include <cstdint>

// The definitions of one object's fields by field index; owns them. Slots may be null.
class FieldDefArr : public ZTPtrArr {
public:
    explicit FieldDefArr(int32_t capacity = 0) : ZTPtrArr(capacity) {}
    ~FieldDefArr() override { DeleteAll(0); }

    // The row (with the name-copy switch) goes into the definition at the index, or a new one in
    // a null slot; an index outside the array appends it. 0x70019 when no definition can be
    // made, and the list stays as it was.
    [[nodiscard]] int32_t SetAt(const fdfData &row, int32_t nameCopy, int32_t index, ZTUnknown *context);
    // The definition at the index, null outside the array.
    FieldDef *GetDef(int32_t index) const {
        return index >= 0 && index < GetCount() ? static_cast<FieldDef *>(GetAt(index)) : nullptr;
    }
    // One more than the index of the last defined field, 0 without one.
    int32_t GetUsedCount() const { return m_used; }
    void RecountUsed();

    // Replaces the entries by count undefined definitions (type 0, length 200, name-copy switch
    // 1) of the object and kind, named by the format with n = 1 .. count.
    [[nodiscard]] int32_t BuildDefaults(int32_t count, int32_t objectKey, int16_t kind, const char16_t *format,
                                        ZTUnknown *context);
    // The other's definitions appended one by one with the given name-copy switch.
    [[nodiscard]] int32_t AppendCopies(const FieldDefArr &other, int32_t nameCopy, ZTUnknown *context);
    // The other's defined entries copied into the same indexes of this array (switch 1).
    [[nodiscard]] int32_t CopyDefined(const FieldDefArr &other, ZTUnknown *context);
    // The last definition of exactly that field name (fdffldc), or null.
    const FieldDef *FindLastNamed(const ZTWString &name) const;
    // That definition copied into the caller's: 1; else the caller's is reset to the default
    // of its key: 0.
    [[nodiscard]] int32_t FindNamed(const ZTWString &name, FieldDef &definition) const;

private:
    int32_t m_used = 0;
};
