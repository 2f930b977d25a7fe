/*
 * Feeds XML documents to the configuration handler and checks the return code together with the
 * sections that end up in the list. Each document is first written to the zentavia folder below
 * the temporary roaming folder, then loaded by its bare file name, so finding the file is tested
 * along with parsing it. The handler combines the database accesses and file stores of a data
 * source into named sections and adds them to whatever the list already holds. Contents are
 * checked after failed loads too, because data sources read before the error stay in the list.
 */
#include "base/io/config/ZTDatabaseConfigXMLHandler.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "platform/sys/Memory.h"
#include "tests/base/io/config/ZTDatabaseConfigTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt_database_config_xml_handler_test {

using namespace dbconfigtest;

using Strings = std::vector<std::string>;

class ZTDatabaseConfigXMLHandlerTest : public ConfigFolders {
protected:
    // Saves the document in the user's folder and loads it into the list.
    int32_t LoadText(const std::string &xml, ZTDatabaseConfig &list, const char *fileName = "case.xml") {
        // Cases that use the default name overwrite each other's file, so it must be written
        // before every load.
        Write(m_roaming + "/zentavia/" + fileName, xml);
        ZTDatabaseConfigXMLHandler handler(&list);
        return handler.Load(W(fileName));
    }
    // Keeps the fixture's own file name, so several fixtures can lie side by side in the folder.
    int32_t LoadFixture(const char *fileName, ZTDatabaseConfig &list) {
        return LoadText(Fixture(fileName), list, fileName);
    }
};

// Wraps the body in the root element the handler expects. Version 1 is the one it reads; a
// document marked 2 loads without error and gives no sections.
std::string Doc(const std::string &body, const char *version = "1") {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vesk-db-config version=\"") + version + "\">\n" +
           body + "\n</vesk-db-config>\n";
}

// Expected dump of the server fixture, shared by the plain load and the memory test. The order of
// the keys is part of it: file store, service, database, then authorization. Values belonging to
// the data source or the store are repeated in each section, as in the first two, which differ
// only in their database and authorization part.
const Strings kServerDocument = {
    "dbserver/Central/12/Direct, Main store#1: vfs-name=central-store|vsf-cache-path=CentralCache|"
    "vfs-user-name=store_user|vfs-user-password=vfsPass|db-service-url=https://services.example.test/vesk|"
    "db-type=oci|db-driver=VESKPROD|db-url=dbhost.example.test|db-user-name=central_user|db-user-password=ds-pass|"
    "db-auth-url=https://auth.example.test/central|db-auth-sso=true",
    "dbserver/Central/12/Gateway, Main store#2: vfs-name=central-store|vsf-cache-path=CentralCache|"
    "vfs-user-name=store_user|vfs-user-password=vfsPass|db-service-url=https://services.example.test/vesk|"
    "db-type=http|db-driver=VESKPROD|db-url=https://gateway.example.test/db|db-user-name=gateway_user|"
    "db-user-password=dbUser2|db-auth-url=https://auth.example.test/gateway|db-auth-sso=no",
    "Archive (read only)#3: vfs-name=archive-store|vsf-cache-path=ArchiveCache|db-type=ctlib|db-driver=ARCH|"
    "db-url=archhost.example.test",
    "Archive (read only), Second store#4: vfs-name=archive-store2|db-type=ctlib|db-driver=ARCH|"
    "db-url=archhost.example.test",
};

TEST_F(ZTDatabaseConfigXMLHandlerTest, ReadsTheServerDocumentThenAddsTheUsersOwn) {
    ZTDatabaseConfig list(0);
    ASSERT_EQ(LoadFixture("vesk-db-config.xml", list), 0);
    EXPECT_EQ(Sections(list), kServerDocument);
    ExpectConsistent(list);

    // The user's document adds its configurations; for one listed already it only adds missing
    // keys (the service URL), and values of the first document stay.
    ASSERT_EQ(LoadFixture("vesk-user-config.xml", list), 0);
    // The third section gets its service URL at the end, although a fresh section has it before
    // the database keys: merging appends a missing key and does not move the existing ones. The
    // new section takes the next number, 5.
    Strings expected = kServerDocument;
    expected[2] += "|db-service-url=https://archive.example.test/ws";
    expected.push_back("Local/Laptop#5: vfs-name=local-store|vsf-cache-path=LocalCache|db-type=oci|db-driver=XE|"
                       "db-url=localhost");
    EXPECT_EQ(Sections(list), expected);
    ExpectConsistent(list);
}

// A section name joins the source's type, name and version and the access's name with slashes,
// leaving out empty parts, then adds the store's display name after a comma: T, N, V, A and F give
// "T/N/V/A, F". A display name on the database access replaces the whole joined part. Two database
// accesses and three stores give six sections, with the stores running fastest.
TEST_F(ZTDatabaseConfigXMLHandlerTest, DocumentVariants) {
    // A user at data source level, which serves both the file store and the database where they
    // name none themselves.
    const std::string dsUser = "<user name=\"dsu\" password=\"" + Scramble("dsp") + "\"/>";
    // User and authorization are each taken over as a unit. An access with its own URL but no sso
    // attribute gets no db-auth-sso, although the source says yes; the two are not mixed. What
    // makes them count as present is the user's name and the authorization's URL, so a password or
    // sso attribute alone changes nothing.
    const struct {
        const char *what;
        // Type values are treated unevenly: jdbc is recognized in any case and skips the access,
        // OCI is stored in lower case, but only the exact spelling rdb turns into http, while RDB
        // is stored as rdb.
        std::string xml;
        // The two password errors are distinct: "ABC" is too short to be a scrambled password,
        // while forty "#" characters pass the length check and fail on the character itself.
        int32_t result;
        // Empty passwords show a difference: an access with its own user gets db-user-password
        // even when it is empty, whereas the file store falling back to a source user without
        // password gets no vfs-user-password at all. When two pairs produce one name, the second
        // only fills gaps: the name "one" stays and the cache path C is added.
        Strings sections;
    } cases[] = {
        {"name from source and access, store's display name appended",
         Doc("<datasource type=\"T\" name=\"N\" version=\"V\"><db-access name=\"A\"/>"
             "<vfs-access display-name=\"F\"/></datasource>"),
         0,
         {"T/N/V/A, F#1: "}},
        {"empty parts are left out of the name",
         Doc("<datasource type=\"T\" name=\"N\"><db-access name=\"A\" type=\"oci\"/>"
             "<vfs-access name=\"s\"/></datasource>"),
         0,
         {"T/N/A#1: vfs-name=s|db-type=oci"}},
        {"access display name replaces the joined name",
         Doc("<datasource type=\"T\" name=\"N\"><db-access name=\"A\" display-name=\"Shown\"/>"
             "<vfs-access display-name=\"F\"/></datasource>"),
         0,
         {"Shown, F#1: "}},
        {"only the store's display name",
         Doc("<datasource><db-access/><vfs-access display-name=\"F\"/></datasource>"),
         0,
         {"F#1: "}},
        {"every pair of accesses",
         Doc("<datasource name=\"N\"><db-access name=\"a\"/><db-access name=\"b\"/>"
             "<vfs-access name=\"x\" display-name=\"X\"/><vfs-access name=\"y\" display-name=\"Y\"/>"
             "<vfs-access name=\"z\" display-name=\"Z\"/></datasource>"),
         0,
         {"N/a, X#1: vfs-name=x", "N/a, Y#2: vfs-name=y", "N/a, Z#3: vfs-name=z", "N/b, X#4: vfs-name=x",
          "N/b, Y#5: vfs-name=y", "N/b, Z#6: vfs-name=z"}},
        {"a source without file store gives nothing",
         Doc("<datasource name=\"N\"><db-access name=\"a\"/></datasource>"),
         0,
         {}},
        {"server-side and hidden accesses are skipped in any case",
         Doc("<datasource name=\"N\"><db-access name=\"j\" type=\"Jdbc\"/><db-access name=\"h\" "
             "client-visible=\"False\"/><db-access name=\"v\" type=\"OCI\" client-visible=\"TRUE\"/>"
             "<vfs-access/></datasource>"),
         0,
         {"N/v#1: db-type=oci"}},
        {"rdb means the HTTP gateway only in exactly these letters",
         Doc("<datasource name=\"N\"><db-access name=\"a\" type=\"rdb\"/><db-access name=\"b\" type=\"RDB\"/>"
             "<vfs-access/></datasource>"),
         0,
         {"N/a#1: db-type=http", "N/b#2: db-type=rdb"}},
        {"a newer format version is ignored",
         Doc("<datasource name=\"N\"><db-access name=\"a\"/><vfs-access/></datasource>", "2"),
         0,
         {}},
        {"a missing version is read",
         "<vesk-db-config><datasource name=\"N\"><db-access name=\"a\"/><vfs-access/></datasource>"
         "</vesk-db-config>",
         0,
         {"N/a#1: "}},
        {"the source's user and authorization serve accesses without their own",
         Doc("<datasource name=\"N\"><auth url=\"AU\" sso=\"yes\"/>" + dsUser +
             "<db-access name=\"a\"/><vfs-access/></datasource>"),
         0,
         {"N/a#1: vfs-user-name=dsu|vfs-user-password=dsp|db-user-name=dsu|db-user-password=dsp|"
          "db-auth-url=AU|db-auth-sso=yes"}},
        {"an access's own user and authorization take precedence",
         Doc("<datasource name=\"N\"><auth url=\"AU\" sso=\"yes\"/>" + dsUser +
             "<db-access name=\"a\"><user name=\"own\" password=\"" + Scramble("") +
             "\"/><auth url=\"OWN\"/></db-access>"
             "<vfs-access><user name=\"store\" password=\"" +
             Scramble("sp") + "\"/></vfs-access></datasource>"),
         0,
         {"N/a#1: vfs-user-name=store|vfs-user-password=sp|db-user-name=own|db-user-password=|db-auth-url=OWN"}},
        // Precedence goes by the user's name and the authorization's URL.
        {"an access user without name and an authorization without URL count as none",
         Doc("<datasource name=\"N\"><auth url=\"AU\" sso=\"yes\"/>" + dsUser +
             "<db-access name=\"a\"><user password=\"" + Scramble("x") +
             "\"/><auth sso=\"no\"/></db-access><vfs-access/></datasource>"),
         0,
         {"N/a#1: vfs-user-name=dsu|vfs-user-password=dsp|db-user-name=dsu|db-user-password=dsp|"
          "db-auth-url=AU|db-auth-sso=yes"}},
        {"a user without password attribute has the empty password",
         Doc("<datasource name=\"N\"><user name=\"u\"/><db-access name=\"a\"><user name=\"v\"/></db-access>"
             "<vfs-access/></datasource>"),
         0,
         {"N/a#1: vfs-user-name=u|db-user-name=v|db-user-password="}},
        {"two pairs with one name: the first value of each key wins",
         Doc("<datasource name=\"N\"><db-access name=\"a\" url=\"first\"/>"
             "<vfs-access name=\"one\"/><vfs-access name=\"two\" cache-path=\"C\"/></datasource>"),
         0,
         {"N/a#1: vfs-name=one|db-url=first|vsf-cache-path=C"}},
        {"unknown elements and text are skipped",
         Doc("<note>hello<b x=\"1\"/></note><datasource name=\"N\"><extra a=\"b\">text</extra>"
             "<db-access name=\"a\"><user name=\"u\"><more/></user><what/></db-access>"
             "<vfs-access name=\"s\"><cache/></vfs-access><service url=\"S\"><x/></service></datasource>"),
         0,
         {"N/a#1: vfs-name=s|db-service-url=S|db-user-name=u|db-user-password="}},
        // A password that does not decode stops the parse; earlier data sources stay.
        {"a password that does not decode",
         Doc("<datasource name=\"ok\"><db-access/><vfs-access/></datasource>"
             "<datasource name=\"bad\"><user name=\"u\" password=\"" +
             std::string(40, '#') + "\"/><db-access/><vfs-access/></datasource>"),
         ZTErr::CRYPT_ILLEGALCHAR,
         {"ok#1: "}},
        {"a scrambled password of the wrong length",
         Doc("<datasource name=\"N\"><db-access><user name=\"u\" password=\"ABC\"/></db-access>"
             "<vfs-access/></datasource>"),
         ZTErr::CRYPT_PW_TOOSHORT,
         {}},
        {"an unknown root element", "<vesk-config><datasource/></vesk-config>", ZTErr::XML_TAGUNKNOWN, {}},
        {"malformed XML", Doc("<datasource name=\"N\"><db-access></datasource>"), ZTErr::XML_FATALERROR, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new list for each case, since a load adds to what is there and the numbers would run
        // on.
        ZTDatabaseConfig list(0);
        EXPECT_EQ(LoadText(c.xml, list), c.result);
        // Also checked when the load failed, which shows what was kept from before the error.
        EXPECT_EQ(Sections(list), c.sections);
        ExpectConsistent(list);
    }
}

// A successful load numbers all sections by their position, including those that were there
// before: 10 and 20 become 1 and 2, and the new one is 3. Numbers given to AddSection therefore do
// not outlast a load.
TEST_F(ZTDatabaseConfigXMLHandlerTest, LoadNumbersTheConfigurationsAgain) {
    ZTDatabaseConfig list(0);
    ASSERT_TRUE(list.AddSection(W("first"), 10));
    ASSERT_TRUE(list.AddSection(W("second"), 20));
    ASSERT_EQ(LoadText(Doc("<datasource name=\"N\"><db-access name=\"a\"/><vfs-access/></datasource>"), list), 0);
    EXPECT_EQ(Names(list), (Strings{"first#1", "second#2", "N/a#3"}));
    ExpectConsistent(list);
}

TEST_F(ZTDatabaseConfigXMLHandlerTest, MissingFileLeavesTheListAlone) {
    ZTDatabaseConfig list(0);
    ASSERT_TRUE(list.AddSection(W("kept"), 7));
    ZTDatabaseConfigXMLHandler handler(&list);
    // Only the fact of an error is required here, not a particular code.
    EXPECT_NE(handler.Load(W("vesk-db-config.xml")), 0);
    // The number 7 is still there, so the renumbering done by a successful load does not take
    // place when the file is missing.
    EXPECT_EQ(Names(list), (Strings{"kept#7"}));
}

// XML does not allow a reference to an external entity inside an attribute value, so a parser may
// refuse this document outright. The test accepts that as well as a load that leaves the value
// empty.
TEST_F(ZTDatabaseConfigXMLHandlerTest, ExternalEntitiesAreNeverRead) {
    // A document from a compromised server must not pull local files into a configuration.
    const std::string secret = m_dir + "/secret.txt";
    // The file has to exist with a known content, or its text could not be recognized in a
    // section.
    Write(secret, "TOPSECRET");
    const std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE vesk-db-config [<!ENTITY leak SYSTEM \"file://" +
                            secret +
                            "\">]>\n<vesk-db-config version=\"1\"><datasource name=\"N\">"
                            "<db-access name=\"a\" url=\"&leak;\"/><vfs-access/></datasource></vesk-db-config>";
    ZTDatabaseConfig list(0);
    // The document is refused, or read without the entity's content.
    if (LoadText(xml, list) == 0) {
        // The url attribute came out empty, and an empty value is not stored, so the section has
        // no db-url key.
        EXPECT_EQ(Sections(list), (Strings{"N/a#1: "}));
    }
    // Runs after a refused document as well, since sections may already be in the list when a
    // parse stops.
    for (const std::string &section : Sections(list))
        EXPECT_EQ(section.find("TOPSECRET"), std::string::npos) << section;
}

// A handler without a list still goes through the whole document and decodes the passwords, so it
// can be used to check a file. The same handler also loads a second document here.
TEST_F(ZTDatabaseConfigXMLHandlerTest, WithoutTargetListTheDocumentIsOnlyRead) {
    Write(m_roaming + "/zentavia/vesk-db-config.xml", Fixture("vesk-db-config.xml"));
    ZTDatabaseConfigXMLHandler handler(nullptr);
    EXPECT_EQ(handler.Load(W("vesk-db-config.xml")), 0);
    // Errors of the document are still found.
    Write(m_roaming + "/zentavia/bad.xml", Doc("<datasource><user password=\"x\"/></datasource>"));
    // The one-character password "x" is too short to decode, and that error is returned although
    // there is nowhere to store a section.
    EXPECT_EQ(handler.Load(W("bad.xml")), ZTErr::CRYPT_PW_TOOSHORT);
}

TEST_F(ZTDatabaseConfigXMLHandlerTest, ExhaustedMemoryStopsTheParseWithTheListInStep) {
    Write(m_roaming + "/zentavia/vesk-db-config.xml", Fixture("vesk-db-config.xml"));
    bool reported = false;
    bool complete = false;
    // The step grows with ok to keep the number of rounds small: one at a time up to 16, then 18,
    // and from 160 on to 171. Early allocations are thus tried one by one and later ones only
    // sampled.
    for (long ok = 0; ok < 20000 && !complete; ok += 1 + ok / 16) {
        // List and handler are new in every round, so sections left from a failed load cannot
        // count towards the four expected.
        ZTDatabaseConfig list(0);
        ZTDatabaseConfigXMLHandler handler(&list);
        int32_t rc;
        {
            psys::ScopedAllocFailure failure(ok);
            rc = handler.Load(W("vesk-db-config.xml"));
        }
        // Holds for every round, whether the load failed, came out short or was complete.
        ExpectConsistent(list);
        // (An element name the parser layer cannot copy for want of memory arrives empty and is
        // skipped as unknown, so a short list can come without an error.)
        if (rc == ZTErr::ALLOCERR)
            reported = true;
        // The return code alone is not enough to end the loop, since a load can return 0 with
        // sections missing; all four have to be there.
        complete = rc == 0 && list.GetSectionCount() == 4;
        if (complete) {
            EXPECT_EQ(Sections(list), kServerDocument);
        }
    }
    // At least one round must have returned the memory error, and the loop must have ended with a
    // full load and not by reaching its limit.
    EXPECT_TRUE(reported);
    EXPECT_TRUE(complete);
}

} // namespace zt_database_config_xml_handler_test
