/*
 * Feeds small XML texts to ReadMobileMediaList and compares the list it fills, or the error code
 * it returns, with what the text should give. The fixture writes the text into the test's folder;
 * the tests then compare whole lists through Tree or look at single entries through Entry. Reads
 * that must fail start from the filled list of Previous, so a change made before the failure would
 * show. Tables of cases are joined into one file with one media element per row, so entry i
 * answers to row i and the order must be kept.
 */
#include "modules/mobile/ReadMobileFiles.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "tests/modules/mobile/MobileModelText.h"
#include "tests/modules/mobile/MobilePublicationSample.h"
#include "tests/modules/mobile/MobileReadSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace read_mobile_media_list_test {

using mobileread::MobileFiles;
using mobiletext::Tree;

class ReadMobileMediaListTest : public MobileFiles {
protected:
    // A list that a failed read must leave as it is.
    static VeskMobileMediaList Previous() {
        // Both the date and an entry are set, so a read that clears, overwrites or appends to
        // either can be told from one that left the list alone.
        VeskMobileMediaList list;
        list._aExportDate = mobilesample::Local(2012, 1, 1, 8, 0, 0);
        VeskMobileMedia old;
        old.katkeyi = 99;
        old.katbezc = testsupport::W("previous");
        EXPECT_EQ(list.medias.Add(old), 0);
        return list;
    }

    // The media entries of a list file holding `entries`.
    static std::string ListOf(const std::string &entries) {
        // The entries go in as they are, so the caller must pass well-formed XML. The list's own
        // date is the text that reads as null, which keeps it out of the way of the entries'
        // dates.
        return std::string(mobilesample::kDeclaration) + "<media_list date=\"01/01/1900 00:00:00\">" + entries +
               "</media_list>";
    }

    // The cast is unchecked and the reference points into the list: assert the count first, and
    // keep the list alive while the entry is in use.
    const VeskMobileMedia &Entry(const VeskMobileMediaList &list, int32_t i) {
        return *static_cast<const VeskMobileMedia *>(list.medias.GetAt(i));
    }
};

std::string DateText(const ZTDatum &date) {
    // A null date gets a word of its own before Format is reached, so the case tables can hold
    // plain text for both outcomes.
    if (date.IsNull())
        return "null";
    ZTString out;
    date.Format(out, "%d/%m/%Y %H:%M:%S");
    return testsupport::S(out);
}

TEST_F(ReadMobileMediaListTest, TheWrittenTextReadsBackIntoTheListItCameFrom) {
    // Starting from a filled list shows that the read replaces it: the entry with key 99 must be
    // gone afterwards, not followed by the new ones.
    VeskMobileMediaList list = Previous();
    ASSERT_EQ(ReadMobileMediaList(File("media_list.xml", mobilesample::MediaListText()), list), 0);
    EXPECT_EQ(Tree(list), Tree(mobilesample::MediaList()));
}

TEST_F(ReadMobileMediaListTest, AnIndentedFileReadsLikeTheCompactOne) {
    std::string text = mobilesample::MediaListText();
    // "<a><b/>" becomes "<a>", a line feed, a tab, two spaces and "<b/>". The next search starts
    // at the ">" just written, which a line feed now follows, so the same place is not found twice
    // and the loop ends.
    for (size_t at = text.find("><"); at != std::string::npos; at = text.find("><", at))
        text.replace(at, 2, ">\n\t  <");
    VeskMobileMediaList list;
    ASSERT_EQ(ReadMobileMediaList(File("media_list.xml", text), list), 0);
    EXPECT_EQ(Tree(list), Tree(mobilesample::MediaList()));
}

TEST_F(ReadMobileMediaListTest, AFileThatFailsLeavesTheListAsItWas) {
    struct Case {
        const char *what;
        std::string text;
        int32_t code;
    };
    const std::string head = mobilesample::kDeclaration;
    // The rows fail at different depths. With two roots the first one is complete and correct, so
    // the error comes only after a whole list was read; the caller's list may therefore be filled
    // only once the parse has ended well.
    const std::vector<Case> cases = {
        {"another root", head + "<news date=\"01/01/1900 00:00:00\"/>", ZTErr::XML_TAGUNKNOWN},
        {"an element inside an asset",
         ListOf("<media id=\"1\"><asset id=\"2\" url=\"a\"><property name=\"n\" value=\"v\"/></asset></media>"),
         ZTErr::XML_TAGUNKNOWN},
        {"an element that is not closed", head + "<media_list date=\"01/01/1900 00:00:00\"><media id=\"1\">",
         ZTErr::XML_FATALERROR},
        {"two roots", head + "<media_list/><media_list/>", ZTErr::XML_FATALERROR},
        {"a processing instruction inside the list", ListOf("<media id=\"1\"/><?app go?>"), ZTErr::XML_PROCINSTUNEXP},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh list per case keeps damage done by one row from showing up in the next.
        VeskMobileMediaList list = Previous();
        EXPECT_EQ(ReadMobileMediaList(File("media_list.xml", c.text), list), c.code);
        EXPECT_EQ(Tree(list), Tree(Previous()));
    }
    // A missing file gives the same code as malformed text, so a caller cannot tell the two apart
    // by it.
    VeskMobileMediaList list = Previous();
    EXPECT_EQ(ReadMobileMediaList(Missing("none.xml"), list), ZTErr::XML_FATALERROR);
    EXPECT_EQ(Tree(list), Tree(Previous()));
}

TEST_F(ReadMobileMediaListTest, DatesReadInTheirWrittenFormsAndNothingElse) {
    // "date" is written in UTC and read back to Berlin's time; the validity dates are calendar days.
    struct Case {
        const char *attributes;
        const char *exported;
        const char *validFrom;
    };
    // In 2013 Berlin left summer time on 27 October at 01:00 UTC. One second earlier 00:59:59
    // still gains two hours and reads 02:59:59; 01:00:00 gains one and reads 02:00:00. Days and
    // months may have one digit, but a day that does not exist, such as 31/02, gives null and does
    // not roll over into March.
    const Case cases[] = {
        {"date=\"31/12/2013 23:30:00\" valid_from=\"31/12/2013\"", "01/01/2014 00:30:00", "31/12/2013 00:00:00"},
        {"date=\"27/10/2013 00:59:59\" valid_from=\"29/02/2016\"", "27/10/2013 02:59:59", "29/02/2016 00:00:00"},
        {"date=\"27/10/2013 01:00:00\" valid_from=\"1/3/2013\"", "27/10/2013 02:00:00", "01/03/2013 00:00:00"},
        {"date=\"01/01/1900 00:00:00\"", "null", "null"},
        {"date=\"\" valid_from=\"\"", "null", "null"},
        {"date=\"31/02/2014 10:00:00\" valid_from=\"31/02/2014\"", "null", "null"},
        {"date=\"05/03/2013 14:07\" valid_from=\"01/03/13\"", "null", "null"},
        {"date=\"05/03/2013\" valid_from=\"01/03/2013 10:00:00\"", "null", "null"},
        {"date=\"25/13/2013 00:00:00\" valid_from=\"00/03/2013\"", "null", "null"},
        {"date=\" 05/03/2013 14:07:09\" valid_from=\"01-03-2013\"", "null", "null"},
    };
    std::string entries;
    for (const Case &c : cases)
        entries += "<media id=\"1\" " + std::string(c.attributes) + "/>";
    VeskMobileMediaList list;
    // A date that cannot be read fails neither the file nor its entry: the read returns 0 and the
    // count still matches the table.
    ASSERT_EQ(ReadMobileMediaList(File("media_list.xml", ListOf(entries)), list), 0);
    ASSERT_EQ(list.medias.GetCount(), static_cast<int32_t>(std::size(cases)));
    for (int32_t i = 0; i < list.medias.GetCount(); ++i) {
        SCOPED_TRACE(cases[i].attributes);
        EXPECT_EQ(DateText(Entry(list, i).katexpd), cases[i].exported);
        EXPECT_EQ(DateText(Entry(list, i).katvfrd), cases[i].validFrom);
        // No row writes a third date, so katvtod must stay null whatever the other two hold.
        EXPECT_TRUE(Entry(list, i).katvtod.IsNull());
    }
}

TEST_F(ReadMobileMediaListTest, CharacterReferencesKeepLineBreaksThatRawOnesLose) {
    struct Case {
        const char *written;
        std::u16string read;
    };
    // The parser turns a raw line feed or tab in an attribute value into a space before the reader
    // sees it. Text with line breaks therefore survives only if it was written with character
    // references.
    const Case cases[] = {
        {"a&#10;b", u"a\nb"},
        {"a&#13;&#10;b", u"a\r\nb"},
        {"a&#9;b", u"a\tb"},
        // What a reader's attribute-value normalisation does to raw ones.
        {"a\nb\tc", u"a b c"},
        {"&lt;&amp;&gt;&quot;&apos;", u"<&>\"'"},
    };
    std::string entries;
    // The rows are put between double quotes unescaped, so a quote inside a row has to be written
    // as &quot;.
    for (const Case &c : cases)
        entries += "<media id=\"1\" details-string=\"" + std::string(c.written) + "\"/>";
    VeskMobileMediaList list;
    ASSERT_EQ(ReadMobileMediaList(File("media_list.xml", ListOf(entries)), list), 0);
    ASSERT_EQ(list.medias.GetCount(), static_cast<int32_t>(std::size(cases)));
    for (int32_t i = 0; i < list.medias.GetCount(); ++i)
        EXPECT_EQ(testsupport::U(Entry(list, i).kattxtc), cases[i].read) << cases[i].written;
}

TEST_F(ReadMobileMediaListTest, NumbersAreTheLeadingDecimalOfTheirText) {
    // Leading blanks and a sign are accepted and reading stops at the first character that is no
    // digit, so 3.9 is cut to 3, not rounded. Text without a leading number gives 0 and no error;
    // an id of 0 may thus mean unreadable text.
    const std::pair<const char *, int32_t> cases[] = {
        {"12", 12}, {" 12abc", 12}, {"-5", -5}, {"+7", 7}, {"abc", 0}, {"", 0}, {"3.9", 3},
    };
    std::string entries;
    for (const auto &c : cases)
        entries += "<media id=\"" + std::string(c.first) + "\"/>";
    // One entry more than the table has: a missing id reads like an empty one. It explains the + 1
    // in the count and the index one past the last row.
    entries += "<media/>";
    VeskMobileMediaList list;
    ASSERT_EQ(ReadMobileMediaList(File("media_list.xml", ListOf(entries)), list), 0);
    ASSERT_EQ(list.medias.GetCount(), static_cast<int32_t>(std::size(cases)) + 1);
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i)
        EXPECT_EQ(Entry(list, i).katkeyi, cases[i].second) << cases[i].first;
    EXPECT_EQ(Entry(list, static_cast<int32_t>(std::size(cases))).katkeyi, 0);
}

TEST_F(ReadMobileMediaListTest, AnUnknownWrapperIsSkippedAndItsChildrenGoToTheEnclosingEntry) {
    VeskMobileMediaList list;
    // Unknown elements are looked through, not refused, unlike children of an asset, which fail
    // the file.
    ASSERT_EQ(ReadMobileMediaList(
                  File("media_list.xml",
                       ListOf("<media id=\"1\"><extra note=\"x\"><asset id=\"3\" url=\"u\" type=\"thumbnail\"/>"
                              "</extra></media><unknown><media id=\"2\"/></unknown>")),
                  list),
              0);
    // The entry inside the unknown element of the list is the list's own entry too.
    ASSERT_EQ(list.medias.GetCount(), 2);
    ASSERT_EQ(Entry(list, 0).assets.GetCount(), 1);
    const auto &asset = *static_cast<const VeskMobileAsset *>(Entry(list, 0).assets.GetAt(0));
    EXPECT_EQ(asset.nUID, 3);
    EXPECT_EQ(asset.bThumbnail, 1);
    EXPECT_EQ(Entry(list, 1).katkeyi, 2);
}

} // namespace read_mobile_media_list_test

namespace read_mobile_media_list_test {

// Whichever allocation fails, a read that reports a failure has not touched the list, and with
// memory enough the read succeeds. (A text the library cannot allocate reads as empty, so a read
// under pressure may succeed with less than the file holds; that is the strings' rule, not the
// reader's.)
TEST_F(ReadMobileMediaListTest, ARunOutOfMemoryLeavesTheListAsItWas) {
    // The file is written before allocations start to fail, so only the reader runs under
    // pressure.
    const ZTWPath path = File("media_list.xml", mobilesample::MediaListText());
    int32_t rc = ZTErr::ALLOCERR;
    int32_t failures = 0;
    // ok is the number of allocations let through before one fails. It grows until a read
    // succeeds; the upper bound only stops a loop that would never get there.
    for (long ok = 0; rc != 0 && ok < 100000; ++ok) {
        VeskMobileMediaList list = Previous();
        {
            // The inner block ends the failures before Tree and the comparison run, since these
            // need memory themselves.
            psys::ScopedAllocFailure failure(ok);
            rc = ReadMobileMediaList(path, list);
        }
        if (rc != 0) {
            ++failures;
            EXPECT_EQ(Tree(list), Tree(Previous())) << "after " << ok << " allocations: 0x" << std::hex << rc;
        }
    }
    // A zero here means that the loop ended by a successful read and not at its bound; the failure
    // count shows that lack of memory was really reported on the way.
    EXPECT_EQ(rc, 0);
    EXPECT_GT(failures, 0);
    // The success that ended the loop may have lost texts, so the full content is checked by a
    // read without pressure.
    VeskMobileMediaList list = Previous();
    ASSERT_EQ(ReadMobileMediaList(path, list), 0);
    EXPECT_EQ(Tree(list), Tree(mobilesample::MediaList()));
}

} // namespace read_mobile_media_list_test
