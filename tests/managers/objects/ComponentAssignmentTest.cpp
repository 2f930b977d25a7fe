// Component assignments made from the tcz rows of the demo database: numbers and texts by index,
// row changes that move the key, deletion marks and copies; the order of group assignments and
// the visibility of assignments between components whose element is of kind 2.
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/Element.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <memory>

namespace component_assignment_test {

using demosession::S;
using demosession::W;

constexpr int32_t kGroup = 8400103, kPriceBox = 8400100, kHeadline = 8400101, kNorth = 8400002;

class ComponentAssignmentTest : public domaindoubles::DomainSession {
protected:
    tczData Row(int32_t variant, int32_t target) {
        ClientTczMgr rows(factory);
        tczData row;
        EXPECT_EQ(rows.LoadByKey(tczKeyObj(kGroup, 320, variant, target), row), 0);
        EXPECT_EQ(row.tcztobkeyi, target);
        return row;
    }
    std::unique_ptr<ComponentAssignment> Make(const tczData &row) {
        return std::make_unique<ComponentAssignment>(doubles->model, row, 1);
    }
};

TEST_F(ComponentAssignmentTest, NumbersAndTextsByIndex) {
    auto north = Make(Row(kNorth, kHeadline));
    EXPECT_EQ(north->GetClassId(), 4592);
    EXPECT_EQ(north->HashValue(), kGroup);
    EXPECT_EQ(north->GetSetNumber(), 1);
    EXPECT_EQ(north->GetState(), 1);
    struct Case {
        int32_t index;
        int32_t number;
        const char *text;
    };
    for (const Case &c : {Case{0, 1, "group"}, Case{1, 9, "north"}, Case{2, 0, ""}, Case{-1, 0, ""}}) {
        EXPECT_EQ(north->GetNumber(c.index), c.number) << c.index;
        EXPECT_EQ(S(north->GetText(c.index)), c.text) << c.index;
    }

    // Outside indexes and equal values leave the object unchanged.
    north->SetNumber(2, 5);
    north->SetText(2, W("x"));
    north->SetNumber(1, 9);
    north->SetText(0, W("group"));
    EXPECT_EQ(north->GetState(), 1);
    EXPECT_EQ(north->GetNumber(2), 0);

    north->SetNumber(1, 10);
    EXPECT_EQ(north->GetNumber(1), 10);
    EXPECT_EQ(north->GetState(), 2);

    // A text of another length counts as changed as much as one with another character.
    auto first = Make(Row(0, kPriceBox));
    first->SetText(1, W(""));
    EXPECT_EQ(first->GetState(), 1);
    first->SetText(0, W("grouP"));
    EXPECT_EQ(first->GetState(), 2);
    auto second = Make(Row(0, kPriceBox));
    second->SetText(0, W("groups"));
    EXPECT_EQ(S(second->GetText(0)), "groups");
    EXPECT_EQ(second->GetState(), 2);
}

TEST_F(ComponentAssignmentTest, SetDataMovesTheKey) {
    auto assignment = Make(Row(0, kPriceBox));
    assignment->SetData(Row(0, kPriceBox));
    EXPECT_EQ(assignment->GetState(), 1) << "the same row changes nothing";

    tczData moved = Row(0, kPriceBox);
    moved.tczvarkeyi = kNorth;
    moved.tcztobkeyi = kHeadline;
    moved.tczlf2i = 4;
    assignment->SetData(moved);
    EXPECT_EQ(assignment->GetState(), 2);
    EXPECT_EQ(assignment->GetKey().tczvarkeyi, kNorth);
    EXPECT_EQ(assignment->GetKey().tcztobkeyi, kHeadline);
    EXPECT_EQ(assignment->GetKey().tczcobkeyi, kGroup);
    EXPECT_EQ(assignment->GetNumber(1), 4);
}

TEST_F(ComponentAssignmentTest, DeletionMarksAndCopies) {
    struct Case {
        int32_t before; // the state before the first mark
        int32_t marks;  // deletions before the one undeletion
    };
    for (const Case &c : {Case{1, 1}, Case{1, 2}, Case{2, 2}, Case{3, 3}}) {
        auto assignment = Make(Row(0, kPriceBox));
        assignment->State().SetState(c.before);
        for (int32_t i = 0; i < c.marks; ++i)
            assignment->SetDeleted(1);
        EXPECT_EQ(assignment->GetState(), 4);
        assignment->SetDeleted(0);
        EXPECT_EQ(assignment->GetState(), c.before) << c.before << "/" << c.marks;
        assignment->SetDeleted(0);
        EXPECT_EQ(assignment->GetState(), c.before) << "undeleting what is not deleted changes nothing";
    }

    // A copy takes the set number and both states, so that it can be undeleted as its source.
    auto source = Make(Row(kNorth, kHeadline));
    source->SetNumber(0, 3);
    source->SetDeleted(1);
    std::unique_ptr<ComponentAssignment> copy(static_cast<ComponentAssignment *>(source->Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetState(), 4);
    EXPECT_EQ(copy->GetSetNumber(), 1);
    EXPECT_EQ(copy->GetNumber(0), 3);
    copy->SetDeleted(0);
    EXPECT_EQ(copy->GetState(), 2);
}

// Group assignments order by their first number, then by their owner; assignments of different
// types compare equal.
TEST_F(ComponentAssignmentTest, GroupOrderAndMixedTypes) {
    ComponentAssignmentSelector selector(doubles->model, 0, 0, 320, 0);
    auto row = [](int32_t owner, int16_t type, int32_t number) {
        tczData r;
        r.tczcobkeyi = owner;
        r.tcztyps = type;
        r.tcztobkeyi = kPriceBox;
        r.tczlf1i = number;
        return r;
    };
    struct Case {
        tczData a, b;
        int32_t want;
    };
    const Case cases[] = {
        {row(10, 320, 5), row(10, 320, 3), 1}, {row(10, 320, 3), row(10, 320, 5), -1},
        {row(11, 320, 4), row(10, 320, 4), 1}, {row(10, 320, 4), row(11, 320, 4), -1},
        {row(10, 320, 4), row(10, 320, 4), 0}, {row(10, 180, 1), row(10, 320, 9), 0},
        {row(10, 320, 9), row(10, 180, 1), 0}, {row(10, 7, 1), row(10, 7, 9), 0},
    };
    for (const Case &c : cases) {
        auto a = Make(c.a);
        auto b = Make(c.b);
        EXPECT_EQ(selector.Compare(a.get(), b.get()), c.want) << c.a.tczlf1i << "/" << c.b.tczlf1i;
    }
}

// Without a current variant, and for types other than 180 and 320, the assignment's own columns
// decide: the component manager is not asked (it would hold the components it was asked for).
TEST_F(ComponentAssignmentTest, OwnColumnsFirst) {
    auto link = [this](int16_t type) {
        tczData row;
        row.tczcobkeyi = 3001;
        row.tcztyps = type;
        row.tcztobkeyi = 3002;
        return Make(row);
    };
    EXPECT_EQ(ComponentAssignmentSelector(doubles->model, 3001, 0, 180, 0).Match(link(180).get()), 1);
    EXPECT_EQ(ComponentAssignmentSelector(doubles->model, 3001, 100, 7, 0).Match(link(7).get()), 1);
    EXPECT_EQ(ComponentAssignmentSelector(doubles->model, 3001, 100, 180, 0).Match(link(320).get()), 0);
    EXPECT_TRUE(doubles->components->components.empty());
    EXPECT_EQ(ComponentAssignmentSelector(doubles->model, 3001, 100, 180, 0).Match(link(180).get()), 1);
    EXPECT_FALSE(doubles->components->components.empty());
}

// With base variant 100 and current 101, an element of kind 2 is seen through its base
// variant only.
TEST_F(ComponentAssignmentTest, KindTwoElementsBelongToTheBaseVariant) {
    for (int32_t variant : {100, 101}) {
        Element *roses = doubles->elements->FindElement(proKeyObj(2001, variant), 0);
        ASSERT_NE(roses, nullptr);
        proData row = roses->GetData();
        row.protyps = 2;
        ZTDiscard(roses->SetData(row), "the test sets the held row; the answer is not what it checks");
    }
    ComponentAssignmentSelector north(doubles->model, 3001, 100, 180, 0);
    north.SetVariant(101);
    north.SetVariant(0);
    auto link = [this](int32_t variant) {
        tczData row;
        row.tczcobkeyi = 3001;
        row.tcztyps = 180;
        row.tczvarkeyi = variant;
        row.tcztobkeyi = 3003;
        return Make(row);
    };
    EXPECT_EQ(north.Match(link(101).get()), 0);
    EXPECT_EQ(north.Match(link(100).get()), 1);

    // Between targets whose elements are both of kind 2 the elements' numbers decide, whichever
    // is asked first.
    ComponentAssignmentSelector order(doubles->model, 3001, 100, 180, 0);
    Element *tulips = doubles->elements->FindElement(proKeyObj(2000, 100), 0);
    ASSERT_NE(tulips, nullptr);
    proData row = tulips->GetData();
    row.protyps = 2;
    ZTDiscard(tulips->SetData(row), "the test sets the held row; the answer is not what it checks");
    auto target = [this](int32_t component, int32_t variant) {
        tczData r;
        r.tczcobkeyi = 3001;
        r.tcztyps = 180;
        r.tczvarkeyi = variant;
        r.tcztobkeyi = component;
        return Make(r);
    };
    auto roses = target(3002, 0), tulipsLink = target(3000, 100);
    const int32_t forward = order.Compare(roses.get(), tulipsLink.get());
    EXPECT_NE(forward, 0);
    EXPECT_EQ(order.Compare(tulipsLink.get(), roses.get()), -forward);

    // A later variant replaces the current one but keeps the base.
    ComponentAssignmentSelector unset(doubles->model, 3001, 0, 180, 0);
    unset.SetVariant(100);
    unset.SetVariant(101);
    EXPECT_EQ(unset.Match(link(101).get()), 0);
    EXPECT_EQ(unset.Match(link(100).get()), 1);
}

} // namespace component_assignment_test
