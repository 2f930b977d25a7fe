// The XPress-style bodies behind the interchange dispatchers: stories, table objects and layout
// objects go through them to ztxp files and texts and back equal; formatting pairs taken from a
// story or an attribute set format new text; the characters a pair wraps stay characters.
#include "interchange/ztxp/objects/XpXMLInterchange.h"

#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringWriter.h"
#include "host/values/records/TableMark.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxStoryXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/ztxp/objects/XpLayObjReadDriver.h"
#include "interchange/ztxp/objects/XpTabObjReadDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObjWriteDriver.h"
#include "interchange/ztxp/story/XpStoryWriteDriver.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/FileSystem.h"
#include "tests/interchange/ztxp/ZtxpObjectGenerator.h"
#include "tests/interchange/ztxp/ZtxpTestSupport.h"
#include "tests/support/FileText.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/support/XmlNamespaceCheck.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace XpXMLInterchangeTest {

using B = XpStoryWriteDriver;

// Same mapping as in the round trip test but wrapped as a platform path, the form the file entry
// points take. A failed mapping is recorded and the test goes on.
ZTWPath PathOf(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return ZTWPath(testsupport::W(text), ZTWPath::PLATFORM_PATH_TYPE);
}

// gtest builds a new fixture for each test, so the host kind, the slots and the folder are set
// before the body runs. The tests rely on this when they create handles with kind 2 and cast their
// implementations to the Xp classes.
class XpXMLInterchangeTest : public ::testing::Test {
protected:
    // The dispatchers without a handle go by the current host kind.
    testsupport::ScopedSetting<int32_t> m_kind{IxSettings().hostKind, IxHostKind::XPress};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_story{IxStoryXPressSlot, IxStoryXpImplFamily()};
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> m_table{IxTabObjXPressSlot, IxTabObjXpImplFamily()};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> m_layObj{IxLayObjXPressSlot, IxLayObjXpImplFamily()};
    // Entry points such as StoryToXMLFile get to the bodies under test through this slot, so it
    // has to be filled before a test calls them.
    testsupport::ScopedSlot<IxInterchangeRoutines> m_routines{IxXPressInterchangeSlot, XpXMLInterchangeRoutines()};
    testsupport::TempFolder m_folder{"ztxpentry"};
};

// Works only for a story whose implementation is the Xp one, as kind 2 handles are in this
// fixture. The reference points into the story and must not outlive it.
XpStoryThread &ThreadOf(IxStory &story) {
    return IxStoryXpImpl::Of(story)->GetStory().GetThread();
}

// "Hello world": "Hello" bold at 12 point, a mark on "world".
void BuildStory(IxStory &story) {
    // The text comes first because the calls below address characters by start and length. It is
    // 20 characters long: 0 to 4 get 12 point and the style, and start 5 with length 15 gives the
    // rest 9 point. The ampersand and angle brackets make the writer escape them.
    ASSERT_EQ(0, story.AppendText(ZTWString(u"Hello world & <more>")));
    ASSERT_EQ(0, story.SetFontSize(0, 5, 12.0));
    ASSERT_EQ(0, story.SetFontStyle(0, 5, 1, 1));
    ASSERT_EQ(0, story.SetFontSize(5, 15, 9.0));
}

TEST_F(XpXMLInterchangeTest, AStoryComesBackThroughAFileAndThroughTexts) {
    ASSERT_TRUE(m_folder.Ok());
    IxStory built(2);
    BuildStory(built);
    const std::string local = m_folder.Local("story.xml");
    ASSERT_EQ(0, StoryToXMLFile(built, PathOf(local), 0, 0));
    IxStory fromFile(2);
    ASSERT_EQ(0, StoryFromXMLFile(PathOf(local), fromFile, 0, 0)) << testsupport::FileBytes(local);
    // The comparison yields an int, and 0 means that the stories do not differ.
    EXPECT_EQ(0, fromFile != built) << testsupport::FileBytes(local);

    // A whole document, and the content alone wrapped on the way in.
    const struct {
        // Form 0 has to begin with the XML declaration, form 1 directly with the first formatting
        // element, which is the size of the opening run.
        int32_t contentOnly;
        const char16_t *start;
    } forms[] = {{0, u"<?xml"}, {1, u"<ztxp:csize"}};
    for (const auto &form : forms) {
        // The old content shows that the export replaces the string. Had it appended, the expected
        // start would be found at 5 and not at 0.
        ZTWString text(u"stale");
        ASSERT_EQ(0, StoryToXMLText(built, text, 0, 0, form.contentOnly));
        EXPECT_EQ(0, text.Find(form.start)) << form.contentOnly << testsupport::Narrow(text, 65001);
        IxStory fromText(2);
        // The reader needs the same flag the writer had, since content alone has no root element
        // and must be wrapped before it can be parsed.
        ASSERT_EQ(0, StoryFromXMLText(text, fromText, 0, 0, form.contentOnly)) << form.contentOnly;
        EXPECT_EQ(0, fromText != built) << form.contentOnly;
        // Checked apart from the story comparison so that a difference in characters shows both
        // texts in the failure.
        EXPECT_EQ(testsupport::U(built.GetText()), testsupport::U(fromText.GetText()));
    }
}

// A file that takes the document open but cannot take its bytes (a full disk): the document's
// end flushes it, and every file export reports the failure.
TEST_F(XpXMLInterchangeTest, ExportsToAFullDiskFail) {
    // On Linux this character device can be opened for writing, but writes to it fail for lack of
    // space. Where it does not exist the test is skipped, because an ordinary file would not
    // produce the failure.
    struct stat st;
    if (stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode))
        GTEST_SKIP() << "no /dev/full";
    const ZTWPath full = PathOf("/dev/full");
    IxStory story(2);
    BuildStory(story);
    EXPECT_NE(0, StoryToXMLFile(story, full, 0, 0));
    IxTabObj table(2);
    // The cast holds because the fixture's slot supplies the Xp implementation for kind 2. The
    // generator fills that implementation directly, and the export then goes through the handle.
    ztxptest::ObjectGenerator(1).BuildTabObj(*static_cast<IxTabObjXpImpl *>(table.GetImpl()));
    EXPECT_NE(0, TableToXMLFile(table, full, 0, 0));
    IxLayObj layObj(2);
    ztxptest::ObjectGenerator(1).BuildLayObj(*static_cast<IxLayObjXpImpl *>(layObj.GetImpl()));
    EXPECT_NE(0, LayObjToXMLFile(layObj, full, 0, 0));
}

TEST_F(XpXMLInterchangeTest, TableAndLayoutObjectsComeBackThroughFilesAndText) {
    ASSERT_TRUE(m_folder.Ok());
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        IxTabObj table(2);
        ztxptest::ObjectGenerator(seed).BuildTabObj(*static_cast<IxTabObjXpImpl *>(table.GetImpl()));
        const std::string local = m_folder.Local("table" + std::to_string(seed) + ".xml");
        ASSERT_EQ(0, TableToXMLFile(table, PathOf(local), 0, 0)) << seed;
        IxTabObj fromFile(2);
        ASSERT_EQ(0, TableFromXMLFile(PathOf(local), fromFile, 0, 0)) << seed << testsupport::FileBytes(local);
        EXPECT_TRUE(
            static_cast<IxTabObjXpImpl *>(table.GetImpl())->IsEqual(*static_cast<IxTabObjXpImpl *>(fromFile.GetImpl())))
            << seed;

        // The text is produced by driving the walker and the XML driver by hand, so on this leg
        // just the reading goes through an entry point. The layout object below makes the file
        // trip alone.
        ZTXmlWStringWriter output;
        ZTXMLWriter writer(&output);
        XpXMLTabObjWriteDriver xml(&writer, nullptr, nullptr);
        XpTabObjReadDriver walker(&xml, 1);
        ASSERT_EQ(0, walker.ReadTabObj(*static_cast<IxTabObjXpImpl *>(table.GetImpl())));
        ZTWString text;
        output.GetText(text, false);
        IxTabObj fromText(2);
        // Reads into a new handle, because reading adds to what an object already holds and a
        // reused one would no longer compare equal.
        ASSERT_EQ(0, TableFromXMLText(text, fromText, 0, 0)) << seed;
        EXPECT_TRUE(
            static_cast<IxTabObjXpImpl *>(table.GetImpl())->IsEqual(*static_cast<IxTabObjXpImpl *>(fromText.GetImpl())))
            << seed;

        IxLayObj layObj(2);
        ztxptest::ObjectGenerator(seed).BuildLayObj(*static_cast<IxLayObjXpImpl *>(layObj.GetImpl()));
        const std::string layLocal = m_folder.Local("layobj" + std::to_string(seed) + ".xml");
        ASSERT_EQ(0, LayObjToXMLFile(layObj, PathOf(layLocal), 0, 0)) << seed;
        IxLayObj layBack(2);
        ASSERT_EQ(0, LayObjFromXMLFile(PathOf(layLocal), layBack, 0, 0)) << seed << testsupport::FileBytes(layLocal);
        EXPECT_TRUE(
            static_cast<IxLayObjXpImpl *>(layObj.GetImpl())->IsEqual(*static_cast<IxLayObjXpImpl *>(layBack.GetImpl())))
            << seed;
    }
}

// Every ztxp document the entry points write, to files and to text, is accepted by a
// namespace-aware parser; its namespace is the "*" the readers have always been given.
TEST_F(XpXMLInterchangeTest, EveryDocumentWrittenIsNamespaceWellFormed) {
    using testsupport::NamespaceForm;
    using testsupport::NamespaceProblems;
    ASSERT_TRUE(m_folder.Ok());
    IxStory story(2);
    BuildStory(story);
    const std::string storyFile = m_folder.Local("story one.xml");
    ASSERT_EQ(0, StoryToXMLFile(story, PathOf(storyFile), 0, 0));
    // Read once, so that the namespace check, the search for the root element and the failure
    // message all see the same bytes.
    const std::string storyBytes = testsupport::FileBytes(storyFile);
    EXPECT_EQ(NamespaceProblems(storyBytes, NamespaceForm::Reference), "") << storyBytes;
    // Pins the exact spelling of the root start, version and namespace declaration included. A
    // change in attribute order would fail here even though it means the same to an XML parser.
    EXPECT_NE(storyBytes.find("<ztxp:document ver=\"1.0\" xmlns:ztxp=\"*\">"), std::string::npos) << storyBytes;
    ZTWString text;
    ASSERT_EQ(0, StoryToXMLText(story, text, 0, 0, 0));
    // The same check on the text export, since being correct in a file does not show that the
    // string form is.
    EXPECT_EQ(NamespaceProblems(text, NamespaceForm::Reference), "") << testsupport::Narrow(text, 65001);

    for (uint32_t seed = 1; seed <= 4; ++seed) {
        IxTabObj table(2);
        ztxptest::ObjectGenerator(seed).BuildTabObj(*static_cast<IxTabObjXpImpl *>(table.GetImpl()));
        const std::string tableFile = m_folder.Local("table " + std::to_string(seed) + ".xml");
        ASSERT_EQ(0, TableToXMLFile(table, PathOf(tableFile), 0, 0)) << seed;
        EXPECT_EQ(NamespaceProblems(testsupport::FileBytes(tableFile), NamespaceForm::Reference), "") << seed;

        IxLayObj layObj(2);
        ztxptest::ObjectGenerator(seed).BuildLayObj(*static_cast<IxLayObjXpImpl *>(layObj.GetImpl()));
        const std::string layFile = m_folder.Local("layobj " + std::to_string(seed) + ".xml");
        ASSERT_EQ(0, LayObjToXMLFile(layObj, PathOf(layFile), 0, 0)) << seed;
        EXPECT_EQ(NamespaceProblems(testsupport::FileBytes(layFile), NamespaceForm::Reference), "") << seed;
    }
}

TEST_F(XpXMLInterchangeTest, AFormattingPairTakenFromAStoryWrapsNewText) {
    IxStory source(2);
    BuildStory(source);
    ZTWString prefix;
    ZTWString suffix;
    // The prefix receives what opens the formatting and the suffix what ends it, without the
    // story's characters. New text can then be put between the two.
    ASSERT_EQ(0, StoryToXMLParts(source, prefix, suffix));
    // Find gives a negative number when nothing is found, so below 0 means absent and 0 or more
    // means present.
    EXPECT_LT(prefix.Find(u"Hello"), 0) << "no text in the pair: " << testsupport::Narrow(prefix, 65001);
    EXPECT_GE(prefix.Find(u"ztxp:csize"), 0) << testsupport::Narrow(prefix, 65001);
    EXPECT_GE(prefix.Find(u"ztxp:cface"), 0) << testsupport::Narrow(prefix, 65001);
    // Searched without the namespace prefix, because an ending can carry the name as a value, as
    // the endattr elements in the attribute test do.
    EXPECT_GE(suffix.Find(u"csize"), 0) << testsupport::Narrow(suffix, 65001);
    EXPECT_LT(suffix.Find(u"more"), 0) << testsupport::Narrow(suffix, 65001);

    // Text with markup characters, entities and ztxp markup of its own stays literal text.
    const struct {
        // Each text would change if it were parsed as markup. The entity case must come back as
        // the same ten characters and not as an ampersand and an A; the ztxp case holds a story
        // end that would otherwise close the story early.
        const char *what;
        const char16_t *text;
    } cases[] = {
        {"plain", u"ab"},
        {"markup characters", u"1 < 2 && 3 > 2"},
        {"an entity", u"&amp;&#65;"},
        {"ztxp markup", u"x<ztxp:beginmark type=\"4\"/><ztxp:hidden opcode=\"1\"/></ztxp:story>y"},
        {"a processing instruction", u"<?ACE 7?>"},
    };
    for (const auto &c : cases) {
        IxStory target(2);
        ASSERT_EQ(0, target.AppendText(ZTWString(c.text)));
        // The frame is planted to be lost: finding no frames after the call shows that the story
        // was rebuilt and not just reformatted.
        ASSERT_EQ(0, IxStoryXpImpl::Of(target)->GetStory().AddFrame(5));
        // The target is input and output at once: its own text goes between prefix and suffix, and
        // the parsed result takes its place.
        ASSERT_EQ(0, StoryFromXMLParts(prefix, suffix, target)) << c.what;
        IxUIDRefList frames;
        ASSERT_EQ(0, target.GetFrames(frames));
        EXPECT_EQ(0, frames.GetCount()) << "the story is made anew: " << c.what;
        EXPECT_EQ(std::u16string(c.text), testsupport::U(target.GetText())) << c.what;
        const XpStoryThread &thread = ThreadOf(target);
        // The ztxp case spells out a mark and a hidden element, so a count above zero would mean
        // that its text had been read as markup.
        EXPECT_EQ(0, thread.GetMarkRunCount()) << c.what;
        EXPECT_EQ(0, thread.GetHiddenRuns().GetCount()) << c.what;
        EXPECT_EQ(0, target.CountInlineLayObjs() + target.CountInlineTables()) << c.what;
        const int32_t last = target.GetLength() - 1;
        int32_t start = -1;
        int32_t length = 0;
        // Asks at the last character and expects one run over everything. For the text ab that is
        // position 1, start 0 and length 2. The size is 12, that of the source's first run, not
        // the 9 of its remainder.
        EXPECT_DOUBLE_EQ(12.0, target.GetFontSize(last, &start, &length)) << c.what;
        EXPECT_EQ(0, start) << c.what;
        EXPECT_EQ(target.GetLength(), length) << c.what;
        EXPECT_EQ(source.GetFontStyle(0), target.GetFontStyle(last)) << c.what;
    }
}

TEST_F(XpXMLInterchangeTest, APairThatFailsToParseLeavesTheStoryAsItWas) {
    IxStory story(2);
    BuildStory(story);
    // A separate copy to compare with, since the story itself is handed to calls that are able to
    // replace it.
    IxStory before(story);
    const struct {
        // Three ways to fail: a value that is not a number, a tag that is never closed, and an end
        // tag that closes the surrounding story too early.
        const char *what;
        const char16_t *prefix;
        const char16_t *suffix;
    } cases[] = {
        {"a bad value", u"<ztxp:csize val=\"x\"/>", u""},
        {"an open element", u"<ztxp:csize val=\"3\"", u""},
        {"an end of the story", u"</ztxp:story>", u""},
    };
    // The same story goes through all three cases, so damage done by one case would show up in the
    // following ones as well.
    for (const auto &c : cases) {
        EXPECT_NE(0, StoryFromXMLParts(ZTWString(c.prefix), ZTWString(c.suffix), story)) << c.what;
        EXPECT_EQ(0, story != before) << c.what;
        EXPECT_EQ(testsupport::U(before.GetText()), testsupport::U(story.GetText())) << c.what;
    }
}

TEST_F(XpXMLInterchangeTest, AttributesGoToAPairAndBack) {
    IxAttributeStorage set;
    // Ids 1 and 3 are the character font and size, the ids that the attribute rows list for cfont
    // and csize.
    ASSERT_EQ(0, set.GetList().Add(B::NewName(1, ZTWString(u"Times"))));
    ASSERT_EQ(0, set.GetList().Add(B::NewDouble(3, 11.0)));
    ZTWString prefix(u"stale");
    ZTWString suffix(u"stale");
    ASSERT_EQ(0, TextToXMLParts(&set, prefix, suffix));
    // Elements follow the order of the list, and the double is written with six decimals, so 11.0
    // becomes 11.000000. The match is on the whole string, so nothing may stand before, between or
    // after the two elements.
    EXPECT_EQ(u"<ztxp:cfont name=\"Times\"/><ztxp:csize val=\"11.000000\"/>", testsupport::U(prefix));
    IxAttributeStorage back;
    ASSERT_EQ(0, AttributesFromXMLParts(prefix, suffix, back));
    ASSERT_EQ(2, back.GetList().GetCount());
    EXPECT_TRUE(SameAttributesInOrder(set.GetList(), back.GetList()));

    // A character style travels as the name of the first character style run.
    IxAttributeStorage styled;
    ASSERT_EQ(0, AttributesFromXMLParts(ZTWString(u"<ztxp:cstyle name=\"Em\"/><ztxp:csize val=\"8\"/>"),
                                        ZTWString(u"<ztxp:endattr val=\"csize\"/><ztxp:endattr val=\"cstyle\"/>"),
                                        styled));
    ASSERT_EQ(2, styled.GetList().GetCount());
    // The style comes first in the prefix, so it has to be at index 0, under id 20. The size makes
    // up the second attribute.
    EXPECT_EQ(20, styled.GetList().GetAttribute(0)->GetId());

    // Nothing given: nothing kept.
    ASSERT_EQ(0, AttributesFromXMLParts(ZTWString(), ZTWString(), styled));
    EXPECT_EQ(0, styled.GetList().GetCount());
    // A null set is accepted and gives an empty pair. The prefix still had the text of the first
    // export, so this also shows that it is overwritten.
    ASSERT_EQ(0, TextToXMLParts(nullptr, prefix, suffix));
    EXPECT_TRUE(prefix.IsEmpty() && suffix.IsEmpty());
}

// The mark option picks the system's mark translator: the mark travels in its typed element and
// comes back; without the option it travels as its bytes.
TEST_F(XpXMLInterchangeTest, TheMarkOptionWritesAndReadsMarksAsTypedElements) {
    IxStory built(2);
    {
        XpStoryWriteDriver b;
        // The driver writes straight into the story behind the handle, because a mark has to be
        // opened and closed around the text it covers. The result is the text xtable with the mark
        // over table.
        b.SetStory(&IxStoryXpImpl::Of(built)->GetStory());
        TableMark mark(3, 7, 9, 1);
        IxStorageData record = ztxptest::Written(mark);
        ASSERT_EQ(0, b.BeginDocument(1));
        ASSERT_EQ(0, b.WriteText(ZTWString(u"x")));
        ASSERT_EQ(0, b.BeginMark(record));
        ASSERT_EQ(0, b.WriteText(ZTWString(u"table")));
        // The end names the type of the mark to close, which has to match the record passed to
        // BeginMark.
        ASSERT_EQ(0, b.EndMarkOfType(TableMark::kStorageType));
        ASSERT_EQ(0, b.EndDocument(1));
    }
    for (int32_t marks : {0, 1}) {
        ZTWString text;
        ASSERT_EQ(0, StoryToXMLText(built, text, 0, marks, 0)) << marks;
        // Works in both directions: the element must be there with the option and must not be
        // there without it.
        EXPECT_EQ(marks == 1, text.Find(u"<tablemark ") >= 0) << marks << testsupport::Narrow(text, 65001);
        IxStory back(2);
        // Read with the same option as written, so each form of the mark meets the reader made for
        // it.
        ASSERT_EQ(0, StoryFromXMLText(text, back, 0, marks, 0)) << marks;
        EXPECT_EQ(0, back != built) << marks;
        int32_t start = -1;
        int32_t length = 0;
        IxStorageData data(TableMark::kStorageType);
        // Position 2 lies inside the marked word. The mark is found there and reports its own
        // start, 1, just after the x. The storage data is created with the type to look for.
        ASSERT_EQ(1, back.FindMarkAt(2, start, length, data)) << marks;
        EXPECT_EQ(1, start) << marks;
    }
}

TEST_F(XpXMLInterchangeTest, HandlesOfAnotherKindAreLeftAlone) {
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> host{IxStoryHostSlot};
    IxStory story(1);
    ZTWString text(u"kept");
    // The routine is called directly, past the dispatcher, so that a story of kind 1 really
    // reaches it. It reports success and must not touch the caller's text.
    EXPECT_EQ(0, XpXMLInterchangeRoutines().storyToXMLText(story, text, 0, 0, 0));
    EXPECT_EQ(u"kept", testsupport::U(text));
}

} // namespace XpXMLInterchangeTest
