// The field request's parameter: its values when new, copies, and Reset, which keeps only the
// page base.
#include "managers/config/FieldParam.h"

#include <gtest/gtest.h>

namespace field_param_test {

void ExpectFresh(const FieldParam &p, int32_t pageBase) {
    EXPECT_EQ(p.definitionAttribute, 1);
    EXPECT_EQ(p.kind, 0);
    EXPECT_EQ(p.field, 0);
    for (int32_t key : {p.elementKey, p.articleKey, p.priceNumber, p.catalogVariantKey, p.imageKey, p.extraKey,
                        p.tableResult, p.updateFlags[0], p.updateFlags[1], p.listFlag})
        EXPECT_EQ(key, 0);
    EXPECT_EQ(p.pageOffset, 0);
    EXPECT_EQ(p.priceGroup, 0);
    EXPECT_EQ(p.fieldType, 0);
    EXPECT_EQ(p.pageBase, pageBase);
    EXPECT_TRUE(p.text.IsEmpty());
}

void Fill(FieldParam &p) {
    p.definitionAttribute = 0;
    p.kind = '4';
    p.field = 'A';
    p.elementKey = 170;
    p.articleKey = 210;
    p.priceNumber = 3;
    p.catalogVariantKey = 101;
    p.imageKey = 5;
    p.extraKey = 44;
    p.pageOffset = -2;
    p.priceGroup = 2;
    p.tableResult = 8;
    p.updateFlags[0] = 1;
    p.updateFlags[1] = 1;
    p.listFlag = 1;
    p.fieldType = 6;
    p.text = ZTWString(u"Price");
}

TEST(FieldParamTest, ConstructionCopyAndReset) {
    ExpectFresh(FieldParam(), 0);
    FieldParam param(7);
    ExpectFresh(param, 7);
    Fill(param);

    // A copy takes every member, the page base too.
    FieldParam copy;
    copy = param;
    EXPECT_EQ(copy.pageBase, 7);
    EXPECT_EQ(copy.kind, '4');
    EXPECT_EQ(copy.articleKey, 210);
    EXPECT_EQ(copy.updateFlags[1], 1);
    EXPECT_EQ(copy.fieldType, 6);
    EXPECT_TRUE(copy.text == ZTWString(u"Price"));

    param.Reset();
    ExpectFresh(param, 7);
    // The copy is its own.
    EXPECT_EQ(copy.elementKey, 170);
    EXPECT_TRUE(copy.text == ZTWString(u"Price"));
}

} // namespace field_param_test
