// Document templates of the demo database: row changes by set, page size in fixed point, flags
// and marked keys, catalogue and variant types of the template or its layout class, the layout
// settings blob, definitions with their fallback, placeholder templates by field code and the
// names of the template's component templates.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/lanData.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/TemplateDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace doc_template_test {

using namespace templatedoubles;

std::vector<std::pair<int32_t, std::string>> Entries(const LBArray2 &names) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.emplace_back(names.GetKeyAt(i), S(*names.GetTextAt(i)));
    return out;
}

class DocTemplateTest : public TemplateSession {
protected:
    std::unique_ptr<DocTemplate> Make(int32_t key, int32_t set) {
        return std::make_unique<DocTemplate>(model, DocTemplateRow(key), set);
    }
};

TEST_F(DocTemplateTest, RowChangesByTheSet) {
    vgbData changed = DocTemplateRow(kFlyer);
    changed.vgbbezc = W("Renamed");
    changed.vgbktykeyi = 7;
    changed.vgbkeyi = 99;
    changed.vgbvnrs = 9;
    for (int32_t set : {0, 1}) {
        auto flyer = Make(kFlyer, set);
        EXPECT_EQ(flyer->GetClassId(), 4520);
        EXPECT_EQ(flyer->HashValue(), kFlyer);
        flyer->SetData(DocTemplateRow(kFlyer));
        EXPECT_EQ(flyer->GetState(), 1);
        flyer->SetData(changed);
        EXPECT_EQ(flyer->GetState(), set == 0 ? 1 : 2) << "the read set is never written back";
        EXPECT_EQ(S(flyer->GetData().vgbbezc), "Renamed");
        EXPECT_EQ(flyer->GetData().vgbkeyi, kFlyer);
        EXPECT_EQ(flyer->GetData().vgbktykeyi, kShopFlyer);
        EXPECT_EQ(flyer->GetLoadedVersion(), 4);
    }
    // The name alone is no change; a copy takes neither variant type nor marks.
    auto flyer = Make(kFlyer, 1);
    flyer->SetName(W("Other"));
    EXPECT_EQ(flyer->GetState(), 1);
    flyer->SetVariantType(kvtKeyObj(kNorth));
    flyer->SetMarked(5, 1);
    DocTemplate copy(*flyer);
    EXPECT_EQ(copy.GetKvtKey().kvtkeyi, 0);
    EXPECT_FALSE(copy.IsMarked(5));
    EXPECT_EQ(copy.GetSetNumber(), 1);
    EXPECT_EQ(copy.GetLoadedVersion(), 4);
}

TEST_F(DocTemplateTest, PageSizeFlagsAndMarks) {
    auto flyer = Make(kFlyer, 0);
    EXPECT_NEAR(flyer->GetPageWidth(), 595.2756, 1.0 / 65536);
    EXPECT_NEAR(flyer->GetPageHeight(), 841.8898, 1.0 / 65536);
    flyer->SetPageWidth(595.2756);
    EXPECT_EQ(flyer->GetState(), 1) << "the same fixed-point value";

    struct Case {
        double points;
        int32_t fixed;
    };
    for (const Case &c : {Case{612.0, 612 * 65536}, Case{0.5 / 65536, 1}, Case{-0.5 / 65536, -1}, Case{1.4 / 65536, 1},
                          Case{1e12, 2147483647}, Case{-1e12, -2147483647 - 1}}) {
        auto other = Make(kFlyer, 1);
        other->SetPageHeight(c.points);
        EXPECT_EQ(other->GetData().vgbphei, c.fixed) << c.points;
        EXPECT_DOUBLE_EQ(other->GetPageHeight(), c.fixed / 65536.0);
        EXPECT_EQ(other->GetState(), 2);
    }

    EXPECT_TRUE(flyer->IsFlag0Set());
    EXPECT_FALSE(flyer->IsFlag1Set());
    flyer->SetFlag0(1);
    EXPECT_EQ(flyer->GetState(), 1);
    flyer->SetFlag1(1);
    EXPECT_EQ(flyer->GetData().vgbflgi, 3);
    EXPECT_EQ(flyer->GetState(), 2);
    flyer->SetFlag0(0);
    EXPECT_EQ(flyer->GetData().vgbflgi, 2);

    flyer->SetMarked(7, 1);
    flyer->SetMarked(7, 1);
    flyer->SetMarked(8, 1);
    EXPECT_TRUE(flyer->IsMarked(7));
    flyer->SetMarked(7, 0);
    EXPECT_FALSE(flyer->IsMarked(7));
    EXPECT_TRUE(flyer->IsMarked(8));
}

TEST_F(DocTemplateTest, CatalogueAndVariantTypes) {
    auto flyer = Make(kFlyer, 0);
    ASSERT_NE(flyer->GetCatalogType(), nullptr);
    EXPECT_EQ(flyer->GetVariantType(), nullptr) << "no variant type set";
    flyer->SetVariantType(kvtKeyObj(kSouth));
    ASSERT_NE(flyer->GetVariantType(), nullptr);
    EXPECT_EQ(flyer->GetVariantType()->HashValue(), kSouth);

    ZTObjArr keys;
    LBArray2 names;
    EXPECT_EQ(flyer->GetVariantTypeKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(static_cast<const kvtKeyObj *>(keys.GetAt(0))->kvtkeyi, kNorth);
    EXPECT_EQ(flyer->GetVariantTypeNames(lanKeyObj(3), names), 0);
    EXPECT_EQ(Entries(names), (std::vector<std::pair<int32_t, std::string>>{{kNorth, "3:North"}, {kSouth, "3:South"}}));

    // A template of a layout class takes the variant types of the class.
    auto coast = Make(kCoastFlyer, 0);
    EXPECT_EQ(coast->GetVariantTypeKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(coast->GetVariantTypeNames(lanKeyObj(2), names), 0);
    EXPECT_EQ(Entries(names), (std::vector<std::pair<int32_t, std::string>>{{kNorth, "2:North"}}));
    EXPECT_EQ(types->calls, (std::vector<std::string>{"type keys 8400001", "type names 8400001 rights 0",
                                                      "cluster keys 8400004", "cluster names 8400004"}));

    // Without catalogue type: nothing, no call, success.
    auto loose = Make(kLoose, 0);
    loose->SetVariantType(kvtKeyObj(kNorth));
    EXPECT_EQ(loose->GetCatalogType(), nullptr);
    EXPECT_EQ(loose->GetVariantType(), nullptr);
    EXPECT_EQ(loose->GetVariantTypeKeys(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(loose->GetVariantTypeNames(lanKeyObj(2), names), 0);
    EXPECT_EQ(names.GetCount(), 0);
    EXPECT_EQ(types->calls.size(), 4u);

    types->failure = 0x7001F;
    EXPECT_EQ(flyer->GetVariantTypeKeys(keys), 0x7001F);
}

TEST_F(DocTemplateTest, LayoutSettingsBlob) {
    using Key = domaindoubles::BlobMgr::Key;
    const char settings[] = "settings";
    ZTBinary stored;
    stored.SetData(settings, uint32_t(std::strlen(settings)));
    doubles->blobs->stored[Key{kFlyer, 0, 0}] = stored;

    auto flyer = Make(kFlyer, 1);
    ZTBinary read;
    EXPECT_EQ(flyer->ReadBlobBinary(read), 0);
    EXPECT_EQ(read.GetSize(), stored.GetSize());
    EXPECT_EQ(doubles->blobs->gets, 1);
    EXPECT_EQ(flyer->ReadBlobObject(read), 0);
    EXPECT_EQ(doubles->blobs->gets, 1);
    ZTBinary none;
    EXPECT_EQ(Make(kCoastFlyer, 1)->ReadBlobObject(none), VESKNGERR_BLO_NOTFOUND);

    // A new template passes mode 0 and stays new; a write marks a stored template changed whatever
    // its result.
    auto fresh = Make(kCoastFlyer, 1);
    fresh->State().SetState(3);
    EXPECT_EQ(fresh->WriteBlob(stored), 0);
    EXPECT_EQ(doubles->blobs->lastExists, 0);
    EXPECT_EQ(fresh->GetState(), 3);
    doubles->blobs->writeError = 0x7001F;
    EXPECT_EQ(flyer->WriteBlob(stored), 0x7001F);
    EXPECT_EQ(doubles->blobs->lastExists, 1);
    EXPECT_EQ(flyer->GetState(), 2);
    doubles->blobs->writeError = 0;
    auto again = Make(kFlyer, 1);
    EXPECT_EQ(again->WriteBlob(stored), 0);
    EXPECT_EQ(again->GetState(), 2);
    auto untracked = Make(kFlyer, 1);
    untracked->SetTracking(0);
    EXPECT_EQ(untracked->WriteBlob(stored), 0);
    EXPECT_EQ(untracked->GetState(), 1);

    // A stored template without a stored blob: the write makes the row instead of updating one.
    auto bare = Make(kCoastFlyer, 1);
    EXPECT_EQ(bare->WriteBlob(stored), 0);
    EXPECT_EQ(doubles->blobs->lastExists, 0);
    EXPECT_EQ(bare->GetState(), 2);
}

TEST_F(DocTemplateTest, DefinitionsWithFallback) {
    LoadDefinitions(0);
    auto flyer = Make(kFlyer, 0);
    const kvtKeyObj north(kNorth), south(kSouth), general(0);
    ASSERT_NE(flyer->GetDefinition(north, 0), nullptr);
    EXPECT_EQ(flyer->GetDefinition(south, 0), nullptr);
    ASSERT_NE(flyer->GetDefinition(south, 1), nullptr);
    EXPECT_EQ(flyer->GetDefinition(south, 1)->GetKey().tvdkvtkeyi, 0);
    EXPECT_EQ(flyer->GetDefinitionByKey(tvdKeyObj(kFlyer, kSouth), 1), flyer->GetDefinition(general, 0));
    EXPECT_EQ(Make(kFlyer, 1)->GetDefinition(north, 1), nullptr) << "the editing set has its own store";

    using Getter = ZTWString (DocTemplate::*)(const kvtKeyObj &) const;
    struct Case {
        Getter get;
        const char *north, *south;
    };
    const Case cases[] = {
        {&DocTemplate::GetDefinitionNkn, "north nkn", "nkn"}, {&DocTemplate::GetDefinitionNkg, "north nkg", "nkg"},
        {&DocTemplate::GetDefinitionVkv, "north vkv", "vkv"}, {&DocTemplate::GetDefinitionVkg, "north vkg", "vkg"},
        {&DocTemplate::GetDefinitionDpg, ".", ","},           {&DocTemplate::GetDefinitionDpn, "!", ";"},
        {&DocTemplate::GetDefinitionTpn, "?", ":"},           {&DocTemplate::GetDefinitionTpg, ",", "."},
        {&DocTemplate::GetDefinitionTpv, "north tpv", "tpv"}, {&DocTemplate::GetDefinitionGra, "Letter", "A4"},
        {&DocTemplate::GetDefinitionGrr, "in", "mm"},         {&DocTemplate::GetDefinitionGrz, "north grz", "grz"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(S(((*flyer).*c.get)(north)), c.north);
        EXPECT_EQ(S(((*flyer).*c.get)(south)), c.south);
        EXPECT_EQ(S(((*Make(kCoastFlyer, 0)).*c.get)(north)), "") << "no definition";
    }
    EXPECT_EQ(flyer->GetDefinitionGrv(north), 3);
    EXPECT_EQ(flyer->GetDefinitionGrv(south), 2);
    EXPECT_EQ(Make(kCoastFlyer, 0)->GetDefinitionGrv(north), 0);
}

TEST_F(DocTemplateTest, PlaceholderTemplatesByFieldCode) {
    auto flyer = Make(kFlyer, 1);
    const kvtKeyObj north(kNorth);
    struct Case {
        char16_t category, sub;
        int32_t number;
        const char *field, *text;
    };
    const Case cases[] = {
        {u'B', u'K', 0, "AK", "article number"},
        {u'A', u'K', 0, "AK", "article number"},
        {u'+', u'A', 0, "+A", "catalogue"},
        {u'+', u'K', 0, "0K", ""},
        {u'3', u'L', 12, "1L12", "price 12"},
        {u'4', u'X', 0, "2X", ""},
        {u'9', u'X', 3, "2X3", ""},
        {u'Z', u'A', 0, "ZA", ""},
    };
    for (const Case &c : cases) {
        ZTWString prefix = W("p"), postfix = W("q"), separator = W("s");
        placeholders->asked.clear();
        EXPECT_EQ(S(flyer->GetPlaceholderTemplate(c.sub, c.category, c.number, north, &prefix, &postfix, &separator)),
                  c.text);
        ASSERT_EQ(placeholders->asked.size(), 1u);
        EXPECT_EQ(placeholders->asked[0], std::string(c.field) + " 8400002 1 1");
        if (std::string(c.field) == "AK") {
            EXPECT_EQ(S(prefix) + S(postfix) + S(separator), "No. ./");
        } else if (std::string(c.text).empty()) {
            EXPECT_EQ(S(prefix) + S(postfix) + S(separator), "") << c.field;
        }
    }
    // Outputs may be left out.
    EXPECT_EQ(S(flyer->GetPlaceholderTemplate(u'+', u'+', 0, north, nullptr, nullptr, nullptr)), "");
    EXPECT_EQ(S(flyer->GetPlaceholderTemplate(u'A', u'+', 0, north, nullptr, nullptr, nullptr)), "catalogue");

    // The text lookup takes the category as it is.
    placeholders->asked.clear();
    EXPECT_EQ(S(flyer->GetPlaceholderTemplateText(u'K', u'B', 0, north)), "");
    EXPECT_EQ(S(flyer->GetPlaceholderTemplateText(u'A', u'0', 0, north)), "page");
    EXPECT_EQ(placeholders->asked, (std::vector<std::string>{"BK 8400002 1 1", "0A 8400002 1 1"}));
}

TEST_F(DocTemplateTest, ComponentTemplateNames) {
    LoadCompTemplates(kFlyer, 0);
    LoadCompTemplates(kFlyer, 1);
    using E = std::vector<std::pair<int32_t, std::string>>;
    auto names = [](const DocTemplate &flyer, int32_t variantType, int16_t type, int16_t link, const int32_t *raster) {
        LBArray2 out;
        out.Add(W("stale"), 1);
        const int32_t rc = raster ? flyer.GetCompTemplateNames(kvtKeyObj(variantType), type, link, *raster, out)
                                  : flyer.GetCompTemplateNamesAnyRaster(kvtKeyObj(variantType), type, link, out);
        EXPECT_EQ(rc, 0);
        E entries = Entries(out);
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    auto read = Make(kFlyer, 0);
    auto edit = Make(kFlyer, 1);
    const int32_t none = -1, rak = 8400050;
    EXPECT_EQ(names(*read, kSouth, 0, 0, nullptr), (E{{kPriceBox, "Price box"}, {kGroup, "Group"}}))
        << "the read set leaves out briefing templates";
    EXPECT_EQ(names(*edit, kSouth, 0, 0, nullptr),
              (E{{kPriceBox, "Price box"}, {kBriefing, "Briefing south"}, {kGroup, "Group"}}));
    EXPECT_EQ(names(*edit, kSouth, 0, 0, &none), (E{{kPriceBox, "Price box"}, {kBriefing, "Briefing south"}}));
    EXPECT_EQ(names(*read, kNorth, 0, 0, &rak), (E{{kHeadline, "Headline north"}, {kGroup, "Group"}}));
    EXPECT_EQ(names(*read, kNorth, 1, 1, nullptr), (E{{kHeadline, "Headline north"}}));
    EXPECT_EQ(names(*read, kNorth, 4, 0, nullptr), (E{{kGroup, "Group"}, {kGroupNorth, "Group north"}}));
    EXPECT_EQ(names(*Make(kCoastFlyer, 0), 0, 0, 0, nullptr), E{});
}

} // namespace doc_template_test
