// The Workflow tab without its window: the working plans offered and the current one, the
// status and time plan kept, and what OK writes in each mode (over a recording fake of the
// connector, the workflow web service and the workflow-object manager).
#include "modules/picturesui/dialogs/ImageWorkflowRules.h"

#include "base/core/string/ZTUtf8.h"
#include "datamodel/wobData.h"
#include "modules/picturesui/dialogs/ImageDataRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace image_workflow_rules_test {

using namespace vesk::modPict;

ZTWString W(const char *text) {
    return ZTWStringFromUTF8(ZTString(text));
}

// Gives the offered keys in order and then the current one, as in "14,11 current 14". With no plan
// offered the string starts with the blank before "current".
std::string Keys(const OfferedWorkingPlans &offered) {
    std::string out;
    for (const WorkingPlanRow &plan : offered.plans)
        out += (out.empty() ? "" : ",") + std::to_string(plan.key);
    return out + " current " + std::to_string(offered.current);
}

// The offered plans are sorted by name, so Approval (14) comes before Review (11) although it was
// read last. Editing also keeps the row's own plan when it is deleted or belongs to another object
// type; viewing does not, and falls back to the first plan read.
TEST(ImageWorkflowRulesTest, TheOfferedPlansAndTheCurrentOneFollowTheModeAndTheRowsPlan) {
    // Read order: Review (11), Archive (12, deleted), Print (13, for elements), Approval (14).
    const std::vector<WorkingPlanRow> read = {{11, W("Review"), kAssetObjectType, 0},
                                              {12, W("Archive"), kAssetObjectType, 1},
                                              {13, W("Print"), 130, 0},
                                              {14, W("Approval"), kAssetObjectType, 0}};
    struct Case {
        const char *what;
        // A rowPlan of 0 means no plan. Editing then takes 11, the first one read, not 14, the
        // first one shown; an import takes 14 even though its row names 11.
        int32_t mode, rowPlan;
        const char *offered;
    };
    const Case cases[] = {
        {"edit, the row's plan", kModeEdit, 14, "14,11 current 14"},
        {"edit, the row's deleted plan", kModeEdit, 12, "14,12,11 current 12"},
        {"view, a deleted plan is not offered", kModeView, 12, "14,11 current 11"},
        {"edit, the row's plan of another object type", kModeEdit, 13, "14,13,11 current 13"},
        {"edit without a plan: the first read", kModeEdit, 0, "14,11 current 11"},
        {"new asset: the first by name", kModeImport, 11, "14,11 current 14"},
        {"copy, the row's plan", kModeCopy, 11, "14,11 current 11"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Keys(OfferWorkingPlans(read, c.mode, c.rowPlan)), c.offered);
    }
    // The only plan is deleted and no row holds it, so nothing is offered and the current key is
    // 0.
    EXPECT_EQ(Keys(OfferWorkingPlans({{12, W("Archive"), kAssetObjectType, 1}}, kModeImport, 0)), " current 0");

    // The fallback is the first key in the given order, so 30 and not the smallest; an empty list
    // gives 0.
    EXPECT_EQ(KeptOrFirst({30, 10, 20}, 20), 20);
    EXPECT_EQ(KeptOrFirst({30, 10, 20}, 99), 30);
    EXPECT_EQ(KeptOrFirst({}, 20), 0);
    // Either argument is enough to allow the change.
    EXPECT_TRUE(StatusChangeAllowed(1, 0));
    EXPECT_TRUE(StatusChangeAllowed(0, 1));
    EXPECT_FALSE(StatusChangeAllowed(0, 0));
}

// Stands in for the real services and logs each call as one line, so a test sees which steps ran,
// in which order and with which keys.
class Services : public ImageWorkflowServices {
public:
    int32_t SetAssignedUsers(int32_t imageKey, const std::vector<ZTWString> &names) override {
        std::string line = "users " + std::to_string(imageKey);
        for (const ZTWString &name : names)
            line += " " + std::string(ZTWStringToUTF8(name).GetText());
        return Log(line, "users");
    }
    int32_t InitWorkflow(const wobData &row) override {
        return Log("init plan " + std::to_string(row.wobabpkeyi) + " object " + std::to_string(row.wobobjkeyi), "init");
    }
    // With made at 0 no object is found and the row stays as it is. Otherwise the row takes the
    // key made, which the later update and write lines then show, such as 502.
    int32_t LoadFirstWorkflowObject(int32_t imageKey, wobData &row, bool &found) override {
        found = made != 0;
        if (found)
            row.wobkeyi = made;
        return Log("load " + std::to_string(imageKey), "load");
    }
    int32_t UpdateWorkflow(const wobData &row, const ZTDatum &) override {
        return Log("update " + std::to_string(row.wobkeyi) + " status " + std::to_string(row.wobstakeys), "update");
    }
    int32_t UpdateRow(const wobData &row) override { return Log("write " + std::to_string(row.wobkeyi), "write"); }

    // Logs before it decides on failure, so the refused call is the last line of a run that stops
    // there. An empty failing matches no step and lets all of them succeed.
    int32_t Log(const std::string &line, const char *step) {
        calls.push_back(line);
        return failing == step ? 0x70009 : 0;
    }
    std::vector<std::string> calls;
    std::string failing;
    int32_t made = 0;
};

// The plan 14 and status 3 turn up again in the logged lines and in the prepared row.
WorkflowChoice Choice() {
    WorkflowChoice choice;
    choice.plan = 14;
    choice.status = 3;
    choice.timePlan = 0;
    return choice;
}

// When editing, changed users are stored first. A row without a workflow object then has one made
// by the web service and loaded back, before the update and the row's write. The first failing
// step ends the sequence and its code is returned.
TEST(ImageWorkflowRulesTest, OkWritesTheWorkflowOnlyWhenEditingAndACopysUsersGoToTheNewAsset) {
    using Calls = std::vector<std::string>;
    const std::vector<ZTWString> users = {W("anna"), W("ben")};
    struct Case {
        const char *what;
        // A wobKey of 0 is a row without a workflow object; made is the key the fake then hands
        // out on loading. With a failing init the 502 is never loaded.
        int32_t mode, wobKey, changed, made;
        const char *failing;
        int32_t rc;
        Calls calls;
    };
    const Case cases[] = {
        {"edit with a workflow object", kModeEdit, 501, 1, 0, "", 0,
         {"users 77 anna ben", "update 501 status 3", "write 501"}},
        {"edit, users unchanged", kModeEdit, 501, 0, 0, "", 0, {"update 501 status 3", "write 501"}},
        {"edit without a workflow object", kModeEdit, 0, 0, 502, "", 0,
         {"init plan 14 object 77", "load 77", "update 502 status 3", "write 502"}},
        {"edit, the users refused", kModeEdit, 501, 1, 0, "users", 0x70009, {"users 77 anna ben"}},
        {"edit, the web service fails", kModeEdit, 0, 0, 502, "init", 0x70009, {"init plan 14 object 77"}},
        {"view saves nothing", kModeView, 501, 1, 0, "", 0, {}},
        {"import saves nothing", kModeImport, 0, 1, 0, "", 0, {}},
        {"copy saves nothing to the source", kModeCopy, 501, 1, 0, "", 0, {}},
        {"archive copy saves nothing to the source", kModeArchiveCopy, 501, 1, 0, "", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // New for each case, so no calls are carried over.
        Services services;
        services.failing = c.failing;
        services.made = c.made;
        wobData row;
        row.wobkeyi = c.wobKey;
        // Has to come before saving: it puts object 77, plan 14 and status 3 into the row, from
        // which the init and update lines are built.
        PrepareWorkflowRow(row, c.mode, 77, Choice());
        EXPECT_EQ(SaveImageWorkflow(row, c.mode, 77, c.changed, users, services), c.rc);
        // Compares the whole list, so an extra call or a changed order fails as well.
        EXPECT_EQ(services.calls, c.calls);
    }

    // The copy's users go to the new asset, only when chosen, and never before it exists.
    for (int32_t mode : {kModeCopy, kModeArchiveCopy}) {
        // One fake takes all three calls, and its log may hold just the first: unchanged users and
        // an asset key of 0 both return 0 without a call.
        Services services;
        EXPECT_EQ(AssignUsersToCopy(mode, 88, 1, users, services), 0);
        EXPECT_EQ(AssignUsersToCopy(mode, 88, 0, users, services), 0);
        EXPECT_EQ(AssignUsersToCopy(mode, 0, 1, users, services), 0);
        EXPECT_EQ(services.calls, Calls{"users 88 anna ben"});
    }
    // In these modes nothing is assigned here, even with changed users and a valid key.
    for (int32_t mode : {kModeImport, kModeEdit, kModeView}) {
        Services services;
        EXPECT_EQ(AssignUsersToCopy(mode, 88, 1, users, services), 0);
        EXPECT_TRUE(services.calls.empty());
    }
}

// Editing and viewing keep the workflow object and point the row at the image. Both copies and the
// import clear the two keys, so a copy does not carry on the source's workflow object 501.
TEST(ImageWorkflowRulesTest, TheRowIsPreparedForTheModesObject) {
    struct Case {
        int32_t mode, imageKey, wobKey;
        int32_t wantWobKey, wantObject;
    };
    const Case cases[] = {
        {kModeEdit, 77, 501, 501, 77},
        {kModeView, 77, 501, 501, 77},
        {kModeCopy, 77, 501, 0, 0},
        {kModeArchiveCopy, 77, 501, 0, 0},
        {kModeImport, 0, 501, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        wobData row;
        row.wobkeyi = c.wobKey;
        // Leftover values that no case expects: the 5 must give way to the image key or 0, the 9
        // to 0 in every mode.
        row.wobobjkeyi = 5;
        row.wobvarkeyi = 9;
        WorkflowChoice choice = Choice();
        // Choice() has 0 here, which could not be told from a field that was never set.
        choice.timePlan = 6;
        // Counted as in struct tm, where 124 and 4 mean May 2024. A failure ends the test, since
        // the comparison of the due dates below would prove nothing.
        ASSERT_EQ(choice.due.SetFromTm(124, 4, 31, 0, 0, 0), 0);
        PrepareWorkflowRow(row, c.mode, c.imageKey, choice);
        EXPECT_EQ(row.wobkeyi, c.wantWobKey);
        EXPECT_EQ(row.wobobjkeyi, c.wantObject);
        EXPECT_EQ(row.wobabpkeyi, 14);
        EXPECT_EQ(row.wobstakeys, 3);
        EXPECT_EQ(row.wobzplkeyi, 6);
        EXPECT_EQ(row.wobtyps, kAssetObjectType);
        EXPECT_EQ(row.wobvarkeyi, 0);
        // The due date goes into wobdfsd alone; wobdstd stays null.
        EXPECT_EQ(row.wobdfsd.Compare(choice.due), 0);
        EXPECT_TRUE(row.wobdstd.IsNull());
    }
}

} // namespace image_workflow_rules_test
