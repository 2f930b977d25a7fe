// Layout objects and table objects from a seeded generator go model -> ztxp file -> model and
// model -> text -> model and come back equal; a story holding an inline table and an inline
// layout object comes back through the story pipeline.
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringWriter.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/ztxp/objects/XpLayObjReadDriver.h"
#include "interchange/ztxp/objects/XpLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpTabObjReadDriver.h"
#include "interchange/ztxp/objects/XpTabObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObjReadDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObjReadDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObjWriteDriver.h"
#include "interchange/ztxp/story/XpStoryReadDriver.h"
#include "interchange/ztxp/story/XpStoryWriteDriver.h"
#include "interchange/ztxp/story/XpXMLStoryReadDriver.h"
#include "interchange/ztxp/story/XpXMLStoryWriteDriver.h"
#include "ix/objects/IxTextRunInline.h"
#include "platform/sys/FileSystem.h"
#include "tests/interchange/ztxp/ZtxpObjectGenerator.h"
#include "tests/interchange/ztxp/ZtxpTestSupport.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace XpObjectRoundTripTest {

// Hands back a copy of the text and has to leave the output as it was, because tests call it more
// than once on the same output, for example to read the same text twice into one object.
ZTWString TextOf(ZTXmlWStringWriter &output) {
    ZTWString text;
    output.GetText(text, false);
    return text;
}

// The helper returns a value, so it cannot use ASSERT, which returns without one. A failed mapping
// is recorded as a test failure with the local path, and the caller carries on with whatever the
// text holds.
ZTWString WindowsPath(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return testsupport::W(text);
}

// The names run against the direction of data here: the ReadDriver walks the model and calls the
// XML WriteDriver, which puts the elements into the writer. The result is the walker's code, and
// callers take 0 as success.
int32_t WriteLayObj(ZTXMLWriter &writer, const IxLayObjXpImpl &object) {
    ztxptest::FakeWriter slugs;
    XpXMLLayObjWriteDriver xml(&writer, &slugs, nullptr);
    XpLayObjReadDriver walker(&xml, 1);
    return walker.ReadLayObj(object);
}

// The reverse chain: the reader parses the source and calls the builder, which fills the object.
// The target has to be set before reading starts. With file true the source is a path, otherwise
// it is the XML text itself.
int32_t ReadLayObj(IxLayObjXpImpl &object, const ZTWString &source, bool file) {
    XpLayObjWriteDriver builder;
    builder.SetTarget(&object);
    ztxptest::FakeReader slugs;
    XpXMLLayObjReadDriver reader(&builder, &slugs, nullptr);
    return file ? reader.ReadFile(source) : reader.ReadString(source);
}

// The table counterpart of WriteLayObj. Drivers are built anew on each call, so nothing carries
// over from one write to the next but the state of the writer passed in.
int32_t WriteTabObj(ZTXMLWriter &writer, const IxTabObjXpImpl &object) {
    ztxptest::FakeWriter slugs;
    XpXMLTabObjWriteDriver xml(&writer, &slugs, nullptr);
    XpTabObjReadDriver walker(&xml, 1);
    return walker.ReadTabObj(object);
}

// The builder is declared before the reader that points to it, so it outlives the reader. The same
// holds for the slug reader.
int32_t ReadTabObj(IxTabObjXpImpl &object, const ZTWString &source, bool file) {
    XpTabObjWriteDriver builder;
    builder.SetTarget(&object);
    ztxptest::FakeReader slugs;
    XpXMLTabObjReadDriver reader(&builder, &slugs, nullptr);
    return file ? reader.ReadFile(source) : reader.ReadString(source);
}

// The ids, which the boxes' own comparison leaves out.
void ExpectSameIds(const XpBoxArr &a, const XpBoxArr &b, uint32_t seed) {
    // A count mismatch stops this level before the loop can index past the shorter array. ASSERT
    // leaves just the current call, so the outer levels and the test go on and may report more.
    ASSERT_EQ(a.GetCount(), b.GetCount()) << seed;
    for (int32_t i = 0; i < a.GetCount(); ++i) {
        EXPECT_EQ(a.GetItem(i)->GetRef().GetId(), b.GetItem(i)->GetRef().GetId()) << seed;
        // Goes down into nested boxes: a box with two members has its own id compared, then the
        // two member ids, then theirs. The recursion ends where a box has no members.
        ExpectSameIds(a.GetItem(i)->GetMembers(), b.GetItem(i)->GetMembers(), seed);
    }
}

TEST(XpObjectRoundTrip, LayoutObjectsComeBackThroughAFileAndThroughText) {
    testsupport::TempFolder folder("ztxpobj");
    ASSERT_TRUE(folder.Ok());
    // The seed is the whole input, so the number printed with a failure is enough to build the
    // same object again.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        IxLayObjXpImpl built;
        ztxptest::ObjectGenerator(seed).BuildLayObj(built);
        // An empty object would equal another empty one and the comparisons below would prove
        // nothing.
        ASSERT_GT(built.GetBoxes().GetCount(), 0);
        const std::string local = folder.Local("layobj" + std::to_string(seed) + ".xml");
        {
            // The inner block ends the life of both writers before the file is read back. The XML
            // writer goes first, as it was declared last and still points to the file writer.
            ZTUTF8XMLFileWriter file(WindowsPath(local), true);
            ZTXMLWriter writer(&file);
            ASSERT_EQ(WriteLayObj(writer, built), 0) << seed;
        }
        IxLayObjXpImpl fromFile;
        ASSERT_EQ(ReadLayObj(fromFile, WindowsPath(local), true), 0) << seed << testsupport::FileBytes(local);
        EXPECT_TRUE(built.IsEqual(fromFile)) << seed << "\n" << testsupport::FileBytes(local);
        ExpectSameIds(built.GetBoxes(), fromFile.GetBoxes(), seed);

        // The text leg starts from the built object again and not from the one read from the file,
        // so each route is judged on its own.
        ZTXmlWStringWriter output;
        ZTXMLWriter writer(&output);
        ASSERT_EQ(WriteLayObj(writer, built), 0) << seed;
        IxLayObjXpImpl fromText;
        ASSERT_EQ(ReadLayObj(fromText, TextOf(output), false), 0) << seed;
        EXPECT_TRUE(built.IsEqual(fromText)) << seed;
        // What came back writes the same text again.
        ZTXmlWStringWriter again;
        // Comparing the two texts also catches what IsEqual passes over, such as box ids, which
        // are not compared separately for the text leg.
        ZTXMLWriter writer2(&again);
        ASSERT_EQ(WriteLayObj(writer2, fromText), 0);
        EXPECT_EQ(testsupport::U(TextOf(again)), testsupport::U(TextOf(output))) << seed;
    }
}

TEST(XpObjectRoundTrip, TableObjectsComeBackThroughAFileAndThroughText) {
    testsupport::TempFolder folder("ztxptab");
    ASSERT_TRUE(folder.Ok());
    for (uint32_t seed = 21; seed <= 30; ++seed) {
        IxTabObjXpImpl built;
        ztxptest::ObjectGenerator(seed).BuildTabObj(built);
        // Without at least one story the table would leave the story part of the format untested.
        ASSERT_GT(built.GetStories().GetCount(), 0);
        const std::string local = folder.Local("tabobj" + std::to_string(seed) + ".xml");
        {
            ZTUTF8XMLFileWriter file(WindowsPath(local), true);
            ZTXMLWriter writer(&file);
            ASSERT_EQ(WriteTabObj(writer, built), 0) << seed;
        }
        IxTabObjXpImpl fromFile;
        ASSERT_EQ(ReadTabObj(fromFile, WindowsPath(local), true), 0) << seed;
        EXPECT_TRUE(built.IsEqual(fromFile)) << seed << "\n" << testsupport::FileBytes(local);
        // Cell ids are compared by index in addition to IsEqual, so a cell that comes back under
        // another id is reported with its seed.
        for (int32_t i = 0; i < built.GetTable().GetCellCount(); ++i)
            EXPECT_EQ(built.GetTable().GetCell(i)->GetId(), fromFile.GetTable().GetCell(i)->GetId()) << seed;

        ZTXmlWStringWriter output;
        ZTXMLWriter writer(&output);
        ASSERT_EQ(WriteTabObj(writer, built), 0) << seed;
        IxTabObjXpImpl fromText;
        ASSERT_EQ(ReadTabObj(fromText, TextOf(output), false), 0) << seed;
        EXPECT_TRUE(built.IsEqual(fromText)) << seed;
    }
}

// Reading adds to what the object holds: the file's boxes and stories come after the old ones.
TEST(XpObjectRoundTrip, ReadingAppendsToTheObject) {
    IxLayObjXpImpl built;
    ztxptest::ObjectGenerator(5).BuildLayObj(built);
    ZTXmlWStringWriter output;
    ZTXMLWriter writer(&output);
    ASSERT_EQ(WriteLayObj(writer, built), 0);
    IxLayObjXpImpl target;
    ASSERT_EQ(ReadLayObj(target, TextOf(output), false), 0);
    // ReadLayObj makes a new builder and reader each time, so the second set of boxes can only be
    // added to what the target itself holds, not to anything left in a builder.
    ASSERT_EQ(ReadLayObj(target, TextOf(output), false), 0);
    ASSERT_EQ(target.GetBoxes().GetCount(), 2 * built.GetBoxes().GetCount());
    ASSERT_EQ(target.GetStories().GetCount(), 2 * built.GetStories().GetCount());
    // The second copy begins at offset n. With three boxes built, items 3, 4 and 5 of the target
    // are compared with boxes 0, 1 and 2.
    const int32_t n = built.GetBoxes().GetCount();
    for (int32_t i = 0; i < n; ++i)
        EXPECT_TRUE(target.GetBoxes().GetItem(n + i)->IsEqual(*built.GetBoxes().GetItem(i)));
}

// A story whose text holds an inline table object and an inline layout object goes out through
// the story walker and writer and comes back through the story reader and builder.
TEST(XpObjectRoundTrip, AStoryWithInlineObjectsComesBackThroughTheStoryPipeline) {
    XpStory story;
    IxTabObjXpImpl table;
    ztxptest::ObjectGenerator(41).BuildTabObj(table);
    IxLayObjXpImpl layout;
    ztxptest::ObjectGenerator(42).BuildLayObj(layout);
    {
        // Builds the story as text a, the table, text b, the layout object, text c, so that each
        // inline object has text on both sides and a misplaced one would show in the text written.
        XpStoryWriteDriver b;
        b.SetStory(&story);
        ASSERT_EQ(b.BeginDocument(1), 0);
        ASSERT_EQ(b.WriteText(ZTWString(u"a")), 0);
        IXpTabObjDriver *tab = nullptr;
        // The story driver lends a table driver, the table walker plays the object into it, and
        // the release ends the inline object before more text is written. The layout object below
        // follows the same get, fill and release order.
        ASSERT_EQ(b.GetTabObjDriver(tab), 0);
        ASSERT_NE(tab, nullptr);
        XpTabObjReadDriver tabWalker(tab, 0);
        ASSERT_EQ(tabWalker.ReadTabObj(table), 0);
        ASSERT_EQ(b.ReleaseTabObjDriver(), 0);
        ASSERT_EQ(b.WriteText(ZTWString(u"b")), 0);
        IXpLayObjDriver *lay = nullptr;
        ASSERT_EQ(b.GetLayObjDriver(lay), 0);
        ASSERT_NE(lay, nullptr);
        XpLayObjReadDriver layWalker(lay, 0);
        ASSERT_EQ(layWalker.ReadLayObj(layout), 0);
        ASSERT_EQ(b.ReleaseLayObjDriver(), 0);
        ASSERT_EQ(b.WriteText(ZTWString(u"c")), 0);
        ASSERT_EQ(b.EndDocument(1), 0);
    }
    // Makes sure both objects really are in the source story before anything is written, so a
    // later mismatch points at the writing or the reading.
    ASSERT_EQ(story.GetThread().GetInlineRuns().GetCount(), 2);
    ZTXmlWStringWriter output;
    ZTXMLWriter writer(&output);
    {
        XpXMLStoryWriteDriver xml(&writer, nullptr, nullptr);
        XpStoryReadDriver walker(&xml, 1);
        ASSERT_EQ(walker.ReadStoryThread(story.GetThread()), 0);
    }
    // Kept for two uses: the search for the two inline elements, and the comparison with the
    // second writing at the end.
    const std::u16string text = testsupport::U(TextOf(output));
    EXPECT_NE(text.find(u"<ztxp:tabobj>"), std::u16string::npos);
    EXPECT_NE(text.find(u"<ztxp:layobj>"), std::u16string::npos);
    XpStory read;
    XpStoryWriteDriver builder;
    builder.SetStory(&read);
    XpXMLStoryReadDriver reader(&builder, nullptr, nullptr);
    ASSERT_EQ(reader.ReadString(TextOf(output)), 0);
    EXPECT_EQ(testsupport::U(read.GetThread().GetText()), testsupport::U(story.GetThread().GetText()));
    ASSERT_EQ(read.GetThread().GetInlineRuns().GetCount(), 2);
    bool sawTable = false;
    bool sawLayout = false;
    for (int32_t i = 0; i < 2; ++i) {
        // The type is found by dynamic_cast, so the check does not depend on the order of the
        // runs. Index 0 and 1 are valid because the count of 2 was asserted above.
        IIxInlineObj *object = read.GetThread().GetInlineRuns().GetAt(i)->GetInlineObj();
        if (auto *t = dynamic_cast<IxTabObjXpImpl *>(object)) {
            sawTable = true;
            EXPECT_TRUE(t->IsEqual(table));
        } else if (auto *l = dynamic_cast<IxLayObjXpImpl *>(object)) {
            sawLayout = true;
            EXPECT_TRUE(l->IsEqual(layout));
        }
    }
    // Two tables, or an object of neither type, would get through the loop without a failure; this
    // makes one of each a requirement.
    EXPECT_TRUE(sawTable && sawLayout);
    // The objects themselves came back.
    ZTXmlWStringWriter again;
    ZTXMLWriter writer2(&again);
    XpXMLStoryWriteDriver xml2(&writer2, nullptr, nullptr);
    XpStoryReadDriver walker2(&xml2, 1);
    ASSERT_EQ(walker2.ReadStoryThread(read.GetThread()), 0);
    EXPECT_EQ(testsupport::U(TextOf(again)), text);
}

} // namespace XpObjectRoundTripTest
