// The free fields of an element as its element type defines them: how many are in use, and
// their texts formatted by their definitions; the catalogue type through the element type.
#include "datamodel/etyData.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/fdfData.h"
#include "datamodel/proData.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/proxies/ClientEtyMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace element_free_fields_test {

using demosession::S;
using demosession::W;

// Element types from the ety rows of the demo database; no catalogue type is held.
class CatalogTypeMgr : public domaindoubles::Double<ICatalogTypeMgr> {
public:
    using Double::Double;
    ~CatalogTypeMgr() override {
        for (auto &[key, type] : types)
            delete type;
    }
    CatalogType *FindCatalogType(const ktyKeyObj &key) override {
        asked = key.ktykeyi;
        return nullptr;
    }
    Cluster *FindCluster(const cltKeyObj &) override { return nullptr; }
    CatalogVariantType *FindCatalogVariantType(const kvtKeyObj &) override { return nullptr; }
    ArticleType *FindArticleType(const atyKeyObj &) override { return nullptr; }
    AttributeType *FindAttributeType(const ftyKeyObj &) override { return nullptr; }
    ElementType *FindElementType(const etyKeyObj &key) override {
        auto found = types.find(key.etykeyi);
        if (found != types.end())
            return found->second;
        ClientEtyMgr rows(context);
        etyData row;
        if (rows.LoadByKey(key, row) != 0 || row.etykeyi == 0)
            return nullptr;
        return types[key.etykeyi] = new ElementType(context, row);
    }

    std::map<int32_t, ElementType *> types;
    int32_t asked = 0;
};

int32_t Bracketing(ZTWString &out, const ZTWString &stored, const FieldDef &definition, int32_t, int32_t raw,
                   int32_t mode) {
    const std::string text = "[" + S(stored) + "|" + std::to_string(definition.GetData().fdftyps) + "|" +
                             std::to_string(raw) + "|" + std::to_string(mode) + "]";
    out = W(text.c_str());
    return 0;
}

fdfData Definition(const char *name, int16_t type, int32_t object = 50, int16_t menu = 2) {
    fdfData row;
    row.fdfobjkeyi = object;
    row.fdfmtys = menu;
    row.fdffldc = W(name);
    row.fdftyps = type;
    return row;
}

class ElementFreeFieldsTest : public domaindoubles::DomainSession {
protected:
    testsupport::ScopedSlot<FieldTextFormatter> formatterSlot{FieldTextFormatterSlot};
    void SetUp() override {
        DomainSession::SetUp();
        types = new CatalogTypeMgr(doubles->model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogTypeMgr::kInterfaceId, types), 0);
        formatterSlot.Fill(Bracketing);
    }

    // The roses as a product box with free texts.
    Element &Roses() {
        Element &roses = *doubles->elements->FindElement(proKeyObj(2001, 100), 0);
        proData row = roses.GetData();
        row.proetykeyi = 50;
        row.provf1c = W("red");
        row.provf3c = W("12 pieces");
        row.provf4c = W("beyond");
        ZTDiscard(roses.SetData(row), "the test sets the held row; the answer is not what it checks");
        return roses;
    }

    CatalogTypeMgr *types = nullptr;
};

TEST_F(ElementFreeFieldsTest, FieldsUpToTheLastDefinedOneAreFormatted) {
    Element &roses = Roses();
    // No definitions: nothing in use, texts as stored.
    EXPECT_EQ(roses.GetFreeFieldCount(), 0);
    EXPECT_EQ(S(roses.GetFreeFieldText(0, 0)), "red");

    ElementType *box = types->FindElementType(etyKeyObj(50));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->AddFieldDef(Definition("provf1dc", 1)), 0);
    ASSERT_EQ(box->AddFieldDef(Definition("provf3dc", 4)), 0);
    // Not this type's, not an element field, out of range.
    ASSERT_EQ(box->AddFieldDef(Definition("provf2dc", 1, 51)), 0);
    ASSERT_EQ(box->AddFieldDef(Definition("provf2dc", 1, 50, 3)), 0);
    ASSERT_EQ(box->AddFieldDef(Definition("provf11dc", 1)), 0);
    ASSERT_EQ(box->AddFieldDef(Definition("artvf2dc", 1)), 0);
    EXPECT_EQ(roses.GetFreeFieldCount(), 3);
    EXPECT_EQ(S(roses.GetFreeFieldText(0, 0)), "[red|1|1|2]");
    EXPECT_EQ(S(roses.GetFreeFieldText(2, 1)), "[12 pieces|4|0|2]");
    // Below the count the type's default definition (type 0) formats; above the count: as
    // stored.
    EXPECT_EQ(S(roses.GetFreeFieldText(1, 0)), "[|0|1|2]");
    EXPECT_EQ(S(roses.GetFreeFieldText(3, 0)), "beyond");
    EXPECT_EQ(S(roses.GetFreeFieldText(10, 0)), "");

    // Kind 2 uses no free fields.
    proData row = roses.GetData();
    row.protyps = 2;
    ZTDiscard(roses.SetData(row), "the test sets the held row; the answer is not what it checks");
    EXPECT_EQ(roses.GetFreeFieldCount(), 0);
}

TEST_F(ElementFreeFieldsTest, CatalogueTypeThroughTheElementType) {
    Element &roses = Roses();
    EXPECT_EQ(roses.GetCatalogType(), nullptr);
    EXPECT_EQ(types->asked, 1);
    proData row = roses.GetData();
    row.proetykeyi = 0;
    ZTDiscard(roses.SetData(row), "the test sets the held row; the answer is not what it checks");
    types->asked = 0;
    EXPECT_EQ(roses.GetCatalogType(), nullptr);
    EXPECT_EQ(types->asked, 0);
}

} // namespace element_free_fields_test
