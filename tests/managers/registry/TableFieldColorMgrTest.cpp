// The table-field colours: rules read from the central configuration into the colour objects
// of the object model (values upper-cased, percentages clamped, malformed elements skipped
// without using a number), and the colour of a table field found through the value of the
// field assigned to decide it, read from a stand-in of the field evaluator.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/longData.h"
#include "datamodel/stringData.h"
#include "db/cnfData.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/config/FieldParam.h"
#include "managers/config/FieldValueSource.h"
#include "managers/impl/IObjectMgr.h"
#include "managers/impl/ITableFieldColorMgr.h"
#include "managers/values/TableFieldColor.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/support/RegistryFixture.h"
#include "managers/values/TableFieldColorSet.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace table_field_color_mgr_test {

using testsupport::Narrow;

// What the stand-in evaluator was asked, and the value it answers.
struct Asked {
    std::string getter;
    int32_t first = 0;  // element key, or the variant of a catalog-variant field
    int32_t second = 0; // article key
    int32_t column = 0;
};
std::vector<Asked> g_asked;
ZTWString g_value;

class StandinEvaluator : public FieldValueSource {
public:
    ZTWString GetElementFieldByKey(const proKeyObj &element, int32_t column) override {
        g_asked.push_back({"element", element.prokeyi, element.prokavkeyi, column});
        return g_value;
    }
    ZTWString GetArticleFieldByKey(const proKeyObj &element, const artKeyObj &article, int32_t column) override {
        g_asked.push_back({"article", element.prokeyi, article.artkeyi, column});
        return g_value;
    }
    ZTWString GetPriceFieldByKey(const proKeyObj &element, const prsKeyObj &price, int32_t column) override {
        g_asked.push_back({"price", element.prokeyi, price.prsnums, column});
        return g_value;
    }
    ZTWString GetAttributeFieldByKey(const proKeyObj &element, const aflKeyObj &attribute, int32_t column) override {
        g_asked.push_back({"attribute", element.prokeyi, attribute.aflftykeyi, column});
        return g_value;
    }
    ZTWString GetCatalogVariantField(const kavKeyObj &variant, int32_t column) override {
        g_asked.push_back({"variant", variant.kavkeyi, 0, column});
        return g_value;
    }
    ZTWString GetDocumentValue(const Document *, char16_t code, const kavKeyObj &variant) override {
        g_asked.push_back({"document", variant.kavkeyi, 0, code});
        return g_value;
    }
};

FieldValueSource *MakeStandin(ZTUnknown *, const Document *) {
    return new StandinEvaluator;
}

using testsupport::W;

class TableFieldColorMgrTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    testsupport::ScopedSlot<FieldValueSourceMaker> makerSlot{FieldValueSourceMakerSlot};
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        if (HasFatalFailure())
            return;
        colors = Manager<ITableFieldColorMgr>();
        config = Manager<ICentralConfigMgr>();
        ASSERT_NE(colors, nullptr);
        ASSERT_NE(config, nullptr);
        g_asked.clear();
        g_value = ZTWString();
        makerSlot.Fill(&MakeStandin);
    }

    // The central configuration "VESK" made of (section, entry, value) rows.
    void Configure(const std::vector<std::vector<const char *>> &entries) {
        ZTObjArr rows;
        for (const auto &e : entries) {
            cnfData row;
            row.cnfnamc = W("VESK");
            row.cnfsecc = W(e[0]);
            row.cnftagc = W(e[1]);
            row.cnfvalc = W(e[2]);
            rows.Add(row);
        }
        ASSERT_EQ(config->LoadFromRows(rows), 0);
    }
    template <class T> T *Stored(int32_t id, const ZTObject &key) {
        // The object managers belong to the object model.
        ZTUnknown *model = factory.QueryInterface(4763);
        if (!model)
            return nullptr;
        auto *store = static_cast<IObjectMgr *>(model->QueryInterface(id));
        model->Release();
        if (!store)
            return nullptr;
        auto *found = static_cast<T *>(store->Find(key));
        store->Release();
        return found;
    }
    TableFieldColor *Color(int32_t number) {
        longData key;
        key.value = number;
        return Stored<TableFieldColor>(4706, key);
    }
    std::vector<int32_t> Set(const char *name) {
        stringData key;
        key.value = W(name);
        std::vector<int32_t> out;
        if (auto *set = Stored<TableFieldColorSet>(4707, key))
            for (int32_t i = 0; i < set->GetColors().GetCount(); ++i)
                out.push_back(set->GetColors().GetAt(i));
        return out;
    }
    static std::vector<std::string> Values(const TableFieldColor &color) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < color.GetValues().GetCount(); ++i)
            out.push_back(Narrow(color.GetValues().GetAt(i)));
        return out;
    }
    int32_t ColorOf(char16_t kind, char16_t code, const char *value) {
        g_value = W(value);
        FieldParam field;
        field.kind = static_cast<char>(kind);
        field.field = static_cast<char>(code);
        field.elementKey = 170;
        field.articleKey = 210;
        field.priceNumber = 3;
        field.catalogVariantKey = 101;
        field.extraKey = 44;
        const TableFieldColor *color = colors->GetFieldColor(nullptr, field);
        return color ? color->GetNumber() : 0;
    }

    ITableFieldColorMgr *colors = nullptr;
    ICentralConfigMgr *config = nullptr;
};

// Rules as an administrator writes them: lower case is allowed, malformed parts are skipped.
const std::vector<std::vector<const char *>> kRules = {
    {"TabColorAssignments", "$Art(artuser1)", "$Ele(eleuser1)"},
    {"TabColorAssignments", "$D(DOKVF6)", "$E(ELEUSER1)"},
    {"TabColorAssignments", "$P(PRSUSER12)", "$A(AFLAFL)"},
    {"TabColorAssignments", "$K(KAVUSER3)", "$X(NOSUCHFIELD)"},
    {"TabColorDefs", "$E(ELEUSER1)",
     "<$V(a)$C(x)$P(50)$O(2)$N(1,2,3)><$V(b)$V(red)$C(y)$P(150)$O(x)$N(4)><$V(q)$C(z)$P(1)$N(5)><>"},
    {"TabColorDefs", "$E(NOSUCHFIELD)", "<$V(n)$C(n)$P(1)$O(1)$N(1)>"},
    {"TabColorDefs", "$A(ARTNAME)", "<$V(c)$C(w)$P(10)$O(0)$N(1)>"},
    {"TabColorDefs", "$A(AFLAFL)", "<$V(steel)$C(grey)$P(20)$O(1)$N(1)><$V(iron)$C()$P(20)$O(1)$N(1)>"},
};

TEST_F(TableFieldColorMgrTest, DefinitionsBecomeNumberedColoursInSetsOfTheirField) {
    Configure(kRules);
    ASSERT_EQ(colors->LoadColorRules(), 0);

    const TableFieldColor *first = Color(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Values(*first), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Narrow(first->GetColorName()), "X");
    EXPECT_DOUBLE_EQ(first->GetFraction(), 0.5);
    EXPECT_DOUBLE_EQ(first->GetOption(), 2.0);

    const TableFieldColor *second = Color(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Values(*second), (std::vector<std::string>{"B", "RED"}));
    EXPECT_DOUBLE_EQ(second->GetFraction(), 1.0); // 150 per cent is all of it
    EXPECT_DOUBLE_EQ(second->GetOption(), 0.0);   // "x" is not a number

    // Four tokens, an empty element and an unknown field use no number.
    EXPECT_EQ(Set("ELEUSER1"), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Set("ARTNAME"), (std::vector<int32_t>{3}));
    EXPECT_EQ(Set("AFLAFL"), (std::vector<int32_t>{4}));
    // An element without a colour name takes a number, in a set of no name and without values.
    const TableFieldColor *unnamed = Color(5);
    ASSERT_NE(unnamed, nullptr);
    EXPECT_TRUE(Values(*unnamed).empty());
    EXPECT_TRUE(unnamed->GetColorName().IsEmpty());
    EXPECT_EQ(Set(""), (std::vector<int32_t>{5}));
    EXPECT_EQ(Color(6), nullptr);
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(TableFieldColorMgrTest, ColourOfAFieldByTheValueOfItsDecidingField) {
    Configure(kRules);
    ASSERT_EQ(colors->LoadColorRules(), 0);
    struct Case {
        char16_t kind, code;
        const char *value;
        int32_t color;
    };
    const std::vector<Case> cases = {
        {u'3', u'L', "A", 1},                           // ARTUSER1, decided by ELEUSER1
        {u'1', u'L', "RED", 2},                         // the kinds 3 and 1 are both articles
        {u'3', u'L', "Red", 0},                         // values are compared exactly, and were stored upper-case
        {u'3', u'L', "Q", 0},                           // the element of four tokens gave no colour
        {u'6', u'g', "B", 2},                           // DOKVF6 ...
        {u'7', u'h', "A", 1},                           // ... found by either of its codes
        {u'4', u'1', "STEEL", 0},                       // PRSUSER11 is not assigned ...
        {u'4', u'2', "STEEL", 4},                       // ... PRSUSER12 is
        {u'4', u'2', "IRON", 0},                        // the value of an element without a colour name
        {u'-', u'2', "STEEL", 4}, {u'0', u'C', "C", 0}, // ELENAME: no assignment and no colours of its own
        {u'0', u'x', "A", 0},                           // no such field
        {u'C', u'N', "A", 0},                           // assigned to an unknown field
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, char(c.kind)) + char(c.code) + " " + c.value);
        EXPECT_EQ(ColorOf(c.kind, c.code, c.value), c.color);
    }
    // ARTNAME without an assignment reads no field; its own colours need the empty value.
    g_asked.clear();
    EXPECT_EQ(ColorOf(u'3', u'C', "C"), 0);
    EXPECT_TRUE(g_asked.empty());
}

// The evaluator is asked for the deciding field's column of the table field's objects.
TEST_F(TableFieldColorMgrTest, DecidingFieldIsReadFromTheTableFieldsObjects) {
    Configure(kRules);
    ASSERT_EQ(colors->LoadColorRules(), 0);
    ColorOf(u'3', u'L', "A");
    ColorOf(u'9', u'2', "STEEL");
    ASSERT_EQ(g_asked.size(), 2u);
    EXPECT_EQ(g_asked[0].getter, "element");
    EXPECT_EQ(g_asked[0].first, 170);
    EXPECT_EQ(g_asked[0].second, 101); // the element in the table field's catalog variant
    EXPECT_EQ(g_asked[0].column, 28);  // provf2c: USER1 is the second user field
    EXPECT_EQ(g_asked[1].getter, "attribute");
    EXPECT_EQ(g_asked[1].second, 44);
    EXPECT_EQ(g_asked[1].column, 3);

    // Without an evaluator the deciding field reads empty.
    makerSlot.Clear();
    EXPECT_EQ(ColorOf(u'3', u'L', "A"), 0);
}

TEST_F(TableFieldColorMgrTest, ReloadRebuildsColoursButKeepsTheFirstAssignment) {
    Configure(kRules);
    ASSERT_EQ(colors->LoadColorRules(), 0);
    Configure({{"TabColorAssignments", "$A(ARTUSER1)", "$E(ELENAME)"},
               {"TabColorDefs", "$E(ELENAME)", "<$V(A)$C(n)$P(1)$O(1)$N(1)>"},
               {"TabColorDefs", "$E(ELEUSER1)", "<$V(A)$C(u)$P(1)$O(1)$N(1)>"}});
    ASSERT_EQ(colors->LoadColorRules(), 0);
    EXPECT_EQ(Set("ELENAME"), (std::vector<int32_t>{1}));
    EXPECT_EQ(Set("ELEUSER1"), (std::vector<int32_t>{2}));
    EXPECT_EQ(Color(3), nullptr);
    // ARTUSER1 is still decided by ELEUSER1.
    EXPECT_EQ(ColorOf(u'3', u'L', "A"), 2);

    // A clone starts without assignments.
    auto *clone = static_cast<ITableFieldColorMgr *>(colors->Clone());
    ASSERT_NE(clone, nullptr);
    FieldParam field;
    field.kind = '3';
    field.field = 'L';
    EXPECT_EQ(clone->GetFieldColor(nullptr, field), nullptr);
    delete clone;
}

} // namespace table_field_color_mgr_test
