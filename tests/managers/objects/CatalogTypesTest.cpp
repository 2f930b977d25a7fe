// Catalogue types built from the demo rows: default and stored field definitions of the family,
// other fields, property types, the document template and the document field scopes.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/objects/KtyDocumentScope.h"
#include "managers/config/ScopeFields.h"
#include "tests/managers/objects/CatalogTypesSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace catalog_types_test {

using namespace catalogtypes;
using demosession::S;
using demosession::W;

// A null scope gives an empty vector, so a missing scope fails a comparison instead of crashing. A
// null scope and an empty one therefore look alike here; where the difference matters, the tests
// check GetScope for null.
std::vector<int32_t> Columns(const ScopeFields *fields) {
    std::vector<int32_t> out;
    for (int32_t i = 0; fields && i < fields->GetColumns().GetCount(); ++i)
        out.push_back(fields->GetColumns().GetAt(i));
    return out;
}

// Both ends are included: Range(3, 5) gives 3, 4, 5. With from above to, the result is empty.
std::vector<int32_t> Range(int32_t from, int32_t to) {
    std::vector<int32_t> out;
    for (int32_t i = from; i <= to; ++i)
        out.push_back(i);
    return out;
}

// The entries must be ptyKeyObj, since the cast is unchecked. The set drops order and duplicates,
// so a test that cares about a repeated key has to look at the list's count as well.
std::set<int32_t> Keys(const ZTObjArr &keys) {
    std::set<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.insert(static_cast<const ptyKeyObj *>(keys.GetAt(i))->ptykeyi);
    return out;
}

class CatalogTypesTest : public CatalogTypesSession {};

// The type is built directly from a row and is fed nothing, so what it answers comes from its
// constructor. Key 42 serves to show that the default definitions carry the key of their type.
TEST_F(CatalogTypesTest, AFreshTypeHasTheDefaultDefinitionsOfEveryList) {
    ktyData row;
    row.ktykeyi = 42;
    CatalogType fresh(doubles->model, row);
    struct Case {
        CatalogType::FieldList list;
        // Pointer to the getter of one list, so that a single loop can run the same checks over
        // getters of different names.
        const FieldDef *(CatalogType::*get)(int32_t) const;
        int32_t size;
        const char *prefix, *suffix;
    };
    const Case cases[] = {
        {CatalogType::CatalogFields, &CatalogType::GetCatalogField, 10, "katpf", "dc"},
        {CatalogType::VariantFields, &CatalogType::GetVariantField, 10, "kavvf", "dc"},
        {CatalogType::DocumentFields, &CatalogType::GetDocumentField, 10, "dokvf", "c"},
        {CatalogType::PageFields, &CatalogType::GetPageField, 5, "dpgvf", "c"},
        {CatalogType::VariantTypeFields, &CatalogType::GetVariantTypeField, 10, "kvtvf", "c"},
        {CatalogType::RasterPageFields, &CatalogType::GetRasterPageField, 5, "rfpvf", "c"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prefix);
        // Indexes start at 0 and the column numbers in the names at 1: for katpf and dc, index 0
        // must give katpf1dc and index 9 katpf10dc.
        for (int32_t i = 0; i < c.size; ++i) {
            const FieldDef *definition = (fresh.*c.get)(i);
            // Fatal, because the next lines dereference the pointer.
            ASSERT_NE(definition, nullptr);
            EXPECT_EQ(S(definition->GetData().fdffldc), c.prefix + std::to_string(i + 1) + c.suffix);
            EXPECT_EQ(definition->GetData().fdfobjkeyi, 42);
            EXPECT_EQ(definition->GetData().fdflens, 200);
            EXPECT_EQ(definition->GetData().fdftyps, 0);
        }
        // An index from outside never reads past the list.
        EXPECT_EQ((fresh.*c.get)(c.size), nullptr);
        EXPECT_EQ((fresh.*c.get)(-1), nullptr);
        // A default definition has type 0 and does not count as used, so a list full of defaults
        // still answers 0.
        EXPECT_EQ(fresh.GetUsedFieldCount(c.list), 0);
    }
    EXPECT_EQ(fresh.GetOtherFieldCount(), 0);
    EXPECT_EQ(fresh.GetDocumentFieldCount(), 10);
    EXPECT_EQ(fresh.GetPageFieldCount(), 5);
    // A catalogue type cannot be cloned; code that clones objects through their base class has to
    // expect null here.
    EXPECT_EQ(fresh.Clone(), nullptr);
}

TEST_F(CatalogTypesTest, StoredDefinitionsReplaceTheirDefaultsAndOthersAreKeptApart) {
    CatalogType *garden = Garden();
    ASSERT_NE(garden, nullptr);
    // katpf2c and kavvf3c replace their entries; the used counts follow.
    EXPECT_EQ(S(garden->GetCatalogField(1)->GetName()), "Season");
    // The count reaches up to the last used entry and is not the number of replacements: katpf2c
    // sits at index 1 and gives 2, although index 0 still has its default.
    EXPECT_EQ(garden->GetUsedFieldCount(CatalogType::CatalogFields), 2);
    EXPECT_EQ(S(garden->GetVariantField(2)->GetName()), "Third");
    EXPECT_EQ(garden->GetUsedFieldCount(CatalogType::VariantFields), 3);
    EXPECT_EQ(garden->GetUsedFieldCount(CatalogType::PageFields), 5);
    // kavvf11c and kavvf0c lie outside the list; the row of kind 1 and the other type's row
    // are not this type's.
    EXPECT_EQ(S(garden->GetVariantField(0)->GetData().fdffldc), "kavvf1dc");
    // Index 10 is where kavvf11c would land if the list grew with the stored rows; it stays at ten
    // entries.
    EXPECT_EQ(garden->GetVariantField(10), nullptr);
    // The defaults at indexes 2 and 3 are still in place, recognisable by the suffix dc, where a
    // stored definition has a plain c.
    EXPECT_EQ(S(garden->GetCatalogField(2)->GetData().fdffldc), "katpf3dc");
    EXPECT_EQ(S(garden->GetCatalogField(3)->GetData().fdffldc), "katpf4dc");
    // doknlbc and xyzab1c have no list of their own.
    EXPECT_EQ(garden->GetOtherFieldCount(), 2);

    FieldDef found(doubles->model);
    // The result is 1 for a hit, and the definition is copied into the caller's object.
    EXPECT_EQ(garden->FindOtherFieldDef(W("xyzab1c"), found), 1);
    EXPECT_EQ(S(found.GetName()), "Other one");

    // The object passed in is filled beforehand to show what a miss does to it: the result is 0,
    // name and type are cleared, while object key, kind and field name keep the caller's values.
    fdfData kept;
    kept.fdfobjkeyi = 5;
    kept.fdfmtys = 2;
    kept.fdffldc = W("keep");
    kept.fdfbezc = W("old");
    kept.fdftyps = 3;
    FieldDef missing(doubles->model, kept, 1);
    // The last letter of xyzab1c is left off, so this also shows that the beginning of a name is
    // not enough for a match.
    EXPECT_EQ(garden->FindOtherFieldDef(W("xyzab1"), missing), 0);
    EXPECT_EQ(missing.GetData().fdfobjkeyi, 5);
    EXPECT_EQ(missing.GetData().fdfmtys, 2);
    EXPECT_EQ(S(missing.GetData().fdffldc), "keep");
    EXPECT_TRUE(missing.GetName().IsEmpty());
    EXPECT_EQ(missing.GetData().fdftyps, 0);
}

TEST_F(CatalogTypesTest, PropertyTypesAreSelectedByKindAndHeldOncePerKey) {
    CatalogType *garden = Garden();
    ASSERT_NE(garden, nullptr);
    ZTObjArr keys;
    struct Case {
        int32_t kind;
        std::set<int32_t> expected;
    };
    // Kind 0 selects all three types and an unknown kind such as 9 gives an empty list with result
    // 0. The same keys array serves all cases, so the method must replace its contents; if it
    // appended, kColour would still be there for kind 1.
    for (const Case &c :
         {Case{0, {kWidth, kColour, kBroken}}, Case{1, {kWidth, kBroken}}, Case{2, {kColour}}, Case{9, {}}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(garden->GetPropertyTypeKeys(c.kind, keys), 0);
        EXPECT_EQ(Keys(keys), c.expected);
    }
    LBArray2 list;
    ASSERT_EQ(garden->GetPropertyTypeList(2, list), 0);
    ASSERT_EQ(list.GetCount(), 1);
    // The list pairs the key of a property type with its name.
    EXPECT_EQ(list.GetKeyAt(0), kColour);
    EXPECT_EQ(S(*list.GetTextAt(0)), "Colour");

    // The second row has the key of a type already held. It is refused with the duplicate-key
    // error and the first row stays, which the name Width proves.
    ptyData again;
    again.ptykeyi = kWidth;
    again.ptybezc = W("Second width");
    EXPECT_EQ(garden->AddPropertyType(again), ZTErr::HSH_DUPKEY);
    EXPECT_EQ(S(garden->FindPropertyType(ptyKeyObj(kWidth))->GetData().ptybezc), "Width");
    // A row left at its defaults is answered with 0 but not added: the count below is still 3.
    ptyData none;
    EXPECT_EQ(garden->AddPropertyType(none), 0);
    EXPECT_EQ(garden->GetPropertyTypeKeys(0, keys), 0);
    EXPECT_EQ(keys.GetCount(), 3);
    EXPECT_EQ(garden->FindPropertyType(ptyKeyObj(8000049)), nullptr);
}

TEST_F(CatalogTypesTest, PropertyTypesAnswerFromTheirRow) {
    CatalogType *garden = Garden();
    ASSERT_NE(garden, nullptr);
    const GenericPropertyType *width = garden->FindPropertyType(ptyKeyObj(kWidth));
    const GenericPropertyType *colour = garden->FindPropertyType(ptyKeyObj(kColour));
    const GenericPropertyType *broken = garden->FindPropertyType(ptyKeyObj(kBroken));
    // One fatal check for all three pointers, which are dereferenced from here on.
    ASSERT_TRUE(width && colour && broken);
    EXPECT_EQ(width->GetLength(), 2000);
    EXPECT_EQ(colour->GetLength(), 80);
    struct Case {
        const GenericPropertyType *type;
        int32_t flag2, flag32, flag64, menu512;
    };
    // Width has flag 512 but no value list; Colour both; Broken flag 64 only.
    for (const Case &c : {Case{width, 0, 0, 0, 0}, Case{colour, 1, 1, 0, 1}, Case{broken, 0, 0, 1, 0}}) {
        SCOPED_TRACE(S(c.type->GetData().ptybezc));
        // The flag methods answer 0 or 1 and not the value of the bit: for Colour, HasFlag32 gives
        // 1 and not 32.
        EXPECT_EQ(c.type->HasFlag2(), c.flag2);
        EXPECT_EQ(c.type->HasFlag32(), c.flag32);
        EXPECT_EQ(c.type->HasFlag64(), c.flag64);
        EXPECT_EQ(c.type->HasMenuAndFlag512(), c.menu512);
    }
    EXPECT_EQ(colour->GetScos(), 2);
    EXPECT_EQ(colour->GetMenuKey().mnukeys, 5);
    EXPECT_EQ(colour->GetKey().ptykeyi, kColour);
    // A formula that does not compile leaves an empty list; one that does is kept by copies.
    EXPECT_EQ(broken->GetFormula().GetCount(), 0);
    ASSERT_GT(colour->GetFormula().GetCount(), 0);
    // Clone hands over a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<ZTObject> copy(colour->Clone());
    EXPECT_EQ(static_cast<const GenericPropertyType &>(*copy).GetFormula().GetCount(), colour->GetFormula().GetCount());
}

TEST_F(CatalogTypesTest, TheTypeReachesItsTemplateAndVariantTypes) {
    CatalogType *garden = Garden();
    CatalogType *bare = types->FindCatalogType(ktyKeyObj(kBare));
    ASSERT_TRUE(garden && bare);
    // Set to a value no row is expected to give, so that the checks prove the method writes the
    // version in both cases: 7 with a template and 0 without one.
    int16_t version = -5;
    EXPECT_EQ(garden->GetDocTemplateKey(&version).vgbkeyi, kTemplate);
    EXPECT_EQ(version, 7);
    version = -5;
    EXPECT_EQ(bare->GetDocTemplateKey(&version).vgbkeyi, 0);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(bare->SetDocTemplateKey(vgbKeyObj(kTemplate)), 0);
    // The version pointer may be left out when just the key is wanted.
    EXPECT_EQ(bare->GetDocTemplateKey().vgbkeyi, kTemplate);

    EXPECT_EQ(garden->GetVariantTypeKey().kvtkeyi, kNorthType);
    struct Case {
        int32_t key, ctrs;
        const char *name;
    };
    for (const Case &c : {Case{kNorthType, -1, "Garden north"}, Case{kSouthType, 3, "Garden south"}}) {
        const CatalogVariantType *type = garden->GetVariantType(kvtKeyObj(c.key));
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->GetCtrs(), c.ctrs);
        kvtData row;
        // GetData fills the caller's row, so it can be read and changed without touching the type.
        type->GetData(row);
        EXPECT_EQ(S(row.kvtbezc), c.name);
    }
    // A key without a variant type gives null, so callers have to check before they use the
    // result.
    EXPECT_EQ(garden->GetVariantType(kvtKeyObj(8000004)), nullptr);
    EXPECT_NE(garden->GetElementType(etyKeyObj(kBox)), nullptr);
}

TEST_F(CatalogTypesTest, ATypeWithoutDefinitionsScopesTheFixedColumns) {
    CatalogType *bare = types->FindCatalogType(ktyKeyObj(kBare));
    ASSERT_NE(bare, nullptr);
    const KtyDocumentScope *scope = bare->GetDocumentScope();
    // A scope object hashes to the key of its catalogue type.
    EXPECT_EQ(scope->HashValue(), kBare);
    // The fixed columns are 3 to 13, 24 and 26 to 31, eighteen in all. The gap from 14 to 23 is
    // ten wide, one column for each free document field. Vectors are compared, so the order counts
    // too.
    std::vector<int32_t> all = Range(3, 13);
    all.push_back(24);
    for (int32_t i : Range(26, 31))
        all.push_back(i);
    EXPECT_EQ(Columns(scope->GetScope(0)), all);
    EXPECT_EQ(Columns(scope->GetScope(2)), (std::vector<int32_t>{3, 4, 5, 7, 8, 9, 10, 26, 28}));
    // A scope number nobody uses gives null and not an empty list.
    EXPECT_EQ(scope->GetScope(7), nullptr);
}

TEST_F(CatalogTypesTest, DefinitionsGiveDocumentColumnsTheirScopes) {
    CatalogType *garden = Garden();
    ASSERT_NE(garden, nullptr);
    const KtyDocumentScope *scope = garden->GetDocumentScope();
    const std::vector<int32_t> all = Columns(scope->GetScope(0));
    // dokvf2c is defined (scope 3); dokvf5c has type 0 and is in no scope at all.
    EXPECT_NE(std::find(all.begin(), all.end(), 15), all.end());
    EXPECT_EQ(std::find(all.begin(), all.end(), 18), all.end());
    // The free field number plus 13 is the column: dokvf2c is column 15 and dokvf5c, looked for
    // above, is column 18.
    EXPECT_EQ(Columns(scope->GetScope(3)), std::vector<int32_t>{15});
    // doknlbc's definition gives column 11 scope 5 besides scope 0.
    EXPECT_EQ(Columns(scope->GetScope(5)), std::vector<int32_t>{11});
    EXPECT_NE(std::find(all.begin(), all.end(), 11), all.end());

    // Building again, or copying, gives the same scopes.
    KtyDocumentScope again(doubles->model);
    // Built twice on the same object, so the second run must start from nothing; columns left over
    // from the first would make the comparison below fail.
    ASSERT_EQ(again.Build(*garden), 0);
    ASSERT_EQ(again.Build(*garden), 0);
    std::unique_ptr<ZTObject> copy(scope->Clone());
    const KtyDocumentScope *others[] = {&again, static_cast<const KtyDocumentScope *>(copy.get())};
    for (const KtyDocumentScope *other : others)
        for (int32_t s : {0, 2, 3, 5}) {
            SCOPED_TRACE(s);
            // Fatal, since the next line dereferences this scope.
            ASSERT_NE(other->GetScope(s), nullptr);
            EXPECT_TRUE(other->GetScope(s)->Equals(*scope->GetScope(s)));
        }
    // Clearing drops the type's key as well as the scopes, so the object no longer hashes to the
    // garden type.
    again.Clear();
    EXPECT_EQ(again.HashValue(), 0);
    EXPECT_EQ(again.GetScope(0), nullptr);
}

} // namespace catalog_types_test
