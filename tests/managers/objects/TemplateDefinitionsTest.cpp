// Placeholder templates and document template definitions made from the rows the real table
// managers read from the demo database: set number, copies, row changes and deletion marks.
#include "datamodel/pvgData.h"
#include "datamodel/tvdData.h"
#include "managers/proxies/ClientPvgMgr.h"
#include "managers/proxies/ClientTvdMgr.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/objects/PlhTemplate.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/SelfAssign.h"

#include <gtest/gtest.h>

#include <memory>

namespace template_definitions_test {

using demosession::S;
using demosession::W;

constexpr int32_t kTemplate = 7700001;

// Supplies stored rows of one template by variant type. The tests use variant types 0 and 5 as two
// differing rows for the same object.
class TemplateDefinitions : public domaindoubles::DomainSession {
protected:
    tvdData Definition(int32_t variantType) {
        ClientTvdMgr rows(factory);
        tvdData row;
        // A non-fatal check, since the fatal kind cannot be used in a function that returns a
        // value. If the read fails, the test goes on with the row as it stands.
        EXPECT_EQ(rows.LoadByKey(tvdKeyObj(kTemplate, variantType), row), 0);
        return row;
    }
    pvgData Placeholder(int32_t variantType) {
        ClientPvgMgr rows(factory);
        pvgData row;
        EXPECT_EQ(rows.LoadByKey(pvgKeyObj(kTemplate, variantType, ZTWString(u"PI")), row), 0);
        return row;
    }
};

TEST_F(TemplateDefinitions, DefinitionReadsItsFormats) {
    // The last argument is the set number; the state starts at 1 whichever set is given.
    DocTemplateDefinition regional(factory, Definition(5), 1);
    EXPECT_EQ(S(regional.GetDpn()), ".");
    EXPECT_EQ(S(regional.GetGra()), "Letter");
    EXPECT_EQ(regional.GetGrv(), 3);
    // The hash is the template key alone, so definitions that differ only in variant type share it
    // and must be told apart by the full key.
    EXPECT_EQ(regional.HashValue(), kTemplate);
    EXPECT_EQ(regional.GetKey().tvdkvtkeyi, 5);
    EXPECT_EQ(regional.GetClassId(), 4552);
    EXPECT_EQ(regional.GetSetNumber(), 1);
    EXPECT_EQ(regional.GetState(), 1);
}

// Both classes behave alike for row changes, deletion marks and copies.
template <class Object>
void ChecksTracking(Object &object, const typename std::remove_cvref_t<decltype(object.GetData())> &other) {
    // Takes a copy, so SetData receives an equal row and not the object's own storage.
    auto same = object.GetData();
    object.SetData(same);
    EXPECT_EQ(object.GetState(), 1) << "the same row changes nothing";
    object.SetDeleted(1);
    EXPECT_EQ(object.GetState(), 4);
    // The second deletion must not store state 4 as the state to return to, or undeleting would
    // leave the object deleted.
    object.SetDeleted(1);
    object.SetDeleted(0);
    EXPECT_EQ(object.GetState(), 1) << "deleting twice keeps the first kept state";
    object.SetDeleted(0);
    EXPECT_EQ(object.GetState(), 1) << "undeleting what is not deleted changes nothing";

    // A differing row moves the state from 1 to 2. The deletion below then keeps 2, which is what
    // the copy must not inherit.
    object.SetData(other);
    EXPECT_EQ(object.GetState(), 2);
    EXPECT_TRUE(static_cast<const ZTDataSet2 &>(object.GetData()).IsEqual(static_cast<const ZTDataSet2 &>(other)));

    object.SetDeleted(1);
    // Clone hands over ownership, so the pointer goes straight into a unique_ptr.
    std::unique_ptr<Object> copy(static_cast<Object *>(object.Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetSetNumber(), object.GetSetNumber());
    EXPECT_EQ(copy->GetState(), 4);
    copy->SetDeleted(0);
    EXPECT_EQ(copy->GetState(), 0) << "a copy does not take the state kept by its source's deletion";

    Object assigned(*copy);
    // The target has state 0 and takes 4 from the source. Assigning it to itself must then leave
    // state and set number alone.
    assigned = object;
    testsupport::AssignToItself(assigned);
    EXPECT_EQ(assigned.GetState(), 4);
    EXPECT_EQ(assigned.GetSetNumber(), object.GetSetNumber());
}

TEST_F(TemplateDefinitions, DefinitionTracksRowAndDeletion) {
    // Runs with set 0 here and set 1 for the placeholder template, so tracking is checked in both
    // sets.
    DocTemplateDefinition general(factory, Definition(0), 0);
    ChecksTracking(general, Definition(5));
}

TEST_F(TemplateDefinitions, PlaceholderTemplateTracksRowAndDeletion) {
    PlhTemplate general(factory, Placeholder(0), 1);
    EXPECT_EQ(S(general.GetData().pvgprec), "EUR ");
    EXPECT_EQ(S(general.GetKey().pvgfldc), "PI");
    EXPECT_EQ(general.HashValue(), kTemplate);
    EXPECT_EQ(general.GetClassId(), 4551);
    ChecksTracking(general, Placeholder(5));
}

// Assignment takes the state but not the state kept by the source's deletion.
TEST_F(TemplateDefinitions, AssignmentDoesNotTakeTheKeptState) {
    // The source goes through states 1, 2 and 4 and keeps 2 for undeletion. The target is in the
    // other set, so the set number shows whether it was taken over.
    PlhTemplate placeholder(factory, Placeholder(0), 0);
    placeholder.SetData(Placeholder(5));
    placeholder.SetDeleted(1);
    PlhTemplate copy(factory, Placeholder(0), 1);
    copy.Assign(placeholder);
    EXPECT_EQ(copy.GetState(), 4);
    EXPECT_EQ(copy.GetSetNumber(), 0);
    copy.SetDeleted(0);
    EXPECT_EQ(copy.GetState(), 0) << "the copy's own kept state, not the source's modified state";
}

} // namespace template_definitions_test
