// The document-template loader on the demo database: the whole graph of a template, every table
// group in its place; style rows completed per variant type when the template asks for it (from
// the main type's row, else the smallest type's); templates that ask for nothing write nothing;
// a template or catalogue type that is not stored fails the load with nothing delivered.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/hirData.h"
#include "datamodel/kvtData.h"
#include "datamodel/katData.h"
#include "datamodel/stlData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/lifecycle/LoadDocTemplateMgrImpl.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace load_doc_template_test {

constexpr int32_t kTools = 14600201;
constexpr int32_t kNoMainType = 14600202;
constexpr int32_t kSpecialOnly = 14600203;
constexpr int32_t kAsksNothing = 14600204;
constexpr int32_t kTypeLost = 14600205;

ZTObjArr Keys(std::initializer_list<int32_t> templates) {
    ZTObjArr out;
    for (int32_t key : templates)
        out.Add(vgbKeyObj(key));
    return out;
}

// The tables of the rows, each run of one table once, and how many rows each table gave.
std::vector<std::string> Runs(const ZTObjArr &rows, std::map<std::string, int> &counts) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const ZTDataSet2 *>(rows.GetAt(i));
        const std::string table = row ? row->TableName() : "?";
        ++counts[table];
        if (out.empty() || out.back() != table)
            out.push_back(table);
    }
    return out;
}

class LoadDocTemplateTest : public demosession::EditorSession {
protected:
    int32_t Load(const ZTObjArr &keys, ZTObjArr &rows) {
        return LoadObjectMgr(ObjectModel(), objectlifecycle::kLoadDocTemplate).LoadObjects(keys, rows);
    }
    // "key/variant type:name" of the stored styles of a template, ordered.
    std::string Styles(int32_t docTemplate) {
        return Text("SELECT GROUP_CONCAT(k, ' ') FROM (SELECT (stlkeyi % 1000) || '/' || (stlkvtkeyi % 100) || ':' "
                    "|| stlbezc AS k FROM stl WHERE stlvgbkeyi = " +
                    std::to_string(docTemplate) + " ORDER BY stlkeyi, stlkvtkeyi)");
    }
};

TEST_F(LoadDocTemplateTest, WholeGraphInItsOrderWithTheStylesCompleted) {
    ASSERT_NE(MadeManager<LoadDocTemplateMgrImpl>(objectlifecycle::kLoadDocTemplate), nullptr);
    ZTObjArr keys = Keys({kTools});
    keys.InsertAt(0, katKeyObj(1)); // skipped
    ZTObjArr rows;
    ASSERT_EQ(Load(keys, rows), 0) << log.All();

    std::map<std::string, int> counts;
    EXPECT_EQ(Runs(rows, counts),
              (std::vector<std::string>{"vgb", "blo", "tvd", "thi", "kyp", "tcz", "pvg", "raf", "rkp", "rkr", "roz",
                                        "hir", "ohz", "hir", "ohz", "stl", "ras", "rfp", "plf"}));
    EXPECT_EQ(counts["thi"], 2) << "all levels of the folder tree";
    EXPECT_EQ(counts["hir"], 2) << "detail types 4 and 10 only";
    EXPECT_EQ(counts["plf"], 2) << "of the component template and of the template";
    EXPECT_EQ(counts["stl"], 4 + 3) << "stored and inserted";
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *tree = dynamic_cast<const hirData *>(rows.GetAt(i))) {
            EXPECT_NE(tree->hirkeyi, 14600293);
        }

    // A gets 07 from its row of the main type 09; B gets 05 and 07 from its only row; C is
    // special and not asked for.
    EXPECT_EQ(Styles(kTools), "211/5:A five 211/7:A nine 211/9:A nine 212/5:B nine 212/7:B nine 212/9:B nine "
                              "213/5:C five");
    // The inserted rows come last of the styles, moved over like every group: last inserted first.
    std::vector<std::string> inserted;
    for (int32_t i = rows.GetCount() - 1; i >= 0; --i)
        if (const auto *style = dynamic_cast<const stlData *>(rows.GetAt(i)); style && inserted.size() < 3)
            inserted.insert(inserted.begin(),
                            std::to_string(style->stlkeyi % 1000) + "/" + std::to_string(style->stlkvtkeyi % 100));
    EXPECT_EQ(inserted, (std::vector<std::string>{"212/7", "212/5", "211/7"}));

    // Loaded again, the graph is complete: nothing more is written.
    ASSERT_EQ(Load(Keys({kTools}), rows), 0) << log.All();
    EXPECT_EQ(std::stoi(Text("SELECT COUNT(*) FROM stl WHERE stlvgbkeyi = " + std::to_string(kTools))), 7);
}

TEST_F(LoadDocTemplateTest, WithoutMainTypeTheSmallestVariantTypeIsTheSource) {
    ZTObjArr rows;
    ASSERT_EQ(Load(Keys({kNoMainType}), rows), 0) << log.All();
    EXPECT_EQ(Styles(kNoMainType), "221/15:A five 221/17:A five 221/19:A nine");
}

TEST_F(LoadDocTemplateTest, TemplatesNotAskingForPlainStylesWriteNothing) {
    const std::string before = Text("SELECT COUNT(*) FROM stl");
    ZTObjArr rows;
    // The catalogue type of the second is not stored: it is not read either.
    ASSERT_EQ(Load(Keys({kSpecialOnly, kAsksNothing}), rows), 0) << log.All();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM stl"), before);
    std::map<std::string, int> counts;
    Runs(rows, counts);
    EXPECT_EQ(counts["vgb"], 2);
    EXPECT_EQ(counts["stl"], 2);
}

TEST_F(LoadDocTemplateTest, AMissingTemplateOrCatalogueTypeDeliversNothing) {
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(vgbData()), 0);
    EXPECT_EQ(Load(Keys({kTools, 14600299}), rows), VESKNGERR_VGB_NOT_IN_DB);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(Load(Keys({kTypeLost}), rows), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM stl WHERE stlvgbkeyi = " + std::to_string(kTypeLost)), "1");
}

TEST_F(LoadDocTemplateTest, ARefusedStyleInsertLeavesNoneOfTheTemplatesNewStyles) {
    Sql("CREATE TRIGGER refuse_b7 BEFORE INSERT ON stl WHEN NEW.stlkeyi = 14600212 AND NEW.stlkvtkeyi = 14600307 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::string before = Styles(kTools);
    ZTObjArr rows;
    EXPECT_NE(Load(Keys({kTools}), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(Styles(kTools), before) << "the rows inserted before the refused one are gone too";

    ZTObjArr styles, variantTypes, out;
    stlData b;
    b.stlkeyi = 14600212;
    b.stlkvtkeyi = 14600309;
    b.stlvgbkeyi = kTools;
    ASSERT_EQ(styles.Add(b), 0);
    for (int32_t type : {14600305, 14600307})
        ASSERT_EQ(variantTypes.Add(kvtKeyObj(type)), 0);
    auto *loader = MadeManager<LoadDocTemplateMgrImpl>(objectlifecycle::kLoadDocTemplate);
    ASSERT_NE(loader, nullptr);
    EXPECT_NE(loader->CompleteStyleVariants(styles, variantTypes, kvtKeyObj(14600309), 1, 0, out), 0);
    EXPECT_EQ(out.GetCount(), 0) << "nothing reported as inserted";
    EXPECT_EQ(Styles(kTools), before);
}

TEST_F(LoadDocTemplateTest, RowsComeFromTheDatabaseNotFromTheRowCache) {
    vgbData cached;
    ASSERT_EQ(ClientVgbMgr(ObjectModel()).LoadByKey(vgbKeyObj(kAsksNothing), cached), 0) << log.All();
    Sql("UPDATE vgb SET vgbbezc = 'renamed' WHERE vgbkeyi = " + std::to_string(kAsksNothing));
    ZTObjArr rows;
    ASSERT_EQ(Load(Keys({kAsksNothing}), rows), 0) << log.All();
    ASSERT_GT(rows.GetCount(), 0);
    const auto *loaded = dynamic_cast<const vgbData *>(rows.GetAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->vgbbezc == ZTWString(u"renamed"));
}

} // namespace load_doc_template_test
