// The printing plant of a project variant, the font list and the field types of article types on
// the stand-in database.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/atyData.h"
#include "datamodel/druData.h"
#include "datamodel/fazData.h"
#include "datamodel/fntData.h"
#include "datamodel/ftyData.h"
#include "datamodel/kavData.h"
#include "datamodel/kdrData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vdzData.h"
#include "managers/sql/SimpleDruMgr.h"
#include "managers/sql/SimpleFazMgr.h"
#include "managers/sql/SimpleFntMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace printing_fonts_fields_test {

// Each character is cut down to one byte, which keeps ASCII intact and nothing beyond it. Font
// names with other characters could not be compared this way.
std::vector<std::string> Texts(const ZTWStrArr &texts) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < texts.GetCount(); ++i) {
        std::string text;
        for (int32_t j = 0; j < texts.GetAt(i).GetLength(); ++j)
            text.push_back(static_cast<char>(texts.GetAt(i).GetText()[j]));
        out.push_back(text);
    }
    return out;
}

using PrintingFontsFieldsTest = sqlclasses_db::SqlClassesDatabase;

// The path runs from variant 7 through the vdz row to kdr row 20 and from there to plant 3. If one
// link is absent, no plant is found.
TEST_F(PrintingFontsFieldsTest, ThePrintingPlantOfAVariantComesThroughItsNumberingRow) {
    druData plant;
    plant.drukeyi = 3;
    plant.drubezc = ZTWString(u"North press");
    Put(plant);
    kdrData link;
    link.kdrkeyi = 20;
    link.kdrkatkeyi = 4;
    // The plant hangs on the kdr row; the numbering row below knows just the key 20 of that row.
    link.kdrdrukeyi = 3;
    Put(link);
    vdzData numbering;
    numbering.vdzkavkeyi = 7;
    numbering.vdzkdrkeyi = 20;
    Put(numbering);

    SimpleDruMgr mgr(cursor.get(), nullptr);
    druData row;
    ASSERT_EQ(mgr.LoadByKav(kavKeyObj(7), row), 0) << m_log.All();
    EXPECT_EQ(row.drukeyi, 3);
    EXPECT_EQ(row.drubezc, ZTWString(u"North press"));
    // A variant without numbering row, and variant 0: no plant and no error.
    for (int32_t variant : {8, 0}) {
        // The 99 stands for an old value: the 0 expected afterwards proves that the load cleared
        // the row and did not merely leave it alone.
        row.drukeyi = 99;
        ASSERT_EQ(mgr.LoadByKav(kavKeyObj(variant), row), 0) << variant;
        EXPECT_EQ(row.drukeyi, 0) << variant;
    }
    // An unknown plant key also gives 0 with an empty row. Callers have to look at drukeyi to
    // learn whether a plant was found.
    ASSERT_EQ(mgr.LoadByKey(druKeyObj(4), row), 0);
    EXPECT_EQ(row.drukeyi, 0);
}

// The fonts with fntsons 1 and 2 are delivered; 0 and NULL both keep a font out of the lists.
TEST_F(PrintingFontsFieldsTest, OnlyListedFontsComeInTwoParallelLists) {
    Sql("INSERT INTO fnt (fntpsnc, fntwfnc, fntsons) VALUES ('Helvetica-Bold', 'Arial Bold', 1)");
    // This font has no Windows name. It must still take a place in the Windows list, as an empty
    // text, or the names after it would no longer match their PostScript names by index.
    Sql("INSERT INTO fnt (fntpsnc, fntwfnc, fntsons) VALUES ('Times-Roman', '', 2)");
    Sql("INSERT INTO fnt (fntpsnc, fntwfnc, fntsons) VALUES ('Courier', 'Courier New', 0)");
    Sql("INSERT INTO fnt (fntpsnc, fntwfnc, fntsons) VALUES ('Symbol', 'Symbol', NULL)");
    SimpleFntMgr mgr(cursor.get(), nullptr);
    ZTWStrArr windows, postscript;
    // The Windows names come first in the arguments and the PostScript names second. Both are
    // string arrays, so the compiler does not notice a swap.
    ASSERT_EQ(mgr.LoadFontNames(windows, postscript), 0) << m_log.All();
    EXPECT_EQ(Texts(postscript), (std::vector<std::string>{"Helvetica-Bold", "Times-Roman"}));
    EXPECT_EQ(Texts(windows), (std::vector<std::string>{"Arial Bold", ""}));
}

TEST_F(PrintingFontsFieldsTest, FieldTypesOfArticleTypes) {
    for (int32_t type : {11, 12}) {
        atyData aty;
        aty.atykeyi = type;
        // Article type 11 belongs to project type 3 and article type 12 to project type 5, so the
        // load by project type has something to leave out.
        aty.atyktykeyi = type == 11 ? 3 : 5;
        aty.atybezc = ZTWString(u"type");
        Put(aty);
    }
    SimpleFazMgr mgr(cursor.get(), nullptr);
    struct Case {
        int32_t aty, fty, code;
    };
    // With both keys 0 the missing article type is reported, so it is tested before the field
    // type. Three cases pass and give the pairs 11/40, 11/41 and 12/40.
    for (const Case &c : {Case{0, 0, VESKNGERR_ATY_NOT_IN_DB}, Case{11, 0, VESKNGERR_FTY_NOT_IN_DB}, Case{11, 40, 0},
                          Case{11, 41, 0}, Case{12, 40, 0}}) {
        fazData row;
        row.fazatykeyi = c.aty;
        row.fazftykeyi = c.fty;
        EXPECT_EQ(mgr.InsertChecked(row), c.code) << c.aty << "/" << c.fty << m_log.All();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faz"), 3);
    ZTObjArr rows;
    // Project type 3 reaches article type 11 alone, with its field types 40 and 41. Field type 40
    // below also gives two rows, but from the article types 11 and 12.
    ASSERT_EQ(mgr.LoadByKty(ktyKeyObj(3), rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(mgr.LoadByFty(ftyKeyObj(40), rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(mgr.LoadByAty(atyKeyObj(12), rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<const fazData *>(rows.GetAt(0))->fazftykeyi, 40);
    // The rows of the last load are the ones deleted, here just 12/40, so two of the three remain.
    ASSERT_EQ(mgr.DeleteMany(rows), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faz"), 2);
}

} // namespace printing_fonts_fields_test
