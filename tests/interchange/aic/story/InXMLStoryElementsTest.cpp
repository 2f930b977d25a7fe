// The story's attribute elements, checked against a list written out element by element (not
// taken from the operation table): each element reads into its own operation, its end name into
// its own end operation, a second writer writes the same bytes, and only the character
// attributes take part in the two-writer capture.
#include "interchange/aic/story/InXMLStoryElements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AicStoryTestSupport.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "platform/sys/Memory.h"

namespace inxml_story_elements_test {

using aicstorytest::StoryText;
using aicstorytest::TextOut;
using testsupport::W;
using Lines = std::vector<std::string>;

// The writer's own envelope, so that a re-write can be compared byte for byte.
const std::u16string kOpen =
    u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
    u"<aic:document name=\"IxStory\" ver=\"3.0\" page=\"0\" xmlns:aic=\"urn:vesk:aic\">"
    u"<aic:story xml:space=\"preserve\" track=\"0\" dFont=\"Times New Roman\" optalign=\"0\" optsize=\"40280000 0\">";
// Closes the two elements that kOpen leaves open, so any text placed between the two constants is
// the content of aic:story.
const std::u16string kClose = u"</aic:story></aic:document>";

// Where the element goes in the two-writer mode.
enum Group {
    Carried,    // a character attribute: opening fragment, its end in the closing one
    NotCarried, // character, but main writer only
    MainOnly,   // the paragraph style: main writer only, no two-writer rule at all
    Paragraph,  // never in a fragment
};

// One expected element, spelled exactly as the writer spells it, since the same text serves as
// input for the readers and as expected output of the writers. Several tests below walk the whole
// list, so a new attribute needs one row here and new totals in TheListHoldsEveryAttributeOnce.
struct Row {
    const char16_t *name; // the element without "aic:", which is also its end name
    const char16_t *element;
    // The line the recording driver keeps for this element. It can differ in spelling from the
    // attribute: val="2.50" is recorded as 2.5, the tint 40590000 0 as 100, and iaxis="1" in
    // aic:cface as 0.
    const char *call;
    // Decides what OnlyCarriedAttributesReachTheFragments expects and gives the paragraph count;
    // the tests that read and write in normal mode do not look at it.
    Group group;
    // False for pstyle and cstyle alone: their names in an aic:endattr call nothing, as
    // ValueTextsAndMissingAttributes shows.
    bool hasEnd;
};

// Every attribute element of a story: 79 character elements, then 66 paragraph elements.
const Row kRows[] = {
    {u"pstyle", u"<aic:pstyle name=\"P &amp; Q\"/>", "SetPstyle \"P & Q\"", MainOnly, false},
    {u"cstyle", u"<aic:cstyle name=\"Em\"/>", "SetCstyle \"Em\"", Carried, false},
    {u"cfont", u"<aic:cfont fontname=\"Arial\" face=\"Bold\"/>", "SetCfont \"Arial\" \"Bold\"", Carried, true},
    {u"cface", u"<aic:cface fontname=\"Bold\" iaxis=\"1\" naxe=\"3\"/>", "SetCface \"Bold\" 0 3", Carried, true},
    {u"cclr", u"<aic:cclr><aic:tint name=\"N\" tint=\"40590000 0\"/></aic:cclr>", "SetCclr \"N\" 100", Carried, true},
    {u"csize", u"<aic:csize val=\"2.50\"/>", "SetCsize 2.5", Carried, true},
    {u"clead", u"<aic:clead val=\"2.50\"/>", "SetClead 2.5", Carried, true},
    {u"ctrack", u"<aic:ctrack val=\"2.50\"/>", "SetCtrack 2.5", Carried, true},
    {u"cverts", u"<aic:cverts val=\"2.50\"/>", "SetCverts 2.5", Carried, true},
    {u"chscale", u"<aic:chscale val=\"2.50\"/>", "SetChscale 2.5", Carried, true},
    {u"cskew", u"<aic:cskew val=\"2.50\"/>", "SetCskew 2.5", Carried, true},
    {u"cautopk", u"<aic:cautopk val=\"-7\"/>", "SetCautopk -7", Carried, true},
    {u"cilgs", u"<aic:cilgs val=\"2.50\"/>", "SetCilgs 2.5", NotCarried, true},
    {u"ckern", u"<aic:ckern val=\"2.50\"/>", "SetCkern 2.5", Carried, true},
    {u"ccase", u"<aic:ccase val=\"-7\"/>", "SetCcase -7", Carried, true},
    {u"cpos", u"<aic:cpos val=\"-7\"/>", "SetCpos -7", Carried, true},
    {u"cund", u"<aic:cund val=\"-7\"/>", "SetCund -7", Carried, true},
    {u"cspecg", u"<aic:cspecg id=\"-5\" name=\"g\"/>", "SetCspecg -5 \"g\"", Carried, true},
    {u"csthru", u"<aic:csthru val=\"-2\"/>", "SetCsthru -2", Carried, true},
    {u"clang", u"<aic:clang lang=\"de\"/>", "SetClang \"de\"", Carried, true},
    {u"cnbrk", u"<aic:cnbrk val=\"-2\"/>", "SetCnbrk -2", Carried, true},
    {u"cotffrac", u"<aic:cotffrac val=\"-2\"/>", "SetCotffrac -2", Carried, true},
    {u"cotfdlig", u"<aic:cotfdlig val=\"-2\"/>", "SetCotfdlig -2", Carried, true},
    {u"cotford", u"<aic:cotford val=\"-2\"/>", "SetCotford -2", Carried, true},
    {u"cotfswa", u"<aic:cotfswa val=\"-2\"/>", "SetCotfswa -2", Carried, true},
    {u"cotftia", u"<aic:cotftia val=\"-2\"/>", "SetCotftia -2", Carried, true},
    {u"cotfsta", u"<aic:cotfsta val=\"-2\"/>", "SetCotfsta -2", Carried, true},
    {u"cleadmod", u"<aic:cleadmod val=\"-7\"/>", "SetCleadmod -7", Carried, true},
    {u"clig", u"<aic:clig val=\"-2\"/>", "SetClig -2", Carried, true},
    {u"cotfca", u"<aic:cotfca val=\"-2\"/>", "SetCotfca -2", Carried, true},
    {u"cotfri", u"<aic:cotfri val=\"-2\"/>", "SetCotfri -2", Carried, true},
    {u"cotfuhvk", u"<aic:cotfuhvk val=\"-2\"/>", "SetCotfuhvk -2", Carried, true},
    {u"cotfupm", u"<aic:cotfupm val=\"-2\"/>", "SetCotfupm -2", Carried, true},
    {u"cfigs", u"<aic:cfigs val=\"-7\"/>", "SetCfigs -7", Carried, true},
    {u"cop", u"<aic:cop val=\"-2\"/>", "SetCop -2", Carried, true},
    {u"cnextxc", u"<aic:cnextxc val=\"-7\"/>", "SetCnextxc -7", Carried, true},
    {u"ntype", u"<aic:ntype val=\"-7\"/>", "SetNtype -7", Carried, true},
    {u"csop", u"<aic:csop val=\"-2\"/>", "SetCsop -2", Carried, true},
    {u"caglyph", u"<aic:caglyph val=\"-7\"/>", "SetCaglyph -7", Carried, true},
    {u"cclrtint", u"<aic:cclrtint val=\"2.50\"/>", "SetCclrtint 2.5", Carried, true},
    {u"cforcevg", u"<aic:cforcevg val=\"-2\"/>", "SetCforcevg -2", Carried, true},
    {u"cstint", u"<aic:cstint val=\"2.50\"/>", "SetCstint 2.5", Carried, true},
    {u"cbshift", u"<aic:cbshift val=\"2.50\"/>", "SetCbshift 2.5", Carried, true},
    {u"cgradang", u"<aic:cgradang val=\"2.50\"/>", "SetCgradang 2.5", Carried, true},
    {u"cgradcent", u"<aic:cgradcent val=\"2.50\"/>", "SetCgradcent 2.5", Carried, true},
    {u"cgradlen", u"<aic:cgradlen val=\"2.50\"/>", "SetCgradlen 2.5", Carried, true},
    {u"chang", u"<aic:chang val=\"-7\"/>", "SetChang -7", Carried, true},
    {u"chla", u"<aic:chla val=\"2.50\"/>", "SetChla 2.5", Carried, true},
    {u"chll", u"<aic:chll val=\"2.50\"/>", "SetChll 2.5", Carried, true},
    {u"csgradang", u"<aic:csgradang val=\"2.50\"/>", "SetCsgradang 2.5", Carried, true},
    {u"csgradcent", u"<aic:csgradcent val=\"2.50\"/>", "SetCsgradcent 2.5", Carried, true},
    {u"csgradlen", u"<aic:csgradlen val=\"2.50\"/>", "SetCsgradlen 2.5", Carried, true},
    {u"cstrhla", u"<aic:cstrhla val=\"2.50\"/>", "SetCstrhla 2.5", Carried, true},
    {u"cstrhll", u"<aic:cstrhll val=\"2.50\"/>", "SetCstrhll 2.5", Carried, true},
    {u"cstralign", u"<aic:cstralign val=\"-7\"/>", "SetCstralign -7", Carried, true},
    {u"crot", u"<aic:crot val=\"2.50\"/>", "SetCrot 2.5", Carried, true},
    {u"cstrokeclr", u"<aic:cstrokeclr><aic:tint name=\"N\" tint=\"40590000 0\"/></aic:cstrokeclr>",
     "SetCstrokeclr \"N\" 100", Carried, true},
    {u"csweight", u"<aic:csweight val=\"2.50\"/>", "SetCsweight 2.5", Carried, true},
    {u"tacjkgt", u"<aic:tacjkgt val=\"-2\"/>", "SetTacjkgt -2", Carried, true},
    {u"taimecm", u"<aic:taimecm val=\"-7\"/>", "SetTaimecm -7", Carried, true},
    {u"taselh", u"<aic:taselh val=\"-2\"/>", "SetTaselh -2", Carried, true},
    {u"tcstsc", u"<aic:tcstsc><aic:tint name=\"N\" tint=\"40590000 0\"/></aic:tcstsc>", "SetTcstsc \"N\" 100", Carried,
     true},
    {u"tcstgc", u"<aic:tcstgc><aic:tint name=\"N\" tint=\"40590000 0\"/></aic:tcstgc>", "SetTcstgc \"N\" 100", Carried,
     true},
    {u"tcstgo", u"<aic:tcstgo val=\"-2\"/>", "SetTcstgo -2", Carried, true},
    {u"tcstgt", u"<aic:tcstgt val=\"2.50\"/>", "SetTcstgt 2.5", Carried, true},
    {u"tcstof", u"<aic:tcstof val=\"2.50\"/>", "SetTcstof 2.5", Carried, true},
    {u"tcstov", u"<aic:tcstov val=\"-2\"/>", "SetTcstov -2", Carried, true},
    {u"tcstti", u"<aic:tcstti val=\"2.50\"/>", "SetTcstti 2.5", Carried, true},
    {u"tcstty", u"<aic:tcstty val=\"-7\"/>", "SetTcstty -7", Carried, true},
    {u"tcstwo", u"<aic:tcstwo val=\"2.50\"/>", "SetTcstwo 2.5", Carried, true},
    {u"tcuc", u"<aic:tcuc><aic:tint name=\"N\" tint=\"40590000 0\"/></aic:tcuc>", "SetTcuc \"N\" 100", Carried, true},
    {u"tcugc", u"<aic:tcugc><aic:tint name=\"N\" tint=\"40590000 0\"/></aic:tcugc>", "SetTcugc \"N\" 100", Carried,
     true},
    {u"tcugo", u"<aic:tcugo val=\"-2\"/>", "SetTcugo -2", Carried, true},
    {u"tcugt", u"<aic:tcugt val=\"2.50\"/>", "SetTcugt 2.5", Carried, true},
    {u"tcuof", u"<aic:tcuof val=\"2.50\"/>", "SetTcuof 2.5", Carried, true},
    {u"tcuov", u"<aic:tcuov val=\"-2\"/>", "SetTcuov -2", Carried, true},
    {u"tcuti", u"<aic:tcuti val=\"2.50\"/>", "SetTcuti 2.5", Carried, true},
    {u"tcuty", u"<aic:tcuty val=\"-7\"/>", "SetTcuty -7", Carried, true},
    {u"tcuwo", u"<aic:tcuwo val=\"2.50\"/>", "SetTcuwo 2.5", Carried, true},
    {u"pautolp", u"<aic:pautolp val=\"2.50\"/>", "SetPautolp 2.5", Paragraph, true},
    {u"pbrkb", u"<aic:pbrkb val=\"-7\"/>", "SetPbrkb -7", Paragraph, true},
    {u"pcomp", u"<aic:pcomp val=\"-7\"/>", "SetPcomp -7", Paragraph, true},
    {u"pdcchars", u"<aic:pdcchars val=\"-2\"/>", "SetPdcchars -2", Paragraph, true},
    {u"pdclines", u"<aic:pdclines val=\"-2\"/>", "SetPdclines -2", Paragraph, true},
    {u"pdesgs", u"<aic:pdesgs val=\"2.50\"/>", "SetPdesgs 2.5", Paragraph, true},
    {u"pdesls", u"<aic:pdesls val=\"2.50\"/>", "SetPdesls 2.5", Paragraph, true},
    {u"pdesws", u"<aic:pdesws val=\"2.50\"/>", "SetPdesws 2.5", Paragraph, true},
    {u"pfirstli", u"<aic:pfirstli val=\"2.50\"/>", "SetPfirstli 2.5", Paragraph, true},
    {u"pgalign", u"<aic:pgalign val=\"-7\"/>", "SetPgalign -7", Paragraph, true},
    {u"pgfirst", u"<aic:pgfirst val=\"-2\"/>", "SetPgfirst -2", Paragraph, true},
    {u"phyph", u"<aic:phyph val=\"-7\"/>", "SetPhyph -7", Paragraph, true},
    {u"phyphcap", u"<aic:phyphcap val=\"-2\"/>", "SetPhyphcap -2", Paragraph, true},
    {u"phyphll", u"<aic:phyphll val=\"-2\"/>", "SetPhyphll -2", Paragraph, true},
    {u"phyphw", u"<aic:phyphw val=\"-2\"/>", "SetPhyphw -2", Paragraph, true},
    {u"phyphz", u"<aic:phyphz val=\"2.50\"/>", "SetPhyphz 2.5", Paragraph, true},
    {u"pkfirst", u"<aic:pkfirst val=\"-2\"/>", "SetPkfirst -2", Paragraph, true},
    {u"pklast", u"<aic:pklast val=\"-2\"/>", "SetPklast -2", Paragraph, true},
    {u"pklines", u"<aic:pklines val=\"-2\"/>", "SetPklines -2", Paragraph, true},
    {u"pktog", u"<aic:pktog val=\"-2\"/>", "SetPktog -2", Paragraph, true},
    {u"pkwith", u"<aic:pkwith val=\"-2\"/>", "SetPkwith -2", Paragraph, true},
    {u"plefti", u"<aic:plefti val=\"2.50\"/>", "SetPlefti 2.5", Paragraph, true},
    {u"pmaxgs", u"<aic:pmaxgs val=\"2.50\"/>", "SetPmaxgs 2.5", Paragraph, true},
    {u"pmaxls", u"<aic:pmaxls val=\"2.50\"/>", "SetPmaxls 2.5", Paragraph, true},
    {u"pmaxws", u"<aic:pmaxws val=\"2.50\"/>", "SetPmaxws 2.5", Paragraph, true},
    {u"pmincah", u"<aic:pmincah val=\"-2\"/>", "SetPmincah -2", Paragraph, true},
    {u"pmincbh", u"<aic:pmincbh val=\"-2\"/>", "SetPmincbh -2", Paragraph, true},
    {u"pmings", u"<aic:pmings val=\"2.50\"/>", "SetPmings 2.5", Paragraph, true},
    {u"pminls", u"<aic:pminls val=\"2.50\"/>", "SetPminls 2.5", Paragraph, true},
    {u"pminws", u"<aic:pminws val=\"2.50\"/>", "SetPminws 2.5", Paragraph, true},
    {u"praclr", u"<aic:praclr><aic:tint name=\"N\" tint=\"40590000 0\"/></aic:praclr>", "SetPraclr \"N\" 100",
     Paragraph, true},
    {u"pralefti", u"<aic:pralefti val=\"2.50\"/>", "SetPralefti 2.5", Paragraph, true},
    {u"pramode", u"<aic:pramode val=\"-7\"/>", "SetPramode -7", Paragraph, true},
    {u"praoff", u"<aic:praoff val=\"2.50\"/>", "SetPraoff 2.5", Paragraph, true},
    {u"praop", u"<aic:praop val=\"-2\"/>", "SetPraop -2", Paragraph, true},
    {u"prarighti", u"<aic:prarighti val=\"2.50\"/>", "SetPrarighti 2.5", Paragraph, true},
    {u"prastroke", u"<aic:prastroke val=\"2.50\"/>", "SetPrastroke 2.5", Paragraph, true},
    {u"pratint", u"<aic:pratint val=\"2.50\"/>", "SetPratint 2.5", Paragraph, true},
    {u"prbclr", u"<aic:prbclr><aic:tint name=\"N\" tint=\"40590000 0\"/></aic:prbclr>", "SetPrbclr \"N\" 100",
     Paragraph, true},
    {u"prblefti", u"<aic:prblefti val=\"2.50\"/>", "SetPrblefti 2.5", Paragraph, true},
    {u"prbmode", u"<aic:prbmode val=\"-7\"/>", "SetPrbmode -7", Paragraph, true},
    {u"prboff", u"<aic:prboff val=\"2.50\"/>", "SetPrboff 2.5", Paragraph, true},
    {u"prbop", u"<aic:prbop val=\"-2\"/>", "SetPrbop -2", Paragraph, true},
    {u"prbrighti", u"<aic:prbrighti val=\"2.50\"/>", "SetPrbrighti 2.5", Paragraph, true},
    {u"prbstroke", u"<aic:prbstroke val=\"2.50\"/>", "SetPrbstroke 2.5", Paragraph, true},
    {u"prbtint", u"<aic:prbtint val=\"2.50\"/>", "SetPrbtint 2.5", Paragraph, true},
    {u"prighti", u"<aic:prighti val=\"2.50\"/>", "SetPrighti 2.5", Paragraph, true},
    {u"protr", u"<aic:protr val=\"-2\"/>", "SetProtr -2", Paragraph, true},
    {u"prulea", u"<aic:prulea val=\"-2\"/>", "SetPrulea -2", Paragraph, true},
    {u"pruleb", u"<aic:pruleb val=\"-2\"/>", "SetPruleb -2", Paragraph, true},
    {u"pspacea", u"<aic:pspacea val=\"2.50\"/>", "SetPspacea 2.5", Paragraph, true},
    {u"pspaceb", u"<aic:pspaceb val=\"2.50\"/>", "SetPspaceb 2.5", Paragraph, true},
    {u"pswalign", u"<aic:pswalign val=\"-7\"/>", "SetPswalign -7", Paragraph, true},
    {u"pswhyph", u"<aic:pswhyph val=\"-2\"/>", "SetPswhyph -2", Paragraph, true},
    {u"ptabr",
     u"<aic:ptabr><aic:tbstp tbalign=\"3\" tbatoc=\"44\" tbidef=\"0\" tbldr=\"..\" tbnldr=\"2\" "
     u"tbpos=\"40280000 0\"/></aic:ptabr>",
     "SetPtabr tabs([\"..\" 12 3 44 0])", Paragraph, true},
    {u"talign", u"<aic:talign val=\"-7\"/>", "SetTalign -7", Paragraph, true},
    {u"tapg", u"<aic:tapg val=\"-2\"/>", "SetTapg -2", Paragraph, true},
    {u"tbl", u"<aic:tbl val=\"-2\"/>", "SetTbl -2", Paragraph, true},
    {u"tpragc", u"<aic:tpragc><aic:tint name=\"N\" tint=\"40590000 0\"/></aic:tpragc>", "SetTpragc \"N\" 100",
     Paragraph, true},
    {u"tprago", u"<aic:tprago val=\"-2\"/>", "SetTprago -2", Paragraph, true},
    {u"tpragt", u"<aic:tpragt val=\"2.50\"/>", "SetTpragt 2.5", Paragraph, true},
    {u"tprast", u"<aic:tprast val=\"-7\"/>", "SetTprast -7", Paragraph, true},
    {u"tprbgc", u"<aic:tprbgc><aic:tint name=\"N\" tint=\"40590000 0\"/></aic:tprbgc>", "SetTprbgc \"N\" 100",
     Paragraph, true},
    {u"tprbgo", u"<aic:tprbgo val=\"-2\"/>", "SetTprbgo -2", Paragraph, true},
    {u"tprbgt", u"<aic:tprbgt val=\"2.50\"/>", "SetTprbgt 2.5", Paragraph, true},
    {u"tprbst", u"<aic:tprbst val=\"-7\"/>", "SetTprbst -7", Paragraph, true},
};

// Turns an element name into the recorder's operation name by raising its first letter: for "Set"
// and "csize", 'c' is 99, less 97 plus 65 gives 67, 'C', hence "SetCsize". This works for names
// that start with a lower-case ASCII letter, which every row does; the rest is narrowed character
// by character.
std::string OpName(const char *prefix, const char16_t *name) {
    std::string op = prefix;
    for (const char16_t *p = name; *p; ++p)
        op += static_cast<char>(p == name ? *p - 'a' + 'A' : *p);
    return op;
}

// Builds the end element byte for byte as the writer puts it, so the result serves both as input
// and as expected output.
std::u16string EndAttr(const char16_t *name) {
    return u"<aic:endattr val=\"" + std::u16string(name) + u"\"/>";
}

// The element, a text and the element's end, as a story body.
std::u16string Body(const Row &row) {
    // Converting the middle text to a string is what makes the sum legal, as two raw pointers
    // cannot be added. For csize the body is the aic:csize element, x and an aic:endattr for
    // csize; for pstyle it ends with x.
    return row.element + std::u16string(u"x") + (row.hasEnd ? EndAttr(row.name) : u"");
}

// Guards the list itself, since the loops in the other tests can only check rows that are present.
TEST(InXMLStoryElements, TheListHoldsEveryAttributeOnce) {
    size_t paragraph = 0, ends = 0;
    for (const Row &row : kRows) {
        paragraph += row.group == Paragraph;
        ends += row.hasEnd;
        // Every row is compared with every row, and the address test lets a row match itself. Two
        // rows with one name would be reported twice, once from each side.
        for (const Row &other : kRows)
            EXPECT_TRUE(&row == &other || std::u16string(row.name) != other.name) << OpName("", row.name);
    }
    // The rows come to 145: 79 character and 66 paragraph elements, with pstyle counted among the
    // first because its group is not Paragraph. Ends number 145 less pstyle and cstyle, 143.
    EXPECT_EQ(std::size(kRows) - paragraph, 79u);
    EXPECT_EQ(paragraph, 66u);
    EXPECT_EQ(ends, 143u);
}

TEST(InXMLStoryElements, EachElementReadsIntoItsOwnOperationAndItsEndNameIntoItsEnd) {
    for (const Row &row : kRows) {
        // A new recorder for each row, so the lines compared below come from this element alone.
        InRecordingStoryDriver target;
        InXMLStoryReadDriver reader(&target);
        ASSERT_EQ(reader.ReadText(W(kOpen + Body(row) + kClose)), 0) << row.call;
        // The whole record is compared, so an extra or repeated call fails too. For csize it is
        // BeginDocument 1, SetCsize 2.5, AddText "x", ClearCsize, EndDocument 1.
        Lines expected{"BeginDocument 1", row.call, "AddText \"x\""};
        if (row.hasEnd)
            expected.push_back(OpName("Clear", row.name));
        expected.push_back("EndDocument 1");
        EXPECT_EQ(target.GetLines(), expected);
    }
}

// Chains a reader to a writer, with the writer as the reader's target. The comparison is possible
// because the input is already in the writer's spelling: attribute order, "2.50" for 2.5, and the
// envelope of kOpen all have to match what comes out.
TEST(InXMLStoryElements, EachElementIsWrittenBackByteForByte) {
    for (const Row &row : kRows) {
        const std::u16string text = kOpen + Body(row) + kClose;
        TextOut out;
        InXMLStoryWriteDriver writer(&out.writer);
        InXMLStoryReadDriver copier(&writer);
        ASSERT_EQ(copier.ReadText(W(text)), 0) << row.call;
        EXPECT_EQ(out.Text(), text) << row.call;
    }
}

// Before the first text a character attribute goes to the opening fragment and its end after
// the text to the closing one; paragraph attributes, the paragraph style and "aic:cilgs" are
// written nowhere, and every call still succeeds.
TEST(InXMLStoryElements, OnlyCarriedAttributesReachTheFragments) {
    for (const Row &row : kRows) {
        TextOut opening, closing;
        // Two writers put the driver in its capture mode: the first receives the opening fragment,
        // the second the closing one. The envelope in the input leaves no trace in either.
        InXMLStoryWriteDriver capture(&opening.writer, &closing.writer);
        InXMLStoryReadDriver reader(&capture);
        ASSERT_EQ(reader.ReadText(W(kOpen + Body(row) + kClose)), 0) << row.call;
        const bool carried = row.group == Carried;
        // The opening fragment holds the element alone, without the x, so text is not copied in
        // this mode.
        EXPECT_EQ(opening.Text(), carried ? std::u16string(row.element) : u"") << row.call;
        // cstyle is carried but has no end, so it adds to the opening fragment and leaves the
        // closing one empty.
        EXPECT_EQ(closing.Text(), carried && row.hasEnd ? EndAttr(row.name) : u"") << row.call;

        // Set after the text, nothing is carried, so neither the set nor its end is written.
        TextOut lateOpening, lateClosing;
        InXMLStoryWriteDriver late(&lateOpening.writer, &lateClosing.writer);
        InXMLStoryReadDriver lateReader(&late);
        // The extra x ahead of the body is the only difference from the first read, and it is
        // enough to close the opening fragment before the attribute arrives.
        ASSERT_EQ(lateReader.ReadText(W(kOpen + u"x" + Body(row) + kClose)), 0) << row.call;
        EXPECT_EQ(lateOpening.Text(), u"") << row.call;
        EXPECT_EQ(lateClosing.Text(), u"") << row.call;
    }
}

// Each colour element takes its value in all three forms and hands each to its own operation;
// a second writer writes the same bytes.
TEST(InXMLStoryElements, EachColourElementTakesItsThreeForms) {
    // The same three values go into every colour element. The tint states no tint, so -1 is
    // expected; the vals of the colour decode to 0.5, 0 and 1; the gradient has stops at 0 and 100
    // with a midpoint at 50 (40490000 0), its first colour naming neither space nor values.
    const std::u16string values[] = {
        u"<aic:tint name=\"T\"/>",
        u"<aic:color name=\"C\" cspace=\"rgb\" type=\"process\" vals=\"3fe00000 0,0 0,3ff00000 0\"/>",
        u"<aic:gradient name=\"G\" type=\"rad\"><aic:stp loc=\"0 0\"><aic:color type=\"process\"/></aic:stp>"
        u"<aic:mid loc=\"40490000 0\"/><aic:stp loc=\"40590000 0\"><aic:color cspace=\"cmyk\" type=\"process\" "
        u"vals=\"0 0\"/></aic:stp></aic:gradient>"};
    // Each entry belongs to the value at the same index and begins with a space, so that op +
    // args[form] makes a full recorder line such as SetCclr "T" -1. The colour spaces come out as
    // numbers: rgb as 5, cmyk as 6, and a missing one as 0.
    const char *const args[] = {" \"T\" -1", " \"C\" color(5 0.5 0 1)",
                                " \"G\" gradient(2 stops 0 100 mid 50 color(0) color(6 0))"};
    int colours = 0;
    for (const Row &row : kRows) {
        // Colour rows are recognised by the aic:tint inside their sample element, so a new colour
        // row joins this test by itself and changes just the count at the end.
        if (std::u16string(row.element).find(u"<aic:tint") == std::u16string::npos)
            continue;
        ++colours;
        const std::string op = OpName("Set", row.name);
        const std::u16string tag = u"aic:" + std::u16string(row.name);
        for (int form = 0; form < 3; ++form) {
            const std::u16string text = kOpen + u"<" + tag + u">" + values[form] + u"</" + tag + u">" + kClose;
            InRecordingStoryDriver target;
            InXMLStoryReadDriver reader(&target);
            ASSERT_EQ(reader.ReadText(W(text)), 0) << op;
            // No AddText line is expected, because this body holds the colour element and no text.
            EXPECT_EQ(target.GetLines(), (Lines{"BeginDocument 1", op + args[form], "EndDocument 1"}));
            TextOut out;
            InXMLStoryWriteDriver writer(&out.writer);
            InXMLStoryReadDriver copier(&writer);
            ASSERT_EQ(copier.ReadText(W(text)), 0) << op;
            EXPECT_EQ(out.Text(), text) << op;
        }
    }
    // Keeps the test from passing empty: had the search above matched no row, the loop would have
    // checked nothing.
    EXPECT_EQ(colours, 10);
}

// Without a target every element is read and nothing fails.
TEST(InXMLStoryElements, WithoutATargetEveryElementReadsAsSuccess) {
    // Puts all 145 bodies into one document, so the reader also passes from each element to the
    // next without a target to receive any call.
    std::u16string body;
    for (const Row &row : kRows)
        body += Body(row);
    InXMLStoryReadDriver reader(nullptr);
    EXPECT_EQ(reader.ReadText(W(kOpen + body + kClose)), 0);
}

// How value texts, missing attributes and odd end names read: the C library's conversions,
// low 16 bits for a short, empty names passed on, and nothing called where there is nothing. An
// end element ignores what it holds, as every attribute element does.
TEST(InXMLStoryElements, ValueTextsAndMissingAttributes) {
    // Number texts are read as far as they make sense: "12.9" gives 12, "abc" gives 0 and "
    // -2.5e1pt" gives -25. A short keeps the low half: 65537 is 0x10001 and reads as 1, -32769
    // ends in 0x7fff and reads as 32767.
    const struct {
        // What a missing attribute does depends on the element. aic:cfont and aic:cface make no
        // call without a fontname, aic:cspecg takes id 0 and an empty name, and aic:clang passes
        // an empty text. For aic:cface, no iaxis is recorded as 1 and an iaxis of 1 or 2 as 0.
        std::u16string body;
        // The calls expected between BeginDocument 1 and EndDocument 1; an empty list means that
        // no operation was called at all. End names must match exactly: PAUTOLP in capitals or
        // csize with a space on either side calls nothing, and nor do pstyle, cstyle, tbstp or an
        // empty name. In the last case the aic:csize and the y inside aic:endattr leave no call of
        // their own.
        Lines calls;
    } cases[] = {
        {u"<aic:pdcchars val=\"65537\"/><aic:pdcchars val=\"-1\"/><aic:tcstov val=\"-32769\"/>",
         {"SetPdcchars 1", "SetPdcchars -1", "SetTcstov 32767"}},
        {u"<aic:pbrkb val=\"12.9\"/><aic:pbrkb val=\"abc\"/><aic:cstralign val=\"-2147483648\"/>",
         {"SetPbrkb 12", "SetPbrkb 0", "SetCstralign -2147483648"}},
        {u"<aic:plefti val=\" -2.5e1pt\"/><aic:csize val=\"1.234568e+1\"/><aic:pratint val=\".5\"/>",
         {"SetPlefti -25", "SetCsize 12.34568", "SetPratint 0.5"}},
        {u"<aic:pstyle/><aic:cstyle name=\"\"/><aic:clang/>", {"SetPstyle \"\"", "SetCstyle \"\"", "SetClang \"\""}},
        {u"<aic:cface fontname=\"B\"/><aic:cface fontname=\"B\" iaxis=\"2\" naxe=\"-1\"/>"
         u"<aic:cface iaxis=\"0\" naxe=\"3\"/><aic:cface fontname=\"\"/>",
         {"SetCface \"B\" 1 0", "SetCface \"B\" 0 -1"}},
        {u"<aic:cfont face=\"Bold\"/><aic:cfont fontname=\"A\" face=\"\"/><aic:cfont fontname=\"A\"/>",
         {"SetCfont \"A\"", "SetCfont \"A\""}},
        {u"<aic:cspecg name=\"n\"/><aic:cspecg/>", {"SetCspecg 0 \"n\"", "SetCspecg 0 \"\""}},
        {u"<aic:cclr/><aic:tcstsc></aic:tcstsc><aic:tpragc>text</aic:tpragc>", {}},
        {u"<aic:cclrtint val=\"50\"/><aic:ntype val=\"2\"/>", {"SetCclrtint 50", "SetNtype 2"}},
        {u"<aic:endattr val=\"PAUTOLP\"/><aic:endattr val=\" csize\"/><aic:endattr val=\"csize \"/>"
         u"<aic:endattr val=\"pstyle\"/><aic:endattr val=\"cstyle\"/><aic:endattr val=\"tbstp\"/>"
         u"<aic:endattr val=\"\"/>",
         {}},
        {u"<aic:endattr val=\"cilgs\"><aic:csize val=\"1\"/>y</aic:endattr><aic:endattr val=\"cclrtint\"/>",
         {"ClearCilgs", "ClearCclrtint"}},
    };
    for (const auto &c : cases) {
        InRecordingStoryDriver target;
        InXMLStoryReadDriver reader(&target);
        // Odd values are no error: ReadText still returns 0 for each body.
        ASSERT_EQ(reader.ReadText(W(kOpen + c.body + kClose)), 0);
        Lines expected{"BeginDocument 1"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        expected.push_back("EndDocument 1");
        EXPECT_EQ(target.GetLines(), expected) << testsupport::Narrow(W(c.body));
    }
}

TEST(InXMLStoryElements, RealsKeepSevenDigitsAndShortsTheirSixteenBits) {
    // The driver is used without BeginDocument, so the output is bare elements, which are set
    // between kOpen and kClose for the read further down.
    StoryText story;
    // Seven significant digits survive: 12.3456789 is written as 1.234568e+1 and reads back as
    // 12.34568, so the rest is lost for good. A value such as 2.5 is written plainly as 2.50.
    ASSERT_EQ(story.driver.SetCsize(12.3456789), 0);
    // All sixteen bits set is -1 as a signed short, and 40000 in the next call becomes 40000 -
    // 65536 = -25536.
    ASSERT_EQ(story.driver.SetCnbrk(static_cast<int16_t>(0xFFFF)), 0);
    ASSERT_EQ(story.driver.SetPkfirst(static_cast<int16_t>(40000)), 0);
    // The lowest int is built by subtraction, since the literal 2147483648 does not fit an int.
    ASSERT_EQ(story.driver.SetPbrkb(-2147483647 - 1), 0);
    // In this mode an end is written even though its attribute was not set before.
    ASSERT_EQ(story.driver.ClearCilgs(), 0);
    const std::u16string body = story.Text();
    EXPECT_EQ(body, u"<aic:csize val=\"1.234568e+1\"/><aic:cnbrk val=\"-1\"/><aic:pkfirst val=\"-25536\"/>"
                    u"<aic:pbrkb val=\"-2147483648\"/><aic:endattr val=\"cilgs\"/>");
    InRecordingStoryDriver target;
    InXMLStoryReadDriver reader(&target);
    ASSERT_EQ(reader.ReadText(W(kOpen + body + kClose)), 0);
    EXPECT_EQ(target.GetLines(), (Lines{"BeginDocument 1", "SetCsize 12.34568", "SetCnbrk -1", "SetPkfirst -25536",
                                        "SetPbrkb -2147483648", "ClearCilgs", "EndDocument 1"}));
}

// Builds one stop with psys::New; the tests pass it straight to InTabStopArr::Add and keep no
// pointer of their own. The arguments follow the order in which the recorder lists a stop, so
// leader "-.", 36.0, 1, 0, -1 appears there as "-." 36 1 0 -1. The writer orders the attributes by
// name instead.
InTabStop *Stop(const char16_t *leader, double position, int16_t alignment, int32_t onChar, int16_t further) {
    InTabStop *tab = psys::New<InTabStop>();
    tab->leader = W(leader);
    tab->position = position;
    tab->alignment = alignment;
    tab->alignOnChar = onChar;
    tab->tbidef = further;
    return tab;
}

// The leader's length is written but never read; an empty list writes nothing, while its end
// is still written.
TEST(InXMLStoryElements, TabStopsInOrderWithTheirLeaders) {
    StoryText story;
    InTabStopArr tabs;
    // 36.0 is the double 4042000000000000, written as "40420000 0", and -12.0 further down gives
    // "c0280000 0".
    ASSERT_EQ(tabs.Add(Stop(u"-.", 36.0, 1, 0, -1)), 0);
    ASSERT_EQ(tabs.Add(Stop(u"", 0.0, 3, 44, 7)), 0);
    // The tab is written as a character reference, because an XML parser turns a raw tab in an
    // attribute value into a space. That lets the leader come back as a tab.
    ASSERT_EQ(tabs.Add(Stop(u"\t", -12.0, 0, 0, 0)), 0);
    ASSERT_EQ(story.driver.SetPtabr(tabs), 0);
    ASSERT_EQ(story.driver.SetPtabr(InTabStopArr()), 0);
    ASSERT_EQ(story.driver.ClearPtabr(), 0);
    const std::u16string body = story.Text();
    EXPECT_EQ(body,
              u"<aic:ptabr>"
              u"<aic:tbstp tbalign=\"1\" tbatoc=\"0\" tbidef=\"-1\" tbldr=\"-.\" tbnldr=\"2\" tbpos=\"40420000 0\"/>"
              u"<aic:tbstp tbalign=\"3\" tbatoc=\"44\" tbidef=\"7\" tbldr=\"\" tbnldr=\"0\" tbpos=\"0 0\"/>"
              u"<aic:tbstp tbalign=\"0\" tbatoc=\"0\" tbidef=\"0\" tbldr=\"&#9;\" tbnldr=\"1\" "
              u"tbpos=\"c0280000 0\"/>"
              u"</aic:ptabr><aic:endattr val=\"ptabr\"/>");

    InRecordingStoryDriver target;
    InXMLStoryReadDriver reader(&target);
    // The appended list shows the defaults and tolerances: hexadecimal digits count in either
    // case, so both 4028C000 and 4028c000 give 12.375, a tbnldr of 5 with no leader leaves the
    // leader empty, and absent attributes read as 0. Equal stops are kept, not merged.
    ASSERT_EQ(
        reader.ReadText(W(kOpen + body +
                          u"<aic:ptabr><aic:tbstp tbpos=\"4028C000 0\" tbnldr=\"5\"/><aic:tbstp tbpos=\"4028c000 0\"/>"
                          u"<aic:tbstp tbpos=\"0 0\"/></aic:ptabr>" +
                          kClose)),
        0);
    EXPECT_EQ(target.GetLines(),
              (Lines{"BeginDocument 1", "SetPtabr tabs([\"-.\" 36 1 0 -1] [\"\" 0 3 44 7] [\"\\u0009\" -12 0 0 0])",
                     "ClearPtabr", "SetPtabr tabs([\"\" 12.375 0 0 0] [\"\" 12.375 0 0 0] [\"\" 0 0 0 0])",
                     "EndDocument 1"}));
}

// An output that refuses the nth write of one 8-bit text (an element or attribute name).
class RefusingOutput : public ZTXmlWStringOutput {
public:
    // Copies the text to look for and counts from 1: an nth of 2 lets the first match through and
    // refuses the second.
    RefusingOutput(const char *text, int nth) : m_text(text), m_nth(nth) {}
    int32_t WriteString(const ZTString &text) override {
        // The counter drops only on a match, thanks to the short circuit, and a refusal comes when
        // it reaches 0; after that it is negative and later matches go through. A refusal returns
        // before the base class is called, so the refused text is not written.
        if (std::string(text.GetText()) == m_text && --m_nth == 0)
            return 0x70077;
        return ZTXmlWStringOutput::WriteString(text);
    }
    std::u16string Text() {
        ZTWString text;
        GetText(text, false);
        return testsupport::U(text);
    }

private:
    std::string m_text;
    int m_nth;
};

// A refused element start is the operation's result and nothing else of it is written; a
// refused attribute is not, and the element is still closed.
TEST(InXMLStoryElements, AWriterFailureOnTheElementIsReturnedOneOnAnAttributeIsNot) {
    {
        RefusingOutput output("aic:csize", 1);
        ZTXMLWriter writer(&output);
        InXMLStoryWriteDriver driver(&writer);
        EXPECT_EQ(driver.SetCsize(12.0), 0x70077);
        // The bracket went out in a write of its own before the name was refused, so it stays, and
        // neither the attribute nor the closing follows.
        EXPECT_EQ(output.Text(), u"<");
    }
    {
        RefusingOutput output("aic:endattr", 1);
        ZTXMLWriter writer(&output);
        InXMLStoryWriteDriver driver(&writer);
        EXPECT_EQ(driver.ClearPautolp(), 0x70077);
        // The output refuses only once, so the second call succeeds and the driver has kept no
        // error from the first. The bracket left by the first call stays in front of this element.
        EXPECT_EQ(driver.ClearPautolp(), 0);
        EXPECT_EQ(output.Text(), u"<<aic:endattr val=\"pautolp\"/>");
    }
    {
        // Matches the attribute name alone, since the comparison is with a whole written text and
        // aic:cstyle is another one.
        RefusingOutput output("name", 1);
        ZTXMLWriter writer(&output);
        InXMLStoryWriteDriver driver(&writer);
        EXPECT_EQ(driver.SetCstyle(W(u"Em")), 0);
        // The space before the attribute was already written; the name was refused and the value
        // Em is dropped with it, yet the element closes and the call returns 0.
        EXPECT_EQ(output.Text(), u"<aic:cstyle />");
    }
    // A stop that cannot be started ends the list, which is still closed, and its failure is the
    // operation's result.
    {
        // The second of three stops is refused. The first is complete, with 1.0 written as
        // 3ff00000 0, the second leaves just its bracket, and the third is not attempted.
        RefusingOutput output("aic:tbstp", 2);
        ZTXMLWriter writer(&output);
        InXMLStoryWriteDriver driver(&writer);
        InTabStopArr tabs;
        for (double at : {1.0, 2.0, 3.0})
            ASSERT_EQ(tabs.Add(Stop(u"", at, 0, 0, 0)), 0);
        EXPECT_EQ(driver.SetPtabr(tabs), 0x70077);
        EXPECT_EQ(output.Text(),
                  u"<aic:ptabr><aic:tbstp tbalign=\"0\" tbatoc=\"0\" tbidef=\"0\" tbldr=\"\" tbnldr=\"0\" "
                  u"tbpos=\"3ff00000 0\"/><</aic:ptabr>");
    }
}

} // namespace inxml_story_elements_test
