#include "managers/objects/FieldDef.h"

#include "base/core/object/ZTErrors.h"
#include "managers/objects/BusinessObject.h"

namespace {

FieldTextFormatter g_formatter = nullptr;
FieldValueFormatter g_valueFormatter = nullptr;

} // namespace

ZTUnknown *FieldDef::QueryInterface(int32_t id) {
    return BusinessObjectQuery(*this, kClassId, m_context, id);
}

void SetFieldTextFormatter(FieldTextFormatter formatter) {
    g_formatter = formatter;
}

int32_t FormatFieldText(ZTWString &out, const ZTWString &stored, const FieldDef &definition, int32_t unused,
                        int32_t raw, int32_t mode) {
    if (!g_formatter) {
        out = stored;
        return 0;
    }
    return g_formatter(out, stored, definition, unused, raw, mode);
}

ZTWString FormatFreeField(const ZTWString &stored, const FieldDef *definition, int32_t raw) {
    if (!definition)
        return stored;
    ZTWString text;
    FormatFieldText(text, stored, *definition, 0, raw ? 0 : 1, 2);
    return text;
}

void SetFieldValueFormatter(FieldValueFormatter formatter) {
    g_valueFormatter = formatter;
}

int32_t FormatFieldValue(ZTWString &out, const ZTWString &stored, int16_t dataType, int32_t unused, int32_t raw) {
    if (!g_valueFormatter) {
        out = stored;
        return 0;
    }
    return g_valueFormatter(out, stored, dataType, unused, raw);
}

int32_t FieldDefArr::SetAt(const fdfData &row, int32_t index, ZTUnknown *context) {
    auto *definition = new FieldDef(context, row);
    if (!definition)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    if (index >= 0 && index < GetCount()) {
        delete static_cast<FieldDef *>(GetAt(index));
        RemoveAt(index);
        rc = InsertAt(index, definition);
    } else {
        rc = Add(definition);
    }
    if (rc != 0) {
        delete definition;
        return rc;
    }
    RecountUsed();
    return 0;
}

void FieldDefArr::RecountUsed() {
    m_used = 0;
    for (int32_t i = GetCount() - 1; i >= 0 && m_used == 0; --i)
        if (const FieldDef *definition = GetDef(i); definition && definition->IsDefined())
            m_used = i + 1;
}
