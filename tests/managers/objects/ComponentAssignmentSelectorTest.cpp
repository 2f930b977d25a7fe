// The selector of component assignments: type, owner and target criteria, deleted ones, and
// for assignments between components the visibility of the target in the current variant
// through the variants of components and elements; the order of such assignments.
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace component_assignment_selector_test {

class ComponentAssignmentSelectorTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        // A component valid in every variant whose element (the tulips) exists in the base
        // variant only.
        komData row;
        row.komkeyi = 3005;
        row.komprokeyi = 2000;
        doubles->components->components[{3005, 0}] = new LComponent(doubles->model, row);
    }

    std::unique_ptr<ComponentAssignment> Link(int32_t target, int32_t variant, int16_t type = 180) {
        tczData row;
        row.tczcobkeyi = 3001;
        row.tcztyps = type;
        row.tczvarkeyi = variant;
        row.tcztobkeyi = target;
        return std::make_unique<ComponentAssignment>(doubles->model, row, 1);
    }
};

TEST_F(ComponentAssignmentSelectorTest, CriteriaAndDeletedAssignments) {
    ComponentAssignmentSelector any(doubles->model, 0, 0, 180, 0);
    ComponentAssignmentSelector owner(doubles->model, 3002, 0, 180, 0);
    ComponentAssignmentSelector target(doubles->model, 3001, 0, 180, 3003);
    auto link = Link(3003, 100);
    auto group = Link(3003, 100, 320);
    EXPECT_EQ(any.Match(link.get()), 1);
    EXPECT_EQ(any.Match(group.get()), 0);
    EXPECT_EQ(owner.Match(link.get()), 0);
    EXPECT_EQ(target.Match(link.get()), 1);
    link->SetDeleted(1);
    EXPECT_EQ(any.Match(link.get()), 0);
    any.SetIncludeDeleted(1);
    EXPECT_EQ(any.Match(link.get()), 1);
    // Undeleted once after two deletions: back to unchanged.
    link->SetDeleted(1);
    link->SetDeleted(0);
    EXPECT_EQ(link->GetState(), 1);
}

TEST_F(ComponentAssignmentSelectorTest, TargetsVisibleInTheCurrentVariant) {
    ComponentAssignmentSelector north(doubles->model, 3001, 100, 180, 0);
    north.SetVariant(101);
    struct Case {
        int32_t target;
        int32_t variant;
        int32_t want;
    };
    const Case cases[] = {
        {3002, 0, 1},   // valid everywhere, its element exists in the north
        {3003, 101, 1}, // the north row of the target
        {3003, 100, 0}, // the base row, the element not of kind 2
        {3003, 102, 0}, // neither variant
        {3005, 0, 0},   // its element exists in the base variant only
        {9999, 0, 1},   // no target: nothing speaks against it
    };
    for (const Case &c : cases)
        EXPECT_EQ(north.Match(Link(c.target, c.variant).get()), c.want) << c.target << "/" << c.variant;

    // A base element of kind 2 is seen from the other variants too.
    Element *tulips = doubles->elements->FindElement(proKeyObj(2000, 100), 0);
    ASSERT_NE(tulips, nullptr);
    proData row = tulips->GetData();
    row.protyps = 2;
    ZTDiscard(tulips->SetData(row), "the test sets the held row; the answer is not what it checks");
    EXPECT_EQ(north.Match(Link(3005, 0).get()), 1);

    // Only the base variant: every variant-free assignment and those of the base.
    ComponentAssignmentSelector base(doubles->model, 3001, 100, 180, 0);
    EXPECT_EQ(base.Match(Link(3003, 100).get()), 1);
    EXPECT_EQ(base.Match(Link(3003, 101).get()), 0);
}

TEST_F(ComponentAssignmentSelectorTest, OrderByElementThenComponentNumber) {
    ComponentAssignmentSelector base(doubles->model, 3001, 100, 180, 0);
    doubles->components->FindComponent(komKeyObj(3002, 0), 0)->SetNumber(2);
    doubles->components->FindComponent(komKeyObj(3003, 100), 0)->SetNumber(1);
    auto tag = Link(3002, 0);
    auto headline = Link(3003, 100);
    EXPECT_EQ(base.Compare(headline.get(), tag.get()), -1);
    EXPECT_EQ(base.Compare(tag.get(), headline.get()), 1);
    // Another element: the elements' numbers decide.
    auto tulips = Link(3005, 0);
    doubles->elements->FindElement(proKeyObj(2000, 100), 0)->SetNum(9);
    EXPECT_EQ(base.Compare(tulips.get(), tag.get()), 1);
    // A target that is not there leaves the order open.
    EXPECT_EQ(base.Compare(Link(9999, 0).get(), tag.get()), 0);
}

} // namespace component_assignment_selector_test
