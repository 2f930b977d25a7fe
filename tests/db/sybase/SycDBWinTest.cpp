// The binding of the client libraries and the message callbacks.
#include "SybaseTestSupport.h"

#include "base/core/value/ZTDatum.h"

#include <dlfcn.h>

#include <cstring>

namespace sybtest {
namespace syc_db_win_test {

CS_CLIENTMSG ClientMessage(CS_INT severity, CS_INT number, const char *text, CS_INT osnumber = 0,
                           const char *ostext = "") {
    CS_CLIENTMSG m{};
    m.severity = severity;
    m.msgnumber = number;
    std::strncpy(m.msgstring, text, CS_MAX_MSG - 1);
    m.msgstringlen = static_cast<CS_INT>(std::strlen(m.msgstring));
    m.osnumber = osnumber;
    std::strncpy(m.osstring, ostext, CS_MAX_MSG - 1);
    m.osstringlen = static_cast<CS_INT>(std::strlen(m.osstring));
    return m;
}

CS_SERVERMSG ServerMessage(CS_INT severity, CS_INT number, const char *text, CS_INT state = 1) {
    CS_SERVERMSG m{};
    m.severity = severity;
    m.msgnumber = number;
    m.state = state;
    std::strncpy(m.text, text, CS_MAX_MSG - 1);
    m.textlen = static_cast<CS_INT>(std::strlen(m.text));
    return m;
}

class SybaseCallbackTest : public SybaseTest {
protected:
    void SetUp() override {
        SybaseTest::SetUp();
        m_db.reset(new SycDBWin(&m_log)); // its handler becomes the callbacks' handler
        ClearClientError();
    }
    void TearDown() override {
        m_db.reset();
        ClearClientError();
        SybaseTest::TearDown();
    }
    DbPtr m_db;
};

TEST_F(SybaseCallbackTest, ClientMessagesAreLoggedRecordedAndAnswered) {
    struct Case {
        const char *name;
        CS_CLIENTMSG message;
        CS_RETCODE answer;
        int32_t recordedNumber; // 0: nothing recorded
        std::string recordedText;
        std::string logLine;
    };
    const Case cases[] = {
        {"retry failure", ClientMessage(2, 100, "timeout"), CS_FAIL, 100, "timeout",
         "Sybase Client Mesage: timeout(2/100)"},
        {"api failure", ClientMessage(1, 16842769, "bad call"), CS_SUCCEED, 16842769, "bad call",
         "Sybase Client Mesage: bad call(1/16842769)"},
        {"operating system number", ClientMessage(5, 0, "", 104, "reset by peer"), CS_SUCCEED, 104, "reset by peer",
         "Sybase Client Mesage: reset by peer(5/104)"},
        {"informational", ClientMessage(0, 33, "note"), CS_SUCCEED, 0, "", "Sybase Client Mesage: note(0/33)"},
        {"no number", ClientMessage(4, 0, "nothing"), CS_SUCCEED, 0, "", "Sybase Client Mesage: nothing(4/0)"},
    };
    ZTDb::SetTraceLevel(ZTDb::kTraceRows);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        ClearClientError();
        m_log.lines.clear();
        CS_CLIENTMSG message = k.message;
        EXPECT_EQ(CliMsgCB(nullptr, nullptr, &message), k.answer);
        EXPECT_EQ(GetClientError().number, k.recordedNumber);
        EXPECT_EQ(GetClientError().severity != 0, k.recordedNumber != 0);
        EXPECT_EQ(S(GetClientError().text), k.recordedText);
        ASSERT_EQ(m_log.lines.size(), 1u);
        EXPECT_EQ(m_log.lines[0], k.logLine);
    }
    // Without trace bit 8 nothing is logged, but the error is still recorded.
    ZTDb::SetTraceLevel(ZTDb::kTraceOps);
    ClearClientError();
    m_log.lines.clear();
    CS_CLIENTMSG message = ClientMessage(5, 84083974, "gone");
    CliMsgCB(nullptr, nullptr, &message);
    EXPECT_TRUE(m_log.lines.empty());
    EXPECT_EQ(GetClientError().number, 84083974);
}

TEST_F(SybaseCallbackTest, ServerMessagesAboveSeverityTenAreRecorded) {
    ZTDb::SetTraceLevel(ZTDb::kTraceRows);
    CS_SERVERMSG info = ServerMessage(10, 5701, "Changed database context to 'proddb'.", 2);
    EXPECT_EQ(SrvMsgCB(nullptr, nullptr, &info), CS_SUCCEED);
    EXPECT_EQ(GetClientError().severity, 0);
    ASSERT_EQ(m_log.lines.size(), 1u);
    EXPECT_EQ(m_log.lines[0], "Sybase Server Mesage: Changed database context to 'proddb'.(10/2/5701)");

    CS_SERVERMSG error = ServerMessage(11, 911, "no such database");
    EXPECT_EQ(SrvMsgCB(nullptr, nullptr, &error), CS_SUCCEED);
    EXPECT_EQ(GetClientError().number, 911);
    EXPECT_EQ(GetClientError().severity, 11);
}

TEST_F(SybaseCallbackTest, OnlyTheFirstErrorIsKept) {
    CS_SERVERMSG first = ServerMessage(14, 2601, "duplicate");
    CS_SERVERMSG second = ServerMessage(16, 208, "not found");
    CS_CLIENTMSG third = ClientMessage(5, 84083974, "gone");
    SrvMsgCB(nullptr, nullptr, &first);
    SrvMsgCB(nullptr, nullptr, &second);
    CliMsgCB(nullptr, nullptr, &third);
    EXPECT_EQ(GetClientError().number, 2601);
    EXPECT_EQ(S(GetClientError().text), "duplicate");
    ClearClientError();
    SrvMsgCB(nullptr, nullptr, &second);
    EXPECT_EQ(GetClientError().number, 208);
}

TEST_F(SybaseCallbackTest, NumbersMappedToNothingAreNeverRecordedAndTextsAreCut) {
    for (CS_INT number : {2409, 11155}) {
        CS_SERVERMSG m = ServerMessage(16, number, "ignored");
        SrvMsgCB(nullptr, nullptr, &m);
        EXPECT_EQ(GetClientError().severity, 0) << number;
    }
    const std::string longText(300, 'x');
    CS_SERVERMSG m = ServerMessage(16, 208, longText.c_str());
    SrvMsgCB(nullptr, nullptr, &m);
    EXPECT_EQ(S(GetClientError().text), std::string(255, 'x'));
}

// The stand-in exports the published names the binding takes, and keeps its engine inside.
TEST_F(SybaseTest, StandinExportsThePublishedNames) {
    void *common = dlopen((std::string(VESK_CTLIB_DIR) + "/libcs.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(common, nullptr) << dlerror();
    for (const char *name : {"cs_convert", "cs_ctx_alloc", "cs_ctx_drop", "cs_setnull", "cs_loc_alloc", "cs_config",
                             "cs_dt_info", "cs_loc_drop"})
        EXPECT_NE(dlsym(common, name), nullptr) << name;
    for (const char *name :
         {"ct_bind",     "ct_callback",  "ct_cancel",   "ct_close",     "ct_cmd_alloc", "ct_cmd_drop", "ct_cmd_props",
          "ct_command",  "ct_con_alloc", "ct_con_drop", "ct_con_props", "ct_config",    "ct_connect",  "ct_data_info",
          "ct_describe", "ct_exit",      "ct_fetch",    "ct_get_data",  "ct_init",      "ct_options",  "ct_param",
          "ct_res_info", "ct_results",   "ct_send",     "ct_send_data"})
        EXPECT_NE(dlsym(Standin::Get().handle, name), nullptr) << name;
    EXPECT_EQ(dlsym(Standin::Get().handle, "_ZN4psql12ResetOptionsEv"), nullptr);
    EXPECT_EQ(dlsym(common, "_ZN3pct14FormatDateTimeB5cxx11ERK11CS_DATETIMEi"), nullptr);
    dlclose(common);
}

TEST_F(SybaseTest, LibrariesLoadOnDemandAndGoWithTheLastConnection) {
    EXPECT_FALSE(IsSybaseClientLoaded());
    EXPECT_TRUE(ProbeSybaseClient());
    EXPECT_FALSE(IsSybaseClientLoaded()); // the probe binds nothing
    DbPtr first = Connect();
    DbPtr second = Connect();
    EXPECT_TRUE(IsSybaseClientLoaded());
    ASSERT_NE(SybaseClientContext(), nullptr);
    first.reset();
    EXPECT_TRUE(IsSybaseClientLoaded());
    EXPECT_NE(SybaseClientContext(), nullptr);
    CursorPtr c = Cursor(*second);
    EXPECT_EQ(Count(*c, "select 7"), 7); // the second one still talks
    c.reset();
    second.reset();
    EXPECT_FALSE(IsSybaseClientLoaded());
    EXPECT_EQ(SybaseClientContext(), nullptr);
}

TEST_F(SybaseTest, MissingLibrariesAndEntryPointsFailTheLoginAndAreTriedAgain) {
    const std::string empty = m_dir + "/empty";
    std::filesystem::create_directory(empty);
    psys::SetSettingOverride("LIBRARY_PATH", empty);
    EXPECT_FALSE(ProbeSybaseClient());
    {
        DbPtr db(new SycDBWin(&m_log));
        EXPECT_EQ(db->Login("proddb", kAdmin, kAdminPassword, m_server.c_str()), ZTErr::SHLIB_OPENERR);
        EXPECT_FALSE(db->IsConnected());
        EXPECT_EQ(db->GetLoadStatus(), ZTErr::SHLIB_OPENERR);
        EXPECT_FALSE(IsSybaseClientLoaded());
        // The common library in place of the client library: its entry points are missing.
        psys::SetSettingOverride("LIBRARY_PATH", VESK_CTLIB_DIR);
        psys::SetSettingOverride("LIBRARY_MAP", std::string("libct=") + VESK_CTLIB_DIR + "/libcs.so");
        EXPECT_EQ(db->Login("proddb", kAdmin, kAdminPassword, m_server.c_str()), ZTErr::SHLIB_FUNCNOTFOUND);
        EXPECT_FALSE(IsSybaseClientLoaded());
        psys::ClearSettingOverride("LIBRARY_MAP");
        EXPECT_EQ(db->Login("proddb", kAdmin, kAdminPassword, m_server.c_str()), 0) << m_log.All();
        EXPECT_TRUE(IsSybaseClientLoaded());
    }
    EXPECT_FALSE(IsSybaseClientLoaded());
}

TEST_F(SybaseTest, DateLiteralsUseTheFormatTheLoadSet) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    ZTDatum date;
    ASSERT_EQ(date.SetFromTm(124, 0, 31, 10, 20, 30), 0);
    ZTString text;
    ASSERT_EQ(c->DateToText(text, date), 0);
    EXPECT_EQ(S(text), "'2024-01-31 10:20:30'");
    ZTDatum early;
    ASSERT_EQ(early.SetFromTm(0, 0, 1, 0, 0, 0), 0);
    ASSERT_EQ(c->DateToText(text, early), 0);
    EXPECT_EQ(S(text), "'1900-01-01 00:00:00'");
}

} // namespace syc_db_win_test
} // namespace sybtest
