// The placeholder field's parameter block: its values after construction, copies, and Reset,
// which keeps only the owner value.
#include "managers/config/FieldParam.h"

#include <gtest/gtest.h>

namespace field_param_test {

void ExpectFresh(const FieldParam &p, int32_t owner) {
    EXPECT_EQ(p.fieldDefinition, 1);
    EXPECT_EQ(p.kind, 0);
    EXPECT_EQ(p.code, 0);
    for (int32_t reference : {p.element, p.article, p.catalogVariant, p.fieldType, p.object5, p.object6})
        EXPECT_EQ(reference, 0);
    EXPECT_EQ(p.priceNumber, 0);
    EXPECT_EQ(p.shortValue, 0);
    EXPECT_EQ(p.value, 0);
    EXPECT_EQ(p.owner, owner);
    for (int32_t v : p.values)
        EXPECT_EQ(v, 0);
    EXPECT_EQ(p.flag, 0);
    EXPECT_TRUE(p.text.IsEmpty());
}

void Fill(FieldParam &p) {
    p.fieldDefinition = 9;
    p.kind = u'4';
    p.code = u'A';
    p.element = 170;
    p.article = 210;
    p.catalogVariant = 101;
    p.fieldType = 44;
    p.object5 = 5;
    p.object6 = 6;
    p.priceNumber = 3;
    p.shortValue = 2;
    p.value = 8;
    p.values[0] = 1;
    p.values[2] = 3;
    p.flag = 1;
    p.text = ZTWString(u"Price");
}

TEST(FieldParamTest, ConstructionCopyAndReset) {
    ExpectFresh(FieldParam(), 0);
    FieldParam param(7);
    ExpectFresh(param, 7);
    Fill(param);

    // A copy takes every member, the owner too.
    FieldParam copy;
    copy = param;
    EXPECT_EQ(copy.owner, 7);
    EXPECT_EQ(copy.kind, u'4');
    EXPECT_EQ(copy.article, 210);
    EXPECT_EQ(copy.values[2], 3);
    EXPECT_TRUE(copy.text == ZTWString(u"Price"));

    param.Reset();
    ExpectFresh(param, 7);
    // The copy is its own.
    EXPECT_EQ(copy.element, 170);
    EXPECT_TRUE(copy.text == ZTWString(u"Price"));
}

} // namespace field_param_test
