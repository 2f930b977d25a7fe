// Stories made by the builder from a seeded generator go model -> ztxp -> model (through a file,
// through text) and come back equal; a character attribute set goes out as a fragment pair and
// comes back when the pair is applied again.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringWriter.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "interchange/xp/records/XpTabSpec.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/ztxp/story/XpStoryAttrRows.h"
#include "interchange/ztxp/story/XpStoryReadDriver.h"
#include "interchange/ztxp/story/XpStoryWriteDriver.h"
#include "interchange/ztxp/story/XpXMLStoryReadDriver.h"
#include "interchange/ztxp/story/XpXMLStoryWriteDriver.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "platform/sys/FileSystem.h"
#include "tests/interchange/ztxp/ZtxpTestSupport.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>

namespace XpStoryRoundTripTest {

// Makes random stories through the builder: every text attribute at least once, style
// definitions, style runs, marks in both forms and hidden data; each change really changes a
// value, so that the builder's runs are the ones a walk reproduces.
class Generator {
public:
    // The same seed repeats the same draws, so the seed printed with a failed check is enough to
    // make that story again.
    explicit Generator(uint32_t seed) : m_random(seed) {}

    // Works in three phases: two style definitions, then a begin of each row of the attribute
    // table, then sixty rounds of up to three random changes with a piece of text after each. The
    // story must be set before the first driver call, as the builder has nothing to build into
    // without it.
    void Build(XpStory &story) {
        XpStoryWriteDriver b;
        b.SetStory(&story);
        ASSERT_EQ(b.BeginDocument(1), 0);
        ASSERT_EQ(b.BeginParaStyleDef(Name(), Name(), Name(), Name(), Short(), Short()), 0);
        // Begins between the start and end of a definition go into the style and not onto the
        // text, so m_inForce is left alone here. Slots 11 and 25 put character attributes into a
        // paragraph style.
        for (int32_t slot : {59, 65, 91, 11, 25})
            ASSERT_EQ(Begin(b, slot), 0);
        ASSERT_EQ(b.EndParaStyleDef(ZTWString()), 0);
        ASSERT_EQ(b.BeginCharStyleDef(Name(), Name(), Short(), Short()), 0);
        for (int32_t slot : {13, 39, 51})
            ASSERT_EQ(Begin(b, slot), 0);
        ASSERT_EQ(b.EndCharStyleDef(ZTWString()), 0);
        int32_t count = 0;
        const XpStoryAttrRow *rows = XpGetStoryAttrRows(count);
        for (int32_t i = 0; i < count; ++i) {
            ASSERT_EQ(Begin(b, rows[i].slot), 0);
            m_inForce[rows[i].slot] = true;
            // Text follows about one begin in four, so some runs gain a single attribute and
            // others several. The piece after the loop gives the last begins text to stand on; a
            // begin with no text after it makes no run.
            if (Pick(4) == 0) {
                ASSERT_EQ(b.WriteText(Text()), 0);
            }
        }
        ASSERT_EQ(b.WriteText(Text()), 0);
        for (int32_t step = 0; step < 60; ++step) {
            // The set covers one round only, the changes between two pieces of text. What was
            // changed in an earlier round may change again.
            m_touched.clear();
            for (int32_t changes = Pick(4); changes > 0; --changes)
                ASSERT_EQ(Change(b, rows[Pick(count)].slot), 0);
            ASSERT_EQ(b.WriteText(Text()), 0);
        }
        // A mark still open is ended here, after the last text, so its run reaches to the end of
        // the story.
        for (int32_t type : {4, 9}) {
            if (m_markOpen[type]) {
                ASSERT_EQ(b.EndMarkOfType(type), 0);
            }
        }
        ASSERT_EQ(b.EndDocument(1), 0);
    }

private:
    // Gives 0 to n - 1. The n must be above 0, since the remainder of a division by zero is
    // undefined.
    int32_t Pick(int32_t n) { return static_cast<int32_t>(m_random() % static_cast<uint32_t>(n)); }
    // Gives -500 to 499.75 in quarters; a draw of 1 gives -499.75. Quarters are exact in binary
    // and in the six decimals the XML carries, so values can be compared for equality after the
    // trip.
    double Real() { return (Pick(4000) - 2000) / 4.0; }
    int16_t Short() { return static_cast<int16_t>(Pick(65536) - 32768); }
    // The names go into XML attributes, so they include the characters that need escaping there,
    // both kinds of quotes and a character outside the BMP.
    ZTWString Name() {
        static const char16_t *const names[] = {
            u"Body", u"Head & <Sub>", u"\"Quoted\" 'x'", u"Grüße", u"文字", u"\U0001F600 Smile", u""};
        return ZTWString(names[Pick(7)]);
    }
    // The leading "a" also keeps the text from being empty, which the builder would ignore
    // together with the pending changes. By the rules of XML 1.0 a raw carriage return is read as
    // a line feed and U+0007 is not allowed at all, so the writer needs a form of its own for such
    // characters.
    ZTWString Text() {
        static const char16_t *const pieces[] = {u"a",  u"Text ",      u"\r",   u"\t", u"&<>", u"é",
                                                 u"中", u"\U0001F600", u"\x07", u"\n", u"\"'"};
        // A piece never starts with a non-BMP character: a one-unit run at its start (a point
        // item) would cut the pair in two, and half a pair has no form in XML.
        ZTWString text(u"a");
        for (int32_t n = Pick(4); n > 0; --n)
            text.Append(pieces[Pick(11)]);
        return text;
    }
    // Gives no tabs up to three. The leader pairs cover none, one and two characters, and the
    // positions come in random order and may be negative.
    XpTabSpec Tabs() {
        XpTabSpec tabs;
        static const int32_t alignOn[] = {0, 1, 2, u'.', u','};
        static const uint16_t leaders[][2] = {{0, 0}, {0, u'.'}, {u'-', u'_'}};
        for (int32_t n = Pick(4); n > 0; --n) {
            const auto &l = leaders[Pick(3)];
            (void)tabs.AddTab(XpTabAttrib(static_cast<int16_t>(Pick(4)), alignOn[Pick(5)], l[0], l[1], Real()));
        }
        return tabs;
    }

    // A Begin of the row with fresh values; the rows' argument kinds decide the values.
    int32_t Begin(XpStoryWriteDriver &b, int32_t slot) {
        // Drawn before the switch, so each call uses up this draw even where the slot takes no
        // flag. Moving it into the cases would change the story each seed gives.
        const uint8_t flag = static_cast<uint8_t>(Pick(2));
        switch (slot) {
        case 11:
            return b.BeginCharFont(Name());
        case 13:
            return b.BeginCharFace(static_cast<int16_t>(Pick(0x2000)));
        case 15:
            return b.BeginCharColor(Name());
        case 21:
            return b.BeginCharColorBlendMode(Short());
        case 23:
            return b.BeginCharSending(flag);
        case 25:
            // The cast turns 0 to 255 into the whole signed range, so 200 becomes -56. The second
            // value goes beyond 16 bits, so that a cut to a short would show.
            return b.BeginCharTrap(static_cast<int8_t>(Pick(256)), Pick(100000) - 50000);
        case 27:
            return b.BeginCharTwobRun(flag);
        case 29:
            return b.BeginCharRtoL(flag);
        case 31:
            return b.BeginCharContx(flag);
        case 33:
            return b.BeginCharCancSend(static_cast<int8_t>(Pick(256)));
        case 35:
            return b.BeginCharProport(static_cast<int8_t>(Pick(256)));
        case 37:
            return b.BeginCharGlyphShape(static_cast<int8_t>(Pick(256)));
        case 51:
            return b.BeginCharLanguage(Pick(2000), Name());
        case 53:
            return b.BeginCharFsId(Short());
        case 57:
            return b.BeginCharLigatures(static_cast<int8_t>(Pick(256)));
        case 65:
            return b.BeginParaLeading(Real(), flag);
        case 71:
            return b.BeginParaGAlign(flag);
        case 73:
            return b.BeginParaGridType(Pick(200000) - 100000);
        case 75:
            return b.BeginParaGridLevel(Pick(200000) - 100000);
        case 77:
            return b.BeginParaLanguage(Pick(2000), Name());
        case 79:
            return b.BeginParaBnRestart(flag);
        case 81:
            return b.BeginParaCAlign(Short());
        case 83:
            return b.BeginParaJust(Short());
        case 85:
            return b.BeginParaHandJ(Name());
        case 87:
            return b.BeginParaScript(Short());
        case 91:
        case 93: {
            // The rules above and below take the same twelve arguments, so a member pointer picks
            // the call and the argument list stands only once.
            const auto rule =
                slot == 91 ? &XpStoryWriteDriver::BeginParaRuleAbove : &XpStoryWriteDriver::BeginParaRuleBelow;
            return (b.*rule)(flag, Real(), Short(), Name(), Real(), Real(), Short(), Real(), Real(), Real(),
                             static_cast<uint8_t>(Pick(2)), static_cast<uint8_t>(Pick(2)));
        }
        case 95:
            return b.BeginParaKeepWith(flag);
        case 97:
            return b.BeginParaKeepTogether(flag, Short(), Short());
        case 99:
            return b.BeginParaDropCap(Short(), Short());
        case 101:
            return b.BeginParaTabs(Tabs());
        default:
            break;
        }
        // The rows of one real value.
        static const std::map<int32_t, int32_t (XpStoryWriteDriver::*)(double)> reals = {
            {17, &XpStoryWriteDriver::BeginCharColorTint},
            {19, &XpStoryWriteDriver::BeginCharColorOpacity},
            {39, &XpStoryWriteDriver::BeginCharSize},
            {41, &XpStoryWriteDriver::BeginCharHScale},
            {43, &XpStoryWriteDriver::BeginCharVerts},
            {45, &XpStoryWriteDriver::BeginCharKern},
            {47, &XpStoryWriteDriver::BeginCharTrack},
            {49, &XpStoryWriteDriver::BeginCharBaselineShift},
            {55, &XpStoryWriteDriver::BeginCharFsSize},
            {59, &XpStoryWriteDriver::BeginParaLeftIndent},
            {61, &XpStoryWriteDriver::BeginParaFirstLineIndent},
            {63, &XpStoryWriteDriver::BeginParaRightIndent},
            {67, &XpStoryWriteDriver::BeginParaSpaceAfter},
            {69, &XpStoryWriteDriver::BeginParaSpaceBefore},
            {89, &XpStoryWriteDriver::BeginParaHangInd}};
        const auto it = reals.find(slot);
        // A row added to the table without a case above or an entry in the map ends up here. The
        // check names the slot, and the return keeps the end iterator from being followed.
        EXPECT_NE(it, reals.end()) << slot;
        return it == reals.end() ? 0 : (b.*it->second)(Real());
    }

    // One change: an attribute ends, or gets a new value, or begins; a style, a mark or hidden
    // data changes.
    int32_t Change(XpStoryWriteDriver &b, int32_t slot) {
        // Draws 0 to 3 choose paragraph style, character style, mark or hidden data, and 4 to 7
        // the attribute of the slot, so half the draws go to attributes. The first four get keys
        // 1000 to 1003, clear of the slot numbers.
        const int32_t what = Pick(8);
        // One change of each thing between two pieces of text: two would be one to a walk.
        const int32_t key = what < 4 ? 1000 + what : slot;
        // A thing already changed in this round is passed over with 0, which the caller takes as
        // success, so a round may make fewer changes than it drew.
        if (!m_touched.insert(key).second)
            return 0;
        switch (what) {
        case 0: {
            const ZTWString name = Name();
            // Setting the name already in force would start a new run in the builder, but a walk
            // does not repeat an equal name, so that border would be lost on the way back.
            if (name == m_paraStyle)
                return 0;
            m_paraStyle = name;
            return b.SetParaStyle(name);
        }
        case 1: {
            if (m_charStyle) {
                m_charStyle = false;
                return b.EndCharStyle();
            }
            m_charStyle = true;
            return b.BeginCharStyle(Name());
        }
        case 2: {
            // Both types share the key 1002, so at most one of the two marks changes in a round.
            // They open and close independently and may therefore overlap.
            const int32_t type = Pick(2) ? 4 : 9;
            if (m_markOpen[type]) {
                m_markOpen[type] = false;
                return b.EndMarkOfType(type);
            }
            m_markOpen[type] = true;
            IxStorageData mark(type);
            if (type == 4) {
                IxBoxNameSlug slug(Name(), Short());
                mark = ztxptest::Written(slug);
            } else {
                // The first four bytes must spell type 9, the type given to the record above,
                // because BeginMark refuses a record whose bytes say another type.
                const uint8_t bytes[] = {0, 0, 0, 9, static_cast<uint8_t>(Pick(256)), static_cast<uint8_t>(Pick(256))};
                (void)mark.GetBuffer().SetData(bytes, 6);
            }
            return b.BeginMark(mark);
        }
        case 3: {
            // A point item, or a range that ends after the next text.
            const uint8_t bytes[] = {static_cast<uint8_t>(Pick(256)), 0x0a};
            // The range 0x41 opens in one round and can close only in a later one, as the key
            // allows one hidden change per round; so it covers at least one piece of text. The
            // lengths of 0 to 2 stay within the two bytes.
            if (m_hiddenOpen) {
                m_hiddenOpen = false;
                return b.EndHidden(0x41, bytes, Pick(3));
            }
            if (Pick(2)) {
                m_touched.insert(1003);
                return b.BeginHidden(7, bytes, Pick(3));
            }
            m_hiddenOpen = true;
            return b.BeginHidden(0x41, bytes, Pick(3));
        }
        default:
            break;
        }
        const XpStoryAttrRow *row = nullptr;
        int32_t count = 0;
        const XpStoryAttrRow *rows = XpGetStoryAttrRows(count);
        for (int32_t i = 0; i < count; ++i)
            if (rows[i].slot == slot)
                row = &rows[i];
        // An attribute in force is ended, and one not in force begins with new values. A value is
        // thus replaced over two rounds, with text between them that lacks the attribute.
        if (m_inForce[slot]) {
            m_inForce[slot] = false;
            return row->end(b);
        }
        m_inForce[slot] = true;
        return Begin(b, slot);
    }

    std::mt19937 m_random;
    std::map<int32_t, bool> m_inForce;
    std::map<int32_t, bool> m_markOpen;
    // Slots and the keys from 1000 up of what the current round has changed. The maps above need
    // no setup, as a key not seen before reads as false.
    std::set<int32_t> m_touched;
    bool m_hiddenOpen = false;
    bool m_charStyle = false;
    ZTWString m_paraStyle;
};

// The texts as units, since the thread's own comparison goes by the user locale.
void ExpectSame(const XpStory &a, const XpStory &b, uint32_t seed) {
    EXPECT_EQ(testsupport::U(a.GetThread().GetText()), testsupport::U(b.GetThread().GetText())) << seed;
    EXPECT_TRUE(a.GetThread().IsEqual(b.GetThread())) << seed;
}

// The text test calls this twice on the same output, so reading the text must leave it in place.
ZTWString TextOf(ZTXmlWStringWriter &output) {
    ZTWString text;
    output.GetText(text, false);
    return text;
}

// The reader drives the builder, which fills the story; the source is a path when file is true and
// the XML itself otherwise. The result is handed back unchecked, and on a failure the story may be
// partly filled.
int32_t ReadInto(XpStory &story, const ZTWString &source, bool file) {
    XpStoryWriteDriver builder;
    builder.SetStory(&story);
    ztxptest::FakeReader marks;
    XpXMLStoryReadDriver reader(&builder, nullptr, &marks);
    return file ? reader.ReadFile(source) : reader.ReadString(source);
}

ZTWString WindowsPath(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return testsupport::W(text);
}

TEST(XpStoryRoundTrip, StoriesComeBackThroughAFileInAFolderWithANonAsciiName) {
    testsupport::TempFolder folder("ztxp");
    ASSERT_TRUE(folder.Ok());
    const std::string dir = folder.Local("Grüße 文字");
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        XpStory built;
        Generator(seed).Build(built);
        const std::string local = dir + "/story" + std::to_string(seed) + ".xml";
        {
            // The block destroys the walker and the writers before the file is read, so the bytes
            // below are those of a finished file.
            ZTUTF8XMLFileWriter file(WindowsPath(local), true);
            ZTXMLWriter writer(&file);
            ztxptest::FakeWriter marks;
            XpXMLStoryWriteDriver xml(&writer, nullptr, &marks);
            XpStoryReadDriver walker(&xml, 1);
            ASSERT_EQ(walker.ReadStoryThread(built.GetThread()), 0) << seed;
        }
        // Non-BMP characters are one four-byte sequence each, never two encoded halves.
        const std::string bytes = testsupport::FileBytes(local);
        // Written as halves, U+1F600 would be D83D and DE00, and D83D encodes as ED A0 BD. Finding
        // ED A0 would therefore show a high surrogate that was encoded alone.
        EXPECT_EQ(bytes.find("\xED\xA0"), std::string::npos) << seed;
        XpStory read;
        ASSERT_EQ(ReadInto(read, WindowsPath(local), true), 0) << seed << "\n" << bytes;
        ExpectSame(built, read, seed);
    }
}

TEST(XpStoryRoundTrip, StoriesComeBackThroughText) {
    for (uint32_t seed = 11; seed <= 16; ++seed) {
        XpStory built;
        Generator(seed).Build(built);
        ZTXmlWStringWriter output;
        ZTXMLWriter writer(&output);
        ztxptest::FakeWriter marks;
        XpXMLStoryWriteDriver xml(&writer, nullptr, &marks);
        XpStoryReadDriver walker(&xml, 1);
        ASSERT_EQ(walker.ReadStoryThread(built.GetThread()), 0) << seed;
        XpStory read;
        ASSERT_EQ(ReadInto(read, TextOf(output), false), 0) << seed;
        ExpectSame(built, read, seed);
        // What comes back writes the same text again.
        ZTXmlWStringWriter again;
        // Comparing the second text with the first also catches a loss that the thread comparison
        // might pass over.
        ZTXMLWriter writer2(&again);
        XpXMLStoryWriteDriver xml2(&writer2, nullptr, &marks);
        XpStoryReadDriver walker2(&xml2, 1);
        ASSERT_EQ(walker2.ReadStoryThread(read.GetThread()), 0);
        EXPECT_EQ(testsupport::U(TextOf(again)), testsupport::U(TextOf(output))) << seed;
    }
}

// The pair around one "#" read as story content gives a run that holds the set again.
TEST(XpStoryRoundTrip, ACharacterSetComesBackFromItsFragmentPair) {
    XpAttributeStorage set;
    XpStory source;
    Generator(21).Build(source);
    const XpTextRunAttributeArr &runs = source.GetThread().GetCharAttrRuns();
    ASSERT_GT(runs.GetCount(), 0);
    // The set gets clones of its own, so it does not share attributes with the story they come
    // from. The count is checked first because item 0 must exist.
    ASSERT_EQ(CloneAttributeList(runs.GetItem(0)->GetList(), set.GetList()), 0);
    ZTXmlWStringWriter begin;
    ZTXmlWStringWriter end;
    ZTXMLWriter beginWriter(&begin);
    ZTXMLWriter endWriter(&end);
    XpXMLStoryWriteDriver pair(&beginWriter, &endWriter);
    XpStoryReadDriver walker(&pair, 0);
    ASSERT_EQ(walker.ReadCharAttributeSet(set), 0);
    // The begins stand before the "#" and the ends after it, so the attributes cover just that
    // character. WrapContent then makes the bare content something the reader accepts as a
    // document.
    ZTWString content = TextOf(begin);
    content.Append(u"#");
    content.Append(TextOf(end));
    XpStory read;
    ASSERT_EQ(ReadInto(read, XpXMLStoryReadDriver::WrapContent(content), false), 0);
    const XpTextRunAttributeArr &back = read.GetThread().GetCharAttrRuns();
    // No text follows the ends, so no second run starts after the one on "#".
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_TRUE(SameAttributesInOrder(back.GetItem(0)->GetList(), set.GetList()));
    EXPECT_EQ(testsupport::U(read.GetThread().GetText()), u"#");
}

} // namespace XpStoryRoundTripTest

#include "host/values/records/TableMark.h"
#include "host/values/records/VeskMarksXMLAttrReader.h"
#include "host/values/records/VeskMarksXMLAttrWriter.h"

namespace XpStoryRoundTripTest {

// The host's own mark translators carry a table mark in its typed element and back.
TEST(XpStoryRoundTrip, ATableMarkTravelsInTheHostsMarkElement) {
    XpStory built;
    {
        XpStoryWriteDriver b;
        b.SetStory(&built);
        // The typed element carries the keys of the mark, not its selection text.
        TableMark mark(3, 7, 9, 1);
        IxStorageData record = ztxptest::Written(mark);
        ASSERT_EQ(b.BeginDocument(1), 0);
        // This one character moves the mark away from 0, so the start of 1 and the length of 5
        // checked below can't come from variables left at zero.
        ASSERT_EQ(b.WriteText(ZTWString(u"x")), 0);
        ASSERT_EQ(b.BeginMark(record), 0);
        ASSERT_EQ(b.WriteText(ZTWString(u"table")), 0);
        ASSERT_EQ(b.EndMarkOfType(TableMark::kStorageType), 0);
        ASSERT_EQ(b.EndDocument(1), 0);
    }
    ZTXmlWStringWriter output;
    ZTXMLWriter writer(&output);
    VeskMarksXMLAttrWriter marksOut;
    XpXMLStoryWriteDriver xml(&writer, nullptr, &marksOut);
    XpStoryReadDriver walker(&xml, 1);
    ASSERT_EQ(walker.ReadStoryThread(built.GetThread()), 0);
    const ZTWString text = TextOf(output);
    EXPECT_GE(text.Find(u"<ztxp:beginmark type=\"4\"><tablemark "), 0) << testsupport::Narrow(text, 65001);
    XpStory read;
    XpStoryWriteDriver builder;
    builder.SetStory(&read);
    VeskMarksXMLAttrReader marksIn;
    XpXMLStoryReadDriver reader(&builder, nullptr, &marksIn);
    ASSERT_EQ(reader.ReadString(text), 0);
    ExpectSame(built, read, 0);
    TableMark back;
    int32_t start = 0;
    int32_t length = 0;
    // Position 2 is the "a" of "table", inside the mark and not at its start, so the lookup has to
    // find the range around it.
    ASSERT_TRUE(read.GetMarkAt(2, start, length, back));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(back.selfld, 3);
    EXPECT_EQ(back.tbmkeyi, 7);
    EXPECT_EQ(back.tbfkeyi, 9);
}

} // namespace XpStoryRoundTripTest
