#include "managers/objects/FieldDef.h"

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/expr/ZTParser2.h"
#include "managers/objects/BusinessObject.h"

namespace {

FieldTextFormatter g_formatter = nullptr;
FieldTextParser g_parser = nullptr;
FieldValueFormatter g_valueFormatter = nullptr;

} // namespace

ZTUnknown *FieldDef::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

void FieldDef::ResetToDefault() {
    fdfData fresh;
    fresh.fdfobjkeyi = m_row.fdfobjkeyi;
    fresh.fdfmtys = m_row.fdfmtys;
    fresh.fdffldc = m_row.fdffldc;
    m_row = fresh;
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

void SetFieldTextParser(FieldTextParser parser) {
    g_parser = parser;
}

int32_t ParseFieldText(ZTWString &out, const ZTWString &entered, const FieldDef &definition, int32_t unused,
                       int32_t convert, int32_t mode) {
    if (!g_parser) {
        out = entered;
        return 0;
    }
    return g_parser(out, entered, definition, unused, convert, mode);
}

ZTWString FormatFreeField(const ZTWString &stored, const FieldDef *definition, int32_t raw) {
    if (!definition)
        return stored;
    ZTWString text;
    FormatFieldText(text, stored, *definition, 0, raw ? 0 : 1, 2);
    return text;
}

void CompileFieldFormula(const ZTWString &source, LBArray2 &formula) {
    formula.Clear();
    if (source.IsEmpty())
        return;
    ZTParser2 parser;
    if (parser.SetText(source) != 0 || parser.Parse(formula) != 0)
        formula.Clear();
}

ZTWString FormatByDefinition(const ZTWString &stored, const FieldDef *definition) {
    if (!definition)
        return stored;
    ZTWString text;
    FormatFieldText(text, stored, *definition, 0, 1, 0);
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

int32_t FieldDefArr::BuildDefaults(int32_t count, int32_t objectKey, int16_t kind, const char16_t *format,
                                   ZTUnknown *context) {
    DeleteAll(0);
    int32_t rc = 0;
    for (int32_t n = 1; rc == 0 && n <= count; ++n) {
        fdfData row;
        row.fdfobjkeyi = objectKey;
        row.fdfmtys = kind;
        row.fdffldc.Format(format, int(n));
        row.fdftyps = 0;
        row.fdflens = 200;
        rc = SetAt(row, -1, context);
    }
    RecountUsed();
    return rc;
}

int32_t FieldDefArr::AppendCopies(const FieldDefArr &other, ZTUnknown *context) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < other.GetCount(); ++i)
        if (const FieldDef *definition = other.GetDef(i))
            rc = SetAt(definition->GetData(), -1, context);
    return rc;
}

int32_t FieldDefArr::CopyDefined(const FieldDefArr &other, ZTUnknown *context) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < other.GetCount() && i < GetCount(); ++i)
        if (const FieldDef *definition = other.GetDef(i); definition && definition->IsDefined())
            rc = SetAt(definition->GetData(), i, context);
    return rc;
}

const FieldDef *FieldDefArr::FindLastNamed(const ZTWString &name) const {
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (const FieldDef *definition = GetDef(i); definition && definition->GetData().fdffldc == name)
            return definition;
    return nullptr;
}

int32_t FieldDefArr::FindNamed(const ZTWString &name, FieldDef &definition) const {
    if (const FieldDef *found = FindLastNamed(name)) {
        definition.Assign(*found);
        return 1;
    }
    definition.ResetToDefault();
    return 0;
}
