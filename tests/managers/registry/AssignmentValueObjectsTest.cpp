// Sub-element and image assignments as value objects, their selectors, and the selector of
// document pages, run in the object stores of a logged-in object model.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/artData.h"
#include "datamodel/bozData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/grdData.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "managers/values/DocumentPageSelector.h"
#include "managers/values/ElementAssignSelector.h"
#include "managers/values/ElementAssignment.h"
#include "managers/values/ImageAssignSelector.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObjectOf.h"
#include "tests/managers/support/ObjectStoreFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace assignment_value_objects_test {

using Ints = std::vector<int32_t>;

// Document pages as the document business objects keep them: the row alone.
class Page : public ValueObjectOf<Page, 4548, dpgKeyObj, dpgData> {
public:
    using ValueObjectOf::ValueObjectOf;
};

class AssignmentStoresTest : public mgrtest::ObjectStoreTest {
protected:
    template <class Row, class T> Ints Selected(int32_t storeId, const ZTSelector2 &selector, T Row::*column) {
        return SelectedColumn(storeId, selector, column);
    }
};

ppzData SubElement(int32_t element, int32_t sub, int32_t variant, int32_t order) {
    ppzData row;
    row.ppzprokeyi = element;
    row.ppzsubkeyi = sub;
    row.ppzkavkeyi = variant;
    row.ppzeidi = order;
    return row;
}

bozData Image(int32_t image, int32_t object, int16_t type, int16_t number) {
    bozData row;
    row.bozbldkeyi = image;
    row.bozobjkeyi = object;
    row.boztyps = type;
    row.boznums = number;
    return row;
}

TEST(AssignmentValueObjectTest, ElementAssignmentsRememberTheStateOfTheFirstDeletion) {
    ElementAssignment assignment(nullptr, SubElement(7600100, 7600101, 7600010, 1));
    EXPECT_EQ(assignment.GetClassId(), 4555);
    EXPECT_EQ(assignment.HashValue(), 7600100);
    EXPECT_EQ(assignment.GetRememberedState(), 1);
    assignment.GetState().Change(2);
    assignment.SetDeleted(1);
    EXPECT_EQ(assignment.GetState().GetState(), 4);
    assignment.SetDeleted(1); // already deleted: the first remembered state stays
    EXPECT_EQ(assignment.GetRememberedState(), 2);
    assignment.SetDeleted(0);
    EXPECT_EQ(assignment.GetState().GetState(), 2);
    assignment.SetDeleted(0); // not deleted: nothing
    EXPECT_EQ(assignment.GetState().GetState(), 2);

    ElementAssignment copy(assignment);
    EXPECT_EQ(copy.GetRememberedState(), 0);
    EXPECT_EQ(copy.GetState().GetState(), 2);
    EXPECT_EQ(copy.GetRow().ppzsubkeyi, 7600101);

    EXPECT_EQ(assignment.SetRow(SubElement(7600100, 7600101, 7600010, 1)), 0);
    EXPECT_EQ(assignment.SetRow(SubElement(7600100, 7600101, 7600010, 5)), 0);
    EXPECT_EQ(assignment.GetRow().ppzeidi, 5);
}

TEST(AssignmentValueObjectTest, ImageAssignmentNumbersMarkOnlyObjectsWithContent) {
    ImageAssignment loaded(nullptr, Image(7600900, 7600100, 1, 1));
    EXPECT_EQ(loaded.GetClassId(), 4554);
    EXPECT_EQ(loaded.HashValue(), 7600900);
    loaded.SetNumber(1);
    EXPECT_EQ(loaded.GetState().GetState(), 1);
    loaded.SetNumber(3);
    EXPECT_EQ(loaded.GetRow().boznums, 3);
    EXPECT_EQ(loaded.GetState().GetState(), 2);

    ImageAssignment fresh(nullptr, Image(7600901, 7600100, 1, 1));
    fresh.SetContent(0);
    fresh.GetState().SetState(0);
    fresh.SetNumber(2);
    EXPECT_EQ(fresh.GetRow().boznums, 2);
    EXPECT_EQ(fresh.GetState().GetState(), 0);
}

TEST_F(AssignmentStoresTest, SubElementsOfAnElementInOrder) {
    const int32_t store = ElementAssignment::kStore;
    Put(store, new ElementAssignment(model, SubElement(7600100, 7600103, 7600010, 30)));
    Put(store, new ElementAssignment(model, SubElement(7600100, 7600101, 7600010, 10)));
    Put(store, new ElementAssignment(model, SubElement(7600100, 7600102, 7600011, 20)));
    Put(store, new ElementAssignment(model, SubElement(7600104, 7600100, 7600010, 5)));
    Put(store, new ElementAssignment(model, SubElement(7600100, 7600105, 7600010, 15)))->SetDeleted(1);

    ElementAssignSelector ofElement{proKeyObj(7600100, 7600010)};
    EXPECT_EQ(Selected(store, ofElement, &ppzData::ppzsubkeyi), (Ints{7600101, 7600103}));
    ofElement.includeDeleted = 1;
    EXPECT_EQ(Selected(store, ofElement, &ppzData::ppzsubkeyi), (Ints{7600101, 7600105, 7600103}));
    EXPECT_EQ(Selected(store, ElementAssignSelector(proKeyObj(7600100, 0)), &ppzData::ppzsubkeyi),
              (Ints{7600101, 7600102, 7600103}));
    ElementAssignSelector asSub{proKeyObj(7600100, 0)};
    asSub.subElement = 1;
    EXPECT_EQ(Selected(store, asSub, &ppzData::ppzprokeyi), (Ints{7600104}));
}

TEST_F(AssignmentStoresTest, ImagesOfAnElementOrAnArticleByNumberThenHigherImageFirst) {
    const int32_t store = ImageAssignment::kStore;
    Put(store, new ImageAssignment(model, Image(7600901, 7600100, 1, 2)));
    Put(store, new ImageAssignment(model, Image(7600902, 7600100, 1, 1)));
    Put(store, new ImageAssignment(model, Image(7600903, 7600100, 1, 1)));
    Put(store, new ImageAssignment(model, Image(7600904, 7600100, 2, 1))); // an article of the same key
    Put(store, new ImageAssignment(model, Image(7600905, 7600100, 1, 3)))->GetState().Change(4);

    ImageAssignSelector ofElement{proKeyObj(7600100, 7600010)};
    EXPECT_EQ(Selected(store, ofElement, &bozData::bozbldkeyi), (Ints{7600903, 7600902, 7600901}));
    ofElement.includeDeleted = 1;
    EXPECT_EQ(Selected(store, ofElement, &bozData::bozbldkeyi), (Ints{7600903, 7600902, 7600901, 7600905}));
    EXPECT_EQ(Selected(store, ImageAssignSelector(artKeyObj(7600100, 0)), &bozData::bozbldkeyi), (Ints{7600904}));
}

dpgData PageRow(int32_t document, int32_t variant, int16_t number, int32_t grid, int16_t spread, int16_t position) {
    dpgData row;
    row.dpgdokkeyi = document;
    row.dpgkavkeyi = variant;
    row.dpgsnrs = number;
    row.dpggrdkeyi = grid;
    row.dpgspns = spread;
    row.dpgspos = position;
    return row;
}

TEST_F(AssignmentStoresTest, PagesOfADocumentBySpreadAndPosition) {
    const int32_t store = 4637;
    Put(store, new Page(model, PageRow(7600800, 7600010, 3, 7600820, 2, 1)));
    Put(store, new Page(model, PageRow(7600800, 7600010, 2, 7600820, 2, 0)));
    Put(store, new Page(model, PageRow(7600800, 7600010, 1, 7600821, 1, 0)));
    Put(store, new Page(model, PageRow(7600800, 7600011, 1, 7600820, 1, 0)));
    Put(store, new Page(model, PageRow(7600801, 7600010, 1, 7600820, 1, 0)));
    Put(store, new Page(model, PageRow(7600800, 7600010, 4, 7600820, 3, 0)))->GetState().Change(4);

    struct Case {
        const char *name;
        DocumentPageSelector selector;
        Ints pages; // dpgsnrs
    } cases[] = {
        {"the document in the variant", {dokKeyObj(7600800, 7600010), grdKeyObj(0), -1}, {1, 2, 3, 4}},
        {"one grid", {dokKeyObj(7600800, 7600010), grdKeyObj(7600820), -1}, {2, 3, 4}},
        {"one spread", {dokKeyObj(7600800, 7600010), grdKeyObj(0), 2}, {2, 3}},
        {"a document key without variant takes no part", {dokKeyObj(7600800, 0), grdKeyObj(0), 1}, {1, 1, 1}},
        {"one page whatever its spread", {dpgKeyObj(7600800, 7600010, 3), -1}, {3}},
        {"one page on another spread", {dpgKeyObj(7600800, 7600010, 3), 1}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Selected(store, c.selector, &dpgData::dpgsnrs), c.pages);
    }
}

} // namespace assignment_value_objects_test
