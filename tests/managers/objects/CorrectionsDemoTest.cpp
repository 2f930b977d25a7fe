// Corrections of the demo database: setting them done and changing their rows with the server's
// time and the logged-in user (the real session, and a clock of the test's own that can fail),
// deleting and undeleting, copies, the selector over the correction store, and the open marks
// counted per document and variant.
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "db/ClassKeyObj.h"
#include "managers/impl/ICorrectionMgr.h"
#include "managers/impl/DocStatisticData.h"
#include "managers/impl/IDataBaseMgr.h"
#include "managers/objects/CorrectionSelector.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/objects/Correction.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/session/DataBaseMgrImpl.h"
#include "managers/sql/DocCorrCounterArr.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace corrections_demo_test {

using demosession::S;

constexpr int32_t kPage = 8300060, kBase = 8300100, kNorth = 8300101;
const std::vector<int32_t> kMarks = {8300500, 8300501, 8300502, 8300503, 8300504, 8300505, 8300510, 8300511, 8300512};

ZTDatum At(int32_t hour, int32_t minute = 0) {
    ZTDatum d;
    EXPECT_EQ(d.SetFromTm(126, 2, 17, hour, minute, 0), 0);
    return d;
}

// The session manager with the test's clock: the server time it reports, or a failure of the
// n-th query (counted from 1).
class ClockSession : public DataBaseMgrImpl {
public:
    ClockSession() : DataBaseMgrImpl(nullptr) {}
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    int32_t GetServerDateTime(ZTDatum &out) override {
        if (++queries == failAt) {
            out.SetNull();
            return failure;
        }
        out.Assign(now);
        return 0;
    }
    void GetUserName(ZTWString &out) override { out = ZTWString(u"PROOFREADER"); }

    ZTDatum now = At(15, 30);
    int32_t queries = 0;
    int32_t failAt = 0;
    int32_t failure = 0x70021;
};

// Everything as the object model answers it, but the session manager is the clock.
class ClockContext : public ZTUnknown {
public:
    explicit ClockContext(ZTUnknown *model) : m_model(model) {}
    int32_t GetClassId() const override { return 1; }
    int32_t HashValue() const override { return 1; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override {
        if (id == IDataBaseMgr::kInterfaceId) {
            clock.AddRef();
            return &clock;
        }
        return m_model->QueryInterface(id);
    }

    ClockSession clock;

private:
    ZTUnknown *m_model;
};

// The correction manager as far as it answers from its store; loading, creating and storing
// come with the managers of documents.
class StoreCorrectionMgr : public ICorrectionMgr {
public:
    explicit StoreCorrectionMgr(ZTUnknown *model) : m_model(model) {}
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return m_model->QueryInterface(id); }

    Correction *GetCorrection(const korKeyObj &key) override {
        return dynamic_cast<Correction *>(ObjectMgr(m_model, Correction::kStoreId).Find(key));
    }
    int32_t SelectCorrections(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) override {
        return ObjectMgr(m_model, Correction::kStoreId).Select(selector, keys, sort);
    }

private:
    ZTUnknown *m_model;
};

class CorrectionsDemoTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        model = doubles->model;
        ClientKorMgr marks(model);
        for (int32_t key : kMarks) {
            korData row;
            ASSERT_EQ(marks.LoadByKey(korKeyObj(key, key == 8300504 ? 8300999 : 0), row), 0) << log.All();
            ASSERT_EQ(row.korkeyi, key);
            rows.push_back(row);
        }
    }

    const korData &Row(int32_t key) const {
        for (const korData &row : rows)
            if (row.korkeyi == key)
                return row;
        return rows.front();
    }

    // The corrections in the correction store, as the correction manager keeps them.
    void Store() {
        ObjectMgr store(model, Correction::kStoreId);
        ASSERT_TRUE(store.IsAttached());
        for (const korData &row : rows) {
            auto *mark = new Correction(model, row);
            ASSERT_EQ(store.Add(mark->GetKey(), mark), 0);
        }
    }

    Correction *Stored(int32_t key) {
        ObjectMgr store(model, Correction::kStoreId);
        return dynamic_cast<Correction *>(store.Find(korKeyObj(key, key == 8300504 ? 8300999 : 0)));
    }

    std::vector<int32_t> Selected(const CorrectionSelector &selector) {
        ObjectMgr store(model, Correction::kStoreId);
        ZTObjArr keys;
        EXPECT_EQ(store.Select(selector, keys, 1), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const auto *mark = dynamic_cast<const Correction *>(store.Find(*keys.GetAt(i))))
                out.push_back(mark->GetData().korkeyi);
        return out;
    }

    ZTUnknown *model = nullptr;
    std::vector<korData> rows;
};

TEST_F(CorrectionsDemoTest, DoneWithTheServersTimeAndTheLoggedInUser) {
    ZTWString user;
    DataBaseMgr(model).GetUserName(user);
    ASSERT_FALSE(user.IsEmpty());

    Correction mark(model, Row(8300500));
    EXPECT_EQ(mark.IsDone(), 0);
    EXPECT_TRUE(mark.GetChangeDate().IsNull());
    ASSERT_EQ(mark.SetDone(1), 0) << log.All();
    EXPECT_EQ(mark.IsDone(), 1);
    EXPECT_FALSE(mark.GetChangeDate().IsNull());
    EXPECT_FALSE(mark.GetDoneDate().IsNull());
    EXPECT_EQ(S(mark.GetDoneUser()), S(user));
    EXPECT_EQ(mark.GetState(), 2);

    // Done again: nothing to do, the change time stays.
    const ZTDatum changed = mark.GetChangeDate();
    mark.State().SetState(1);
    EXPECT_EQ(mark.SetDone(1), 0);
    EXPECT_EQ(mark.GetChangeDate().Compare(changed), 0);
    EXPECT_EQ(mark.GetState(), 1);

    // Open again: who and when are cleared.
    ASSERT_EQ(mark.SetDone(0), 0);
    EXPECT_EQ(mark.IsDone(), 0);
    EXPECT_TRUE(mark.GetDoneDate().IsNull());
    EXPECT_TRUE(mark.GetDoneUser().IsEmpty());
    EXPECT_EQ(mark.GetState(), 2);

    // The mark done by the reviewer in the database reads as such.
    const Correction done(model, Row(8300503));
    EXPECT_EQ(done.IsDone(), 1);
    EXPECT_EQ(S(done.GetDoneUser()), "REVIEWER");
    EXPECT_FALSE(done.GetDoneDate().IsNull());
}

TEST_F(CorrectionsDemoTest, SetDoneStopsAtAFailedTimeQuery) {
    struct Case {
        const char *what;
        int32_t start, done, failAt;
        int32_t rc, isDone, state;
        bool changeTime, doneTime;
    };
    const Case cases[] = {
        {"set done", 8300500, 1, 0, 0, 1, 2, true, true},
        {"first query fails", 8300500, 1, 1, 0x70021, 0, 1, false, false},
        // The change time is already written when the second query fails.
        {"second query fails", 8300500, 1, 2, 0x70021, 0, 1, true, false},
        {"set open", 8300503, 0, 0, 0, 0, 2, true, false},
        {"set open, query fails", 8300503, 0, 1, 0x70021, 1, 1, false, false},
        {"any non-zero sets done", 8300500, 7, 0, 0, 1, 2, true, true},
    };
    for (const Case &c : cases) {
        ClockContext context(model);
        context.clock.failAt = c.failAt;
        Correction mark(&context, Row(c.start));
        const ZTDatum doneBefore = mark.GetDoneDate();
        EXPECT_EQ(mark.SetDone(c.done), c.rc) << c.what;
        EXPECT_EQ(mark.IsDone(), c.isDone) << c.what;
        EXPECT_EQ(mark.GetState(), c.state) << c.what;
        EXPECT_EQ(mark.GetChangeDate().Compare(At(15, 30)) == 0, c.changeTime) << c.what;
        if (c.isDone && c.rc == 0) {
            EXPECT_EQ(mark.GetDoneDate().Compare(At(15, 30)), 0) << c.what;
            EXPECT_EQ(S(mark.GetDoneUser()), "PROOFREADER") << c.what;
        } else if (c.isDone) {
            EXPECT_EQ(mark.GetDoneDate().Compare(doneBefore), 0) << c.what;
            EXPECT_EQ(S(mark.GetDoneUser()), "REVIEWER") << c.what;
        } else {
            EXPECT_EQ(mark.GetDoneDate().IsNull(), c.rc == 0 || c.start == 8300500) << c.what;
        }
        EXPECT_EQ(mark.GetDoneDate().Compare(At(15, 30)) == 0, c.doneTime) << c.what;
    }
}

TEST_F(CorrectionsDemoTest, SetDataStampsChangesAndFollowsTheDoneFlag) {
    struct Case {
        const char *what;
        int32_t start;
        int16_t done;
        const char16_t *text;
        int32_t failAt;
        int32_t rc, state, queries;
        bool stamped;
        const char *user;
        // What the correction holds afterwards.
        const char16_t *heldText;
        int16_t heldDone;
    };
    const Case cases[] = {
        // An equal row asks for nothing.
        {"equal row", 8300500, 0, u"Layer typo", 0, 0, 1, 0, false, "", u"Layer typo", 0},
        {"text changed", 8300500, 0, u"Layer typo fixed", 0, 0, 2, 1, true, "", u"Layer typo fixed", 0},
        {"now done", 8300500, 1, u"Layer typo", 0, 0, 2, 2, true, "PROOFREADER", u"Layer typo", 1},
        {"now open", 8300503, 0, u"Layer done", 0, 0, 2, 1, true, "", u"Layer done", 0},
        // Without the time the row is not taken and the caller is told: a change held unmarked
        // would never be saved.
        {"time fails", 8300500, 0, u"Layer typo fixed", 1, 0x70021, 1, 1, false, "", u"Layer typo", 0},
        {"done time fails", 8300500, 1, u"Layer typo", 2, 0x70021, 1, 2, false, "", u"Layer typo", 0},
    };
    for (const Case &c : cases) {
        ClockContext context(model);
        context.clock.failAt = c.failAt;
        Correction mark(&context, Row(c.start));
        korData row = Row(c.start);
        row.korflfs = c.done;
        row.korbezc = ZTWString(c.text);
        EXPECT_EQ(mark.SetData(row), c.rc) << c.what;
        EXPECT_EQ(context.clock.queries, c.queries) << c.what;
        EXPECT_EQ(mark.GetState(), c.state) << c.what;
        EXPECT_EQ(S(mark.GetData().korbezc), S(ZTWString(c.heldText))) << c.what;
        EXPECT_EQ(mark.IsDone(), c.heldDone) << c.what;
        EXPECT_EQ(mark.GetChangeDate().Compare(At(15, 30)) == 0, c.stamped) << c.what;
        EXPECT_EQ(S(mark.GetDoneUser()), c.user) << c.what;
        if (c.heldDone == 0) {
            EXPECT_TRUE(mark.GetDoneDate().IsNull()) << c.what;
        }
    }
}

TEST_F(CorrectionsDemoTest, UndeletingAfterTwoDeletionsRestoresTheStateBeforeThem) {
    ClockContext context(model);
    Correction mark(&context, Row(8300501));
    ASSERT_EQ(mark.SetDone(1), 0);
    ASSERT_EQ(mark.GetState(), 2);
    mark.SetDeleted(1);
    EXPECT_EQ(mark.GetState(), 4);
    // A second mark (an undo step run twice) must not make the deletion permanent.
    mark.SetDeleted(1);
    EXPECT_EQ(mark.GetState(), 4);
    mark.SetDeleted(0);
    EXPECT_EQ(mark.GetState(), 2);

    // A new mark deleted ends in 4 too and comes back as new.
    Correction fresh(&context, Row(8300502));
    fresh.State().SetState(3);
    fresh.SetDeleted(1);
    EXPECT_EQ(fresh.GetState(), 4);
    fresh.SetDeleted(0);
    EXPECT_EQ(fresh.GetState(), 3);

    // A copy takes the placed flag and the state, not what the original's undo keeps.
    mark.SetPlaced(1);
    mark.SetDeleted(1);
    mark.AddRef();
    std::unique_ptr<Correction> copy(static_cast<Correction *>(mark.Clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetCount(), 0);
    EXPECT_EQ(copy->IsPlaced(), 1);
    EXPECT_EQ(copy->GetState(), 4);
    EXPECT_EQ(copy->IsDone(), 1);
    copy->SetDeleted(0);
    EXPECT_EQ(copy->GetState(), 0);
    mark.SetDeleted(0);
    EXPECT_EQ(mark.GetState(), 2);
    mark.Release();
}

TEST_F(CorrectionsDemoTest, MarkKindsAndVariants) {
    struct Case {
        int16_t kind;
        int32_t variant;
        bool text, all;
    };
    const Case cases[] = {
        {1, 0, false, true},      {2, kBase, false, false}, {3, 0, false, true},
        {4, kNorth, true, false}, {5, 0, true, true},       {6, 0, false, true},
    };
    for (const Case &c : cases) {
        korData row = Row(8300500);
        row.korsyms = c.kind;
        row.korvarkeyi = c.variant;
        const Correction mark(model, row);
        EXPECT_EQ(mark.IsTextMark(), c.text) << c.kind;
        EXPECT_EQ(mark.IsForAllVariants(), c.all) << c.kind;
        EXPECT_EQ(mark.GetKey().korkeyi, 8300500);
        EXPECT_EQ(mark.HashValue(), 8300500);
    }
}

TEST_F(CorrectionsDemoTest, SelectorPicksPageAndComponentMarksFromTheStore) {
    Store();
    // Page marks of the variant or of all variants, by mark number, then key.
    EXPECT_EQ(Selected(CorrectionSelector(dvaKeyObj(kPage), kavKeyObj(kNorth))),
              (std::vector<int32_t>{8300501, 8300500, 8300505, 8300503, 8300504}));
    EXPECT_EQ(Selected(CorrectionSelector(dvaKeyObj(kPage), kavKeyObj(kBase))),
              (std::vector<int32_t>{8300500, 8300505, 8300502, 8300503, 8300504}));

    // Component marks: a key of the list in the element's variant or in none.
    ZTObjArr components;
    components.Add(komKeyObj(8300402, kNorth));
    components.Add(komKeyObj(8300401, 0));
    EXPECT_EQ(Selected(CorrectionSelector(proKeyObj(8300002, kNorth), components)),
              (std::vector<int32_t>{8300510, 8300511}));
    ZTObjArr baseOnly;
    baseOnly.Add(komKeyObj(8300402, kBase));
    EXPECT_TRUE(Selected(CorrectionSelector(proKeyObj(8300002, kNorth), baseOnly)).empty());
    // A component list never gives page marks, whatever their keys.
    ZTObjArr pageKeys;
    pageKeys.Add(komKeyObj(kPage, 0));
    EXPECT_TRUE(Selected(CorrectionSelector(proKeyObj(8300002, 0), pageKeys)).empty());

    // Without page and components: every mark that is not deleted.
    Stored(8300500)->SetDeleted(1);
    CorrectionSelector all(dvaKeyObj(0), kavKeyObj(0));
    EXPECT_EQ(Selected(all),
              (std::vector<int32_t>{8300501, 8300510, 8300512, 8300505, 8300511, 8300502, 8300503, 8300504}));
    all.SetIncludeDeleted(1);
    EXPECT_EQ(Selected(all).size(), kMarks.size());
    EXPECT_EQ(Selected(CorrectionSelector(dvaKeyObj(kPage), kavKeyObj(kBase))),
              (std::vector<int32_t>{8300505, 8300502, 8300503, 8300504}));
}

TEST_F(CorrectionsDemoTest, TheCorrectionManagerSelectsAndHandsOutStoredMarks) {
    Store();
    if (factory->GetRegistry())
        factory->GetRegistry()->Remove(ClassKeyObj(ICorrectionMgr::kInterfaceId));
    ASSERT_EQ(factory->RegisterManager(ICorrectionMgr::kInterfaceId, new StoreCorrectionMgr(model)), 0);

    CorrectionMgr corrections(model);
    ZTObjArr keys;
    ASSERT_EQ(corrections.SelectCorrections(CorrectionSelector(dvaKeyObj(kPage), kavKeyObj(kNorth)), keys, 1), 0);
    std::vector<int32_t> found;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (Correction *mark = corrections.GetCorrection(*static_cast<const korKeyObj *>(keys.GetAt(i))))
            found.push_back(mark->GetData().korkeyi);
    EXPECT_EQ(found, (std::vector<int32_t>{8300501, 8300500, 8300505, 8300503, 8300504}));

    // A mark set done through the manager's object is the one the store holds.
    Correction *mark = corrections.GetCorrection(korKeyObj(8300505, 0));
    ASSERT_NE(mark, nullptr);
    ASSERT_EQ(mark->SetDone(1), 0);
    EXPECT_EQ(Stored(8300505)->IsDone(), 1);
    EXPECT_EQ(Stored(8300505)->GetState(), 2);
    EXPECT_EQ(corrections.GetCorrection(korKeyObj(8300599, 0)), nullptr);
}

TEST_F(CorrectionsDemoTest, OpenMarksCountedPerDocumentVariantAndKind) {
    ZTObjArr documents;
    documents.Add(dokKeyObj(8300050, kBase));
    documents.Add(dokKeyObj(8300050, kNorth));
    DocCorrCounterArr counts;
    ASSERT_EQ(ClientKorMgr(model).LoadDocMarkCounts(documents, counts), 0) << log.All();
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> found;
    for (int32_t i = 0; i < counts.GetCount(); ++i)
        found.insert({counts[i].document.dokkeyi, counts[i].document.dokkavkeyi, counts[i].symbol, counts[i].count});
    // Done marks and marks of a status data set are not counted; marks of all variants count
    // in both.
    const std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> expected = {
        {8300050, kBase, 1, 1},  {8300050, kBase, 4, 1},  {8300050, kBase, 5, 1},
        {8300050, kNorth, 1, 2}, {8300050, kNorth, 5, 1},
    };
    EXPECT_EQ(found, expected);
    EXPECT_EQ(counts.GetCount(), int32_t(expected.size()));
}

// Grown counter arrays and new statistics records hold nothing until they are filled, also
// after a filled array was cut back and grown again.
TEST_F(CorrectionsDemoTest, CounterRecordsStartEmpty) {
    ZTObjArr documents;
    documents.Add(dokKeyObj(8300050, kNorth));
    DocCorrCounterArr counts;
    ASSERT_EQ(ClientKorMgr(model).LoadDocMarkCounts(documents, counts), 0) << log.All();
    ASSERT_EQ(counts.GetCount(), 2);
    counts.SetSize(0);
    counts.SetSize(3);
    for (int32_t i = 0; i < counts.GetCount(); ++i) {
        EXPECT_EQ(counts[i].document.dokkeyi, 0) << i;
        EXPECT_EQ(counts[i].document.dokkavkeyi, 0) << i;
        EXPECT_EQ(counts[i].symbol, 0) << i;
        EXPECT_EQ(counts[i].count, 0) << i;
    }

    const DocStatisticData statistics;
    const int32_t values[] = {statistics.document.dokkeyi,
                              statistics.document.dokkavkeyi,
                              statistics.firstPage,
                              statistics.lastPage,
                              statistics.assetComponents,
                              statistics.assignedAssets,
                              statistics.elementsWithoutAssets,
                              statistics.elementsWithAssets,
                              statistics.assetsWithoutPlaceholderFlag,
                              statistics.assetsWithPlaceholderFlag,
                              statistics.placeholderPercentage};
    for (int32_t value : values)
        EXPECT_EQ(value, 0);
}

} // namespace corrections_demo_test
