// Re-keying the rows of a template copy: placeholder keys of a loaded graph, keys drawn from the
// demo database's key manager, and rows that cannot be resolved reported and left out.
#include "base/core/container/ZTDynArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/hirData.h"
#include "datamodel/kypData.h"
#include "datamodel/ohzData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rozData.h"
#include "datamodel/stlData.h"
#include "datamodel/tbfData.h"
#include "datamodel/thiData.h"
#include "datamodel/thnData.h"
#include "datamodel/tvdData.h"
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/RecordingNotifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace copy_doc_template_rekey_test {

// Real keys are positive, and a placeholder is the negated source key. A column that already holds
// this target key therefore passes through the re-keying unchanged, as the bvw and tvd rows below
// show.
constexpr int32_t kTarget = 12200001;

// The manager with the target key of a copy set, as CopyObjects and CopyTemplateData set it.
class Copier : public CopyDocTemplateMgrImpl {
public:
    // Both pointers may stay null, for tests that look at neither the left-out rows nor the
    // progress texts. The list and the notifier belong to the test and have to outlive the
    // copier's calls, so they are declared before it.
    explicit Copier(ZTUnknown *context, ZTObjArr *notCopied = nullptr, ZTNotify *notifier = nullptr)
        : CopyDocTemplateMgrImpl(context) {
        m_targetKey.vgbkeyi = kTarget;
        m_notCopied = notCopied;
        m_notifier = notifier;
    }
    // The pairs are source key and new key, both positive although the rows carry the source key
    // negated: {31, 500} turns -31 into 500. A failed ASSERT leaves only this helper, and the
    // calling test runs on.
    void Map(int32_t keyClass, std::vector<std::pair<int32_t, int32_t>> pairs) {
        // The 8 matches the size of the int32_t pair added below, so the two have to change
        // together.
        ZTDynArr items(8, 0);
        for (const auto &p : pairs) {
            const int32_t item[2] = {p.first, p.second};
            ASSERT_EQ(items.Add(item), 0);
        }
        ASSERT_EQ(AddKeyMappings(keyClass, items), 0);
    }
    // Takes the positive source key. A result of 0 covers three cases: the map could not be
    // fetched, there is no map for the class, or the key is not in it. Lookup runs only once the
    // map is known to be non-null.
    int32_t Mapped(int32_t keyClass, int32_t oldKey) {
        ZTKeyValueMap *map = nullptr;
        int32_t value = 0;
        return GetKeyMap(keyClass, map) == 0 && map && map->Lookup(oldKey, value) ? value : 0;
    }
};

// The row is filled before it goes into the array, which then owns it; the returned pointer is for
// reading only and must not be deleted. Callers have to name Row, because it cannot be deduced
// from a lambda.
template <class Row> Row *Add(ZTObjArr &rows, std::function<void(Row &)> fill) {
    auto *row = new Row;
    fill(*row);
    EXPECT_EQ(rows.AddOwned(row, 0), 0);
    return row;
}

// Gives one line per key: table name, a blank and the key columns, such as "rkp rkpkeyi=-41". Each
// entry has to be a ZTDataSet2, since the static_cast does not check it.
std::vector<std::string> Described(const ZTObjArr &keys) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const ZTDataSet2 *>(keys.GetAt(i));
        out.push_back(std::string(key->TableName()) + " " + key->DescribeKey().GetText());
    }
    return out;
}

// Every class the loaded graph holds, with its placeholder columns after the preparation.
TEST(CopyDocTemplatePrepareRows, LoadedGraphGetsPlaceholderKeysAndTheTargetTemplate) {
    Copier copier(nullptr);
    ZTObjArr rows;
    // The type column decides what bloobjkeyi refers to. Type 0 means the document template
    // itself, so 7 becomes the target key; types 6 and 8 name copied objects and are negated; type
    // 5 is left as it is.
    auto *blo0 = Add<bloData>(rows, [](bloData &r) { r.bloobjkeyi = 7, r.blotyps = 0; });
    auto *blo6 = Add<bloData>(rows, [](bloData &r) { r.bloobjkeyi = 31, r.blotyps = 6; });
    auto *blo8 = Add<bloData>(rows, [](bloData &r) { r.bloobjkeyi = 41, r.blotyps = 8; });
    auto *blo5 = Add<bloData>(rows, [](bloData &r) { r.bloobjkeyi = 51, r.blotyps = 5; });
    // The type decides here too: with 1 the object key becomes -31, with 3 it becomes the target
    // key. The image key 9 stays positive in the first row, because images are not copied.
    auto *bvw1 = Add<bvwData>(rows, [](bvwData &r) { r.bvwobjkeyi = 31, r.bvwtyps = 1, r.bvwbldkeyi = 9; });
    auto *bvw3 = Add<bvwData>(rows, [](bvwData &r) { r.bvwobjkeyi = 7, r.bvwtyps = 3, r.bvwbldkeyi = 9; });
    // With hirmtys 2 the master is the document template and becomes the target key; the child has
    // hirmtys 1 and keeps its master 3. The missing parent key stays 0, so a root is still a root
    // afterwards.
    auto *hirRoot = Add<hirData>(rows, [](hirData &r) { r.hirkeyi = 61, r.hirmtys = 2, r.hirmaskeyi = 7; });
    auto *hirChild =
        Add<hirData>(rows, [](hirData &r) { r.hirkeyi = 62, r.hirhirkeyi = 61, r.hirmtys = 1, r.hirmaskeyi = 3; });
    auto *kyp = Add<kypData>(rows, [](kypData &r) { r.kypkeyi = 31, r.kypvgbkeyi = 7, r.kypthikeyi = 21; });
    auto *kypRoot = Add<kypData>(rows, [](kypData &r) { r.kypkeyi = 32, r.kypvgbkeyi = 7, r.kypthikeyi = 0; });
    auto *ohz = Add<ohzData>(rows, [](ohzData &r) { r.ohzhirkeyi = 61, r.ohzobjkeyi = 71, r.ohztyps = 4; });
    auto *plf1 = Add<plfData>(rows, [](plfData &r) { r.plfmtys = 1, r.plfmaskeyi = 7; });
    auto *plf3 = Add<plfData>(rows, [](plfData &r) { r.plfmtys = 3, r.plfmaskeyi = 31; });
    auto *pvg = Add<pvgData>(rows, [](pvgData &r) { r.pvgvgbkeyi = 7; });
    auto *raf = Add<rafData>(rows, [](rafData &r) { r.rafkeyi = 71, r.rafvgbkeyi = 7; });
    auto *ras = Add<rasData>(rows, [](rasData &r) { r.raskeyi = 81, r.rasvgbkeyi = 7; });
    auto *rfp = Add<rfpData>(rows, [](rfpData &r) { r.rfpraskeyi = 81, r.rfprafkeyi = 71, r.rfprfns = 2; });
    auto *rkp = Add<rkpData>(rows, [](rkpData &r) { r.rkpkeyi = 41, r.rkprafkeyi = 71, r.rkpkypkeyi = 31; });
    // Only rozmtys decides between these two rows: 411 has its master and object negated, while
    // 300 with the same keys is left alone.
    auto *roz = Add<rozData>(rows, [](rozData &r) { r.rozmaskeyi = 41, r.rozmtys = 411, r.rozobjkeyi = 31; });
    auto *rozOther = Add<rozData>(rows, [](rozData &r) { r.rozmaskeyi = 41, r.rozmtys = 300, r.rozobjkeyi = 31; });
    auto *stl = Add<stlData>(rows, [](stlData &r) { r.stlkeyi = 91, r.stlvgbkeyi = 7; });
    auto *thi = Add<thiData>(rows, [](thiData &r) { r.thikeyi = 21, r.thivgbkeyi = 7, r.thithikeyi = 20; });
    auto *thiRoot = Add<thiData>(rows, [](thiData &r) { r.thikeyi = 20, r.thivgbkeyi = 7, r.thithikeyi = 0; });
    auto *thn = Add<thnData>(rows, [](thnData &r) { r.thnobjkeyi = 31, r.thntyps = 4; });
    auto *tvd = Add<tvdData>(rows, [](tvdData &r) { r.tvdvgbkeyi = 7, r.tvdkvtkeyi = 3; });
    auto *tbf = Add<tbfData>(rows, [](tbfData &r) { r.tbfkeyi = 95, r.tbfvgbkeyi = 7; });

    // The rows are changed in place. The pointers collected above are read afterwards, so the
    // preparation must neither remove nor replace a row.
    ASSERT_EQ(copier.PrepareLoadedRows(rows), 0);
    // The table copies the column values while it is being built, so it has to come after
    // PrepareLoadedRows; placed before it, it would hold the source keys.
    const struct {
        const char *what;
        std::vector<int32_t> got, want;
    } cases[] = {
        {"blo 0", {blo0->bloobjkeyi}, {kTarget}},
        {"blo 6", {blo6->bloobjkeyi}, {-31}},
        {"blo 8", {blo8->bloobjkeyi}, {-41}},
        {"blo 5 stays", {blo5->bloobjkeyi}, {51}},
        {"bvw 1", {bvw1->bvwobjkeyi, bvw1->bvwbldkeyi}, {-31, 9}},
        {"bvw 3", {bvw3->bvwobjkeyi}, {kTarget}},
        {"hir root", {hirRoot->hirkeyi, hirRoot->hirhirkeyi, hirRoot->hirmaskeyi}, {-61, 0, kTarget}},
        {"hir child", {hirChild->hirkeyi, hirChild->hirhirkeyi, hirChild->hirmaskeyi}, {-62, -61, 3}},
        {"kyp", {kyp->kypkeyi, kyp->kypvgbkeyi, kyp->kypthikeyi}, {-31, kTarget, -21}},
        {"kyp in root", {kypRoot->kypkeyi, kypRoot->kypthikeyi}, {-32, 0}},
        {"ohz", {ohz->ohzhirkeyi, ohz->ohzobjkeyi}, {-61, -71}},
        {"plf 1", {plf1->plfmaskeyi}, {kTarget}},
        {"plf 3", {plf3->plfmaskeyi}, {-31}},
        {"pvg", {pvg->pvgvgbkeyi}, {kTarget}},
        {"raf", {raf->rafkeyi, raf->rafvgbkeyi}, {-71, kTarget}},
        {"ras", {ras->raskeyi, ras->rasvgbkeyi}, {-81, kTarget}},
        {"rfp", {rfp->rfpraskeyi, rfp->rfprafkeyi, rfp->rfprfns}, {-81, -71, 2}},
        {"rkp", {rkp->rkpkeyi, rkp->rkprafkeyi, rkp->rkpkypkeyi}, {-41, -71, -31}},
        {"roz 411", {roz->rozmaskeyi, roz->rozobjkeyi}, {-41, -31}},
        {"roz 300 stays", {rozOther->rozmaskeyi, rozOther->rozobjkeyi}, {41, 31}},
        {"stl", {stl->stlkeyi, stl->stlvgbkeyi}, {-91, kTarget}},
        {"thi", {thi->thikeyi, thi->thivgbkeyi, thi->thithikeyi}, {-21, kTarget, -20}},
        {"thi root", {thiRoot->thikeyi, thiRoot->thithikeyi}, {-20, 0}},
        {"thn", {thn->thnobjkeyi}, {-31}},
        {"tvd", {tvd->tvdvgbkeyi, tvd->tvdkvtkeyi}, {kTarget, 3}},
        {"tbf stays", {tbf->tbfkeyi, tbf->tbfvgbkeyi}, {95, 7}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// New keys in the maps, references through them, and the rows that point at nothing copied
// reported with their source keys and left out.
TEST(CopyDocTemplateRekeyRows, ResolvesThroughTheMapsAndDropsWhatPointsNowhere) {
    ZTObjArr notCopied;
    Copier copier(nullptr, &notCopied);
    // The maps are filled by hand, so no key manager is needed and the copier can do without a
    // context. One entry serves an object's own rows as well as each reference to it: 500 replaces
    // -31 in kyp, thn, plf and rkp rows alike.
    copier.Map(kypKeyObj::kClassId, {{31, 500}});
    copier.Map(thiKeyObj::kClassId, {{21, 600}});
    copier.Map(hirKeyObj::kClassId, {{61, 700}, {62, 701}});
    copier.Map(rafKeyObj::kClassId, {{71, 800}});
    copier.Map(rkpKeyObj::kClassId, {{41, 900}});
    copier.Map(rasKeyObj::kClassId, {{81, 1000}});
    copier.Map(stlKeyObj::kClassId, {{91, 1100}});

    ZTObjArr rows;
    // Kept, in this order after the re-keying.
    Add<kypData>(rows, [](kypData &r) { r.kypkeyi = -31, r.kypkvtkeyi = 1, r.kypthikeyi = -21; });
    // A second variant of the same template also gets 500. Its folder key 0 means no folder and
    // stays 0, while -21 in the row above becomes 600.
    Add<kypData>(rows, [](kypData &r) { r.kypkeyi = -31, r.kypkvtkeyi = 2, r.kypthikeyi = 0; });
    Add<thiData>(rows, [](thiData &r) { r.thikeyi = -21, r.thithikeyi = 0; });
    Add<hirData>(rows, [](hirData &r) { r.hirkeyi = -61, r.hirhirkeyi = 0; });
    // The node's own key and its parent key go through the same map, giving 701 below 700.
    Add<hirData>(rows, [](hirData &r) { r.hirkeyi = -62, r.hirhirkeyi = -61; });
    Add<thnData>(rows, [](thnData &r) { r.thnobjkeyi = -31, r.thntyps = 4, r.thnkavkeyi = 1; });
    Add<bloData>(rows, [](bloData &r) { r.bloobjkeyi = -41, r.blotyps = 8; });
    Add<bvwData>(rows, [](bvwData &r) { r.bvwobjkeyi = kTarget, r.bvwtyps = 3, r.bvwbldkeyi = 9; });
    Add<plfData>(rows, [](plfData &r) { r.plfmtys = 3, r.plfmaskeyi = -31; });
    Add<rkpData>(rows, [](rkpData &r) { r.rkpkeyi = -41, r.rkprafkeyi = -71, r.rkpkypkeyi = -31; });
    // An object key of 0 is no reference, so it needs no map entry and does not cause the row to
    // be reported.
    Add<rozData>(rows, [](rozData &r) { r.rozmaskeyi = -41, r.rozmtys = 410, r.rozobjkeyi = 0; });
    // ohztyps selects the map for the object key: type 10 finds 81 among the ras keys and gives
    // 1000, whereas the type 4 row of the first test points at a raf key.
    Add<ohzData>(rows, [](ohzData &r) { r.ohzhirkeyi = -62, r.ohzobjkeyi = -81, r.ohztyps = 10; });
    Add<rfpData>(rows, [](rfpData &r) { r.rfpraskeyi = -81, r.rfprfns = 1, r.rfprafkeyi = -71; });
    Add<stlData>(rows, [](stlData &r) { r.stlkeyi = -91, r.stlkvtkeyi = 0; });
    Add<tvdData>(rows, [](tvdData &r) { r.tvdvgbkeyi = kTarget, r.tvdkvtkeyi = 4; });
    // A positive key of its own exempts the whole row. Its folder -5 is in no map and would
    // otherwise have the row left out.
    Add<kypData>(rows, [](kypData &r) { r.kypkeyi = 77, r.kypthikeyi = -5; }); // existing: untouched
    // Left out: a thumbnail and a blob of a template not copied, a category assignment whose
    // template is not copied, a page-layout field whose element layout is not copied, a
    // thumbnail type without a map, a folder whose parent is not copied.
    Add<thnData>(rows, [](thnData &r) { r.thnobjkeyi = -33, r.thntyps = 4, r.thnkavkeyi = 1; });
    Add<bloData>(rows, [](bloData &r) { r.bloobjkeyi = -33, r.blotyps = 9, r.blokavkeyi = 2; });
    // Its own key -41 and its layout -71 both resolve; the single unresolved reference -33 is
    // enough to drop the row.
    Add<rkpData>(rows, [](rkpData &r) { r.rkpkeyi = -41, r.rkprafkeyi = -71, r.rkpkypkeyi = -33; });
    Add<rfpData>(rows, [](rfpData &r) { r.rfpraskeyi = -81, r.rfprfns = 2, r.rfprafkeyi = -72; });
    // The object number 31 does have a kyp entry and resolves for the type 4 row above. With type
    // 5 it is not looked up there, so the row goes.
    Add<thnData>(rows, [](thnData &r) { r.thnobjkeyi = -31, r.thntyps = 5, r.thnkavkeyi = 0; });
    Add<thiData>(rows, [](thiData &r) { r.thikeyi = -21, r.thithikeyi = -29; });

    // Left-out rows are no failure: the call still returns 0, and the caller learns of them only
    // from the list of keys not copied.
    ASSERT_EQ(copier.RekeyRows(rows), 0);
    // 22 rows go in and 6 are left out. The check is fatal because the comparison below indexes
    // kept by the positions of the 16 expected lines.
    ASSERT_EQ(rows.GetCount(), 16);
    std::vector<std::string> kept;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const ZTDataSet2 *>(rows.GetAt(i));
        std::string text = row->TableName();
        for (int32_t c = 0; c < row->ColumnCount(); ++c)
            if (row->ColumnType(c) == 1 || row->ColumnType(c) == 2)
                text += " " + std::string(row->GetText(c).GetText());
        kept.push_back(text);
    }
    // Integer columns in table order.
    // The integer columns in table order, as far as they matter here.
    const std::vector<std::string> expected = {
        "kyp 500 1 0 0 600", "kyp 500 2 0 0 0",   "thi 600 0 0",     "hir 700 0 0",
        "hir 701 0 700",     "thn 500 4 1",       "blo 900 8 0",     "bvw 12200001 3 0 9",
        "plf 3 500",         "rkp 900 800 0 500", "roz 900 410 0 0", "ohz 701 0 1000 10",
        "rfp 1000 1 800",    "stl 1100 0 0",      "tvd 12200001 4",  "kyp 77 0 0 0 -5",
    };
    // Compares only the start of each line, as long as the expected text, so integer columns after
    // the listed ones are ignored.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(kept[i].substr(0, expected[i].size()), expected[i]) << kept[i];

    // The keys are reported in row order and as they were before the re-keying: the rkp row shows
    // -41 and not 900, although its own key could be resolved. The reference that failed is not
    // named; the rfp entry does not mention -72.
    const std::vector<std::string> reported = Described(notCopied);
    const std::vector<std::string> wantReported = {"thn thnobjkeyi=-33, thntyps=4, thnkavkeyi=1",
                                                   "blo bloobjkeyi=-33, blotyps=9, blokavkeyi=2",
                                                   "rkp rkpkeyi=-41",
                                                   "rfp rfpraskeyi=-81, rfprfns=2",
                                                   "thn thnobjkeyi=-31, thntyps=5, thnkavkeyi=0",
                                                   "thi thikeyi=-21"};
    EXPECT_EQ(reported, wantReported);
}

// An empty row list draws no key: each step shows only its empty text and ends its level.
TEST(CopyDocTemplateRekeyRows, EmptyListShowsOnlyTheEmptyText) {
    testsupport::RecordingNotifier notifier;
    notifier.passAll = true;
    Copier copier(nullptr, nullptr, &notifier);
    ZTObjArr rows;
    ASSERT_EQ(copier.RekeyRows(rows), 0);
    // The copier has no context, yet this succeeds because no row asks for a key. A single
    // placeholder row would make it fail, as the offline test shows.
    ASSERT_EQ(copier.AssignNewKeys(rows), 0);
    // One text from each of the two calls.
    ASSERT_EQ(notifier.shown.size(), 2u);
    EXPECT_EQ(notifier.shown[0], std::make_pair(std::string(), int16_t(0)));
    EXPECT_EQ(notifier.GetLevel(), 0);
}

// Adds a logged-in session to the tests, whose factory gives the copier the context it needs to
// reach the key manager. The English texts are needed for the progress titles compared below.
class CopyDocTemplateNewKeys : public demosession::EditorSession {
protected:
    shippedtexts::ShippedMessagesA texts{3}; // English
};

// Keys come from the login's key manager: one per object, shared by its variant rows; an
// object mapped onto an existing target keeps that key; table formats and rows with real keys
// draw nothing.
TEST_F(CopyDocTemplateNewKeys, OneKeyPerObjectAndNoneForMappedOrRealRows) {
    testsupport::RecordingNotifier notifier;
    notifier.passAll = true;
    Copier copier(factory, nullptr, &notifier);
    // Has to be entered before AssignNewKeys, which draws a key only for a placeholder that its
    // map does not yet resolve.
    copier.Map(kypKeyObj::kClassId, {{35, 12200035}});

    ZTObjArr rows;
    // The lambda may capture the loop variable by reference because Add calls it before returning.
    for (int32_t variant : {1, 2, 3})
        Add<kypData>(rows, [&](kypData &r) { r.kypkeyi = -31, r.kypkvtkeyi = variant; });
    Add<kypData>(rows, [](kypData &r) { r.kypkeyi = -35; });
    Add<kypData>(rows, [](kypData &r) { r.kypkeyi = 12200040; });
    Add<stlData>(rows, [](stlData &r) { r.stlkeyi = -91, r.stlkvtkeyi = 1; });
    Add<stlData>(rows, [](stlData &r) { r.stlkeyi = -91, r.stlkvtkeyi = 2; });
    Add<thiData>(rows, [](thiData &r) { r.thikeyi = -21; });
    Add<hirData>(rows, [](hirData &r) { r.hirkeyi = -61; });
    Add<rafData>(rows, [](rafData &r) { r.rafkeyi = -71; });
    Add<rkpData>(rows, [](rkpData &r) { r.rkpkeyi = -41, r.rkprafkeyi = -71, r.rkpkypkeyi = -31; });
    Add<rasData>(rows, [](rasData &r) { r.raskeyi = -81; });
    Add<tbfData>(rows, [](tbfData &r) { r.tbfkeyi = -95; });

    ASSERT_EQ(copier.AssignNewKeys(rows), 0) << log.All();
    const struct {
        int32_t keyClass, oldKey;
    } drawn[] = {{kypKeyObj::kClassId, 31}, {stlKeyObj::kClassId, 91}, {thiKeyObj::kClassId, 21},
                 {hirKeyObj::kClassId, 61}, {rafKeyObj::kClassId, 71}, {rkpKeyObj::kClassId, 41},
                 {rasKeyObj::kClassId, 81}};
    // The class is part of each pair, so equal numbers in two different classes would still count
    // as two keys.
    std::set<std::pair<int32_t, int32_t>> keys;
    for (const auto &d : drawn) {
        const int32_t key = copier.Mapped(d.keyClass, d.oldKey);
        EXPECT_GT(key, 0) << d.keyClass;
        keys.emplace(d.keyClass, key);
    }
    EXPECT_EQ(keys.size(), 7u);
    EXPECT_EQ(copier.Mapped(kypKeyObj::kClassId, 35), 12200035) << "a mapped object draws no key";
    EXPECT_EQ(copier.Mapped(kypKeyObj::kClassId, -12200040), 0);
    EXPECT_EQ(copier.Mapped(tbfKeyObj::kClassId, 95), 0) << "table formats get their keys when saved";

    // Runs after AssignNewKeys because it only reads the maps which that call filled. The
    // positions used below rely on none of the first eleven rows being left out.
    ASSERT_EQ(copier.RekeyRows(rows), 0);
    const int32_t kyp = copier.Mapped(kypKeyObj::kClassId, 31);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<const kypData *>(rows.GetAt(i))->kypkeyi, kyp) << "variant rows share one key";
    EXPECT_EQ(static_cast<const kypData *>(rows.GetAt(3))->kypkeyi, 12200035);
    // The eleventh row: three variants, two further kyp rows, two stl rows and one each of thi,
    // hir and raf come before it. Both of its references must show the keys drawn for those rows
    // in the same run.
    const auto *rkp = static_cast<const rkpData *>(rows.GetAt(10));
    EXPECT_EQ(rkp->rkpkypkeyi, kyp);
    EXPECT_EQ(rkp->rkprafkeyi, copier.Mapped(rafKeyObj::kClassId, 71));

    // The titles name each tenth row; every level begun is ended.
    ASSERT_GE(notifier.shown.size(), 4u);
    EXPECT_EQ(notifier.shown[0].first, "");
    // The total counts rows and not keys: all 13 are included, also the ones that draw nothing.
    EXPECT_EQ(notifier.shown[1], std::make_pair(std::string("Getting new keys from database: 0/13"), int16_t(0)));
    // The second value is the percentage, cut to a whole number: 10 of 13 rows is 76.9, shown as
    // 76.
    EXPECT_EQ(notifier.shown[2], std::make_pair(std::string("Getting new keys from database: 10/13"), int16_t(76)));
    EXPECT_EQ(notifier.GetLevel(), 0);
}

// Without a session there is no key manager: the error comes back and the loop stops.
TEST(CopyDocTemplateNewKeysOffline, NoConnectionIsAnError) {
    Copier copier(nullptr);
    ZTObjArr rows;
    Add<kypData>(rows, [](kypData &r) { r.kypkeyi = -31; });
    Add<stlData>(rows, [](stlData &r) { r.stlkeyi = -91; });
    // Only a result other than 0 is required, not a particular error code.
    EXPECT_NE(copier.AssignNewKeys(rows), 0);
    // A failed draw leaves no entry behind, neither for the row that failed nor for the stl row
    // after it. Re-keying after such an error would find no new key for 31.
    EXPECT_EQ(copier.Mapped(kypKeyObj::kClassId, 31), 0);
    EXPECT_EQ(copier.Mapped(stlKeyObj::kClassId, 91), 0);
}

} // namespace copy_doc_template_rekey_test
