/*
 * Checks the XML that WriteMobileMediaList produces for a VeskMobileMediaList, and the error codes
 * it returns when the file cannot be written. Most tests fill a list, write it and compare the
 * complete text, declaration included. Their expected times assume Berlin local time: the export
 * dates of the list and its entries are converted to UTC, while validity dates keep their local
 * day.
 */
#include "modules/mobile/MobileMediaWriters.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/mobile/VeskMobileMedia.h"
#include "datamodel/mobile/VeskMobileMediaList.h"
#include "tests/modules/mobile/MobileWriterTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace writemobilemedialisttest {

using namespace mobiletest;

std::string Written(const VeskMobileMediaList &list) {
    return WrittenBy(WriteMobileMediaList, list);
}

TEST(WriteMobileMediaList, EntriesWithTheirOptionalAttributesAndAssets) {
    BerlinTime berlin;
    VeskMobileMediaList list;
    // March is still winter time, so 14:07:09 is written as 13:07:09.
    list._aExportDate = Local(2013, 3, 5, 14, 7, 9);

    VeskMobileMedia full;
    full.katkeyi = 17;
    full.katbezc = u"Herbst";
    full.katinac = u"herbst2013";
    full.katexpd = Local(2013, 7, 5, 0, 30, 0); // UTC+2: the day before in UTC
    // Validity is written as a day without a time: the 18:00 of the end date below does not appear
    // in the file.
    full.katvfrd = Local(2013, 3, 1);
    full.katvtod = Local(2013, 12, 31, 18, 0, 0);
    // Line break and tab must come out as character references, because an XML parser turns
    // literal ones in an attribute value into blanks.
    full.kattxtc = u"Neu\r\nim\tHerbst";
    // The last two arguments are the thumbnail and background flags. With both set the type is
    // thumbnail, and with neither the type attribute is left out.
    ASSERT_EQ(full.assets.Add(Asset(1, u"t.jpg", 1, 0)), 0);
    ASSERT_EQ(full.assets.Add(Asset(2, u"b.jpg", 0, 1)), 0);
    ASSERT_EQ(full.assets.Add(Asset(3, u"x.jpg", 0, 0)), 0);
    ASSERT_EQ(full.assets.Add(Asset(4, u"both.jpg", 1, 1)), 0);
    ASSERT_EQ(list.medias.Add(full), 0);

    // Null dates are treated in two ways here: the entry's own date is still written, as
    // 01/01/1900 00:00:00, while valid_from and valid_to are omitted. Empty details drop their
    // attribute too.
    VeskMobileMedia bare; // null dates, empty details, no assets
    bare.katkeyi = 18;
    bare.katbezc = u"Sommer";
    bare.katinac = u"sommer";
    ASSERT_EQ(list.medias.Add(bare), 0);

    EXPECT_EQ(Written(list),
              kDeclaration +
                  "<media_list date=\"05/03/2013 13:07:09\">"
                  "<media id=\"17\" date=\"04/07/2013 22:30:00\" display_name=\"Herbst\" source=\"herbst2013\""
                  " valid_from=\"01/03/2013\" valid_to=\"31/12/2013\" details-string=\"Neu&#13;&#10;im&#9;Herbst\">"
                  "<asset id=\"1\" url=\"t.jpg\" type=\"thumbnail\"/>"
                  "<asset id=\"2\" url=\"b.jpg\" type=\"background\"/>"
                  "<asset id=\"3\" url=\"x.jpg\"/>"
                  "<asset id=\"4\" url=\"both.jpg\" type=\"thumbnail\"/>"
                  "</media>"
                  "<media id=\"18\" date=\"01/01/1900 00:00:00\" display_name=\"Sommer\" source=\"sommer\"/>"
                  "</media_list>");
}

// The export date of the list goes to UTC by the offset in force at that local time.
TEST(WriteMobileMediaList, ExportDateInUtc) {
    BerlinTime berlin;
    ZTDatum nullWithTime;
    nullWithTime.SetNull();
    // One hour on the null day. The date must still count as null, so 01:00:00 is written
    // unchanged and does not become 00:00:00.
    ASSERT_EQ(nullWithTime.AddDaysSeconds(0, 3600), 0);
    ZTDatum dayBeforeNull;
    // The arguments count like struct tm, with years from 1900 and months from 0, so -1, 11, 31 is
    // 31 December 1899.
    ASSERT_EQ(dayBeforeNull.SetFromTm(-1, 11, 31, 10, 0, 0), 0);
    // The offset is one hour in winter and two in summer. On 31 March 2013 clocks jump from 02:00
    // to 03:00, so 01:30 becomes 00:30 and 03:30 becomes 01:30: two hours apart on the clock, one
    // in UTC. The cases just after midnight check that the conversion carries into the previous
    // day, month or year.
    const struct {
        const char *label;
        ZTDatum local;
        const char *written;
    } cases[] = {
        {"null date, not converted", ZTDatum(), "01/01/1900 00:00:00"},
        {"null day with a time, not converted", nullWithTime, "01/01/1900 01:00:00"},
        {"31 December 1899, also null", dayBeforeNull, "31/12/1899 10:00:00"},
        {"winter", Local(2013, 1, 15, 12, 0, 0), "15/01/2013 11:00:00"},
        {"summer", Local(2013, 7, 15, 12, 0, 0), "15/07/2013 10:00:00"},
        {"into the year before", Local(2014, 1, 1, 0, 30, 0), "31/12/2013 23:30:00"},
        {"before the change to summer time", Local(2013, 3, 31, 1, 30, 0), "31/03/2013 00:30:00"},
        {"after the change to summer time", Local(2013, 3, 31, 3, 30, 0), "31/03/2013 01:30:00"},
        {"after the change back", Local(2013, 10, 27, 4, 0, 0), "27/10/2013 03:00:00"},
        {"29 February", Local(2016, 2, 29, 0, 15, 0), "28/02/2016 23:15:00"},
    };
    for (const auto &c : cases) {
        VeskMobileMediaList list;
        list._aExportDate = c.local;
        EXPECT_EQ(Written(list), kDeclaration + "<media_list date=\"" + c.written + "\"/>") << c.label;
    }
}

// An empty list is the declaration and a self-closing root.
TEST(WriteMobileMediaList, EmptyListIsOneSelfClosingRoot) {
    BerlinTime berlin;
    VeskMobileMediaList list;
    EXPECT_EQ(Written(list), kDeclaration + "<media_list date=\"01/01/1900 00:00:00\"/>");
}

TEST(WriteMobileMediaList, ReplacesAnOldFileWhole) {
    BerlinTime berlin;
    OutputFile file;
    // Longer than the new text, so old bytes would remain at the end if the file were overwritten
    // without being cut.
    file.folder.Write(file.name, std::string(4096, 'x'));
    VeskMobileMediaList list;
    ASSERT_EQ(WriteMobileMediaList(list, file.Path()), 0);
    EXPECT_EQ(file.Bytes(), kDeclaration + "<media_list date=\"01/01/1900 00:00:00\"/>");
}

// A file that cannot be made, or a write that fails, is reported with the code the output
// derives from the system's error number.
TEST(WriteMobileMediaList, OutputFailuresAreReported) {
    BerlinTime berlin;
    VeskMobileMediaList list;
    VeskMobileMedia media;
    // Twenty entries with 3000 characters each make more than 60,000 bytes of output for the
    // device that is full.
    media.kattxtc = ZTWString(std::u16string(3000, u'a').c_str());
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(list.medias.Add(media), 0);

    testsupport::TempFolder folder;
    EXPECT_EQ(WriteMobileMediaList(list, testsupport::PathOf(folder.Local("missing/media_list.xml"))),
              ZTErr::FILE_NOTFOUND);
    // The list writer does not create a missing parent folder, unlike WriteMobileMediaInFolder,
    // which makes the folders it needs.
    EXPECT_FALSE(std::filesystem::exists(folder.Local("missing")));
    // Every write to this device fails for want of space.
    EXPECT_EQ(WriteMobileMediaList(list, testsupport::PathOf("/dev/full")), ZTErr::FILE_DISKFULL);
}

} // namespace writemobilemedialisttest
