// Image assignments of a trellis with three stored pictures: inserting before one of them,
// appending, renumbering and clearing the numbers, deleting and bringing back, and dropping.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bozData.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/ClientBozMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/domain/ElementMgrSession.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace element_images_test {

constexpr int32_t kTrellis = 13400105, kPlanter = 13400102, kBase = 13400011;
constexpr int32_t kFront = 13400901, kSide = 13400902, kDetail = 13400903, kInUse = 13400904, kPacked = 13400905;

bozKeyObj Key(int32_t image, int32_t element = kTrellis) {
    return bozKeyObj(image, element, ImageAssignment::kElementObject);
}

ZTObjArr Images(const std::vector<int32_t> &images) {
    ZTObjArr out;
    for (int32_t image : images)
        out.Add(Key(image, 0));
    return out;
}

class ElementImagesTest : public elementmgrsession::ElementMgrSession {
protected:
    void SetUp() override {
        ElementMgrSession::SetUp();
        if (HasFatalFailure())
            return;
        // The stored assignments, as a document load caches them.
        ZTObjArr rows;
        ASSERT_EQ(ClientBozMgr(ObjectModel()).LoadByObject(kTrellis, ImageAssignment::kElementObject, rows), 0)
            << log.All();
        ASSERT_EQ(rows.GetCount(), 3);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            auto *assignment = new ImageAssignment(ObjectModel(), *static_cast<const bozData *>(rows.GetAt(i)));
            ASSERT_EQ(Store().Add(assignment->GetKey(), assignment), 0);
        }
    }

    ObjectMgr Store() { return ObjectMgr(ObjectModel(), ImageAssignment::kStore); }
    // Number of every live assignment of the trellis, by image.
    std::map<int32_t, int16_t> Numbers() {
        ZTObjArr keys;
        EXPECT_EQ(impl->GetImageAssignments(proKeyObj(kTrellis, kBase), keys, 1), 0);
        std::map<int32_t, int16_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto &key = static_cast<const bozKeyObj &>(*keys.GetAt(i));
            const ImageAssignment *assignment = impl->GetImageAssignment(key);
            EXPECT_NE(assignment, nullptr);
            if (assignment)
                out[key.bozbldkeyi] = assignment->GetRow().boznums;
        }
        return out;
    }
    int32_t StateOf(int32_t image) {
        const auto *assignment = dynamic_cast<const ImageAssignment *>(Store().Find(Key(image)));
        return assignment ? assignment->GetState().GetState() : -1;
    }
};

TEST_F(ElementImagesTest, InsertingAndAppendingNumberBehindTheAnchor) {
    struct Case {
        const char *what;
        bozKeyObj anchor;
        std::vector<int32_t> images;
        std::map<int32_t, int16_t> numbers;
    };
    const Case cases[] = {
        {"one new before the side view", Key(kSide), {kInUse},
         {{kFront, 1}, {kInUse, 3}, {kSide, 4}, {kDetail, 5}}},
        {"a new and a present one before the side view", Key(kSide), {kPacked, kDetail},
         {{kFront, 1}, {kPacked, 3}, {kDetail, 4}, {kSide, 5}}},
        {"appended after the last", bozKeyObj(), {kInUse, kPacked},
         {{kFront, 1}, {kSide, 2}, {kDetail, 3}, {kInUse, 4}, {kPacked, 5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(ClientElementMgr(factory).InsertImageAssignments(proKeyObj(kTrellis, kBase), c.anchor,
                                                                   Images(c.images)),
                  0);
        EXPECT_EQ(Numbers(), c.numbers);
        EXPECT_EQ(StateOf(kFront), 1);
        EXPECT_EQ(StateOf(kInUse) == 3 || StateOf(kPacked) == 3, true);
        // Back to the stored three for the next case.
        ZTObjArr added;
        added.Add(Key(kInUse));
        added.Add(Key(kPacked));
        impl->RemoveImageAssignments(added, 1);
        for (int32_t image : {kFront, kSide, kDetail})
            static_cast<ImageAssignment *>(Store().Find(Key(image)))->SetNumber(int16_t(image - kFront + 1));
    }
}

TEST_F(ElementImagesTest, AppendingToAnElementWithoutImagesNumbersFromOne) {
    ASSERT_EQ(impl->AppendImageAssignments(proKeyObj(kPlanter, kBase), Images({kSide, kFront})), 0);
    ZTObjArr keys;
    ASSERT_EQ(impl->GetImageAssignments(proKeyObj(kPlanter, kBase), keys, 1), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    const std::vector<std::pair<int32_t, int16_t>> expected = {{kSide, 1}, {kFront, 2}};
    for (int32_t i = 0; i < 2; ++i) {
        const ImageAssignment *assignment = impl->GetImageAssignment(static_cast<const bozKeyObj &>(*keys.GetAt(i)));
        ASSERT_NE(assignment, nullptr);
        EXPECT_EQ(assignment->GetRow().bozbldkeyi, expected[size_t(i)].first);
        EXPECT_EQ(assignment->GetRow().boznums, expected[size_t(i)].second);
        EXPECT_EQ(assignment->GetRow().bozobjkeyi, kPlanter);
        EXPECT_EQ(assignment->GetState().GetState(), 3);
    }
    // The trellis keeps its own.
    EXPECT_EQ(Numbers().size(), 3u);
}

TEST_F(ElementImagesTest, RenumberingAndClearing) {
    static_cast<ImageAssignment *>(Store().Find(Key(kSide)))->SetNumber(7);
    static_cast<ImageAssignment *>(Store().Find(Key(kDetail)))->SetNumber(9);
    ASSERT_EQ(impl->RenumberImageAssignments(proKeyObj(kTrellis, kBase), 0), 0);
    EXPECT_EQ(Numbers(), (std::map<int32_t, int16_t>{{kFront, 1}, {kSide, 2}, {kDetail, 3}}));
    EXPECT_EQ(StateOf(kFront), 1);
    EXPECT_EQ(StateOf(kSide), 2);
    ASSERT_EQ(impl->RenumberImageAssignments(proKeyObj(kTrellis, kBase), 1), 0);
    EXPECT_EQ(Numbers(), (std::map<int32_t, int16_t>{{kFront, 0}, {kSide, 0}, {kDetail, 0}}));
}

TEST_F(ElementImagesTest, DeletedAssignmentsComeBackWithTheirNumberAndDroppedOnesAreGone) {
    impl->RemoveImageAssignments(Images({}), 0);
    ZTObjArr side;
    side.Add(Key(kSide));
    impl->RemoveImageAssignments(side, 0);
    EXPECT_EQ(StateOf(kSide), 4);
    EXPECT_EQ(Numbers(), (std::map<int32_t, int16_t>{{kFront, 1}, {kDetail, 3}}));

    // Appended again: undeleted in its former state and number, nothing renumbered.
    ASSERT_EQ(impl->AppendImageAssignments(proKeyObj(kTrellis, kBase), Images({kSide})), 0);
    EXPECT_EQ(StateOf(kSide), 1);
    EXPECT_EQ(Numbers(), (std::map<int32_t, int16_t>{{kFront, 1}, {kSide, 2}, {kDetail, 3}}));

    // A new assignment deleted comes back new.
    ASSERT_EQ(impl->AppendImageAssignments(proKeyObj(kTrellis, kBase), Images({kInUse})), 0);
    ZTObjArr inUse;
    inUse.Add(Key(kInUse));
    impl->RemoveImageAssignments(inUse, 0);
    EXPECT_EQ(StateOf(kInUse), 4);
    ASSERT_EQ(impl->AppendImageAssignments(proKeyObj(kTrellis, kBase), Images({kInUse})), 0);
    EXPECT_EQ(StateOf(kInUse), 3);

    impl->RemoveImageAssignments(side, 1);
    EXPECT_EQ(StateOf(kSide), -1);
    // Assignments of articles are not the element manager's.
    auto *article = new ImageAssignment(ObjectModel(), [] {
        bozData row;
        row.bozbldkeyi = kFront;
        row.bozobjkeyi = kTrellis;
        row.boztyps = ImageAssignment::kArticleObject;
        return row;
    }());
    ASSERT_EQ(Store().Add(article->GetKey(), article), 0);
    EXPECT_EQ(impl->GetImageAssignment(bozKeyObj(kFront, kTrellis, ImageAssignment::kArticleObject)), nullptr);
    EXPECT_NE(impl->GetImageAssignment(Key(kFront)), nullptr);
}

} // namespace element_images_test
