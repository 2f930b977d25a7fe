/*
 * Works out for one element type which columns of an element row take part in sharing, and in
 * which scope. Load fills a table of ScopeFields by scope number: scope 0 lists every column that
 * takes part, and a column with another scope is listed under that one as well. GetScope reads the
 * table, so it finds something only after Load or Assign. A Load that fails leaves the object
 * empty.
 */
#include "managers/objects/ElementTypeScope.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/fdfData.h"
#include "datamodel/proData.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/config/ScopeFields.h"
#include "managers/sql/VeskNGErrors.h"

namespace element_type_scope {

constexpr int16_t kKeyColumnFlag = 0x1;
constexpr int32_t kFirstFreeField = 27;
constexpr int32_t kLastFreeField = 36;
constexpr int32_t kChangeDate = 42; // prodlad
constexpr int32_t kCatalogueScope = 2;

// prokatkeyi, promaskeyi, provnrs, protyps: never shared.
bool NeverShared(int32_t column) {
    // The numbers are positions in proData, as Load counts them; a change to the column order has
    // to be carried over here and to the constants above.
    return column == 2 || column == 8 || column == 14 || column == 40;
}

// proetykeyi, prorafkeyi, prokopi, prosnei, prosnli, prorfns, provafs: the catalogue's variants.
bool CatalogueWide(int32_t column) {
    switch (column) {
    case 3:
    case 5:
    case 12:
    case 15:
    case 16:
    case 37:
    case 54:
        return true;
    default:
        return false;
    }
}

// A new ScopeFields inserted into the table; the object is deleted when the table refuses it.
int32_t InsertNew(ZTHashTable &table, ScopeFields *fields) {
    if (!fields)
        return ZTErr::ALLOCERR;
    // On 0 the table has the object, on an error it is deleted, so the caller must not delete it
    // in either case.
    const int32_t rc = table.Insert(fields);
    if (rc)
        delete fields;
    return rc;
}

} // namespace element_type_scope

using namespace element_type_scope;

ElementTypeScope::ElementTypeScope(ZTUnknown *context) : m_context(context) {}

ElementTypeScope::ElementTypeScope(const ElementTypeScope &other) : ZTUnknown(), m_context(other.m_context) {
    ZTDiscard(Assign(other), "a constructor has no result; what is not copied is read again when asked for");
}

ElementTypeScope::~ElementTypeScope() {
    m_scopes.Clear();
}

ZTUnknown *ElementTypeScope::QueryInterface(int32_t id) {
    if (id == kClassId) {
        AddRef();
        return this;
    }
    return m_context ? m_context->QueryInterface(id) : nullptr;
}

void ElementTypeScope::Clear() {
    m_key.Clear();
    m_scopes.Clear();
}

int32_t ElementTypeScope::Assign(const ElementTypeScope &other) {
    // Clear would otherwise empty the source before it is read.
    if (&other == this)
        return 0;
    Clear();
    m_context = other.m_context;
    m_key = other.m_key;
    // The walk moves the other table's cursor only; what it holds stays.
    auto &source = const_cast<ZTHashTable &>(other.m_scopes);
    // Keeps the place of a walk already under way in the other table. Errors end the loop through
    // rc, not by a return, so the cursor is restored then too.
    source.SaveCursor();
    int32_t rc = 0;
    for (ZTHashObj *entry = source.First(); rc == 0 && entry; entry = source.Next()) {
        const auto *fields = dynamic_cast<const ScopeFields *>(entry);
        if (!fields)
            continue;
        auto *copy = new ScopeFields(fields->GetScope());
        if (!copy) {
            rc = ZTErr::ALLOCERR;
        } else if ((rc = copy->Assign(*fields)) != 0) {
            delete copy;
        } else {
            // InsertNew itself deletes a refused copy. Scopes copied before an error stay in the
            // table.
            rc = InsertNew(m_scopes, copy);
        }
    }
    source.RestoreCursor();
    return rc;
}

const ScopeFields *ElementTypeScope::GetScope(int32_t scope) const {
    return dynamic_cast<const ScopeFields *>(m_scopes.Find(scope));
}

int32_t ElementTypeScope::ScopeOf(int32_t scope, ScopeFields *&fields) {
    // After a failure fields is null, since it is set again only when the insert succeeded.
    fields = dynamic_cast<ScopeFields *>(m_scopes.Find(scope));
    if (fields)
        return 0;
    auto *made = new ScopeFields(scope);
    const int32_t rc = InsertNew(m_scopes, made);
    if (rc == 0)
        fields = made;
    return rc;
}

int32_t ElementTypeScope::Load(const etyKeyObj &elementType) {
    Clear();
    m_key = elementType;
    ObjectMgr types(m_context, kElementTypeStore);
    const auto *type = dynamic_cast<const ElementType *>(types.Find(elementType));
    if (!type) {
        Clear();
        return VESKNGERR_ETY_NOTFOUND;
    }
    // Scope 0 is made before any column is looked at, so it exists after a successful Load even if
    // it stays empty.
    ScopeFields *all = nullptr;
    int32_t rc = ScopeOf(0, all);
    const proData columns;
    fdfData definition;
    for (int32_t i = 0; rc == 0 && i < columns.ColumnCount(); ++i) {
        if (NeverShared(i) || (columns.ColumnFlags(i) & kKeyColumnFlag))
            continue;
        int32_t scope = 0;
        if (i >= kFirstFreeField && i <= kLastFreeField) {
            // A free field takes part only as far as the type defines it.
            const int32_t index = i - kFirstFreeField;
            // Column 29 is index 2, so the type must count at least three element fields. A field
            // skipped here is missing from scope 0 too.
            const FieldDef *field = index < type->GetElementFieldCount() ? type->GetElementField(index) : nullptr;
            if (!field || field->GetData().fdftyps == 0)
                continue;
            scope = field->GetData().fdfscos;
        } else if (i != kChangeDate) {
            // Asked before the type's definitions, which therefore cannot give these columns
            // another scope.
            if (CatalogueWide(i))
                scope = kCatalogueScope;
            else if (type->FindFieldDef(ZTStringToWide(columns.ColumnName(i), 0), definition))
                scope = definition.fdfscos;
        }
        // Scope 0 is left to the call below; here it would add the column to the same list twice.
        // Column 3 ends up in scopes 2 and 0, column 42 in scope 0 alone.
        if (scope != 0) {
            ScopeFields *fields = nullptr;
            rc = ScopeOf(scope, fields);
            if (rc == 0)
                rc = fields->AddColumn(i);
        }
        if (rc == 0)
            rc = all->AddColumn(i);
    }
    // A half-filled table would look like a complete answer to GetScope.
    if (rc)
        Clear();
    return rc;
}
