// Saving object graphs through the registered writer (4840) on the demo garden catalogue (keys
// 10600000 on): elements and components written against their version as loaded and merged with
// what another client changed meanwhile, removals, new rows, documents, progress, workflow
// statuses and the transaction that holds one save together.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/dokData.h"
#include "datamodel/gkoData.h"
#include "datamodel/dvfData.h"
#include "datamodel/korData.h"
#include "datamodel/kypData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/vgbData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/ohzData.h"
#include "datamodel/proData.h"
#include "datamodel/thnData.h"
#include "datamodel/wobData.h"
#include "db/ClassKeyObj.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/lifecycle/IMergeObjectHelper.h"
#include "managers/domain/lifecycle/SaveObjectMgrImpl.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/impl/IWorkflowObjectMgr.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientRafMgr.h"
#include "managers/proxies/ClientRasMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/SaveObjectMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/SimpleProMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/RecordingNotifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace save_object_graph_test {

using objectlifecycle::kSaveObjects;

constexpr int32_t kBase = 10600011, kNorth = 10600012;
constexpr int32_t kLamp = 10600101, kChair = 10600102, kBench = 10600103, kParasol = 10600104;
constexpr int32_t kLampText = 10600201, kLampPicture = 10600202, kChairText = 10600203;
constexpr int32_t kDocument = 10600301, kSecondDocument = 10600302;
constexpr int32_t kFirstVariant = 10600401, kSecondVariant = 10600402;
constexpr int32_t kWorkflowObject = 10600501;
constexpr int32_t kNoAnswer = -1; // no merge object at all

// Answers the question with a scripted word and remembers the names it was shown.
class Merge : public IMergeObjectHelper {
public:
    explicit Merge(int32_t answer) : answer(answer) {}
    int32_t AskOverwrite(const ZTDataSet2 &mine, const ZTDataSet2 &database) override {
        asked.emplace_back(Name(mine), Name(database));
        return answer;
    }
    static std::string Name(const ZTDataSet2 &row) {
        const int32_t column = row.FindColumn("probezc") >= 0 ? row.FindColumn("probezc") : row.FindColumn("kombezc");
        return column >= 0 ? demosession::S(row.GetWText(column)) : std::string();
    }
    int32_t answer;
    std::vector<std::pair<std::string, std::string>> asked;
};

// The workflow service as far as the save reaches it.
class Workflow : public domaindoubles::Double<IWorkflowObjectMgr> {
public:
    using Double::Double;
    int32_t SetStatus(const wobKeyObj &object, const staKeyObj &status) override {
        changes.emplace_back(object.wobkeyi, status.stakeys);
        return 0;
    }
    std::vector<std::pair<int32_t, int32_t>> changes;
};

class SaveObjectGraphTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        ZTUnknown *writer = factory->GetManager(kSaveObjects);
        ASSERT_NE(dynamic_cast<SaveObjectMgrImpl *>(writer), nullptr);
        writer->Release();
    }

    // A manager of the login replaced by a test double the registry then owns.
    void Replace(int32_t id, ZTUnknown *manager) {
        factory->GetRegistry()->Remove(ClassKeyObj(id));
        ASSERT_EQ(factory->RegisterManager(id, manager), 0);
    }
    // The stored row itself, past the row cache (which a save keeps in step, a test's SQL not).
    proData Element(int32_t element, int32_t variant) {
        proData row;
        EXPECT_EQ(SimpleProMgr(GetSessionSQLAccess(factory), nullptr).LoadByKey(proKeyObj(element, variant), row), 0)
            << log.All();
        return row;
    }
    komData Component(int32_t component, int32_t variant) {
        komData row;
        EXPECT_EQ(ClientKomMgr(model).LoadByKey(komKeyObj(component, variant), row, 1), 0) << log.All();
        return row;
    }
    std::string Stored(const std::string &columns, const std::string &table, const std::string &where) {
        return Text("SELECT " + columns + " FROM " + table + " WHERE " + where);
    }
    std::string ElementColumns(int32_t element, int32_t variant) {
        return Stored("probezc || '|' || proinfc || '|' || provnrs", "pro",
                      "prokeyi = " + std::to_string(element) + " AND prokavkeyi = " + std::to_string(variant));
    }
    int32_t Save(ZTObjArr &added, ZTObjArr &changed, const ZTObjArr &loaded, IMergeObjectHelper *merge,
                 ZTObjArr &removals) {
        return SaveObjectMgr(factory, kSaveObjects).SaveObjectsChecked(added, changed, loaded, merge, removals);
    }

    ZTUnknown *model = nullptr;
};

struct ElementCase {
    const char *name;
    const char *meanwhile; // another client's statement before the save
    bool loaded;           // the element is among the rows as loaded
    const char *title, *info;
    int32_t answer; // of the merge object, or kNoAnswer
    int32_t rc;
    const char *stored; // probezc|proinfc|provnrs afterwards
    size_t asked;
};

// The lamp (stored as "Lamp|solar|3") changed by me, while another client may have changed it
// too; the chair changed in the same save shows whether the save stayed.
TEST_F(SaveObjectGraphTest, ElementsAreWrittenAgainstTheirVersionAndMergedWithChangesMadeMeanwhile) {
    const char *otherInfo = "UPDATE pro SET proinfc = 'wind', provnrs = 4 WHERE prokeyi = 10600101";
    const char *otherTitle = "UPDATE pro SET probezc = 'Lamp S', provnrs = 4 WHERE prokeyi = 10600101";
    const std::vector<ElementCase> cases = {
        {"unchanged meanwhile", "", true, "Lamp XL", "solar", kNoAnswer, 0, "Lamp XL|solar|4", 0},
        {"another column changed meanwhile", otherInfo, true, "Lamp XL", "solar", kNoAnswer, 0, "Lamp XL|wind|5", 0},
        {"same column, the database's taken", otherTitle, true, "Lamp XL", "led", 2, 0, "Lamp S|led|5", 1},
        {"same column, mine kept", otherTitle, true, "Lamp XL", "led", 1, 0, "Lamp XL|led|5", 1},
        {"same column, refused", otherTitle, true, "Lamp XL", "led", 0, VESKNGERR_PRO_VERSDIFF, "Lamp S|solar|4", 1},
        {"same column, nobody to ask", otherTitle, true, "Lamp XL", "led", kNoAnswer, VESKNGERR_PRO_VERSDIFF,
         "Lamp S|solar|4", 0},
        // Without the rows as loaded the element's own version still guards it.
        {"not loaded, unchanged meanwhile", "", false, "Lamp XL", "solar", kNoAnswer, 0, "Lamp XL|solar|4", 0},
        {"not loaded, changed meanwhile", otherInfo, false, "Lamp XL", "solar", kNoAnswer, VESKNGERR_PRO_VERSDIFF,
         "Lamp|wind|4", 0},
        {"not loaded, changed meanwhile, refused", otherInfo, false, "Lamp XL", "solar", 0, VESKNGERR_PRO_VERSDIFF,
         "Lamp|wind|4", 1},
        {"not loaded, changed meanwhile, overwritten", otherInfo, false, "Lamp XL", "solar", 1, 0, "Lamp XL|solar|5",
         1},
        {"deleted meanwhile", "DELETE FROM pro WHERE prokeyi = 10600101", true, "Lamp XL", "solar", kNoAnswer,
         VESKNGERR_PRO_NOT_IN_DB, "", 0},
    };
    for (const ElementCase &c : cases) {
        SCOPED_TRACE(c.name);
        Sql("UPDATE pro SET probezc = 'Lamp', proinfc = 'solar', provnrs = 3 WHERE prokeyi = 10600101 AND prokavkeyi = "
            "10600011; DELETE FROM pro WHERE prokeyi = 10600101 AND prokavkeyi <> 10600011; "
            "INSERT OR IGNORE INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, proinfc, prosnei, prosnli, pronums, "
            "protyps, prodels, proflgi, proetykeyi, proptys, provnrs) VALUES (10600101, 10600011, 10600001, 'Lamp', "
            "'solar', 1, 1, 1, 0, 0, 0, 0, 0, 3); "
            "UPDATE pro SET probezc = 'Chair', provnrs = 1 WHERE prokeyi = 10600102");
        const proData lamp = Element(kLamp, kBase);
        proData chair = Element(kChair, kBase);
        if (*c.meanwhile)
            Sql(c.meanwhile);

        ZTObjArr added, changed, loaded, removals;
        chair.probezc = demosession::W("Chair 2");
        proData mine(lamp);
        mine.probezc = demosession::W(c.title);
        mine.proinfc = demosession::W(c.info);
        ASSERT_EQ(changed.Add(chair), 0);
        ASSERT_EQ(changed.Add(mine), 0);
        ASSERT_EQ(loaded.Add(Element(kChair, kBase)), 0);
        if (c.loaded) {
            ASSERT_EQ(loaded.Add(lamp), 0);
        }
        Merge merge(c.answer);
        EXPECT_EQ(Save(added, changed, loaded, c.answer == kNoAnswer ? nullptr : &merge, removals), c.rc) << log.All();

        EXPECT_EQ(ElementColumns(kLamp, kBase), c.stored);
        EXPECT_EQ(ElementColumns(kChair, kBase), c.rc == 0 ? "Chair 2|teak|2" : "Chair|teak|1");
        EXPECT_EQ(merge.asked.size(), c.asked);
        if (c.asked) {
            EXPECT_EQ(merge.asked[0].first, c.title);
        }
        if (c.rc == 0) {
            EXPECT_FALSE(Stored("prodlad", "pro", "prokeyi = 10600101 AND prokavkeyi = 10600011").empty());
        }
    }
}

// The lamp picture removed by another client while I changed it, its layout blob and thumbnail
// in the same save; the lamp text's layout replaced by another client while I renamed it.
TEST_F(SaveObjectGraphTest, ComponentsGoneMeanwhileComeBackInTheRemovalsAndANewerLayoutIsReadBack) {
    const komData picture = Component(kLampPicture, kBase);
    const komData text = Component(kLampText, kBase);
    Sql("DELETE FROM kom WHERE komkeyi = 10600202");
    Sql("UPDATE kom SET komchki = 8, komvnrs = 3 WHERE komkeyi = 10600201; "
        "UPDATE blo SET bloblob = X'0304' WHERE bloobjkeyi = 10600201");

    for (const bool withBlobRow : {true, false}) {
        SCOPED_TRACE(withBlobRow ? "layout blob in the save" : "no layout blob in the save");
        ZTObjArr added, changed, loaded, removals;
        komData gone(picture), renamed(text);
        gone.kombezc = demosession::W("Lamp photo");
        renamed.kombezc = demosession::W("Lamp headline");
        bloData pictureBlob;
        pictureBlob.bloobjkeyi = kLampPicture;
        pictureBlob.blotyps = 2;
        pictureBlob.blokavkeyi = kBase;
        ASSERT_EQ(pictureBlob.bloblob.SetData("\xEE", 1), 0);
        thnData thumbnail;
        thumbnail.thnobjkeyi = kLampPicture;
        thumbnail.thntyps = 5;
        thumbnail.thnkavkeyi = kBase;
        ASSERT_EQ(thumbnail.thnthnb.SetData("\xEF", 1), 0);
        bloData textBlob(pictureBlob);
        textBlob.bloobjkeyi = kLampText;
        for (const ZTObject *row : std::vector<const ZTObject *>{&gone, &pictureBlob, &thumbnail, &renamed}) {
            ASSERT_EQ(changed.Add(*row), 0);
        }
        if (withBlobRow) {
            ASSERT_EQ(changed.Add(textBlob), 0);
        }
        ASSERT_EQ(loaded.Add(picture), 0);
        ASSERT_EQ(loaded.Add(text), 0);
        Sql("UPDATE kom SET kombezc = 'Lamp text', komvnrs = 3 WHERE komkeyi = 10600201");

        ASSERT_EQ(Save(added, changed, loaded, nullptr, removals), 0) << log.All();
        ASSERT_EQ(removals.GetCount(), 1);
        const auto *removed = dynamic_cast<const komKeyObj *>(removals.GetAt(0));
        ASSERT_NE(removed, nullptr);
        EXPECT_EQ(std::make_pair(removed->komkeyi, removed->komkavkeyi), std::make_pair(kLampPicture, kBase));
        // Nothing of the gone component was written.
        EXPECT_EQ(Stored("hex(bloblob)", "blo", "bloobjkeyi = 10600202"), "0A0B");
        EXPECT_EQ(Stored("hex(thnthnb)", "thn", "thnobjkeyi = 10600202"), "0C");
        // The renamed text merged with the other client's layout, whose blob stays and comes back.
        EXPECT_EQ(Stored("kombezc || '|' || komchki || '|' || komvnrs", "kom", "komkeyi = 10600201"),
                  "Lamp headline|8|4");
        EXPECT_EQ(Stored("hex(bloblob)", "blo", "bloobjkeyi = 10600201"), "0304");
        const auto *last = dynamic_cast<const bloData *>(changed.GetAt(changed.GetCount() - 1));
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->bloobjkeyi, kLampText);
        ASSERT_EQ(last->bloblob.GetSize(), 2u);
        EXPECT_EQ(last->bloblob.GetData()[0], 0x03);
        EXPECT_EQ(changed.GetCount(), 5);
    }
}

TEST_F(SaveObjectGraphTest, AComponentConflictRefusedLeavesNothingOfTheSave) {
    const komData text = Component(kLampText, kBase);
    proData chair = Element(kChair, kBase);
    Sql("UPDATE kom SET kombezc = 'Lamp caption', komvnrs = 3 WHERE komkeyi = 10600201");
    for (const int32_t answer : {kNoAnswer, 0, 1}) {
        SCOPED_TRACE(answer);
        ZTObjArr added, changed, loaded, removals;
        komData mine(text);
        mine.kombezc = demosession::W("Lamp headline");
        proData renamed(chair);
        renamed.probezc = demosession::W("Chair 2");
        ASSERT_EQ(changed.Add(renamed), 0);
        ASSERT_EQ(changed.Add(mine), 0);
        ASSERT_EQ(loaded.Add(text), 0);
        ASSERT_EQ(loaded.Add(chair), 0);
        Merge merge(answer);
        const int32_t rc = Save(added, changed, loaded, answer == kNoAnswer ? nullptr : &merge, removals);
        if (answer == 1) {
            EXPECT_EQ(rc, 0) << log.All();
            EXPECT_EQ(Stored("kombezc || '|' || komvnrs", "kom", "komkeyi = 10600201"), "Lamp headline|4");
            ASSERT_EQ(merge.asked.size(), 1u);
            EXPECT_EQ(merge.asked[0], std::make_pair(std::string("Lamp headline"), std::string("Lamp caption")));
        } else {
            EXPECT_EQ(rc, VESKNGERR_KOM_VERSDIFF);
            EXPECT_EQ(Stored("kombezc || '|' || komvnrs", "kom", "komkeyi = 10600201"), "Lamp caption|3");
            EXPECT_EQ(ElementColumns(kChair, kBase), "Chair|teak|1");
        }
    }
}

// Removals first (an element's variant, a component, a stacking order), then the new rows; an
// image use already stored is no error, while image uses and hierarchy assignments among the
// changed rows are not written at all.
TEST_F(SaveObjectGraphTest, RemovalsAndNewRowsInOneTransaction) {
    auto build = [this](ZTObjArr &added, ZTObjArr &changed, ZTObjArr &removals, int32_t catalog) {
        ASSERT_EQ(removals.Add(proKeyObj(kBench, kNorth)), 0);
        ASSERT_EQ(removals.Add(komKeyObj(kChairText, kBase)), 0);
        ASSERT_EQ(removals.Add(gkoKeyObj(kChairText, kBase)), 0);
        proData parasol = Element(kChair, kBase);
        parasol.prokeyi = kParasol;
        parasol.prokatkeyi = catalog;
        parasol.probezc = demosession::W("Parasol");
        ASSERT_EQ(added.Add(parasol), 0);
        gkoData newOrder;
        newOrder.gkokomkeyi = kLampPicture;
        newOrder.gkokavkeyi = kBase;
        newOrder.gkoordi = 9;
        ASSERT_EQ(added.Add(newOrder), 0);
        bvwData use;
        use.bvwobjkeyi = kLampPicture;
        use.bvwkavkeyi = kBase;
        use.bvwbldkeyi = 10600901; // stored already
        ASSERT_EQ(added.Add(use), 0);
        use.bvwbldkeyi = 10600902;
        ASSERT_EQ(changed.Add(use), 0);
        ohzData assignment;
        assignment.ohzhirkeyi = 10600601;
        assignment.ohzvarkeyi = kBase;
        assignment.ohzobjkeyi = kLamp;
        ASSERT_EQ(changed.Add(assignment), 0);
    };
    auto counts = [this] {
        return Text("SELECT (SELECT count(*) FROM pro WHERE prokeyi = 10600103) || '|' || "
                    "(SELECT count(*) FROM kom WHERE komkeyi = 10600203) || '|' || "
                    "(SELECT count(*) FROM gko WHERE gkokomkeyi IN (10600202, 10600203)) || '|' || "
                    "(SELECT count(*) FROM pro WHERE prokeyi = 10600104) || '|' || "
                    "(SELECT count(*) FROM bvw WHERE bvwobjkeyi = 10600202) || '|' || "
                    "(SELECT count(*) FROM ohz WHERE ohzhirkeyi = 10600601)");
    };
    ASSERT_EQ(counts(), "2|1|1|0|1|0");

    // An element without its catalogue stops the save, and the removals are back.
    {
        ZTObjArr added, changed, removals;
        build(added, changed, removals, 0);
        EXPECT_EQ(SaveObjectMgr(factory, kSaveObjects).SaveObjects(added, changed, removals), VESKNGERR_KAT_NOT_IN_DB);
        EXPECT_EQ(counts(), "2|1|1|0|1|0");
        EXPECT_EQ(removals.GetCount(), 3);
    }
    ZTObjArr added, changed, removals;
    build(added, changed, removals, 10600001);
    ASSERT_EQ(SaveObjectMgr(factory, kSaveObjects).SaveObjects(added, changed, removals), 0) << log.All();
    EXPECT_EQ(counts(), "1|0|1|1|1|0");
    EXPECT_EQ(Stored("prokavkeyi", "pro", "prokeyi = 10600103"), std::to_string(kBase));
    EXPECT_EQ(Stored("gkoordi", "gko", "gkokomkeyi = 10600202"), "9");
    EXPECT_EQ(Stored("probezc || '|' || provnrs", "pro", "prokeyi = 10600104"), "Parasol|2");
    EXPECT_EQ(removals.GetCount(), 3);

    // A row of a kind the save does not write stops it.
    ZTObjArr none, unknown;
    katData catalog;
    catalog.katkeyi = 10600001;
    ASSERT_EQ(unknown.Add(catalog), 0);
    EXPECT_EQ(SaveObjectMgr(factory, kSaveObjects).SaveObjects(none, unknown, none), ZTErr::SQL_NOUPD);
}

// A document pointed to another document variant: its row in the other catalogue variant follows.
// A new document is simply inserted.
TEST_F(SaveObjectGraphTest, DocumentsCarryTheirDocumentVariantIntoEveryCatalogueVariant) {
    dokData document;
    ASSERT_EQ(ClientDokMgr(model).LoadByKey(dokKeyObj(kDocument, kBase), document, 0), 0) << log.All();
    ZTObjArr added, changed, removals;
    document.dokdvakeyi = kSecondVariant;
    ASSERT_EQ(changed.Add(document), 0);
    dokData fresh(document);
    fresh.dokkeyi = kSecondDocument;
    fresh.dokdvakeyi = kFirstVariant;
    fresh.dokvgbkeyi = 10600701; // a new document needs its template
    ASSERT_EQ(added.Add(fresh), 0);
    ASSERT_EQ(SaveObjectMgr(factory, kSaveObjects).SaveObjects(added, changed, removals), 0) << log.All();

    EXPECT_EQ(Stored("group_concat(dokkavkeyi || ':' || dokdvakeyi, ',')", "(SELECT * FROM dok ORDER BY dokkavkeyi)",
                     "dokkeyi = 10600301"),
              "10600011:10600402,10600012:10600402");
    EXPECT_EQ(Stored("dokvnrs || '|' || doknlbc || '|' || (dokdlad IS NOT NULL)", "dok",
                     "dokkeyi = 10600301 AND dokkavkeyi = 10600011"),
              "2|EDITOR|1");
    EXPECT_EQ(Stored("dokdvakeyi || '|' || dokvnrs", "dok", "dokkeyi = 10600302"), "10600401|2");
    // The rows passed in carry the stamps.
    EXPECT_EQ(static_cast<const dokData *>(changed.GetAt(0))->dokvnrs, 2);
}

TEST_F(SaveObjectGraphTest, EveryTenthRowIsReportedAndAnEmptySaveCommitsNothing) {
    ZTObjArr added, changed, removals;
    for (int32_t i = 0; i < 25; ++i) {
        bvwData use;
        use.bvwobjkeyi = kLampText;
        use.bvwkavkeyi = kBase;
        use.bvwbldkeyi = 10601000 + i;
        ASSERT_EQ(added.Add(use), 0);
    }
    testsupport::RecordingNotifier progress;
    progress.passAll = true;
    SaveObjectMgr save(factory, kSaveObjects);
    save.SetNotify(&progress);
    ASSERT_EQ(save.SaveObjects(added, changed, removals), 0) << log.All();
    const std::vector<std::pair<std::string, int16_t>> expected = {
        {"", 0}, {"", 0}, {"0/25", 0}, {"10/25", 40}, {"20/25", 80}};
    EXPECT_EQ(progress.shown, expected);
    EXPECT_EQ(progress.GetLevel(), 0);
    EXPECT_EQ(Stored("count(*)", "bvw", "bvwobjkeyi = 10600201"), "25");

    // Nothing to write: 0, and the connection is left without a transaction.
    save.SetNotify(nullptr);
    ZTObjArr none;
    EXPECT_EQ(save.SaveObjects(none, none, none), 0);
    DBTransaction *guard = DataBaseMgr(factory).NewTransaction();
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->Begin(), 0);
    EXPECT_TRUE(guard->HasBegun());
    EXPECT_EQ(DataBaseMgr(factory).EndTransaction(guard, 1), 0);
}

// Inside a transaction the caller opened, the save joins it: the caller's rollback takes it back.
TEST_F(SaveObjectGraphTest, ASaveInsideTheCallersTransactionJoinsIt) {
    proData chair = Element(kChair, kBase);
    DBTransaction *outer = DataBaseMgr(factory).BeginTransaction();
    ASSERT_NE(outer, nullptr);
    ASSERT_TRUE(outer->HasBegun());
    ZTObjArr added, changed, removals;
    chair.probezc = demosession::W("Chair 2");
    ASSERT_EQ(changed.Add(chair), 0);
    EXPECT_EQ(SaveObjectMgr(factory, kSaveObjects).SaveObjects(added, changed, removals), 0) << log.All();
    EXPECT_EQ(DataBaseMgr(factory).EndTransaction(outer, 1), 0);
    EXPECT_EQ(ElementColumns(kChair, kBase), "Chair|teak|1");
}

// A workflow status is moved on by the service, which no rollback reaches: only a committed save
// asks for it, and no workflow row is written.
TEST_F(SaveObjectGraphTest, WorkflowStatusesMoveOnlyWithACommittedSave) {
    auto *workflow = new Workflow(model);
    Replace(IWorkflowObjectMgr::kInterfaceId, workflow);

    wobData status;
    status.wobkeyi = kWorkflowObject;
    status.wobstakeys = 20;
    proData lamp = Element(kLamp, kBase);
    Sql("UPDATE pro SET proinfc = 'wind', provnrs = 4 WHERE prokeyi = 10600101");
    {
        ZTObjArr added, changed, removals;
        ASSERT_EQ(changed.Add(status), 0);
        ASSERT_EQ(changed.Add(lamp), 0); // changed meanwhile, not loaded, nobody to ask
        EXPECT_EQ(SaveObjectMgr(factory, kSaveObjects).SaveObjects(added, changed, removals), VESKNGERR_PRO_VERSDIFF);
        EXPECT_TRUE(workflow->changes.empty());
    }
    ZTObjArr added, changed, removals;
    ASSERT_EQ(changed.Add(status), 0);
    ASSERT_EQ(SaveObjectMgr(factory, kSaveObjects).SaveObjects(added, changed, removals), 0) << log.All();
    EXPECT_EQ(workflow->changes, (std::vector<std::pair<int32_t, int32_t>>{{kWorkflowObject, 20}}));
    EXPECT_EQ(Stored("wobstakeys", "wob", "wobkeyi = 10600501"), "10");
}

// The document rights decide only whether a file's version moves on.
class Rights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t MaySaveDvaDocToServer(const dvfKeyObj &file) override { return file.dvfkeyi == kHeldFile ? 1 : 0; }
    static constexpr int32_t kHeldFile = 10600751;
};

// Each table carries the stamps it has: the next version, the server's time, the user; a
// document-variant file names its editor only while somebody holds it.
TEST_F(SaveObjectGraphTest, RowsAreStampedAsTheirTableAsks) {
    Replace(IDocumentRightsMgr::kInterfaceId, new Rights(model));

    ZTObjArr added, changed, removals;
    vgbData docTemplate;
    kypData compTemplate;
    rafData layout;
    rasData page;
    korData correction;
    dvfData held, free;
    ASSERT_EQ(ClientVgbMgr(model).LoadByKey(vgbKeyObj(10600701), docTemplate), 0) << log.All();
    ASSERT_EQ(ClientKypMgr(model).LoadByKey(kypKeyObj(10600711, 0), compTemplate), 0) << log.All();
    ASSERT_EQ(ClientRafMgr(model).LoadByKey(rafKeyObj(10600721), layout), 0) << log.All();
    ASSERT_EQ(ClientRasMgr(model).LoadByKey(rasKeyObj(10600731), page), 0) << log.All();
    ASSERT_EQ(ClientKorMgr(model).LoadByKey(korKeyObj(10600741, kDocument), correction), 0) << log.All();
    ASSERT_EQ(ClientDvfMgr(model).LoadByKey(dvfKeyObj(Rights::kHeldFile), held, 1), 0) << log.All();
    ASSERT_EQ(ClientDvfMgr(model).LoadByKey(dvfKeyObj(10600752), free, 1), 0) << log.All();
    for (const ZTObject *row :
         std::vector<const ZTObject *>{&docTemplate, &compTemplate, &layout, &page, &correction, &held, &free}) {
        ASSERT_EQ(changed.Add(*row), 0);
    }
    ASSERT_EQ(SaveObjectMgr(factory, kSaveObjects).SaveObjects(added, changed, removals), 0) << log.All();

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"SELECT vgbvnrs || '|' || vgbbenc || '|' || vgbnlbc || '|' || (vgbdlad IS NOT NULL) FROM vgb "
         "WHERE vgbkeyi = 10600701",
         "2|EDITOR|EDITOR|1"},
        {"SELECT kypvnrs || '|' || kypnlbc || '|' || (kypdlad IS NOT NULL) FROM kyp WHERE kypkeyi = 10600711",
         "2|EDITOR|1"},
        {"SELECT rafvnrs FROM raf WHERE rafkeyi = 10600721", "2"},
        {"SELECT rasvnrs FROM ras WHERE raskeyi = 10600731", "2"},
        {"SELECT korvnrs FROM kor WHERE korkeyi = 10600741", "2"},
        // The held file's row keeps the stored version until the file server holds the next one.
        {"SELECT dvfvnrs || '|' || ifnull(dvfbenc, '') || '|' || dvfnlbc || '|' || (dvfdlad IS NOT NULL) FROM dvf "
         "WHERE dvfkeyi = 10600751",
         "1|EDITOR|EDITOR|1"},
        {"SELECT dvfvnrs || '|' || ifnull(dvfbenc, '') || '|' || dvfnlbc || '|' || (dvfdlad IS NOT NULL) FROM dvf "
         "WHERE dvfkeyi = 10600752",
         "1||EDITOR|1"},
    };
    for (const auto &[query, stored] : expected)
        EXPECT_EQ(Text(query), stored) << query;
    // The rows handed back carry the version the store of the file writes: the next for the held
    // file, the same for the free one.
    const auto *heldSaved = dynamic_cast<const dvfData *>(changed.GetAt(5));
    const auto *freeSaved = dynamic_cast<const dvfData *>(changed.GetAt(6));
    ASSERT_TRUE(heldSaved && freeSaved);
    EXPECT_EQ(heldSaved->dvfvnrs, held.dvfvnrs + 1);
    EXPECT_EQ(freeSaved->dvfvnrs, free.dvfvnrs);
}

// A layout blob or a thumbnail whose row is not stored: kept for a component that exists (one
// placed before it had either), while a component that is gone is handed back in the removals.
TEST_F(SaveObjectGraphTest, ALayoutBlobOrThumbnailWithoutItsRowIsStoredOnlyForAnExistingComponent) {
    ZTObjArr added, changed, removals;
    for (const int32_t component : {kChairText, 10600299}) {
        bloData blob;
        blob.bloobjkeyi = component;
        blob.blotyps = 2;
        blob.blokavkeyi = kBase;
        ASSERT_EQ(blob.bloblob.SetData("\x05\x06", 2), 0);
        ASSERT_EQ(changed.Add(blob), 0);
        thnData thumbnail;
        thumbnail.thnobjkeyi = component;
        thumbnail.thntyps = 5;
        thumbnail.thnkavkeyi = kBase;
        ASSERT_EQ(thumbnail.thnthnb.SetData("\x07", 1), 0);
        ASSERT_EQ(changed.Add(thumbnail), 0);
    }
    ASSERT_EQ(Stored("count(*)", "thn", "thnobjkeyi = 10600203 AND thntyps = 5"), "0");
    ASSERT_EQ(SaveObjectMgr(factory, kSaveObjects).SaveObjects(added, changed, removals), 0) << log.All();
    EXPECT_EQ(Stored("hex(bloblob)", "blo", "bloobjkeyi = 10600203 AND blotyps = 2"), "0506");
    EXPECT_EQ(Stored("hex(thnthnb)", "thn", "thnobjkeyi = 10600203 AND thntyps = 5"), "07");
    EXPECT_EQ(Stored("count(*)", "blo", "bloobjkeyi = 10600299"), "0");
    EXPECT_EQ(Stored("count(*)", "thn", "thnobjkeyi = 10600299"), "0");
    ASSERT_EQ(removals.GetCount(), 1);
    EXPECT_EQ(static_cast<const komKeyObj *>(removals.GetAt(0))->komkeyi, 10600299);
}

// The same with the components' own rows in the save before their thumbnails: the chair's row
// written, the other's update finding no row (it was never stored), so that only the chair's
// thumbnail is stored and the other comes back in the removals.
TEST_F(SaveObjectGraphTest, AThumbnailWithoutItsRowIsStoredForAComponentTheSaveWroteAndNotForOneItFoundGone) {
    ZTObjArr added, changed, removals;
    komData chair = Component(kChairText, kBase);
    chair.kombezc = demosession::W("Chair headline");
    komData never(chair);
    never.komkeyi = 10600299;
    ASSERT_EQ(changed.Add(chair), 0);
    ASSERT_EQ(changed.Add(never), 0);
    for (const int32_t component : {kChairText, 10600299}) {
        thnData thumbnail;
        thumbnail.thnobjkeyi = component;
        thumbnail.thntyps = 5;
        thumbnail.thnkavkeyi = kBase;
        ASSERT_EQ(thumbnail.thnthnb.SetData("\x07", 1), 0);
        ASSERT_EQ(changed.Add(thumbnail), 0);
    }
    ASSERT_EQ(Stored("count(*)", "thn", "thnobjkeyi = 10600203 AND thntyps = 5"), "0");
    ASSERT_EQ(SaveObjectMgr(factory, kSaveObjects).SaveObjects(added, changed, removals), 0) << log.All();
    EXPECT_EQ(Stored("kombezc", "kom", "komkeyi = 10600203"), "Chair headline");
    EXPECT_EQ(Stored("hex(thnthnb)", "thn", "thnobjkeyi = 10600203 AND thntyps = 5"), "07");
    EXPECT_EQ(Stored("count(*)", "kom", "komkeyi = 10600299"), "0");
    EXPECT_EQ(Stored("count(*)", "thn", "thnobjkeyi = 10600299"), "0");
    ASSERT_EQ(removals.GetCount(), 1);
    EXPECT_EQ(static_cast<const komKeyObj *>(removals.GetAt(0))->komkeyi, 10600299);
}

} // namespace save_object_graph_test
