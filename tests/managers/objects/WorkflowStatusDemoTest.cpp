// Workflow object statuses against the server clock and the status lists on the statuses, job
// settings and their assignments of the demo database.
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/abpData.h"
#include "datamodel/jseData.h"
#include "datamodel/staData.h"
#include "datamodel/wfsData.h"
#include "managers/impl/IStaMgr.h"
#include "managers/objects/WorkflowObjectStatus.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace workflow_status_demo_test {

// The demo editor logged in after this file's job settings and their assignments were added.
class WorkflowStatusSession : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        // Job settings of the first status of the plan: two of job type 11, one of type 21. They
        // are this file's own, as other tests read every job setting.
        const char *setting = "INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, "
                              "jself4i, jsetf1c, jsetf2c, jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES ";
        Sql(std::string(setting) + "(8100101, 'Selector PDF', 11, '', 0, 0, 0, 0, '', '', '', '', 0, '', '');" +
            setting + "(8100102, 'Selector save', 21, '', 0, 0, 0, 0, '', '', '', '', 0, '', '');" + setting +
            "(8100103, 'Selector proof PDF', 11, '', 0, 0, 0, 0, '', '', '', '', 0, '', '');"
            "INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (8101, 8100101), (8101, 8100102), (8101, 8100103);");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

// The statuses and settings are only read and no store of the model is filled: one login
// serves the suite.
class WorkflowStatusDemoTest : public demosession::SharedSession<WorkflowStatusSession> {
protected:
    void SetUp() override {
        SharedSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
    }
    ZTUnknown *model = nullptr;
};

// Adds assignments, so it takes a database of its own.
class WorkflowStatusWriteTest : public WorkflowStatusSession {
protected:
    void SetUp() override {
        WorkflowStatusSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
    }
    ZTUnknown *model = nullptr;
};

// (stakeys, stanums) of the rows, leaving out statuses other files of the demo data add.
std::vector<std::pair<int, int>> OwnStatuses(const ZTObjArr &rows) {
    std::vector<std::pair<int, int>> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const staData *>(rows.GetAt(i));
        if (row->stakeys >= 8101 && row->stakeys <= 8199)
            out.emplace_back(row->stakeys, row->stanums);
    }
    return out;
}

std::vector<int32_t> JseKeys(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<const jseKeyObj *>(keys.GetAt(i))->jsekeyi);
    std::sort(out.begin(), out.end());
    return out;
}

// A date days away from now (negative: before).
ZTDatum DaysFromNow(int32_t days) {
    ZTDatum d;
    d.SetNow();
    d.AddDaysSeconds(days, 0);
    return d;
}

TEST_F(WorkflowStatusDemoTest, InTimeAgainstTheServerClock) {
    const ZTDatum none;
    struct Case {
        const char *what;
        ZTDatum due, completed;
        bool expected;
    };
    const Case cases[] = {
        {"no due date", none, none, true},
        {"no due date, completed", none, DaysFromNow(-3), true},
        {"open, due in two days", DaysFromNow(2), none, true},
        {"open, due two days ago", DaysFromNow(-2), none, false},
        {"completed before the due date", DaysFromNow(-2), DaysFromNow(-5), true},
        {"completed on the due date", DaysFromNow(-2), DaysFromNow(-2), true},
        {"completed after the due date", DaysFromNow(-5), DaysFromNow(-2), false},
    };
    for (const Case &c : cases) {
        wfsData row;
        row.wfswobkeyi = 8100080;
        row.wfsstakeys = 8102;
        row.wfsetsd = c.due;
        row.wfsetid = c.completed;
        const WorkflowObjectStatus status(model, row);
        EXPECT_EQ(status.IsInTime(), c.expected) << c.what;
    }
    wfsData row;
    row.wfswobkeyi = 8100080;
    const WorkflowObjectStatus status(model, row);
    EXPECT_EQ(status.GetClassId(), 4517);
    EXPECT_EQ(status.Hash(), 8100080);
    // A clone keeps row and state.
    std::unique_ptr<ZTObject> clone(status.Clone());
    const auto *copy = dynamic_cast<const WorkflowObjectStatus *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRow().wfswobkeyi, 8100080);
    EXPECT_EQ(copy->GetState().GetState(), 1);
}

TEST_F(WorkflowStatusDemoTest, StatusListsByNumber) {
    ZTObjArr all;
    ASSERT_EQ(LoadStatusesByNumber(model, all), 0) << log.All();
    EXPECT_EQ(OwnStatuses(all), (std::vector<std::pair<int, int>>{{8102, 10}, {8103, 20}, {8101, 30}}));
    for (int32_t i = 1; i < all.GetCount(); ++i)
        EXPECT_LE(static_cast<const staData *>(all.GetAt(i - 1))->stanums,
                  static_cast<const staData *>(all.GetAt(i))->stanums);

    // A plan's statuses are appended to what the array holds, then everything is sorted.
    ZTObjArr plan;
    staData earlier;
    earlier.stakeys = 8150;
    earlier.stanums = 15;
    ASSERT_EQ(plan.Add(earlier), 0);
    ASSERT_EQ(LoadPlanStatuses(model, abpKeyObj(8100201), plan), 0) << log.All();
    EXPECT_EQ(OwnStatuses(plan), (std::vector<std::pair<int, int>>{{8102, 10}, {8150, 15}, {8103, 20}, {8101, 30}}));
    EXPECT_EQ(plan.GetCount(), 4);

    ZTObjArr empty;
    EXPECT_EQ(LoadPlanStatuses(model, abpKeyObj(8199999), empty), 0);
    EXPECT_EQ(empty.GetCount(), 0);
}

// The real status manager behind a context that lets one status vanish between the query of
// the plan's keys and the read of its row, as when another user deletes it meanwhile.
class VanishingStatusContext : public ZTUnknown {
public:
    VanishingStatusContext(ZTUnknown *model, IStaMgr *real) : m_model(model), m_statuses(real, this) {}
    int32_t GetClassId() const override { return 1; }
    int32_t HashValue() const override { return 1; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override {
        if (id == IStaMgr::kInterfaceId) {
            m_statuses.AddRef();
            return &m_statuses;
        }
        return m_model->QueryInterface(id);
    }

private:
    class Statuses : public IStaMgr {
    public:
        Statuses(IStaMgr *real, ZTUnknown *owner) : m_real(real), m_owner(owner) {}
        int32_t GetClassId() const override { return IStaMgr::kInterfaceId; }
        int32_t HashValue() const override { return IStaMgr::kInterfaceId; }
        ZTObject *Clone() const override { return nullptr; }
        ZTUnknown *QueryInterface(int32_t id) override { return m_owner->QueryInterface(id); }
        int32_t LoadKeysByAbp(const abpKeyObj &plan, ZTObjArr &keys) override {
            return m_real->LoadKeysByAbp(plan, keys);
        }
        int32_t LoadByAbpType(int16_t planType, ZTObjArr &rows) override {
            return m_real->LoadByAbpType(planType, rows);
        }
        int32_t LoadAll(ZTObjArr &rows) override { return m_real->LoadAll(rows); }
        int32_t LoadByAbp(const abpKeyObj &plan, ZTObjArr &rows) override { return m_real->LoadByAbp(plan, rows); }
        int32_t LoadByObject(int32_t object, int16_t type, int32_t variant, staData &row) override {
            return m_real->LoadByObject(object, type, variant, row);
        }
        int32_t LoadByKey(const staKeyObj &key, staData &row) override {
            if (key.stakeys == 8103)
                return m_real->LoadByKey(staKeyObj(8199), row); // not in the database
            return m_real->LoadByKey(key, row);
        }
        int32_t FindPreviousStatus(const staKeyObj &key, staKeyObj &previous) override {
            return m_real->FindPreviousStatus(key, previous);
        }

    private:
        IStaMgr *m_real;
        ZTUnknown *m_owner;
    };

    ZTUnknown *m_model;
    Statuses m_statuses;
};

TEST_F(WorkflowStatusDemoTest, PlanStatusGoneBetweenTheReadsIsLeftOut) {
    ZTUnknown *found = model->QueryInterface(IStaMgr::kInterfaceId);
    auto *real = dynamic_cast<IStaMgr *>(found);
    ASSERT_NE(real, nullptr);
    found->Release();
    VanishingStatusContext context(model, real);
    ZTObjArr plan;
    // The code of the key query; the statuses that could be read, each once.
    ASSERT_EQ(LoadPlanStatuses(&context, abpKeyObj(8100201), plan), 0) << log.All();
    EXPECT_EQ(OwnStatuses(plan), (std::vector<std::pair<int, int>>{{8102, 10}, {8101, 30}}));
    EXPECT_EQ(plan.GetCount(), 2);
}

TEST_F(WorkflowStatusDemoTest, JobSettingsOfAStatus) {
    struct Case {
        int16_t jobType;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {0, {8100101, 8100102, 8100103}},
        {11, {8100101, 8100103}},
        {21, {8100102}},
        {99, {}},
    };
    for (const Case &c : cases) {
        ZTObjArr keys;
        keys.Add(jseKeyObj(1)); // emptied first
        EXPECT_EQ(LoadStatusJobSettings(model, staKeyObj(8101), keys, c.jobType), 0) << log.All();
        EXPECT_EQ(JseKeys(keys), c.expected) << c.jobType;
    }
    ZTObjArr keys;
    EXPECT_EQ(LoadStatusJobSettings(model, staKeyObj(8102), keys, 0), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

// An assignment to a job setting that is gone: the setting is of no job type.
TEST_F(WorkflowStatusWriteTest, AssignedSettingThatIsGone) {
    Sql("INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (8104, 8100101);"
        "INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (8104, 8199998);");
    ZTObjArr keys;
    EXPECT_EQ(LoadStatusJobSettings(model, staKeyObj(8104), keys, 11), 0);
    EXPECT_EQ(JseKeys(keys), (std::vector<int32_t>{8100101}));
    // Without loading, the missing setting is not noticed.
    EXPECT_EQ(LoadStatusJobSettings(model, staKeyObj(8104), keys, 0), 0);
    EXPECT_EQ(JseKeys(keys), (std::vector<int32_t>{8100101, 8199998}));
}

} // namespace workflow_status_demo_test
