/*
 * Sorts the document columns of a catalogue type by variant scope. Build walks the columns of a
 * dokData row, finds the scope of each one it does not skip and enters it in the ScopeFields of
 * that scope as well as in scope 0, the list of all used columns. FindOrAdd creates these entries
 * on demand in m_scopes, where GetScope looks them up. Assign makes deep copies of them, so two
 * objects do not share entries.
 */
#include "managers/objects/KtyDocumentScope.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/fdfData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/FieldDef.h"
#include "managers/config/ScopeFields.h"

namespace kty_document_scope {

// Column indexes of the document row.
constexpr int32_t kCatalogColumn = 2, kVersionColumn = 25, kDateColumn = 13;
// These ten columns belong to the document fields 0 to 9 of the catalogue type; column 17, for
// example, takes its scope from field 3.
constexpr int32_t kFirstFreeText = 14, kLastFreeText = 23;
// Columns every variant of a document shares whatever the definitions say.
constexpr int32_t kSharedColumns[] = {3, 4, 5, 7, 8, 9, 10, 26, 28};
constexpr int32_t kSharedScope = 2;

bool IsShared(int32_t column) {
    for (int32_t shared : kSharedColumns)
        if (shared == column)
            return true;
    return false;
}

} // namespace kty_document_scope

KtyDocumentScope::KtyDocumentScope(const KtyDocumentScope &other) : ZTUnknown(other), m_context(other.m_context) {
    ZTDiscard(Assign(other), "a constructor has no result; what is not copied is read again when asked for");
}

ZTUnknown *KtyDocumentScope::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

void KtyDocumentScope::Clear() {
    m_typeKey = 0;
    m_scopes.Clear();
}

int32_t KtyDocumentScope::Assign(const KtyDocumentScope &other) {
    if (&other == this)
        return 0;
    Clear();
    m_context = other.m_context;
    m_typeKey = other.m_typeKey;
    auto &source = const_cast<ZTHashTable &>(other.m_scopes);
    // First and Next move the table's own cursor. Saving and restoring it keeps a caller's walk
    // through the source intact, which is also why the const is cast away above.
    source.SaveCursor();
    int32_t rc = 0;
    for (ZTHashObj *entry = source.First(); entry && rc == 0; entry = source.Next()) {
        auto *copy = new ScopeFields();
        rc = copy ? copy->Assign(*static_cast<const ScopeFields *>(entry)) : ZTErr::ALLOCERR;
        if (rc != 0)
            delete copy;
        else
            rc = InsertOwned(m_scopes, copy);
    }
    source.RestoreCursor();
    return rc;
}

const ScopeFields *KtyDocumentScope::GetScope(int32_t scope) const {
    return static_cast<const ScopeFields *>(m_scopes.Find(scope));
}

int32_t KtyDocumentScope::FindOrAdd(int32_t scope, ScopeFields *&fields) {
    // On a failed insertion fields stays null from this search, so callers have to test the result
    // before using it.
    fields = static_cast<ScopeFields *>(m_scopes.Find(scope));
    if (fields)
        return 0;
    auto *made = new ScopeFields(scope);
    if (const int32_t rc = InsertOwned(m_scopes, made))
        return rc;
    fields = made;
    return 0;
}

int32_t KtyDocumentScope::Build(const CatalogType &type) {
    using namespace kty_document_scope;
    Clear();
    m_typeKey = type.HashValue();
    ScopeFields *all = nullptr;
    // Scope 0 is created before the loop, so it exists after a successful Build even if no column
    // was entered.
    int32_t rc = FindOrAdd(0, all);
    const dokData columns;
    for (int32_t i = 0; rc == 0 && i < columns.ColumnCount(); ++i) {
        if (i == kCatalogColumn || i == kVersionColumn || (columns.ColumnFlags(i) & 1))
            continue;
        int32_t scope = 0;
        if (i >= kFirstFreeText && i <= kLastFreeText) {
            const FieldDef *definition = type.GetDocumentField(i - kFirstFreeText);
            // An undefined free text column is skipped entirely and is missing from scope 0 too.
            if (!definition || !definition->IsDefined())
                continue;
            scope = definition->GetData().fdfscos;
        } else if (i == kDateColumn) {
            scope = 0;
        } else if (IsShared(i)) {
            scope = kSharedScope;
        } else {
            ZTWString name;
            name.AssignFromString(columns.ColumnName(i), 0);
            if (const FieldDef *definition = type.FindOtherField(name))
                scope = definition->GetData().fdfscos;
        }
        // Scope 0 is left to the call below; without this test such a column would be entered in
        // that list twice.
        if (scope != 0) {
            ScopeFields *fields = nullptr;
            rc = FindOrAdd(scope, fields);
            if (rc == 0)
                rc = fields->AddColumn(i);
        }
        if (rc == 0)
            rc = all->AddColumn(i);
    }
    if (rc != 0)
        Clear();
    return rc;
}
