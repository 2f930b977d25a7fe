/*
 * Keeps user field definitions, each an fdf row with the program compiled from its formula text,
 * and converts field texts between stored and shown form. Row and program change together: taking
 * in a new row compiles its fdfppdc, and copying a definition copies both. Text conversion goes
 * through hook slots and hands the text on unchanged while a slot is empty. The array part owns
 * its definitions and sends additions and replacements through SetAt, which also refreshes the
 * used count.
 */
#include "managers/objects/FieldDef.h"

#include "db/UserFld2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/expr/ZTParser2.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/FieldDefArr.h"

FieldDef::FieldDef(ZTUnknown *context) : m_context(context) {}

// Nothing is compiled because fdfppdc is still empty. ResetToDefault and IsDefault use this
// constructor as their picture of a default definition.
FieldDef::FieldDef(ZTUnknown *context, const fdfKeyObj &key, int32_t nameCopy)
    : m_context(context), m_nameCopy(nameCopy) {
    m_row.fdfobjkeyi = key.fdfobjkeyi;
    m_row.fdfmtys = key.fdfmtys;
    m_row.fdffldc = key.fdffldc;
}

FieldDef::FieldDef(ZTUnknown *context, const fdfData &row, int32_t nameCopy)
    : m_context(context), m_nameCopy(nameCopy) {
    m_row = row;
    CompileFieldFormula(m_row.fdfppdc, m_formula);
}

// Assign leaves the context alone, so it has to be set in the initialiser list.
FieldDef::FieldDef(const FieldDef &other) : ZTUnknown(other), m_context(other.m_context) {
    Assign(other);
}

ZTUnknown *FieldDef::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

void FieldDef::Assign(const FieldDef &other) {
    if (&other == this)
        return;
    m_row = other.m_row;
    m_nameCopy = other.m_nameCopy;
    m_formula.CopyFrom(other.m_formula);
}

// The compiled program is not compared, since it follows from fdfppdc, which is part of the row.
bool FieldDef::IsSame(const FieldDef &other) const {
    return static_cast<const ZTDataSet2 &>(m_row).IsEqual(static_cast<const ZTDataSet2 &>(other.m_row)) &&
           m_nameCopy == other.m_nameCopy;
}

fdfKeyObj FieldDef::GetKey() const {
    return fdfKeyObj(m_row.fdfobjkeyi, m_row.fdfmtys, m_row.fdffldc);
}

void FieldDef::ResetToDefault() {
    Assign(FieldDef(m_context, GetKey(), m_nameCopy));
}

bool FieldDef::IsDefault() const {
    return IsSame(FieldDef(m_context, GetKey(), m_nameCopy));
}

// The key columns are not taken from the row, so the definition keeps its identity whatever key
// the row carries.
void FieldDef::UpdateFrom(const fdfData &row) {
    if (row.fdftyps == 0) {
        ResetToDefault();
        m_row.fdftyps = 0;
        return;
    }
    if (m_nameCopy == 1) {
        m_row.fdfbezc = row.fdfbezc;
        m_row.fdfmnukeys = row.fdfmnukeys;
    } else {
        // Any switch other than 1 also clears a name and value list held from before.
        m_row.fdfbezc.Empty();
        m_row.fdfmnukeys = 0;
    }
    m_row.fdftyps = row.fdftyps;
    m_row.fdfflgi = row.fdfflgi;
    m_row.fdflens = row.fdflens;
    m_row.fdfscos = row.fdfscos;
    m_row.fdfpatc = row.fdfpatc;
    m_row.fdfppdc = row.fdfppdc;
    CompileFieldFormula(m_row.fdfppdc, m_formula);
}

// Length 0 with switch 0 gives 200, but with switch 1 it stays 0; a length of 50 comes back as 50
// either way.
int16_t FieldDef::GetLength() const {
    return m_row.fdflens == 0 && m_nameCopy == 0 ? int16_t(200) : m_row.fdflens;
}

mnuKeyObj FieldDef::GetMenuKey() const {
    return mnuKeyObj(m_row.fdfmnukeys);
}

// Constant initialisation makes the slot usable before any dynamic initialiser runs, so installing
// a formatter does not depend on initialisation order.
constinit ZTHookSlot<FieldTextFormatter> FieldTextFormatterSlot("FieldTextFormatterSlot");

int32_t FormatFieldText(ZTWString &out, const ZTWString &stored, const FieldDef &definition, int32_t unused,
                        int32_t raw, int32_t mode) {
    if (!FieldTextFormatterSlot.Get()) {
        out = stored;
        return 0;
    }
    return FieldTextFormatterSlot.Get()(out, stored, definition, unused, raw, mode);
}

constinit ZTHookSlot<FieldTextParser> FieldTextParserSlot("FieldTextParserSlot");

int32_t ParseFieldText(ZTWString &out, const ZTWString &entered, const FieldDef &definition, int32_t unused,
                       int32_t convert, int32_t mode) {
    if (!FieldTextParserSlot.Get()) {
        out = entered;
        return 0;
    }
    return FieldTextParserSlot.Get()(out, entered, definition, unused, convert, mode);
}

ZTWString FormatFreeField(const ZTWString &stored, const FieldDef *definition, int32_t raw) {
    if (!definition)
        return stored;
    ZTWString text;
    ZTDiscard(FormatFieldText(text, stored, *definition, 0, raw ? 0 : 1, 2),
              "a value that cannot be formatted shows as it is formatted so far");
    return text;
}

// The first clear keeps an old program from outliving its source when the new source is empty; the
// one after a failure discards whatever the parser had already put into the list.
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
    ZTDiscard(FormatFieldText(text, stored, *definition, 0, 1, 0),
              "a value that cannot be formatted shows as it is formatted so far");
    return text;
}

constinit ZTHookSlot<FieldValueFormatter> FieldValueFormatterSlot("FieldValueFormatterSlot");

int32_t FormatFieldValue(ZTWString &out, const ZTWString &stored, int16_t dataType, int32_t unused, int32_t raw) {
    if (!FieldValueFormatterSlot.Get()) {
        out = stored;
        return 0;
    }
    return FieldValueFormatterSlot.Get()(out, stored, dataType, unused, raw);
}

ZTWString UserFieldToDisplay(const ZTWString &stored, const UserFld2 &definition) {
    ZTWString out;
    ZTDiscard(FormatFieldValue(out, stored, definition.type, 0, 1), "the formatter never fails");
    return out;
}

ZTWString UserFieldToStored(const ZTWString &entered, const UserFld2 &definition) {
    fdfData row;
    row.fdftyps = definition.type;
    // A throwaway definition that carries just the type to the converter, without context, key or
    // formula.
    const FieldDef typed(nullptr, row, 0);
    ZTWString out;
    ZTDiscard(ParseFieldText(out, entered, typed, 0, 1, 0), "the converter never fails");
    return out;
}

// A negative index counts as outside the array, which is why the methods below pass -1 to append.
// On an error the used count is not refreshed.
int32_t FieldDefArr::SetAt(const fdfData &row, int32_t nameCopy, int32_t index, ZTUnknown *context) {
    if (index >= 0 && index < GetCount()) {
        if (auto *held = static_cast<FieldDef *>(GetAt(index))) {
            // Assigned in place: borrowed pointers to the definition stay good.
            held->Assign(FieldDef(context, row, nameCopy));
        } else {
            auto *definition = new FieldDef(context, row, nameCopy);
            // The class's operator new is noexcept, so a null block skips the constructor and
            // arrives here as a null pointer.
            if (!definition)
                return ZTErr::ALLOCERR;
            // The null entry comes out first, because inserting beside it would move the later
            // entries up by one. On failure a null goes back in for the same reason.
            RemoveAt(index);
            if (int32_t rc = InsertAt(index, definition)) {
                delete definition;
                InsertAt(index, nullptr);
                return rc;
            }
        }
    } else {
        auto *definition = new FieldDef(context, row, nameCopy);
        if (!definition)
            return ZTErr::ALLOCERR;
        if (int32_t rc = Add(definition)) {
            // The array did not take the definition, so it is still owned here.
            delete definition;
            return rc;
        }
    }
    RecountUsed();
    return 0;
}

// Scans from the end and stops at the first defined entry. With five entries of which 0 and 2 are
// defined, it passes 4 and 3, sets 3 at index 2 and ends.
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
        rc = SetAt(row, 1, -1, context);
    }
    // Needed although SetAt recounts: with a count of 0 SetAt never runs, and the old used count
    // would survive the deletion.
    RecountUsed();
    return rc;
}

// Null entries are skipped, so indexes can shift: A, null, B is appended as A, B. The other array
// must not be this one, because its count is read on each round and would grow along. After an
// error the copies made so far stay.
int32_t FieldDefArr::AppendCopies(const FieldDefArr &other, int32_t nameCopy, ZTUnknown *context) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < other.GetCount(); ++i)
        if (const FieldDef *definition = other.GetDef(i))
            rc = SetAt(definition->GetData(), nameCopy, -1, context);
    return rc;
}

int32_t FieldDefArr::CopyDefined(const FieldDefArr &other, ZTUnknown *context) {
    int32_t rc = 0;
    // The shorter array sets the limit: with 10 entries there and 5 here, indexes 5 to 9 are
    // ignored. Undefined entries leave the ones here untouched.
    for (int32_t i = 0; rc == 0 && i < other.GetCount() && i < GetCount(); ++i)
        if (const FieldDef *definition = other.GetDef(i); definition && definition->IsDefined())
            rc = SetAt(definition->GetData(), 1, i, context);
    return rc;
}

// Searching from the end lets the later of two definitions with the same name win.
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
