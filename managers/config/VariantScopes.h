// The scoped SQL of the catalogue variants: which variants share a field's value (scope codes 1
// to 7, relative to the variant of the changed row), the selects of those variants and the
// UPDATE that writes a row's columns in all of them with one statement.
//
// Scope codes: 0 the row's variant only; 1 every variant of a catalogue in the state list;
// 2 the variants of the row's catalogue; 3 the variants of the row's variant type; 4 the
// variants of the catalogues of the catalogue's group (or of the catalogue without group);
// 5 the variants of the row's variant type in the catalogues of the group; 6 the variants
// whose type belongs to the cluster of the row's variant type; 7 as 6 within the catalogues
// of 4. Every scope but 2 reaches only catalogues whose status is in the state list.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class SQLAccess;
class SqlVariantScopes;
class ZTDataSet2;
class ZTKeyArr;
class ZTWString;

// The first column whose name contains "kavkeyi", or -1.
int32_t FindVariantColumn(const ZTDataSet2 &row);
// "0, 3", or "0, 2, 3" while the central configuration lets updates reach done catalogues.
ZTString GetCatalogStateList();
// The variant keys of the scope of the variant bound as :bind, within the state list; empty
// for a scope outside 1 to 7.
ZTString BuildScopedVariantSelect(int32_t scope, int32_t bind);
// The same without the restriction to the state list.
ZTString BuildVariantSelectAnyState(int32_t scope, int32_t bind);
// " EXISTS ( ... )": the variant the expression names belongs to a catalogue of the state list.
ZTString BuildActiveVariantCondition(const char *expression);

// " WHERE ..." selecting the row's key in every variant of the scope. keys: null for the row's
// key columns; variantColumn < 0 looks the variant column up.
int32_t BuildScopedWhere(const ZTDataSet2 &row, int32_t scope, int32_t variantColumn, ZTString &where,
                         const ZTKeyArr *keys);
// "UPDATE <table> SET ..." of the set columns, keyed by keys (where: null for the plain key
// condition). changeTest appends the test that any set column differs (not for texts that
// may be NULL, large objects or nullable references; excluded columns left out of it).
int32_t BuildScopedUpdate(const ZTDataSet2 &row, ZTWString &statement, const ZTKeyArr &set, const ZTKeyArr &keys,
                          const ZTString *where, const char *extraSet, int32_t changeTest, const ZTKeyArr *excluded);
// The key columns from :1 in list order, then the set columns that are no key column.
int32_t BindScopedUpdate(SQLAccess *access, const ZTDataSet2 &row, const ZTKeyArr &keys, const ZTKeyArr &set);
// Builds, compiles, binds and executes; count (may be null) receives the rows changed.
int32_t RunScopedUpdate(SQLAccess *access, const ZTDataSet2 &row, int32_t *count, const ZTKeyArr *set,
                        const ZTKeyArr *keys, const ZTString *where, const char *extraSet, int32_t changeTest,
                        const ZTKeyArr *excluded);
// The whole scoped update of the row's set columns.
int32_t UpdateInScope(SQLAccess *access, const ZTDataSet2 &row, int32_t scope, int32_t variantColumn, int32_t *count,
                      const ZTKeyArr *set, const ZTKeyArr *keys, const char *extraSet, int32_t changeTest,
                      const ZTKeyArr *excluded);

// These functions as the SQL classes' scope services; start-up puts them in SqlVariantScopesSlot.
const SqlVariantScopes *RegistryVariantScopes();
