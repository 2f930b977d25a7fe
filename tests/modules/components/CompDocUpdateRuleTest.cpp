// The keep-or-remove order of the document update's component step, case by case, and the step
// where it can read nothing.
#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/objects/Document.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/components/CompDocUpdateRule.h"
#include "modules/components/ModComp.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <vector>

namespace comp_doc_update_rule_test {

using Verdict = CompDocUpdateRule::Verdict;
using Facts = CompDocUpdateRule::Facts;

// The six facts are given by position and are all 0 or 1, so a changed member order in Facts would
// still compile and quietly alter what each row tests.
struct Case {
    const char *name;
    Facts facts; // variant file, found, komspes bit 0, variant matches template, placed here, preserve
    Verdict verdict;
};

// Rows set facts that would decide otherwise if asked first, which pins the order. The first row
// has komspes bit 0 set and nothing found, each of which means Remove further down, yet it expects
// Keep: the missing variant document is asked about first. The second row also has placed and
// preserve set, which keep a component in later rows, yet bit 0 wins.
TEST(CompDocUpdateRuleTest, TheFirstRuleThatAppliesDecides) {
    const std::vector<Case> cases = {
        {"no variant document: everything stays, even what is not found", {0, 0, 1, 0, 0, 0}, Verdict::Keep},
        {"komspes bit 0 goes", {1, 1, 1, 1, 1, 1}, Verdict::Remove},
        {"not found while the variant does not match", {1, 0, 0, 0, 0, 1}, Verdict::Remove},
        {"found while the variant does not match, another document's", {1, 1, 0, 0, 0, 0}, Verdict::Keep},
        {"not found while the variant matches, even preserved", {1, 0, 0, 1, 0, 1}, Verdict::Remove},
        {"placed in this document", {1, 1, 0, 1, 1, 0}, Verdict::Keep},
        {"another document's in a preserved document", {1, 1, 0, 1, 0, 1}, Verdict::Keep},
        {"another document's", {1, 1, 0, 1, 0, 0}, Verdict::Remove},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CompDocUpdateRule::Decide(c.facts), c.verdict) << c.name;
}

} // namespace comp_doc_update_rule_test

// The step itself where the document update meets no component manager or no Document.
namespace comp_doc_update_step_test {

// Null stands for a front document without a Document. The routine reads this at each call, so a
// test may set it after the slot is filled.
Document *g_document = nullptr;
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) { return g_document; };
    return routines;
}
IxMsgEventManager *g_messages = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.msgEventManager = [] { return g_messages; };
    return data;
}

class CompDocUpdateStepTest : public testing::Test {
protected:
    void SetUp() override { g_messages = &messages; }
    // The slots are members declared before the message manager and so outlive it; clearing the
    // pointers here keeps the routines from handing out destroyed objects.
    void TearDown() override {
        g_messages = nullptr;
        g_document = nullptr;
    }
    // The 1030 messages queued, which it takes away.
    int32_t Posted() {
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(messages))
            count += m.id == MessageIds::kPlacedComponentsChanged ? 1 : 0;
        messages.RemoveQueued(MessageIds::kPlacedComponentsChanged);
        return count;
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines};
    IxMsgEventManager messages;
    // A registry without any manager.
    DataModelFactory factory;
    // Takes the address of the factory, which therefore has to be declared above it.
    ModComp components{&factory};
    Document document{nullptr, vgbKeyObj(0), proKeyObj(19100800, 19100200)};
};

TEST_F(CompDocUpdateStepTest, WithoutDocumentNothingIsDoneAndThePalettesAreStillTold) {
    EXPECT_EQ(components.UpdateComponentsOnDocUpdate(IxUIDRef(1, 1)), 0);
    EXPECT_EQ(Posted(), 1);
}

// With a Document given, the step gets as far as asking the empty registry for its manager. The
// error must stay distinct from a missing component, because in the rule table above a component
// not found in a variant document means Remove, so a failed read could otherwise take out
// components that still exist.
TEST_F(CompDocUpdateStepTest, AComponentManagerThatCannotBeReadIsAFailureNotANotFound) {
    g_document = &document;
    EXPECT_EQ(components.UpdateComponentsOnDocUpdate(IxUIDRef(1, 1)), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(Posted(), 1) << "posted after a failure too";
}

} // namespace comp_doc_update_step_test
