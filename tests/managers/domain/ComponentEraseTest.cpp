// Deleting components on the demo database: marking and undeleting in the cache, erasing one
// row or a whole component with every dependent row through the component eraser, the caches
// that follow an erase, and erases that fail or have no session, which change nothing.
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bvwData.h"
#include "datamodel/gkoData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "managers/domain/components/ComponentEraserImpl.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientGkoMgr.h"
#include "managers/proxies/ComponentEraser.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace component_erase_test {

constexpr int32_t kBase = 13800011;
constexpr int32_t kNorth = 13800012;
constexpr int32_t kWest = 13800013;
constexpr int32_t kPlum = 13800101;
constexpr int32_t kText = 13800201;   // local: rows in base and north
constexpr int32_t kSingle = 13800202; // global, dependants in base and north
constexpr int32_t kGroup = 13800203;
constexpr int32_t kBadge = 13800205;
constexpr int32_t kFrame = 13800206;
constexpr int32_t kNote = 13800207;
constexpr int32_t kArticle = 13800501;
constexpr int32_t kImage = 13800901;

std::string N(int32_t value) {
    return std::to_string(value);
}

// A where clause and the sorted variant column values of the rows it picks.
struct Stored {
    const char *table;
    std::string where;
    const char *variantColumn;
};

class ComponentEraseTest : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        if (HasFatalFailure())
            return;
        for (int32_t variant : {kBase, kNorth, kWest})
            CacheElement(kPlum, variant);
    }

    std::string Variants(const Stored &s) {
        return Text(std::string("SELECT group_concat(v, ',') FROM (SELECT ") + s.variantColumn + " AS v FROM " +
                    s.table + " WHERE " + s.where + " ORDER BY v)");
    }
    // The stored areas of the demo components, which the area shares name.
    static std::string AreasOf(int32_t component) {
        if (component == kText)
            return N(13800301) + "," + N(13800302);
        return component == kSingle ? N(13800303) + "," + N(13800304) : "0";
    }
    // Every dependent row of a component, table by table.
    std::vector<Stored> RowsOf(int32_t component) {
        const std::string k = N(component);
        return {
            {"kom", "komkeyi = " + k, "komkavkeyi"},
            {"blo", "bloobjkeyi = " + k + " AND blotyps = 2", "blokavkeyi"},
            {"thn", "thnobjkeyi = " + k + " AND thntyps = 5", "thnkavkeyi"},
            {"bvw", "bvwobjkeyi = " + k + " AND bvwtyps = 0", "bvwkavkeyi"},
            {"srf", "srfkomkeyi = " + k, "srfkavkeyi"},
            {"spz", "spzsrfkeyi IN (" + AreasOf(component) + ")", "spzkavkeyi"},
            {"gko", "gkokomkeyi = " + k, "gkokavkeyi"},
            {"kaz", "kazkomkeyi = " + k, "kazkavkeyi"},
            {"tcz", "(tcztobkeyi = " + k + " OR tczcobkeyi = " + k + ") AND tcztyps = 180", "tczvarkeyi"},
        };
    }
    void Refuse(int32_t component) {
        Sql("CREATE TRIGGER refuse_" + N(component) + " BEFORE DELETE ON kom WHEN OLD.komkeyi = " + N(component) +
            " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
    ComponentEraserImpl *Eraser() { return MadeManager<ComponentEraserImpl>(IComponentEraser::kInterfaceId); }
    bool ArticleAssignmentCached(int32_t component) {
        return ObjectMgr(model, 4709).Find(kazKeyObj(component, kArticle, 0)) != nullptr;
    }
};

TEST_F(ComponentEraseTest, ErasingOneOfTwoRowsLeavesTheOtherRowAndTheArticleAssignment) {
    CacheComponent(kText, kBase);
    CacheComponent(kText, kNorth);
    ASSERT_NE(Eraser(), nullptr);
    const std::vector<Stored> rows = RowsOf(kText);
    for (const Stored &s : rows)
        ASSERT_EQ(Variants(s), s.table == std::string("kaz") ? "0" : N(kBase) + "," + N(kNorth)) << s.table;

    ClientComponentMgr proxy(factory);
    ASSERT_EQ(proxy.DeleteComponent(komKeyObj(kText, kBase), 1), 0) << log.All();
    // The base row and what hangs on it are gone; the north row keeps its own, and the article
    // assignment, which belongs to the component as a whole, stays.
    for (const Stored &s : rows)
        EXPECT_EQ(Variants(s), s.table == std::string("kaz") ? "0" : N(kNorth)) << s.table;
    EXPECT_EQ(Eraser()->GetErasedRowCount(), 8);
    EXPECT_EQ(proxy.FindComponent(komKeyObj(kText, kBase), 1), nullptr);
    EXPECT_NE(proxy.FindComponent(komKeyObj(kText, kNorth), 0), nullptr);
    EXPECT_TRUE(ArticleAssignmentCached(kText));
    EXPECT_EQ(ObjectMgr(model, 4701).Find(bvwKeyObj(kText, 0, kBase, kImage)), nullptr);
    EXPECT_NE(ObjectMgr(model, 4701).Find(bvwKeyObj(kText, 0, kNorth, kImage)), nullptr);

    // The last row takes the whole component with it.
    ASSERT_EQ(proxy.DeleteComponent(komKeyObj(kText, kNorth), 1), 0) << log.All();
    for (const Stored &s : rows)
        EXPECT_EQ(Variants(s), "") << s.table;
    EXPECT_EQ(Eraser()->GetErasedRowCount(), 9);
    EXPECT_EQ(proxy.FindComponent(komKeyObj(kText, kNorth), 1), nullptr);
    EXPECT_FALSE(ArticleAssignmentCached(kText));
}

TEST_F(ComponentEraseTest, ErasingTheOnlyRowErasesTheDependantsOfEveryVariant) {
    CacheComponent(kSingle, 0);
    CacheComponent(kGroup, 0);
    const int groupRows = Count("tcz WHERE tczcobkeyi = " + N(kGroup));
    ClientComponentMgr proxy(factory);
    ASSERT_EQ(proxy.DeleteComponent(komKeyObj(kSingle, 0), 1), 0) << log.All();

    for (const Stored &s : RowsOf(kSingle))
        EXPECT_EQ(Variants(s), "") << s.table;
    // Assignments of another type and the rows of other components stay.
    EXPECT_EQ(Count("tcz WHERE tczcobkeyi = " + N(kSingle) + " AND tcztyps = 181"), 1);
    EXPECT_EQ(Count("tcz WHERE tczcobkeyi = " + N(kGroup)), groupRows - 1);
    EXPECT_EQ(Count("blo WHERE bloobjkeyi = " + N(kGroup)), 1);
    EXPECT_EQ(Count("gko WHERE gkokomkeyi = " + N(kGroup)), 1);
    EXPECT_EQ(proxy.FindComponent(komKeyObj(kSingle, 0), 1), nullptr);
    EXPECT_NE(proxy.FindComponent(komKeyObj(kGroup, 0), 0), nullptr);
    EXPECT_FALSE(ArticleAssignmentCached(kSingle));
}

TEST_F(ComponentEraseTest, EraserOnAKeyWithoutRowsErasesNothingElse) {
    ASSERT_NE(Eraser(), nullptr);
    const int before = Count("kom WHERE komkeyi BETWEEN 13800000 AND 13899999");
    const int blobs = Count("blo WHERE bloobjkeyi BETWEEN 13800000 AND 13899999");
    ComponentEraser eraser(factory);
    EXPECT_EQ(eraser.EraseComponentVariant(komKeyObj(13800299, kBase)), 0) << log.All();
    EXPECT_EQ(eraser.EraseComponent(13800298), 0) << log.All();
    EXPECT_EQ(Eraser()->GetErasedRowCount(), 0);
    EXPECT_EQ(Count("kom WHERE komkeyi BETWEEN 13800000 AND 13899999"), before);
    EXPECT_EQ(Count("blo WHERE bloobjkeyi BETWEEN 13800000 AND 13899999"), blobs);
}

TEST_F(ComponentEraseTest, AFailingStatementLeavesTheComponentWhole) {
    struct Case {
        const char *name;
        int32_t component;
        int32_t variant;
    };
    for (const Case &c : {Case{"whole component", kSingle, 0}, Case{"one variant row", kText, kBase}}) {
        CacheComponent(c.component, c.variant);
        std::vector<std::string> before;
        for (const Stored &s : RowsOf(c.component))
            before.push_back(Variants(s));
        // The component row itself comes late in the list: everything before it must come back.
        Refuse(c.component);
        EXPECT_NE(ClientComponentMgr(factory).DeleteComponent(komKeyObj(c.component, c.variant), 1), 0) << c.name;
        const std::vector<Stored> rows = RowsOf(c.component);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(Variants(rows[i]), before[i]) << c.name << " " << rows[i].table;
        EXPECT_NE(ClientComponentMgr(factory).FindComponent(komKeyObj(c.component, c.variant), 0), nullptr) << c.name;
        EXPECT_EQ(Eraser()->GetErasedRowCount(), 0) << c.name;
    }
}

TEST_F(ComponentEraseTest, DeletingAListStopsAtTheFirstFailingErase) {
    for (int32_t component : {kBadge, kFrame, kNote})
        CacheComponent(component, 0);
    ClientComponentMgr proxy(factory);

    // A list holding anything but component keys deletes nothing.
    ZTObjArr mixed;
    ASSERT_EQ(mixed.Add(komKeyObj(kBadge, 0)), 0);
    ASSERT_EQ(mixed.Add(proKeyObj(kPlum, kBase)), 0);
    EXPECT_EQ(proxy.DeleteComponents(mixed, 0), ZTErr::DAT_INVAL);
    EXPECT_NE(proxy.FindComponent(komKeyObj(kBadge, 0), 0), nullptr);

    Refuse(kFrame);
    ZTObjArr keys;
    for (int32_t component : {kBadge, kFrame, kNote})
        ASSERT_EQ(keys.Add(komKeyObj(component, 0)), 0);
    EXPECT_NE(proxy.DeleteComponents(keys, 1), 0);
    struct Case {
        int32_t component;
        int rows; // kom, blo and gko rows each
        bool cached;
    };
    for (const Case &c : {Case{kBadge, 0, false}, Case{kFrame, 1, true}, Case{kNote, 1, true}}) {
        EXPECT_EQ(Count("kom WHERE komkeyi = " + N(c.component)), c.rows) << c.component;
        EXPECT_EQ(Count("blo WHERE bloobjkeyi = " + N(c.component)), c.rows) << c.component;
        EXPECT_EQ(Count("gko WHERE gkokomkeyi = " + N(c.component)), c.rows) << c.component;
        EXPECT_EQ(proxy.FindComponent(komKeyObj(c.component, 0), 0) != nullptr, c.cached) << c.component;
    }
}

TEST_F(ComponentEraseTest, MarkingAndUndeletingRestoresTheEarlierState) {
    CacheComponent(kBadge, 0);
    ClientComponentMgr proxy(factory);
    const komKeyObj key(kBadge, 0);
    LComponent *component = proxy.FindComponent(key, 0);
    ASSERT_NE(component, nullptr);
    for (int32_t earlier : {1, 2, 3}) {
        component->State().SetState(earlier);
        ASSERT_EQ(proxy.DeleteComponent(key, 0), 0);
        EXPECT_EQ(proxy.FindComponent(key, 0), nullptr) << earlier;
        ASSERT_EQ(proxy.FindComponent(key, 1), component) << earlier;
        EXPECT_EQ(component->GetState(), 4) << earlier;
        // Marked, the row is not found: neither a second mark nor an erase touches it.
        EXPECT_EQ(proxy.DeleteComponent(key, 0), 0);
        EXPECT_EQ(proxy.DeleteComponent(key, 1), 0);
        EXPECT_EQ(Count("kom WHERE komkeyi = " + N(kBadge)), 1) << earlier;
        EXPECT_EQ(proxy.UndeleteComponent(key), 0);
        EXPECT_EQ(component->GetState(), earlier);
        EXPECT_EQ(proxy.FindComponent(key, 0), component) << earlier;
    }
    // Keys that are not cached: nothing happens, and nothing is reported.
    EXPECT_EQ(proxy.DeleteComponent(komKeyObj(kNote, 0), 1), 0);
    EXPECT_EQ(proxy.UndeleteComponent(komKeyObj(kNote, 0)), 0);
    EXPECT_EQ(Count("kom WHERE komkeyi = " + N(kNote)), 1);
}

// An erase inside a caller's transaction: until it ends the row is hidden as a marked one; a
// rollback brings the database rows back and leaves the component, its image uses, article
// assignment and z-order entries cached as they were; a commit takes them out of the caches.
TEST_F(ComponentEraseTest, AnEraseInACallersTransactionFollowsItsOutcome) {
    CacheComponent(kText, kBase);
    CacheComponent(kText, kNorth);
    ZTObjArr componentKeys, orders;
    ASSERT_EQ(componentKeys.Add(komKeyObj(kText, 0)), 0);
    ASSERT_EQ(ClientGkoMgr(model).LoadByComponentsAllVariants(componentKeys, orders), 0) << log.All();
    ASSERT_GT(orders.GetCount(), 0);
    for (int32_t i = 0; i < orders.GetCount(); ++i)
        ASSERT_EQ(components->AddComponentZOrder(*static_cast<const gkoData *>(orders.GetAt(i))), 0);
    ClientComponentMgr proxy(factory);
    const komKeyObj key(kText, kBase);
    LComponent *cached = proxy.FindComponent(key, 0);
    ASSERT_NE(cached, nullptr);
    const int32_t state = cached->GetState();
    ASSERT_NE(components->FindComponentZOrder(kText, kBase), nullptr);
    const std::vector<Stored> rows = RowsOf(kText);
    std::vector<std::string> stored;
    for (const Stored &r : rows)
        stored.push_back(Variants(r));

    DataBaseMgr session(factory);
    for (int32_t rollback : {1, 0}) {
        SCOPED_TRACE(rollback ? "rolled back" : "committed");
        DBTransaction *outer = session.BeginTransaction();
        ASSERT_NE(outer, nullptr);
        ASSERT_TRUE(outer->HasBegun());
        ASSERT_EQ(proxy.DeleteComponent(key, 1), 0) << log.All();
        EXPECT_EQ(proxy.FindComponent(key, 0), nullptr);
        EXPECT_EQ(proxy.FindComponent(key, 1), cached);
        ASSERT_EQ(session.EndTransaction(outer, rollback), 0);

        if (rollback) {
            for (size_t i = 0; i < rows.size(); ++i)
                EXPECT_EQ(Variants(rows[i]), stored[i]) << rows[i].table;
            EXPECT_EQ(proxy.FindComponent(key, 0), cached);
            EXPECT_EQ(cached->GetState(), state);
            EXPECT_NE(components->FindComponentZOrder(kText, kBase), nullptr);
            EXPECT_NE(ObjectMgr(model, 4701).Find(bvwKeyObj(kText, 0, kBase, kImage)), nullptr);
        } else {
            EXPECT_EQ(Variants(rows[0]), N(kNorth));
            EXPECT_EQ(proxy.FindComponent(key, 1), nullptr);
            EXPECT_EQ(components->FindComponentZOrder(kText, kBase), nullptr);
            EXPECT_EQ(ObjectMgr(model, 4701).Find(bvwKeyObj(kText, 0, kBase, kImage)), nullptr);
        }
        EXPECT_NE(proxy.FindComponent(komKeyObj(kText, kNorth), 0), nullptr);
        EXPECT_NE(components->FindComponentZOrder(kText, kNorth), nullptr);
        EXPECT_TRUE(ArticleAssignmentCached(kText));
    }
}

// A registry without an open session: the eraser does nothing and says so.
class ComponentEraserWithoutSessionTest : public demosession::DemoSession {};

TEST_F(ComponentEraserWithoutSessionTest, ReportsThatNothingWasErased) {
    ComponentEraserImpl eraser(factory);
    EXPECT_EQ(eraser.EraseComponent(kSingle), ZTErr::SQL_DISCON);
    EXPECT_EQ(eraser.EraseComponentVariant(komKeyObj(kText, kBase)), ZTErr::SQL_DISCON);
    std::unique_ptr<ZTObject> clone(eraser.Clone());
    auto *copy = dynamic_cast<ComponentEraserImpl *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Registry(), eraser.Registry());
    EXPECT_EQ(copy->GetClassId(), 4778);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM kom WHERE komkeyi = " + N(kSingle)), "1");

    // The component manager reports the failed erase and keeps the component cached.
    ComponentMgrImpl manager(factory);
    komData row;
    row.komkeyi = kSingle;
    row.komprokeyi = kPlum;
    ASSERT_EQ(manager.RegisterComponent(row), 0);
    EXPECT_NE(manager.DeleteComponent(komKeyObj(kSingle, 0), 1), 0);
    EXPECT_NE(manager.FindComponent(komKeyObj(kSingle, 0), 0), nullptr);
    ZTDiscard(manager.UnloadComponent(komKeyObj(kSingle, 0)),
              "the test unloads to see the row read again; the answer is not what it checks");
}

} // namespace component_erase_test
