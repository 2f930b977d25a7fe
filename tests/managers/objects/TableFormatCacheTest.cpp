// The table-format cache and the matrix and metrics managers on the demo database: templates
// opened with their main template and released again, the row that serves a variant type,
// format objects written and read through the blobs, splitting and joining of variant rows,
// foreign format keys mapped onto a template (copying the format in when needed), and a matrix
// deleted with its formats.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/ISzfMgr.h"
#include "managers/impl/ITableFormatMgr.h"
#include "managers/impl/ITbmMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace table_format_cache_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

// A format object for the tests: one text, stored the way every structure is.
struct TextFormat {
    explicit TextFormat(const char *text = "") : value(W(text)), object(&value) {}
    ZTWString value;
    ZTWStringWR object;
};

class TableFormatCacheTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        formats = static_cast<ITableFormatMgr *>(factory->GetManager(ITableFormatMgr::kInterfaceId));
        ASSERT_NE(formats, nullptr);
    }
    void TearDown() override {
        if (formats)
            formats->Release();
        DemoSession::TearDown();
    }

    // (key, name) of the listed formats, in key order.
    std::set<std::pair<int32_t, std::string>> List(int32_t tpl, int16_t kind = -1, int32_t matrix = 0) {
        LBArray2 list;
        EXPECT_EQ(formats->ListFormatsOfMatrix(vgbKeyObj(tpl), tbmKeyObj(matrix), kvtKeyObj(0), kind, list), 0);
        std::set<std::pair<int32_t, std::string>> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.insert({list.GetKeyAt(i), S(*list.GetTextAt(i))});
        return out;
    }
    std::string Loaded(int32_t tpl, int32_t format, int32_t type, int16_t kind) {
        TextFormat object("untouched");
        EXPECT_EQ(formats->LoadFormat(vgbKeyObj(tpl), tbfKeyObj(format, type), kind, object.object), 0);
        return S(object.value);
    }
    // The stored variant types of a format, in order.
    std::string StoredTypes(int32_t format) {
        return Text("SELECT group_concat(tbfkvtkeyi, ',') FROM (SELECT tbfkvtkeyi FROM tbf WHERE tbfkeyi = " +
                    std::to_string(format) + " ORDER BY tbfkvtkeyi)");
    }
    std::string Count(const std::string &where) { return Text("SELECT COUNT(*) FROM tbf WHERE " + where); }

    ITableFormatMgr *formats = nullptr;
};

TEST_F(TableFormatCacheTest, OpeningATemplateOpensItsMainTemplateUntilAnotherIsUsed) {
    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2401)), 0) << log.All();
    using Set = std::set<std::pair<int32_t, std::string>>;
    EXPECT_EQ(List(2401), (Set{{2452, "Prices"}, {2453, "Spec sheet"}}));
    EXPECT_EQ(List(2401, 1), (Set{{2453, "Spec sheet"}}));
    EXPECT_EQ(List(2401, -1, 2410), (Set{{2452, "Prices"}}));
    EXPECT_EQ(formats->GetFormatCount(), 4); // the three variant rows and the common row
    EXPECT_EQ(List(2400), (Set{{2450, "Prices"}, {2451, "Specs"}}));

    // Closed but still current: it stays cached.
    ASSERT_EQ(formats->CloseTemplate(vgbKeyObj(2401)), 0);
    EXPECT_EQ(List(2401).size(), 2u);

    // Another template in use releases it and the main template of its project type.
    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2500)), 0);
    EXPECT_EQ(List(2500), (Set{{2454, "Leaflet prices"}}));
    EXPECT_TRUE(List(2401).empty());
    EXPECT_TRUE(List(2400).empty());
    EXPECT_EQ(formats->GetFormatCount(), 1);
    ZTWString name;
    EXPECT_EQ(formats->GetFormatName(vgbKeyObj(2401), tbfKeyObj(2452, 0), name), VESKNGERR_TBF_NOTFOUND);
    EXPECT_TRUE(name.IsEmpty());

    EXPECT_EQ(formats->OpenTemplate(vgbKeyObj(777)), VESKNGERR_VGB_NOT_IN_DB);
}

TEST_F(TableFormatCacheTest, InfoOfAFormat) {
    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2401)), 0);
    ZTWString name;
    int16_t kind = -1;
    tbmKeyObj matrix;
    int32_t all = -1;
    ASSERT_EQ(formats->GetFormatName(vgbKeyObj(2401), tbfKeyObj(2453, 0), name), 0);
    EXPECT_EQ(S(name), "Spec sheet");
    ASSERT_EQ(formats->GetFormatType(vgbKeyObj(2401), tbfKeyObj(2453, 0), kind), 0);
    EXPECT_EQ(kind, 1);
    ASSERT_EQ(formats->GetFormatMatrix(vgbKeyObj(2401), tbfKeyObj(2452, 241), matrix), 0);
    EXPECT_EQ(matrix.tbmkeyi, 2410);
    ASSERT_EQ(formats->IsFormatForAllVariants(vgbKeyObj(2401), tbfKeyObj(2453, 242), all), 0);
    EXPECT_EQ(all, 1);
    ASSERT_EQ(formats->IsFormatForAllVariants(vgbKeyObj(2401), tbfKeyObj(2452, 242), all), 0);
    EXPECT_EQ(all, 0);
    // A format of another template is not one of this template's.
    EXPECT_EQ(formats->GetFormatType(vgbKeyObj(2401), tbfKeyObj(2450, 0), kind), VESKNGERR_TBF_NOTFOUND);
    EXPECT_EQ(kind, 0);
}

// Each variant row its own content; a variant type the format has no row for gets the row of
// the project type's default variant type (242).
TEST_F(TableFormatCacheTest, TheRowOfTheVariantTypeOrOfTheDefaultType) {
    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2401)), 0);
    for (const auto &[type, text] :
         std::vector<std::pair<int32_t, const char *>>{{241, "germany"}, {242, "austria"}, {243, "switzerland"}}) {
        TextFormat object(text);
        ASSERT_EQ(formats->UpdateFormat(tbfKeyObj(2452, type), ZTWString(), object.object, 0), 0) << log.All();
    }
    EXPECT_EQ(StoredTypes(2452), "241,242,243");
    EXPECT_EQ(Loaded(2401, 2452, 241, 0), "germany");
    EXPECT_EQ(Loaded(2401, 2452, 243, 0), "switzerland");
    EXPECT_EQ(Loaded(2401, 2452, 999, 0), "austria");
    // Another kind of format leaves the object as it was.
    EXPECT_EQ(Loaded(2401, 2452, 241, 1), "untouched");

    // The stored blobs read back after the template was read again.
    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2500)), 0);
    ASSERT_EQ(formats->CloseTemplate(vgbKeyObj(2500)), 0);
    ASSERT_EQ(formats->CloseTemplate(vgbKeyObj(2401)), 0);
    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2401)), 0);
    EXPECT_EQ(Loaded(2401, 2452, 243, 0), "switzerland");
}

TEST_F(TableFormatCacheTest, InsertedFormatIsListedAndReadBack) {
    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2401)), 0);
    TextFormat object("totals");
    tbfKeyObj key(5, 5);
    ASSERT_EQ(formats->InsertFormat(W("Totals"), vgbKeyObj(2401), tbmKeyObj(2410), 0, object.object, key), 0)
        << log.All();
    EXPECT_GE(key.tbfkeyi, 9000);
    EXPECT_EQ(key.tbfkvtkeyi, 0);
    EXPECT_EQ(List(2401, 0).count({key.tbfkeyi, "Totals"}), 1u);
    EXPECT_EQ(Loaded(2401, key.tbfkeyi, 242, 0), "totals");
    EXPECT_EQ(StoredTypes(key.tbfkeyi), "0");
}

// One variant of a common format gets its own content: the other variant types keep the old one.
// Written for every variant again, the format is one common row.
TEST_F(TableFormatCacheTest, UpdateSplitsAndJoinsTheVariantRows) {
    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2401)), 0);
    ASSERT_EQ(List(2401).size(), 2u);
    TextFormat first("common");
    ASSERT_EQ(formats->UpdateFormat(tbfKeyObj(2453, 0), ZTWString(), first.object, 1), 0) << log.All();
    const int32_t before = formats->GetFormatCount();
    EXPECT_EQ(before, 4);

    TextFormat austria("austria");
    ASSERT_EQ(formats->UpdateFormat(tbfKeyObj(2453, 242), W("Sheet"), austria.object, 0), 0) << log.All();
    EXPECT_EQ(StoredTypes(2453), "241,242,243");
    EXPECT_EQ(formats->GetFormatCount(), before + 2);
    EXPECT_EQ(Loaded(2401, 2453, 242, 1), "austria");
    EXPECT_EQ(Loaded(2401, 2453, 241, 1), "common");
    EXPECT_EQ(Loaded(2401, 2453, 243, 1), "common");
    EXPECT_EQ(Count("tbfkeyi = 2453 AND tbfbezc = 'Sheet'"), "3");
    int32_t all = -1;
    ASSERT_EQ(formats->IsFormatForAllVariants(vgbKeyObj(2401), tbfKeyObj(2453, 241), all), 0);
    EXPECT_EQ(all, 0);

    TextFormat joined("joined");
    ASSERT_EQ(formats->UpdateFormat(tbfKeyObj(2453, 241), ZTWString(), joined.object, 1), 0) << log.All();
    EXPECT_EQ(StoredTypes(2453), "0");
    EXPECT_EQ(formats->GetFormatCount(), before);
    EXPECT_EQ(Loaded(2401, 2453, 243, 1), "joined");
    ASSERT_EQ(formats->IsFormatForAllVariants(vgbKeyObj(2401), tbfKeyObj(2453, 241), all), 0);
    EXPECT_EQ(all, 1);
}

// A project type with a single variant type keeps its formats common.
TEST_F(TableFormatCacheTest, SingleVariantTypeKeepsTheFormatCommon) {
    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2500)), 0);
    TextFormat object("national");
    ASSERT_EQ(formats->UpdateFormat(tbfKeyObj(2454, 251), ZTWString(), object.object, 0), 0) << log.All();
    EXPECT_EQ(StoredTypes(2454), "0");
    EXPECT_EQ(Loaded(2500, 2454, 251, 0), "national");
}

TEST_F(TableFormatCacheTest, ForeignFormatKeysAreMappedOntoTheTemplate) {
    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2401)), 0);
    EXPECT_EQ(List(2400).size(), 2u); // the main template's formats are known now
    tbfKeyObj resolved;

    // A format of the template itself is its own answer.
    ASSERT_EQ(formats->ResolveFormat(tbfKeyObj(2452, 242), vgbKeyObj(2401), resolved), 0);
    EXPECT_EQ(resolved.tbfkeyi, 2452);
    EXPECT_EQ(resolved.tbfkvtkeyi, 242);

    // The main template's "Prices" is this template's "Prices".
    ASSERT_EQ(formats->ResolveFormat(tbfKeyObj(2450, 243), vgbKeyObj(2401), resolved), 0);
    EXPECT_EQ(resolved.tbfkeyi, 2452);
    EXPECT_EQ(resolved.tbfkvtkeyi, 243);

    // "Specs" exists only in the main template: it is copied in, once.
    ASSERT_EQ(formats->ResolveFormat(tbfKeyObj(2451, 241), vgbKeyObj(2401), resolved), 0) << log.All();
    const int32_t copy = resolved.tbfkeyi;
    EXPECT_GE(copy, 9000);
    EXPECT_EQ(resolved.tbfkvtkeyi, 241);
    EXPECT_EQ(Count("tbfvgbkeyi = 2401 AND tbfbezc = 'Specs'"), "1");
    EXPECT_EQ(List(2401).count({copy, "Specs"}), 1u);
    ASSERT_EQ(formats->ResolveFormat(tbfKeyObj(2451, 242), vgbKeyObj(2401), resolved), 0);
    EXPECT_EQ(resolved.tbfkeyi, copy);
    EXPECT_EQ(resolved.tbfkvtkeyi, 242);
    EXPECT_EQ(Count("tbfvgbkeyi = 2401 AND tbfbezc = 'Specs'"), "1");

    // A name that neither template has: not found, and remembered as such.
    EXPECT_EQ(formats->ResolveFormat(tbfKeyObj(2454, 241), vgbKeyObj(2401), resolved), VESKNGERR_TBF_NOTFOUND);
    EXPECT_EQ(resolved.tbfkeyi, 0);
    EXPECT_EQ(formats->ResolveFormat(tbfKeyObj(2454, 241), vgbKeyObj(2401), resolved), VESKNGERR_TBF_NOTFOUND);
}

TEST_F(TableFormatCacheTest, RenameCopyAndDelete) {
    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2401)), 0);
    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2402)), 0);
    ASSERT_TRUE(List(2402).empty());

    ASSERT_EQ(formats->RenameFormat(tbfKeyObj(2452, 0), W("Price list")), 0);
    EXPECT_EQ(Count("tbfkeyi = 2452 AND tbfbezc = 'Price list'"), "3");
    EXPECT_EQ(List(2401).count({2452, "Price list"}), 1u);

    tbfKeyObj copy;
    ASSERT_EQ(formats->CopyFormatToTemplate(tbfKeyObj(2452, 243), vgbKeyObj(2402), copy), 0) << log.All();
    EXPECT_GE(copy.tbfkeyi, 9000);
    EXPECT_EQ(copy.tbfkvtkeyi, 243);
    EXPECT_EQ(StoredTypes(copy.tbfkeyi), "241,242,243");
    EXPECT_EQ(List(2402).count({copy.tbfkeyi, "Price list"}), 1u);

    // Every format of the source again: the target is read anew.
    ASSERT_EQ(formats->CopyTemplateFormats(vgbKeyObj(2401), vgbKeyObj(2402)), 0) << log.All();
    EXPECT_EQ(List(2402).size(), 3u);

    ASSERT_EQ(formats->DeleteFormat(tbfKeyObj(2452, 0)), 0);
    EXPECT_EQ(Count("tbfkeyi = 2452"), "0");
    EXPECT_EQ(List(2401).count({2452, "Price list"}), 0u);
}

TEST_F(TableFormatCacheTest, MatrixDeletedWithItsFormats) {
    auto *matrices = static_cast<ITbmMgr *>(factory->GetManager(ITbmMgr::kInterfaceId));
    ASSERT_NE(matrices, nullptr);
    ZTObjArr names;
    ASSERT_EQ(matrices->LoadTemplateNames(tbmKeyObj(2410), names), 0) << log.All();
    EXPECT_EQ(names.GetCount(), 2); // the main template and the spring template
    ZTObjArr keys;
    ASSERT_EQ(matrices->LoadKeysByKty(ktyKeyObj(24), keys), 0);
    EXPECT_EQ(mgrtest::SortedFirstKeys(keys), (std::vector<int32_t>{2410, 2411, 2412}));

    ASSERT_EQ(matrices->DeleteWithFormats(tbmKeyObj(2410)), 0) << log.All();
    EXPECT_EQ(Count("tbftbmkeyi = 2410"), "0");
    EXPECT_EQ(Count("tbftbmkeyi = 2411"), "2");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM tbm WHERE tbmkeyi = 2410"), "0");
    // A matrix without formats, and one without a row.
    EXPECT_EQ(matrices->DeleteWithFormats(tbmKeyObj(2412)), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM tbm WHERE tbmktykeyi = 24"), "1");
    EXPECT_EQ(matrices->DeleteWithFormats(tbmKeyObj(2499)), 0);
    matrices->Release();

    auto *metrics = static_cast<ISzfMgr *>(factory->GetManager(ISzfMgr::kInterfaceId));
    ASSERT_NE(metrics, nullptr);
    ZTObjArr rows;
    ASSERT_EQ(metrics->LoadAll(rows), 0);
    EXPECT_GE(rows.GetCount(), 2);
    metrics->Release();
}

} // namespace table_format_cache_test
