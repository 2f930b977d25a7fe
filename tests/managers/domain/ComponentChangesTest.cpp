// Creating, changing, localizing, globalizing and copying components with the component and
// element managers of the login on the demo database: the rows each operation leaves in the
// database, the caches and the component list of the open document, and a failing step that
// leaves database, caches and document as they were.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bvwData.h"
#include "datamodel/kavData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKazMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/objects/CompArtAssignment.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace component_changes_test {

using Keys = std::vector<std::pair<int32_t, int32_t>>;

// The three variant keys ascend, and the expected values rely on it: variants are read back with
// ORDER BY and Keys are sorted, so a local component is expected as base, north, west. Variant 0
// stands for a global row.
constexpr int32_t kBase = 11100011;
constexpr int32_t kNorth = 11100012;
constexpr int32_t kWest = 11100013;
constexpr int32_t kPears = 11100101; // in all three variants
constexpr int32_t kFigs = 11100102;
constexpr int32_t kQuinces = 11100103; // no components
constexpr int32_t kGroup = 11100201;   // global group with blob, thumbnail, image and article
constexpr int32_t kMember = 11100202;  // global member of the group
constexpr int32_t kText = 11100203;    // local, rows in base and north
constexpr int32_t kPicture = 11100204; // global image component of the raster category
// Both slots belong to the figs. The copy test needs them to differ: its search has to pass over
// the first and replace the second.
constexpr int32_t kPlacedSlot = 11100205;
constexpr int32_t kFreeSlot = 11100206;
constexpr int32_t kCategory = 11100701;
constexpr int32_t kFile = 11100321;
// The same link type that MemberVariants and the member count spell out as 180 in their SQL. Cache
// lookups use this constant, so the two must stay equal.
constexpr int16_t kGroupLink = 180;

// Flattens an array of komKeyObj into sorted pairs, so a comparison does not depend on the order
// in which a manager returned the keys. Duplicates are kept, so a key listed twice makes the
// comparison fail. The cast is unchecked: the array must hold komKeyObj entries.
Keys KeysOf(const ZTObjArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const komKeyObj *>(keys.GetAt(i));
        out.emplace_back(key->komkeyi, key->komkavkeyi);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// EXPECT is used here because the ASSERT macros need a function that returns void. A failed
// SetData is therefore recorded while the test runs on.
ZTBinary Bytes(const std::string &text) {
    ZTBinary bytes;
    EXPECT_EQ(bytes.SetData(text.data(), static_cast<uint32_t>(text.size())), 0);
    return bytes;
}

// Builds the variant list for CreateComponent. Variants({0}) asks for one global row, while a list
// such as base, north, west asks for one local row per variant.
ZTObjArr Variants(std::initializer_list<int32_t> keys) {
    ZTObjArr variants;
    for (int32_t key : keys)
        EXPECT_EQ(variants.Add(kavKeyObj(key)), 0);
    return variants;
}

// The real component, element and document managers of the login; the blob manager, which is
// not built, is a stand-in that holds the stored layouts of the demo rows.
class ComponentChangesTest : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        // A fatal assertion in the base SetUp leaves that function but not this one. Without this
        // check the code below would go on with a session that is half set up.
        if (HasFatalFailure())
            return;
        // The pointer is kept beside the registration so that tests can count writes and set an
        // error. The replacement has to come before a test calls a manager that needs layouts.
        blobs = new domaindoubles::BlobMgr(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
        // The key is object, blob type, variant, with type 2 as in the SQL of Layout. The texts
        // differ so that a test can tell which row a layout came from: after globalizing from
        // north, TEXT-NORTH must be found and not TEXT-BASE.
        blobs->stored[{kGroup, 2, 0}] = Bytes("GROUP-LAYOUT");
        blobs->stored[{kText, 2, kBase}] = Bytes("TEXT-BASE");
        blobs->stored[{kText, 2, kNorth}] = Bytes("TEXT-NORTH");
    }

    // An element the document did not bring into the cache.
    void LoadElement(int32_t element, int32_t variant) { CacheElement(element, variant); }
    // A stored component row with its image uses, article assignments and group members.
    void LoadComponent(int32_t component, int32_t variant) { CacheComponent(component, variant); }
    // Everything of the pear catalogue in the caches, as opening its documents leaves it.
    void LoadPears() {
        // Only the pears are loaded in all three variants; figs and quinces are loaded for the
        // base variant.
        for (int32_t variant : {kBase, kNorth, kWest})
            LoadElement(kPears, variant);
        LoadElement(kFigs, kBase);
        LoadElement(kQuinces, kBase);
        for (int32_t component : {kGroup, kMember, kPicture})
            LoadComponent(component, 0);
        // The text component is cached under its two own variants and neither under 0 nor under
        // west. The tests for uncached rows use exactly those two missing keys.
        LoadComponent(kText, kBase);
        LoadComponent(kText, kNorth);
        LoadComponent(kPlacedSlot, 0);
        LoadComponent(kFreeSlot, 0);
    }
    // The document on page 1 of the base variant, open with the given components in its list.
    Document *OpenDocument(const std::vector<komKeyObj> &listed) {
        // Returns null when the document cannot be opened, and the calling tests turn that into a
        // fatal assertion. The listed keys are added as created components, which is the list that
        // Listed reads back.
        Document *open = Open(kFile);
        if (!open)
            return nullptr;
        ZTObjArr keys;
        for (const komKeyObj &key : listed)
            EXPECT_EQ(keys.Add(key), 0);
        EXPECT_EQ(open->AddCreatedComponentKeys(keys), 0);
        return open;
    }

    // (key, variant) of the stored rows of a component, in order.
    std::string StoredRows(const std::string &table, const std::string &prefix, int32_t object,
                           const std::string &keyColumn, const std::string &variantColumn) {
        // The inner SELECT sorts and the outer one joins, so the result is a comma-separated list
        // of variants, without the component key: "11100011,11100012" for rows in base and north,
        // "0" for a global one. The text in prefix lands behind the key condition, so it must
        // start with " AND" or be empty. Rows are not made distinct: a variant with two matching
        // rows appears twice.
        return Text("SELECT group_concat(" + variantColumn + ", ',') FROM (SELECT " + variantColumn + " FROM " + table +
                    " WHERE " + keyColumn + " = " + std::to_string(object) + prefix + " ORDER BY " + variantColumn +
                    ")");
    }
    std::string KomVariants(int32_t component) { return StoredRows("kom", "", component, "komkeyi", "komkavkeyi"); }
    // The type condition keeps out blob rows of another type that carry the same object key. The
    // thumbnail, image use and member queries below narrow their tables in the same way.
    std::string BlobVariants(int32_t component) {
        return StoredRows("blo", " AND blotyps = 2", component, "bloobjkeyi", "blokavkeyi");
    }
    std::string ThumbnailVariants(int32_t component) {
        return StoredRows("thn", " AND thntyps = 5", component, "thnobjkeyi", "thnkavkeyi");
    }
    std::string ImageUseVariants(int32_t component) {
        return StoredRows("bvw", " AND bvwtyps = 0", component, "bvwobjkeyi", "bvwkavkeyi");
    }
    // Matches the container side of the link, so it yields one entry per member and variant. The
    // demo group has a single member, which is why its result can be compared with a plain list of
    // variants.
    std::string MemberVariants(int32_t container) {
        return StoredRows("tcz", " AND tcztyps = 180", container, "tczcobkeyi", "tczvarkeyi");
    }
    // The stored layout of a row as text.
    std::string Layout(int32_t component, int32_t variant) {
        // The cast turns the stored bytes into text, so the result compares directly with the
        // string that was given to Bytes.
        return Text("SELECT CAST(bloblob AS TEXT) FROM blo WHERE bloobjkeyi = " + std::to_string(component) +
                    " AND blotyps = 2 AND blokavkeyi = " + std::to_string(variant));
    }
    Keys Listed(Document *document) { return KeysOf(document->GetCreatedComponentKeys()); }

    domaindoubles::BlobMgr *blobs = nullptr;
};

// --- creating ---------------------------------------------------------------------------------

TEST_F(ComponentChangesTest, CreatesOneKeyInEveryVariantWithItsDependentRows) {
    LoadPears();
    Document *document = OpenDocument({});
    ASSERT_NE(document, nullptr);
    komData row;
    row.komprokeyi = kPears;
    row.kombezc = u"Pear badge";
    row.komtyps = 3;
    // No image use is passed to the creation. The bvw rows expected below have to be derived from
    // this field.
    row.komlf1i = 11100905; // the image of a kind-3 component without image keys
    ZTKeyArr articles;
    ASSERT_EQ(articles.Add(11100511), 0);
    ASSERT_EQ(articles.Add(11100512), 0);
    const ZTBinary thumbnail = Bytes("THUMB");
    ZTObjArr keys;
    ASSERT_EQ(ClientComponentMgr(factory).CreateComponent(row, Variants({kBase, kNorth, kWest}), Bytes("BADGE"), keys,
                                                          0, &thumbnail, &articles, nullptr),
              0)
        << log.All();

    ASSERT_EQ(keys.GetCount(), 3);
    // The key is taken from the first entry and then compared with all three, which proves that
    // the variants share one component key instead of getting one each.
    const int32_t key = static_cast<const komKeyObj *>(keys.GetAt(0))->komkeyi;
    EXPECT_NE(key, 0);
    EXPECT_EQ(KeysOf(keys), (Keys{{key, kBase}, {key, kNorth}, {key, kWest}}));
    const std::string all = std::to_string(kBase) + "," + std::to_string(kNorth) + "," + std::to_string(kWest);
    EXPECT_EQ(KomVariants(key), all);
    EXPECT_EQ(BlobVariants(key), all);
    // One layout was passed in, so finding it under north shows that it is written for each
    // variant and not just for the first.
    EXPECT_EQ(Layout(key, kNorth), "BADGE");
    EXPECT_EQ(ThumbnailVariants(key), all);
    EXPECT_EQ(ImageUseVariants(key), all);
    // One image use for each of the three variants, all pointing to the image from komlf1i.
    EXPECT_EQ(Count("bvw WHERE bvwobjkeyi = " + std::to_string(key) + " AND bvwbldkeyi = 11100905"), 3);
    // The articles once, for the component as a whole, numbered from 1.
    EXPECT_EQ(Text("SELECT group_concat(kazartkeyi || ':' || kazkavkeyi || ':' || kaznums, ',') FROM (SELECT * FROM "
                   "kaz WHERE kazkomkeyi = " +
                   std::to_string(key) + " ORDER BY kaznums)"),
              "11100511:0:1,11100512:0:2");
    // The pears already have components numbered 1 to 4.
    EXPECT_EQ(Text("SELECT DISTINCT komnums FROM kom WHERE komkeyi = " + std::to_string(key)), "5");

    // The caches and the open document follow.
    ClientComponentMgr proxy(factory);
    for (int32_t variant : {kBase, kNorth, kWest}) {
        const LComponent *created = proxy.FindComponent(komKeyObj(key, variant), 0);
        ASSERT_NE(created, nullptr) << variant;
        EXPECT_EQ(created->GetData().kombezc, ZTWString(u"Pear badge"));
        EXPECT_NE(ObjectMgr(model, 4701).Find(bvwKeyObj(key, 0, variant, 11100905)), nullptr);
    }
    // The article rows are stored under variant 0, yet they are asked for through the base row:
    // the assignment belongs to the component key, whichever variant is used to look it up.
    ZTKeyArr assigned;
    ASSERT_EQ(proxy.GetComponentArticleKeys(komKeyObj(key, kBase), assigned), 0);
    ASSERT_EQ(assigned.GetCount(), 2);
    EXPECT_EQ(assigned.GetAt(0), 11100511);
    // The document was opened with an empty list, so these three keys can only come from the
    // creation.
    EXPECT_EQ(Listed(document), (Keys{{key, kBase}, {key, kNorth}, {key, kWest}}));
}

// The order number depends on two inputs: a number in the template is taken as it is, and 0 asks
// for one derived from the element's existing components.
TEST_F(ComponentChangesTest, OrderNumberOfANewComponent) {
    LoadPears();
    struct Case {
        const char *name;
        int32_t element;
        int16_t number;
        int16_t expected;
    };
    // The figs' highest number is 2, so a template with 0 gets 3, while a template with 9 keeps 9
    // and does not fall back to 3. On an element without components the number stays 0; counting
    // does not start at 1 there.
    const Case cases[] = {
        {"next after the element's highest", kFigs, 0, 3},
        {"given by the template", kFigs, 9, 9},
        {"element without components", kQuinces, 0, 0},
    };
    for (const Case &c : cases) {
        komData row;
        row.komprokeyi = c.element;
        row.komnums = c.number;
        row.kombezc = u"Numbered";
        ZTObjArr keys;
        ASSERT_EQ(ClientComponentMgr(factory).CreateComponent(row, Variants({0}), ZTBinary(), keys, 0, nullptr, nullptr,
                                                              nullptr),
                  0)
            << c.name << log.All();
        ASSERT_EQ(keys.GetCount(), 1) << c.name;
        // Copied out of the array, because the key is still needed for the checks and for the
        // deletion at the end of the round.
        const komKeyObj key = *static_cast<const komKeyObj *>(keys.GetAt(0));
        EXPECT_EQ(key.komkavkeyi, 0) << c.name;
        EXPECT_EQ(Text("SELECT komnums FROM kom WHERE komkeyi = " + std::to_string(key.komkeyi)),
                  std::to_string(c.expected))
            << c.name;
        // Every new row gets its blob row, an empty one too.
        EXPECT_EQ(BlobVariants(key.komkeyi), "0") << c.name;
        // Created for the numbering case only.
        ASSERT_EQ(ClientComponentMgr(factory).DeleteComponent(key, 0), 0);
    }
}

// The three cases fail at different depths. The last one matters most: its component rows and
// blobs are written before the article insert is refused, so it passes only if the whole creation
// is rolled back.
TEST_F(ComponentChangesTest, RefusedCreationWritesNothing) {
    LoadPears();
    Document *document = OpenDocument({});
    ASSERT_NE(document, nullptr);
    // Both counts are taken before the first attempt and compared after every case, so a row left
    // behind by one case also shows up in the following ones.
    const int before = Count("kom");
    const int32_t cached = components->CountCachedComponents();
    ZTKeyArr articles;
    // This article key is the one the trigger refuses. Other inserts into kaz are not affected.
    ASSERT_EQ(articles.Add(11100513), 0);
    // A database that refuses the article assignment, the last write of the creation.
    Sql("CREATE TRIGGER refuse_kaz BEFORE INSERT ON kaz WHEN NEW.kazartkeyi = 11100513 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    struct Case {
        const char *name;
        int32_t element;
        int32_t expected; // 0: any failure
    };
    const Case cases[] = {
        {"no element", 0, VESKNGERR_PRO_NOT_IN_DB},
        {"element not cached", 11100199, VESKNGERR_PRO_NOTFOUND},
        {"a later write fails", kPears, 0},
    };
    for (const Case &c : cases) {
        komData row;
        row.komprokeyi = c.element;
        row.kombezc = u"Refused";
        ZTObjArr keys;
        // The array starts with a dummy key, so the later count of 0 proves that a failing
        // creation empties its output. With an empty array to begin with, the check would show
        // nothing.
        ASSERT_EQ(keys.Add(komKeyObj(1, 1)), 0);
        const int32_t rc = ClientComponentMgr(factory).CreateComponent(row, Variants({kBase, kNorth}), Bytes("X"), keys,
                                                                       0, nullptr, &articles, nullptr);
        // The two checks on the element have fixed error codes. For the refused write the test
        // asks only for a nonzero result and does not tie itself to a particular database error.
        if (c.expected)
            EXPECT_EQ(rc, c.expected) << c.name;
        else
            EXPECT_NE(rc, 0) << c.name;
        EXPECT_EQ(keys.GetCount(), 0) << c.name;
        EXPECT_EQ(Count("kom"), before) << c.name;
        EXPECT_EQ(Count("kom WHERE kombezc = 'Refused'"), 0) << c.name;
        // X'58' is the byte of the layout "X" passed above, so this finds a blob row that outlived
        // its component row.
        EXPECT_EQ(Count("blo WHERE bloblob = X'58'"), 0) << c.name;
        EXPECT_EQ(components->CountCachedComponents(), cached) << c.name;
        EXPECT_TRUE(Listed(document).empty()) << c.name;
    }
}

// --- changing ---------------------------------------------------------------------------------

TEST_F(ComponentChangesTest, ModifyKeepsNameAndLinkStateEqualOverTheRowsOfALocalComponent) {
    LoadPears();
    ClientComponentMgr proxy(factory);
    // renamed lists the rows that must show the change, kept the rows that must not.
    struct Case {
        const char *name;
        komKeyObj key;
        std::vector<komKeyObj> renamed;
        std::vector<komKeyObj> kept;
    };
    // Changing the base row of the local text must also reach its north row, since both are rows
    // of one component. The global member has a single row, and the group that contains it must
    // keep its own name.
    const Case cases[] = {
        {"local", komKeyObj(kText, kBase), {komKeyObj(kText, kBase), komKeyObj(kText, kNorth)}, {}},
        {"global", komKeyObj(kMember, 0), {komKeyObj(kMember, 0)}, {komKeyObj(kGroup, 0)}},
    };
    for (const Case &c : cases) {
        // Starts from the cached data and changes two fields, so the other fields go back into
        // ModifyComponent with the values they had.
        komData row = proxy.FindComponent(c.key, 0)->GetData();
        row.kombezc = u"Renamed";
        row.komlf1i = 0; // unlinked
        ASSERT_EQ(proxy.ModifyComponent(c.key, row, nullptr, 0, ZTBitMapRef(), 0, nullptr, 0), 0) << c.name;
        for (const komKeyObj &key : c.renamed) {
            const LComponent *component = proxy.FindComponent(key, 0);
            ASSERT_NE(component, nullptr) << c.name;
            EXPECT_EQ(component->GetData().kombezc, ZTWString(u"Renamed")) << c.name;
            EXPECT_TRUE(component->IsKindOneUnlinked()) << c.name;
            // State 2 marks a changed row. For the local case this also covers the north row,
            // which was not addressed by the call but has to be saved with the base row.
            EXPECT_EQ(component->GetState(), 2) << c.name;
        }
        for (const komKeyObj &key : c.kept) {
            EXPECT_NE(proxy.FindComponent(key, 0)->GetData().kombezc, ZTWString(u"Renamed")) << c.name;
        }
    }
    // Changes of the row stay in the cache until the document is saved.
    EXPECT_EQ(Text("SELECT kombezc FROM kom WHERE komkeyi = " + std::to_string(kText) +
                   " AND komkavkeyi = " + std::to_string(kNorth)),
              "Pear text north");
    // A row that is not cached cannot be changed.
    EXPECT_EQ(proxy.ModifyComponent(komKeyObj(kText, kWest), komData(), nullptr, 0, ZTBitMapRef(), 0, nullptr, 0),
              VESKNGERR_KOM_NOTFOUND);
}

TEST_F(ComponentChangesTest, ModifyReportsALayoutOrArticlesItCouldNotKeep) {
    LoadPears();
    ClientComponentMgr proxy(factory);
    const komKeyObj key(kGroup, 0);
    komData row = proxy.FindComponent(key, 0)->GetData();
    ZTKeyArr articles;
    ASSERT_EQ(articles.Add(11100502), 0);

    // The layout goes to the blob manager, the article list to the component's assignments.
    const ZTBinary layout = Bytes("NEW-LAYOUT");
    ASSERT_EQ(proxy.ModifyComponent(key, row, &layout, 77, ZTBitMapRef(), 0, &articles, 0), 0) << log.All();
    EXPECT_EQ(blobs->writes, 1);
    // The check value is recorded together with the layout. The next call is compared against it.
    EXPECT_EQ(proxy.FindComponent(key, 0)->GetData().komchki, 77);
    ZTKeyArr assigned;
    ASSERT_EQ(proxy.GetComponentArticleKeys(key, assigned), 0);
    ASSERT_EQ(assigned.GetCount(), 1);
    EXPECT_EQ(assigned.GetAt(0), 11100502);
    // The same check value again is not written again.
    row = proxy.FindComponent(key, 0)->GetData();
    // The row now carries 77 and 77 is passed again, so the layout counts as unchanged and the
    // write counter stays at 1. The null article list leaves this call without a new assignment.
    ASSERT_EQ(proxy.ModifyComponent(key, row, &layout, 77, ZTBitMapRef(), 0, nullptr, 0), 0);
    EXPECT_EQ(blobs->writes, 1);

    // A layout the blob manager refuses is reported.
    blobs->writeError = VESKNGERR_BLO_NOTFOUND;
    const ZTBinary refused = Bytes("REFUSED");
    // 78 differs from the recorded 77, so the write is attempted and its error comes back to the
    // caller.
    EXPECT_EQ(proxy.ModifyComponent(key, row, &refused, 78, ZTBitMapRef(), 0, nullptr, 0), VESKNGERR_BLO_NOTFOUND);
    // The old value has to survive the failure. If 78 were recorded now, a second attempt with 78
    // would look unchanged and the layout would never be written.
    EXPECT_EQ(proxy.FindComponent(key, 0)->GetData().komchki, 77);
}

// A row whose komkavkeyi differs from the key it is passed with is not just edited:
// ModifyComponent switches the component between global and local.
TEST_F(ComponentChangesTest, ModifyToAnotherVariantLocalizesOrGlobalizes) {
    LoadPears();
    ClientComponentMgr proxy(factory);
    komData row = proxy.FindComponent(komKeyObj(kGroup, 0), 0)->GetData();
    // From 0 to one variant. Although only base is named, the result has rows in base, north and
    // west, so no variant of the element loses the component.
    row.komkavkeyi = kBase;
    ASSERT_EQ(proxy.ModifyComponent(komKeyObj(kGroup, 0), row, nullptr, 0, ZTBitMapRef(), 0, nullptr, 0), 0)
        << log.All();
    EXPECT_EQ(KomVariants(kGroup), std::to_string(kBase) + "," + std::to_string(kNorth) + "," + std::to_string(kWest));

    row = proxy.FindComponent(komKeyObj(kText, kNorth), 0)->GetData();
    // From a variant to 0. The two local rows collapse into a single global one.
    row.komkavkeyi = 0;
    ASSERT_EQ(proxy.ModifyComponent(komKeyObj(kText, kNorth), row, nullptr, 0, ZTBitMapRef(), 0, nullptr, 0), 0)
        << log.All();
    EXPECT_EQ(KomVariants(kText), "0");
}

// --- localizing and globalizing -------------------------------------------------------------

TEST_F(ComponentChangesTest, LocalizingAGroupGivesEveryVariantItsRowsAndMembers) {
    LoadPears();
    Document *document = OpenDocument({komKeyObj(kGroup, 0)});
    ASSERT_NE(document, nullptr);
    ClientComponentMgr proxy(factory);
    ASSERT_EQ(proxy.LocalizeComponent(komKeyObj(kGroup, 0)), 0) << log.All();

    const std::string all = std::to_string(kBase) + "," + std::to_string(kNorth) + "," + std::to_string(kWest);
    EXPECT_EQ(KomVariants(kGroup), all);
    EXPECT_EQ(MemberVariants(kGroup), all);
    // Checks the content of the member rows as well as their number: each of the three must still
    // point to the same member and carry its text 'member' over from the global row.
    EXPECT_EQ(Count("tcz WHERE tczcobkeyi = " + std::to_string(kGroup) +
                    " AND tcztobkeyi = " + std::to_string(kMember) + " AND tcztyps = 180 AND tcztf1c = 'member'"),
              3);
    EXPECT_EQ(BlobVariants(kGroup), all);
    // The layout comes from the blob manager's stored global entry and must arrive in west too, a
    // variant for which nothing was stored before.
    EXPECT_EQ(Layout(kGroup, kWest), "GROUP-LAYOUT");
    EXPECT_EQ(ThumbnailVariants(kGroup), all);
    EXPECT_EQ(ImageUseVariants(kGroup), all);
    // The order number is kept. Localizing replaces rows of an existing component and must not
    // number them like new ones.
    EXPECT_EQ(Text("SELECT DISTINCT komnums FROM kom WHERE komkeyi = " + std::to_string(kGroup)), "1");
    // The article assignment belongs to the component as a whole, so it stays a single row and is
    // not multiplied by three.
    EXPECT_EQ(Count("kaz WHERE kazkomkeyi = " + std::to_string(kGroup)), 1);

    // The 1 makes the lookup include rows marked as deleted, as the copy test shows with the
    // replaced slot. Null here therefore means that the global row has left the cache altogether.
    EXPECT_EQ(proxy.FindComponent(komKeyObj(kGroup, 0), 1), nullptr);
    // Manager 4712 holds the member rows and 4701 the image uses. Both caches must drop the entry
    // for variant 0 and gain one for each variant, or they would no longer match the database.
    ObjectMgr assignments(model, 4712);
    EXPECT_EQ(assignments.Find(tczKeyObj(kGroup, kGroupLink, 0, kMember)), nullptr);
    EXPECT_EQ(ObjectMgr(model, 4701).Find(bvwKeyObj(kGroup, 0, 0, 11100902)), nullptr);
    for (int32_t variant : {kBase, kNorth, kWest}) {
        EXPECT_NE(proxy.FindComponent(komKeyObj(kGroup, variant), 0), nullptr) << variant;
        EXPECT_NE(assignments.Find(tczKeyObj(kGroup, kGroupLink, variant, kMember)), nullptr) << variant;
        EXPECT_NE(ObjectMgr(model, 4701).Find(bvwKeyObj(kGroup, 0, variant, 11100902)), nullptr) << variant;
    }
    // The single global key in the document's list is replaced by the three local ones; it does
    // not stay beside them.
    EXPECT_EQ(Listed(document), (Keys{{kGroup, kBase}, {kGroup, kNorth}, {kGroup, kWest}}));
}

// Starts from two local rows with different names, layouts and image uses, so each check can tell
// that the surviving data came from north and not from base.
TEST_F(ComponentChangesTest, GlobalizingKeepsTheChosenVariantsRow) {
    LoadPears();
    Document *document = OpenDocument({komKeyObj(kText, kBase), komKeyObj(kText, kNorth)});
    ASSERT_NE(document, nullptr);
    ClientComponentMgr proxy(factory);
    ASSERT_EQ(proxy.GlobalizeComponent(komKeyObj(kText, kNorth)), 0) << log.All();

    EXPECT_EQ(KomVariants(kText), "0");
    EXPECT_EQ(Text("SELECT kombezc FROM kom WHERE komkeyi = " + std::to_string(kText)), "Pear text north");
    EXPECT_EQ(BlobVariants(kText), "0");
    EXPECT_EQ(Layout(kText, 0), "TEXT-NORTH");
    // Lists every image use left for the component. One entry under variant 0 means that the north
    // image was kept and the base row's use was removed.
    EXPECT_EQ(Text("SELECT group_concat(bvwkavkeyi || ':' || bvwbldkeyi) FROM bvw WHERE bvwobjkeyi = " +
                   std::to_string(kText)),
              "0:11100903");

    EXPECT_NE(proxy.FindComponent(komKeyObj(kText, 0), 0), nullptr);
    // The base row has to leave the cache too, although the call named north.
    EXPECT_EQ(components->CountComponentVariants(kText), 1);
    EXPECT_EQ(ObjectMgr(model, 4701).Find(bvwKeyObj(kText, 0, kNorth, 11100903)), nullptr);
    EXPECT_NE(ObjectMgr(model, 4701).Find(bvwKeyObj(kText, 0, 0, 11100903)), nullptr);
    EXPECT_EQ(Listed(document), (Keys{{kText, 0}}));
}

// A step that fails after the old rows were deleted in the transaction: the operation reports it,
// the database is rolled back and the caches and the document keep the rows it still has.
TEST_F(ComponentChangesTest, FailingReplacementLeavesDatabaseCachesAndDocumentInStep) {
    struct Case {
        const char *name;
        const char *trigger;
        bool throughModify;
    };
    // Each trigger stops the replacement at another step: while old rows are being removed, while
    // image uses are written again, and while member rows are written again. The last case enters
    // through ModifyComponent to show that this path rolls back in the same way.
    const Case cases[] = {
        {"deleting the member rows", "BEFORE DELETE ON tcz", false},
        {"re-creating the image uses", "BEFORE INSERT ON bvw", false},
        {"re-creating the member rows", "BEFORE INSERT ON tcz", true},
    };
    LoadPears();
    Document *document = OpenDocument({komKeyObj(kGroup, 0)});
    ASSERT_NE(document, nullptr);
    ClientComponentMgr proxy(factory);
    // Taken once before the loop, so a component lost or added in any round is noticed in that
    // round and after.
    const int32_t cached = components->CountCachedComponents();
    for (const Case &c : cases) {
        // The trigger has no condition, so the first matching statement fails. The name is the
        // same in every round, which works because it is dropped before the next one is created.
        Sql(std::string("CREATE TRIGGER refuse ") + c.trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        int32_t rc = 0;
        if (c.throughModify) {
            // Looked up afresh in each round: this also requires that the failed rounds before it
            // left the global group in the cache.
            const LComponent *group = proxy.FindComponent(komKeyObj(kGroup, 0), 0);
            ASSERT_NE(group, nullptr) << c.name;
            komData row = group->GetData();
            row.komkavkeyi = kNorth;
            rc = proxy.ModifyComponent(komKeyObj(kGroup, 0), row, nullptr, 0, ZTBitMapRef(), 0, nullptr, 0);
        } else {
            rc = proxy.LocalizeComponent(komKeyObj(kGroup, 0));
        }
        EXPECT_NE(rc, 0) << c.name;
        Sql("DROP TRIGGER refuse;");

        EXPECT_EQ(KomVariants(kGroup), "0") << c.name;
        EXPECT_EQ(MemberVariants(kGroup), "0") << c.name;
        EXPECT_EQ(BlobVariants(kGroup), "0") << c.name;
        EXPECT_EQ(ThumbnailVariants(kGroup), "0") << c.name;
        EXPECT_EQ(ImageUseVariants(kGroup), "0") << c.name;

        EXPECT_NE(proxy.FindComponent(komKeyObj(kGroup, 0), 0), nullptr) << c.name;
        // Asked with 1, so a new north row that was added to the cache before the failure would be
        // found even if it was marked as deleted afterwards.
        EXPECT_EQ(proxy.FindComponent(komKeyObj(kGroup, kNorth), 1), nullptr) << c.name;
        EXPECT_EQ(components->CountCachedComponents(), cached) << c.name;
        EXPECT_NE(ObjectMgr(model, 4712).Find(tczKeyObj(kGroup, kGroupLink, 0, kMember)), nullptr) << c.name;
        EXPECT_NE(ObjectMgr(model, 4701).Find(bvwKeyObj(kGroup, 0, 0, 11100902)), nullptr) << c.name;
        // The list must still hold the global key alone. Updating it before the database work has
        // succeeded would break this check.
        EXPECT_EQ(Listed(document), (Keys{{kGroup, 0}})) << c.name;
    }
    // With the database willing again the same localization goes through.
    ASSERT_EQ(proxy.LocalizeComponent(komKeyObj(kGroup, 0)), 0) << log.All();
    EXPECT_EQ(MemberVariants(kGroup),
              std::to_string(kBase) + "," + std::to_string(kNorth) + "," + std::to_string(kWest));
}

// The text has rows in base and north only. Localizing its variant 0 and globalizing from west
// both name a row that does not exist, and the stored rows must be the same afterwards.
TEST_F(ComponentChangesTest, ReplacingARowThatIsNotCachedIsRefused) {
    LoadPears();
    ClientComponentMgr proxy(factory);
    EXPECT_EQ(proxy.LocalizeComponent(komKeyObj(kText, 0)), VESKNGERR_KOM_NOTFOUND);
    EXPECT_EQ(proxy.GlobalizeComponent(komKeyObj(kText, kWest)), VESKNGERR_KOM_NOTFOUND);
    EXPECT_EQ(KomVariants(kText), std::to_string(kBase) + "," + std::to_string(kNorth));
}

// --- copying ----------------------------------------------------------------------------------

TEST_F(ComponentChangesTest, CopyReplacesAFreeSlotOrMakesANewCopy) {
    LoadPears();
    ClientComponentMgr proxy(factory);
    const ZTBinary layout = Bytes("PICTURE-COPY");
    // Filled with a dummy value so that the checks for 0 prove that CopyComponent resets its
    // output, both when it does nothing and when it fails.
    komKeyObj key(5, 5);

    // Neither a target nor a search: nothing happens.
    ASSERT_EQ(proxy.CopyComponent(komKeyObj(kPicture, 0), komKeyObj(0, 0), kFigs, 0, layout, key), 0);
    EXPECT_EQ(key.komkeyi, 0);
    EXPECT_EQ(Count("kom WHERE komkopi = " + std::to_string(kPicture)), 0);

    // The search on the figs skips the placed slot and replaces the free one.
    ASSERT_EQ(proxy.CopyComponent(komKeyObj(kPicture, 0), komKeyObj(0, 0), kFigs, 1, layout, key), 0) << log.All();
    ASSERT_NE(key.komkeyi, 0);
    EXPECT_EQ(key.komkavkeyi, 0);
    const std::string copy = " FROM kom WHERE komkeyi = " + std::to_string(key.komkeyi);
    // The copy combines two sources: element from the figs, name and origin from the picture. Its
    // number is 2, not the 3 that an additional component of the figs would get, because it takes
    // the place of a slot.
    EXPECT_EQ(Text("SELECT komprokeyi || ':' || kombezc || ':' || komkopi || ':' || komnums" + copy),
              std::to_string(kFigs) + ":Pear picture:" + std::to_string(kPicture) + ":2");
    EXPECT_EQ(Layout(key.komkeyi, 0), "PICTURE-COPY");
    EXPECT_EQ(Count("bvw WHERE bvwobjkeyi = " + std::to_string(key.komkeyi) + " AND bvwbldkeyi = 11100901"), 1);
    // The replaced slot is hidden from a normal lookup but still cached with state 4, the mark for
    // deleted. The second argument 1 makes it visible.
    EXPECT_EQ(proxy.FindComponent(komKeyObj(kFreeSlot, 0), 0), nullptr);
    ASSERT_NE(proxy.FindComponent(komKeyObj(kFreeSlot, 0), 1), nullptr);
    EXPECT_EQ(proxy.FindComponent(komKeyObj(kFreeSlot, 0), 1)->GetState(), 4);
    EXPECT_NE(proxy.FindComponent(komKeyObj(kPlacedSlot, 0), 0), nullptr);

    // The quinces have no slot of the category: a new copy without position.
    komData source = proxy.FindComponent(komKeyObj(kPicture, 0), 0)->GetData();
    // The source gets a position first, so the 0 expected in the new copy shows that the position
    // was dropped. Had the source been at 0 already, the check could not tell the difference.
    source.kompoxi = 40;
    ASSERT_EQ(proxy.FindComponent(komKeyObj(kPicture, 0), 0)->SetData(source, 0), 0);
    ASSERT_EQ(proxy.CopyComponent(komKeyObj(kPicture, 0), komKeyObj(0, 0), kQuinces, 1, layout, key), 0) << log.All();
    ASSERT_NE(key.komkeyi, 0);
    // The origin and the category are taken over from the picture, while the element is the one
    // passed to the call.
    EXPECT_EQ(Text("SELECT komprokeyi || ':' || komkopi || ':' || kompoxi || ':' || komrakkeyi FROM kom WHERE "
                   "komkeyi = " +
                   std::to_string(key.komkeyi)),
              std::to_string(kQuinces) + ":" + std::to_string(kPicture) + ":0:" + std::to_string(kCategory));
    EXPECT_NE(proxy.FindComponent(key, 0), nullptr);

    // An explicit target is replaced; one that is not cached is refused.
    ASSERT_EQ(proxy.CopyComponent(komKeyObj(kPicture, 0), komKeyObj(kPlacedSlot, 0), 0, 0, layout, key), 0)
        << log.All();
    EXPECT_EQ(proxy.FindComponent(komKeyObj(kPlacedSlot, 0), 0), nullptr);
    // The call passed 0 as element, so the figs must come from the replaced slot.
    EXPECT_EQ(Text("SELECT komprokeyi FROM kom WHERE komkeyi = " + std::to_string(key.komkeyi)), std::to_string(kFigs));
    // The same target again: the previous copy has already replaced it, so it no longer counts as
    // cached. The key, which still held the previous copy, must go back to 0.
    EXPECT_EQ(proxy.CopyComponent(komKeyObj(kPicture, 0), komKeyObj(kPlacedSlot, 0), 0, 0, layout, key),
              VESKNGERR_KOM_NOTFOUND);
    EXPECT_EQ(key.komkeyi, 0);
    // Erasing the original removes its stored row and its cached component at once.
    EXPECT_EQ(proxy.DeleteComponent(komKeyObj(kPicture, 0), 1), 0) << log.All();
    // Unlike the replaced slot, the erased original is not found even with 1: it was removed from
    // the cache and not just marked.
    EXPECT_EQ(proxy.FindComponent(komKeyObj(kPicture, 0), 1), nullptr);
    EXPECT_EQ(Count("kom WHERE komkeyi = " + std::to_string(kPicture)), 0);
}

} // namespace component_changes_test
