// The generated attribute rows against the tables of the format: the operation of each slot, its
// element, its owner, the model ids it carries and the element class that reads it.
#include "base/io/xml/IZTXmlElement.h"
#include "interchange/ztxp/frame/XpXMLBoolAttr.h"
#include "interchange/ztxp/frame/XpXMLDoubleAttr.h"
#include "interchange/ztxp/frame/XpXMLLongAttr.h"
#include "interchange/ztxp/frame/XpXMLNameAttr.h"
#include "interchange/ztxp/frame/XpXMLShortAttr.h"
#include "interchange/ztxp/story/XpStoryAttrRows.h"
#include "interchange/ztxp/story/XpXMLCFace.h"
#include "interchange/ztxp/story/XpXMLCTrap.h"
#include "interchange/ztxp/story/XpXMLLanguage.h"
#include "interchange/ztxp/story/XpXMLPDropCap.h"
#include "interchange/ztxp/story/XpXMLPKeepTgt.h"
#include "interchange/ztxp/story/XpXMLPLeading.h"
#include "interchange/ztxp/story/XpXMLParaRule.h"
#include "interchange/ztxp/story/XpXMLTabulation.h"
#include "interchange/ztxp/testing/XpRecordingStoryDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace XpStoryAttrTableTest {

// One expected row. The reader is held by reference because a type_info cannot be copied; the
// objects typeid refers to last until the program ends. The order of the ids counts, since they
// are compared as a list.
struct Pair {
    int32_t slot;
    const char *op;
    const char *local;
    int32_t owner;
    std::vector<int32_t> ids;
    const std::type_info &reader;
};

// As the driver interface, the story vocabulary and the child table list them.
const Pair kPairs[] = {
    {11, "CharFont", "cfont", 1, {1}, typeid(XpXMLNameAttr)},
    {13, "CharFace", "cface", 1, {2}, typeid(XpXMLCFace)},
    {15, "CharColor", "cclr", 1, {5}, typeid(XpXMLNameAttr)},
    {17, "CharColorTint", "cclrtint", 1, {7}, typeid(XpXMLDoubleAttr)},
    {19, "CharColorOpacity", "cclropacity", 1, {25}, typeid(XpXMLDoubleAttr)},
    {21, "CharColorBlendMode", "cclrblendmode", 1, {29}, typeid(XpXMLShortAttr)},
    {23, "CharSending", "csending", 1, {14}, typeid(XpXMLBoolAttr)},
    {25, "CharTrap", "ctrap", 1, {6, 12}, typeid(XpXMLCTrap)},
    {27, "CharTwobRun", "ctwobrun", 1, {30}, typeid(XpXMLBoolAttr)},
    {29, "CharRtoL", "crtol", 1, {15}, typeid(XpXMLBoolAttr)},
    {31, "CharContx", "ccontx", 1, {16}, typeid(XpXMLBoolAttr)},
    {33, "CharCancSend", "ccancsend", 1, {22}, typeid(XpXMLShortAttr)},
    {35, "CharProport", "cproport", 1, {23}, typeid(XpXMLShortAttr)},
    {37, "CharGlyphShape", "cglyphshape", 1, {24}, typeid(XpXMLShortAttr)},
    {39, "CharSize", "csize", 1, {3}, typeid(XpXMLDoubleAttr)},
    {41, "CharHScale", "chscale", 1, {4}, typeid(XpXMLDoubleAttr)},
    {43, "CharVerts", "cverts", 1, {13}, typeid(XpXMLDoubleAttr)},
    {45, "CharKern", "ckern", 1, {8}, typeid(XpXMLDoubleAttr)},
    {47, "CharTrack", "ctrack", 1, {9}, typeid(XpXMLDoubleAttr)},
    {49, "CharBaselineShift", "cbshift", 1, {10}, typeid(XpXMLDoubleAttr)},
    {51, "CharLanguage", "clang", 1, {26}, typeid(XpXMLLanguage)},
    {53, "CharFsId", "cfsid", 1, {18}, typeid(XpXMLShortAttr)},
    {55, "CharFsSize", "cfssize", 1, {17}, typeid(XpXMLDoubleAttr)},
    {57, "CharLigatures", "clig", 1, {28}, typeid(XpXMLShortAttr)},
    {59, "ParaLeftIndent", "plefti", 2, {26}, typeid(XpXMLDoubleAttr)},
    {61, "ParaFirstLineIndent", "pfirstli", 2, {27}, typeid(XpXMLDoubleAttr)},
    {63, "ParaRightIndent", "prighti", 2, {28}, typeid(XpXMLDoubleAttr)},
    {65, "ParaLeading", "plead", 2, {29, 3}, typeid(XpXMLPLeading)},
    {67, "ParaSpaceAfter", "pspacea", 2, {30}, typeid(XpXMLDoubleAttr)},
    {69, "ParaSpaceBefore", "pspaceb", 2, {31}, typeid(XpXMLDoubleAttr)},
    {71, "ParaGAlign", "pgalign", 2, {2}, typeid(XpXMLBoolAttr)},
    {73, "ParaGridType", "pgridtype", 2, {64}, typeid(XpXMLLongAttr)},
    {75, "ParaGridLevel", "pgridlevel", 2, {65}, typeid(XpXMLLongAttr)},
    {77, "ParaLanguage", "plang", 2, {25}, typeid(XpXMLLanguage)},
    {79, "ParaBnRestart", "pbnrestart", 2, {62}, typeid(XpXMLBoolAttr)},
    {81, "ParaCAlign", "pcalign", 2, {17}, typeid(XpXMLShortAttr)},
    {83, "ParaJust", "pjust", 2, {18}, typeid(XpXMLShortAttr)},
    {85, "ParaHandJ", "phandj", 2, {24}, typeid(XpXMLNameAttr)},
    {87, "ParaScript", "pscript", 2, {63}, typeid(XpXMLShortAttr)},
    {89, "ParaHangInd", "phangind", 2, {56}, typeid(XpXMLDoubleAttr)},
    {91, "ParaRuleAbove", "prulea", 2, {6, 32, 33, 34, 35, 58, 60, 36, 37, 38, 8, 10}, typeid(XpXMLParaRule)},
    {93, "ParaRuleBelow", "pruleb", 2, {7, 39, 40, 41, 42, 59, 61, 43, 44, 45, 9, 11}, typeid(XpXMLParaRule)},
    {95, "ParaKeepWith", "pkwith", 2, {1}, typeid(XpXMLBoolAttr)},
    {97, "ParaKeepTogether", "pktog", 2, {5, 21, 22}, typeid(XpXMLPKeepTgt)},
    {99, "ParaDropCap", "pdropcap", 2, {20, 19}, typeid(XpXMLPDropCap)},
    {101, "ParaTabs", "ptabr", 2, {54}, typeid(XpXMLTabulation)},
};

TEST(XpStoryAttrRows, MatchTheTablesOfTheFormat) {
    int32_t count = 0;
    const XpStoryAttrRow *rows = XpGetStoryAttrRows(count);
    // Has to be fatal, because the loop indexes kPairs by the row count. The table above holds 46
    // entries, with odd slots from 11 to 101, and a new row needs an entry at the same position.
    ASSERT_EQ(count, 46);
    for (int32_t i = 0; i < count; ++i) {
        const Pair &pair = kPairs[i];
        const XpStoryAttrRow &row = rows[i];
        // Rows are compared by position, so moving a row fails here even if its content is right.
        EXPECT_EQ(row.slot, pair.slot);
        EXPECT_STREQ(row.local, pair.local);
        EXPECT_EQ(row.owner, pair.owner) << pair.local;
        // Building a vector from the row's pointer and count checks number, values and order
        // together. The ctrap row, for example, must give exactly 6 and then 12.
        EXPECT_EQ(std::vector<int32_t>(row.ids, row.ids + row.idCount), pair.ids) << pair.local;
        // The End the row calls is its pair's.
        XpRecordingStoryDriver driver;
        // The driver is new on each pass, so its record holds this one call alone. For the first
        // row it must read EndCharFont followed by empty brackets.
        ASSERT_EQ(row.end(driver), 0);
        EXPECT_EQ(driver.Joined(), std::string("End") + pair.op + "()");
        // The element that reads it.
        IZTXmlElement *element = row.make(ZTWString(u"ztxp:x"), nullptr, nullptr);
        ASSERT_NE(element, nullptr);
        // Dereferencing gives the type of the object itself and not of the interface. The match is
        // exact, so a class derived from the expected reader would fail.
        EXPECT_TRUE(typeid(*element) == pair.reader) << pair.local;
        delete element;
        // Compares addresses: the lookup must return the table's own row, not an equal copy.
        EXPECT_EQ(XpFindStoryAttrRow(ZTString(pair.local)), &row);
        // Each id of a row with several must lead back to that row. The owner is part of the key
        // because ids repeat: 26 is clang for owner 1 and plefti for owner 2.
        for (int32_t id : pair.ids)
            EXPECT_EQ(XpFindStoryAttrRowById(pair.owner, id), &row) << pair.local << " " << id;
    }
    // Id 4 of owner 2 is in no row's list, yet the lookup must answer with the pktog row, whose
    // own ids are 5, 21 and 22. A search through the lists alone would miss it.
    EXPECT_EQ(XpFindStoryAttrRowById(2, 4), XpFindStoryAttrRow(ZTString("pktog")));
    // The style runs' own ids belong to no attribute pair.
    EXPECT_EQ(XpFindStoryAttrRowById(1, 20), nullptr);
    // Unknown ids and names give null, so callers have to test the result. Number 20 shows the
    // role of the owner again: it has no row for owner 1 but belongs to pdropcap for owner 2.
    EXPECT_EQ(XpFindStoryAttrRowById(2, 55), nullptr);
    EXPECT_EQ(XpFindStoryAttrRow(ZTString("pstyle")), nullptr);
}

} // namespace XpStoryAttrTableTest
