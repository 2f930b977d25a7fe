// Component templates of the variant flyer copied under a new name, completed with the variant
// types they lack and split from generic into per-variant rows: the rows written with their
// layout, second content, thumbnail, image usages and placeholder formats, and the editing
// stores brought along.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bvwData.h"
#include "datamodel/kypData.h"
#include "db/ZTDb.h"
#include "managers/domain/templates/CompTemplateMgrImpl.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/CompTemplateVariantsSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace comp_template_copy_test {

using namespace comp_template_variants;
using demosession::S;
using demosession::W;

class CompTemplateCopy : public VariantFlyerSession {
protected:
    // The kypkeyi of the only template of that name, 0 when there is none.
    int32_t KeyNamed(const std::string &name) {
        const std::string key = Text("SELECT kypkeyi FROM kyp WHERE kypbezc = '" + name + "'");
        return key.empty() ? 0 : std::stoi(key);
    }
    std::string Column(const std::string &column, int32_t key, int32_t variantType) {
        return Text("SELECT " + column + " FROM kyp WHERE kypkeyi = " + std::to_string(key) +
                    " AND kypkvtkeyi = " + std::to_string(variantType));
    }
    std::string Variants(int32_t key) {
        return Text("SELECT group_concat(kypkvtkeyi, ',') FROM (SELECT kypkvtkeyi FROM kyp WHERE kypkeyi = " +
                    std::to_string(key) + " ORDER BY kypkvtkeyi)");
    }
    std::string Formats(int32_t master) {
        return Text("SELECT group_concat(plftyps || ':' || plfftykeyi || ':' || plffntc || ':' || plfsgri, ';') FROM "
                    "(SELECT * FROM plf WHERE plfmtys = 3 AND plfmaskeyi = " +
                    std::to_string(master) + " ORDER BY plftyps)");
    }
    static std::string V(std::initializer_list<int32_t> keys) {
        std::string out;
        for (int32_t key : keys)
            out += (out.empty() ? "" : ",") + std::to_string(key);
        return out;
    }
};

TEST_F(CompTemplateCopy, CopyTakesEachVariantsPartsFromTheSameVariantAndTheFormatsOnce) {
    ASSERT_EQ(ClientCompTemplateMgr(factory).CopyCompTemplate(kypKeyObj(kTeaser, kFive), W("Teaser copy"),
                                                              VariantTypes({kFive, kNine})),
              0)
        << log.All();
    const int32_t k = KeyNamed("Teaser copy");
    ASSERT_NE(k, 0);
    ASSERT_NE(k, kTeaser);
    EXPECT_EQ(Variants(k), V({kFive, kNine}));
    for (int32_t variant : {kFive, kNine}) {
        SCOPED_TRACE(variant);
        // Every column but key and name is the source variant's.
        EXPECT_EQ(Column("kypvgbkeyi || '/' || kypthikeyi || '/' || kyprakkeyi || '/' || kyptyps || '/' || "
                         "kyptf1c || '/' || kypwidi || '/' || kypflgi",
                         k, variant),
                  "10300010/10300050/10300060/1/five/2621440/8");
        CompTemplate *cached = Cached(k, variant);
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(cached->GetState(), 1);
        EXPECT_EQ(S(cached->GetData().kypbezc), "Teaser copy");
    }
    EXPECT_EQ(BlobHex(k, 1, kFive), Hex("teaser five"));
    EXPECT_EQ(ThumbnailHex(k, kFive), ThumbnailHex(kTeaser, kFive));
    EXPECT_FALSE(ThumbnailHex(k, kFive).empty());
    EXPECT_EQ(Images(k, kFive), V({10300201, 10300202}));
    // The source has no variant 9: that row gets nothing.
    EXPECT_EQ(Count("blo", "bloobjkeyi = " + std::to_string(k) + " AND blokavkeyi = " + std::to_string(kNine)), "0");
    EXPECT_EQ(ThumbnailHex(k, kNine), "");
    EXPECT_EQ(Images(k, kNine), "");

    EXPECT_EQ(Formats(k), "1:0:Serif:11;2:10300030:Sans:8");
    EXPECT_EQ(formats->askedRows, std::vector<int32_t>{kTeaser});
    // The copied formats are cached as stored.
    for (auto [type, field] : {std::make_pair(int16_t(1), 0), std::make_pair(int16_t(2), 10300030)}) {
        PlhFormat *format = formats->GetPlhFormat(plfKeyObj(3, k, type, field), 1);
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->GetState(), 1);
    }
    // The source is left as it was.
    EXPECT_EQ(Variants(kTeaser), V({kFive, kSeven}));
    EXPECT_EQ(Formats(kTeaser), "1:0:Serif:11;2:10300030:Sans:8");
}

TEST_F(CompTemplateCopy, CopyOfATemplateNotInTheEditorWritesNothing) {
    for (const kypKeyObj &source : {kypKeyObj(kTeaser, kNine), kypKeyObj(10300199, 0)}) {
        SCOPED_TRACE(source.kypkeyi);
        ZTObjArr keys;
        EXPECT_EQ(manager->CopyTemplateRows(source, W("Ghost copy"), VariantTypes({kFive}), keys),
                  VESKNGERR_KYP_NOTFOUND);
        EXPECT_EQ(keys.GetCount(), 0);
        EXPECT_EQ(KeyNamed("Ghost copy"), 0);
    }
}

TEST_F(CompTemplateCopy, AFailingCopyRollsBackItsRows) {
    // No layout content for the teaser's variant 7: reading it fails after the rows are in.
    doubles->blobs->stored.erase({kTeaser, 1, kSeven});
    const std::string blobsBefore = Count("blo", "1 = 1");
    EXPECT_NE(ClientCompTemplateMgr(factory).CopyCompTemplate(kypKeyObj(kTeaser, kFive), W("Broken copy"),
                                                              VariantTypes({kFive, kSeven})),
              0);
    EXPECT_EQ(KeyNamed("Broken copy"), 0);
    EXPECT_EQ(Count("blo", "1 = 1"), blobsBefore);
    // Nothing of the failed copy stands in the way of the next one.
    Layout(kTeaser, 1, kSeven, "teaser seven");
    ASSERT_EQ(ClientCompTemplateMgr(factory).CopyCompTemplate(kypKeyObj(kTeaser, kFive), W("Broken copy"),
                                                              VariantTypes({kFive, kSeven})),
              0)
        << log.All();
    const int32_t k = KeyNamed("Broken copy");
    EXPECT_EQ(Variants(k), V({kFive, kSeven}));
    EXPECT_EQ(BlobHex(k, 1, kSeven), Hex("teaser seven"));
    ASSERT_NE(Cached(k, kSeven), nullptr);
    EXPECT_EQ(S(Cached(k, kSeven)->GetData().kypbezc), "Broken copy");
}

// Preferred variant type, the teaser's source for variant 9 and the images it takes from it.
struct Completion {
    int32_t preferred;
    int32_t teaserSource;
    std::vector<int32_t> teaserImages;
};

class CompTemplateCompletion : public CompTemplateCopy, public ::testing::WithParamInterface<Completion> {};

TEST_P(CompTemplateCompletion, MissingVariantTypesAreCopiedFromThePreferredOrTheSmallest) {
    const Completion &c = GetParam();
    log.ClearLines();
    ZTDb::SetTraceLevel(ZTDb::kTraceSql);
    const int32_t rc = ClientCompTemplateMgr(factory).CompleteVariantTypes(
        vgbKeyObj(kFlyer), VariantTypes({kFive, kSeven, kNine}), c.preferred);
    ZTDb::SetTraceLevel(0);
    ASSERT_EQ(rc, 0) << log.All();
    // The statement that finds them reaches the database as written, its hint and doubled blank
    // kept, the table mark replaced.
    std::string sent = CompTemplateMgrImpl::kSqlIncompleteComponentTemplates;
    EXPECT_EQ(sent.rfind("SELECT /*+ INDEX(K1 kyp_i2) */ K1.kypkeyi, K1.kypkvtkeyi FROM vgb, %T K1 WHERE", 0), 0u);
    EXPECT_NE(sent.find("K1.kypvgbkeyi = vgbkeyi AND  K1.kypkvtkeyi != 0 AND EXISTS"), std::string::npos);
    for (size_t at = sent.find("%T"); at != std::string::npos; at = sent.find("%T"))
        sent.replace(at, 2, "kyp");
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                            [&](const std::string &line) {
                                return line.size() >= sent.size() &&
                                       line.compare(line.size() - sent.size(), sent.size(), sent) == 0;
                            }))
        << sent << "\n"
        << log.All();
    // The teaser (5 and 7) gains 9 once although the statement names it twice.
    EXPECT_EQ(Variants(kTeaser), V({kFive, kSeven, kNine}));
    EXPECT_EQ(Column("kyptf1c", kTeaser, kNine), c.teaserSource == kFive ? "five" : "seven");
    EXPECT_EQ(BlobHex(kTeaser, 1, kNine), Hex(c.teaserSource == kFive ? "teaser five" : "teaser seven"));
    EXPECT_EQ(ThumbnailHex(kTeaser, kNine), ThumbnailHex(kTeaser, c.teaserSource));
    std::string images;
    for (int32_t image : c.teaserImages)
        images += (images.empty() ? "" : ",") + std::to_string(image);
    EXPECT_EQ(Images(kTeaser, kNine), images);
    ASSERT_NE(Cached(kTeaser, kNine), nullptr);
    EXPECT_EQ(Cached(kTeaser, kNine)->GetState(), 1);
    // The banner (7 only) gains 5 and 9 from 7, without a thumbnail as 7 has none.
    EXPECT_EQ(Variants(kBanner), V({kFive, kSeven, kNine}));
    for (int32_t variant : {kFive, kNine}) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(BlobHex(kBanner, 1, variant), Hex("banner seven"));
        EXPECT_EQ(Images(kBanner, variant), V({10300204}));
        EXPECT_EQ(ThumbnailHex(kBanner, variant), "");
        EXPECT_NE(Cached(kBanner, variant), nullptr);
    }
    // Generic templates and those of other document templates are not completed.
    EXPECT_EQ(Variants(kStamp), "0");
    EXPECT_EQ(Variants(kCorner), "0");
}

// Variant 9 is preferred but the teaser lacks it: the smallest stands in.
INSTANTIATE_TEST_SUITE_P(Preferred, CompTemplateCompletion,
                         ::testing::Values(Completion{0, kFive, {10300201, 10300202}},
                                           Completion{kSeven, kSeven, {10300203}},
                                           Completion{kNine, kFive, {10300201, 10300202}}));

// A template the editor does not hold has no source to copy from: it is left as it is.
TEST_F(CompTemplateCopy, CompletionLeavesTemplatesOutsideTheEditorAlone) {
    ObjectMgr(model, CompTemplate::kEditingCache).Remove(kypKeyObj(kBanner, kSeven));
    ASSERT_EQ(ClientCompTemplateMgr(factory).CompleteVariantTypes(vgbKeyObj(kFlyer), VariantTypes({kFive, kNine}), 0),
              0)
        << log.All();
    EXPECT_EQ(Variants(kBanner), V({kSeven}));
    EXPECT_EQ(Variants(kTeaser), V({kFive, kSeven, kNine}));
}

TEST_F(CompTemplateCopy, SplitTurnsEachGenericTemplateIntoVariantRowsAndMarksItDeleted) {
    ASSERT_EQ(ClientCompTemplateMgr(factory).SplitGenericTemplates(vgbKeyObj(kFlyer), VariantTypes({kFive, kSeven})), 0)
        << log.All();
    EXPECT_EQ(Variants(kStamp), V({0, kFive, kSeven}));
    for (int32_t variant : {kFive, kSeven}) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(Column("kyptf1c || '/' || kypwidi || '/' || kypbfls", kStamp, variant), "generic/655360/1");
        EXPECT_EQ(BlobHex(kStamp, 1, variant), Hex("stamp"));
        EXPECT_EQ(BlobHex(kStamp, 6, variant), Hex("stamp second"));
        EXPECT_EQ(ThumbnailHex(kStamp, variant), ThumbnailHex(kStamp, 0));
        EXPECT_EQ(Images(kStamp, variant), V({10300205, 10300206}));
        ASSERT_NE(Cached(kStamp, variant), nullptr);
        EXPECT_EQ(Cached(kStamp, variant)->GetState(), 1);
    }
    // The generic row and its cached image usages wait for the template save to remove them.
    ASSERT_NE(Cached(kStamp, 0), nullptr);
    EXPECT_EQ(Cached(kStamp, 0)->GetState(), 4);
    ObjectMgr usages(model, 4701);
    for (int32_t image : {10300205, 10300206}) {
        auto *use = dynamic_cast<LImageUse *>(usages.Find(bvwKeyObj(kStamp, 1, 0, image)));
        ASSERT_NE(use, nullptr) << image;
        EXPECT_EQ(use->GetState(), 4);
    }
    // Variant-specific templates and other document templates are not split.
    EXPECT_EQ(Variants(kTeaser), V({kFive, kSeven}));
    EXPECT_EQ(Variants(kBanner), V({kSeven}));
    EXPECT_EQ(Variants(kCorner), "0");
}

TEST_F(CompTemplateCopy, SplitWithoutVariantTypesOrDocumentTemplateDoesNothing) {
    struct Case {
        int32_t docTemplate;
        std::initializer_list<int32_t> types;
        int32_t result;
    };
    for (const Case &c : {Case{kFlyer, {}, 0}, Case{0, {kFive}, 0}, Case{10300099, {kFive}, VESKNGERR_VGB_NOTFOUND}}) {
        SCOPED_TRACE(c.docTemplate);
        EXPECT_EQ(ClientCompTemplateMgr(factory).SplitGenericTemplates(vgbKeyObj(c.docTemplate), VariantTypes(c.types)),
                  c.result);
        EXPECT_EQ(Variants(kStamp), "0");
        EXPECT_EQ(Cached(kStamp, 0)->GetState(), 1);
    }
}

} // namespace comp_template_copy_test
