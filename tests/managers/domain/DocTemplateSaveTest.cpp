// Saving a document template of the demo database (keys 12000000 on) that is open for editing:
// which edited objects become rows to insert, rows to update and keys to delete, the write through
// the save manager the login made (with the element layouts' dependents in the same transaction),
// the edit lock of another user, and the caches settled afterwards, read-only ones included.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/bvwData.h"
#include "datamodel/stlData.h"
#include "datamodel/tczData.h"
#include "datamodel/thiData.h"
#include "datamodel/tvdData.h"
#include "db/cnfData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/templates/DocTemplateMgrImpl.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/impl/ICreateObjectMgr.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RasterComponentRelation.h"
#include "managers/values/SelectableObject.h"
#include "tests/managers/domain/TemplateCachesSupport.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace doc_template_save_test {

using namespace templatecaches;
using demosession::W;

constexpr int32_t kLayout = 12000001; // a row of every kind
constexpr int32_t kSecond = 12000003; // a relation of its own
constexpr int32_t kVariantType = 12000091;

// A record as its table and key columns: "stl 12000081/0".
std::string Entry(const ZTObject &record) {
    const auto *columns = dynamic_cast<const ZTDataSet2 *>(&record);
    if (!columns)
        return "?";
    ZTDataSet2 *key = columns->NewKeyObj();
    const ZTDataSet2 &shown = key ? *key : *columns;
    std::string text = std::string(columns->TableName()) + " ";
    for (int32_t i = 0; i < shown.ColumnCount(); ++i)
        text += (i ? "/" : "") + std::to_string(SqlKeyColumn(&shown, i));
    delete key;
    return text;
}

std::vector<std::string> Entries(const ZTObjArr &list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(Entry(*list.GetAt(i)));
    return out;
}

std::vector<std::string> Sorted(std::vector<std::string> entries) {
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The template creator as far as the settling asks it: what it was given, and its answer.
class RecordingCreator : public ICreateObjectMgr {
public:
    explicit RecordingCreator(ZTUnknown *context) : m_context(context) {}
    int32_t GetClassId() const override { return objectlifecycle::kCreateDocTemplate; }
    int32_t HashValue() const override { return objectlifecycle::kCreateDocTemplate; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return m_context->QueryInterface(id); }

    int32_t CreateObjects(const ZTObjArr &rows, int32_t option) override {
        calls.push_back(std::to_string(option) + ":");
        for (const std::string &entry : Entries(rows))
            calls.back() += " " + entry;
        return failure;
    }

    std::vector<std::string> calls;
    int32_t failure = 0;

private:
    ZTUnknown *m_context;
};

class DocTemplateSaveTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        templates = MadeManager<DocTemplateMgrImpl>(IDocTemplateMgr::kInterfaceId);
        ASSERT_NE(templates, nullptr);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IRasterMgr::kInterfaceId, new RasterLayouts(model)), 0);
        creator = new RecordingCreator(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, objectlifecycle::kCreateDocTemplate, creator), 0);
        cursor = DataBaseMgr(factory).GetSessionSQLAccess();
        caches = std::make_unique<TemplateCaches>(model, cursor);
        caches->Load(kLayout, 1);
        caches->Load(kSecond, 1);
    }

    ZTObject *Editing(const CachePair &pair, const ZTObject &key) { return caches->Find(pair.editing, key); }
    ZTObject *ReadOnly(const CachePair &pair, const ZTObject &key) { return caches->Find(pair.readOnly, key); }
    template <class T> T *EditingAs(const CachePair &pair, const ZTObject &key) {
        return dynamic_cast<T *>(Editing(pair, key));
    }
    int32_t StateIn(int32_t cacheId, const ZTObject &key) {
        const auto *selectable = dynamic_cast<const SelectableObject *>(caches->Find(cacheId, key));
        return selectable && selectable->SelectedState() ? selectable->SelectedState()->GetState() : -1;
    }
    void Run(const std::string &sql) { ASSERT_EQ(SqlRunStatement(cursor, sql.c_str(), {}), 0) << sql; }
    int32_t Count(const std::string &where) { return std::stoi(Text("SELECT COUNT(*) FROM " + where)); }

    // The style sheet renamed, a definition added, a placeholder template and the "Two columns"
    // layout removed, and the teaser component template removed: what a user does in the editor.
    void EditTheLayout() {
        auto *style = EditingAs<LStyle>(kStyles, stlKeyObj(12000081, 0));
        ASSERT_NE(style, nullptr);
        stlData renamed = style->GetData();
        renamed.stlbezc = W("Body text");
        style->SetData(renamed);
        tvdData definition;
        definition.tvdvgbkeyi = kLayout;
        definition.tvdkvtkeyi = kVariantType;
        definition.tvdvkvc = W("Edition");
        ASSERT_EQ(templates->SetTemplateDefinition(definition), 0);
        auto *placeholder = EditingAs<PlhTemplate>(kPlhTemplates, pvgKeyObj(kLayout, 0, W("B1")));
        ASSERT_NE(placeholder, nullptr);
        placeholder->SetDeleted(1);
        auto *layout = EditingAs<RasterElement>(kElementLayouts, rafKeyObj(12000061));
        ASSERT_NE(layout, nullptr);
        layout->SetDeleted(1);
        auto *teaser = EditingAs<CompTemplate>(kCompTemplates, kypKeyObj(12000023, 0));
        ASSERT_NE(teaser, nullptr);
        teaser->SetDeleted(1);
    }

    ZTUnknown *model = nullptr;
    DocTemplateMgrImpl *templates = nullptr; // owned by the registry
    RecordingCreator *creator = nullptr;     // owned by the registry
    SQLAccess *cursor = nullptr;
    std::unique_ptr<TemplateCaches> caches;
};

// What the editing caches of "Save layout" give after one change each: states 3, 2 and 4 become
// inserts, updates and deletes; the template row always goes along; objects reached twice are
// listed once; dependants follow a removed component template or category assignment.
TEST_F(DocTemplateSaveTest, CollectedListsFollowTheStatesOfTheEditedObjects) {
    const std::string vgb = "vgb 12000001";
    const struct {
        const char *what;
        std::function<void()> change;
        std::vector<std::string> inserts, updates, deletes;
    } cases[] = {
        {"unchanged: the template row alone", [] {}, {}, {vgb}, {}},
        {"a removed component template takes its blobs, thumbnail and assignments along",
         [&] { EditingAs<CompTemplate>(kCompTemplates, kypKeyObj(12000023, 0))->SetDeleted(1); },
         {},
         {vgb},
         {"blo 12000023/1/0", "blo 12000023/6/0", "kyp 12000023/0", "tcz 12000023/320/0/12000022", "thn 12000023/4/0"}},
        {"a new component template is written when it is made; its changed assignment once for both rows",
         [&] {
             SetStateOf<CompTemplate>(Editing(kCompTemplates, kypKeyObj(12000021, 0)), 3);
             SetStateOf<CompTemplate>(Editing(kCompTemplates, kypKeyObj(12000021, kVariantType)), 3);
             SetStateOf<ComponentAssignment>(Editing(kAssignments, tczKeyObj(12000021, 320, 0, 12000022)), 2);
         },
         {},
         {"tcz 12000021/320/0/12000022", vgb},
         {}},
        {"a removed category assignment takes its blob, thumbnail and every placement rule along",
         [&] { EditingAs<RasterComponent>(kRasterComponents, rkpKeyObj(12000052))->SetDeleted(1); },
         {},
         {vgb},
         {"blo 12000052/8/0", "rkp 12000052", "roz 12000052/410/12000102/0/0", "roz 12000052/411/12000103/0/0",
          "roz 12000052/412/12000101/0/0", "thn 12000052/7/0"}},
        {"the relation of another template being edited stays out",
         [&] {
             SetStateOf<RasterComponentRelation>(Editing(kRelations, rkrKeyObj(12000052, 1)), 2);
             SetStateOf<RasterComponentRelation>(Editing(kRelations, rkrKeyObj(12000054, 1)), 2);
         },
         {},
         {"rkr 12000052/1", vgb},
         {}},
        {"a format shared by the two rows of the price box is listed once",
         [&] { SetStateOf<PlhFormat>(Editing(kFormats, plfKeyObj(3, 12000021, 1, 0)), 2); },
         {},
         {"plf 3/12000021/1/0", vgb},
         {}},
        {"image usages: new as their key columns, removed by key, modified not at all",
         [&] {
             ObjectMgr usages(model, kImageUsages.editing);
             const int32_t states[] = {3, 2, 4};
             for (int32_t image = 0; image < 3; ++image) {
                 const bvwKeyObj key(12000021, 1, 0, 12000201 + image);
                 auto *usage = new LImageUse(model, key);
                 ASSERT_EQ(usages.Add(key, usage), 0);
                 usage->State().SetState(states[image]);
             }
         },
         {"bvw 12000021/1/0/12000201"},
         {vgb},
         {"bvw 12000021/1/0/12000203"}},
        {"one of each kind by state",
         [&] {
             SetStateOf<LBlob>(Editing(kBlobs, bloKeyObj(kLayout, 0, 0)), 2);
             SetStateOf<CompTemplateTree>(Editing(kFolders, thiKeyObj(12000011)), 2);
             SetStateOf<HierarchyAssignment>(Editing(kHierarchyAssignments, ohzKeyObj(12000041, 0, 12000062, 4)), 4);
             SetStateOf<LRasterPageField>(Editing(kPageFields, rfpKeyObj(12000071, 2)), 2);
             SetStateOf<PlacementRuleAssignment>(Editing(kRules, rozKeyObj(12000052, 410, 12000102, 0, 0)), 3);
             EditTheLayout();
         },
         {"roz 12000052/410/12000102/0/0", "tvd 12000001/12000091"},
         {"blo 12000001/0/0", "rfp 12000071/2", "stl 12000081/0", "thi 12000011", vgb},
         {"blo 12000023/1/0", "blo 12000023/6/0", "kyp 12000023/0", "ohz 12000041/0/12000062/4", "pvg 12000001/0/0",
          "raf 12000061", "tcz 12000023/320/0/12000022", "thn 12000023/4/0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const CachePair *pair :
             {&kTemplates, &kCompTemplates, &kFolders, &kBlobs, &kThumbnails, &kHierarchies, &kElementLayouts,
              &kRasterComponents, &kPages, &kPageFields, &kHierarchyAssignments, &kStyles, &kFormats, &kPlhTemplates,
              &kDefinitions, &kAssignments, &kRules, &kRelations, &kImageUsages})
            ObjectMgr(model, pair->editing).RemoveAll();
        caches->Load(kLayout, 1);
        caches->Load(kSecond, 1);
        c.change();
        ZTObjArr inserts, updates, deletes;
        ASSERT_EQ(templates->CollectChanges(vgbKeyObj(kLayout), inserts, updates, deletes), 0) << log.All();
        EXPECT_EQ(Sorted(Entries(inserts)), c.inserts);
        EXPECT_EQ(Sorted(Entries(updates)), c.updates);
        EXPECT_EQ(Sorted(Entries(deletes)), c.deletes);
    }
}

// The keys that follow a removed object come right after its own, in the order blob, thumbnail,
// blob and 410, 411, 412; a template that is not open for editing gives nothing at all.
TEST_F(DocTemplateSaveTest, DependantKeysFollowTheirOwnerAndAnUnopenedTemplateGivesNothing) {
    EditingAs<CompTemplate>(kCompTemplates, kypKeyObj(12000023, 0))->SetDeleted(1);
    EditingAs<RasterComponent>(kRasterComponents, rkpKeyObj(12000052))->SetDeleted(1);
    ZTObjArr inserts, updates, deletes;
    ASSERT_EQ(templates->CollectChanges(vgbKeyObj(kLayout), inserts, updates, deletes), 0);
    std::vector<std::string> listed = Entries(deletes);
    const std::vector<std::vector<std::string>> runs = {
        {"kyp 12000023/0", "blo 12000023/1/0", "thn 12000023/4/0", "blo 12000023/6/0"},
        {"rkp 12000052", "blo 12000052/8/0", "thn 12000052/7/0", "roz 12000052/410/12000102/0/0",
         "roz 12000052/411/12000103/0/0", "roz 12000052/412/12000101/0/0"},
    };
    for (const auto &run : runs)
        EXPECT_NE(std::search(listed.begin(), listed.end(), run.begin(), run.end()), listed.end()) << run.front();

    ZTObjArr none[3];
    ASSERT_EQ(templates->CollectChanges(vgbKeyObj(12000002), none[0], none[1], none[2]), 0);
    EXPECT_EQ(none[0].GetCount() + none[1].GetCount() + none[2].GetCount(), 0);
}

// A save writes every change in the database, removes a layout's fields and category
// assignments with it, stamps the template and leaves the editing caches with nothing pending.
// A template not held read-only gets no read-only objects.
TEST_F(DocTemplateSaveTest, SaveWritesTheChangesAndSettlesTheEditingCaches) {
    EditTheLayout();
    ASSERT_EQ(DocTemplateMgr(factory).SaveTemplate(vgbKeyObj(kLayout)), 0) << log.All();

    const struct {
        const char *where;
        int32_t count;
    } rows[] = {
        {"stl WHERE stlkeyi = 12000081 AND stlbezc = 'Body text'", 1},
        {"tvd WHERE tvdvgbkeyi = 12000001 AND tvdkvtkeyi = 12000091 AND tvdvkvc = 'Edition'", 1},
        {"pvg WHERE pvgvgbkeyi = 12000001 AND pvgfldc = 'B1'", 0},
        {"pvg WHERE pvgvgbkeyi = 12000001 AND pvgfldc = 'A1'", 1},
        {"raf WHERE rafkeyi = 12000061", 0},
        {"rkp WHERE rkprafkeyi = 12000061", 0},
        {"rfp WHERE rfpraskeyi = 12000071 AND rfprafkeyi = 12000061", 0},
        {"rfp WHERE rfpraskeyi = 12000071 AND rfprafkeyi = 12000062", 1},
        {"kyp WHERE kypkeyi = 12000023", 0},
        {"blo WHERE bloobjkeyi = 12000023", 0},
        {"thn WHERE thnobjkeyi = 12000023", 0},
        {"tcz WHERE tczcobkeyi = 12000023", 0},
        {"tcz WHERE tczcobkeyi = 12000021", 1},
        {"vgb WHERE vgbkeyi = 12000001 AND vgbvnrs = 4 AND vgbbenc = 'EDITOR'", 1},
    };
    for (const auto &r : rows)
        EXPECT_EQ(Count(r.where), r.count) << r.where;

    EXPECT_EQ(StateIn(kStyles.editing, stlKeyObj(12000081, 0)), 1);
    EXPECT_EQ(StateIn(kDefinitions.editing, tvdKeyObj(kLayout, kVariantType)), 1);
    EXPECT_EQ(Editing(kPlhTemplates, pvgKeyObj(kLayout, 0, W("B1"))), nullptr);
    EXPECT_EQ(Editing(kElementLayouts, rafKeyObj(12000061)), nullptr);
    EXPECT_EQ(Editing(kCompTemplates, kypKeyObj(12000023, 0)), nullptr);
    auto *docTemplate = EditingAs<DocTemplate>(kTemplates, vgbKeyObj(kLayout));
    ASSERT_NE(docTemplate, nullptr);
    EXPECT_EQ(docTemplate->GetData().vgbvnrs, 4);
    EXPECT_EQ(docTemplate->GetState(), 1);
    EXPECT_TRUE(creator->calls.empty());

    ZTObjArr inserts, updates, deletes;
    ASSERT_EQ(templates->CollectChanges(vgbKeyObj(kLayout), inserts, updates, deletes), 0);
    EXPECT_EQ(Entries(inserts), std::vector<std::string>{});
    EXPECT_EQ(Entries(updates), std::vector<std::string>{"vgb 12000001"});
    EXPECT_EQ(Entries(deletes), std::vector<std::string>{});
}

// Documents that hold the template read-only see the saved state: changed rows, removed objects
// gone, new rows handed to the template creator for the read-only caches.
TEST_F(DocTemplateSaveTest, SaveBringsTheReadOnlyCachesInLine) {
    caches->Load(kLayout, 0);
    EditTheLayout();
    ASSERT_EQ(templates->SaveTemplate(vgbKeyObj(kLayout)), 0) << log.All();

    const auto *style = dynamic_cast<const LStyle *>(ReadOnly(kStyles, stlKeyObj(12000081, 0)));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(demosession::S(style->GetData().stlbezc), "Body text");
    EXPECT_EQ(style->GetState(), 1);
    const auto *docTemplate = dynamic_cast<const DocTemplate *>(ReadOnly(kTemplates, vgbKeyObj(kLayout)));
    ASSERT_NE(docTemplate, nullptr);
    EXPECT_EQ(docTemplate->GetData().vgbvnrs, 4);
    for (const auto &[pair, key] : std::vector<std::pair<const CachePair *, const ZTObject *>>{
             {&kElementLayouts, new rafKeyObj(12000061)},
             {&kPlhTemplates, new pvgKeyObj(kLayout, 0, W("B1"))},
             {&kCompTemplates, new kypKeyObj(12000023, 0)},
             {&kBlobs, new bloKeyObj(12000023, 6, 0)}}) {
        EXPECT_EQ(ReadOnly(*pair, *key), nullptr) << Entry(*key);
        EXPECT_EQ(Editing(*pair, *key), nullptr) << Entry(*key);
        delete key;
    }
    EXPECT_NE(ReadOnly(kElementLayouts, rafKeyObj(12000062)), nullptr);
    EXPECT_EQ(creator->calls, std::vector<std::string>{"0: tvd 12000001/12000091"});
}

// Only the holder of the edit lock, or anybody while nobody holds it, may save: another user's
// lock refuses the save before anything is written and leaves every change pending.
TEST_F(DocTemplateSaveTest, AnotherUsersLockRefusesTheSave) {
    const struct {
        const char *holder;
        int32_t expected;
    } cases[] = {
        {"'LAYOUT'", VESKNGERR_VGB_LOCKED},
        {"NULL", 0},
        {"'EDITOR'", 0},
    };
    EditTheLayout();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.holder);
        Run(std::string("UPDATE vgb SET vgbbenc = ") + c.holder + " WHERE vgbkeyi = 12000001");
        EXPECT_EQ(templates->SaveTemplateDeletions(vgbKeyObj(kLayout)), c.expected);
        EXPECT_EQ(templates->SaveTemplate(vgbKeyObj(kLayout)), c.expected);
        if (c.expected == 0)
            continue;
        EXPECT_EQ(Count("raf WHERE rafkeyi = 12000061"), 1);
        EXPECT_EQ(Count("rfp WHERE rfprafkeyi = 12000061"), 1);
        EXPECT_EQ(Count("pvg WHERE pvgfldc = 'B1' AND pvgvgbkeyi = 12000001"), 1);
        EXPECT_EQ(Count("vgb WHERE vgbkeyi = 12000001 AND vgbvnrs = 3 AND vgbbenc = 'LAYOUT'"), 1);
        EXPECT_EQ(StateIn(kElementLayouts.editing, rafKeyObj(12000061)), 4);
        EXPECT_EQ(StateIn(kStyles.editing, stlKeyObj(12000081, 0)), 2);
    }
    EXPECT_EQ(Count("raf WHERE rafkeyi = 12000061"), 0);
    EXPECT_EQ(Count("stl WHERE stlkeyi = 12000081 AND stlbezc = 'Body text'"), 1);
}

// A save that fails takes back the removal of a layout's dependants with the rest and leaves the
// editing caches as they were, so that the user can save again once the cause is gone.
TEST_F(DocTemplateSaveTest, FailedSaveKeepsTheLayoutsDependantsAndEverythingPending) {
    EditTheLayout();
    // A style sheet somebody else has deleted meanwhile: its update finds no row.
    stlData gone;
    gone.stlkeyi = 12000089;
    gone.stlvgbkeyi = kLayout;
    auto *stale = new LStyle(model, gone, 1);
    ASSERT_EQ(ObjectMgr(model, kStyles.editing).Add(stlKeyObj(12000089, 0), stale), 0);
    stale->State().SetState(2);

    EXPECT_NE(templates->SaveTemplate(vgbKeyObj(kLayout)), 0);
    EXPECT_EQ(Count("raf WHERE rafkeyi = 12000061"), 1);
    EXPECT_EQ(Count("rkp WHERE rkprafkeyi = 12000061"), 1);
    EXPECT_EQ(Count("rfp WHERE rfprafkeyi = 12000061"), 1);
    EXPECT_EQ(Count("stl WHERE stlkeyi = 12000081 AND stlbezc = 'Body'"), 1);
    EXPECT_EQ(Count("vgb WHERE vgbkeyi = 12000001 AND vgbvnrs = 3"), 1);
    EXPECT_EQ(StateIn(kElementLayouts.editing, rafKeyObj(12000061)), 4);
    EXPECT_EQ(StateIn(kStyles.editing, stlKeyObj(12000081, 0)), 2);
    EXPECT_EQ(StateIn(kDefinitions.editing, tvdKeyObj(kLayout, kVariantType)), 3);

    ObjectMgr(model, kStyles.editing).Remove(stlKeyObj(12000089, 0));
    ASSERT_EQ(templates->SaveTemplate(vgbKeyObj(kLayout)), 0) << log.All();
    EXPECT_EQ(Count("raf WHERE rafkeyi = 12000061"), 0);
    EXPECT_EQ(Count("rkp WHERE rkprafkeyi = 12000061"), 0);
    EXPECT_EQ(Count("tvd WHERE tvdvgbkeyi = 12000001 AND tvdkvtkeyi = 12000091"), 1);
}

// Writing the deletions alone leaves new and changed objects pending in the editing caches and
// untouched in the database, the template row included.
TEST_F(DocTemplateSaveTest, SavingDeletionsLeavesTheOtherChangesPending) {
    EditTheLayout();
    ASSERT_EQ(templates->SaveTemplateDeletions(vgbKeyObj(kLayout)), 0) << log.All();
    EXPECT_EQ(Count("pvg WHERE pvgvgbkeyi = 12000001 AND pvgfldc = 'B1'"), 0);
    EXPECT_EQ(Count("kyp WHERE kypkeyi = 12000023"), 0);
    EXPECT_EQ(Count("stl WHERE stlkeyi = 12000081 AND stlbezc = 'Body'"), 1);
    EXPECT_EQ(Count("tvd WHERE tvdvgbkeyi = 12000001 AND tvdkvtkeyi = 12000091"), 0);
    EXPECT_EQ(Count("vgb WHERE vgbkeyi = 12000001 AND vgbvnrs = 3"), 1);
    EXPECT_EQ(Editing(kPlhTemplates, pvgKeyObj(kLayout, 0, W("B1"))), nullptr);
    EXPECT_EQ(StateIn(kStyles.editing, stlKeyObj(12000081, 0)), 2);
    EXPECT_EQ(StateIn(kDefinitions.editing, tvdKeyObj(kLayout, kVariantType)), 3);

    ZTObjArr inserts, updates, deletes;
    ASSERT_EQ(templates->CollectChanges(vgbKeyObj(kLayout), inserts, updates, deletes), 0);
    EXPECT_EQ(Entries(inserts), std::vector<std::string>{"tvd 12000001/12000091"});
    EXPECT_EQ(Sorted(Entries(updates)), (std::vector<std::string>{"stl 12000081/0", "vgb 12000001"}));
    EXPECT_EQ(Entries(deletes), std::vector<std::string>{});
}

// The settling on its own, with lists made by hand: entries it must leave alone and the
// creator's failure.
TEST_F(DocTemplateSaveTest, SettlingLeavesAloneWhatWasNotSaved) {
    caches->Load(kLayout, 0);
    auto *style = EditingAs<LStyle>(kStyles, stlKeyObj(12000081, 0));
    style->State().SetState(2);
    auto *category = EditingAs<RasterComponent>(kRasterComponents, rkpKeyObj(12000052));
    tczData foreign;
    foreign.tczcobkeyi = 12000021;
    foreign.tcztyps = 321;
    foreign.tcztobkeyi = 12000022;
    const tczKeyObj foreignKey(12000021, 321, 0, 12000022);
    auto *assignment = new ComponentAssignment(model, foreign, 1);
    ASSERT_EQ(ObjectMgr(model, kAssignments.editing).Add(foreignKey, assignment), 0);
    assignment->State().SetState(2);

    ZTObjArr inserts, updates, deletes;
    ASSERT_EQ(templates->ApplySavedChanges(vgbKeyObj(kLayout), inserts, updates, deletes), 0);
    EXPECT_EQ(style->GetState(), 2);

    // Brought back after the collection: the category assignment stays in both caches. An
    // assignment of another type is no template object.
    ASSERT_EQ(deletes.Add(rkpKeyObj(12000052)), 0);
    ASSERT_EQ(deletes.Add(foreignKey), 0);
    ASSERT_EQ(updates.Add(foreign), 0);
    ASSERT_EQ(templates->ApplySavedChanges(vgbKeyObj(kLayout), inserts, updates, deletes), 0);
    EXPECT_EQ(Editing(kRasterComponents, rkpKeyObj(12000052)), category);
    EXPECT_NE(ReadOnly(kRasterComponents, rkpKeyObj(12000052)), nullptr);
    EXPECT_EQ(Editing(kAssignments, foreignKey), assignment);
    EXPECT_EQ(assignment->GetState(), 2);

    // The creator fails: the new rows are settled already, the changed ones are not.
    creator->failure = VESKNGERR_VGB_NOTFOUND;
    ZTObjArr newRows, changedRows, none;
    tvdData definition;
    definition.tvdvgbkeyi = kLayout;
    ASSERT_EQ(templates->SetTemplateDefinition(definition), 0);
    ASSERT_EQ(newRows.Add(definition), 0);
    ASSERT_EQ(changedRows.Add(style->GetData()), 0);
    EXPECT_EQ(templates->ApplySavedChanges(vgbKeyObj(kLayout), newRows, changedRows, none), VESKNGERR_VGB_NOTFOUND);
    EXPECT_EQ(StateIn(kDefinitions.editing, tvdKeyObj(kLayout, 0)), 1);
    EXPECT_EQ(style->GetState(), 2);
}

// Changed folders settle like every other kind, and removed blobs leave both caches, so that
// neither is written again by the next save.
TEST_F(DocTemplateSaveTest, FoldersAndRemovedBlobsSettleToo) {
    caches->Load(kLayout, 0);
    auto *folder = EditingAs<CompTemplateTree>(kFolders, thiKeyObj(12000011));
    ASSERT_NE(folder, nullptr);
    thiData renamed = folder->GetData();
    renamed.thibezc = W("Offers of the week");
    folder->SetData(renamed);
    ASSERT_EQ(folder->GetState(), 2);
    SetStateOf<LBlob>(Editing(kBlobs, bloKeyObj(12000023, 6, 0)), 4);

    ASSERT_EQ(templates->SaveTemplate(vgbKeyObj(kLayout)), 0) << log.All();
    EXPECT_EQ(Count("thi WHERE thikeyi = 12000011 AND thibezc = 'Offers of the week'"), 1);
    EXPECT_EQ(Count("blo WHERE bloobjkeyi = 12000023 AND blotyps = 6"), 0);
    EXPECT_EQ(folder->GetState(), 1);
    const auto *readOnlyFolder = dynamic_cast<const CompTemplateTree *>(ReadOnly(kFolders, thiKeyObj(12000011)));
    ASSERT_NE(readOnlyFolder, nullptr);
    EXPECT_EQ(demosession::S(readOnlyFolder->GetData().thibezc), "Offers of the week");
    EXPECT_EQ(Editing(kBlobs, bloKeyObj(12000023, 6, 0)), nullptr);
    EXPECT_EQ(ReadOnly(kBlobs, bloKeyObj(12000023, 6, 0)), nullptr);

    ZTObjArr inserts, updates, deletes;
    ASSERT_EQ(templates->CollectChanges(vgbKeyObj(kLayout), inserts, updates, deletes), 0);
    EXPECT_EQ(Entries(updates), std::vector<std::string>{"vgb 12000001"});
    EXPECT_EQ(deletes.GetCount(), 0);
}

// The installation with rows in mea loses them with a removed element layout; the others keep
// them.
TEST_F(DocTemplateSaveTest, RemovedLayoutsTakeTheirMeaRowsOnlyWhereTheInstallationKeepsThem) {
    const struct {
        const char16_t *customer;
        int32_t layout;
        int32_t meaLeft;
    } cases[] = {
        {u"4711 Demo", 12000061, 1},
        {u"Dunka", 12000062, 0},
    };
    ZTUnknown *made = factory->GetManager(ICentralConfigMgr::kInterfaceId);
    ASSERT_NE(made, nullptr);
    made->Release(); // the registry keeps it
    auto *configuration = dynamic_cast<ICentralConfigMgr *>(made);
    ASSERT_NE(configuration, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(demosession::S(ZTWString(c.customer)));
        cnfData row;
        row.cnfnamc = ZTWString(u"VESK");
        row.cnfsecc = ZTWString(u"Admin");
        row.cnftagc = ZTWString(u"Customer");
        row.cnfvalc = ZTWString(c.customer);
        ZTObjArr rows;
        ASSERT_EQ(rows.Add(row), 0);
        ASSERT_EQ(configuration->LoadFromRows(rows), 0);
        ASSERT_EQ(CentralConfig(factory).Load(), 0);
        EditingAs<RasterElement>(kElementLayouts, rafKeyObj(c.layout))->SetDeleted(1);
        ASSERT_EQ(templates->SaveTemplate(vgbKeyObj(kLayout)), 0) << log.All();
        EXPECT_EQ(Count("raf WHERE rafkeyi = " + std::to_string(c.layout)), 0);
        EXPECT_EQ(Count("mea WHERE mearafkeyi = " + std::to_string(c.layout)), c.meaLeft);
    }
}

} // namespace doc_template_save_test
