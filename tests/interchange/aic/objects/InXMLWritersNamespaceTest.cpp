// The aic writers used directly, with no namespace assigned, write documents that a
// namespace-aware parser accepts, declaring the fixed aic namespace; the readers still read them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/core/container/ZTKeyArr.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "interchange/aic/layobj/InXMLLayObjReadDriver.h"
#include "interchange/aic/layobj/InXMLLayObjWriteDriver.h"
#include "interchange/aic/layobj/InXMLPageItemWriteDriver.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"
#include "interchange/aic/table/InXMLTableWriteDriver.h"
#include "interchange/drivers/InRecordingLayObjDriver.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "interchange/drivers/InRecordingTableDriver.h"
#include "tests/support/TestText.h"
#include "tests/support/XmlNamespaceCheck.h"

namespace inxml_writers_namespace_test {

using testsupport::NamespaceForm;
using testsupport::NamespaceProblems;
using testsupport::W;

// ASSERT_EQ leaves only the function it stands in and needs a void return type, so a failed step
// ends this drive but the caller carries on. The same calls go to a writer and to a recording
// driver, which makes the two runs comparable.
void DriveStory(IInStoryDriver &d) {
    ASSERT_EQ(d.BeginDocument(1), 0);
    ASSERT_EQ(d.SetCsize(12.0), 0);
    ASSERT_EQ(d.AddText(W(u"ab")), 0);
    ASSERT_EQ(d.ClearCsize(), 0);
    ASSERT_EQ(d.EndDocument(1), 0);
}

// Nests strictly: document, table, row, cell, then a story borrowed from the table driver between
// GetStoryDriver and ReleaseStoryDriver, and the ends in reverse order. The outer document is
// begun with 1 and the story inside it with 0, each ended with the value it was begun with.
void DriveTable(IInTableDriver &d) {
    ASSERT_EQ(d.BeginDocument(1), 0);
    ASSERT_EQ(d.BeginTable(1, 1, 0, 0), 0);
    ASSERT_EQ(d.BeginCellRow(0), 0);
    ASSERT_EQ(d.BeginCell(0, 0, 1, 1), 0);
    IInStoryDriver *story = nullptr;
    ASSERT_EQ(d.GetStoryDriver(story), 0);
    ASSERT_NE(story, nullptr);
    ASSERT_EQ(story->BeginDocument(0), 0);
    ASSERT_EQ(story->AddText(W(u"cell")), 0);
    ASSERT_EQ(story->EndDocument(0), 0);
    ASSERT_EQ(d.ReleaseStoryDriver(), 0);
    ASSERT_EQ(d.EndCell(), 0);
    ASSERT_EQ(d.EndCellRow(), 0);
    ASSERT_EQ(d.EndTable(), 0);
    ASSERT_EQ(d.EndDocument(1), 0);
}

// The flag is 1 when the page item is a document of its own and 0 when DriveLayObj drives it
// inside a layout object.
void DrivePageItem(IInPageItemDriver &d, int32_t flag) {
    ASSERT_EQ(d.BeginDocument(flag), 0);
    ASSERT_EQ(d.BeginPageItem(3, 0, 1, W(u"Layer")), 0);
    ASSERT_EQ(d.BeginPageItemAttr(), 0);
    ASSERT_EQ(d.SetPistrokeweight(1.0), 0);
    ASSERT_EQ(d.EndPageItemAttr(), 0);
    ASSERT_EQ(d.EndPageItem(), 0);
    ASSERT_EQ(d.EndDocument(flag), 0);
}

void DriveLayObj(IInLayObjDriver &d) {
    ASSERT_EQ(d.BeginDocument(1), 0);
    ASSERT_EQ(d.BeginLayObj(), 0);
    ASSERT_EQ(d.BeginPageItemList(), 0);
    IInPageItemDriver *item = nullptr;
    ASSERT_EQ(d.GetPageItemDriver(item), 0);
    ASSERT_NE(item, nullptr);
    DrivePageItem(*item, 0);
    ASSERT_EQ(d.ReleasePageItemDriver(), 0);
    ASSERT_EQ(d.EndPageItemList(), 0);
    ASSERT_EQ(d.BeginStoryList(), 0);
    ASSERT_EQ(d.BeginStory(), 0);
    IInStoryDriver *story = nullptr;
    ASSERT_EQ(d.GetStoryDriver(story), 0);
    ASSERT_NE(story, nullptr);
    // The frame list holds key 3, the number DrivePageItem gives to BeginPageItem, so the story
    // and the page item driven before it share one number.
    ZTKeyArr frames;
    ASSERT_EQ(frames.Add(3), 0);
    ASSERT_EQ(story->BeginDocument(0), 0);
    ASSERT_EQ(story->SetFrameidlist(frames), 0);
    ASSERT_EQ(story->AddText(W(u"story")), 0);
    ASSERT_EQ(story->EndDocument(0), 0);
    ASSERT_EQ(d.ReleaseStoryDriver(), 0);
    ASSERT_EQ(d.EndStory(), 0);
    ASSERT_EQ(d.EndStoryList(), 0);
    ASSERT_EQ(d.EndLayObj(), 0);
    ASSERT_EQ(d.EndDocument(1), 0);
}

ZTWString Written(const std::function<void(ZTXMLWriter &)> &write) {
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    // The callback builds its driver, drives it and destroys it before returning, so the text is
    // fetched only after the driver is gone.
    write(writer);
    ZTWString text;
    output.GetText(text, false);
    return text;
}

// Runs each case through Written, checks the namespace of the text, then feeds the text to the
// matching reader with a recording driver as its target. Story and table records must equal those
// of a direct drive; the layout object has no direct record to compare, and the page item stops
// after the namespace checks.
TEST(InXMLWritersNamespace, EachWriterDeclaresTheFixedNamespaceAndItsReaderReadsTheDocument) {
    const struct {
        const char *name;
        std::function<void(ZTXMLWriter &)> write;
        // The reader's calls, compared with the calls of a direct drive (empty: no reader).
        std::function<std::string(const ZTWString &)> read;
        std::function<std::string()> direct;
    } cases[] = {
        {"story",
         [](ZTXMLWriter &w) {
             InXMLStoryWriteDriver d(&w);
             DriveStory(d);
         },
         [](const ZTWString &text) {
             InRecordingStoryDriver target;
             InXMLStoryReadDriver reader(&target);
             // EXPECT_EQ rather than ASSERT_EQ, because the lambda returns a string and a fatal
             // assertion can only return void.
             EXPECT_EQ(reader.ReadText(text), 0);
             return target.GetText();
         },
         [] {
             InRecordingStoryDriver target;
             DriveStory(target);
             return target.GetText();
         }},
        {"table",
         [](ZTXMLWriter &w) {
             InXMLTableWriteDriver d(&w);
             DriveTable(d);
         },
         [](const ZTWString &text) {
             InRecordingTableDriver target;
             InXMLTableReadDriver reader(&target);
             EXPECT_EQ(reader.ReadText(text), 0);
             return target.GetText();
         },
         [] {
             InRecordingTableDriver target;
             DriveTable(target);
             return target.GetText();
         }},
        {"layout object",
         [](ZTXMLWriter &w) {
             InXMLLayObjWriteDriver d(&w);
             DriveLayObj(d);
         },
         [](const ZTWString &text) {
             InRecordingLayObjDriver target;
             InXMLLayObjReadDriver reader(&target);
             EXPECT_EQ(reader.ReadText(text), 0);
             return target.GetText();
         },
         nullptr},
        {"page item",
         [](ZTXMLWriter &w) {
             InXMLPageItemWriteDriver d(&w);
             DrivePageItem(d, 1);
         },
         nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ZTWString text = Written(c.write);
        EXPECT_EQ(NamespaceProblems(text, NamespaceForm::Absolute), "") << testsupport::Narrow(text);
        // The closing bracket in the searched text pins the declaration as the last attribute of
        // its start tag.
        EXPECT_NE(testsupport::U(text).find(u" xmlns:aic=\"urn:vesk:aic\">"), std::u16string::npos)
            << testsupport::Narrow(text);
        if (!c.read)
            continue;
        const std::string read = c.read(text);
        // Shows that the reader got as far as the outer end with flag 1, which for the layout
        // object is the only check on the recorded calls.
        EXPECT_NE(read.find("EndDocument 1"), std::string::npos) << read;
        if (c.direct) {
            EXPECT_EQ(read, c.direct());
        }
    }
}

// The check itself refuses what the writers used to write, and what a file name would make.
TEST(InXMLWritersNamespace, TheCheckRefusesEmptyPathAndFileNameNamespaces) {
    // In turn: an empty name, a Windows path, a name with a space, and a plain relative file name.
    // The last is a valid URI reference, so it is the demand for an absolute one that rules it
    // out.
    for (const char16_t *declaration : {u"", u"C:\\testfile.xml", u"my story.xml", u"story.xml"}) {
        const ZTWString text = W(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<aic:document xmlns:aic=\"" +
                                 std::u16string(declaration) + u"\"><aic:story/></aic:document>");
        EXPECT_NE(NamespaceProblems(text, NamespaceForm::Absolute), "") << testsupport::Narrow(text);
    }
    // A prefix with no declaration at all is refused even under the looser form, while the
    // relative "*" in the next check passes it.
    EXPECT_NE(NamespaceProblems(W(u"<aic:document/>"), NamespaceForm::Reference), "");
    EXPECT_EQ(NamespaceProblems(W(u"<a:d xmlns:a=\"*\"/>"), NamespaceForm::Reference), "");
}

} // namespace inxml_writers_namespace_test
