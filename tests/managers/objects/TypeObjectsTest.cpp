// Element and article types of the garden catalogue type from the demo rows: their field
// definitions and names, property types, attribute groups and flags, copies, translated names
// and parent chains that loop; field names from the language manager's stored texts.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/proxies/LanguageMgr.h"
#include "tests/managers/objects/CatalogTypesSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace type_objects_test {

using namespace catalogtypes;
using demosession::S;
using demosession::W;

std::vector<std::string> Names(const LBArray2 &list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(S(*list.GetTextAt(i)));
    return out;
}

class TypeObjectsTest : public CatalogTypesSession {
protected:
    void SetUp() override {
        CatalogTypesSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(AddAttributeType(kHeight), 0);
        ASSERT_EQ(AddAttributeType(kBloom), 0);
        ASSERT_EQ(AddArticleType(kPlants), 0);
        ASSERT_EQ(AddArticleType(kRoses), 0);
        roses = types->FindArticleType(atyKeyObj(kRoses));
        box = types->FindElementType(etyKeyObj(kBox));
        ASSERT_TRUE(roses && box);
    }

    ArticleType *roses = nullptr;
    ElementType *box = nullptr;
};

TEST_F(TypeObjectsTest, ANewElementTypeHasTenUndefinedElementFields) {
    etyData row;
    row.etykeyi = 77;
    ElementType fresh(doubles->model, row);
    for (int32_t i = 0; i < ElementType::kElementFields; ++i) {
        const FieldDef *definition = fresh.GetElementField(i);
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(S(definition->GetData().fdffldc), "provf" + std::to_string(i + 1) + "dc");
        EXPECT_EQ(definition->GetData().fdfmtys, 2);
        EXPECT_EQ(definition->GetData().fdftyps, 0);
        EXPECT_EQ(definition->GetData().fdflens, 200);
    }
    EXPECT_EQ(fresh.GetElementFieldCount(), 0);
    // An index from outside never reads past the fields.
    EXPECT_EQ(fresh.GetElementField(10), nullptr);
    EXPECT_EQ(fresh.GetElementField(-1), nullptr);
}

TEST_F(TypeObjectsTest, ElementTypesKeepTheirOwnStoredDefinitions) {
    // provf10c fills the last field, provf11c nothing; the kind-1 row for provf3c is not the
    // element type's.
    EXPECT_EQ(S(box->GetElementField(9)->GetName()), "Tenth");
    EXPECT_EQ(S(box->GetElementField(1)->GetName()), "Second");
    EXPECT_EQ(S(box->GetElementField(2)->GetData().fdffldc), "provf3dc");
    EXPECT_EQ(box->GetElementFieldCount(), 10);
    EXPECT_EQ(S(box->GetElementFieldName(1, 0)), "Second");
    EXPECT_TRUE(box->GetElementFieldName(0, 0).IsEmpty());
    EXPECT_TRUE(box->GetElementFieldName(10, 0).IsEmpty());
    FieldDef care(doubles->model);
    EXPECT_EQ(box->FindOtherFieldDef(W("care"), care), 1);
    EXPECT_EQ(S(care.GetName()), "Care notes");

    EXPECT_EQ(box->GetCatalogType(), Garden());
    std::unique_ptr<ZTObject> copy(box->Clone());
    const auto &twin = static_cast<const ElementType &>(*copy);
    EXPECT_EQ(S(twin.GetElementField(9)->GetName()), "Tenth");
    EXPECT_EQ(twin.GetElementFieldCount(), 10);
    EXPECT_EQ(twin.FindOtherFieldDef(W("care"), care), 1);
}

TEST_F(TypeObjectsTest, PropertyTypeListsFollowTheKeptKeys) {
    for (ElementType *type : {box})
        for (int32_t key : {kWidth, kColour, kWidth, 8000049})
            ASSERT_EQ(type->AddPropertyTypeKey(key), 0);
    for (int32_t key : {kWidth, kColour, kColour})
        ASSERT_EQ(roses->AddPropertyTypeKey(key), 0);
    LBArray2 list;
    // Unsorted: the order the keys were added; the key without a property type is left out.
    ASSERT_EQ(box->GetPropertyTypeList(list, 3, 0), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"L3:Width", "L3:Colour"}));
    ASSERT_EQ(box->GetPropertyTypeList(list, 3, 1), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"L3:Colour", "L3:Width"}));
    ASSERT_EQ(roses->GetPropertyTypeList(list, 1), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"L1:Colour", "L1:Width"}));
    EXPECT_EQ(roses->FindPropertyType(ptyKeyObj(kColour)), Garden()->FindPropertyType(ptyKeyObj(kColour)));

    // Without its catalogue type an element type finds nothing.
    etyData row;
    row.etykeyi = 78;
    row.etyktykeyi = 8000008;
    ElementType orphan(doubles->model, row);
    ASSERT_EQ(orphan.AddPropertyTypeKey(kWidth), 0);
    EXPECT_EQ(orphan.FindPropertyType(ptyKeyObj(kWidth)), nullptr);
    ASSERT_EQ(orphan.GetPropertyTypeList(list, 0, 1), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(TypeObjectsTest, TranslatedNamesAskForTheNameColumnOfTheRow) {
    struct Case {
        const char *what;
        std::function<ZTWString(int32_t)> name;
        const char *expected;
    };
    CatalogType *garden = Garden();
    CatalogVariant *north = catalogs->FindCatalogVariant(kavKeyObj(kNorth));
    ASSERT_TRUE(garden && north);
    const Case cases[] = {
        {"catalogue type", [&](int32_t l) { return garden->GetTranslatedName(l); }, "L2:Garden catalogue"},
        {"variant type", [&](int32_t l) { return garden->GetVariantType(kvtKeyObj(kNorthType))->GetTranslatedName(l); },
         "L2:Garden north"},
        {"property type", [&](int32_t l) { return garden->FindPropertyType(ptyKeyObj(kWidth))->GetTranslatedName(l); },
         "L2:Width"},
        {"article type", [&](int32_t l) { return roses->GetTranslatedName(l); }, "L2:Roses"},
        {"element type", [&](int32_t l) { return box->GetTranslatedName(l); }, "L2:Garden box"},
        {"catalogue variant", [&](int32_t l) { return north->GetTranslatedName(l); }, "L2:Garden north base"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(S(c.name(2)), c.expected);
    }
}

TEST_F(TypeObjectsTest, ArticleTypesInheritNamesGroupsAndFlagsFromTheirParent) {
    EXPECT_EQ(roses->GetCatalogTypeKey().ktykeyi, kGarden);
    EXPECT_EQ(roses->GetCatalogType(), Garden());
    // The root type's other fields decide.
    FieldDef colour(doubles->model);
    EXPECT_EQ(roses->FindOtherFieldDef(W("colour"), colour), 1);
    EXPECT_EQ(S(colour.GetName()), "Parent colour");
    EXPECT_EQ(roses->FindOtherFieldDef(W("taste"), colour), 0);
    EXPECT_TRUE(colour.GetName().IsEmpty());
    // Article field 4 is the parent's.
    EXPECT_EQ(S(roses->GetArticleFieldName(3, 0)), "Soil");
    EXPECT_TRUE(roses->GetArticleFieldName(0, 0).IsEmpty());
    EXPECT_TRUE(roses->GetPriceFieldName(0, 0).IsEmpty());

    struct Case {
        int32_t type, group;
        int16_t expected;
    };
    // Height: the parent's assignment (groups 0, 0, 3), else the attribute type's (1, 6).
    // Bloom: the own assignment (1, 0, 7); index 5 lies outside both.
    const Case groups[] = {{kHeight, 0, 1}, {kHeight, 1, 6}, {kHeight, 2, 3}, {kHeight, 5, 0},
                           {kBloom, 0, 1},  {kBloom, 2, 7},  {kBloom, 1, 0},  {8000079, 0, 0}};
    for (const Case &c : groups) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.group));
        EXPECT_EQ(roses->GetAttributeGroup(c.type, c.group), c.expected);
    }
    EXPECT_EQ(roses->IsFirstGroupOne(kHeight), 1);
    EXPECT_EQ(roses->IsFirstGroupOne(8000079), 0);
    // The assignment's flags or-ed with the attribute type's.
    EXPECT_EQ(roses->GetAttributeFlags(kHeight), 2 | 4);
    EXPECT_EQ(roses->GetAttributeFlags(kBloom), 8);
    EXPECT_EQ(roses->GetAttributeFlags(8000079), 0);

    ZTObjArr keys;
    ASSERT_EQ(roses->GetAttributeTypeKeyObjs(keys, 0), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(static_cast<const ftyKeyObj *>(keys.GetAt(0))->ftykeyi, kHeight);
    EXPECT_EQ(static_cast<const ftyKeyObj *>(keys.GetAt(1))->ftykeyi, kBloom);
    ASSERT_EQ(roses->GetAttributeTypeKeyObjs(keys, 1), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<const ftyKeyObj *>(keys.GetAt(0))->ftykeyi, kHeight);
}

TEST_F(TypeObjectsTest, ACopyOfAnArticleTypeKeepsItsDefinitionsAssignmentsAndKeys) {
    ArticleType *plants = types->FindArticleType(atyKeyObj(kPlants));
    ASSERT_NE(plants, nullptr);
    ASSERT_EQ(plants->AddPropertyTypeKey(kWidth), 0);
    std::unique_ptr<ZTObject> copy(plants->Clone());
    const auto &twin = static_cast<const ArticleType &>(*copy);
    EXPECT_EQ(S(twin.GetArticleField(3)->GetName()), "Soil");
    EXPECT_EQ(twin.GetArticleFieldUsedCount(), 4);
    int16_t mandatory = 0;
    EXPECT_EQ(twin.HasAttributeType(ftyKeyObj(kHeight), &mandatory), 1);
    EXPECT_EQ(mandatory, 1);
    EXPECT_EQ(twin.GetAttributeFlags(kHeight), 2 | 4);
    FieldDef colour(doubles->model);
    EXPECT_EQ(twin.FindOtherFieldDef(W("colour"), colour), 1);
    LBArray2 list;
    ASSERT_EQ(twin.GetPropertyTypeList(list, 0), 0);
    EXPECT_EQ(Names(list), std::vector<std::string>{"L0:Width"});
}

// Field texts stored for the garden types in table lso, read by the login's language manager:
// the roses' second article field in German and English, the plants' fourth (which the roses
// inherit, and for which the roses store a text of their own), the roses' first price field and
// a text under artimpc, the column after the last free field; the box's second element field,
// which its definition names "Second".
class TranslatedFieldNamesTest : public TypeObjectsTest {
protected:
    bool KeepsLanguageManager() const override { return true; }
    void BeforeLogin() override {
        const struct {
            int32_t language, object, type;
            const char *field, *text;
        } rows[] = {
            {2, kRoses, 220, "artvf2c", "Stiellaenge"},  {3, kRoses, 220, "artvf2c", "Stem length"},
            {2, kPlants, 220, "artvf4c", "Boden"},       {2, kRoses, 220, "artvf4c", "Rosenerde"},
            {2, kRoses, 220, "prsvf1c", "Staffelpreis"}, {2, kRoses, 220, "artimpc", "Importschluessel"},
            {2, kBox, 230, "provf2c", "Zweites Feld"},
        };
        for (const auto &row : rows)
            Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (" +
                std::to_string(row.language) + ", " + std::to_string(row.object) + ", " + std::to_string(row.type) +
                ", '" + row.field + "', '" + row.text + "', '', '')");
    }
    void SetUp() override {
        TypeObjectsTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(::LanguageMgr(factory).LoadTranslations(nullptr), 0) << log.All();
    }
};

TEST_F(TranslatedFieldNamesTest, TheLanguageManagersTextNamesAFieldBeforeItsDefinition) {
    const ArticleType *plants = types->FindArticleType(atyKeyObj(kPlants));
    ASSERT_NE(plants, nullptr);
    struct Case {
        const char *what;
        std::function<ZTWString(int32_t)> name;
        int32_t language;
        const char *expected;
    };
    const Case cases[] = {
        // The article type's own text in the language asked for; no definition names the field.
        {"roses article field 2", [&](int32_t l) { return roses->GetArticleFieldName(1, l); }, 2, "Stiellaenge"},
        {"roses article field 2", [&](int32_t l) { return roses->GetArticleFieldName(1, l); }, 3, "Stem length"},
        // The text wins over the definition's "Soil"; in English there is none, so "Soil" stands.
        {"plants article field 4", [&](int32_t l) { return plants->GetArticleFieldName(3, l); }, 2, "Boden"},
        {"plants article field 4", [&](int32_t l) { return plants->GetArticleFieldName(3, l); }, 3, "Soil"},
        // The parent's name comes first, its text as well as its definition's.
        {"roses article field 4", [&](int32_t l) { return roses->GetArticleFieldName(3, l); }, 2, "Boden"},
        {"roses article field 4", [&](int32_t l) { return roses->GetArticleFieldName(3, l); }, 3, "Soil"},
        {"roses price field 1", [&](int32_t l) { return roses->GetPriceFieldName(0, l); }, 2, "Staffelpreis"},
        {"roses price field 1", [&](int32_t l) { return roses->GetPriceFieldName(0, l); }, 3, ""},
        // Past the last free field the column is artimpc, not a field of the type.
        {"roses article field 11", [&](int32_t l) { return roses->GetArticleFieldName(10, l); }, 2, ""},
        // The element type's text even where its definition has a name of its own.
        {"box element field 2", [&](int32_t l) { return box->GetElementFieldName(1, l); }, 2, "Zweites Feld"},
        {"box element field 2", [&](int32_t l) { return box->GetElementFieldName(1, l); }, 3, "Second"},
        {"box element field 1", [&](int32_t l) { return box->GetElementFieldName(0, l); }, 2, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what) + " in language " + std::to_string(c.language));
        EXPECT_EQ(S(c.name(c.language)), c.expected);
    }
}

TEST_F(TypeObjectsTest, AParentChainThatLoopsEnds) {
    // Two cached types that name each other as parent, as damaged rows could.
    ObjectMgr cache(doubles->model, ArticleType::kCacheId);
    for (auto [key, parent] : {std::pair{8000062, 8000063}, std::pair{8000063, 8000062}}) {
        atyData row;
        row.atykeyi = key;
        row.atyktykeyi = kGarden;
        row.atyatykeyi = parent;
        ASSERT_EQ(cache.Add(atyKeyObj(key), new ArticleType(doubles->model, row)), 0);
    }
    const ArticleType *loop = types->FindArticleType(atyKeyObj(8000062));
    ASSERT_NE(loop, nullptr);
    FieldDef definition(doubles->model);
    EXPECT_EQ(loop->FindOtherFieldDef(W("colour"), definition), 0);
    EXPECT_TRUE(loop->GetArticleFieldName(2, 0).IsEmpty());
    EXPECT_EQ(loop->GetArticleFieldUsedCount(), 0);
    EXPECT_EQ(loop->GetAttributeGroup(kHeight, 0), 1);
    EXPECT_EQ(loop->GetAttributeFlags(kBloom), 0);
    EXPECT_EQ(loop->HasAttributeType(ftyKeyObj(kHeight), nullptr), 0);
}

TEST_F(TypeObjectsTest, FieldNumbersBeyond32BitsAreOutsideEveryList) {
    // 4294967299 would wrap to field 3 and -2147483648 would overflow when the index is taken.
    ktyData kty;
    kty.ktykeyi = 42;
    CatalogType catalogType(doubles->model, kty);
    etyData ety;
    ety.etykeyi = 42;
    ElementType elementType(doubles->model, ety);
    atyData aty;
    aty.atykeyi = 42;
    ArticleType articleType(doubles->model, aty);
    for (const char *number : {"4294967299", "-2147483648", "99999999999999999999"}) {
        SCOPED_TRACE(number);
        auto row = [&](const char *prefix, int16_t kind) {
            fdfData definition;
            definition.fdfobjkeyi = 42;
            definition.fdfmtys = kind;
            definition.fdffldc = W((std::string(prefix) + number + "c").c_str());
            definition.fdftyps = 1;
            return definition;
        };
        EXPECT_EQ(catalogType.AddFieldDef(row("kavvf", 0)), 0);
        EXPECT_EQ(elementType.AddFieldDef(row("provf", 2)), 0);
        EXPECT_EQ(articleType.AddFieldDef(row("artvf", 1)), 0);
        EXPECT_EQ(articleType.AddFieldDef(row("prsvf", 1)), 0);
    }
    EXPECT_EQ(catalogType.GetUsedFieldCount(CatalogType::VariantFields), 0);
    EXPECT_EQ(catalogType.GetOtherFieldCount(), 0);
    EXPECT_EQ(elementType.GetElementFieldCount(), 0);
    EXPECT_EQ(articleType.GetArticleFieldUsedCount(), 0);
    EXPECT_EQ(articleType.GetPriceFieldUsedCount(), 0);
}

} // namespace type_objects_test
