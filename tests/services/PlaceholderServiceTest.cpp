// The stand-in's placeholder service: "evaluate" reads the page key from the request's row-set
// attachment (compressed or not) and answers the page's text from the demo database; a request
// that is not the declared one, or names a page the database does not hold, gets a fault.
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/dpgData.h"
#include "datamodel/kavData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "platform/sys/Settings.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/services/ServiceTestText.h"
#include "tests/services/StandinServer.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace placeholder_service_test {

using testsupport::S;

// The server gets this namespace through --soap-ns and the client through its constructor, so both
// sides of a call agree on it.
const char *const kNs = "http://placeholders.vesk.test/xsd";
// Used in two places that must match: as the attachmentId parameter it stands bare, as the id of
// the attachment itself it stands in angle brackets.
const char *const kRowSetId = "8650158750002030483895161215936";

using Params = std::vector<std::pair<std::string, std::string>>;

// Packs one row as the only entry of list1 and serialises the list in the given compression mode.
// The checks are EXPECT, since a function that returns a value cannot use ASSERT, so the bytes
// come back even after a failed step.
ZTBinary RowSet(const ZTDataSet2 &row, int32_t compress) {
    ZTDataSet2ArrStruct request;
    EXPECT_EQ(request.list1.Add(row), 0);
    ZTBinary bytes;
    EXPECT_EQ(WriteObjectToBlobMode(request, compress, bytes), 0);
    return bytes;
}

// The order of the three entries is part of the request: the same names in another order are
// refused with "evaluate takes". Callers that want one wrong value change only the type or the
// field.
Params Declared(int32_t field, int32_t type = 55) {
    return {{"placeholderType", std::to_string(type)},
            {"placeholderField", std::to_string(field)},
            {"attachmentId", kRowSetId}};
}

// Each test gets a server of its own on a private copy of the demo database, so a test may change
// rows or replace the file without touching the others.
class PlaceholderService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        // The test process and the server must hold the same key: here it is set as a setting
        // override, below it goes to the server as an environment variable.
        psys::SetSettingOverride("CIPHER_KEY", servicestest::kTestKey);
        std::filesystem::create_directories(folder.Local("store"));
        // The copy has to be in place before Start, which is given its path, and the tests that
        // rewrite the database rely on it being a copy.
        std::filesystem::copy_file(VESK_DEMO_DB, folder.Local("demo.db"));
        ASSERT_TRUE(server.Start(
            folder.Path(), {"--store", folder.Local("store"), "--soap-ns", kNs, "--database", folder.Local("demo.db")},
            {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
        // The port is read from the server object, so the address can only be put together after
        // Start has succeeded.
        endpoint = "http://127.0.0.1:" + std::to_string(server.port) + "/VeskWebServices/services/PlaceholderService";
    }
    // The override is not a member of the fixture and would outlast the test, so it is taken back
    // by hand.
    void TearDown() override { psys::ClearSettingOverride("CIPHER_KEY"); }

    // The answer converted as the evaluator converts it; the call's code.
    int32_t Evaluate(const Params &params, const ZTBinary *attachment, const std::string &id, std::u16string &text) {
        ZTSoapClient client(ZTString(endpoint.c_str()), ZTString(kNs), 0, 15);
        for (const auto &[name, value] : params)
            EXPECT_EQ(client.AddString(name.c_str(), ZTString(value.c_str())), 0);
        if (attachment)
            client.SetAttachment(ZTString(id.c_str()), *attachment);
        ZTString answer;
        const int32_t rc = client.CallString("evaluate", "evaluateResponse", answer);
        // The client lives only for this call, so its fault string is saved in the fixture. The
        // next call overwrites it; check it before calling again.
        fault = S(client.GetFaultValue("faultstring"));
        const ZTWString wide = ZTStringToWide(answer, 0);
        text.assign(wide.GetText(), static_cast<size_t>(wide.GetLength()));
        return rc;
    }
    // The form for well-formed requests: it packs the row and sends it under the bracketed id that
    // belongs to the attachmentId of Declared.
    int32_t Evaluate(const Params &params, const ZTDataSet2 &row, std::u16string &text, int32_t compress = 0) {
        const ZTBinary bytes = RowSet(row, compress);
        return Evaluate(params, &bytes, std::string("<") + kRowSetId + ">", text);
    }

    // Members are destroyed in reverse order, so the server goes before the folder that holds its
    // store and database. Keep the folder declared first.
    testsupport::TempFolder folder{"vesk-placeholder-service"};
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    servicestest::StandinServer server;
    std::string endpoint;
    std::string fault; // of the last call
};

TEST_F(PlaceholderService, EachFieldNamesItsPageFromTheDocumentRows) {
    // The index counts from 0 and is added to the document's first page: with first page 10, index
    // 0 gives page 10 and index 2 gives page 12. The cases mix compressed and plain attachments.
    const struct {
        int32_t field, variant;
        int16_t index;
        int32_t compress;
        std::u16string text;
    } cases[] = {
        {88, 9900100, 0, 0, u"Placeholder flyer, page 10 of 12"},
        {88, 9900100, 2, 1, u"Placeholder flyer, page 12 of 12"},
        {85, 9900101, 1, 1, u"Market list M\u00fcnchen, page 11"},
        {87, 9900100, 0, 0, u"Second market list Nord, page 10"},
    };
    for (const auto &c : cases) {
        std::u16string text;
        EXPECT_EQ(Evaluate(Declared(c.field), dpgKeyObj(9901000, c.variant, c.index), text, c.compress), 0)
            << c.field << "/" << c.index << log.All();
        EXPECT_EQ(text, c.text);
    }
    // The record names the parameters in order and the key as decoded.
    const std::string calls = server.Control("soap calls");
    // This looks for the third case, the only one with field 85.
    EXPECT_NE(calls.find("PlaceholderService.evaluate(placeholderType=55,placeholderField=85,attachmentId=" +
                         std::string(kRowSetId) + ")[attachment "),
              std::string::npos)
        << calls;
    // The key reads document/variant/index. That case was sent with compress 1, so the server can
    // only show these numbers after unpacking the attachment.
    EXPECT_NE(calls.find("{page 9901000/9900101/1}"), std::string::npos) << calls;
}

TEST_F(PlaceholderService, RequestsThatAreNotTheDeclaredOneAreRefused) {
    const ZTBinary page = RowSet(dpgKeyObj(9901000, 9900100, 0), 0);
    // A row-set that is well formed but holds a row of another type, so it gets past unpacking and
    // fails on the kind of key.
    const ZTBinary variant = RowSet(kavKeyObj(9900100), 0);
    const ZTBinary garbage = [] {
        ZTBinary bytes;
        bytes.SetData(reinterpret_cast<const uint8_t *>("\x78\x9c\x01\x02\x03"), 5);
        return bytes;
    }();
    const std::string id = std::string("<") + kRowSetId + ">";
    // Each case departs from a good request (type 55, field 88, the page key, the matching id) in
    // one point only, so the expected reason belongs to that point. The attachment pointers refer
    // to the locals above.
    const struct {
        const char *what;
        Params params;
        const ZTBinary *attachment;
        std::string id;
        const char *reason;
    } cases[] = {
        {"parameters out of order",
         {{"placeholderField", "88"}, {"placeholderType", "55"}, {"attachmentId", kRowSetId}},
         &page,
         id,
         "evaluate takes"},
        {"a parameter missing", {{"placeholderType", "55"}, {"attachmentId", kRowSetId}}, &page, id, "evaluate takes"},
        {"no attachment", Declared(88), nullptr, id, "no attachment"},
        {"the attachment under another id", Declared(88), &page, "<4711>", "no attachment"},
        {"a type that is no number",
         {{"placeholderType", "5x"}, {"placeholderField", "88"}, {"attachmentId", kRowSetId}},
         &page,
         id,
         "no 32-bit number"},
        {"another placeholder type", Declared(88, 54), &page, id, "no placeholder of type 54"},
        {"another placeholder field", Declared(86), &page, id, "no placeholder of type 55 and field 86"},
        {"no page key in the attachment", Declared(88), &variant, id, "not a page key"},
        {"an attachment that does not inflate", Declared(88), &garbage, id, "does not inflate"},
    };
    for (const auto &c : cases) {
        std::u16string text;
        EXPECT_EQ(Evaluate(c.params, c.attachment, c.id, text), SoapErr::FAULT) << c.what;
        // All refusals share one code; only the fault text tells which check turned the request
        // down.
        EXPECT_NE(fault.find(c.reason), std::string::npos) << c.what << ": " << fault;
        EXPECT_TRUE(text.empty()) << c.what;
    }
}

TEST_F(PlaceholderService, PagesOutsideTheDocumentAndUnknownDocumentsAreRefused) {
    // The fourth case uses index 0, which the document does have, so its refusal comes from the
    // pairing of document and variant and not from the range.
    const struct {
        int32_t document, variant;
        int16_t index;
        const char *reason;
    } cases[] = {
        {9901000, 9900100, 3, "page index 3 lies outside"}, // three pages: 0 to 2
        {9901000, 9900100, -1, "page index -1 lies outside"},
        {9901001, 9900100, 1, "page index 1 lies outside"}, // one page
        {9901001, 9900101, 0, "document 9901001 is not in catalogue variant 9900101"},
        {9909999, 9900100, 0, "document 9909999 is not in"},
    };
    for (const auto &c : cases) {
        std::u16string text;
        EXPECT_EQ(Evaluate(Declared(88), dpgKeyObj(c.document, c.variant, c.index), text), SoapErr::FAULT)
            << c.document << "/" << c.variant << "/" << c.index;
        EXPECT_NE(fault.find(c.reason), std::string::npos) << fault;
    }
    std::u16string text;
    // The counter-check: the one-page document does answer for index 0 in variant 9900100, so the
    // refusals above were not due to the document itself.
    EXPECT_EQ(Evaluate(Declared(88), dpgKeyObj(9901001, 9900100, 0), text), 0);
    EXPECT_EQ(text, u"Placeholder flyer, page 7 of 7");
}

// The server keeps its database open between calls: a database put in the place of the one it
// read is the one the next call reads.
TEST_F(PlaceholderService, ADatabaseReplacedAtItsPathIsTheOneReadNext) {
    std::u16string text;
    // The first call makes the server open the database and must come before the swap, or there
    // would be no kept connection to test.
    ASSERT_EQ(Evaluate(Declared(88), dpgKeyObj(9901001, 9900100, 0), text), 0) << fault;
    EXPECT_EQ(text, u"Placeholder flyer, page 7 of 7");

    const std::string other = folder.Local("other.db");
    std::filesystem::copy_file(VESK_DEMO_DB, other);
    sqlite3 *db = nullptr;
    // Without the create flag a wrong path fails here instead of making an empty database.
    ASSERT_EQ(sqlite3_open_v2(other.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "UPDATE kat SET katbezc = 'Other flyer' WHERE katbezc = 'Placeholder flyer'; "
                           "UPDATE dok SET doksnli = 9 WHERE dokkeyi = 9901001",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the rename, so the file is complete when it takes its new place.
    ASSERT_EQ(sqlite3_close(db), SQLITE_OK);
    // On POSIX systems the rename leaves the old file readable through handles already open, so a
    // server that went on using its connection would still answer "page 7 of 7".
    std::filesystem::rename(other, folder.Local("demo.db"));

    ASSERT_EQ(Evaluate(Declared(88), dpgKeyObj(9901001, 9900100, 0), text), 0) << fault;
    EXPECT_EQ(text, u"Other flyer, page 7 of 9");
}

// The server keeps its connections to the database open between calls: each answer still reads
// what is committed when the call comes, not what the connection saw before.
TEST_F(PlaceholderService, EachCallReadsTheDocumentRowsAsCommittedThen) {
    // Changes the database over a connection of its own; without an explicit transaction each
    // statement is committed when exec returns. A failed ASSERT leaves only this lambda, not the
    // test.
    auto change = [this](const std::string &sql) {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(folder.Local("demo.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // Waits up to two seconds for a lock held by the server instead of failing at once.
        sqlite3_busy_timeout(db, 2000);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
    };
    // The changes add up from step to step: the name set in the third is still there in the
    // fourth. The calls ask for index 1, so doksnei 20 and doksnli 24 give "page 21 of 24", and 1
    // and 3 give "page 2 of 3".
    const struct {
        const char *change;
        std::u16string text;
    } steps[] = {
        {"", u"Placeholder flyer, page 11 of 12"},
        {"UPDATE dok SET doksnei = 20, doksnli = 24 WHERE dokkeyi = 9901000", u"Placeholder flyer, page 21 of 24"},
        {"UPDATE kat SET katbezc = 'Winter flyer' WHERE katkeyi = (SELECT dokkatkeyi FROM dok WHERE dokkeyi = "
         "9901000 AND dokkavkeyi = 9900100)",
         u"Winter flyer, page 21 of 24"},
        {"UPDATE dok SET doksnei = 1, doksnli = 3 WHERE dokkeyi = 9901000", u"Winter flyer, page 2 of 3"},
    };
    for (const auto &step : steps) {
        if (*step.change)
            change(step.change);
        // Call after call: the connection kept from the one before answers the next.
        for (int call = 0; call < 3; ++call) {
            std::u16string text;
            EXPECT_EQ(Evaluate(Declared(88), dpgKeyObj(9901000, 9900100, 1), text), 0) << step.change << log.All();
            EXPECT_EQ(text, step.text) << step.change;
        }
    }
}

TEST_F(PlaceholderService, ATestCanMakeOneChosenCallFail) {
    // The number picks the call to fail, counted from 1: with 2 the first call passes, the second
    // gets the fault and the third passes again.
    EXPECT_EQ(server.Control("soap fail=PlaceholderService.evaluate:2"), "ok\n");
    // Refused are an order without a number, one without the service name and one for call 0. They
    // must also leave the good order above in force, as the codes below show.
    for (const char *bad :
         {"soap fail=PlaceholderService.evaluate", "soap fail=evaluate:1", "soap fail=PlaceholderService.evaluate:0"})
        EXPECT_EQ(server.Control(bad), "bad\n") << bad;
    std::vector<int32_t> codes;
    // All three indexes are valid pages of the document, so a fault can only come from the order
    // given to the server.
    for (int16_t index = 0; index < 3; ++index) {
        std::u16string text;
        codes.push_back(Evaluate(Declared(88), dpgKeyObj(9901000, 9900100, index), text));
    }
    EXPECT_EQ(codes, (std::vector<int32_t>{0, SoapErr::FAULT, 0}));
}

} // namespace placeholder_service_test
