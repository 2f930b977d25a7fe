// The layout value objects of document templates (raster component relations, placement-rule
// and hierarchy assignments) and the selectors over them and over the raster objects, run in
// the object stores of a logged-in object model.
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/ohzData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "datamodel/vgbData.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RasterComponentRelation.h"
#include "managers/values/RasterComponentRelationSelector.h"
#include "managers/values/RasterElementSelector.h"
#include "managers/values/RasterPageFieldSelector.h"
#include "managers/values/RasterPageSelector.h"
#include "managers/values/RuleAssignmentSelector.h"
#include "managers/values/ValueObjectOf.h"
#include "tests/managers/support/ObjectStoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace layout_value_objects_test {

// The raster objects as their business objects hold them: a row, a state and, for the fields,
// whether they were made for the editing stores.
class Layout : public ValueObjectOf<Layout, 4542, rafKeyObj, rafData> {
public:
    using ValueObjectOf::ValueObjectOf;
};

class Page : public ValueObjectOf<Page, 4543, rasKeyObj, rasData> {
public:
    using ValueObjectOf::ValueObjectOf;
};

// Besides its row, a field has to say which pair of stores it belongs to, because its page is
// looked up in the store of the same kind.
class Field : public ValueObjectOf<Field, 4544, rfpKeyObj, rfpData> {
public:
    Field(ZTUnknown *context, const rfpData &row, int32_t editing) : ValueObjectOf(context, row), m_editing(editing) {}
    // The fields put into store 4669 are made with 1 and those in 4668 with 0; their pages are
    // expected in 4667 and 4666.
    int32_t SelectedEditingFlag() const override { return m_editing; }

private:
    int32_t m_editing;
};

class LayoutStoresTest : public mgrtest::ObjectStoreTest {
protected:
    // The selected objects' hash values in the order Select gives them.
    std::vector<int32_t> Selected(int32_t storeId, const ZTSelector2 &selector) {
        // Select yields keys, so each one is looked up again in the same store to reach its
        // object. Nothing may be removed between the two steps, as the result of Find is used
        // unchecked.
        ZTObjArr keys;
        // A fatal assertion would need a function returning void, so this one only records the
        // failure.
        EXPECT_EQ(Store(storeId)->Select(selector, keys, 1), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(Store(storeId)->Find(*keys.GetAt(i))->HashValue());
        return out;
    }
};

using Ints = std::vector<int32_t>;

// Sets just the two fields that make up the relation's key; the rest of the row keeps its
// defaults.
rkrData Relation(int32_t component, int16_t type) {
    rkrData row;
    row.rkrrkpkeyi = component;
    row.rkrtyps = type;
    return row;
}

// The assigned object is optional: 0 stands for none, which the selector's object filter relies
// on.
rozData Rule(int32_t master, int16_t masterType, int32_t rule, int16_t number, int32_t object = 0) {
    rozData row;
    row.rozmaskeyi = master;
    row.rozmtys = masterType;
    row.rozprukeyi = rule;
    row.roznums = number;
    row.rozobjkeyi = object;
    return row;
}

TEST(LayoutValueObjectTest, ConstructionCopiesAndKeys) {
    // Value objects work without a context as long as no store is involved, so null will do here.
    RasterComponentRelation relation(nullptr, Relation(7600200, 3), 1);
    EXPECT_EQ(relation.GetClassId(), 4547);
    // The hash value is the component key alone. Relations of one component with different types
    // share it, and only the full key tells them apart.
    EXPECT_EQ(relation.HashValue(), 7600200);
    EXPECT_EQ(relation.GetState(), 1);
    EXPECT_EQ(relation.HasContent(), 1);
    EXPECT_EQ(relation.GetType(), 3);
    // This GetKey hands over a new key that the caller has to delete, unlike that of the rule
    // assignment below, which is used in place.
    std::unique_ptr<rkrKeyObj> key(relation.GetKey());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->rkrrkpkeyi, 7600200);
    EXPECT_EQ(key->rkrtyps, 3);
    rkrData copied;
    EXPECT_EQ(relation.CopyRowTo(copied), 0);
    EXPECT_TRUE(copied.IsEqual(static_cast<const ZTDataSet2 &>(relation.GetRow())));
    // SetState stores the number as it is, while ChangeState applies the rules of transition: 3
    // stays 3 when asked for 2, and 3 asked for 4 becomes 0.
    relation.SetState(3);
    relation.ChangeState(2); // 2 only from 1
    EXPECT_EQ(relation.GetState(), 3);
    relation.ChangeState(4); // new and deleted is nothing
    EXPECT_EQ(relation.GetState(), 0);

    PlacementRuleAssignment rule(nullptr, Rule(7600300, 1, 7600310, 2), 0);
    // The hash value comes from the rule, 7600310, and not from the master, 7600300.
    EXPECT_EQ(rule.HashValue(), 7600310);
    EXPECT_EQ(rule.GetKey().rozprukeyi, 7600310);
    // The state goes from 1 to 4, and the object remembers the 1 for a later undo.
    rule.SetDeleted(1);
    std::unique_ptr<ZTObject> clone(rule.Clone());
    auto *copy = dynamic_cast<PlacementRuleAssignment *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetState().GetState(), 4);
    // The original would return to 1 here. The clone took over state 4 without the memory of what
    // came before, so it ends at 0.
    copy->SetDeleted(0); // the remembered state is not copied: back to 0
    EXPECT_EQ(copy->GetState().GetState(), 0);
    EXPECT_EQ(copy->GetEditing(), 0);

    ohzData row;
    row.ohzhirkeyi = 7600400;
    row.ohzobjkeyi = 7600401;
    HierarchyAssignment hierarchy(nullptr, row, 1);
    EXPECT_EQ(hierarchy.GetClassId(), 4541);
    EXPECT_EQ(hierarchy.HashValue(), 7600400);
    // The copy constructor carries the editing flag along.
    EXPECT_EQ(HierarchyAssignment(hierarchy).GetEditing(), 1);
}

TEST(LayoutValueObjectTest, SettersMarkOnlyObjectsWithContentModified) {
    PlacementRuleAssignment rule(nullptr, Rule(7600300, 1, 7600310, 2), 0);
    EXPECT_EQ(rule.SetRow(Rule(7600300, 1, 7600310, 2)), 0); // equal: nothing
    EXPECT_EQ(rule.GetState().GetState(), 1);
    // Setting the number it already has is no change, so the state stays 1; only the 5 below moves
    // it to 2.
    rule.SetNumber(2);
    EXPECT_EQ(rule.GetState().GetState(), 1);
    rule.SetNumber(5);
    EXPECT_EQ(rule.GetRow().roznums, 5);
    EXPECT_EQ(rule.GetState().GetState(), 2);

    PlacementRuleAssignment empty(nullptr, Rule(7600300, 1, 7600311, 1), 0);
    // Without content and in state 0 the object still takes new values, but neither setter touches
    // the state.
    empty.SetContent(0);
    empty.GetState().SetState(0);
    empty.SetNumber(9);
    EXPECT_EQ(empty.GetRow().roznums, 9);
    EXPECT_EQ(empty.GetState().GetState(), 0);
    EXPECT_EQ(empty.SetRow(Rule(7600300, 1, 7600311, 4)), 0);
    EXPECT_EQ(empty.GetRow().roznums, 4);
    EXPECT_EQ(empty.GetState().GetState(), 0);

    ohzData row;
    row.ohzhirkeyi = 7600400;
    HierarchyAssignment hierarchy(nullptr, row, 0);
    // The same row with one field changed: it now differs from the one the object holds, so SetRow
    // marks the object modified.
    row.ohznums = 3;
    EXPECT_EQ(hierarchy.SetRow(row), 0);
    EXPECT_EQ(hierarchy.GetState().GetState(), 2);
}

TEST(LayoutValueObjectTest, DeletingAPlacementRuleRemembersTheStateItHad) {
    // Every state except 4 itself, since deleting has to lead back to whichever one it started
    // from.
    for (int32_t before : {0, 1, 2, 3}) {
        SCOPED_TRACE(before);
        PlacementRuleAssignment rule(nullptr, Rule(7600300, 1, 7600310, 2), 1);
        rule.GetState().SetState(before);
        rule.SetDeleted(1);
        // Differs from the relation's ChangeState, where deleting a new object, state 3, gives 0:
        // the rule assignment goes to 4 and can return to 3.
        EXPECT_EQ(rule.GetState().GetState(), 4); // even a new one
        rule.SetDeleted(0);
        EXPECT_EQ(rule.GetState().GetState(), before);
    }
}

TEST_F(LayoutStoresTest, RelationsOfAComponentLeaveOutNewDeletedAndDeletedOnes) {
    const int32_t store = RasterComponentRelation::kEditingStore;
    // The state doubles as the type of the relation, so the keys that come back tell which states
    // the selector let through.
    for (int32_t state = 0; state <= 4; ++state) {
        auto *relation = Put(store, new RasterComponentRelation(model, Relation(7600200, int16_t(state)), 1));
        relation->SetState(state);
    }
    // A second component with type 0, left in the state that construction gives, 1, so it is
    // neither deleted nor new and deleted.
    Put(store, new RasterComponentRelation(model, Relation(7600201, 0), 1));
    // Packs component and type into one number: 7600200 and 3 give 76002003, which still fits
    // int32_t. The result is sorted because this selector defines no order.
    auto types = [&](const ZTSelector2 &selector) {
        ZTObjArr keys;
        EXPECT_EQ(Store(store)->Select(selector, keys, 1), 0);
        Ints out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(static_cast<rkrKeyObj *>(keys.GetAt(i))->rkrrkpkeyi * 10 +
                          static_cast<rkrKeyObj *>(keys.GetAt(i))->rkrtyps);
        std::sort(out.begin(), out.end());
        return out;
    };
    RasterComponentRelationSelector ofComponent{rkpKeyObj(7600200)};
    // States 0 and 4 are left out by default; the flag set below brings back both, not just the
    // deleted one.
    EXPECT_EQ(types(ofComponent), (Ints{76002001, 76002002, 76002003}));
    ofComponent.includeDeleted = 1;
    EXPECT_EQ(types(ofComponent), (Ints{76002000, 76002001, 76002002, 76002003, 76002004}));
    // Constructed from a rafKeyObj the selector does not narrow by component: it takes the
    // relations of both, still without states 0 and 4.
    const RasterComponentRelationSelector any{rafKeyObj(7600999)};
    EXPECT_EQ(types(any), (Ints{76002001, 76002002, 76002003, 76002010}));
    // Two different relations compare as equal, so the order in which Select returns them says
    // nothing.
    EXPECT_EQ(any.Compare(Store(store)->Find(rkrKeyObj(7600200, 1)), Store(store)->Find(rkrKeyObj(7600201, 0))), 0);
}

TEST_F(LayoutStoresTest, RuleAssignmentsOfAMasterInOrderOfTypeMasterAndNumber) {
    const int32_t store = PlacementRuleAssignment::kReadOnlyStore;
    // The rows are out of order and mix two masters and two types, so both filter and sorting have
    // something to do.
    struct Row {
        int32_t master;
        int16_t type;
        int32_t rule;
        int16_t number;
        int32_t object;
    } rows[] = {
        {7600300, 3, 7600311, 1, 0}, {7600300, 1, 7600312, 2, 7600500}, {7600300, 1, 7600313, 1, 0},
        {7600301, 1, 7600314, 1, 0}, {7600300, 1, 7600315, 3, 0},
    };
    for (const Row &r : rows)
        Put(store, new PlacementRuleAssignment(model, Rule(r.master, r.type, r.rule, r.number, r.object), 0));
    auto *removed = dynamic_cast<PlacementRuleAssignment *>(Store(store)->Find(rozKeyObj(7600300, 1, 7600315, 0, 0)));
    ASSERT_NE(removed, nullptr);
    // The object is changed while it lies in the store. Select looks at the present state, so
    // nothing has to be added again.
    removed->SetDeleted(1);

    // Master type 0 takes every type of the master.
    RuleAssignmentSelector anyType(vgbKeyObj(7600300), 0);
    // Type comes before number: 7600313 and 7600312 have type 1 with numbers 1 and 2, then follows
    // 7600311 of type 3. 7600314 has another master and 7600315 is deleted.
    EXPECT_EQ(Selected(store, anyType), (Ints{7600313, 7600312, 7600311}));
    anyType.includeDeleted = 1;
    // The deleted assignment returns to its sorted place, number 3 of type 1, and not to the end.
    EXPECT_EQ(Selected(store, anyType), (Ints{7600313, 7600312, 7600315, 7600311}));

    RuleAssignmentSelector documents(vgbKeyObj(7600300), 1);
    EXPECT_EQ(Selected(store, documents), (Ints{7600313, 7600312}));
    // A filter is active once it is not 0. Only 7600312 was made with this object.
    documents.object = 7600500;
    EXPECT_EQ(Selected(store, documents), (Ints{7600312}));
    // The object filter is cleared first, because the filters add up and 7600313 has no object.
    documents.object = 0;
    documents.rule = 7600313;
    EXPECT_EQ(Selected(store, documents), (Ints{7600313}));
}

TEST_F(LayoutStoresTest, RasterElementsAndPagesOfATemplate) {
    struct Raf {
        int32_t key, docTemplate, state;
    } layouts[] = {{7600612, 7600600, 1}, {7600610, 7600600, 2}, {7600611, 7600601, 1}, {7600613, 7600600, 4}};
    // Each layout gets a page whose key is 100 higher, with the same template and state, so both
    // selectors can be checked against one table.
    for (const Raf &l : layouts) {
        rafData row;
        row.rafkeyi = l.key;
        row.rafvgbkeyi = l.docTemplate;
        Put(4662, new Layout(model, row))->GetState().SetState(l.state);
        rasData page;
        page.raskeyi = l.key + 100;
        page.rasvgbkeyi = l.docTemplate;
        Put(4666, new Page(model, page))->GetState().SetState(l.state);
    }
    // 7600612 was added first but comes second, so the keys decide the order. 7600611 belongs to
    // another template and 7600613 is deleted.
    EXPECT_EQ(Selected(4662, RasterElementSelector(vgbKeyObj(7600600))), (Ints{7600610, 7600612}));
    EXPECT_EQ(Selected(4662, RasterElementSelector(rafKeyObj(7600611))), (Ints{7600611}));
    // Naming a layout by its own key does not get round the state: a deleted one appears only with
    // the flag.
    RasterElementSelector deleted{rafKeyObj(7600613)};
    EXPECT_EQ(Selected(4662, deleted), Ints{});
    deleted.includeDeleted = 1;
    EXPECT_EQ(Selected(4662, deleted), (Ints{7600613}));

    RasterPageSelector pages{vgbKeyObj(7600600)};
    EXPECT_EQ(Selected(4666, pages), (Ints{7600710, 7600712}));
    // The page narrows the choice within the template and does not replace it, as the last check
    // shows.
    pages.page = 7600712;
    EXPECT_EQ(Selected(4666, pages), (Ints{7600712}));
    pages.page = 7600711; // a page of another template
    EXPECT_EQ(Selected(4666, pages), Ints{});
}

// Positions are given in points and stored as fixed-point numbers, so the cases below can use
// fractions such as 100.8.
rfpData FieldRow(int32_t page, int16_t number, double x, double y) {
    rfpData row;
    row.rfpraskeyi = page;
    row.rfprfns = number;
    row.rfppoxi = DoubleToFixed(x);
    row.rfppoyi = DoubleToFixed(y);
    return row;
}

TEST_F(LayoutStoresTest, PageFieldsOrderByPageThenRowsThenColumnsThenNumber) {
    const RasterPageFieldSelector selector{rasKeyObj(7600700)};
    // In each case the criteria of lower rank point the other way or are equal, so the expected
    // sign can only come from the criterion named.
    struct Case {
        const char *name;
        rfpData a, b;
        int32_t order;
    } cases[] = {
        {"by page first", FieldRow(7600700, 9, 0, 500), FieldRow(7600701, 1, 0, 0), -1},
        {"higher on the page first", FieldRow(7600700, 9, 300, 100), FieldRow(7600700, 1, 0, 200), -1},
        {"less than a point apart stand level: by x", FieldRow(7600700, 1, 50, 100.8), FieldRow(7600700, 2, 40, 100.3),
         1},
        {"same place: by number", FieldRow(7600700, 2, 40, 100), FieldRow(7600700, 1, 40, 100), 1},
        {"identical", FieldRow(7600700, 1, 40, 100), FieldRow(7600700, 1, 40, 100), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Compare works on the two objects alone, so the fields need not be in a store, nor belong
        // to the selector's page.
        const Field a(model, c.a, 0), b(model, c.b, 0);
        EXPECT_EQ(selector.Compare(&a, &b), c.order);
        // Swapping the sides has to flip the sign, or sorting with this selector would depend on
        // the order of the input.
        EXPECT_EQ(selector.Compare(&b, &a), -c.order);
    }
    RasterPageFieldSelector byNumber{rasKeyObj(7600700)};
    // With the flag the number decides before the position: the upper field has number 2 and the
    // lower one number 1, so the result turns from -1 to 1.
    byNumber.orderFlag = 1;
    const Field upper(model, FieldRow(7600700, 2, 0, 10), 0), lower(model, FieldRow(7600700, 1, 0, 500), 0);
    EXPECT_EQ(byNumber.Compare(&upper, &lower), 1);
    EXPECT_EQ(selector.Compare(&upper, &lower), -1);
}

TEST_F(LayoutStoresTest, PageFieldsOfATemplateFindTheirPageInTheStoreOfTheirKind) {
    // The read-only page belongs to template 7600600, the editing one to 7600601.
    rasData page;
    // Both stores get a page with the same key but a different template, so the template under
    // which a field is found shows which store was asked.
    page.raskeyi = 7600700;
    page.rasvgbkeyi = 7600600;
    Put(4666, new Page(model, page));
    page.rasvgbkeyi = 7600601;
    Put(4667, new Page(model, page));

    Put(4668, new Field(model, FieldRow(7600700, 1, 0, 0), 0));
    Put(4668, new Field(model, FieldRow(7600702, 2, 0, 0), 0)); // its page is nowhere
    Put(4669, new Field(model, FieldRow(7600700, 3, 0, 0), 1));
    // Reads the field number from the returned keys, which is unique among the fields here and so
    // identifies each of them.
    auto numbers = [&](int32_t store, const ZTSelector2 &selector) {
        ZTObjArr keys;
        EXPECT_EQ(Store(store)->Select(selector, keys, 1), 0);
        Ints out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(static_cast<rfpKeyObj *>(keys.GetAt(i))->rfprfns);
        return out;
    };
    // Field 1 reaches its template through the page in 4666. Field 2 is dropped without an error,
    // because no page 7600702 can be found.
    EXPECT_EQ(numbers(4668, RasterPageFieldSelector(vgbKeyObj(7600600))), (Ints{1}));
    EXPECT_EQ(numbers(4668, RasterPageFieldSelector(vgbKeyObj(7600601))), Ints{});
    // The page key is the same as for field 1, yet the template is that of the page in 4667,
    // because this field was made for editing.
    EXPECT_EQ(numbers(4669, RasterPageFieldSelector(vgbKeyObj(7600601))), (Ints{3}));
    EXPECT_EQ(numbers(4669, RasterPageFieldSelector(vgbKeyObj(7600600))), Ints{});
    // Selecting by page compares the field's own page key, so it works even where the page itself
    // is in no store.
    EXPECT_EQ(numbers(4668, RasterPageFieldSelector(rasKeyObj(7600702))), (Ints{2}));
}

} // namespace layout_value_objects_test
