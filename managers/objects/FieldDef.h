// The definition of a user field (table fdf): name, type and scope of one free field of an
// element type, catalogue type or other object. Its display form comes from the fields module,
// which installs the formatter at start-up.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTHookSlot.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/fdfData.h"
#include "datamodel/mnuData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class UserFld2;
class FieldDef : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4522;

    // An empty row, name-copy switch 1, no formula.
    explicit FieldDef(ZTUnknown *context);
    // The key columns from the key, every other column empty; the given switch.
    FieldDef(ZTUnknown *context, const fdfKeyObj &key, int32_t nameCopy);
    // A copy of the row with its formula compiled.
    FieldDef(ZTUnknown *context, const fdfData &row, int32_t nameCopy);
    FieldDef(const FieldDef &other);
    FieldDef &operator=(const FieldDef &other) {
        Assign(other);
        return *this;
    }

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.HashValue(); }
    ZTObject *Clone() const override { return new FieldDef(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const fdfData &GetData() const { return m_row; }
    int32_t GetNameCopy() const { return m_nameCopy; }
    // The program compiled from fdfppdc; empty without a formula or when it did not compile.
    const LBArray2 &GetFormula() const { return m_formula; }
    // A definition of type 0 defines nothing.
    bool IsDefined() const { return m_row.fdftyps != 0; }

    // Row, name-copy switch and compiled formula; the context stays.
    void Assign(const FieldDef &other);
    // Equal rows column by column and equal name-copy switches.
    bool IsSame(const FieldDef &other) const;
    fdfKeyObj GetKey() const;
    // Keeps the three key columns and the switch; every other column empties, the formula goes.
    void ResetToDefault();
    bool IsDefault() const;
    // Takes the type, flags, length, scope, pattern and formula of the row (name and value list
    // only with the name-copy switch); a row of type 0 resets the definition.
    void UpdateFrom(const fdfData &row);

    // The display name (fdfbezc).
    ZTWString GetName() const { return m_row.fdfbezc; }
    // fdflens; a definition that takes no names gives 200 for an unset length.
    int16_t GetLength() const;
    mnuKeyObj GetMenuKey() const;

    // Tests of fdfflgi; a field counts as present only when enabled and of a type.
    int32_t IsEnabled() const { return (m_row.fdfflgi & 1) == 0 ? 1 : 0; }
    int32_t IsFlag2Set() const { return (m_row.fdfflgi & 4) != 0 ? 1 : 0; }
    int32_t IsFlag3Clear() const { return (m_row.fdfflgi & 8) == 0 ? 1 : 0; }
    int32_t IsFlag4Set() const { return (m_row.fdfflgi & 16) != 0 ? 1 : 0; }
    int32_t IsFlag7Set() const { return (m_row.fdfflgi & 128) != 0 ? 1 : 0; }
    int32_t UsesMenuList() const { return m_row.fdfmnukeys != 0 && (m_row.fdfflgi & 512) != 0 ? 1 : 0; }
    int32_t IsFlag10Set() const { return (m_row.fdfflgi & 1024) != 0 ? 1 : 0; }

private:
    ZTUnknown *m_context; // not owned
    fdfData m_row;
    int32_t m_nameCopy = 1;
    LBArray2 m_formula;
};

// The stored text of a field formatted for display by its definition's type; the arguments
// after the definition are the caller's switches, passed on to the formatter.
using FieldTextFormatter = int32_t (*)(ZTWString &out, const ZTWString &stored, const FieldDef &definition,
                                       int32_t unused, int32_t raw, int32_t mode);
extern ZTHookSlot<FieldTextFormatter> FieldTextFormatterSlot;
// Without a formatter the stored text is shown as it is.
[[nodiscard]] int32_t FormatFieldText(ZTWString &out, const ZTWString &stored, const FieldDef &definition,
                                      int32_t unused, int32_t raw, int32_t mode);

// The text a user entered turned into its stored form by the definition's type; the arguments
// after the definition are the caller's switches, passed on to the converter.
using FieldTextParser = int32_t (*)(ZTWString &out, const ZTWString &entered, const FieldDef &definition,
                                    int32_t unused, int32_t convert, int32_t mode);
extern ZTHookSlot<FieldTextParser> FieldTextParserSlot;
// Without a converter the entered text is stored as it is.
[[nodiscard]] int32_t ParseFieldText(ZTWString &out, const ZTWString &entered, const FieldDef &definition,
                                     int32_t unused, int32_t convert, int32_t mode);

// The stored text of a free field formatted by its definition (passing 0, not raw and mode 2),
// or as it is without a definition.
ZTWString FormatFreeField(const ZTWString &stored, const FieldDef *definition, int32_t raw);

// Compiles a stored formula into the list as field definitions and property types keep it; a
// formula that does not compile leaves the list empty, without an error.
void CompileFieldFormula(const ZTWString &source, LBArray2 &formula);

// The stored text of a free column formatted by its definition as the fields module shows it
// (passing 0, 1 and 0), or as stored without a definition.
ZTWString FormatByDefinition(const ZTWString &stored, const FieldDef *definition);

// A stored value shown by its data type (decimal amounts, dates); filled by the fields module.
using FieldValueFormatter = int32_t (*)(ZTWString &out, const ZTWString &stored, int16_t dataType, int32_t unused,
                                        int32_t raw);
extern ZTHookSlot<FieldValueFormatter> FieldValueFormatterSlot;
// An asset type's user field by its type: the stored value as shown, and what the user entered
// as stored (empty texts kept, amounts converted); as they are without the fields module.
ZTWString UserFieldToDisplay(const ZTWString &stored, const UserFld2 &definition);
ZTWString UserFieldToStored(const ZTWString &entered, const UserFld2 &definition);

// Without a formatter the stored value is shown as it is.
[[nodiscard]] int32_t FormatFieldValue(ZTWString &out, const ZTWString &stored, int16_t dataType, int32_t unused,
                                       int32_t raw);
