// The definition of a user field (table fdf): name, type and scope of one free field of an
// element type, catalogue type or other object. Its display form comes from the fields module,
// which installs the formatter at start-up.
#pragma once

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

private:
    ZTUnknown *m_context; // not owned
    fdfData m_row;
};

// The stored text of a field formatted for display by its definition's type; the arguments
// after the definition are the caller's switches, passed on to the formatter.
using FieldTextFormatter = int32_t (*)(ZTWString &out, const ZTWString &stored, const FieldDef &definition,
                                       int32_t unused, int32_t raw, int32_t mode);
void SetFieldTextFormatter(FieldTextFormatter formatter);
// Without a formatter the stored text is shown as it is.
int32_t FormatFieldText(ZTWString &out, const ZTWString &stored, const FieldDef &definition, int32_t unused,
                        int32_t raw, int32_t mode);
