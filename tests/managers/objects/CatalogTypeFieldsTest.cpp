// The field definitions a catalogue type keeps: the defaults of its six fixed lists, stored
// definitions taken by name into their list, and lookups outside a list.
#include "datamodel/fdfData.h"
#include "datamodel/ktyData.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/FieldDef.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>

namespace catalog_type_fields_test {

using demosession::S;
using demosession::W;

ktyData Row(int32_t key) {
    ktyData row;
    row.ktykeyi = key;
    row.ktybezc = W("Media flyer");
    return row;
}

// The type key, the kind and the name together decide where a definition goes. The length 30 is
// read back later to show that the stored row has taken the place of the default.
fdfData Definition(int32_t type, int16_t kind, const char *name, int16_t valueType) {
    fdfData row;
    row.fdfobjkeyi = type;
    row.fdfmtys = kind;
    row.fdffldc = W(name);
    row.fdftyps = valueType;
    row.fdflens = 30;
    return row;
}

TEST(CatalogTypeFields, DefaultsOfTheFixedLists) {
    // The lists are built without any context, so a null one is enough here.
    const CatalogType type(nullptr, Row(7800000));
    EXPECT_EQ(type.GetClassId(), 4501);
    EXPECT_EQ(type.Hash(), 7800000);
    EXPECT_EQ(type.Clone(), nullptr);
    for (int32_t i = 0; i < 10; ++i) {
        ASSERT_NE(type.GetCatalogField(i), nullptr);
        // Indexes start at 0 but the numbers in the names at 1: index 0 is "katpf1dc" and index 9
        // is "katpf10dc".
        EXPECT_EQ(S(type.GetCatalogField(i)->GetData().fdffldc), "katpf" + std::to_string(i + 1) + "dc");
        EXPECT_EQ(type.GetCatalogField(i)->GetData().fdflens, 200);
        // An unused position still returns a definition, so a non-null pointer does not mean that
        // the field is in use; IsDefined tells that.
        EXPECT_FALSE(type.GetCatalogField(i)->IsDefined());
    }
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(S(type.GetPageField(i)->GetData().fdffldc), "dpgvf" + std::to_string(i + 1) + "c");
    for (auto list : {CatalogType::CatalogFields, CatalogType::VariantFields, CatalogType::DocumentFields,
                      CatalogType::PageFields, CatalogType::VariantTypeFields, CatalogType::RasterPageFields})
        EXPECT_EQ(type.GetUsedFieldCount(list), 0);
    // Lookups outside a list find nothing.
    EXPECT_EQ(type.GetPageField(5), nullptr);
    EXPECT_EQ(type.GetPageField(-1), nullptr);
    EXPECT_EQ(type.GetDocumentField(10), nullptr);
    EXPECT_EQ(type.GetOtherFieldCount(), 0);
}

TEST(CatalogTypeFields, StoredDefinitionsByName) {
    CatalogType type(nullptr, Row(7800000));
    struct Case {
        fdfData row;
        const char *what;
    };
    const Case cases[] = {
        {Definition(7800000, 0, "kavvf3c", 1), "third variant field"},
        {Definition(7800000, 0, "kavvf11c", 1), "beyond the variant fields"},
        {Definition(7800000, 0, "kavvf0c", 1), "field number 0"},
        {Definition(7800000, 0, "dpgvf5c", 4), "last page field"},
        {Definition(7800000, 0, "xyzab1c", 1), "another prefix"},
        {Definition(7800001, 0, "kavvf1c", 1), "another catalogue type"},
        {Definition(7800000, 1, "kavvf2c", 1), "another kind"},
    };
    // Rows that fit no list are also answered with 0, so only the checks below show where each one
    // went.
    for (const Case &c : cases)
        EXPECT_EQ(type.AddFieldDef(c.row), 0) << c.what;
    // The number in the name less one is the index: "kavvf3c" lands at index 2.
    EXPECT_TRUE(type.GetVariantField(2)->IsDefined());
    EXPECT_EQ(type.GetVariantField(2)->GetData().fdflens, 30);
    EXPECT_FALSE(type.GetVariantField(0)->IsDefined());
    // Indexes 0 and 1 stay undefined because "kavvf1c" came with another type's key and "kavvf2c"
    // with kind 1.
    EXPECT_FALSE(type.GetVariantField(1)->IsDefined());
    // The count reaches up to the last defined field and includes gaps: only index 2 is defined,
    // which gives 3, and the page list with only index 4 defined gives 5. A loop up to this count
    // must therefore expect undefined fields.
    EXPECT_EQ(type.GetUsedFieldCount(CatalogType::VariantFields), 3);
    EXPECT_EQ(type.GetUsedFieldCount(CatalogType::PageFields), 5);
    EXPECT_EQ(type.GetPageField(4)->GetData().fdftyps, 4);
    EXPECT_EQ(type.GetOtherFieldCount(), 1);
    // The lists keep their sizes.
    EXPECT_NE(type.GetVariantField(9), nullptr);
    // "kavvf11c" was answered with 0 but did not add an eleventh entry; index 9 remains the last.
    EXPECT_EQ(type.GetVariantField(10), nullptr);
}

} // namespace catalog_type_fields_test
