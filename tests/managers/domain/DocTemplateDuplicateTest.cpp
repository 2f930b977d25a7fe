// Duplicating a document template's rows on the demo database, and copying a template under a new
// name: every row of the source reappears under the copy with its keys and the keys it refers to
// translated, the source stays as it was, a failure anywhere (also an insert that gives no key
// back) leaves no trace of the copy, and the copy opens for editing under the session user's lock.
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTNotify.h"
#include "datamodel/cltData.h"
#include "datamodel/kypData.h"
#include "datamodel/stlData.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "base/core/object/ZTErrors.h"
#include "db/SQLAccess.h"
#include "managers/domain/templates/DocTemplateDataSetCopy.h"
#include "managers/domain/templates/DocTemplateMgrImpl.h"
#include "managers/impl/VgbMgrImpl.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Clock.h"
#include "tests/managers/domain/CompTemplateVariantsSupport.h"
#include "tests/managers/domain/DocTemplateLoadSupport.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <utility>

namespace doc_template_duplicate_test {

using demosession::QueryRows;
using demosession::W;

constexpr int32_t kSource = 12100000, kBare = 12100100;
constexpr int32_t kNorth = templateloading::kNorth, kLoadingType = templateloading::kLoadingType;
// Keys outside every template: references to them cannot be translated.
constexpr int32_t kForeignFolder = 12199999, kForeignNode = 12199997;

using Shape = std::map<std::string, std::multiset<std::string>>;

// Every row of a template with each key written as what it stands for: "T" for the template, the
// name of a folder, component template, layout or hierarchy node, "rkp<n>" for a category
// assignment; a key that names nothing of the template stays a number.
Shape ShapeOf(const std::string &file, int32_t t) {
    const std::string T = std::to_string(t);
    const std::string kyp = "(SELECT kypbezc FROM kyp WHERE kypkeyi = %s AND kypvgbkeyi = " + T + " LIMIT 1)";
    const std::string rkp = "(SELECT 'rkp' || rkpnums FROM rkp, raf WHERE rkpkeyi = %s AND rkprafkeyi = rafkeyi "
                            "AND rafvgbkeyi = " +
                            T + ")";
    // A reference of 0 may be stored as NULL.
    const auto named = [](std::string pattern, const std::string &column) {
        const std::string value = "COALESCE(" + column + ", 0)";
        for (size_t at; (at = pattern.find("%s")) != std::string::npos;)
            pattern.replace(at, 2, value);
        return "COALESCE(" + pattern + ", " + value + ")";
    };
    const auto kypOf = [&](const std::string &c) { return named(kyp, c); };
    const auto rkpOf = [&](const std::string &c) { return named(rkp, c); };
    const auto thiOf = [&](const std::string &c) {
        return named("(SELECT p.thibezc FROM thi p WHERE p.thikeyi = %s AND p.thivgbkeyi = " + T + ")", c);
    };
    const auto rafOf = [&](const std::string &c) {
        return named("(SELECT rafbezc FROM raf WHERE rafkeyi = %s AND rafvgbkeyi = " + T + ")", c);
    };
    const auto rasOf = [&](const std::string &c) {
        return named("(SELECT rasbezc FROM ras WHERE raskeyi = %s AND rasvgbkeyi = " + T + ")", c);
    };
    const auto hirOf = [&](const std::string &c) {
        return named("(SELECT p.hirbezc FROM hir p WHERE p.hirkeyi = %s AND p.hirmaskeyi = " + T + ")", c);
    };
    const std::string myKyp = "SELECT kypkeyi FROM kyp WHERE kypvgbkeyi = " + T;
    const std::string myRkp = "SELECT rkpkeyi FROM rkp, raf WHERE rkprafkeyi = rafkeyi AND rafvgbkeyi = " + T;
    const std::map<std::string, std::string> queries = {
        {"tplblob", "SELECT blotyps || '/' || blokavkeyi FROM blo WHERE blotyps = 0 AND bloobjkeyi = " + T},
        {"obz", "SELECT obzbnunamc || '/' || obzrolkeyi FROM obz WHERE obztyps = 3 AND obzobjkeyi = " + T},
        {"tvd", "SELECT tvdkvtkeyi || '/' || tvdgrac FROM tvd WHERE tvdvgbkeyi = " + T},
        {"stl", "SELECT stlbezc || '/' || stlkvtkeyi FROM stl WHERE stlvgbkeyi = " + T},
        {"tbf", "SELECT tbfbezc || '/' || tbfkvtkeyi FROM tbf WHERE tbfvgbkeyi = " + T},
        {"thi", "SELECT c.thibezc || ' in ' || " + thiOf("c.thithikeyi") + " FROM thi c WHERE c.thivgbkeyi = " + T},
        {"kyp", "SELECT kypbezc || '/' || kypkvtkeyi || ' in ' || " + thiOf("kypthikeyi") +
                    " FROM kyp WHERE kypvgbkeyi = " + T},
        {"kypblob", "SELECT " + kypOf("bloobjkeyi") +
                        " || '/' || blotyps || '/' || blokavkeyi FROM blo WHERE "
                        "blotyps <> 0 AND bloobjkeyi IN (" +
                        myKyp + ")"},
        {"kypthn", "SELECT " + kypOf("thnobjkeyi") +
                       " || '/' || thntyps FROM thn WHERE thntyps = 4 AND thnobjkeyi IN (" + myKyp + ")"},
        {"bvw", "SELECT " + kypOf("bvwobjkeyi") +
                    " || '/' || bvwbldkeyi FROM bvw WHERE bvwtyps = 1 AND bvwobjkeyi IN (" + myKyp + ")"},
        {"tcz", "SELECT " + kypOf("tczcobkeyi") + " || ' -> ' || " + kypOf("tcztobkeyi") +
                    " FROM tcz WHERE tcztyps = 320 AND tczcobkeyi IN (" + myKyp + ")"},
        {"plf", "SELECT plfmtys || '/' || CASE WHEN plfmtys = 1 AND plfmaskeyi = " + T + " THEN 'T' ELSE " +
                    kypOf("plfmaskeyi") + " END FROM plf WHERE (plfmtys = 1 AND plfmaskeyi = " + T +
                    ") OR (plfmtys = 3 AND plfmaskeyi IN (" + myKyp + "))"},
        {"pvg", "SELECT pvgfldc FROM pvg WHERE pvgvgbkeyi = " + T},
        {"raf", "SELECT rafbezc FROM raf WHERE rafvgbkeyi = " + T},
        {"ras", "SELECT rasbezc FROM ras WHERE rasvgbkeyi = " + T},
        {"rfp", "SELECT " + rasOf("rfpraskeyi") + " || '/' || rfprfns || ' ' || " + rafOf("rfprafkeyi") +
                    " FROM rfp WHERE rfpraskeyi IN (SELECT raskeyi FROM ras WHERE rasvgbkeyi = " + T + ")"},
        {"rkp", "SELECT 'rkp' || rkpnums || ' ' || " + rafOf("rkprafkeyi") + " || ' ' || " + kypOf("rkpkypkeyi") +
                    " FROM rkp WHERE rkpkeyi IN (" + myRkp + ")"},
        {"rkpblob", "SELECT " + rkpOf("bloobjkeyi") +
                        " || '/' || blotyps FROM blo WHERE blotyps = 8 AND bloobjkeyi IN (" + myRkp + ")"},
        {"rkpthn", "SELECT " + rkpOf("thnobjkeyi") +
                       " || '/' || thntyps FROM thn WHERE thntyps = 7 AND thnobjkeyi IN (" + myRkp + ")"},
        {"roz", "SELECT " + rkpOf("rozmaskeyi") + " || ' ' || " + kypOf("rozobjkeyi") +
                    " FROM roz WHERE rozmaskeyi IN (" + myRkp + ")"},
        {"hir", "SELECT c.hirbezc || '/' || c.hirdtys || ' under ' || " + hirOf("c.hirhirkeyi") +
                    " FROM hir c WHERE c.hirmtys = 2 AND c.hirmaskeyi = " + T},
        {"ohz", "SELECT " + hirOf("ohzhirkeyi") + " || ' ' || CASE ohztyps WHEN 4 THEN " + rafOf("ohzobjkeyi") +
                    " ELSE " + rasOf("ohzobjkeyi") +
                    " END FROM ohz, hir WHERE ohzhirkeyi = hirkeyi AND hirmtys = 2 "
                    "AND hirmaskeyi = " +
                    T},
    };
    Shape out;
    for (const auto &[table, sql] : queries) {
        auto &rows = out[table];
        for (const auto &row : QueryRows(file, sql))
            rows.insert(row.empty() ? "" : row[0]);
    }
    return out;
}

// Progress at the duplication's own level; the clock moves on with every notification, so that
// none is held back.
class Steps : public ZTNotify {
public:
    Steps() { psys::SetTickMillisecondsOverride(m_ms); }
    ~Steps() override { psys::ClearTickMillisecondsOverride(); }
    int32_t Notify(const char *text, int16_t value) override {
        if (GetLevel() == 1)
            shown.push_back(std::string(text) + " " + std::to_string(value));
        psys::SetTickMillisecondsOverride(m_ms += 1000);
        return 0;
    }
    int16_t GetShowLevel() override { return 2; }
    void Show(int32_t) override {}
    void Hide() override {}
    // The mode set, with the level it was set at.
    void SetHostBarFlag(int32_t flag) override { modes.push_back({flag, GetLevel()}); }
    int32_t WasCancelled() override { return 0; }

    std::vector<std::string> shown;
    std::vector<std::pair<int32_t, int32_t>> modes;

private:
    uint32_t m_ms = 500000;
};

// The template row is written as the real manager writes it; the key it drew is not passed on.
class KeylessVgbMgr : public VgbMgrImpl {
public:
    using VgbMgrImpl::VgbMgrImpl;
    int32_t Insert(const vgbData &row, ZTObjArr &keys) override {
        const int32_t rc = VgbMgrImpl::Insert(row, keys);
        keys.Reset(0);
        return rc;
    }
};

class DocTemplateDuplicateTest : public templateloading::LoadingSession {
protected:
    void SetUp() override {
        LoadingSession::SetUp();
        if (HasFatalFailure())
            return;
        Populate();
    }

    // A template with rows in every table a copy takes: folders three deep and one whose parent
    // lies outside, component templates (one generic with a variant row, one generic alone, one in
    // a foreign folder), their blobs (type 2 is not the template's), thumbnail, image usage,
    // assignment and formats, an element layout with two category assignments (one without
    // component template), a page layout with a field, and hierarchy nodes of both detail types,
    // one under a foreign parent. A bare template has its row and one definition only.
    void Populate() {
        const auto k = [](int32_t offset) { return std::to_string(kSource + offset); };
        const std::string T = k(0), N = std::to_string(kNorth), kty = std::to_string(kLoadingType);
        const std::string K1 = k(10), K2 = k(11), K3 = k(12), F1 = k(20), F2 = k(21), F3 = k(22), F4 = k(23),
                          R1 = k(30), P1 = k(40), P2 = k(41), A1 = k(50), H1 = k(60), H2 = k(61), H3 = k(62);
        Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbkopi, vgbbezc, vgbvnrs, vgbbenc, vgbspes, vgbpwii, "
            "vgbphei, vgbflgi, vgbnlbc) VALUES (" +
            T + ", " + kty + ", 0, 0, 'Source flyer', 7, 'LAYOUT', 1, 2100, 2970, 5, 'OTHER')");
        Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (" +
            std::to_string(kBare) + ", " + kty + ", 0, 'Bare flyer', 2, NULL, 0)");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi) VALUES (" + T + ", 0, 0)");
        Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (" +
            T + ", 3, 0, 0, 'EDITOR', 7, 0)");
        for (const std::string &t : {T, std::to_string(kBare)})
            Sql("INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdgrac) VALUES (" + t + ", 0, 'A4')");
        Sql("INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdgrac) VALUES (" + T + ", " + N + ", 'A5')");
        Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc) VALUES (" + k(70) + ", 0, " + T +
            ", 'Body'), (" + k(71) + ", " + N + ", " + T + ", 'Body north')");
        Sql("INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc) VALUES (" + k(80) + ", 0, " + T +
            ", 0, 'Grid')");
        for (const auto &[key, parent, name] :
             {std::tuple{F1, std::string("0"), "F1"}, std::tuple{F2, F1, "F2"}, std::tuple{F3, F2, "F3"},
              std::tuple{F4, std::to_string(kForeignFolder), "F4"}})
            Sql("INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (" + key + ", " + T + ", " + parent +
                ", '" + name + "')");
        for (const auto &[key, variant, folder, name] :
             {std::tuple{K1, std::string("0"), F2, "Box"}, std::tuple{K1, N, F2, "Box"},
              std::tuple{K2, std::string("0"), std::string("0"), "Headline"},
              std::tuple{K3, std::string("0"), std::to_string(kForeignFolder), "Loose"}})
            Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps) VALUES (" +
                key + ", " + variant + ", " + T + ", 0, " + folder + ", '" + name + "', 1)");
        for (const std::string &values : {K1 + ", 1, 0", K1 + ", 6, 0", K1 + ", 9, 0", K1 + ", 2, 0", K1 + ", 1, " + N})
            Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi) VALUES (" + values + ")");
        Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi) VALUES (" + K1 + ", 4, 0)");
        Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (" + K1 + ", 1, 0, 5)");
        Sql("INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi) VALUES (" + K1 + ", 320, 0, " + K2 + ")");
        Sql("INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi) VALUES (1, " + T + ", 1, 0), (3, " + K1 +
            ", 1, 0)");
        Sql("INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc) VALUES (" + T + ", 0, 'Price')");
        Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei) VALUES (" + R1 +
            ", " + T + ", 0, 'Layout', 1, 10, 10)");
        for (const auto &[key, comp, number] : {std::tuple{P1, K1, "1"}, std::tuple{P2, std::string("0"), "2"}})
            Sql("INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (" +
                key + ", " + R1 + ", 0, " + comp + ", " + number + ", 0, 0)");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi) VALUES (" + P1 + ", 8, 0)");
        Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi) VALUES (" + P1 + ", 7, 0)");
        Sql("INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi) VALUES (" + P1 + ", 410, 0, " +
            K1 + ", 0), (" + P2 + ", 411, 0, 0, 0)");
        Sql("INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps) VALUES (" + A1 + ", " + T +
            ", 'Page', 1, 2, 0)");
        Sql("INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs) VALUES (" + A1 +
            ", 1, " + R1 + ", 0, 0, 0, 1)");
        for (const auto &[key, parent, type, name] :
             {std::tuple{H1, std::string("0"), "4", "Tree"}, std::tuple{H2, H1, "10", "Pages"},
              std::tuple{H3, std::to_string(kForeignNode), "4", "Stray"}})
            Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) "
                "VALUES (" +
                key + ", 0, " + parent + ", '" + name + "', " + T + ", 2, " + type + ", 0)");
        Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (" + H1 + ", 0, " +
            R1 + ", 4, 1, 0), (" + H2 + ", 0, " + A1 + ", 10, 1, 0)");
    }

    int32_t Duplicate(DocTemplateDataSetCopy &copier, int32_t source, const char *name, int32_t cluster,
                      ZTKeyValueMap &keys, vgbKeyObj &made, ZTObjArr *unmapped = nullptr,
                      ZTNotify *notifier = nullptr) {
        return copier.DuplicateTemplate(vgbKeyObj(source), W(name), cltKeyObj(cluster), keys, notifier, made, unmapped);
    }

    std::string Count(const std::string &table) { return Text("SELECT COUNT(*) FROM " + table); }

    // The number of rows of every table a copy writes.
    std::map<std::string, std::string> Totals() {
        std::map<std::string, std::string> out;
        for (const char *table : {"vgb", "blo", "obz", "tvd", "stl", "tbf", "thi", "kyp", "thn", "bvw",
                                  "tcz", "plf", "pvg", "raf", "ras", "rfp", "rkp", "roz", "hir", "ohz"})
            out[table] = Count(table);
        return out;
    }

    std::string CopiesNamed(const char *name) {
        return Text("SELECT COUNT(*) FROM vgb WHERE vgbbezc = '" + std::string(name) + "'");
    }
};

// The copy holds every row of the source with translated keys, except a blob that is not the
// template's and references to folders or nodes outside the template, which become roots; the
// source stays as it was, and the caller's map holds the component-template pairs.
TEST_F(DocTemplateDuplicateTest, CopiesEveryRowUnderTheNewTemplate) {
    const Shape source = ShapeOf(m_dir + "/demo.db", kSource);
    ASSERT_EQ(source.at("kypblob").size(), 5u);
    ASSERT_EQ(source.at("thi").count("F4 in " + std::to_string(kForeignFolder)), 1u);

    shippedtexts::ShippedMessagesA texts(3);
    DocTemplateDataSetCopy copier(model);
    ZTKeyValueMap keys;
    ZTObjArr unmapped;
    vgbKeyObj made;
    Steps steps;
    ASSERT_EQ(Duplicate(copier, kSource, "Copied flyer", 0, keys, made, &unmapped, &steps), 0) << log.All();
    ASSERT_NE(made.vgbkeyi, 0);
    ASSERT_NE(made.vgbkeyi, kSource);
    EXPECT_EQ(unmapped.GetCount(), 0);

    Shape expected = source;
    const std::string foreignFolder = std::to_string(kForeignFolder);
    expected["kypblob"].erase("Box/2/0");
    expected["thi"].erase("F4 in " + foreignFolder);
    expected["thi"].insert("F4 in 0");
    expected["kyp"].erase("Loose/0 in " + foreignFolder);
    expected["kyp"].insert("Loose/0 in 0");
    expected["hir"].erase("Stray/4 under " + std::to_string(kForeignNode));
    expected["hir"].insert("Stray/4 under 0");
    EXPECT_EQ(ShapeOf(m_dir + "/demo.db", made.vgbkeyi), expected);
    EXPECT_EQ(ShapeOf(m_dir + "/demo.db", kSource), source);

    // The copy's own keys are new ones: nothing of it shares a key with the source.
    const std::string T = std::to_string(made.vgbkeyi);
    for (const std::string table : {"kyp", "thi", "stl", "tbf", "raf", "ras"})
        EXPECT_EQ(Text("SELECT COUNT(*) FROM " + table + " WHERE " + table + "vgbkeyi = " + T + " AND " + table +
                       "keyi IN (SELECT " + table + "keyi FROM " + table + " WHERE " + table +
                       "vgbkeyi = " + std::to_string(kSource) + ")"),
                  "0")
            << table;
    EXPECT_EQ(Text("SELECT COUNT(*) FROM hir WHERE hirmaskeyi = " + T +
                   " AND hirkeyi IN (SELECT hirkeyi FROM hir "
                   "WHERE hirmaskeyi = " +
                   std::to_string(kSource) + ")"),
              "0");

    // Old to new component-template keys, each once.
    std::vector<int32_t> mapped;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        mapped.push_back(keys.GetValueArr().GetAt(i));
        EXPECT_EQ(keys.GetKeys().GetAt(i), kSource + 10 + i);
    }
    std::vector<int32_t> stored;
    for (const auto &row : QueryRows(m_dir + "/demo.db",
                                     "SELECT DISTINCT kypkeyi FROM kyp WHERE kypvgbkeyi = " + T + " ORDER BY kypkeyi"))
        stored.push_back(std::stoi(row[0]));
    std::sort(mapped.begin(), mapped.end());
    EXPECT_EQ(mapped, stored);
    EXPECT_EQ(stored.size(), 3u);

    // The template row: the new name and cluster, version 1, no lock, the session user as creator,
    // the source as origin; the rest as the source had it.
    const auto row = QueryRows(
        m_dir + "/demo.db", "SELECT vgbbezc, vgbcltkeyi, vgbvnrs, COALESCE(vgbbenc, ''), vgbnlbc, vgbkopi, vgbktykeyi, "
                            "vgbspes, vgbpwii, vgbphei, vgbflgi, vgbdlad IS NOT NULL FROM vgb WHERE vgbkeyi = " +
                                T);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0], (std::vector<std::string>{"Copied flyer", "0", "1", "", "EDITOR", std::to_string(kSource),
                                                std::to_string(kLoadingType), "1", "2100", "2970", "5", "1"}));

    // Each step shows its text with its share of the whole.
    const std::vector<std::string> shown(steps.shown.begin(), steps.shown.end());
    const std::vector<std::string> expectedSteps = {
        "Duplicating basic template data 1",
        "Duplicating basic template data 3",
        "Duplicating basic template data 7",
        "Duplicating variant data 10",
        "Duplicating style sheets 15",
        "Duplicating table formats 20",
        "Duplicating component template hierarchy 25",
        "Duplicating component templates 30",
        "Duplicating component templates 35",
        "Duplicating component templates 45",
        "Duplicating component templates 48",
        "Duplicating component templates 50",
        "Duplicating component templates 53",
        "Duplicating component templates 55",
        "Duplicating placeholder formats 57",
        "Duplicating placeholder formats 60",
        "Duplicating placeholder settings 62",
        "Duplicating element layouts and page layouts 65",
        "Duplicating element layouts and page layouts 70",
        "Duplicating element layouts and page layouts 75",
        "Duplicating element layouts and page layouts 80",
        "Duplicating element layouts and page layouts 82",
        "Duplicating element layouts and page layouts 85",
        "Duplicating element layouts and page layouts 87",
        "Duplicating element layout hierarchy 87",
        "Duplicating element layout hierarchy 90",
    };
    EXPECT_EQ(shown, expectedSteps);
    EXPECT_EQ(steps.GetLevel(), 0);
    // The bar is put in mode 0 once, before its level begins.
    EXPECT_EQ(steps.modes, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
}

// A template with nothing but its row and a definition copies just those; the same copier run
// again starts with empty maps, so the caller's map holds only the last run's pairs.
TEST_F(DocTemplateDuplicateTest, SecondRunStartsWithEmptyMaps) {
    DocTemplateDataSetCopy copier(model);
    ZTKeyValueMap keys;
    vgbKeyObj first, second;
    ASSERT_EQ(Duplicate(copier, kSource, "First copy", 0, keys, first), 0) << log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    ASSERT_EQ(Duplicate(copier, kBare, "Bare copy", 0, keys, second), 0) << log.All();
    EXPECT_EQ(keys.GetCount(), 0);
    ASSERT_NE(second.vgbkeyi, 0);
    ASSERT_NE(second.vgbkeyi, first.vgbkeyi);
    Shape bare = ShapeOf(m_dir + "/demo.db", second.vgbkeyi);
    EXPECT_EQ(bare.at("tvd"), (std::multiset<std::string>{"0/A4"}));
    bare.erase("tvd");
    for (const auto &[table, rows] : bare)
        EXPECT_TRUE(rows.empty()) << table;
    EXPECT_EQ(ShapeOf(m_dir + "/demo.db", second.vgbkeyi), ShapeOf(m_dir + "/demo.db", kBare));
}

// A step that fails late, or a template row that comes back without a key, rolls everything back:
// no template row of the copy and no other row is left, and the out key stays empty.
TEST_F(DocTemplateDuplicateTest, FailureLeavesNoPartOfTheCopy) {
    const std::map<std::string, std::string> before = Totals();
    const struct {
        const char *what;
        std::string setup;
        std::string undo;
        bool keyless;
        int32_t rc; // 0: any failure
    } cases[] = {
        {"the last table cannot be read", "ALTER TABLE ohz RENAME TO ohz_away", "ALTER TABLE ohz_away RENAME TO ohz",
         false, 0},
        {"the template row comes back without a key", "", "", true, VESKNGERR_VGB_COPY_NO_KEY},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.setup.empty())
            Sql(c.setup);
        if (c.keyless) {
            auto *real = MadeManager<VgbMgrImpl>(IVgbMgr::kInterfaceId);
            ASSERT_NE(real, nullptr);
            ASSERT_EQ(domaindoubles::ReplaceManager(factory, IVgbMgr::kInterfaceId,
                                                    new KeylessVgbMgr(real->Registry(), nullptr)),
                      0);
        }
        DocTemplateDataSetCopy copier(model);
        ZTKeyValueMap keys;
        vgbKeyObj made;
        const int32_t rc = Duplicate(copier, kSource, "Half copy", 0, keys, made);
        if (c.rc)
            EXPECT_EQ(rc, c.rc);
        else
            EXPECT_NE(rc, 0);
        EXPECT_EQ(made.vgbkeyi, 0);
        if (!c.undo.empty())
            Sql(c.undo);
        EXPECT_EQ(CopiesNamed("Half copy"), "0");
        EXPECT_EQ(Totals(), before);
    }
}

// A begin the back end refuses (here: a select still open on the session cursor) ends the copy
// with its code before anything is written; nothing is copied outside a transaction.
TEST_F(DocTemplateDuplicateTest, ARefusedBeginCopiesNothing) {
    const std::map<std::string, std::string> before = Totals();
    SQLAccess *cursor = DataBaseMgr(factory).GetSessionSQLAccess();
    ASSERT_NE(cursor, nullptr);
    ASSERT_EQ(cursor->Compile("SELECT vgbkeyi FROM vgb ORDER BY vgbkeyi"), 0);
    ASSERT_EQ(cursor->Execute(), 0);
    ASSERT_EQ(cursor->Fetch(), 0);

    DocTemplateDataSetCopy copier(model);
    ZTKeyValueMap keys;
    vgbKeyObj made;
    EXPECT_EQ(Duplicate(copier, kSource, "Unbracketed copy", 0, keys, made), ZTErr::SQL_RESPENDING);
    EXPECT_EQ(made.vgbkeyi, 0);
    EXPECT_TRUE(cursor->IsAutoCommit());
    EXPECT_EQ(CopiesNamed("Unbracketed copy"), "0");
    EXPECT_EQ(Totals(), before);
}

// Keys are drawn once per old key and class: asking again gives the same new key; a class the
// copy keeps no map for cannot be mapped.
TEST_F(DocTemplateDuplicateTest, MapKeyDrawsOnceAndRefusesUnknownClasses) {
    DocTemplateDataSetCopy copier(model);
    int32_t first = 0, again = 0, other = 0, none = -1;
    ASSERT_EQ(copier.MapKey(stlData::kClassId, 5, first), 0) << log.All();
    ASSERT_EQ(copier.MapKey(stlData::kClassId, 5, again), 0);
    ASSERT_EQ(copier.MapKey(stlData::kClassId, 6, other), 0);
    EXPECT_NE(first, 0);
    EXPECT_EQ(again, first);
    EXPECT_NE(other, first);
    EXPECT_EQ(copier.MapKey(vgbData::kClassId, 5, none), VESKNGERR_KEY_MAPPING);
    EXPECT_EQ(none, 0);
    // Before a run there is no folder map.
    EXPECT_EQ(copier.MapKey(thiData::kClassId, 5, none), VESKNGERR_KEY_MAPPING);
}

// Copying under a new name opens the copy for editing under the session user's lock; without the
// split its component templates stay as copied.
TEST_F(DocTemplateDuplicateTest, CopyTemplateOpensTheCopyForEditing) {
    DocTemplate *copy = reinterpret_cast<DocTemplate *>(1);
    ZTKeyValueMap keys;
    ZTObjArr unmapped;
    ASSERT_EQ(DocTemplateMgr(factory).CopyTemplate(vgbKeyObj(kSource), W("Edited copy"),
                                                   cltKeyObj(templateloading::kCluster), 0, &copy, keys, &unmapped,
                                                   nullptr),
              0)
        << log.All();
    ASSERT_NE(copy, nullptr);
    const int32_t made = copy->GetData().vgbkeyi;
    EXPECT_EQ(templates->FindTemplate(vgbKeyObj(made), 1), copy);
    EXPECT_EQ(demosession::S(copy->GetData().vgbbezc), "Edited copy");
    EXPECT_EQ(copy->GetData().vgbcltkeyi, templateloading::kCluster);
    EXPECT_EQ(copy->GetData().vgbvnrs, 1);
    EXPECT_EQ(LockHolder(made), "EDITOR");
    EXPECT_EQ(LockHolder(kSource), "LAYOUT");
    EXPECT_EQ(keys.GetCount(), 3);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM kyp WHERE kypkvtkeyi = 0 AND kypvgbkeyi = " + std::to_string(made)), "3");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM kyp WHERE kypvgbkeyi = " + std::to_string(made)), "4");
    EXPECT_EQ(templates->ReleaseTemplate(vgbKeyObj(made), 1), 0);
    EXPECT_EQ(LockHolder(made), "");
}

// A copy that fails leaves the out pointer null and loads nothing; a split that fails after the
// load gives back what the load took, so no editing template and no lock stay behind.
TEST_F(DocTemplateDuplicateTest, FailedCopyOrSplitLeavesNothingOpen) {
    const int32_t editedBefore = templates->GetEditedTemplateCount();

    // The stand-in component-template manager cannot split.
    DocTemplate *copy = reinterpret_cast<DocTemplate *>(1);
    ZTKeyValueMap keys;
    EXPECT_EQ(DocTemplateMgr(factory).CopyTemplate(vgbKeyObj(kSource), W("Split copy"), cltKeyObj(0), 1, &copy, keys,
                                                   nullptr, nullptr),
              ZTErr::FUNCTION_NOT_IMPLEMENTED);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(CopiesNamed("Split copy"), "1");
    const int32_t made = std::stoi(Text("SELECT vgbkeyi FROM vgb WHERE vgbbezc = 'Split copy'"));
    EXPECT_EQ(templates->FindTemplate(vgbKeyObj(made), 1), nullptr);
    EXPECT_EQ(LockHolder(made), "");
    EXPECT_EQ(templates->GetEditedTemplateCount(), editedBefore);

    // A source that does not exist copies nothing.
    copy = reinterpret_cast<DocTemplate *>(1);
    loader->loads.clear();
    EXPECT_EQ(DocTemplateMgr(factory).CopyTemplate(vgbKeyObj(kSource + 99), W("Ghost copy"), cltKeyObj(0), 0, &copy,
                                                   keys, nullptr, nullptr),
              VESKNGERR_VGB_NOT_IN_DB);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(CopiesNamed("Ghost copy"), "0");
    EXPECT_TRUE(loader->loads.empty());
}

// With the real component-template manager: the split turns every generic component template of
// the copy that has no variant rows yet into rows for the catalogue type's variant types and marks
// the generic rows deleted in the editing caches; the template's save then removes them.
// Blobs come from the database on their first load, as the copy wrote them.
class StoredBlobs : public domaindoubles::BlobMgr {
public:
    using BlobMgr::BlobMgr;
    int32_t GetBlob(const bloKeyObj &key, int32_t edit, LBlob **out) override {
        bloData row;
        if (ClientBloMgr(context).LoadByKey(key, row) == 0 && row.bloobjkeyi != 0)
            stored[Of(key)] = row.bloblob;
        return BlobMgr::GetBlob(key, edit, out);
    }
};

class DocTemplateSplitCopyTest : public DocTemplateDuplicateTest {
protected:
    DocTemplateSplitCopyTest() { realCompTemplates = true; }
    void SetUp() override {
        DocTemplateDuplicateTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IPlhFormatMgr::kInterfaceId,
                                                new comp_template_variants::PlhFormats(model)),
                  0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, new StoredBlobs(model)), 0);
        // Every component template has its layout.
        for (int32_t key : {kSource + 11, kSource + 12})
            Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(key) +
                ", 1, 0, X'4C41594F5554')");
    }
    int32_t StateOf(int32_t key, int32_t variantType) {
        auto *found =
            dynamic_cast<CompTemplate *>(FindIn(templateloading::kCompTemplates[1], kypKeyObj(key, variantType)));
        return found ? found->GetState() : -1;
    }
};

TEST_F(DocTemplateSplitCopyTest, SplitSpreadsGenericTemplatesOverTheVariantTypes) {
    DocTemplate *copy = nullptr;
    ZTKeyValueMap keys;
    ASSERT_EQ(DocTemplateMgr(factory).CopyTemplate(vgbKeyObj(kSource), W("Split copy"), cltKeyObj(0), 1, &copy, keys,
                                                   nullptr, nullptr),
              0)
        << log.All();
    ASSERT_NE(copy, nullptr);
    const std::string T = std::to_string(copy->GetData().vgbkeyi);
    const std::string N = std::to_string(kNorth), S = std::to_string(templateloading::kSouth);
    std::multiset<std::string> rows;
    for (const auto &row :
         QueryRows(m_dir + "/demo.db", "SELECT kypbezc || '/' || kypkvtkeyi FROM kyp WHERE kypvgbkeyi = " + T))
        rows.insert(row[0]);
    // Box already had a variant row: the load completes it; the generic rows stay until a save.
    EXPECT_EQ(rows, (std::multiset<std::string>{"Box/0", "Box/" + N, "Box/" + S, "Headline/0", "Headline/" + N,
                                                "Headline/" + S, "Loose/0", "Loose/" + N, "Loose/" + S}));
    int32_t headline = 0, loose = 0, box = 0;
    ASSERT_TRUE(keys.Lookup(kSource + 10, box));
    ASSERT_TRUE(keys.Lookup(kSource + 11, headline));
    ASSERT_TRUE(keys.Lookup(kSource + 12, loose));
    for (int32_t key : {box, headline, loose}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(StateOf(key, 0), 4);
        // The variant rows are written at once, so they are cached as stored.
        EXPECT_EQ(StateOf(key, kNorth), 1);
        EXPECT_EQ(StateOf(key, templateloading::kSouth), 1);
    }

    // The template's save removes the generic rows; the copy keeps its lock until it is closed.
    ASSERT_EQ(DocTemplateMgr(factory).SaveTemplate(vgbKeyObj(copy->GetData().vgbkeyi)), 0) << log.All();
    rows.clear();
    for (const auto &row :
         QueryRows(m_dir + "/demo.db", "SELECT kypbezc || '/' || kypkvtkeyi FROM kyp WHERE kypvgbkeyi = " + T))
        rows.insert(row[0]);
    EXPECT_EQ(rows, (std::multiset<std::string>{"Box/" + N, "Box/" + S, "Headline/" + N, "Headline/" + S, "Loose/" + N,
                                                "Loose/" + S}));
    EXPECT_EQ(LockHolder(copy->GetData().vgbkeyi), "EDITOR");
    const int32_t made = copy->GetData().vgbkeyi;
    EXPECT_EQ(templates->ReleaseTemplate(vgbKeyObj(made), 1), 0);
    EXPECT_EQ(LockHolder(made), "");
}

} // namespace doc_template_duplicate_test
