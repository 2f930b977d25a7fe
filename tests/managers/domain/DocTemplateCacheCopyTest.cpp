// Copying a document template of the demo database (keys 10100000 on) between the read-only and
// the editing caches: every kind of object arrives with the direction as its editing flag, new
// objects stay behind, the result rules of the steps, and the relations and component-template
// assignments that must not turn a second copy into a failure.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bloData.h"
#include "datamodel/hirData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/ohzData.h"
#include "datamodel/pvgData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "datamodel/stlData.h"
#include "datamodel/tczData.h"
#include "datamodel/thiData.h"
#include "datamodel/tvdData.h"
#include "datamodel/plfData.h"
#include "datamodel/vgbData.h"
#include "db/ClassKeyObj.h"
#include "managers/domain/templates/DocTemplateMgrImpl.h"
#include "managers/impl/IRasterMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LStyle.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RasterComponentRelation.h"
#include "managers/values/SelectableObject.h"
#include "platform/sys/Memory.h"
#include "tests/managers/domain/TemplateCachesSupport.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace doc_template_cache_copy_test {

using demosession::W;

constexpr int32_t kLayout = 10100001; // a row of every kind
constexpr int32_t kBlank = 10100002;  // the template row alone
constexpr int32_t kSecond = 10100003; // raster rows of its own
constexpr int32_t kMissing = 10100009;

bool Ours(int32_t value) {
    return value >= 10100000 && value < 10200000;
}

// A key as its number columns joined by "/".
std::string KeyText(const ZTObject &key) {
    const auto *columns = dynamic_cast<const ZTDataSet2 *>(&key);
    std::string text;
    for (int32_t i = 0; columns && i < columns->ColumnCount(); ++i)
        text += (i ? "/" : "") + std::to_string(SqlKeyColumn(&key, i));
    return text;
}

bool HasOurColumn(const ZTObject &key) {
    const auto *columns = dynamic_cast<const ZTDataSet2 *>(&key);
    for (int32_t i = 0; columns && i < columns->ColumnCount(); ++i)
        if (Ours(SqlKeyColumn(&key, i)))
            return true;
    return false;
}

// Two stored objects hold equal rows.
bool SameRow(const ZTObject *a, const ZTObject *b) {
    const auto *left = dynamic_cast<const SelectableObject *>(a);
    const auto *right = dynamic_cast<const SelectableObject *>(b);
    return left && right && left->SelectedRow()->IsEqual(*right->SelectedRow());
}

int32_t StateOf(const ZTObject *object) {
    const auto *selectable = dynamic_cast<const SelectableObject *>(object);
    return selectable && selectable->SelectedState() ? selectable->SelectedState()->GetState() : -1;
}

class Everything : public ZTSelector2 {
public:
    int32_t Match(const ZTObject *) const override { return 1; }
    int32_t Compare(const ZTObject *, const ZTObject *) const override { return 0; }
};

// The editing flag of any copied class.
template <class T> int32_t FlagOf(const ZTObject *object) {
    const auto *typed = dynamic_cast<const T *>(object);
    if (!typed)
        return -1;
    if constexpr (requires { typed->GetSetNumber(); })
        return typed->GetSetNumber();
    else if constexpr (requires { typed->GetEditing(); })
        return typed->GetEditing();
    else
        return typed->IsEditing();
}

// One kind of template object: its caches and how to read its editing flag.
struct Kind {
    const char *name;
    int32_t readOnly;
    int32_t editing;
    int32_t (*flag)(const ZTObject *);
};

const Kind kTemplates{"vgb", 4645, 4646, FlagOf<DocTemplate>};
const Kind kBlobs{"blo", 4654, 4655, FlagOf<LBlob>};
const Kind kFolders{"thi", 4649, 4650, FlagOf<CompTemplateTree>};
const Kind kFormats{"plf", 4674, 4675, FlagOf<PlhFormat>};
const Kind kCompTemplates{"kyp", 4647, 4648, FlagOf<CompTemplate>};
const Kind kAssignments{"tcz", 4713, 4714, FlagOf<ComponentAssignment>};
const Kind kHierarchies{"hir", 4658, 4659, FlagOf<HierarchyTree>};
const Kind kHierarchyAssignments{"ohz", 4670, 4671, FlagOf<HierarchyAssignment>};
const Kind kRasterComponents{"rkp", 4664, 4665, FlagOf<RasterComponent>};
const Kind kRules{"roz", 4716, 4717, FlagOf<PlacementRuleAssignment>};
const Kind kRelations{"rkr", 4718, 4719, FlagOf<RasterComponentRelation>};
const Kind kElementLayouts{"raf", 4662, 4663, FlagOf<RasterElement>};
const Kind kStyles{"stl", 4672, 4673, FlagOf<LStyle>};
const Kind kPages{"ras", 4666, 4667, FlagOf<LRasterPage>};
const Kind kPageFields{"rfp", 4668, 4669, FlagOf<LRasterPageField>};
const Kind kPlhTemplates{"pvg", 4676, 4677, FlagOf<PlhTemplate>};
const Kind kDefinitions{"tvd", 4678, 4679, FlagOf<DocTemplateDefinition>};

class DocTemplateCacheCopyTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        templates = MadeManager<DocTemplateMgrImpl>(IDocTemplateMgr::kInterfaceId);
        ASSERT_NE(templates, nullptr);
        factory->GetRegistry()->Remove(ClassKeyObj(IRasterMgr::kInterfaceId));
        ASSERT_EQ(factory->RegisterManager(IRasterMgr::kInterfaceId, new templatecaches::RasterLayouts(model)), 0);
    }

    templatecaches::TemplateCaches Caches() {
        return templatecaches::TemplateCaches(model, DataBaseMgr(factory).GetSessionSQLAccess());
    }
    // Every row of the template as its load leaves them in the caches of the set.
    void Load(int32_t tpl, int32_t set) { Caches().Load(tpl, set); }
    // The stored rows of the condition.
    template <class Row> std::vector<Row> Rows(const std::string &where) { return Caches().Rows<Row>(where); }

    // Our keys in a cache, sorted.
    std::vector<std::string> Keys(int32_t cacheId) {
        ObjectMgr cache(model, cacheId);
        ZTObjArr keys;
        EXPECT_EQ(cache.Select(Everything(), keys, 0), 0);
        std::vector<std::string> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (HasOurColumn(*keys.GetAt(i)))
                out.push_back(KeyText(*keys.GetAt(i)));
        std::sort(out.begin(), out.end());
        return out;
    }

    // Copies of the keys of our objects the test takes, in the cache's own order (the order a
    // step copies them in).
    void OrderedKeys(int32_t cacheId, const std::function<bool(const ZTObject *)> &take, ZTObjArr &out) {
        ObjectMgr cache(model, cacheId);
        ZTObjArr keys;
        ASSERT_EQ(cache.Select(Everything(), keys, 0), 0);
        out.Reset(0);
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (HasOurColumn(*keys.GetAt(i)) && take(cache.Find(*keys.GetAt(i)))) {
                ASSERT_EQ(out.Add(*keys.GetAt(i)), 0);
            }
    }

    // A copy of the object under the key in one cache put into another.
    void Duplicate(int32_t fromCache, int32_t toCache, const ZTObject &key) {
        ZTObject *original = Find(fromCache, key);
        ASSERT_NE(original, nullptr) << KeyText(key);
        ASSERT_EQ(ObjectMgr(model, toCache).Add(key, static_cast<ZTUnknown *>(original->Clone())), 0);
    }

    template <class T> void SetState(int32_t cacheId, const ZTObject &key, int32_t state) {
        auto *object = dynamic_cast<T *>(Find(cacheId, key));
        ASSERT_NE(object, nullptr) << KeyText(key);
        if constexpr (requires { object->State(); })
            object->State().SetState(state);
        else if constexpr (requires { object->SetState(state); })
            object->SetState(state);
        else
            object->GetState().SetState(state);
    }

    // Every cache of both sets, for the next case.
    void EmptyCaches();

    ZTObject *Find(int32_t cacheId, const ZTObject &key) { return ObjectMgr(model, cacheId).Find(key); }

    ZTUnknown *model = nullptr;
    DocTemplateMgrImpl *templates = nullptr; // owned by the registry
};

// What a copy of "Cache copy layout" leaves in the other caches.
struct Expected {
    const Kind *kind;
    std::vector<std::string> keys;
};

const std::vector<Expected> kLayoutCopy = {
    {&kTemplates, {"10100001"}},
    {&kBlobs, {"10100001/0/0"}},
    {&kFolders, {"10100011", "10100012", "10100013"}},
    {&kFormats, {"1/10100001/1/0", "1/10100001/2/0", "3/10100021/1/0", "3/10100022/1/0"}},
    {&kCompTemplates, {"10100021/0", "10100021/10100091", "10100022/0"}},
    // The type-1 template's assignment stays behind.
    {&kAssignments, {"10100021/320/0/10100022", "10100021/320/10100091/10100022"}},
    {&kHierarchies, {"10100041/0", "10100042/0", "10100043/0"}},
    {&kHierarchyAssignments, {"10100041/0/10100001/17", "10100042/0/10100061/4", "10100043/0/10100071/10"}},
    {&kRasterComponents, {"10100051", "10100052", "10100053"}},
    {&kRules,
     {"10100051/410/10100102/0/0", "10100051/411/10100103/0/0", "10100051/412/10100101/0/0",
      "10100052/410/10100104/0/0"}},
    {&kRelations, {"10100051/1", "10100052/2"}},
    {&kElementLayouts, {"10100061", "10100062"}},
    {&kStyles, {"10100081/0", "10100081/10100091"}},
    {&kPages, {"10100071"}},
    {&kPageFields, {"10100071/1", "10100071/2"}},
    // The field name is a text key column, shown as 0.
    {&kPlhTemplates, {"10100001/0/0", "10100001/10100091/0"}},
    {&kDefinitions, {"10100001/0", "10100001/10100091"}},
};

void DocTemplateCacheCopyTest::EmptyCaches() {
    for (const Expected &e : kLayoutCopy) {
        ObjectMgr(model, e.kind->readOnly).RemoveAll();
        ObjectMgr(model, e.kind->editing).RemoveAll();
    }
}

// Both directions carry every kind across with the direction as editing flag and the source's
// row. The second template in the source caches lends nothing, its raster relation included;
// the price box's generic and variant rows select the same assignments without a failure.
TEST_F(DocTemplateCacheCopyTest, EveryKindCrossesInBothDirections) {
    for (const int32_t direction : {1, 0}) {
        SCOPED_TRACE(direction ? "read-only to editing" : "editing to read-only");
        const int32_t from = direction ? 0 : 1;
        Load(kLayout, from);
        Load(kSecond, from);
        // A variant type chosen and a changed style sheet.
        auto *source = dynamic_cast<DocTemplate *>(Find(from ? 4646 : 4645, vgbKeyObj(kLayout)));
        ASSERT_NE(source, nullptr);
        source->SetVariantType(kvtKeyObj(10100091));
        SetState<LStyle>(from ? 4673 : 4672, stlKeyObj(10100081, 10100091), 2);
        ASSERT_EQ(templates->CopyTemplateObjects(vgbKeyObj(kLayout), direction), 0);
        for (const Expected &e : kLayoutCopy) {
            const int32_t target = direction ? e.kind->editing : e.kind->readOnly;
            const int32_t source = direction ? e.kind->readOnly : e.kind->editing;
            EXPECT_EQ(Keys(target), e.keys) << e.kind->name;
            ObjectMgr targetCache(model, target), sourceCache(model, source);
            ZTObjArr keys;
            ASSERT_EQ(targetCache.Select(Everything(), keys, 0), 0);
            for (int32_t i = 0; i < keys.GetCount(); ++i) {
                if (!HasOurColumn(*keys.GetAt(i)))
                    continue;
                // A copy of the source object under the same key: its row and state, the flag.
                const ZTObject *copy = targetCache.Find(*keys.GetAt(i));
                const ZTObject *original = sourceCache.Find(*keys.GetAt(i));
                ASSERT_NE(original, nullptr) << e.kind->name << " " << KeyText(*keys.GetAt(i));
                EXPECT_NE(copy, original);
                EXPECT_EQ(e.kind->flag(copy), direction) << e.kind->name;
                EXPECT_TRUE(SameRow(copy, original)) << e.kind->name;
                EXPECT_EQ(StateOf(copy), StateOf(original)) << e.kind->name;
            }
        }
        // Row, state and variant type went along.
        auto *copied = dynamic_cast<DocTemplate *>(Find(direction ? 4646 : 4645, vgbKeyObj(kLayout)));
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(demosession::S(copied->GetData().vgbbezc), "Cache copy layout");
        EXPECT_EQ(copied->GetData().vgbvnrs, 3);
        EXPECT_EQ(copied->GetKvtKey().kvtkeyi, 10100091);
        auto *style = dynamic_cast<LStyle *>(Find(direction ? 4673 : 4672, stlKeyObj(10100081, 10100091)));
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->GetState(), 2);

        // The second template copies on its own now, its relation with it.
        ASSERT_EQ(templates->CopyTemplateObjects(vgbKeyObj(kSecond), direction), 0);
        EXPECT_EQ(Keys(direction ? kRelations.editing : kRelations.readOnly),
                  (std::vector<std::string>{"10100051/1", "10100052/2", "10100054/1"}));
        EmptyCaches();
    }
}

// The template decides whether anything is copied; new objects stay where they were made and
// deleted ones too, except raster relations; the template and its blob go whatever their state.
TEST_F(DocTemplateCacheCopyTest, TemplateStateAndMemoryDecideWhatIsCopied) {
    const auto editingKeys = [&] {
        std::vector<std::string> all;
        for (const Expected &e : kLayoutCopy)
            for (const std::string &key : Keys(e.kind->editing))
                all.push_back(std::string(e.kind->name) + ":" + key);
        return all;
    };
    const struct {
        const char *what;
        int32_t tpl;
        std::function<void()> prepare;
        int32_t rc;
        std::vector<std::string> left;    // expected entries of the editing caches
        std::vector<std::string> missing; // expected to be absent from them
    } cases[] = {
        {"a template the read-only caches do not hold",
         kMissing,
         [&] { Load(kLayout, 0); },
         VESKNGERR_VGB_NOTFOUND,
         {},
         {"vgb:10100001"}},
        {"a template without anything below it", kBlank, [&] { Load(kBlank, 0); }, 0, {"vgb:10100002"}, {}},
        {"new and deleted objects",
         kLayout,
         [&] {
             Load(kLayout, 0);
             SetState<DocTemplate>(4645, vgbKeyObj(kLayout), 3);
             SetState<LBlob>(4654, bloKeyObj(kLayout, 0, 0), 3);
             SetState<CompTemplateTree>(4649, thiKeyObj(10100013), 3);
             SetState<RasterElement>(4662, rafKeyObj(10100062), 3);
             SetState<LStyle>(4672, stlKeyObj(10100081, 0), 4);
             SetState<HierarchyTree>(4658, hirKeyObj(10100043, 0), 4);
             SetState<RasterComponentRelation>(4718, rkrKeyObj(10100052, 2), 4);
             SetState<RasterComponentRelation>(4718, rkrKeyObj(10100051, 1), 3);
         },
         0,
         {"vgb:10100001", "blo:10100001/0/0", "thi:10100012", "raf:10100061", "stl:10100081/10100091", "hir:10100042/0",
          "rkr:10100052/2"},
         {"thi:10100013", "raf:10100062", "stl:10100081/0", "hir:10100043/0", "ohz:10100043/0/10100071/10",
          "rkr:10100051/1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        EXPECT_EQ(templates->CopyTemplateObjects(vgbKeyObj(c.tpl), 1), c.rc);
        const std::vector<std::string> all = editingKeys();
        for (const std::string &key : c.left)
            EXPECT_NE(std::find(all.begin(), all.end(), key), all.end()) << key;
        for (const std::string &key : c.missing)
            EXPECT_EQ(std::find(all.begin(), all.end(), key), all.end()) << key;
        if (c.tpl == kBlank) {
            EXPECT_EQ(all, c.left);
        }
        EmptyCaches();
    }

    // Without memory for the template's copy nothing arrives.
    Load(kLayout, 0);
    {
        psys::ScopedAllocFailure noMemory(0);
        EXPECT_EQ(templates->CopyTemplateObjects(vgbKeyObj(kLayout), 1), ZTErr::ALLOCERR);
    }
    EXPECT_TRUE(editingKeys().empty());
}

// A second copy refreshes the template object, then stops at the blob the editing caches hold.
TEST_F(DocTemplateCacheCopyTest, ASecondCopyRefreshesTheTemplateAndStopsAtItsBlob) {
    Load(kLayout, 0);
    ASSERT_EQ(templates->CopyTemplateObjects(vgbKeyObj(kLayout), 1), 0);
    auto *readOnly = dynamic_cast<DocTemplate *>(Find(4645, vgbKeyObj(kLayout)));
    ASSERT_NE(readOnly, nullptr);
    readOnly->SetName(W("Renamed layout"));
    ObjectMgr(model, 4650).RemoveAll(); // the folders would be the next step

    EXPECT_EQ(templates->CopyTemplateObjects(vgbKeyObj(kLayout), 1), ZTErr::HSH_DUPKEY);
    auto *editing = dynamic_cast<DocTemplate *>(Find(4646, vgbKeyObj(kLayout)));
    ASSERT_NE(editing, nullptr);
    EXPECT_EQ(demosession::S(editing->GetData().vgbbezc), "Renamed layout");
    EXPECT_TRUE(Keys(4650).empty());
}

// One object of a kind already in the editing cache: the steps that go on after a failure
// count the last insertion, so a duplicate met first is forgotten and one met last is the
// result; folders and component templates stop at the first failure. Steps after a failing
// one do not run.
TEST_F(DocTemplateCacheCopyTest, ADuplicateCountsByTheStepsResultRule) {
    const auto templateFormat = [](const ZTObject *object) { return SelectedRowOf<plfData>(object)->plfmtys == 1; };
    const auto any = [](const ZTObject *) { return true; };
    enum Which { First, Last };
    const struct {
        const Kind *kind;
        std::function<bool(const ZTObject *)> take;
        Which which;
        int32_t rc;
        bool restCopied;
        const Kind *later; // a kind of a later step
    } cases[] = {
        {&kFormats, templateFormat, First, 0, true, &kDefinitions},
        {&kFormats, templateFormat, Last, ZTErr::HSH_DUPKEY, true, &kCompTemplates},
        {&kElementLayouts, any, First, 0, true, &kDefinitions},
        {&kElementLayouts, any, Last, ZTErr::HSH_DUPKEY, true, &kStyles},
        {&kStyles, any, Last, ZTErr::HSH_DUPKEY, true, &kPages},
        {&kPageFields, any, First, 0, true, &kDefinitions},
        {&kPageFields, any, Last, ZTErr::HSH_DUPKEY, true, &kPlhTemplates},
        {&kPlhTemplates, any, Last, ZTErr::HSH_DUPKEY, true, &kDefinitions},
        {&kDefinitions, any, First, 0, true, nullptr},
        {&kDefinitions, any, Last, ZTErr::HSH_DUPKEY, true, nullptr},
        {&kFolders, any, First, ZTErr::HSH_DUPKEY, false, &kFormats},
        {&kCompTemplates, any, First, ZTErr::HSH_DUPKEY, false, &kAssignments},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kind->name) + (c.which == First ? " first" : " last"));
        Load(kLayout, 0);
        ZTObjArr keys;
        OrderedKeys(c.kind->readOnly, c.take, keys);
        ASSERT_GE(keys.GetCount(), 2);
        const ZTObject &key = *keys.GetAt(c.which == First ? 0 : keys.GetCount() - 1);
        Duplicate(c.kind->readOnly, c.kind->editing, key);

        EXPECT_EQ(templates->CopyTemplateObjects(vgbKeyObj(kLayout), 1), c.rc);
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            EXPECT_EQ(Find(c.kind->editing, *keys.GetAt(i)) != nullptr, c.restCopied || &key == keys.GetAt(i))
                << KeyText(*keys.GetAt(i));
        if (c.later) {
            EXPECT_EQ(Keys(c.later->editing).empty(), c.rc != 0) << c.later->name;
        }
        EmptyCaches();
    }
}

// Placement rules follow their raster component in the order 410, 411, 412: a duplicate of the
// 412 rule is the component's last insertion and ends the raster pass, whose code stands (the
// relations' selection does not hide it); a duplicate of the 411 rule is followed by a
// successful one and the copy goes on.
TEST_F(DocTemplateCacheCopyTest, PlacementRulesComeInMasterTypeOrderAndAFailedPassStands) {
    const struct {
        int16_t duplicated;
        int32_t rc;
    } cases[] = {{412, ZTErr::HSH_DUPKEY}, {411, 0}};
    const std::vector<int32_t> prukeys = {0, 10100102, 10100103, 10100101};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.duplicated);
        Load(kLayout, 0);
        Duplicate(4716, 4717, rozKeyObj(10100051, c.duplicated, prukeys[c.duplicated - 409], 0, 0));
        EXPECT_EQ(templates->CopyTemplateObjects(vgbKeyObj(kLayout), 1), c.rc);
        // Element layouts are the step after the raster components.
        EXPECT_EQ(Keys(kElementLayouts.editing).empty(), c.rc != 0);
        EmptyCaches();
    }
}

// The price box's generic row takes its assignments of every variant type along; its variant
// row selects some of them again and passes over the copies already made. An assignment the
// editing cache held before, with other content, still makes the insertion fail.
TEST_F(DocTemplateCacheCopyTest, SharedAssignmentsAreCopiedOnceAndStaleOnesFail) {
    Load(kLayout, 0);
    tczData stale = Rows<tczData>("tczcobkeyi = 10100021 AND tczvarkeyi = 0").at(0);
    stale.tcztf1c = W("left over");
    ASSERT_EQ(
        ObjectMgr(model, 4714).Add(tczKeyObj(10100021, 320, 0, 10100022), new ComponentAssignment(model, stale, 1)), 0);
    EXPECT_EQ(templates->CopyTemplateObjects(vgbKeyObj(kLayout), 1), ZTErr::HSH_DUPKEY);
    // Component templates stop at the failure: nothing after the price box's assignments.
    EXPECT_TRUE(Keys(kHierarchies.editing).empty());
}

} // namespace doc_template_cache_copy_test
