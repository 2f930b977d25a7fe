// Reply attachments and the web-service trace: the stand-in's spell check answers with a row set
// as a MIME attachment, and the trace shows calls, results and attachments within its line rules.
#include "base/core/string/ZTUtf8.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/SpellcheckImprovementsData.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "platform/sys/Settings.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/services/ServiceTestText.h"
#include "tests/services/StandinServer.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace soap_attachment_test {

using servicestest::Scrambled;
using testsupport::S;

const char *const kNs = "http://services.vesk.test/xsd";
const char *const kRowSetId = "8650158750002030483895161215936";

std::string Wide(const ZTWString &text) {
    return S(ZTWStringToUTF8(text));
}

TEST(SoapParams, ReplacedValuesKeepTheirPlaceAndTheirCopies) {
    ZTSoapClient client(ZTString("http://127.0.0.1:1/x"), ZTString(kNs), 0, 15);
    ZTKeyArr keys;
    keys.Add(7);
    keys.Add(8);
    ASSERT_EQ(client.AddInts("a", keys), 0);
    ASSERT_EQ(client.AddString("b", ZTString("text")), 0);
    keys.Add(9); // the parameter holds its own copy
    ZTDatum date;
    ASSERT_EQ(date.SetFromTm(99, 1, 28, 12, 0, 0), 0);
    ASSERT_EQ(client.AddDate("a", date), 0);
    ASSERT_EQ(client.AddInts("b", keys), 0);
    ASSERT_EQ(client.AddWString("c", ZTWString(u"\u20ac")), 0);

    const ZTSoapParamArr &params = client.GetParams();
    ASSERT_EQ(params.GetCount(), 3);
    const struct {
        const char *name;
        int32_t type;
        std::vector<std::string> wire;
        const char *trace;
    } expected[] = {
        {"a", 11, {"1999-02-28"}, "a(date)"},
        {"b", 8, {"7", "8", "9"}, "b"},
        {"c", 6, {"\xe2\x82\xac"}, "c(wstring)"},
    };
    for (int32_t i = 0; i < 3; ++i) {
        const ZTSoapParam &p = *params.GetParam(i);
        EXPECT_EQ(S(p.name), expected[i].name);
        EXPECT_EQ(p.type, expected[i].type);
        EXPECT_EQ(p.WireTexts(), expected[i].wire) << expected[i].name;
        EXPECT_EQ(p.TraceText(false), expected[i].trace);
    }
    EXPECT_EQ(params.GetParam(1)->TraceText(true), "b=7, 8, 9");
    client.ClearParams();
    EXPECT_EQ(client.GetParams().GetCount(), 0);
}

// Each request with an attachment gets a boundary of its own that MIME accepts (RFC 2046: 1 to
// 70 characters of its set); the run time would take one under 16 characters for none.
TEST(SoapParams, EveryRequestGetsAValidBoundaryOfItsOwn) {
    const std::string allowed = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'()+_,-./:=?";
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string boundary = ZTSoapClient::NextMimeBoundary();
        EXPECT_GE(boundary.size(), 16u) << boundary;
        EXPECT_LE(boundary.size(), 70u) << boundary;
        EXPECT_EQ(boundary.find_first_not_of(allowed), std::string::npos) << boundary;
        EXPECT_TRUE(seen.insert(boundary).second) << boundary;
    }
}

class SoapAttachment : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        psys::SetSettingOverride("CIPHER_KEY", servicestest::kTestKey);
        std::filesystem::create_directories(folder.Local("store"));
        std::vector<std::string> args = {"--store",      folder.Local("store"),
                                         "--soap-ns",    kNs,
                                         "--soap-login", Scrambled("editor") + ":" + Scrambled("typed pw")};
        for (const char *word : {"das", "haus", "maus", "ist", "gr\xc3\xbcn", "und", "sch\xc3\xb6n"})
            args.insert(args.end(), {"--spell-word", word});
        // Three long template names, for the continuation of a traced result line.
        for (char c : {'a', 'b', 'c'})
            args.insert(args.end(), {"--preview-template", std::string(30000, c)});
        ASSERT_TRUE(server.Start(folder.Path(), args, {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
        base = "http://127.0.0.1:" + std::to_string(server.port) + "/VeskWebServices/services/";
    }
    void TearDown() override {
        psys::ClearSettingOverride("CIPHER_KEY");
        ZTSoapClient::SetTraceFlags(0);
    }
    ZTString Endpoint(const char *service) const { return ZTString((base + service).c_str()); }

    int32_t Login() {
        ZTSoapClient client(Endpoint("ConnectionService"), ZTString(kNs), 0, 15);
        client.AddString("cryptedUserName", ZTString(Scrambled("editor").c_str()));
        client.AddString("cryptedPassword", ZTString(Scrambled("typed pw").c_str()));
        int32_t sid = 0;
        EXPECT_EQ(client.CallInt("loginToServer", "loginToServerResponse", sid), 0) << log.All();
        return sid;
    }

    testsupport::TempFolder folder{"vesk-soap-attach"};
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    servicestest::StandinServer server;
    std::string base;
};

TEST_F(SoapAttachment, SpellCheckRowsArriveAsTheReplyAttachment) {
    const int32_t sid = Login();
    ZTSoapClient::SetTraceFlags(2 | 4 | 8);
    log.ClearLines();
    ZTSoapClient client(Endpoint("SpellcheckBinaryService"), ZTString(kNs), 0, 15);
    client.AddInt("sid", sid);
    client.AddWString("languageCode", ZTWString(u"de_DE"));
    // The misspellings stand after a character outside ASCII: positions count UTF-16 units.
    client.AddWString("text", ZTWString(u"Das Hauss ist gr\u00fcn, s\u00fchon und Mau\u00df."));
    ASSERT_EQ(client.Call("performSpellcheck"), 0) << log.All();

    ZTString name;
    ZTBinary bytes;
    client.GetAttachment(name, bytes);
    EXPECT_NE(S(name).find(kRowSetId), std::string::npos) << S(name) << server.Control("soap calls") << log.All();
    ASSERT_GT(bytes.GetSize(), 0u);

    VeskNGDataSet2Factory factory;
    ZTDataSet2ArrStruct rows(&factory);
    ASSERT_EQ(ReadObjectFromBlob(bytes, rows), 0);
    ASSERT_EQ(rows.list1.GetCount(), 3);
    EXPECT_EQ(rows.list2.GetCount() + rows.list3.GetCount(), 0);
    const struct {
        int32_t begin, length;
        std::vector<std::string> suggestions;
    } expected[] = {
        {4, 5, {"haus", "maus"}},  // "Hauss"
        {20, 5, {"sch\xc3\xb6n"}}, // "sühon"
        {30, 4, {"maus", "haus"}}, // "Mauß"
    };
    for (int32_t i = 0; i < 3; ++i) {
        const auto *row = dynamic_cast<const SpellcheckImprovementsData *>(rows.list1.GetAt(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->beginIndex, expected[i].begin) << i;
        EXPECT_EQ(row->length, expected[i].length) << i;
        const ZTWString *improvements[] = {
            &row->improvement1, &row->improvement2, &row->improvement3, &row->improvement4, &row->improvement5,
            &row->improvement6, &row->improvement7, &row->improvement8, &row->improvement9, &row->improvement10};
        for (size_t k = 0; k < 10; ++k)
            EXPECT_EQ(Wide(*improvements[k]),
                      k < expected[i].suggestions.size() ? expected[i].suggestions[k] : std::string())
                << i << "/" << k;
    }

    // The trace shows the parameters without the session id, and the attachment that came.
    EXPECT_EQ(log.Count("\tcall parameters: sid=****(zt_int32), languageCode=\"de_DE\", text=\"Das Hauss"), 1)
        << log.All();
    EXPECT_EQ(log.Count("\tresult attachment\"<" + std::string(kRowSetId) +
                        ">\" (lenght=" + std::to_string(bytes.GetSize()) + ")"),
              1)
        << log.All();
    for (const std::string &line : log.lines)
        EXPECT_EQ(line.find(std::to_string(sid)), std::string::npos) << line;

    // A clean text brings no attachment, and the last one is gone.
    client.AddWString("text", ZTWString(u"Das Haus ist sch\u00f6n"));
    ASSERT_EQ(client.Call("performSpellcheck"), 0) << log.All();
    client.GetAttachment(name, bytes);
    EXPECT_EQ(bytes.GetSize(), 0u);
    EXPECT_EQ(name.GetLength(), 0);

    // Without a session the service answers the session fault.
    server.Control("soap expire");
    client.AddWString("text", ZTWString(u"Hauss"));
    EXPECT_EQ(client.Call("performSpellcheck"), SoapErr::FAULT);
    EXPECT_EQ(S(client.GetFaultValue("faultcode")), "ns1:VWSError_1");

    // The word list is the server's: a word added through the other service is known at once.
    ZTSoapClient words(Endpoint("SpellcheckService"), ZTString(kNs), 0, 15);
    words.AddWString("languageCode", ZTWString(u"de_DE"));
    words.AddWString("word", ZTWString(u"Hauss"));
    EXPECT_EQ(words.Call("addWord"), 0) << log.All();
    client.AddInt("sid", Login());
    ASSERT_EQ(client.Call("performSpellcheck"), 0) << log.All();
    client.GetAttachment(name, bytes);
    EXPECT_EQ(bytes.GetSize(), 0u);
}

TEST_F(SoapAttachment, SentAttachmentAndResultsAreTracedByTheFlags) {
    ZTSoapClient preview(Endpoint("WebPreviewService"), ZTString(kNs), 0, 15);
    ZTBinary rowSet;
    ASSERT_EQ(rowSet.SetData("\x50\x01\x00\x01x", 5), 0);
    preview.SetAttachment(ZTString(kRowSetId), rowSet);
    ZTStrArr templates;

    // Results without values, then with them; the session id of a login never shows.
    ZTSoapClient::SetTraceFlags(4);
    ZTString first;
    ASSERT_EQ(preview.CallString("getTemplates", "getTemplatesResponse", first), 0) << log.All();
    EXPECT_EQ(log.Count("\tstring result: getTemplatesResponse"), 1) << log.All();
    EXPECT_EQ(log.Count("call attachment"), 0);
    EXPECT_EQ(log.Count("call parameters"), 0);
    // The request went out as MIME parts, the attachment after the envelope.
    EXPECT_EQ(server.Control("soap calls"), "WebPreviewService.getTemplates()[attachment 5 bytes]\n");
    ZTSoapClient::SetTraceFlags(4 | 8);
    const int32_t sid = Login();
    EXPECT_EQ(log.Count("\tzt_int32 result: loginToServerResponse=****"), 1) << log.All();
    for (const std::string &line : log.lines)
        EXPECT_EQ(line.find(std::to_string(sid)), std::string::npos) << line;

    // A long array result goes on over further lines of two tabs each.
    log.ClearLines();
    ASSERT_EQ(preview.CallStrings("getTemplates", "getTemplatesResponse", templates), 0) << log.All();
    ASSERT_EQ(templates.GetCount(), 3);
    const std::string a(30000, 'a'), b(30000, 'b'), c(30000, 'c');
    const std::vector<std::string> result = log.LinesWith("getTemplatesResponse");
    ASSERT_EQ(result.size(), 1u) << log.All();
    EXPECT_EQ(result[0], "\tstring array result: getTemplatesResponse=\"" + a + "\",\"" + b + "\"");
    EXPECT_EQ(log.Count("\t\t\"" + c + "\""), 1);

    // The sent attachment is traced with the parameters.
    ZTSoapClient::SetTraceFlags(2);
    log.ClearLines();
    preview.SetAttachment(ZTString(kRowSetId), rowSet);
    ASSERT_EQ(preview.CallStrings("getTemplates", "getTemplatesResponse", templates), 0) << log.All();
    EXPECT_EQ(log.Count("\tcall attachment \"" + std::string(kRowSetId) + "\" (lenght=5)"), 1) << log.All();
    EXPECT_EQ(log.Count("string array result"), 0);
}

TEST_F(SoapAttachment, LongParameterListsContinueOnLinesOfTwoTabs) {
    ZTSoapClient::SetTraceFlags(2 | 8);
    ZTSoapClient client(Endpoint("JobsExtService"), ZTString(kNs), 0, 15);
    const std::string a(40000, 'a'), b(40000, 'b');
    client.AddString("first", ZTString(a.c_str()));
    client.AddString("second", ZTString(b.c_str()));
    // 20,000 keys of six digits: one parameter's text far beyond a line.
    ZTKeyArr keys;
    for (int32_t k = 0; k < 20000; ++k)
        keys.Add(100000 + k);
    client.AddInts("jobKeys", keys);
    client.AddBool("descending", 0);
    ZTDatum due;
    ASSERT_EQ(due.SetFromTm(126, 0, 31, 8, 0, 0), 0);
    client.AddDate("dueDate", due);
    EXPECT_EQ(client.Call("deleteJobs"), SoapErr::FAULT);

    const std::vector<std::string> lines = log.LinesWith("\t");
    ASSERT_GE(lines.size(), 4u) << log.All();
    EXPECT_EQ(lines[0], "\tcall parameters: first=\"" + a + "\"(string)");
    EXPECT_EQ(lines[1], "\t\tsecond=\"" + b + "\"(string)");
    ASSERT_EQ(lines[2].size(), 2u + 65516 + 3);
    EXPECT_EQ(lines[2].substr(0, 24), "\t\tjobKeys=100000, 100001");
    EXPECT_EQ(lines[2].substr(lines[2].size() - 3), "...");
    EXPECT_EQ(lines[3], "\t\tdescending=false, dueDate=2026-01-31(date)");
    for (const std::string &line : log.lines)
        EXPECT_LE(line.size(), 65535u);
}

TEST_F(SoapAttachment, LongFaultsAreCutInTheDetailAndContinuedInTheLog) {
    ZTSoapClient client(Endpoint("ConnectionService"), ZTString(kNs), 0, 15);
    client.AddInt("sid", 1);
    server.Control("soap fault-length=70000");
    ASSERT_EQ(client.Call("stillAlive"), SoapErr::FAULT);
    // Each value is cut to 65,423 characters and marked.
    const std::string text = std::string(65423, 'f') + "\n...", actor = std::string(65423, 'a') + "\n...";
    EXPECT_EQ(S(client.GetFaultValue("faultstring")), text);
    EXPECT_EQ(S(client.GetFaultValue("faultactor")), actor);

    // The detail text stops at 65,520 characters, ending in points and the closing quote.
    const std::string detail = log.Detail(SoapErr::FAULT);
    EXPECT_EQ(detail.size(), 65520u);
    EXPECT_EQ(detail.substr(0, 47), "faultcode: \"ns1:VWSError_99\", faultstring: \"fff");
    EXPECT_EQ(detail.substr(detail.size() - 6), "aa...\"");

    // The log line goes on in a second line that starts with a tab and points.
    const std::vector<std::string> lines = log.LinesWith("VWSError_99");
    ASSERT_EQ(lines.size(), 1u) << log.All().substr(0, 400);
    EXPECT_EQ(lines[0], "SOAP call \"stillAlive\": faultcode: \"ns1:VWSError_99\", faultstring: \"" + text + "\"");
    EXPECT_EQ(log.Count("\t...faultactor: \"" + actor + "\""), 1);
}

} // namespace soap_attachment_test
