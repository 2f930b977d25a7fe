// The Dunka edition's value objects and selectors: import numbers of catalogue infos, display
// texts of job entries, the selectors' criteria and order, copies of logo variants.
#include "datamodel/aufData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lvaData.h"
#include "managers/domain/dunka/DunkaCatInfo.h"
#include "managers/domain/dunka/DunkaCatSelector.h"
#include "managers/domain/dunka/DunkaLogoSelector.h"
#include "managers/domain/dunka/DunkaLogoVariant.h"
#include "managers/domain/dunka/DunkaVL.h"
#include "managers/domain/dunka/DunkaVLSelector.h"
#include "managers/domain/dunka/DunkaWtrSelector.h"
#include "managers/objects/DunkaDocJobDetails.h"
#include "managers/objects/DunkaDocJobInfo.h"
#include "managers/objects/DunkaJobInfo.h"
#include "managers/objects/DunkaLogo.h"
#include "managers/objects/DunkaLogoKeyObj.h"
#include "managers/objects/DunkaWtr.h"
#include "managers/objects/DunkaWtrKeyObj.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace dunka_values_test {

using demosession::S;
using demosession::W;

// The first constructor argument is null and the VL key is 0, so the infos stand alone without a
// manager. Only the catalogue key, type, group name, number and import text vary between tests.
DunkaCatInfo Info(int32_t catalog, int32_t type, const char *name, int32_t number, const char *importText) {
    return DunkaCatInfo(nullptr, katKeyObj(catalog), DunkaWtrKeyObj(ktyKeyObj(type), W(name)), mvlKeyObj(0), number,
                        W(importText));
}

TEST(DunkaCatInfoTest, ImportNumberIsTheValueOfKeyOneInADunkaList) {
    // After the leading "Dunka" the text is read as key and value pairs. "Dunka,2,7,1,15" holds
    // 2=7 and 1=15, so the result is 15; in "Dunka,1,x,1,4" the non-numeric x is passed over and
    // the later pair gives 4. A missing key 1, a key without a value, an empty text or another
    // first word, also one differing just in case, gives 0.
    const struct {
        const char *text;
        int32_t number;
    } cases[] = {
        {"Dunka,2,7,1,15", 15}, {"Dunka,1,x,1,4", 4}, {"Dunka,1,22", 22}, {"Other,1,9", 0},
        {"dunka,1,9", 0},       {"Dunka,2,7", 0},     {"Dunka,1", 0},     {"", 0},
    };
    for (const auto &c : cases) {
        // Each text gets a fresh object, so no number kept from an earlier case can answer for it.
        DunkaCatInfo info = Info(1, 2, "Garden", 1, c.text);
        EXPECT_EQ(info.GetImportNumber(), c.number) << c.text;
    }
}

TEST(DunkaCatInfoTest, ACopyKeepsEveryFieldAndTheCachedNumber) {
    DunkaCatInfo info = Info(15, 2, "Garden", 3, "Dunka,1,44");
    // Asking before the copy is made means the source has already worked out its number when it is
    // copied.
    ASSERT_EQ(info.GetImportNumber(), 44);
    DunkaCatInfo copy(info);
    EXPECT_EQ(copy.GetKey().katkeyi, 15);
    EXPECT_EQ(copy.GetWtrKey().ktykeyi, 2);
    EXPECT_EQ(S(copy.GetWtrKey().wtrbezc), "Garden");
    EXPECT_EQ(copy.GetNumber(), 3);
    EXPECT_EQ(copy.GetImportNumber(), 44);
    EXPECT_EQ(copy.HashValue(), 15);
    std::unique_ptr<ZTObject> clone(info.Clone());
    // The class id shows that Clone made an object of the derived type, although it returns a base
    // pointer that the caller owns.
    EXPECT_EQ(clone->GetClassId(), 4573);
}

// Sets just the four fields the display text depends on; the others keep their defaults.
DunkaDocJobDetails Details(const char *catalog, const char *variant, int32_t first, int32_t last) {
    DunkaDocJobDetails d;
    d.catalogName = W(catalog);
    d.variantName = W(variant);
    d.firstPage = first;
    d.lastPage = last;
    return d;
}

TEST(DunkaJobInfoTest, DocumentJobTextNamesCatalogueVariantAndPages) {
    // The word "Page" comes from the loaded message texts, so they are loaded before any display
    // text is asked for.
    shippedtexts::ShippedMessages texts{3}; // English
    ASSERT_EQ(texts.loaded, 0);
    // The parts bring their own blanks: the name is followed by one and the variant is " (North)
    // ", hence the two blanks in "Garden  (North) , Page 3 - 7". Equal first and last pages show
    // as one number, and a first page of 0 drops the page part even when the last page is 2.
    const struct {
        DunkaDocJobDetails details;
        const char *text;
    } cases[] = {
        {Details("", "", 0, 0), ""},
        {Details("Garden", "", 5, 5), "Garden , Page 5"},
        {Details("Garden", "North", 3, 7), "Garden  (North) , Page 3 - 7"},
        {Details("", "North", 0, 2), " (North) "},
    };
    aufData job;
    job.aufkeyi = 12;
    for (const auto &c : cases) {
        const DunkaDocJobInfo entry(job, c.details);
        EXPECT_EQ(S(entry.GetDisplayText()), c.text);
        EXPECT_EQ(entry.GetKind(), 1);
        // The hash is the job key 12, whatever the details hold.
        EXPECT_EQ(entry.HashValue(), 12);
    }
}

TEST(DunkaJobInfoTest, DetailsCopyEveryFieldAndResetEmptiesThem) {
    DunkaDocJobDetails d = Details("Garden", "North", 3, 7);
    d.workflowStatus = 4;
    d.workflowKey = 9;
    d.documentText1 = W("text");
    d.fileEditor = W("EDITOR");
    d.fileChangedBy = W("ADMIN");
    d.templateKey = 11;
    d.fileVersion = 2;
    d.assetStatusText = W("1 of 2");
    d.font.name = ZTString("Arial");
    d.font.value = 255;
    ASSERT_EQ(d.assetKeys.Add(77), 0);
    aufData job;
    DunkaDocJobInfo entry(job, d);
    std::unique_ptr<ZTObject> clone(entry.Clone());
    // This reference points into the clone, which must therefore outlive the checks below.
    const DunkaDocJobDetails &c = static_cast<DunkaDocJobInfo *>(clone.get())->GetDetails();
    EXPECT_EQ(c.workflowStatus, 4);
    EXPECT_EQ(c.workflowKey, 9);
    EXPECT_EQ(S(c.documentText1), "text");
    EXPECT_EQ(S(c.fileEditor), "EDITOR");
    EXPECT_EQ(S(c.fileChangedBy), "ADMIN");
    EXPECT_EQ(c.templateKey, 11);
    EXPECT_EQ(c.fileVersion, 2);
    EXPECT_EQ(S(c.assetStatusText), "1 of 2");
    EXPECT_EQ(std::string(c.font.name.GetText()), "Arial");
    EXPECT_EQ(static_cast<DunkaDocJobInfo *>(clone.get())->GetFont()->value, 255);
    EXPECT_EQ(c.assetKeys.GetCount(), 1);

    // Reset must also reach the nested font and the key array, not just the plain fields.
    d.Reset();
    EXPECT_EQ(d.catalogName.GetLength(), 0);
    EXPECT_EQ(d.workflowKey, 0);
    EXPECT_EQ(d.font.value, 0);
    EXPECT_EQ(d.font.name.GetLength(), 0);
    EXPECT_EQ(d.assetKeys.GetCount(), 0);
}

TEST(DunkaSelectorTest, CatalogueInfosByGroupAndNumber) {
    // The import numbers run against the expected order: c has 10 and d has 0, yet both must sort
    // after a with 30, because type and number are compared first.
    DunkaCatInfo a = Info(1, 5, "Garden", 1, "Dunka,1,30");
    DunkaCatInfo b = Info(2, 5, "garden", 1, "Dunka,1,20");
    DunkaCatInfo c = Info(3, 5, "Garden", 2, "Dunka,1,10");
    DunkaCatInfo d = Info(4, 6, "Garden", 1, "");

    // An empty name accepts any group; the name is compared case counting.
    const DunkaCatSelector anyName(5, 0, ZTWString(), 1);
    EXPECT_EQ(anyName.Match(&a), 1);
    EXPECT_EQ(anyName.Match(&b), 1);
    EXPECT_EQ(anyName.Match(&c), 0);
    EXPECT_EQ(anyName.Match(&d), 0);
    // Number 0 accepts every number, so c with number 2 matches here, while b fails on the case of
    // its name.
    const DunkaCatSelector garden(5, 0, W("Garden"), 0);
    EXPECT_EQ(garden.Match(&a), 1);
    EXPECT_EQ(garden.Match(&b), 0);
    EXPECT_EQ(garden.Match(&c), 1);

    // Names without case, then number, then import number.
    EXPECT_GT(anyName.Compare(&a, &b), 0); // same name without case and number: 30 after 20
    EXPECT_LT(anyName.Compare(&a, &c), 0); // number 1 before 2
    EXPECT_LT(anyName.Compare(&a, &d), 0); // type 5 before 6
    // Comparing leaves the compared objects' cache as it was.
    DunkaCatInfo e = Info(5, 5, "Garden", 1, "Dunka,1,30");
    // The catalogue keys 1 and 5 differ, yet the result is 0: the key is no tie-breaker, and equal
    // does not mean the same catalogue.
    EXPECT_EQ(anyName.Compare(&a, &e), 0);
}

TEST(DunkaSelectorTest, GroupsVLsAndLogos) {
    DunkaWtr north(nullptr, DunkaWtrKeyObj(ktyKeyObj(5), W("north")), mvlKeyObj(7));
    DunkaWtr south(nullptr, DunkaWtrKeyObj(ktyKeyObj(5), W("South")), mvlKeyObj(8));
    // The arguments are catalogue type and VL key; 0 as the VL key accepts any VL.
    const DunkaWtrSelector ofType(5, 0);
    EXPECT_EQ(ofType.Match(&north), 1);
    EXPECT_EQ(DunkaWtrSelector(5, 8).Match(&north), 0);
    EXPECT_EQ(DunkaWtrSelector(6, 0).Match(&north), 0);
    // Case is ignored here too: by character code the capital S of "South" would come before
    // "north".
    EXPECT_LT(ofType.Compare(&north, &south), 0);

    mvlData row;
    row.mvlvlid = 30;
    row.mvlktykeyi = 5;
    const DunkaVL vl(nullptr, row);
    EXPECT_EQ(DunkaVLSelector(0).Match(&vl), 1);
    EXPECT_EQ(DunkaVLSelector(5).Match(&vl), 1);
    EXPECT_EQ(DunkaVLSelector(6).Match(&vl), 0);
    // Even a selector without a type restriction refuses an object of another class.
    EXPECT_EQ(DunkaVLSelector(0).Match(&north), 0);

    const DunkaLogo logo(nullptr, DunkaLogoKeyObj(40), W("Sun"), DunkaLogoKeyObj(4), 1, ktyKeyObj(5));
    const DunkaLogo other(nullptr, DunkaLogoKeyObj(2000000000), W("Moon"), DunkaLogoKeyObj(3), 0, ktyKeyObj(0));
    EXPECT_EQ(DunkaLogoSelector(0, 0).Match(&logo), 1);
    EXPECT_EQ(DunkaLogoSelector(0, 0).Match(&other), 1);
    EXPECT_EQ(DunkaLogoSelector(5, 4).Match(&logo), 1);
    EXPECT_EQ(DunkaLogoSelector(5, 3).Match(&logo), 0);
    EXPECT_EQ(DunkaLogoSelector(0, 3).Match(&other), 1);
    // Far apart ids keep their order.
    EXPECT_EQ(DunkaLogoSelector(0, 0).Compare(&logo, &other), -1);
    EXPECT_EQ(DunkaLogoSelector(0, 0).Compare(&other, &logo), 1);
}

TEST(DunkaLogoVariantTest, ACloneKeepsTheEditionsFields) {
    lvaData row;
    row.lvakeyi = 15;
    row.lvalgokeyi = 40;
    row.lvabezc = W("Sun");
    const DunkaLogoVariant variant(nullptr, row, 1, 3, 2, ktyKeyObj(5));
    // 153 equals 15 * 10 + 3, the variant key followed by the reference type as last digit.
    EXPECT_EQ(variant.GetOwnThumbnailKey().thnobjkeyi, 153);
    EXPECT_EQ(variant.GetOwnThumbnailKey().thntyps, 6);
    std::unique_ptr<ZTObject> clone(variant.Clone());
    // This has to stop the test on a mismatch, since the static_cast below is valid only for a
    // real DunkaLogoVariant.
    ASSERT_EQ(clone->GetClassId(), 4580);
    const auto &copy = static_cast<const DunkaLogoVariant &>(*clone);
    EXPECT_EQ(copy.HasOwnThumbnail(), 1);
    EXPECT_EQ(copy.GetReferenceType(), 3);
    EXPECT_EQ(copy.GetVisibility(), 2);
    EXPECT_EQ(copy.GetCatalogTypeKey().ktykeyi, 5);
    EXPECT_EQ(S(copy.GetData().lvabezc), "Sun");
    EXPECT_EQ(copy.GetKey().lvakeyi, 15);
}

} // namespace dunka_values_test
