// The synchronisation settings: the stored XML text byte for byte and its strict reading, the
// INI text with whole keys and dates, and the set of stored configurations on a copy of the demo
// database (rows of the test's own).
#include "modules/documents/sync/DocumentSynchConfig.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/agrData.h"
#include "datamodel/bnuData.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/modules/documents/SynchConfigXml.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace document_synch_config_test {

std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}
std::u16string Wide(const std::string &text) {
    return std::u16string(text.begin(), text.end());
}

using synchconfigxml::Expected;
using synchconfigxml::Property;

ZTDatum Date(int year, int month, int day) {
    ZTDatum date;
    EXPECT_EQ(date.SetFromTm(year - 1900, month - 1, day, 0, 0, 0), 0);
    return date;
}
std::string DateText(const ZTDatum &date) {
    ZTString out;
    EXPECT_EQ(date.Format(out, "%d.%m.%Y"), 0);
    return date.IsNull() ? std::string("null") : std::string(out.GetText());
}

std::vector<std::u16string> Users(const ZTObjArr &users) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < users.GetCount(); ++i)
        out.push_back(U(static_cast<const bnuKeyObj *>(users.GetAt(i))->bnunamc));
    return out;
}
std::vector<int32_t> Groups(const ZTObjArr &groups) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < groups.GetCount(); ++i)
        out.push_back(static_cast<const agrKeyObj *>(groups.GetAt(i))->agrkeyi);
    return out;
}

TEST(DocumentSynchConfigXmlTest, TheTextIsWrittenPropertyByPropertyInColumnOrder) {
    synchronizeData options;
    ZTObjArr users, groups;
    ZTWString text;
    ASSERT_EQ(DocumentSynchConfigList::WriteXml(options, users, groups, text), 0);
    std::vector<std::string> values = synchconfigxml::AllOff();
    EXPECT_EQ(U(text), Wide(Expected(values, ""))) << "all off, no keys, no dates, nobody assigned";

    options.addMissingElements = 1;
    options.updateLayout = -3;
    options.pickupAllComponents = 1;
    options.abpkeyi = 70000123;
    options.zplkeyi = 2;
    options.stakeys = 31;
    options.startDate = Date(2012, 3, 5);
    options.endDate = Date(2012, 12, 24);
    ASSERT_EQ(users.Add(bnuKeyObj(ZTWString(u"Ruzad"))), 0);
    ASSERT_EQ(users.Add(bnuKeyObj(ZTWString(u"Dive"))), 0);
    ASSERT_EQ(groups.Add(agrKeyObj(17)), 0);
    ASSERT_EQ(DocumentSynchConfigList::WriteXml(options, users, groups, text), 0);
    values[0] = values[10] = values[28] = "true";
    values[19] = "70000123";
    values[20] = "2";
    values[21] = "31";
    values[22] = "05.03.2012";
    values[23] = "24.12.2012";
    EXPECT_EQ(U(text), Wide(Expected(values, "0Ruzad;0Dive;17")));

    // What was written reads back as it was.
    synchronizeData read;
    ZTObjArr readUsers, readGroups;
    DocumentSynchConfigList::ParseXml(text, read, readUsers, readGroups);
    EXPECT_EQ(read.addMissingElements, 1);
    EXPECT_EQ(read.updateLayout, 1) << "a switch reads back as on";
    EXPECT_EQ(read.updateFiles, 0);
    EXPECT_EQ(read.pickupAllComponents, 1);
    EXPECT_EQ(read.abpkeyi, 70000123);
    EXPECT_EQ(read.zplkeyi, 2);
    EXPECT_EQ(read.stakeys, 31);
    EXPECT_EQ(DateText(read.startDate), "05.03.2012");
    EXPECT_EQ(DateText(read.endDate), "24.12.2012");
    EXPECT_EQ(Users(readUsers), (std::vector<std::u16string>{u"Ruzad", u"Dive"}));
    EXPECT_EQ(Groups(readGroups), (std::vector<int32_t>{17}));
}

// The reading is a strict scan: what it does not know it passes over, and a text that stops
// early keeps what was read before.
TEST(DocumentSynchConfigXmlTest, TheScannerPassesOverUnknownPropertiesAndStopsAtTheFirstBrokenOne) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><propertyConfig>";
    struct Case {
        const char *what;
        std::string text;
        int16_t elements, components, layout;
        int32_t workPlan;
        std::vector<std::u16string> users;
        std::vector<int32_t> groups;
    };
    const std::vector<Case> cases = {
        {"unknown names and parts",
         head + Property("0=addMissingElements", "true") + Property("40=anything", "true") + Property("3", "true") +
             Property("=3", "true") + Property("x=3", "true") + Property("OBJ_USER_ASSIGNMENTS", "0Ruzad;x;17") +
             "</propertyConfig>",
         1, 0, 0, 0, {u"Ruzad"}, {17}},
        {"only true is on",
         head + Property("2=addMissingComponents", "TRUE") + Property("10=updateLayout", "1") +
             Property("19=abpkeyi", "") + "</propertyConfig>",
         0, 0, 0, 0, {}, {}},
        {"the name's rest is not looked at", head + Property("10=whatever", "true") + Property("19=x", "12") + "</propertyConfig>",
         0, 0, 1, 12, {}, {}},
        {"no end of the configuration", head + Property("0=addMissingElements", "true"), 0, 0, 0, 0, {}, {}},
        {"a property without value ends the reading",
         head + Property("0=addMissingElements", "true") +
             "<property><name><![CDATA[2=addMissingComponents]]></name></property>" +
             Property("10=updateLayout", "true") + "</propertyConfig>",
         1, 0, 0, 0, {}, {}},
    };
    for (const Case &c : cases) {
        synchronizeData options;
        options.updateFiles = 1;
        ZTObjArr users, groups;
        ASSERT_EQ(groups.Add(agrKeyObj(99)), 0);
        DocumentSynchConfigList::ParseXml(ZTWString(Wide(c.text).c_str()), options, users, groups);
        EXPECT_EQ(options.addMissingElements, c.elements) << c.what;
        EXPECT_EQ(options.addMissingComponents, c.components) << c.what;
        EXPECT_EQ(options.updateLayout, c.layout) << c.what;
        EXPECT_EQ(options.updateFiles, 0) << c.what << ": the options are cleared first";
        EXPECT_EQ(options.abpkeyi, c.workPlan) << c.what;
        EXPECT_EQ(Users(users), c.users) << c.what;
        EXPECT_EQ(Groups(groups), c.groups) << c.what;
    }
}

// The INI text keeps switches and the status as numbers, and the work and time plans and the
// dates whole; an entry in the old form that kept only 16 bits is not taken for a key or date.
TEST(DocumentSynchConfigTextTest, KeysAndDatesSurviveTheTextAndOldEntriesAreIgnored) {
    DocumentSynchConfig config(0, ZTWString(u"USER_CONFIG"));
    synchronizeData options;
    options.addMissingElements = 1;
    options.stakeys = 31;
    options.abpkeyi = 70000123;
    options.zplkeyi = 65537;
    options.startDate = Date(2012, 3, 5);
    config.SetOptions(options, 1);
    EXPECT_EQ(config.IsLoaded(), 1);
    const std::u16string text = U(config.OptionsToText());
    EXPECT_EQ(text, u"0=1;1=0;2=0;3=0;4=0;5=0;6=0;7=0;8=0;9=0;10=0;11=0;12=0;13=0;14=0;15=0;16=0;17=0;18=0;"
                    u"19=70000123;20=65537;21=31;22=05.03.2012;23=;24=0;25=0;26=0;27=0;28=0");

    DocumentSynchConfig read(0, ZTWString(u"USER_CONFIG"));
    read.SetOptionsFromText(ZTWString(text.c_str()), 1);
    synchronizeData back;
    read.GetOptions(back);
    EXPECT_EQ(back.addMissingElements, 1);
    EXPECT_EQ(back.stakeys, 31);
    EXPECT_EQ(back.abpkeyi, 70000123);
    EXPECT_EQ(back.zplkeyi, 65537);
    EXPECT_EQ(DateText(back.startDate), "05.03.2012");
    EXPECT_EQ(DateText(back.endDate), "null");

    // Blanks around the parts, an index out of range and an empty index.
    read.SetOptionsFromText(ZTWString(u"3 = 1 ; 40=1; =5"), 1);
    read.GetOptions(back);
    EXPECT_EQ(back.updateExistingComponents, 1);
    EXPECT_EQ(back.addMissingElements, 0);
    EXPECT_EQ(back.abpkeyi, 0);

    // The old form: a key's low 16 bits as a signed number, a date's year bits as a number.
    read.SetOptionsFromText(ZTWString(u"0=1;19=-3461;20=12;22=112;23=-100"), 1);
    read.GetOptions(back);
    EXPECT_EQ(back.addMissingElements, 1);
    EXPECT_EQ(back.abpkeyi, 0) << "a negative number is no key";
    EXPECT_EQ(back.zplkeyi, 12);
    EXPECT_EQ(DateText(back.startDate), "null");
    EXPECT_EQ(DateText(back.endDate), "null");
}

class DocumentSynchConfigListTest : public demosession::EditorSession {
protected:
    void Stored(int32_t key, const std::string &name, const std::string &user, const std::string &xml) {
        Sql("INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc, xcgxmlb) VALUES (" + std::to_string(key) +
            ", 'dialogConfig', '" + name + "', " + user + ", 'SynchronizeSettingsDialog', CAST('" + xml +
            "' AS BLOB) || x'00')");
    }
    static std::string Hex(const std::string &bytes) {
        static const char *const digits = "0123456789ABCDEF";
        std::string out;
        for (unsigned char c : bytes) {
            out += digits[c >> 4];
            out += digits[c & 15];
        }
        return out;
    }
    static std::vector<std::pair<int32_t, std::u16string>> Entries(const LBArray2 &list) {
        std::vector<std::pair<int32_t, std::u16string>> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.emplace_back(list.GetKeyAt(i), U(*list.GetTextAt(i)));
        return out;
    }
};

// The editor's own configuration, one for all users and one of a user who left are offered, the
// others' marked; a configuration is read once, on first use; a new one is stored with its name
// cut to 100 characters and the XML text and a zero byte; an overwrite keeps name and owner; a
// delete takes the row and the entry.
TEST_F(DocumentSynchConfigListTest, StoredConfigurationsAreListedReadSavedAndDeleted) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><propertyConfig>";
    Stored(9101, "weekly", "'EDITOR'",
           head + Property("1=updateExistingElements", "true") + Property("OBJ_USER_ASSIGNMENTS", "0Ruzad;17") +
               "</propertyConfig>");
    Stored(9102, "All pages", "NULL", head + Property("12=updateExistingPages", "true") + "</propertyConfig>");
    Stored(9103, "Left", "'nobody-any-more'", head + "</propertyConfig>");
    Sql("INSERT INTO bnu (bnunamc, bnukeyi) VALUES ('OTHER', 9199)");
    Stored(9104, "Theirs", "'OTHER'", head + "</propertyConfig>");

    shippedtexts::ShippedMessages texts(3);
    ASSERT_EQ(texts.loaded, 0);
    DocumentSynchConfigList list(factory);
    ASSERT_EQ(list.Load(), 0) << log.All();
    LBArray2 shown;
    list.FillList(shown);
    const std::u16string all = u" (all users)";
    EXPECT_EQ(Entries(shown), (std::vector<std::pair<int32_t, std::u16string>>{
                                  {9102, u"All pages" + all}, {9103, u"Left" + all}, {9101, u"weekly"}}));

    synchronizeData options;
    ZTObjArr users, groups;
    list.GetConfiguration(9101, options, users, groups);
    EXPECT_EQ(options.updateExistingElements, 1);
    EXPECT_EQ(Users(users), (std::vector<std::u16string>{u"Ruzad"}));
    EXPECT_EQ(Groups(groups), (std::vector<int32_t>{17}));
    // Read once: a later change of the row is not seen by this set.
    Sql("UPDATE xcg SET xcgxmlb = CAST('" + head + "' AS BLOB) WHERE xcgkeyi = 9101");
    list.GetConfiguration(9101, options, users, groups);
    EXPECT_EQ(options.updateExistingElements, 1);
    // A key not in the set gives cleared options.
    list.GetConfiguration(9104, options, users, groups);
    EXPECT_EQ(options.updateExistingElements, 0);

    // A new configuration.
    synchronizeData mine;
    mine.addMissingDocuments = 1;
    ZTObjArr myUsers, myGroups;
    ASSERT_EQ(myUsers.Add(bnuKeyObj(ZTWString(u"Dive"))), 0);
    const std::u16string longName(120, u'n');
    int32_t key = 0;
    ASSERT_EQ(list.Save(key, ZTWString(longName.c_str()), mine, myUsers, myGroups), 0) << log.All();
    ASSERT_NE(key, 0);
    const std::string where = " FROM xcg WHERE xcgkeyi = " + std::to_string(key);
    EXPECT_EQ(Text("SELECT length(xcgbezc) || ' ' || xcgusrc || ' ' || xcgtypc || ' ' || xcgobjc" + where),
              "100 EDITOR dialogConfig SynchronizeSettingsDialog");
    ZTWString xml;
    ASSERT_EQ(DocumentSynchConfigList::WriteXml(mine, myUsers, myGroups, xml), 0);
    std::string bytes;
    for (char16_t c : U(xml))
        bytes.push_back(static_cast<char>(c));
    EXPECT_EQ(Text("SELECT hex(xcgxmlb)" + where), Hex(bytes) + "00");
    list.FillList(shown);
    ASSERT_EQ(shown.GetCount(), 4);
    ASSERT_GE(shown.FindKey(key), 0);
    EXPECT_EQ(U(*shown.GetTextAt(shown.FindKey(key))), longName.substr(0, 100));
    list.GetConfiguration(key, options, users, groups);
    EXPECT_EQ(options.addMissingDocuments, 1) << "read from the stored row on first use";
    EXPECT_EQ(Users(users), (std::vector<std::u16string>{u"Dive"}));

    // Overwriting the shared one keeps its name and owner and gives the set the new options.
    mine.addMissingDocuments = 0;
    mine.updateFiles = 1;
    int32_t shared = 9102;
    ASSERT_EQ(list.Save(shared, ZTWString(u"renamed"), mine, myUsers, myGroups), 0) << log.All();
    EXPECT_EQ(shared, 9102);
    EXPECT_EQ(Text("SELECT xcgbezc || '|' || coalesce(xcgusrc, 'none') FROM xcg WHERE xcgkeyi = 9102"),
              "All pages|none");
    list.GetConfiguration(9102, options, users, groups);
    EXPECT_EQ(options.updateFiles, 1);
    EXPECT_EQ(options.updateExistingPages, 0);
    synchronizeData stored;
    ZTObjArr storedUsers, storedGroups;
    ASSERT_EQ(list.LoadData(9102, stored, storedUsers, storedGroups), 0);
    EXPECT_EQ(stored.updateFiles, 1);

    // A missing row is the manager's error; a delete takes row and entry.
    EXPECT_NE(list.LoadData(9999, stored, storedUsers, storedGroups), 0);
    ASSERT_EQ(list.Delete(9101), 0) << log.All();
    EXPECT_EQ(Text("SELECT count(*) FROM xcg WHERE xcgkeyi = 9101"), "0");
    EXPECT_EQ(list.Find(9101), nullptr);
    EXPECT_EQ(list.GetCount(), 3);
}

} // namespace document_synch_config_test
