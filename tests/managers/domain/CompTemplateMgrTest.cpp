// The component template manager on the folder workshop of the demo database (keys 10200000
// on), loaded into the template, folder, assignment and image-usage stores as a template load
// puts them there: lookups, key and name lists, folder paths, moving and deleting folders and
// templates, new folders written at once, and the same-named template of another workshop.
#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bvwData.h"
#include "datamodel/kypData.h"
#include "datamodel/tczData.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "db/ZTDb.h"
#include "managers/domain/templates/CompTemplateMgrImpl.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/proxies/ClientThiMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace comp_template_mgr_test {

using demosession::S;
using demosession::W;

// Keys of the two workshops whose rows SetUp loads. Having both in the same stores shows whether a
// query is limited to one workshop.
constexpr int32_t kWorkshop = 10200010, kSecondWorkshop = 10200011;
// Shelves holds Boards, Boards holds Planks and Planks holds Splinters, while Drawers is a second
// top folder. The path, move and delete tests all depend on this four-level chain.
constexpr int32_t kShelves = 10200101, kBoards = 10200102, kPlanks = 10200103, kSplinters = 10200104,
                  kDrawers = 10200105, kSecondShelves = 10200111;
// The deep box lies in Planks, both twin box rows in Shelves, the drawer box in Drawers and the
// top box in no folder, which is stored as folder key 0.
constexpr int32_t kDeepBox = 10200201, kTwinBox = 10200202, kTopBox = 10200203, kDrawerBox = 10200204;
// Second key part of the two twin box rows. The other templates of the workshop have 0 there.
constexpr int32_t kVariantA = 10200005, kVariantB = 10200006;
// Its template shares a name with two templates of the second workshop, which SameNamedTemplate
// relies on.
constexpr int32_t kTwinComponent = 10200401;
// Must stay free in the demo data for folders, templates, components and document templates alike,
// because the tests use it for a missing one of each.
constexpr int32_t kMissing = 10299999;

using Key = std::pair<int32_t, int32_t>; // kypkeyi, kypkvtkeyi

// An entry that is not a template key becomes -1/-1, so a wrong type in the list shows up as a
// failed comparison instead of a null dereference. Pass false for sorted to see the manager's own
// order.
std::vector<Key> TemplateKeys(const ZTObjArr &keys, bool sorted = true) {
    std::vector<Key> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(keys.GetAt(i));
        out.emplace_back(key ? key->kypkeyi : -1, key ? key->kypkvtkeyi : -1);
    }
    if (sorted)
        std::sort(out.begin(), out.end());
    return out;
}

// Keeps the order of the list, since the callers compare paths, where the order is the result. An
// entry of another type becomes -1.
std::vector<int32_t> FolderKeys(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const thiKeyObj *>(keys.GetAt(i));
        out.push_back(key ? key->thikeyi : -1);
    }
    return out;
}

// "name=key" per entry, sorted (the stores give no order).
std::vector<std::string> Entries(const LBObjArr &names) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        // Stays empty when the data object is neither a template key nor a folder key, so such an
        // entry reads "name=" and matches no expectation.
        std::string key;
        // Template entries carry both key parts, as in "Twin box=10200202/10200005", so two
        // variant rows with one name remain distinguishable.
        if (const auto *t = dynamic_cast<const kypKeyObj *>(names.GetDataSet(i)))
            key = std::to_string(t->kypkeyi) + "/" + std::to_string(t->kypkvtkeyi);
        else if (const auto *f = dynamic_cast<const thiKeyObj *>(names.GetDataSet(i)))
            key = std::to_string(f->thikeyi);
        out.push_back(S(names.GetName(i)) + "=" + key);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Number lists have room for one key per name, so the variant part is lost: the two twin box rows
// both read "Twin box=10200202" and the entry is expected twice.
std::vector<std::string> Entries(const LBArray2 &names) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.push_back(S(*names.GetTextAt(i)) + "=" + std::to_string(names.GetKeyAt(i)));
    std::sort(out.begin(), out.end());
    return out;
}

// Every row of the first column of a statement on the database file, in the order SQLite gives.
std::vector<int32_t> Column(const std::string &path, const std::string &sql) {
    // Returned empty when the file does not open or the statement does not compile. The caller has
    // to check the size before it uses the rows.
    std::vector<int32_t> out;
    sqlite3 *file = nullptr;
    // Opens a connection of its own beside the one the managers use, so it sees what has been
    // committed to the file.
    if (sqlite3_open(path.c_str(), &file) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(file, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                out.push_back(sqlite3_column_int(stmt, 0));
        // Has to come before the close, because SQLite refuses to close a connection that still
        // has a statement. After a failed prepare the pointer is null and the call does nothing.
        sqlite3_finalize(stmt);
    }
    // Runs after a failed open too, since SQLite normally hands out a handle even then and it has
    // to be released.
    sqlite3_close(file);
    return out;
}

// Takes every object of the store, whatever its kind.
class AnyObject : public ZTSelector2 {
public:
    // Accepting everything leaves the filtering to the manager under test. Compare calls all
    // objects equal, so this selector asks for no order.
    int32_t Match(const ZTObject *) const override { return 1; }
    int32_t Compare(const ZTObject *, const ZTObject *) const override { return 0; }
};

// Fixture that fills the stores by hand, then talks to the manager through the client proxy. The
// tests change states directly on the stored objects and read the manager's answers, or call the
// manager and read the stored objects.
class CompTemplateMgrTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the code below would go on with a session that is not ready.
        if (HasFatalFailure())
            return;
        model = doubles->model;
        // Both workshops' templates and folders into both sets, the workshop's assignments and
        // image usages into their stores.
        ZTObjArr templateRows, folders, assignments;
        // The template rows are loaded into a fresh array each round and then copied over, while
        // the folder array is passed on directly and grows over both rounds.
        for (int32_t tpl : {kWorkshop, kSecondWorkshop}) {
            ZTObjArr rows;
            ASSERT_EQ(ClientKypMgr(factory).LoadByVgb(vgbKeyObj(tpl), rows), 0);
            ASSERT_EQ(templateRows.AddCopies(rows), 0);
            ASSERT_EQ(ClientThiMgr(factory).LoadByVgb(vgbKeyObj(tpl), folders, 1), 0);
        }
        // Five rows belong to the first workshop, the twin box counting twice for its variants,
        // and three to the second. A change in the demo data stops here instead of in a confusing
        // test failure later.
        ASSERT_EQ(templateRows.GetCount(), 8);
        ASSERT_EQ(folders.GetCount(), 6);
        // Set 0 is read-only and set 1 is for editing. Each gets objects of its own built from the
        // same rows, so a change made in one set cannot show in the other.
        for (int32_t set : {0, 1}) {
            ObjectMgr templateStore(model, set ? CompTemplate::kEditingCache : CompTemplate::kReadOnlyCache);
            for (int32_t i = 0; i < templateRows.GetCount(); ++i) {
                // The cast is unchecked and relies on the load having delivered kypData rows.
                auto *object = new CompTemplate(model, *static_cast<const kypData *>(templateRows.GetAt(i)), set);
                ASSERT_EQ(templateStore.Add(object->GetKey(), object), 0);
            }
            ObjectMgr folderStore(model, set ? CompTemplateTree::kEditingStore : CompTemplateTree::kReadOnlyStore);
            for (int32_t i = 0; i < folders.GetCount(); ++i) {
                const auto &row = *static_cast<const thiData *>(folders.GetAt(i));
                // Stored under the folder key alone, which is the key that Folder() looks up
                // later.
                ASSERT_EQ(folderStore.Add(thiKeyObj(row.thikeyi), new CompTemplateTree(model, row, set)), 0);
            }
        }
        ASSERT_EQ(ClientTczMgr(factory).LoadByVgb(vgbKeyObj(kWorkshop), assignments), 0);
        ASSERT_EQ(assignments.GetCount(), 3);
        // AssignedTemplates adds another row to the store with this number, so the two places must
        // agree. The assignments are created for set 1 alone, which is why a read-only query finds
        // none.
        ObjectMgr assignmentStore(model, 4714);
        for (int32_t i = 0; i < assignments.GetCount(); ++i) {
            auto *object = new ComponentAssignment(model, *static_cast<const tczData *>(assignments.GetAt(i)), 1);
            ASSERT_EQ(assignmentStore.Add(object->GetKey(), object), 0);
        }
        ObjectMgr usageStore(model, 4701);
        // One usage for each twin box variant and one for the deep box. Deleting the twin box must
        // reach the first two and leave the third alone. Usage() and this list must use the same
        // store number and the same second key part, 1.
        for (const bvwKeyObj &key : {bvwKeyObj(kTwinBox, 1, kVariantA, 10200501),
                                     bvwKeyObj(kTwinBox, 1, kVariantB, 10200502), bvwKeyObj(kDeepBox, 1, 0, 10200503)})
            ASSERT_EQ(usageStore.Add(key, new LImageUse(model, key)), 0);
        // Made last, when the stores are filled. An unattached proxy would make the tests below
        // meaningless, hence the check.
        templates = std::make_unique<ClientCompTemplateMgr>(factory);
        ASSERT_TRUE(templates->IsAttached());
    }

    void TearDown() override {
        // GoogleTest destroys the fixture object after TearDown has run, so leaving this to the
        // member's destructor would be too late.
        templates.reset();
        DomainSession::TearDown();
    }

    // Reads the store directly and so also finds rows in state 4, which the manager hides. The
    // result is the stored object itself: a state changed through it is seen by the manager. Null
    // when the set has no such row.
    CompTemplate *Template(int32_t key, int32_t variant, int32_t set = 1) {
        ObjectMgr store(model, set ? CompTemplate::kEditingCache : CompTemplate::kReadOnlyCache);
        return dynamic_cast<CompTemplate *>(store.Find(kypKeyObj(key, variant)));
    }
    // The folder counterpart of Template(), with the same view of deleted objects. The editing set
    // is the default here too.
    CompTemplateTree *Folder(int32_t key, int32_t set = 1) {
        ObjectMgr store(model, set ? CompTemplateTree::kEditingStore : CompTemplateTree::kReadOnlyStore);
        return dynamic_cast<CompTemplateTree *>(store.Find(thiKeyObj(key)));
    }
    // Needs the full key, so the caller has to name the variant as well as the image. Null when
    // there is no such usage.
    LImageUse *Usage(int32_t key, int32_t variant, int32_t image) {
        return dynamic_cast<LImageUse *>(ObjectMgr(model, 4701).Find(bvwKeyObj(key, 1, variant, image)));
    }
    // Folder keys in the editing set from the top folder down to the given one. It uses EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    std::vector<int32_t> PathOf(int32_t folder) {
        ZTObjArr keys;
        EXPECT_EQ(templates->GetFolderPath(1, thiKeyObj(folder), keys), 0);
        return FolderKeys(keys);
    }

    // Borrowed from the session doubles in SetUp and never deleted here.
    ZTUnknown *model = nullptr;
    // The proxy gives its reference back before the registry goes at logout.
    std::unique_ptr<ClientCompTemplateMgr> templates;
};

// The login made the manager; its clone is a second manager over the same context.
TEST_F(CompTemplateMgrTest, MadeAtLoginAndCloned) {
    // The reference obtained here is given back by the Release at the end of the test.
    ZTUnknown *made = factory->GetManager(ICompTemplateMgr::kInterfaceId);
    auto *impl = dynamic_cast<CompTemplateMgrImpl *>(made);
    ASSERT_NE(impl, nullptr);
    ZTObject *clone = impl->Clone();
    auto *second = dynamic_cast<CompTemplateMgrImpl *>(clone);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, impl);
    // Sharing the registry is what lets the clone reach the same stores. The next check proves it
    // by getting the very same folder object, not an equal one.
    EXPECT_EQ(second->Registry(), impl->Registry());
    EXPECT_EQ(second->GetTemplateFolder(thiKeyObj(kShelves), 1), Folder(kShelves));
    // The clone is deleted directly, whereas the manager from the factory is released.
    delete clone;
    made->Release();
}

// Deleted templates only on request, deleted folders never; the edit flag picks the set.
TEST_F(CompTemplateMgrTest, LookupsByStateAndSet) {
    // Both changes are made in the editing set alone, so the read-only set must still show the top
    // box as live.
    Template(kTopBox, 0)->SetDeleted(1);
    Folder(kDrawers)->State().Change(4);
    // The lookups run while this table is being built, so the state changes above have to come
    // first. The twin box has no row with variant 0, so asking for it finds nothing, even with
    // deleted rows allowed.
    const struct {
        const char *what;
        const void *found;
        const void *expected;
    } cases[] = {
        {"live template, editing", templates->GetCompTemplate(kypKeyObj(kDeepBox, 0), 1, 0), Template(kDeepBox, 0)},
        {"live template, read-only", templates->GetCompTemplate(kypKeyObj(kDeepBox, 0), 0, 0),
         Template(kDeepBox, 0, 0)},
        {"deleted template hidden", templates->GetCompTemplate(kypKeyObj(kTopBox, 0), 1, 0), nullptr},
        {"deleted template on request", templates->GetCompTemplate(kypKeyObj(kTopBox, 0), 1, 1), Template(kTopBox, 0)},
        {"deleted only in the editing set", templates->GetCompTemplate(kypKeyObj(kTopBox, 0), 0, 0),
         Template(kTopBox, 0, 0)},
        {"other variant type is another row", templates->GetCompTemplate(kypKeyObj(kTwinBox, 0), 1, 1), nullptr},
        {"folder", templates->GetTemplateFolder(thiKeyObj(kShelves), 1), Folder(kShelves)},
        {"folder, read-only", templates->GetTemplateTree(thiKeyObj(kShelves), 0), Folder(kShelves, 0)},
        {"deleted folder", templates->GetTemplateFolder(thiKeyObj(kDrawers), 1), nullptr},
        {"deleted folder as tree", templates->GetTemplateTree(thiKeyObj(kDrawers), 1), nullptr},
        {"missing folder", templates->GetTemplateFolder(thiKeyObj(kMissing), 1), nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Fails when exactly one of the two pointers is null. The next line then asks for the
        // identical object, which also tells the editing object from its read-only twin.
        EXPECT_NE(c.found == nullptr, c.expected != nullptr);
        EXPECT_EQ(c.found, c.expected);
    }
}

// Key lists: a folder's templates, the template's at the top level or all of them, the caller's
// selector sorted by name; deleted rows only when not excluded; the output replaced.
TEST_F(CompTemplateMgrTest, KeyLists) {
    // Marks the row in the editing set alone. The read-only case below therefore still lists the
    // drawer box.
    Template(kDrawerBox, 0)->SetDeleted(1);
    // Captured by reference in the table below, so it has to live as long as the queries run.
    CompTemplateSelector byWorkshop(kWorkshop, 0, 0, 0);
    // The last argument of the folder and workshop queries excludes deleted rows when 1. For the
    // workshop query the argument before it restricts the list to the top level. Folder key 0 is
    // not tied to a workshop: it also yields 10200301 and 10200303 of the second one, while the
    // workshop query yields the top box alone.
    const struct {
        const char *what;
        std::function<int32_t(ZTObjArr &)> query;
        std::vector<Key> keys;
        bool sorted;
    } cases[] = {
        {"folder",
         [&](ZTObjArr &k) { return templates->GetTemplatesOfFolder(thiKeyObj(kShelves), 1, k, 1); },
         {{kTwinBox, kVariantA}, {kTwinBox, kVariantB}},
         true},
        {"deleted excluded in its folder",
         [&](ZTObjArr &k) { return templates->GetTemplatesOfFolder(thiKeyObj(kDrawers), 1, k, 1); },
         {},
         true},
        {"deleted included in its folder",
         [&](ZTObjArr &k) { return templates->GetTemplatesOfFolder(thiKeyObj(kDrawers), 1, k, 0); },
         {{kDrawerBox, 0}},
         true},
        {"folder 0 is the top level",
         [&](ZTObjArr &k) { return templates->GetTemplatesOfFolder(thiKeyObj(0), 1, k, 1); },
         {{kTopBox, 0}, {10200301, 0}, {10200303, 0}},
         true},
        {"top level of the workshop",
         [&](ZTObjArr &k) { return templates->GetTemplatesOfDocTemplate(vgbKeyObj(kWorkshop), 1, k, 1, 1); },
         {{kTopBox, 0}},
         true},
        {"every folder of the workshop",
         [&](ZTObjArr &k) { return templates->GetTemplatesOfDocTemplate(vgbKeyObj(kWorkshop), 1, k, 0, 1); },
         {{kDeepBox, 0}, {kTwinBox, kVariantA}, {kTwinBox, kVariantB}, {kTopBox, 0}},
         true},
        {"every folder, deleted too",
         [&](ZTObjArr &k) { return templates->GetTemplatesOfDocTemplate(vgbKeyObj(kWorkshop), 1, k, 0, 0); },
         {{kDeepBox, 0}, {kTwinBox, kVariantA}, {kTwinBox, kVariantB}, {kTopBox, 0}, {kDrawerBox, 0}},
         true},
        {"read-only set has nothing deleted",
         [&](ZTObjArr &k) { return templates->GetTemplatesOfFolder(thiKeyObj(kDrawers), 0, k, 1); },
         {{kDrawerBox, 0}},
         true},
        {"caller's selector, sorted by name then key",
         [&](ZTObjArr &k) { return templates->SelectCompTemplates(byWorkshop, k, 1, 1); },
         {{kDeepBox, 0}, {kTopBox, 0}, {kTwinBox, kVariantA}, {kTwinBox, kVariantB}},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ZTObjArr keys;
        // A leftover key that must be gone afterwards. If a query appended instead of replacing,
        // 1/1 would turn up in the comparison.
        ASSERT_EQ(keys.Add(kypKeyObj(1, 1)), 0);
        ASSERT_EQ(c.query(keys), 0);
        std::vector<Key> got = TemplateKeys(keys, c.sorted);
        // The first two places hold the deep box and the top box and are compared as delivered. If
        // the twins come as 10200006 then 10200005, sorting the tail puts 10200005 first and the
        // list still matches.
        if (!c.sorted) // equal names keep an order of their own; only the name order is asked
            std::sort(got.begin() + 2, got.end());
        EXPECT_EQ(got, c.keys);
    }
}

// Name lists of templates and folders, with key objects or numbers; each list cleared first.
TEST_F(CompTemplateMgrTest, NameLists) {
    // Deleted in the editing set, so the root folder list has one entry or two, depending on the
    // last argument.
    Folder(kDrawers)->State().Change(4);
    // Same kind of selector as in KeyLists, narrowed to one template key, which matches both of
    // its variant rows.
    CompTemplateSelector twins(kWorkshop, 0, kTwinBox, 0);
    // Each case runs the object form and the number form of the same query. Sub-folder lists go
    // one level down: Boards yields Planks but not Splinters, which lies below Planks.
    const struct {
        const char *what;
        std::function<int32_t(LBObjArr &)> objects;
        std::function<int32_t(LBArray2 &)> numbers;
        std::vector<std::string> entries;
        std::vector<std::string> numbered;
    } cases[] = {
        {"folder templates",
         [&](LBObjArr &n) { return templates->ListFolderTemplates(thiKeyObj(kShelves), 1, n, 1); },
         [&](LBArray2 &n) { return templates->ListFolderTemplateKeys(thiKeyObj(kShelves), 1, n, 1); },
         {"Twin box=10200202/10200005", "Twin box=10200202/10200006"},
         {"Twin box=10200202", "Twin box=10200202"}},
        {"workshop top level",
         [&](LBObjArr &n) { return templates->ListDocTemplateTemplates(vgbKeyObj(kWorkshop), 1, n, 1, 1); },
         [&](LBArray2 &n) { return templates->ListDocTemplateTemplateKeys(vgbKeyObj(kWorkshop), 1, n, 1, 1); },
         {"Top box=10200203/0"},
         {"Top box=10200203"}},
        {"selected",
         [&](LBObjArr &n) { return templates->ListSelectedTemplates(twins, 1, n); },
         nullptr,
         {"Twin box=10200202/10200005", "Twin box=10200202/10200006"},
         {}},
        {"root folders without the deleted one",
         [&](LBObjArr &n) { return templates->ListRootFolders(vgbKeyObj(kWorkshop), 1, n, 1); },
         [&](LBArray2 &n) { return templates->ListRootFolderKeys(vgbKeyObj(kWorkshop), 1, n, 1); },
         {"Shelves=10200101"},
         {"Shelves=10200101"}},
        {"root folders with the deleted one",
         [&](LBObjArr &n) { return templates->ListRootFolders(vgbKeyObj(kWorkshop), 1, n, 0); },
         [&](LBArray2 &n) { return templates->ListRootFolderKeys(vgbKeyObj(kWorkshop), 1, n, 0); },
         {"Drawers=10200105", "Shelves=10200101"},
         {"Drawers=10200105", "Shelves=10200101"}},
        {"sub-folders, read-only set",
         [&](LBObjArr &n) { return templates->ListSubfolders(thiKeyObj(kBoards), 0, n, 1); },
         [&](LBArray2 &n) { return templates->ListSubfolderKeys(thiKeyObj(kBoards), 0, n, 1); },
         {"Planks=10200103"},
         {"Planks=10200103"}},
        {"no sub-folders",
         [&](LBObjArr &n) { return templates->ListSubfolders(thiKeyObj(kSplinters), 1, n, 1); },
         [&](LBArray2 &n) { return templates->ListSubfolderKeys(thiKeyObj(kSplinters), 1, n, 1); },
         {},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LBObjArr objects;
        // Would appear as "stale=1" among the entries if the list were not cleared.
        ASSERT_EQ(objects.Add(W("stale"), thiKeyObj(1)), 0);
        ASSERT_EQ(c.objects(objects), 0);
        EXPECT_EQ(Entries(objects), c.entries);
        // The selector query has no number form here, so its function is empty, and calling an
        // empty std::function would throw.
        if (!c.numbers)
            continue;
        LBArray2 numbers;
        ASSERT_EQ(numbers.Add(W("stale"), 1), 0);
        ASSERT_EQ(c.numbers(numbers), 0);
        EXPECT_EQ(Entries(numbers), c.numbered);
    }
}

// Targets of template assignments: in the assignment's variant type, else the generic row;
// a missing target and assignments of another type give nothing.
TEST_F(CompTemplateMgrTest, AssignedTemplates) {
    // An assignment of type 180 from the top box to the deep box, unlike the type 320 that the
    // selector below asks for. The deep box is already expected once, so a wrongly accepted row
    // would show up as a second entry.
    tczData other;
    other.tczcobkeyi = kTopBox;
    other.tcztyps = 180;
    other.tcztobkeyi = kDeepBox;
    auto *foreign = new ComponentAssignment(model, other, 1);
    ASSERT_EQ(ObjectMgr(model, 4714).Add(foreign->GetKey(), foreign), 0);

    // This selector filters by type itself. With the one that accepts everything, the manager has
    // to leave out the type 180 row on its own.
    ComponentAssignmentSelector ofTopBox(model, kTopBox, 0, 320, 0);
    AnyObject everything;
    // The casts give both pointers one type, without which the element type of the braced list
    // could not be deduced.
    for (const ZTSelector2 *selector :
         {static_cast<const ZTSelector2 *>(&ofTopBox), static_cast<const ZTSelector2 *>(&everything)}) {
        ZTObjArr keys;
        ASSERT_EQ(keys.Add(kypKeyObj(1, 1)), 0);
        ASSERT_EQ(templates->GetAssignedTemplates(*selector, keys, 1, 0), 0);
        EXPECT_EQ(TemplateKeys(keys), (std::vector<Key>{{kDeepBox, 0}, {kTwinBox, kVariantB}}));
    }
    // The read-only assignment store holds none.
    ZTObjArr keys;
    ASSERT_EQ(templates->GetAssignedTemplates(ofTopBox, keys, 0, 0), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

// Paths from the top folder down, then the template; errors for what is missing.
TEST_F(CompTemplateMgrTest, FolderPaths) {
    // The folders are listed from the top down and the template itself is not part of them. A
    // template at the top level has an empty folder list.
    const struct {
        const char *what;
        int32_t key, variant;
        int32_t rc;
        std::vector<int32_t> folders;
    } cases[] = {
        {"template three folders deep", kDeepBox, 0, 0, {kShelves, kBoards, kPlanks}},
        {"template in a top folder", kTwinBox, kVariantB, 0, {kShelves}},
        {"template at the top level", kTopBox, 0, 0, {}},
        {"missing template", kMissing, 0, VESKNGERR_KYP_NOTFOUND, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ZTObjArr keys;
        ASSERT_EQ(keys.Add(thiKeyObj(1)), 0);
        ASSERT_EQ(templates->GetTemplateFolderPath(1, kypKeyObj(c.key, c.variant), keys), c.rc);
        if (c.rc != 0) {
            // The seeded key is gone even though the call failed, so the output is cleared before
            // the lookup can fail.
            EXPECT_EQ(keys.GetCount(), 0);
            continue;
        }
        // One entry per folder and one for the template: the deep box gives 3 + 1 = 4 and the top
        // box 0 + 1 = 1.
        ASSERT_EQ(keys.GetCount(), int32_t(c.folders.size()) + 1);
        const auto *templateKey = dynamic_cast<const kypKeyObj *>(keys.GetAt(keys.GetCount() - 1));
        ASSERT_NE(templateKey, nullptr);
        EXPECT_EQ(Key(templateKey->kypkeyi, templateKey->kypkvtkeyi), Key(c.key, c.variant));
        std::vector<int32_t> folders;
        // The bound stops before the last entry, which is the template key and must not be cast to
        // a folder key.
        for (int32_t i = 0; i + 1 < keys.GetCount(); ++i)
            folders.push_back(static_cast<const thiKeyObj *>(keys.GetAt(i))->thikeyi);
        EXPECT_EQ(folders, c.folders);
    }

    // A folder path appends to what the output holds; a folder missing on the way appends nothing.
    ZTObjArr keys;
    // Unlike the template form above, GetFolderPath must keep this entry in front of the path.
    ASSERT_EQ(keys.Add(thiKeyObj(7)), 0);
    ASSERT_EQ(templates->GetFolderPath(1, thiKeyObj(kSplinters), keys), 0);
    EXPECT_EQ(FolderKeys(keys), (std::vector<int32_t>{7, kShelves, kBoards, kPlanks, kSplinters}));
    // Breaks the chain in the middle: going up from Splinters, Planks is still found and Boards is
    // not.
    Folder(kBoards)->State().Change(4);
    ASSERT_EQ(templates->GetFolderPath(1, thiKeyObj(kSplinters), keys), VESKNGERR_THI_NOTFOUND);
    // Still the 7 and the four folders from the first call. Splinters and Planks had already been
    // passed when the walk failed, yet no part of the new path was added.
    EXPECT_EQ(keys.GetCount(), 5);
    ASSERT_EQ(templates->GetTemplateFolderPath(1, kypKeyObj(kDeepBox, 0), keys), VESKNGERR_THI_NOTFOUND);
    // The template form fails for the same reason, as the deep box lies in Planks below Boards,
    // but it leaves an empty list instead of the old contents.
    EXPECT_EQ(keys.GetCount(), 0);
}

// The first key is the possible ancestor and the second the folder below it. Equal keys count as a
// match even if no such folder exists, as the missing pair shows. Key 0 stands for the top level:
// it is above Shelves, while Shelves is not above it.
TEST_F(CompTemplateMgrTest, FolderOrAncestor) {
    const struct {
        int32_t a, b;
        int32_t expected;
    } cases[] = {
        {kShelves, kShelves, 1},  {kMissing, kMissing, 1},   {kShelves, kBoards, 1}, {kShelves, kSplinters, 1},
        {kPlanks, kSplinters, 1}, {kSplinters, kShelves, 0}, {kDrawers, kPlanks, 0}, {kShelves, 0, 0},
        {kShelves, kMissing, 0},  {0, kShelves, 1}, // every top folder lies under the top level
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " over " + std::to_string(c.b));
        EXPECT_EQ(templates->IsFolderOrAncestor(thiKeyObj(c.a), thiKeyObj(c.b)), c.expected);
    }
}

// A folder moves under another folder or to the top level and is marked modified; a missing
// folder or parent, and a parent at or below the folder itself, change nothing.
TEST_F(CompTemplateMgrTest, MovingFolders) {
    // Each call must be refused without touching anything, so the cases can run one after another
    // on the same folders.
    const struct {
        const char *what;
        int32_t folder, parent;
        int32_t rc;
    } refused[] = {
        {"missing folder", kMissing, kShelves, VESKNGERR_THI_NOTFOUND},
        {"missing parent", kPlanks, kMissing, VESKNGERR_THI_NOTFOUND},
        {"under itself", kBoards, kBoards, VESKNGERR_THI_MOVE_INTO_ITSELF},
        {"under its child", kBoards, kPlanks, VESKNGERR_THI_MOVE_INTO_ITSELF},
        {"under its grandchild", kShelves, kSplinters, VESKNGERR_THI_MOVE_INTO_ITSELF},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(templates->MoveTemplateFolder(thiKeyObj(c.folder), thiKeyObj(c.parent)), c.rc);
        // State 1 is the unchanged state. Together with the path check below, this shows that a
        // refused move leaves neither a mark nor a new parent key.
        for (int32_t folder : {kShelves, kBoards, kPlanks, kSplinters})
            EXPECT_EQ(Folder(folder)->GetState(), 1) << folder;
        EXPECT_EQ(PathOf(kSplinters), (std::vector<int32_t>{kShelves, kBoards, kPlanks, kSplinters}));
    }

    // Splinters follows without being changed itself: its parent key still names Planks, and its
    // path is worked out from the parent keys on each call.
    ASSERT_EQ(templates->MoveTemplateFolder(thiKeyObj(kPlanks), thiKeyObj(kDrawers)), 0);
    EXPECT_EQ(Folder(kPlanks)->GetState(), 2);
    EXPECT_EQ(Folder(kPlanks)->GetData().thithikeyi, kDrawers);
    EXPECT_EQ(Folder(kPlanks, 0)->GetData().thithikeyi, kBoards); // the read-only set stays
    EXPECT_EQ(PathOf(kSplinters), (std::vector<int32_t>{kDrawers, kPlanks, kSplinters}));
    // Now the old parent may go below the moved folder.
    ASSERT_EQ(templates->MoveTemplateFolder(thiKeyObj(kBoards), thiKeyObj(kSplinters)), 0);
    // The same folder could not go under Planks before, because Planks was its child. The first
    // move took Planks out of Boards, so the order of these moves matters.
    EXPECT_EQ(PathOf(kBoards), (std::vector<int32_t>{kDrawers, kPlanks, kSplinters, kBoards}));
    // Parent key 0 needs no folder behind it, unlike other keys, which are refused with an error
    // when the parent is missing.
    ASSERT_EQ(templates->MoveTemplateFolder(thiKeyObj(kPlanks), thiKeyObj(0)), 0);
    EXPECT_EQ(PathOf(kBoards), (std::vector<int32_t>{kPlanks, kSplinters, kBoards}));
    // Losing a child folder does not count as a change to the former ancestor.
    EXPECT_EQ(Folder(kShelves)->GetState(), 1);
}

// Parent keys read from the database may already form a loop: the walks upwards end.
TEST_F(CompTemplateMgrTest, StoredParentLoopEndsTheWalks) {
    // Works on a copy and writes it back with SetData, because MoveTemplateFolder would refuse to
    // create this loop.
    thiData row = Folder(kShelves)->GetData();
    // Closes the ring: Shelves now lies in Splinters, which lies in Planks, then Boards, then
    // Shelves again. No folder in it has parent 0, so a walk that waits for 0 would never stop.
    row.thithikeyi = kSplinters;
    Folder(kShelves)->SetData(row);
    // Drawers is outside the ring, so the walk from Planks goes all the way round without a match
    // and must then give up with 0.
    EXPECT_EQ(templates->IsFolderOrAncestor(thiKeyObj(kDrawers), thiKeyObj(kPlanks)), 0);
    // Found after three steps up from Planks: Boards, Shelves, Splinters.
    EXPECT_EQ(templates->IsFolderOrAncestor(thiKeyObj(kSplinters), thiKeyObj(kPlanks)), 1);
    // The walk stops when it would reach Planks a second time, so each folder of the ring appears
    // once, with the last one reached in front.
    EXPECT_EQ(PathOf(kPlanks), (std::vector<int32_t>{kSplinters, kShelves, kBoards, kPlanks}));
    // Deletion goes down instead of up and has to end as well: from Boards to Planks, Splinters
    // and Shelves, whose child is Boards again.
    ASSERT_EQ(templates->DeleteTemplateFolder(thiKeyObj(kBoards)), 0);
    for (int32_t folder : {kShelves, kBoards, kPlanks, kSplinters})
        EXPECT_EQ(Folder(folder)->GetState(), 4) << folder;
}

// Deleting a folder marks it and every folder below it; templates and other folders stay.
TEST_F(CompTemplateMgrTest, DeletingFolders) {
    // A missing folder is not an error for deletion, whereas moving one is.
    ASSERT_EQ(templates->DeleteTemplateFolder(thiKeyObj(kMissing)), 0);
    ASSERT_EQ(templates->DeleteTemplateFolder(thiKeyObj(kShelves)), 0);
    for (int32_t folder : {kShelves, kBoards, kPlanks, kSplinters})
        EXPECT_EQ(Folder(folder)->GetState(), 4) << folder;
    EXPECT_EQ(Folder(kDrawers)->GetState(), 1);
    // The deletion is a mark in the editing set; the read-only object keeps its state.
    EXPECT_EQ(Folder(kShelves, 0)->GetState(), 1);
    // These templates lie in Shelves or, for the deep box, two levels further down in Planks.
    // Their own state does not follow that of the folder.
    for (const Key &k : {Key(kDeepBox, 0), Key(kTwinBox, kVariantA), Key(kTwinBox, kVariantB)})
        EXPECT_EQ(Template(k.first, k.second)->GetState(), 1);
    // Gone from lookups, and a new folder that is deleted again is gone altogether.
    EXPECT_EQ(templates->GetTemplateFolder(thiKeyObj(kBoards), 1), nullptr);
    // State 3 marks a new object. Deleting it gives state 0, while an unchanged folder ends in
    // state 4. The object can still be found in the store directly.
    Folder(kDrawers)->State().SetState(3);
    ASSERT_EQ(templates->DeleteTemplateFolder(thiKeyObj(kDrawers)), 0);
    EXPECT_EQ(Folder(kDrawers)->GetState(), 0);
}

// A new folder's row is written at once with a drawn key and the folder is cached for editing.
TEST_F(CompTemplateMgrTest, CreatingAFolder) {
    // The folder key is left unset, since the manager draws it.
    thiData row;
    row.thivgbkeyi = kWorkshop;
    row.thithikeyi = kDrawers;
    row.thibezc = W("Small drawers");
    ASSERT_EQ(templates->CreateTemplateFolder(row), 0);

    LBArray2 names;
    // The call above returns just a result code, so the new key is looked up through the parent
    // folder. Drawers had no sub-folders before, which makes the single entry the new one.
    ASSERT_EQ(templates->ListSubfolderKeys(thiKeyObj(kDrawers), 1, names, 1), 0);
    ASSERT_EQ(names.GetCount(), 1);
    const int32_t key = names.GetKeyAt(0);
    EXPECT_GT(key, 0);
    EXPECT_EQ(S(*names.GetTextAt(0)), "Small drawers");
    EXPECT_EQ(Folder(key)->GetSetNumber(), 1);
    // The read-only set does not get the new folder, although its row is already in the database.
    EXPECT_EQ(Folder(key, 0), nullptr);
    // Reads the row back from the database without any save in between. The three columns are
    // joined into one text, so workshop, parent and name are checked together.
    EXPECT_EQ(Text("SELECT thivgbkeyi || '/' || thithikeyi || '/' || thibezc FROM thi WHERE thikeyi = " +
                   std::to_string(key)),
              "10200010/10200105/Small drawers");
    EXPECT_EQ(PathOf(key), (std::vector<int32_t>{kDrawers, key}));

    // A second folder gets a key of its own.
    ASSERT_EQ(templates->CreateTemplateFolder(row), 0);
    // The array still holds the entry from the first listing. Two entries afterwards, not three,
    // show that it was cleared.
    ASSERT_EQ(templates->ListSubfolderKeys(thiKeyObj(kDrawers), 1, names, 1), 0);
    ASSERT_EQ(names.GetCount(), 2);
    // Name and parent are the same for both folders, so a duplicate name in one folder is accepted
    // and the key is what tells them apart.
    EXPECT_NE(names.GetKeyAt(0), names.GetKeyAt(1));
}

// Every live variant row of a template moves; rows already in the folder stay unchanged.
TEST_F(CompTemplateMgrTest, MovingTemplates) {
    // The target folder is checked before a row is changed, so the template keeps its old folder.
    ASSERT_EQ(templates->MoveCompTemplateToFolder(kypKeyObj(kTwinBox, kVariantA), thiKeyObj(kMissing)),
              VESKNGERR_THI_NOTFOUND);
    EXPECT_EQ(Template(kTwinBox, kVariantA)->GetData().kypthikeyi, kShelves);

    // Has to run while the twin box is still in Shelves. Moving it to where it already is must not
    // mark it as modified.
    ASSERT_EQ(templates->MoveCompTemplateToFolder(kypKeyObj(kTwinBox, kVariantA), thiKeyObj(kShelves)), 0);
    EXPECT_EQ(Template(kTwinBox, kVariantA)->GetState(), 1);

    // There is no twin box row with variant 0, and still both variant rows move, so the template
    // key alone decides which rows are taken.
    ASSERT_EQ(templates->MoveCompTemplateToFolder(kypKeyObj(kTwinBox, 0), thiKeyObj(kDrawers)), 0);
    for (int32_t variant : {kVariantA, kVariantB}) {
        EXPECT_EQ(Template(kTwinBox, variant)->GetData().kypthikeyi, kDrawers);
        EXPECT_EQ(Template(kTwinBox, variant)->GetState(), 2);
        // The read-only rows still name the old folder.
        EXPECT_EQ(Template(kTwinBox, variant, 0)->GetData().kypthikeyi, kShelves);
    }
    // A deleted folder is still a target; folder 0 is the top level.
    Folder(kSplinters)->State().Change(4);
    // The existence check accepts a folder in state 4, although GetTemplateFolder would not return
    // it.
    ASSERT_EQ(templates->MoveCompTemplateToFolder(kypKeyObj(kDeepBox, 0), thiKeyObj(kSplinters)), 0);
    EXPECT_EQ(Template(kDeepBox, 0)->GetData().kypthikeyi, kSplinters);
    ASSERT_EQ(templates->MoveCompTemplateToFolder(kypKeyObj(kDeepBox, 0), thiKeyObj(0)), 0);
    EXPECT_EQ(Template(kDeepBox, 0)->GetData().kypthikeyi, 0);
    ZTObjArr keys;
    ASSERT_EQ(templates->GetTemplatesOfDocTemplate(vgbKeyObj(kWorkshop), 1, keys, 1, 1), 0);
    // The deep box now counts as a top-level template, next to the top box that was there from the
    // start.
    EXPECT_EQ(TemplateKeys(keys), (std::vector<Key>{{kDeepBox, 0}, {kTopBox, 0}}));
}

// Deleting a template marks the variant row and the image usages of every variant row;
// restoring brings back the states from before. The list form leaves the usages alone.
TEST_F(CompTemplateMgrTest, DeletingAndRestoringTemplates) {
    // Gives variant B and its usage state 2 while variant A stays at 1. A restore that simply set
    // one fixed state would then be noticed.
    Template(kTwinBox, kVariantB)->State().Change(2);
    Usage(kTwinBox, kVariantB, 10200502)->State().Change(2);
    ASSERT_EQ(templates->DeleteCompTemplate(kypKeyObj(kTwinBox, kVariantB)), 0);
    EXPECT_EQ(Template(kTwinBox, kVariantB)->GetState(), 4);
    // The other variant row stays live although its image usage is marked in the next check: rows
    // are deleted one by one, usages for the whole template.
    EXPECT_EQ(Template(kTwinBox, kVariantA)->GetState(), 1);
    EXPECT_EQ(Usage(kTwinBox, kVariantA, 10200501)->GetState(), 4);
    EXPECT_EQ(Usage(kTwinBox, kVariantB, 10200502)->GetState(), 4);
    EXPECT_EQ(Usage(kDeepBox, 0, 10200503)->GetState(), 1);
    EXPECT_EQ(templates->GetCompTemplate(kypKeyObj(kTwinBox, kVariantB), 1, 0), nullptr);
    // Deleting again, or a missing template, changes nothing.
    ASSERT_EQ(templates->DeleteCompTemplate(kypKeyObj(kTwinBox, kVariantB)), 0);
    ASSERT_EQ(templates->DeleteCompTemplate(kypKeyObj(kMissing, 0)), 0);

    ASSERT_EQ(templates->UndeleteCompTemplate(kypKeyObj(kTwinBox, kVariantB)), 0);
    // Row and usages each return to their own earlier state: 2 for variant B and its usage, 1 for
    // the usage of variant A.
    EXPECT_EQ(Template(kTwinBox, kVariantB)->GetState(), 2);
    EXPECT_EQ(Usage(kTwinBox, kVariantA, 10200501)->GetState(), 1);
    EXPECT_EQ(Usage(kTwinBox, kVariantB, 10200502)->GetState(), 2);
    ASSERT_EQ(templates->UndeleteCompTemplate(kypKeyObj(kMissing, 0)), 0);

    // A new template deleted ends in state 4 and comes back new.
    Template(kTopBox, 0)->State().SetState(3);
    ASSERT_EQ(templates->DeleteCompTemplate(kypKeyObj(kTopBox, 0)), 0);
    // Differs from folders, where deleting a new one ends in state 0. The template keeps a state
    // that can be undone, and the restore gives 3 again.
    EXPECT_EQ(Template(kTopBox, 0)->GetState(), 4);
    ASSERT_EQ(templates->UndeleteCompTemplate(kypKeyObj(kTopBox, 0)), 0);
    EXPECT_EQ(Template(kTopBox, 0)->GetState(), 3);

    ZTObjArr keys;
    ASSERT_EQ(keys.Add(kypKeyObj(kDeepBox, 0)), 0);
    ASSERT_EQ(keys.Add(kypKeyObj(kTwinBox, kVariantA)), 0);
    // A missing key among the others must not make the call fail or stop it.
    ASSERT_EQ(keys.Add(kypKeyObj(kMissing, 0)), 0);
    ASSERT_EQ(templates->DeleteCompTemplates(keys), 0);
    EXPECT_EQ(Template(kDeepBox, 0)->GetState(), 4);
    EXPECT_EQ(Template(kTwinBox, kVariantA)->GetState(), 4);
    // Deleting the same template through DeleteCompTemplate would have put its usages into state
    // 4.
    EXPECT_EQ(Usage(kDeepBox, 0, 10200503)->GetState(), 1);
    EXPECT_EQ(Usage(kTwinBox, kVariantA, 10200501)->GetState(), 1);
}

// The template of another workshop named like a component's template: the row fetched last
// when the name is taken twice, 0 without a match.
TEST_F(CompTemplateMgrTest, SameNamedTemplate) {
    // The statement has no ORDER BY, so which row comes last is up to SQLite. The same joins are
    // run here with the keys written in, and the expectation is taken from their result instead of
    // being fixed in the test.
    const std::vector<int32_t> order =
        Column(m_file, "SELECT K2.kypkeyi FROM kyp K1, kyp K2, kom WHERE komkeyi = 10200401 AND "
                       "K1.kypbezc = K2.kypbezc AND komkypkeyi = K1.kypkeyi AND K2.kypvgbkeyi = 10200011");
    // Two same-named templates, each met once per variant row of the component's template.
    ASSERT_EQ(order.size(), 4u);
    // Drops earlier lines so that the count below covers this one call.
    log.ClearLines();
    // Tracing is on for a single call and switched off right after it, before the checks.
    ZTDb::SetTraceLevel(ZTDb::kTraceSql);
    const int32_t found = templates->FindSameNamedTemplate(kTwinComponent, kSecondWorkshop);
    ZTDb::SetTraceLevel(0);
    EXPECT_EQ(found, order.back());
    // The statement reaches the database as written.
    const std::string sent = CompTemplateMgrImpl::kSqlSameNamedComponentTemplate;
    EXPECT_EQ(sent, "SELECT K2.kypkeyi, K2.kypkvtkeyi FROM kyp K1, kyp K2, kom WHERE komkeyi = :1 AND K1.kypbezc = "
                    "K2.kypbezc AND komkypkeyi = K1.kypkeyi AND K2.kypvgbkeyi = :2");
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [&](const std::string &line) {
                                // The statement is compared with the end of the line, so a prefix
                                // from the log is allowed. The length test comes first because the
                                // subtraction is unsigned and would wrap on a shorter line.
                                return line.size() >= sent.size() &&
                                       line.compare(line.size() - sent.size(), sent.size(), sent) == 0;
                            }),
              1)
        << log.All();

    // The two candidates are 10200301 and 10200302. Whichever came last is deleted next, so the
    // remaining one has to be the answer.
    const int32_t other = order.back() == 10200301 ? 10200302 : 10200301;
    Sql("DELETE FROM kyp WHERE kypkeyi = " + std::to_string(order.back()));
    EXPECT_EQ(templates->FindSameNamedTemplate(kTwinComponent, kSecondWorkshop), other);
    // One matching template is still left in the second workshop, so the 0 for the unknown
    // component comes from the component and not from an empty workshop.
    const struct {
        const char *what;
        int32_t component, docTemplate;
    } none[] = {
        {"no template of that name", kTwinComponent, 8400010},
        {"unknown component", kMissing, kSecondWorkshop},
        {"unknown document template", kTwinComponent, kMissing},
    };
    for (const auto &c : none) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(templates->FindSameNamedTemplate(c.component, c.docTemplate), 0);
    }
}

} // namespace comp_template_mgr_test
