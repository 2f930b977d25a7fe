// The definition of a user field (table fdf): name, type and scope of one free field of an
// element type, catalogue type or other object. Its display form comes from the fields module,
// which installs the formatter at start-up.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/fdfData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class FieldDef : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4522;

    FieldDef(ZTUnknown *context, const fdfData &row) : m_context(context) { m_row = row; }

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.fdfobjkeyi; }
    ZTObject *Clone() const override { return new FieldDef(m_context, m_row); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const fdfData &GetData() const { return m_row; }
    // A definition of type 0 defines nothing.
    bool IsDefined() const { return m_row.fdftyps != 0; }
    // The display name (fdfbezc).
    ZTWString GetName() const { return m_row.fdfbezc; }
    // Takes the other's row; nothing for itself.
    void Assign(const FieldDef &other) {
        if (&other != this)
            m_row = other.m_row;
    }
    // Keeps the three key columns and clears every other one.
    void ResetToDefault();

private:
    ZTUnknown *m_context; // not owned
    fdfData m_row;
};

// The definitions of one object's fields by field index; owns them. Slots may be null.
class FieldDefArr : public ZTPtrArr {
public:
    explicit FieldDefArr(int32_t capacity = 0) : ZTPtrArr(capacity) {}
    ~FieldDefArr() override { DeleteAll(0); }

    // The row replaces the definition at the index; an index outside the array appends it.
    // 0x70019 when no definition can be made.
    int32_t SetAt(const fdfData &row, int32_t index, ZTUnknown *context);
    // The definition at the index, null outside the array.
    FieldDef *GetDef(int32_t index) const {
        return index >= 0 && index < GetCount() ? static_cast<FieldDef *>(GetAt(index)) : nullptr;
    }
    // One more than the index of the last defined field, 0 without one.
    int32_t GetUsedCount() const { return m_used; }
    void RecountUsed();

    // Replaces the entries by count undefined definitions (type 0, length 200) of the object
    // and kind, named by the format with n = 1 .. count.
    int32_t BuildDefaults(int32_t count, int32_t objectKey, int16_t kind, const char16_t *format, ZTUnknown *context);
    // The other's definitions appended one by one.
    int32_t AppendCopies(const FieldDefArr &other, ZTUnknown *context);
    // The other's defined entries copied into the same indexes of this array.
    int32_t CopyDefined(const FieldDefArr &other, ZTUnknown *context);
    // The last definition of exactly that field name (fdffldc), or null.
    const FieldDef *FindLastNamed(const ZTWString &name) const;
    // That definition copied into the caller's: 1; else the caller's is reset to the default
    // of its key: 0.
    int32_t FindNamed(const ZTWString &name, FieldDef &definition) const;

private:
    int32_t m_used = 0;
};

// The stored text of a field formatted for display by its definition's type; the arguments
// after the definition are the caller's switches, passed on to the formatter.
using FieldTextFormatter = int32_t (*)(ZTWString &out, const ZTWString &stored, const FieldDef &definition,
                                       int32_t unused, int32_t raw, int32_t mode);
void SetFieldTextFormatter(FieldTextFormatter formatter);
// Without a formatter the stored text is shown as it is.
int32_t FormatFieldText(ZTWString &out, const ZTWString &stored, const FieldDef &definition, int32_t unused,
                        int32_t raw, int32_t mode);

// The text a user entered turned into its stored form by the definition's type; the arguments
// after the definition are the caller's switches, passed on to the converter.
using FieldTextParser = int32_t (*)(ZTWString &out, const ZTWString &entered, const FieldDef &definition,
                                    int32_t unused, int32_t convert, int32_t mode);
void SetFieldTextParser(FieldTextParser parser);
// Without a converter the entered text is stored as it is.
int32_t ParseFieldText(ZTWString &out, const ZTWString &entered, const FieldDef &definition, int32_t unused,
                       int32_t convert, int32_t mode);

// The stored text of a free field formatted by its definition (passing 0, not raw and mode 2),
// or as it is without a definition.
ZTWString FormatFreeField(const ZTWString &stored, const FieldDef *definition, int32_t raw);

class LBArray2;

// Compiles a stored formula into the list as field definitions and property types keep it; a
// formula that does not compile leaves the list empty, without an error.
void CompileFieldFormula(const ZTWString &source, LBArray2 &formula);

// The stored text of a free column formatted by its definition as the fields module shows it
// (passing 0, 1 and 0), or as stored without a definition.
ZTWString FormatByDefinition(const ZTWString &stored, const FieldDef *definition);

// A stored value shown by its data type (decimal amounts, dates); installed by the fields module.
using FieldValueFormatter = int32_t (*)(ZTWString &out, const ZTWString &stored, int16_t dataType, int32_t unused,
                                        int32_t raw);
void SetFieldValueFormatter(FieldValueFormatter formatter);
// Without a formatter the stored value is shown as it is.
int32_t FormatFieldValue(ZTWString &out, const ZTWString &stored, int16_t dataType, int32_t unused, int32_t raw);
