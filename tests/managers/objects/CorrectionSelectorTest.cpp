// The selector of corrections: those of an element's components in the element's variant or
// valid in all, those of a document page, deleted ones only when asked for, in mark order.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "managers/objects/Correction.h"
#include "managers/objects/CorrectionSelector.h"

#include <gtest/gtest.h>

namespace correction_selector_test {

Correction Mark(int32_t key, int16_t type, int32_t object, int32_t variant, int16_t number = 0) {
    korData row;
    row.korkeyi = key;
    row.kortyps = type;
    row.korobjkeyi = object;
    row.korvarkeyi = variant;
    row.korshas = number;
    return Correction(nullptr, row);
}

TEST(CorrectionSelectorTest, ComponentsOfAnElementAndPagesOfADocument) {
    ZTObjArr components;
    components.Add(komKeyObj(3002, 0));
    components.Add(komKeyObj(3003, 100));
    CorrectionSelector element(proKeyObj(2001, 100), components);
    CorrectionSelector page(dvaKeyObj(60), kavKeyObj(101));
    struct Case {
        Correction mark;
        int32_t byElement;
        int32_t byPage;
    };
    Case cases[] = {
        {Mark(1, 180, 3002, 0), 1, 0},   // a component valid in every variant
        {Mark(2, 180, 3003, 100), 1, 0}, // the element's variant row
        {Mark(3, 180, 3001, 0), 0, 0},   // another element's component
        {Mark(4, 160, 60, 0), 0, 1},     // the page, for all variants
        {Mark(5, 160, 60, 101), 0, 1},   // the page in its variant
        {Mark(6, 160, 60, 100), 0, 0},   // the page in another variant
        {Mark(7, 160, 61, 101), 0, 0},   // another page
    };
    for (Case &c : cases) {
        EXPECT_EQ(element.Match(&c.mark), c.byElement) << c.mark.HashValue();
        EXPECT_EQ(page.Match(&c.mark), c.byPage) << c.mark.HashValue();
    }
    Correction deleted = Mark(8, 160, 60, 0);
    deleted.SetDeleted(1);
    EXPECT_EQ(page.Match(&deleted), 0);
    page.SetIncludeDeleted(1);
    EXPECT_EQ(page.Match(&deleted), 1);
}

TEST(CorrectionSelectorTest, OrderedByMarkNumberThenKey) {
    CorrectionSelector page(dvaKeyObj(60), kavKeyObj(0));
    Correction second = Mark(1, 160, 60, 0, 2), first = Mark(9, 160, 60, 0, 1), also = Mark(3, 160, 60, 0, 2);
    EXPECT_EQ(page.Compare(&first, &second), -1);
    EXPECT_EQ(page.Compare(&second, &also), -1);
    EXPECT_EQ(page.Compare(&also, &also), 0);
}

} // namespace correction_selector_test
