// Component templates copied between document templates with their thumbnails, blobs, image
// usages and placeholder formats, as new templates and onto existing ones, with and without
// spreading a variant-independent template over the target's variant types.
#include "tests/managers/domain/TemplateCopyRowsSupport.h"

#include "base/core/value/ZTBinary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace copy_doc_template_comps_test {

using namespace templatecopyrows;

// The negated template and folder keys serve as the keys of copies that do not exist yet, for
// example -12300801, so these numbers must be positive. 0 is taken as well: it is the root folder
// and, in the folder test, no mapping.
constexpr int32_t kSourceTemplate = 12300801, kExisting = 12300811;
constexpr int32_t kSourceFolder = 12300821, kTargetFolder = 12300822;
// Two different images, so that the usage a copy brings along can be told from the one it
// replaces.
constexpr int32_t kImage = 12300831, kOldImage = 12300832;

// Fixture that lays out a source and, where needed, a target, copies one component template and
// compares the collected rows and keys as text. The target has three variant types; sourceTypes
// stays empty here, and tests with a source kept per variant type fill it themselves.
class CopyCompTemplateTest : public TemplateCopySession {
protected:
    void SetUp() override {
        TemplateCopySession::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the set-up would go on with a half-built session.
        if (HasFatalFailure())
            return;
        for (int32_t type : {kRed, kGreen, kBlue})
            targetTypes.Add(VariantType(type));
    }

    // The stored thumbnail (type 4) and blobs (types 1, 6, 9) of the source for a variant type.
    void StoredParts(int32_t variantType) {
        const std::string v = T(variantType), k = T(kSourceTemplate);
        // Only the keys of these rows are compared later, never their bytes, so the contents just
        // have to be present.
        Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (" + k + ", 4, " + v + ", X'7468');");
        for (const char *type : {"1", "6", "9"})
            Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + k + ", " + type + ", " + v +
                ", X'626c6f');");
    }
    // A variant-independent source with its parts, an image and a format.
    void GenericSource() {
        // The template, its image use and its format go in through the session's helpers, while
        // the thumbnail and blobs are database rows. All but the format carry variant type 0.
        Template(0, kSourceTemplate, 0, kSource, "Teaser", kSourceFolder);
        StoredParts(0);
        ImageUse(kSourceTemplate, 0, kImage);
        Format(0, kSourceTemplate, 1, "Serif");
    }
    // n is the key the copy is written under: the negated source key for a new template, or the
    // key of an existing target. The results add to inserts, updates and deletes, so a test that
    // copies more than once has to empty the lists it compares.
    int32_t Copy(const kypKeyObj &key, int32_t n) {
        return templatecopy::CopyComponentTemplate(scope, key, n, inserts, updates, deletes);
    }

    static std::vector<std::string> Sorted(std::vector<std::string> texts) {
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    // Every row or key of a list as "kind key columns", in a stable order.
    std::vector<std::string> All(const ZTObjArr &list) {
        // Lists may mix rows and keys of five kinds. Rows are tried before keys, and only a kyp
        // row adds its folder and version: a row reads "kyp 12300811/0 f0 v0", its key "kyp
        // 12300811/0". For the other kinds row and key give the same text. The text of formats and
        // image usages leaves out plfmtys and bvwtyps, so a difference there does not show.
        std::vector<std::string> out;
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const ZTObject *item = list.GetAt(i);
            if (const auto *r = dynamic_cast<const kypData *>(item))
                out.push_back("kyp " + T(r->kypkeyi) + "/" + T(r->kypkvtkeyi) + " f" + T(r->kypthikeyi) + " v" +
                              T(r->kypvnrs));
            else if (const auto *r = dynamic_cast<const thnData *>(item))
                out.push_back("thn " + T(r->thnobjkeyi) + "/" + T(r->thntyps) + "/" + T(r->thnkavkeyi));
            else if (const auto *r = dynamic_cast<const bloData *>(item))
                out.push_back("blo " + T(r->bloobjkeyi) + "/" + T(r->blotyps) + "/" + T(r->blokavkeyi));
            else if (const auto *r = dynamic_cast<const bvwData *>(item))
                out.push_back("bvw " + T(r->bvwobjkeyi) + "/" + T(r->bvwkavkeyi) + "/" + T(r->bvwbldkeyi));
            else if (const auto *r = dynamic_cast<const plfData *>(item))
                out.push_back("plf " + T(r->plfmaskeyi) + "/" + T(r->plftyps));
            else if (const auto *k = dynamic_cast<const kypKeyObj *>(item))
                out.push_back("kyp " + T(k->kypkeyi) + "/" + T(k->kypkvtkeyi));
            else if (const auto *k = dynamic_cast<const thnKeyObj *>(item))
                out.push_back("thn " + T(k->thnobjkeyi) + "/" + T(k->thntyps) + "/" + T(k->thnkavkeyi));
            else if (const auto *k = dynamic_cast<const bloKeyObj *>(item))
                out.push_back("blo " + T(k->bloobjkeyi) + "/" + T(k->blotyps) + "/" + T(k->blokavkeyi));
            else if (const auto *k = dynamic_cast<const bvwKeyObj *>(item))
                out.push_back("bvw " + T(k->bvwobjkeyi) + "/" + T(k->bvwkavkeyi) + "/" + T(k->bvwbldkeyi));
            else if (const auto *k = dynamic_cast<const plfKeyObj *>(item))
                out.push_back("plf " + T(k->plfmaskeyi) + "/" + T(k->plftyps));
            else
                out.push_back("other");
        }
        // Sorting makes the comparison independent of the order of collection but keeps
        // duplicates, so a row collected twice still fails a test.
        return Sorted(out);
    }
    // The rows a new template gets for one variant type.
    static std::vector<std::string> NewRows(int32_t n, int32_t t) {
        // The kyp row is left out because its folder and version depend on the test, and the
        // format because it has no variant type and comes once per template.
        return {"blo " + T(n) + "/1/" + T(t), "blo " + T(n) + "/6/" + T(t), "blo " + T(n) + "/9/" + T(t),
                "bvw " + T(n) + "/" + T(t) + "/" + T(kImage), "thn " + T(n) + "/4/" + T(t)};
    }
};

// With one format, and a kyp row plus five parts per variant type, the kept copy gives 1 + 6 = 7
// inserts and the spread one 1 + 3 * 6 = 19.
TEST_F(CopyCompTemplateTest, ANewVariantIndependentTemplateIsCopiedOnceOrSpreadOverTheTargetTypes) {
    struct Case {
        const char *name;
        int32_t spread;
        std::vector<int32_t> types;
    };
    const std::vector<Case> cases = {{"kept variant-independent", 0, {0}}, {"spread", 1, {kRed, kGreen, kBlue}}};
    GenericSource();
    const int32_t n = -kSourceTemplate;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the 7 rows of the first case would still be in the list when the second is
        // compared. The updates and deletes need no reset, as both cases must leave them empty.
        inserts.Reset(0);
        scope.spreadOverVariantTypes = c.spread;
        ASSERT_EQ(Copy(kypKeyObj(kSourceTemplate, 0), n), 0);
        std::vector<std::string> expected{"plf " + T(n) + "/1"};
        for (int32_t t : c.types) {
            // Without the folder copy the template lands in the root folder.
            expected.push_back("kyp " + T(n) + "/" + T(t) + " f0 v0");
            for (const std::string &row : NewRows(n, t))
                expected.push_back(row);
        }
        EXPECT_EQ(All(inserts), Sorted(expected));
        EXPECT_EQ(updates.GetCount(), 0);
        EXPECT_EQ(deletes.GetCount(), 0);
    }
}

// The switch for copying folders outranks the map: in the first case the folder has a landing
// place, yet the template goes to folder 0. With the switch on, a mapped folder gives 12300822 and
// an unmapped one the negated key -12300821, under which the folder itself would be new.
TEST_F(CopyCompTemplateTest, ANewTemplatesFolderFollowsTheFolderCopy) {
    struct Case {
        const char *name;
        int32_t copyFolders;
        int32_t mapped; // the folder's landing place, 0 for none
        int32_t expected;
    };
    const std::vector<Case> cases = {{"folders not copied", 0, kTargetFolder, 0},
                                     {"folder merged", 1, kTargetFolder, kTargetFolder},
                                     {"folder copied as new", 1, 0, -kSourceFolder}};
    GenericSource();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        inserts.Reset(0);
        // The mapping of the second case would otherwise survive into the third, which would then
        // give 12300822 instead of -12300821.
        maps.clear();
        if (c.mapped)
            Map(templatecopy::kThiKeys).Set(kSourceFolder, c.mapped);
        scope.copyFolders = c.copyFolders;
        ASSERT_EQ(Copy(kypKeyObj(kSourceTemplate, 0), -kSourceTemplate), 0);
        const auto folders = Rows<kypData>(inserts, [](const kypData &r) { return T(r.kypthikeyi); });
        // Comparing the whole list also checks that exactly one template row was inserted.
        EXPECT_EQ(folders, std::vector<std::string>{T(c.expected)});
    }
}

TEST_F(CopyCompTemplateTest, SpreadingOntoAVariantIndependentTargetReplacesItsGenericRows) {
    GenericSource();
    // The first argument 1 puts the row into the editing caches, 0 into the read-only ones. Folder
    // and version are set so that the check below can show they are not taken over.
    Template(1, kExisting, 0, kTarget, "Teaser", kTargetFolder, 4);
    ImageUse(kExisting, 0, kOldImage);
    Format(1, kExisting, 2, "Sans");
    scope.spreadOverVariantTypes = 1;
    const int32_t n = kExisting;
    ASSERT_EQ(Copy(kypKeyObj(kSourceTemplate, 0), n), 0);

    std::vector<std::string> expected{"plf " + T(n) + "/1"};
    for (int32_t t : {kRed, kGreen, kBlue}) {
        // The variant rows are new to the target, so they start in folder 0 with version 0,
        // although the generic row they replace was in kTargetFolder with version 4.
        expected.push_back("kyp " + T(n) + "/" + T(t) + " f0 v0");
        for (const std::string &row : NewRows(n, t))
            expected.push_back(row);
    }
    EXPECT_EQ(All(inserts), Sorted(expected));
    EXPECT_EQ(updates.GetCount(), 0);
    // The generic row leaves with everything that hangs off it, each key once.
    EXPECT_EQ(All(deletes),
              Sorted({"kyp " + T(n) + "/0", "thn " + T(n) + "/4/0", "blo " + T(n) + "/1/0", "blo " + T(n) + "/6/0",
                      "blo " + T(n) + "/9/0", "bvw " + T(n) + "/0/" + T(kOldImage), "plf " + T(n) + "/2"}));
}

TEST_F(CopyCompTemplateTest, SpreadingOverwritesAVariantRowTheTargetHoldsOnlyAsStored) {
    // The editing caches hold the target's generic row only; its red row is still stored (the
    // read-only caches show it), so the copy overwrites that row instead of inserting it again.
    GenericSource();
    Template(1, kExisting, 0, kTarget, "Teaser", kTargetFolder, 4);
    // Version 6 differs from the generic row's 4, so the v6 expected below proves that the update
    // was built from the stored red row.
    Template(0, kExisting, kRed, kTarget, "Teaser", kTargetFolder, 6);
    scope.spreadOverVariantTypes = 1;
    ASSERT_EQ(Copy(kypKeyObj(kSourceTemplate, 0), kExisting), 0);
    const auto rows = [](const kypData &r) { return T(r.kypkvtkeyi) + " f" + T(r.kypthikeyi) + " v" + T(r.kypvnrs); };
    EXPECT_EQ(Rows<kypData>(updates, rows), std::vector<std::string>{T(kRed) + " f" + T(kTargetFolder) + " v6"});
    EXPECT_EQ(Rows<kypData>(inserts, rows), (std::vector<std::string>{T(kGreen) + " f0 v0", T(kBlue) + " f0 v0"}));
}

TEST_F(CopyCompTemplateTest, AVariantTemplateOverwritesTheTargetsRowsAndReplacesItsUsagesAndFormats) {
    // These types decide which source rows are looked up. Green has no row in the source, so it
    // must add nothing to any of the lists.
    sourceTypes.Add(VariantType(kRed));
    sourceTypes.Add(VariantType(kGreen));
    Template(0, kSourceTemplate, kRed, kSource, "Teaser", kSourceFolder);
    StoredParts(kRed);
    ImageUse(kSourceTemplate, kRed, kImage);
    Format(0, kSourceTemplate, 1, "Serif");
    Template(1, kExisting, kRed, kTarget, "Teaser", kTargetFolder, 4);
    ImageUse(kExisting, kRed, kOldImage);
    Format(1, kExisting, 2, "Sans");
    ZTBinary held;
    ASSERT_EQ(held.SetData("x", 1), 0);
    // The key is object, blob type and variant type. With type 6 held and type 9 not, the first is
    // expected as an update and the second as an insert; type 1 is expected as an update without
    // being held.
    doubles->blobs->loaded[{kExisting, 6, kRed}] = held;

    const int32_t n = kExisting;
    ASSERT_EQ(Copy(kypKeyObj(kSourceTemplate, kRed), n), 0);
    // The row keeps the target's folder and version; the target holds only the type-6 blob.
    EXPECT_EQ(All(updates),
              Sorted({"kyp " + T(n) + "/" + T(kRed) + " f" + T(kTargetFolder) + " v4", "thn " + T(n) + "/4/" + T(kRed),
                      "blo " + T(n) + "/1/" + T(kRed), "blo " + T(n) + "/6/" + T(kRed)}));
    // Image usages and formats are not overwritten in place: the source's are inserted here and
    // the target's old ones deleted below, while the template row itself stays.
    EXPECT_EQ(All(inserts), Sorted({"blo " + T(n) + "/9/" + T(kRed), "bvw " + T(n) + "/" + T(kRed) + "/" + T(kImage),
                                    "plf " + T(n) + "/1"}));
    EXPECT_EQ(All(deletes), Sorted({"bvw " + T(n) + "/" + T(kRed) + "/" + T(kOldImage), "plf " + T(n) + "/2"}));
}

TEST_F(CopyCompTemplateTest, TheUsagesReplacedAreThoseOfTheTargetRowsOwnVariantType) {
    // A variant-independent source onto a target kept per variant type: the row written is the
    // one of the target's variant type, and so are the usages that make way for the copy's.
    GenericSource();
    Template(1, kExisting, kGreen, kTarget, "Teaser", kTargetFolder, 2);
    ImageUse(kExisting, kGreen, kOldImage);
    // The source row has variant type 0 but must be written as green. Looking for old usages under
    // the source's 0 would miss the target's, and both images would remain.
    scope.targetVariantType = kGreen;
    ASSERT_EQ(Copy(kypKeyObj(kSourceTemplate, 0), kExisting), 0);
    EXPECT_EQ(Rows<kypData>(updates, [](const kypData &r) { return T(r.kypkvtkeyi) + " v" + T(r.kypvnrs); }),
              std::vector<std::string>{T(kGreen) + " v2"});
    // No kyp key is among the deletes, because the green row is overwritten where it is.
    EXPECT_EQ(All(deletes), Sorted({"bvw " + T(kExisting) + "/" + T(kGreen) + "/" + T(kOldImage)}));
    EXPECT_EQ(Rows<bvwData>(inserts, [](const bvwData &r) { return T(r.bvwkavkeyi) + "/" + T(r.bvwbldkeyi); }),
              std::vector<std::string>{T(kGreen) + "/" + T(kImage)});
}

TEST_F(CopyCompTemplateTest, TheFormatsComeOnceEvenWhenTheFirstVariantTypeHasNoRow) {
    // Blue comes first and has no source row. Formats tied to the first type in the list would be
    // lost, and formats collected with each row found would come twice, for red and for green.
    sourceTypes.Add(VariantType(kBlue));
    sourceTypes.Add(VariantType(kRed));
    sourceTypes.Add(VariantType(kGreen));
    Template(0, kSourceTemplate, kRed, kSource, "Teaser");
    Template(0, kSourceTemplate, kGreen, kSource, "Teaser");
    Format(0, kSourceTemplate, 1, "Serif");
    ASSERT_EQ(Copy(kypKeyObj(kSourceTemplate, kRed), -kSourceTemplate), 0);
    EXPECT_EQ(Rows<plfData>(inserts, [](const plfData &r) { return T(r.plfmaskeyi) + "/" + T(r.plftyps); }),
              std::vector<std::string>{T(-kSourceTemplate) + "/1"});
    // The key passed to the copy names red only, yet green is copied too: the source's variant
    // types decide, not the variant type in the key.
    EXPECT_EQ(Rows<kypData>(inserts, [](const kypData &r) { return T(r.kypkvtkeyi); }),
              (std::vector<std::string>{T(kRed), T(kGreen)}));
}

// The red row exists and is even named by the key, but blue is the only source type, so nothing is
// found. That counts as success with empty lists, not as an error.
TEST_F(CopyCompTemplateTest, AVariantTypeWithoutSourceRowWritesNothing) {
    sourceTypes.Add(VariantType(kBlue));
    Template(0, kSourceTemplate, kRed, kSource, "Teaser");
    ASSERT_EQ(Copy(kypKeyObj(kSourceTemplate, kRed), -kSourceTemplate), 0);
    EXPECT_EQ(inserts.GetCount() + updates.GetCount() + deletes.GetCount(), 0);
}

} // namespace copy_doc_template_comps_test
