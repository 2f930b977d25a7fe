/*
 * Runs an OCI client library, loaded at run time, through the calls a database back end makes, and
 * checks statuses, error codes and returned data. The fixture resets the library and creates a new
 * database file before a test body runs; the body then logs on through Client, which holds the
 * environment and the error handle. From there a statement goes through prepare, bind, execute,
 * define and fetch, and a failed call leaves its error on the shared error handle, so the code has
 * to be read before the next call on it. Long values travel through callbacks that fill a
 * LongSink. Tests on the mode fixture run once with 8-bit text and once with UTF-16.
 */
#include "tests/platform/oci/OciLibrary.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace oci_client_test {

using namespace oci;

// The function-local static loads the library on first use and keeps it for the whole process.
// Clients and fixtures therefore share one instance, and options or injected errors set through it
// are not tied to a single Client; the fixture's reset calls keep them from reaching the next
// test.
OciLibrary &Lib() {
    static OciLibrary lib(VESK_OCI_LIBRARY);
    return lib;
}

// Copies the UTF-16 units as raw memory, in the machine's byte order, with no mark and no
// terminator. Two units give four bytes, so the size of the result is the byte length that the
// library calls expect.
std::string Bytes(const std::u16string &s) {
    return std::string(reinterpret_cast<const char *>(s.data()), s.size() * 2);
}

// One environment and error handle in 8-bit or UTF-16 mode, with the calls a back end makes.
struct Client {
    OciLibrary &L = Lib();
    bool wide;
    // Both handles stay null until the constructor fills them. The environment is the parent: the
    // error handle is allocated from it and is released with it, which is why the destructor frees
    // one handle.
    OCIEnv *env = nullptr;
    OCIError *err = nullptr;

    // The environment has to come first, as the error handle is allocated from it. The checks are
    // EXPECT because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor; after a failure the test body still runs.
    explicit Client(bool wideMode = false) : wide(wideMode) {
        EXPECT_EQ(
            L.OCIEnvCreate(&env, OCI_THREADED | (wide ? OCI_UTF16 : 0), nullptr, nullptr, nullptr, nullptr, 0, nullptr),
            OCI_SUCCESS);
        EXPECT_EQ(L.OCIHandleAlloc(env, reinterpret_cast<void **>(&err), OCI_HTYPE_ERROR, 0, nullptr), OCI_SUCCESS);
    }
    // Statements and sessions that a test left open go with the environment. The null check serves
    // HandlesAreChecked, which frees the environment itself and then clears the field so that it
    // is not freed a second time here.
    ~Client() {
        if (env)
            L.OCIHandleFree(env, OCI_HTYPE_ENV);
    }

    // ASCII text in the client's character set.
    std::string T(const std::string &ascii) const {
        if (!wide)
            return ascii;
        // Widens char by char, which is right for ASCII alone: where char is signed, a byte such
        // as 0xFC would become 0xFFFC. Text beyond ASCII has to use the overload that takes both
        // forms.
        return Bytes(std::u16string(ascii.begin(), ascii.end()));
    }
    // A text given in both forms.
    std::string T(const std::string &cp1252, const std::u16string &utf16) const { return wide ? Bytes(utf16) : cp1252; }
    // Returns a pointer into the string without copying, so the string must outlive the call that
    // uses it. That is why callers first store the result of T() in a named variable. The length
    // is passed separately, in bytes.
    const OraText *O(const std::string &s) const { return reinterpret_cast<const OraText *>(s.data()); }

    // Gives null for any status but OCI_SUCCESS and leaves the reason on the error handle, where
    // Code() and Message() find it. Lengths are byte counts in both modes: "system" is passed as 6
    // bytes in 8-bit mode and as 12 in UTF-16.
    OCISvcCtx *Logon(const std::string &db, const std::string &user = "system", const std::string &pw = "manager") {
        const std::string u = T(user), p = T(pw), d = T(db);
        OCISvcCtx *svc = nullptr;
        if (L.OCILogon(env, err, &svc, O(u), static_cast<ub4>(u.size()), O(p), static_cast<ub4>(p.size()), O(d),
                       static_cast<ub4>(d.size())) != OCI_SUCCESS)
            return nullptr;
        return svc;
    }

    // Reads the first error record and returns 0 if there is none. With no arguments it asks the
    // client's error handle; a call that takes no error handle, such as OCIHandleAlloc, reports on
    // the environment, so its code is read by passing env with OCI_HTYPE_ENV. Handle and type have
    // to agree.
    int32_t Code(void *handle = nullptr, ub4 type = OCI_HTYPE_ERROR) {
        sb4 code = 0;
        char buf[512];
        if (L.OCIErrorGet(handle ? handle : err, 1, nullptr, &code, reinterpret_cast<OraText *>(buf), sizeof buf,
                          type) != OCI_SUCCESS)
            return 0;
        return code;
    }
    std::string Message() {
        sb4 code = 0;
        // Zeroed, so that the result is an empty text if the library has no error to write.
        char buf[512] = {};
        L.OCIErrorGet(err, 1, nullptr, &code, reinterpret_cast<OraText *>(buf), sizeof buf, OCI_HTYPE_ERROR);
        if (!wide)
            return buf;
        std::string ascii;
        // Takes the first byte of each UTF-16 unit, which is the character for ASCII text on a
        // little-endian machine, and stops at a unit whose two bytes are both zero. Testing one
        // byte would end the text after its first character, because the second byte of an ASCII
        // unit is zero.
        for (size_t i = 0; i + 1 < sizeof buf && (buf[i] || buf[i + 1]); i += 2)
            ascii += buf[i];
        return ascii;
    }

    // Returns a new statement handle that the caller frees. A failing prepare is reported as a
    // test failure here, so a test that wants the prepare itself to fail has to call the library
    // directly, as InjectedErrors does.
    OCIStmt *Prepare(const std::string &sql) {
        OCIStmt *st = nullptr;
        EXPECT_EQ(L.OCIHandleAlloc(env, reinterpret_cast<void **>(&st), OCI_HTYPE_STMT, 0, nullptr), OCI_SUCCESS);
        const std::string text = T(sql);
        EXPECT_EQ(L.OCIStmtPrepare(st, err, O(text), static_cast<ub4>(text.size()), OCI_NTV_SYNTAX, OCI_DEFAULT),
                  OCI_SUCCESS);
        return st;
    }
    // The bind records addresses, and the library reads or writes them at execution. The value,
    // indicator, length and return code must therefore live until then, and a value changed
    // between bind and execute is the one that is sent. The name includes its colon. Pass `out`
    // when the bind handle is needed afterwards, as OCIBindDynamic does.
    sword Bind(OCIStmt *st, const std::string &name, void *value, sb4 size, ub2 dty, sb2 *ind = nullptr,
               ub2 *alen = nullptr, ub2 *rcode = nullptr, ub4 mode = OCI_DEFAULT, OCIBind **out = nullptr) {
        const std::string n = T(name);
        OCIBind *b = nullptr;
        return L.OCIBindByName(st, out ? out : &b, err, O(n), static_cast<sb4>(n.size()), value, size, dty, ind, alen,
                               rcode, 0, nullptr, mode);
    }
    // Columns count from 1. The buffers are filled by a later fetch, so they must still exist at
    // that time. For a fetch of several rows, `value` is the start of an array and `size` the
    // distance between its elements.
    sword Define(OCIStmt *st, ub4 pos, void *value, sb4 size, ub2 dty, sb2 *ind, ub2 *rlen, ub2 *rcode,
                 ub4 mode = OCI_DEFAULT, OCIDefine **out = nullptr) {
        OCIDefine *d = nullptr;
        return L.OCIDefineByPos(st, out ? out : &d, err, pos, value, size, dty, ind, rlen, rcode, mode);
    }
    // For a query, 0 iterations execute without fetching and 1 also fetches the first row into
    // defines made earlier. Other statements need at least 1: BindNamesAndStatementKinds gets
    // error 24333 for 0. The default mode leaves the transaction open.
    sword Execute(OCISvcCtx *svc, OCIStmt *st, ub4 iters, ub4 mode = OCI_DEFAULT) {
        return L.OCIStmtExecute(svc, st, err, iters, 0, nullptr, nullptr, mode);
    }
    // Runs one statement without binds and frees it.
    sword Run(OCISvcCtx *svc, const std::string &sql, ub4 mode = OCI_COMMIT_ON_SUCCESS) {
        // The default mode commits, so pass OCI_DEFAULT to keep the transaction open. The error is
        // kept on the client's error handle and not on the statement, which lets a caller still
        // ask Code() after the statement has been freed here.
        OCIStmt *st = Prepare(sql);
        const sword rc = Execute(svc, st, 1, mode);
        L.OCIHandleFree(st, OCI_HTYPE_STMT);
        return rc;
    }
    // The first column of the first row as a number, -1 when there is none.
    int64_t Count(OCISvcCtx *svc, const std::string &sql) {
        OCIStmt *st = Prepare(sql);
        int64_t v = -1;
        sb2 ind = 0;
        EXPECT_EQ(Execute(svc, st, 0), OCI_SUCCESS) << sql << ": " << Message();
        EXPECT_EQ(Define(st, 1, &v, 8, SQLT_INT, &ind, nullptr, nullptr), OCI_SUCCESS);
        // Any status but plain success gives -1, including success with information, so a value
        // that did not arrive intact cannot pass for a count.
        if (L.OCIStmtFetch(st, err, 1, OCI_FETCH_NEXT, OCI_DEFAULT) != OCI_SUCCESS)
            v = -1;
        L.OCIHandleFree(st, OCI_HTYPE_STMT);
        return v;
    }
};

// Gives a test an empty database in a temporary folder of its own. The library outlives the test,
// so it is reset on both sides: before, against state from earlier code in the process, and after,
// so that nothing set here goes on to the next test.
class OciTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        ASSERT_NE(Lib().handle, nullptr) << dlerror();
        // `missing` names an entry point that the loader did not find. It has to be empty before a
        // test calls through the function pointers.
        ASSERT_EQ(Lib().missing, "");
        Lib().VeskStandinReset();
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-oci-test");
        ASSERT_TRUE(m_tempFolder->Ok());
        dir_ = m_tempFolder->Path();
        db_ = dir_ + "/orcl.db";
        ASSERT_EQ(Lib().VeskStandinCreateDatabase(db_.c_str(), "system", "manager"), 0);
    }
    void TearDown() override {
        // The reset comes before the folder is removed, because the database file that the library
        // worked with lies inside it.
        Lib().VeskStandinReset();
        m_tempFolder.reset();
    }
    std::string dir_;
    // The file's path, which also serves as the database name at logon.
    std::string db_;
};

// The parameter is Client's wideMode. Expected texts and buffer sizes in these tests have to be
// built with T() or scaled by the character width, or they hold in one mode alone.
class OciModeTest : public OciTest, public ::testing::WithParamInterface<bool> {};

// Gathers a long value the way the back end does: each callback appends the piece before.
struct LongSink {
    // The one buffer offered for every piece. A piece is overwritten by the next one, so it has to
    // be appended to `data` before the buffer is handed out again.
    std::vector<char> buffer = std::vector<char>(128000);
    std::string data;
    // Used in both directions: before a piece it holds the room offered, and after it the number
    // of bytes the library delivered.
    ub4 length = 0;
    sb2 ind = 0;
    ub2 rcode = 0;
    int calls = 0;

    // Call this before the fetch or execution. A call count left from the row before would make
    // the first callback append that row's last piece to the new value.
    void StartRow() {
        data.clear();
        length = 0;
        calls = 0;
    }
    // No callback follows the last piece, so it is appended here, once, after the fetch. For
    // 300000 bytes the second and third callbacks append 128000 bytes each and this adds the
    // remaining 44000. A value that fits into one piece comes entirely from here, and a NULL adds
    // nothing because its length is 0.
    void EndRow() { data.append(buffer.data(), length); }
};

// Shared by the define and the bind callback. It passes out addresses inside the sink, so the sink
// must stay where it is until the fetch or execution is over.
sb4 TakePiece(LongSink *s, void **bufpp, ub4 **alenp, void **indp, ub2 **rcodep) {
    if (s->calls++ > 0)
        s->data.append(s->buffer.data(), s->length);
    // The length still holds the size of the piece before. Without setting it back to the full
    // room, a short piece would shrink what is offered for the next one.
    s->length = static_cast<ub4>(s->buffer.size());
    *bufpp = s->buffer.data();
    *alenp = &s->length;
    *indp = &s->ind;
    *rcodep = &s->rcode;
    return OCI_CONTINUE;
}

// The context is the sink registered with OCIDefineDynamic. The row index is ignored, so a sink
// can take one row per fetch.
sb4 DefinePiece(void *ctx, OCIDefine *, ub4, void **bufpp, ub4 **alenp, ub1 *, void **indp, ub2 **rcodep) {
    return TakePiece(static_cast<LongSink *>(ctx), bufpp, alenp, indp, rcodep);
}

sb4 OutPiece(void *ctx, OCIBind *, ub4, ub4, void **bufpp, ub4 **alenp, ub1 *, void **indp, ub2 **rcodep) {
    return TakePiece(static_cast<LongSink *>(ctx), bufpp, alenp, indp, rcodep);
}

// OCIBindDynamic takes an input callback next to the output one. For a parameter that only returns
// data there is nothing to supply, so the pointers are left untouched.
sb4 NoInput(void *, OCIBind *, ub4, ub4, void **, ub4 *, ub1 *, void **) {
    return OCI_CONTINUE;
}

TEST(OciLibraryTest, ExportsTheEntryPointsTheBackEndTakes) {
    const std::string path = VESK_OCI_LIBRARY;
    EXPECT_EQ(path.substr(path.rfind('/') + 1), "liboci.so");
    // Opens the libraries by itself instead of using Lib(), because the subject is what the loader
    // finds. No database or environment is needed.
    OciLibrary full(VESK_OCI_LIBRARY);
    ASSERT_NE(full.handle, nullptr) << dlerror();
    EXPECT_EQ(full.missing, "");
    OciLibrary old(VESK_OCI_NOLOBWRITE_LIBRARY);
    ASSERT_NE(old.handle, nullptr) << dlerror();
    // An absent entry point does not make the load fail: the handle is valid and the name is
    // recorded, so a caller has to look at both.
    EXPECT_EQ(old.missing, "OCILobWrite");
    // The engine stays inside: nothing but the published names and the control calls are exported.
    EXPECT_EQ(dlsym(full.handle, "_ZN4psql7Session4OpenERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES8_S8_NS_"
                                 "7DialectERNS_5ErrorE"),
              nullptr);
}

TEST_P(OciModeTest, LogonRefusalsCarryServerErrors) {
    Client c(GetParam());
    struct Case {
        std::string database;
        std::string user;
        std::string password;
        int32_t code;
    };
    // A wrong password and an unknown user give the same code, so the refusal does not tell which
    // of the two was wrong. An unknown database gives a code of its own.
    const Case cases[] = {
        {db_, "system", "manager", 0},
        {db_, "system", "wrong", 1017},
        {db_, "nobody", "manager", 1017},
        {dir_ + "/missing.db", "system", "manager", 12154},
    };
    for (const Case &k : cases) {
        OCISvcCtx *svc = c.Logon(k.database, k.user, k.password);
        EXPECT_EQ(svc != nullptr, k.code == 0) << k.user;
        if (svc) {
            EXPECT_EQ(c.L.OCILogoff(svc, c.err), OCI_SUCCESS);
            continue;
        }
        EXPECT_EQ(c.Code(), k.code);
        // Error numbers are printed with five digits: 1017 becomes "ORA-01017:" and 12154 stays
        // "ORA-12154:". One zero is enough for the codes in this table, which have at least four
        // digits.
        const std::string prefix = "ORA-" + std::string(k.code < 10000 ? "0" : "") + std::to_string(k.code) + ":";
        EXPECT_EQ(c.Message().rfind(prefix, 0), 0u) << c.Message();
        sb4 code = 0;
        // One failure leaves one record, so asking for the second finds nothing.
        EXPECT_EQ(c.L.OCIErrorGet(c.err, 2, nullptr, &code, nullptr, 0, OCI_HTYPE_ERROR), OCI_NO_DATA);
    }
    // A message longer than the buffer arrives cut and terminated.
    ASSERT_EQ(c.Logon(db_, "system", "wrong"), nullptr);
    char small[12];
    // The array has 12 bytes but the call is told 10. The filler behind them shows whether the
    // library wrote past the size it was given.
    std::memset(small, 'Z', sizeof small);
    sb4 code = 0;
    ASSERT_EQ(c.L.OCIErrorGet(c.err, 1, nullptr, &code, reinterpret_cast<OraText *>(small), 10, OCI_HTYPE_ERROR),
              OCI_SUCCESS);
    EXPECT_EQ(small[10], 'Z');
    if (!GetParam()) {
        // Ten bytes hold nine characters and the terminator.
        EXPECT_STREQ(small, "ORA-01017");
    } else {
        // The same ten bytes hold four UTF-16 characters and a two-byte terminator, so the cut
        // falls on a whole character and the text ends after the hyphen.
        EXPECT_EQ(std::string(small, 10), Bytes(u"ORA-") + std::string(2, '\0'));
    }
    EXPECT_EQ(c.L.OCILogoff(nullptr, c.err), OCI_INVALID_HANDLE);
}

TEST_P(OciModeTest, BindsAndDefinesRoundTripEveryType) {
    Client c(GetParam());
    OCISvcCtx *svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr) << c.Message();
    ASSERT_EQ(c.Run(svc, "CREATE TABLE rt(k NUMBER(10,0) PRIMARY KEY, s NUMBER(4,0), d NUMBER(12,2), f NUMBER, "
                         "txt VARCHAR2(40), ch CHAR(4), dt DATE, lg CLOB, bl BLOB)"),
              OCI_SUCCESS)
        << c.Message();

    // The literal is split before the "e" because a hex escape takes every hex digit that follows,
    // and "\xDFe" would be read as one number. The last character is the euro sign, 0x80 in code
    // page 1252 and U+20AC in UTF-16, so a plain widening of bytes would not pass.
    const std::string text = c.T("Gr\xFC\xDF"
                                 "e \x80",
                                 u"Gr\u00FC\u00DFe \u20AC");
    // SQLT_STR values end with a terminator as wide as one character, hence two zero bytes in
    // UTF-16 mode. The bound size includes it.
    const std::string textZ = text + std::string(c.wide ? 2 : 1, '\0');
    const std::string chars = c.T("ab") + std::string(c.wide ? 2 : 1, '\0');
    const std::string number = c.T("12.5") + std::string(c.wide ? 2 : 1, '\0');
    const std::string longText = c.T(std::string(3000, 'x'));
    int32_t k = 1234567890;
    int16_t s = -12;
    double f = 0.125;
    // Oracle's seven-byte date: century and year plus 100, month and day as they are, then hour,
    // minute and second plus 1. So 120 and 124 stand for 2024, and 11, 21, 31 for 10:20:30.
    const unsigned char date[7] = {120, 124, 1, 31, 11, 21, 31}; // 2024-01-31 10:20:30
    // Starts with a zero byte and ends with bytes above 0x7F, so a value treated as text or cut at
    // a terminator would not come back whole.
    const char blob[5] = {0, 1, 2, '\xFF', '\x80'};
    OCIStmt *ins = c.Prepare("INSERT INTO rt VALUES(:1, :2, :3, :4, :5, :6, :7, :8, :9)");
    ASSERT_EQ(c.Bind(ins, ":1", &k, 4, SQLT_INT), OCI_SUCCESS);
    ASSERT_EQ(c.Bind(ins, ":2", &s, 2, SQLT_INT), OCI_SUCCESS);
    ASSERT_EQ(c.Bind(ins, ":3", const_cast<char *>(number.data()), static_cast<sb4>(number.size()), SQLT_STR),
              OCI_SUCCESS);
    ASSERT_EQ(c.Bind(ins, ":4", &f, 8, SQLT_FLT), OCI_SUCCESS);
    ASSERT_EQ(c.Bind(ins, ":5", const_cast<char *>(textZ.data()), static_cast<sb4>(textZ.size()), SQLT_STR),
              OCI_SUCCESS);
    ASSERT_EQ(c.Bind(ins, ":6", const_cast<char *>(chars.data()), static_cast<sb4>(chars.size()), SQLT_STR),
              OCI_SUCCESS);
    ASSERT_EQ(c.Bind(ins, ":7", const_cast<unsigned char *>(date), 7, SQLT_DAT), OCI_SUCCESS);
    ASSERT_EQ(c.Bind(ins, ":8", const_cast<char *>(longText.data()), static_cast<sb4>(longText.size()), SQLT_LNG),
              OCI_SUCCESS);
    ASSERT_EQ(c.Bind(ins, ":9", const_cast<char *>(blob), 5, SQLT_LBI), OCI_SUCCESS);
    ASSERT_EQ(c.Execute(svc, ins, 1, OCI_COMMIT_ON_SUCCESS), OCI_SUCCESS) << c.Message();
    ub4 rows = 0;
    ASSERT_EQ(c.L.OCIAttrGet(ins, OCI_HTYPE_STMT, &rows, nullptr, OCI_ATTR_ROW_COUNT, c.err), OCI_SUCCESS);
    EXPECT_EQ(rows, 1u);

    // A second row of NULLs, bound the way the back end binds them.
    k = 2;
    // An indicator of -1 marks the value as NULL. One variable serves all eight binds, and the
    // type given is SQLT_CHR whatever the column's type, the date and the BLOB included.
    sb2 nullInd = -1;
    // Binding a name again on the same statement replaces the bind made for the first row, so the
    // statement need not be prepared again.
    ASSERT_EQ(c.Bind(ins, ":1", &k, 4, SQLT_INT), OCI_SUCCESS);
    for (const char *name : {":2", ":3", ":4", ":5", ":6", ":7", ":8", ":9"})
        ASSERT_EQ(c.Bind(ins, name, nullptr, 0, SQLT_CHR, &nullInd), OCI_SUCCESS) << name;
    ASSERT_EQ(c.Execute(svc, ins, 1, OCI_COMMIT_ON_SUCCESS), OCI_SUCCESS) << c.Message();
    c.L.OCIHandleFree(ins, OCI_HTYPE_STMT);

    OCIStmt *sel = c.Prepare("SELECT k, s, d, f, txt, ch, dt, lg, bl FROM rt ORDER BY k DESC");
    ub2 type = 0;
    // The statement type is known from the prepare alone; the number of columns is asked for after
    // the execution.
    ASSERT_EQ(c.L.OCIAttrGet(sel, OCI_HTYPE_STMT, &type, nullptr, OCI_ATTR_STMT_TYPE, c.err), OCI_SUCCESS);
    EXPECT_EQ(type, OCI_STMT_SELECT);
    ASSERT_EQ(c.Execute(svc, sel, 0), OCI_SUCCESS) << c.Message();
    ub4 count = 0;
    ASSERT_EQ(c.L.OCIAttrGet(sel, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_PARAM_COUNT, c.err), OCI_SUCCESS);
    ASSERT_EQ(count, 9u);
    struct Described {
        const char *name;
        ub2 type;
        ub2 size;
        sb2 precision;
        sb1 scale;
    };
    // Names come back in upper case although the table was created in lower case. A NUMBER reports
    // size 22 whatever its precision, and one declared without precision reports precision 0 and
    // scale -127. The sizes are the same in 8-bit and UTF-16 mode.
    const Described described[] = {
        {"K", TYPE_NUMBER, 22, 10, 0},   {"S", TYPE_NUMBER, 22, 4, 0},     {"D", TYPE_NUMBER, 22, 12, 2},
        {"F", TYPE_NUMBER, 22, 0, -127}, {"TXT", TYPE_VARCHAR2, 40, 0, 0}, {"CH", TYPE_CHAR, 4, 0, 0},
        {"DT", TYPE_DATE, 7, 0, 0},      {"LG", TYPE_CLOB, 4000, 0, 0},    {"BL", TYPE_BLOB, 4000, 0, 0},
    };
    for (ub4 i = 0; i < count; ++i) {
        void *param = nullptr;
        ASSERT_EQ(c.L.OCIParamGet(sel, OCI_HTYPE_STMT, c.err, &param, i + 1), OCI_SUCCESS);
        // OCIAttrGet writes through an untyped pointer, so the variables must have the width that
        // belongs to the attribute. A different integer type would compile and then be filled in
        // part or overrun.
        ub2 dtype = 0, size = 0;
        sb2 precision = 0;
        sb1 scale = 0;
        OraText *name = nullptr;
        ub4 nameLength = 0;
        ASSERT_EQ(c.L.OCIAttrGet(param, OCI_DTYPE_PARAM, &dtype, nullptr, OCI_ATTR_DATA_TYPE, c.err), OCI_SUCCESS);
        ASSERT_EQ(c.L.OCIAttrGet(param, OCI_DTYPE_PARAM, &size, nullptr, OCI_ATTR_DATA_SIZE, c.err), OCI_SUCCESS);
        ASSERT_EQ(c.L.OCIAttrGet(param, OCI_DTYPE_PARAM, &name, &nameLength, OCI_ATTR_NAME, c.err), OCI_SUCCESS);
        ASSERT_EQ(c.L.OCIAttrGet(param, OCI_DTYPE_PARAM, &precision, nullptr, OCI_ATTR_PRECISION, c.err), OCI_SUCCESS);
        ASSERT_EQ(c.L.OCIAttrGet(param, OCI_DTYPE_PARAM, &scale, nullptr, OCI_ATTR_SCALE, c.err), OCI_SUCCESS);
        // The name attribute is a pointer with a byte length, so the text is built from both and
        // no terminator is relied on.
        EXPECT_EQ(std::string(reinterpret_cast<char *>(name), nameLength), c.T(described[i].name));
        EXPECT_EQ(dtype, described[i].type) << described[i].name;
        EXPECT_EQ(size, described[i].size) << described[i].name;
        EXPECT_EQ(precision, described[i].precision) << described[i].name;
        EXPECT_EQ(scale, described[i].scale) << described[i].name;
    }
    void *beyond = nullptr;
    EXPECT_EQ(c.L.OCIParamGet(sel, OCI_HTYPE_STMT, c.err, &beyond, 10), OCI_ERROR);
    EXPECT_EQ(c.Code(), 24334);

    const int w = c.wide ? 2 : 1;
    int32_t outK = 0;
    int16_t outS = 0;
    // Room in characters times the character width: the text columns get their declared length
    // plus one, 41 for VARCHAR2(40) and 5 for CHAR(4).
    std::vector<char> outD(42 * w), outTxt(41 * w), outCh(5 * w);
    double outF = 0;
    unsigned char outDt[7] = {};
    sb2 ind[9] = {};
    ub2 rlen[9] = {};
    ub2 rcode[9] = {};
    LongSink lg, bl;
    OCIDefine *lgDefine = nullptr;
    OCIDefine *blDefine = nullptr;
    ASSERT_EQ(c.Define(sel, 1, &outK, 4, SQLT_INT, &ind[0], &rlen[0], &rcode[0]), OCI_SUCCESS);
    ASSERT_EQ(c.Define(sel, 2, &outS, 2, SQLT_INT, &ind[1], &rlen[1], &rcode[1]), OCI_SUCCESS);
    ASSERT_EQ(c.Define(sel, 3, outD.data(), static_cast<sb4>(outD.size()), SQLT_CHR, &ind[2], &rlen[2], &rcode[2]),
              OCI_SUCCESS);
    ASSERT_EQ(c.Define(sel, 4, &outF, 8, SQLT_FLT, &ind[3], &rlen[3], &rcode[3]), OCI_SUCCESS);
    ASSERT_EQ(c.Define(sel, 5, outTxt.data(), static_cast<sb4>(outTxt.size()), SQLT_CHR, &ind[4], &rlen[4], &rcode[4]),
              OCI_SUCCESS);
    ASSERT_EQ(c.Define(sel, 6, outCh.data(), static_cast<sb4>(outCh.size()), SQLT_CHR, &ind[5], &rlen[5], &rcode[5]),
              OCI_SUCCESS);
    ASSERT_EQ(c.Define(sel, 7, outDt, 7, SQLT_DAT, &ind[6], &rlen[6], &rcode[6]), OCI_SUCCESS);
    // No buffer is given for the long columns. The dynamic mode makes the library ask a callback
    // for room during the fetch, and the size is merely the upper limit. The define handle is kept
    // because OCIDefineDynamic needs it to attach that callback.
    ASSERT_EQ(
        c.Define(sel, 8, nullptr, 0x7fffffff, SQLT_LNG, &ind[7], &rlen[7], &rcode[7], OCI_DYNAMIC_FETCH, &lgDefine),
        OCI_SUCCESS);
    ASSERT_EQ(
        c.Define(sel, 9, nullptr, 0x7fffffff, SQLT_LBI, &ind[8], &rlen[8], &rcode[8], OCI_DYNAMIC_FETCH, &blDefine),
        OCI_SUCCESS);
    ASSERT_EQ(c.L.OCIDefineDynamic(lgDefine, c.err, &lg, DefinePiece), OCI_SUCCESS);
    ASSERT_EQ(c.L.OCIDefineDynamic(blDefine, c.err, &bl, DefinePiece), OCI_SUCCESS);

    lg.StartRow();
    bl.StartRow();
    ASSERT_EQ(c.L.OCIStmtFetch(sel, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS) << c.Message();
    lg.EndRow();
    bl.EndRow();
    EXPECT_EQ(outK, 1234567890);
    EXPECT_EQ(outS, -12);
    EXPECT_EQ(std::string(outD.data(), rlen[2] * w), c.T("12.5"));
    EXPECT_EQ(rlen[2], 4); // lengths of character values count characters in UTF-16 mode
    EXPECT_DOUBLE_EQ(outF, 0.125);
    EXPECT_EQ(std::string(outTxt.data(), rlen[4] * w), text);
    // CHAR(4) pads with blanks, so the two letters that were stored come back as four characters.
    EXPECT_EQ(std::string(outCh.data(), rlen[5] * w), c.T("ab  "));
    EXPECT_EQ(std::memcmp(outDt, date, 7), 0);
    EXPECT_EQ(lg.data, longText);
    EXPECT_EQ(bl.data, std::string(blob, 5));
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(ind[i], 0) << i;
        EXPECT_EQ(rcode[i], 0) << i;
    }

    lg.StartRow();
    bl.StartRow();
    ASSERT_EQ(c.L.OCIStmtFetch(sel, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS) << c.Message();
    lg.EndRow();
    bl.EndRow();
    EXPECT_EQ(outK, 2);
    // Starts at the second column because the key is not NULL. With indicators supplied, a NULL
    // does not fail the fetch: the indicator is -1 and the column's return code is 1405.
    for (int i = 1; i < 9; ++i) {
        EXPECT_EQ(ind[i], -1) << i;
        EXPECT_EQ(rcode[i], 1405) << i;
    }
    // The callback is called once even for a NULL, and the length it gets back is 0. That is why
    // EndRow leaves the data empty.
    EXPECT_EQ(lg.calls, 1);
    EXPECT_TRUE(lg.data.empty());
    EXPECT_EQ(c.L.OCIStmtFetch(sel, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_NO_DATA);
    ASSERT_EQ(c.L.OCIAttrGet(sel, OCI_HTYPE_STMT, &rows, nullptr, OCI_ATTR_ROW_COUNT, c.err), OCI_SUCCESS);
    EXPECT_EQ(rows, 2u);
    c.L.OCIHandleFree(sel, OCI_HTYPE_STMT);
    c.L.OCILogoff(svc, c.err);
}

// The server holds an empty text as NULL: an empty text bound as the back end binds texts is
// stored as NULL, an empty literal is NULL, and an empty text compares as NULL (equal to nothing).
TEST_P(OciModeTest, AnEmptyTextIsStoredAndComparedAsNull) {
    Client c(GetParam());
    OCISvcCtx *svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr) << c.Message();
    ASSERT_EQ(c.Run(svc, "CREATE TABLE e(k NUMBER(10,0) PRIMARY KEY, t VARCHAR2(40))"), OCI_SUCCESS) << c.Message();
    // An empty text as a bound value is the terminator alone, one byte or two depending on the
    // mode.
    const std::string empty(c.wide ? 2 : 1, '\0');
    const std::string word = c.T("x") + empty;
    // The statements run in order on one table. The second has no :2, so nothing is bound for it,
    // because binding a name that the statement lacks is an error. The last one empties the text
    // that the third stored.
    const struct {
        const char *what;
        const char *sql;
        const std::string *bound;
        int32_t key;
    } stores[] = {
        {"an empty text bound", "INSERT INTO e VALUES(:1, :2)", &empty, 1},
        {"an empty literal", "INSERT INTO e VALUES(:1, '')", nullptr, 2},
        {"a text bound", "INSERT INTO e VALUES(:1, :2)", &word, 3},
        {"a text set empty", "UPDATE e SET t = :2 WHERE k = :1", &empty, 3},
    };
    for (const auto &w : stores) {
        SCOPED_TRACE(w.what);
        OCIStmt *st = c.Prepare(w.sql);
        int32_t key = w.key;
        ASSERT_EQ(c.Bind(st, ":1", &key, 4, SQLT_INT), OCI_SUCCESS);
        if (w.bound)
            ASSERT_EQ(
                c.Bind(st, ":2", const_cast<char *>(w.bound->data()), static_cast<sb4>(w.bound->size()), SQLT_STR),
                OCI_SUCCESS);
        ASSERT_EQ(c.Execute(svc, st, 1, OCI_COMMIT_ON_SUCCESS), OCI_SUCCESS) << c.Message();
        c.L.OCIHandleFree(st, OCI_HTYPE_STMT);
    }
    // Rows 1 and 2 were inserted as NULL and row 3 became NULL through the update, which makes
    // three.
    EXPECT_EQ(c.Count(svc, "SELECT COUNT(*) FROM e WHERE t IS NULL"), 3);
    EXPECT_EQ(c.Count(svc, "SELECT COUNT(*) FROM e WHERE t = '' OR LENGTH(t) = 0"), 0);
    // An empty text bound in a condition finds no row, not even the NULL ones.
    OCIStmt *st = c.Prepare("SELECT COUNT(*) FROM e WHERE t = :1 OR t <> :1");
    // The placeholder appears twice in the statement, and one bind by name covers both places.
    ASSERT_EQ(c.Bind(st, ":1", const_cast<char *>(empty.data()), static_cast<sb4>(empty.size()), SQLT_STR),
              OCI_SUCCESS);
    // Starts at -1 so that the expected 0 has to come from the fetch.
    int64_t found = -1;
    sb2 ind = 0;
    ASSERT_EQ(c.Execute(svc, st, 0), OCI_SUCCESS) << c.Message();
    ASSERT_EQ(c.Define(st, 1, &found, 8, SQLT_INT, &ind, nullptr, nullptr), OCI_SUCCESS);
    ASSERT_EQ(c.L.OCIStmtFetch(st, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(found, 0);
    c.L.OCIHandleFree(st, OCI_HTYPE_STMT);
}

INSTANTIATE_TEST_SUITE_P(Modes, OciModeTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Utf16" : "EightBit"; });

TEST_F(OciTest, LongValuesArriveInPieces) {
    Client c;
    OCISvcCtx *svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr);
    ASSERT_EQ(c.Run(svc, "CREATE TABLE big(id NUMBER(5), v CLOB, r LONG RAW)"), OCI_SUCCESS);
    std::string value(300000, 'a');
    // The alphabet repeats every 26 characters and the piece size is no multiple of 26 (128000
    // leaves 2), so a lost, repeated or exchanged piece shows up in the comparison.
    for (size_t i = 0; i < value.size(); ++i)
        value[i] = static_cast<char>('a' + i % 26);
    // Two full pieces and one byte more, the smallest size that needs a third callback. The bytes
    // run through all 256 values, zeros included.
    std::string raw(256001, '\0');
    for (size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<char>(i * 7);
    OCIStmt *ins = c.Prepare("INSERT INTO big VALUES(1, :1, :2)");
    ASSERT_EQ(c.Bind(ins, ":1", value.data(), static_cast<sb4>(value.size()), SQLT_LNG), OCI_SUCCESS);
    ASSERT_EQ(c.Bind(ins, ":2", raw.data(), static_cast<sb4>(raw.size()), SQLT_LBI), OCI_SUCCESS);
    ASSERT_EQ(c.Execute(svc, ins, 1, OCI_COMMIT_ON_SUCCESS), OCI_SUCCESS) << c.Message();

    OCIStmt *sel = c.Prepare("SELECT v, r FROM big");
    ASSERT_EQ(c.Execute(svc, sel, 0), OCI_SUCCESS);
    LongSink v, r;
    sb2 ind[2];
    ub2 rlen[2], rcode[2];
    OCIDefine *dv = nullptr;
    OCIDefine *dr = nullptr;
    ASSERT_EQ(c.Define(sel, 1, nullptr, 0x7fffffff, SQLT_LNG, &ind[0], &rlen[0], &rcode[0], OCI_DYNAMIC_FETCH, &dv),
              OCI_SUCCESS);
    ASSERT_EQ(c.Define(sel, 2, nullptr, 0x7fffffff, SQLT_LBI, &ind[1], &rlen[1], &rcode[1], OCI_DYNAMIC_FETCH, &dr),
              OCI_SUCCESS);
    ASSERT_EQ(c.L.OCIDefineDynamic(dv, c.err, &v, DefinePiece), OCI_SUCCESS);
    ASSERT_EQ(c.L.OCIDefineDynamic(dr, c.err, &r, DefinePiece), OCI_SUCCESS);
    v.StartRow();
    r.StartRow();
    ASSERT_EQ(c.L.OCIStmtFetch(sel, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS) << c.Message();
    v.EndRow();
    r.EndRow();
    EXPECT_EQ(v.calls, 3); // 128000 + 128000 + 44000
    EXPECT_EQ(v.data, value);
    EXPECT_EQ(r.calls, 3); // the last piece holds one byte
    EXPECT_EQ(r.data, raw);

    // A callback that offers no room cannot make progress: the fetch fails instead of looping.
    ASSERT_EQ(c.Execute(svc, sel, 0), OCI_SUCCESS);
    // With an empty buffer the callback offers a length of 0. The defines and callbacks set up for
    // the first execution are still in force for this one.
    v.buffer.clear();
    EXPECT_EQ(c.L.OCIStmtFetch(sel, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(c.Code(), 24343);
    c.L.OCIHandleFree(sel, OCI_HTYPE_STMT);
    c.L.OCIHandleFree(ins, OCI_HTYPE_STMT);
}

TEST_F(OciTest, ColumnConditionsGoToReturnCodes) {
    Client c;
    OCISvcCtx *svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr);
    ASSERT_EQ(c.Run(svc, "CREATE TABLE t(txt VARCHAR2(10), n NUMBER(5,0), x VARCHAR2(10))"), OCI_SUCCESS);
    ASSERT_EQ(c.Run(svc, "INSERT INTO t VALUES('abcdef', 40000, NULL)"), OCI_SUCCESS);

    struct Case {
        const char *sql;
        ub2 dty;
        sb4 size;
        bool withIndicator;
        bool withCode;
        sword status;
        int32_t error; // the fetch's error, or the column's return code with OCI_SUCCESS_WITH_INFO
        sb2 indicator;
    };
    // What a condition does depends on the pointers given to the define. Six characters in four
    // bytes are information when indicator and return code are both present, with the full length
    // 6 in the indicator, and an error without them. 40000 exceeds the 32767 of a two-byte integer
    // and needs the return code. A NULL needs the indicator; the return code alone does not help.
    // A text that is no number or date fails the fetch in either case.
    const Case cases[] = {
        {"SELECT txt FROM t", SQLT_CHR, 4, true, true, OCI_SUCCESS_WITH_INFO, 1406, 6},
        {"SELECT txt FROM t", SQLT_CHR, 4, false, false, OCI_ERROR, 1406, 0},
        {"SELECT txt FROM t", SQLT_STR, 4, true, true, OCI_SUCCESS_WITH_INFO, 1406, 6},
        {"SELECT n FROM t", SQLT_INT, 2, true, true, OCI_SUCCESS_WITH_INFO, 1455, 0},
        {"SELECT n FROM t", SQLT_INT, 2, true, false, OCI_ERROR, 1455, 0},
        {"SELECT n FROM t", SQLT_INT, 4, true, true, OCI_SUCCESS, 0, 0},
        {"SELECT x FROM t", SQLT_CHR, 10, true, true, OCI_SUCCESS, 1405, -1},
        {"SELECT x FROM t", SQLT_CHR, 10, false, true, OCI_ERROR, 1405, 0},
        {"SELECT txt FROM t", SQLT_INT, 4, true, true, OCI_ERROR, 1722, 0},
        {"SELECT txt FROM t", SQLT_DAT, 7, true, true, OCI_ERROR, 1861, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.sql) + " dty " + std::to_string(k.dty) + " size " + std::to_string(k.size));
        OCIStmt *st = c.Prepare(k.sql);
        ASSERT_EQ(c.Execute(svc, st, 0), OCI_SUCCESS);
        char buf[16];
        // The filler makes bytes that the library did not write recognizable; the check of buf[4]
        // below relies on it.
        std::memset(buf, '#', sizeof buf);
        sb2 ind = 0;
        ub2 rlen = 0;
        ub2 rcode = 0;
        ASSERT_EQ(
            c.Define(st, 1, buf, k.size, k.dty, k.withIndicator ? &ind : nullptr, &rlen, k.withCode ? &rcode : nullptr),
            OCI_SUCCESS);
        EXPECT_EQ(c.L.OCIStmtFetch(st, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), k.status);
        // A failed fetch has its code on the error handle. Otherwise the column's own code is in
        // the return code variable, even with plain success, as for the NULL with 1405.
        if (k.status == OCI_ERROR) {
            EXPECT_EQ(c.Code(), k.error);
        } else {
            EXPECT_EQ(rcode, k.error);
            EXPECT_EQ(ind, k.indicator);
        }
        if (k.status == OCI_SUCCESS_WITH_INFO) {
            // With information, the error handle holds a general code; which condition it was has
            // to be read from the column's return code.
            EXPECT_EQ(c.Code(), 24345);
        }
        if (k.error == 1406 && k.status != OCI_ERROR) {
            // The copy stays inside the buffer: four bytes of data, or three and a terminator.
            EXPECT_EQ(buf[4], '#');
            EXPECT_EQ(std::string(buf, k.dty == SQLT_STR ? 3 : 4), k.dty == SQLT_STR ? "abc" : "abcd");
            // The returned length counts the characters copied, without the terminator, while the
            // indicator above holds the length before the cut.
            EXPECT_EQ(rlen, k.dty == SQLT_STR ? 3 : 4);
        }
        c.L.OCIHandleFree(st, OCI_HTYPE_STMT);
    }
}

TEST_F(OciTest, BindNamesAndStatementKinds) {
    Client c;
    OCISvcCtx *svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr);
    ASSERT_EQ(c.Run(svc, "CREATE TABLE t(a NUMBER(5), b VARCHAR2(10))"), OCI_SUCCESS);
    int32_t one = 1;
    // A quoted ':5' is no placeholder; binding a name the statement lacks fails at once.
    OCIStmt *st = c.Prepare("INSERT INTO t VALUES(:1, ':5' || :2)");
    // Both failures come from the bind, before any execution. The quoted text keeps its colon as
    // data, and :3 does not occur in the statement at all.
    EXPECT_EQ(c.Bind(st, ":5", &one, 4, SQLT_INT), OCI_ERROR);
    EXPECT_EQ(c.Code(), 1036);
    EXPECT_EQ(c.Bind(st, ":3", &one, 4, SQLT_INT), OCI_ERROR);
    ASSERT_EQ(c.Bind(st, ":1", &one, 4, SQLT_INT), OCI_SUCCESS);
    EXPECT_EQ(c.Execute(svc, st, 1), OCI_ERROR);
    EXPECT_EQ(c.Code(), 1008); // :2 was never bound
    EXPECT_EQ(c.Execute(svc, st, 0), OCI_ERROR);
    EXPECT_EQ(c.Code(), 24333);
    c.L.OCIHandleFree(st, OCI_HTYPE_STMT);

    struct Case {
        const char *sql;
        ub2 type;
    };
    // These statements are prepared but not executed, so the table u and the procedure need not
    // exist. The type starts at 99 below to show that the attribute was written.
    const Case cases[] = {
        {"SELECT a FROM t", OCI_STMT_SELECT},
        {"UPDATE t SET a = 2", OCI_STMT_UPDATE},
        {"DELETE FROM t", OCI_STMT_DELETE},
        {"INSERT INTO t VALUES(1, 'x')", OCI_STMT_INSERT},
        {"CREATE TABLE u(a NUMBER)", OCI_STMT_CREATE},
        {"DROP TABLE u", OCI_STMT_DROP},
        {"BEGIN\n zt_setmodule( :p1 ); END; ", OCI_STMT_BEGIN},
    };
    for (const Case &k : cases) {
        OCIStmt *s = c.Prepare(k.sql);
        ub2 type = 99;
        ASSERT_EQ(c.L.OCIAttrGet(s, OCI_HTYPE_STMT, &type, nullptr, OCI_ATTR_STMT_TYPE, c.err), OCI_SUCCESS);
        EXPECT_EQ(type, k.type) << k.sql;
        c.L.OCIHandleFree(s, OCI_HTYPE_STMT);
    }

    ASSERT_EQ(c.Run(svc, "INSERT INTO t VALUES(1, 'x')"), OCI_SUCCESS);
    ASSERT_EQ(c.Run(svc, "INSERT INTO t VALUES(2, 'y')"), OCI_SUCCESS);
    OCIStmt *upd = c.Prepare("UPDATE t SET b = 'z'");
    ASSERT_EQ(c.Execute(svc, upd, 1, OCI_COMMIT_ON_SUCCESS), OCI_SUCCESS);
    ub4 rows = 0;
    ASSERT_EQ(c.L.OCIAttrGet(upd, OCI_HTYPE_STMT, &rows, nullptr, OCI_ATTR_ROW_COUNT, c.err), OCI_SUCCESS);
    // The row count covers all rows that the update matched, here the two inserted above; the
    // earlier insert failed for its unbound placeholder.
    EXPECT_EQ(rows, 2u);
    c.L.OCIHandleFree(upd, OCI_HTYPE_STMT);
}

TEST_F(OciTest, CommitModesAndTransactions) {
    Client c;
    OCISvcCtx *s1 = c.Logon(db_);
    // Two sessions in one environment share the client's error handle, so Code() speaks of the
    // latest call, whichever session made it.
    OCISvcCtx *s2 = c.Logon(db_);
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s2, nullptr);
    ASSERT_EQ(c.Run(s1, "CREATE TABLE t(a NUMBER(5))"), OCI_SUCCESS);
    // OCI_DEFAULT leaves the insert uncommitted. The other session reads 0 rows and cannot write
    // until the commit.
    ASSERT_EQ(c.Run(s1, "INSERT INTO t VALUES(1)", OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(c.Count(s2, "SELECT COUNT(*) FROM t"), 0);
    EXPECT_EQ(c.Run(s2, "INSERT INTO t VALUES(2)"), OCI_ERROR); // the first session holds the lock
    EXPECT_EQ(c.Code(), -100);
    ASSERT_EQ(c.L.OCITransCommit(s1, c.err, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(c.Count(s2, "SELECT COUNT(*) FROM t"), 1);

    ASSERT_EQ(c.Run(s1, "DELETE FROM t", OCI_DEFAULT), OCI_SUCCESS);
    ASSERT_EQ(c.L.OCITransRollback(s1, c.err, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(c.Count(s2, "SELECT COUNT(*) FROM t"), 1);

    // Logging off rolls back what was not committed.
    ASSERT_EQ(c.Run(s1, "INSERT INTO t VALUES(3)", OCI_DEFAULT), OCI_SUCCESS);
    ASSERT_EQ(c.L.OCILogoff(s1, c.err), OCI_SUCCESS);
    // Still the one row committed first. The insert by the second session then succeeds, as the
    // lock went with the session that held it.
    EXPECT_EQ(c.Count(s2, "SELECT COUNT(*) FROM t"), 1);
    EXPECT_EQ(c.Run(s2, "INSERT INTO t VALUES(4)"), OCI_SUCCESS);
    // The logoff ended the handle; using it afterwards is answered with a status and does not
    // reach a session.
    EXPECT_EQ(c.L.OCITransCommit(s1, c.err, OCI_DEFAULT), OCI_INVALID_HANDLE);
}

TEST_F(OciTest, ProcedureCallsWithOutputParameters) {
    Client c;
    OCISvcCtx *svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr);
    ASSERT_EQ(c.Run(svc, "CREATE TABLE refs(id NUMBER(10), kind NUMBER(5))"), OCI_SUCCESS);
    ASSERT_EQ(c.Run(svc, "CREATE TABLE big(v CLOB)"), OCI_SUCCESS);
    const std::string longValue(200000, 'q');
    OCIStmt *fill = c.Prepare("INSERT INTO big VALUES(:1)");
    ASSERT_EQ(c.Bind(fill, ":1", const_cast<char *>(longValue.data()), static_cast<sb4>(longValue.size()), SQLT_LNG),
              OCI_SUCCESS);
    ASSERT_EQ(c.Execute(svc, fill, 1, OCI_COMMIT_ON_SUCCESS), OCI_SUCCESS);
    c.L.OCIHandleFree(fill, OCI_HTYPE_STMT);
    // Defines the procedure as a row of a name and its SQL. The inputs are :1 and :2, and the
    // outputs are the columns of the final query, whose aliases p3 to p6 match the placeholders of
    // the call. The insert runs before the query, so p3 already counts the new row. Quotes are
    // doubled because the SQL is itself a string literal.
    ASSERT_EQ(c.Run(svc, "INSERT INTO zt_procedures VALUES('SET_REF', 'INSERT INTO refs VALUES(:1, :2); "
                         "SELECT (SELECT COUNT(*) FROM refs) AS p3, ''done'' AS p4, (SELECT v FROM big) AS p5, "
                         "TO_DATE(''2024-01-31 10:20:30'') AS p6 FROM dual')"),
              OCI_SUCCESS);

    OCIStmt *call = c.Prepare("BEGIN\n set_ref( :p1, :p2, :p3, :p4, :p5, :p6 ); END; ");
    int32_t id = 77;
    int16_t kind = 2;
    int16_t count = 0;
    char text[2001] = {};
    unsigned char date[7] = {}; // output-only: zeroed, with a zero length, as the back end binds it
    // One slot per output parameter, so the index is the parameter's number minus 3: :p3 uses slot
    // 0 and :p6 slot 3.
    sb2 ind[4] = {};
    ub2 alen[4] = {};
    ub2 rcode[4] = {};
    LongSink sink;
    OCIBind *longBind = nullptr;
    ASSERT_EQ(c.Bind(call, ":p1", &id, 4, SQLT_INT), OCI_SUCCESS);
    ASSERT_EQ(c.Bind(call, ":p2", &kind, 2, SQLT_INT), OCI_SUCCESS);
    ASSERT_EQ(c.Bind(call, ":p3", &count, 2, SQLT_INT, &ind[0], &alen[0], &rcode[0]), OCI_SUCCESS);
    ASSERT_EQ(c.Bind(call, ":p4", text, sizeof text, SQLT_CHR, &ind[1], &alen[1], &rcode[1]), OCI_SUCCESS);
    // The counterpart of a dynamic define: no buffer, and a mode that makes the library call back
    // during the execution. The bind handle is kept to register the two callbacks, and the sink is
    // passed as the context of the output one.
    ASSERT_EQ(
        c.Bind(call, ":p5", nullptr, 0x7fffffff, SQLT_LNG, &ind[2], &alen[2], &rcode[2], OCI_DATA_AT_EXEC, &longBind),
        OCI_SUCCESS);
    ASSERT_EQ(c.L.OCIBindDynamic(longBind, c.err, nullptr, NoInput, &sink, OutPiece), OCI_SUCCESS);
    ASSERT_EQ(c.Bind(call, ":p6", date, 7, SQLT_DAT, &ind[3], &alen[3], &rcode[3]), OCI_SUCCESS);
    sink.StartRow();
    ASSERT_EQ(c.Execute(svc, call, 1, OCI_COMMIT_ON_SUCCESS), OCI_SUCCESS) << c.Message();
    sink.EndRow();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(rcode[0], 0);
    EXPECT_EQ(std::string(text, alen[1]), "done");
    EXPECT_EQ(sink.data, longValue);
    // 200000 bytes arrive as 128000 and 72000.
    EXPECT_EQ(sink.calls, 2);
    const unsigned char expectedDate[7] = {120, 124, 1, 31, 11, 21, 31};
    EXPECT_EQ(std::memcmp(date, expectedDate, 7), 0);
    // The length variable was 0 before the call, so the 7 was written by the library together with
    // the date.
    EXPECT_EQ(alen[3], 7);
    EXPECT_EQ(c.Count(svc, "SELECT kind FROM refs WHERE id = 77"), 2);

    // The session procedures the back end calls after a login.
    OCIStmt *module = c.Prepare("BEGIN\n zt_setmodule( :p1 ); END; ");
    // An array and not a literal pointer, since binds take a writable address, and sizeof then
    // includes the terminator that SQLT_STR needs.
    char name[] = "Layout";
    ASSERT_EQ(c.Bind(module, ":p1", name, sizeof name, SQLT_STR), OCI_SUCCESS);
    ASSERT_EQ(c.Execute(svc, module, 1), OCI_SUCCESS) << c.Message();
    EXPECT_EQ(c.Count(svc, "SELECT COUNT(*) FROM V$SESSION WHERE MODULE = 'Layout'"), 1);

    OCIStmt *missing = c.Prepare("BEGIN\n no_such_proc; END; ");
    // An unknown procedure is not noticed by the prepare, which checks for success in Prepare();
    // the error comes with the execution.
    EXPECT_EQ(c.Execute(svc, missing, 1), OCI_ERROR);
    EXPECT_EQ(c.Code(), 6550);
    for (OCIStmt *s : {call, module, missing})
        c.L.OCIHandleFree(s, OCI_HTYPE_STMT);
}

TEST_F(OciTest, FetchProtocol) {
    Client c;
    OCISvcCtx *svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr);
    ASSERT_EQ(c.Run(svc, "CREATE TABLE t(a NUMBER(5))"), OCI_SUCCESS);
    ASSERT_EQ(c.Run(svc, "INSERT INTO t VALUES(1)"), OCI_SUCCESS);
    ASSERT_EQ(c.Run(svc, "INSERT INTO t VALUES(2)"), OCI_SUCCESS);
    OCIStmt *st = c.Prepare("SELECT a FROM t ORDER BY a");
    int32_t a = 0;
    sb2 ind = 0;
    // Nothing has been executed yet, which gives a code of its own, different from the 1002 for
    // fetching after the end.
    EXPECT_EQ(c.L.OCIStmtFetch(st, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(c.Code(), 24338);
    ASSERT_EQ(c.Define(st, 1, &a, 4, SQLT_INT, &ind, nullptr, nullptr), OCI_SUCCESS);
    // One iteration fetches the first row with the execution.
    ASSERT_EQ(c.Execute(svc, st, 1), OCI_SUCCESS);
    EXPECT_EQ(a, 1);
    ASSERT_EQ(c.L.OCIStmtFetch(st, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(c.L.OCIStmtFetch(st, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_NO_DATA);
    // The end of the rows is reported once as OCI_NO_DATA. A further fetch is an error, so a loop
    // has to stop at the first report.
    EXPECT_EQ(c.L.OCIStmtFetch(st, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(c.Code(), 1002);
    // A fetch of no rows cancels the rest; the defines stay for the next execution.
    ASSERT_EQ(c.Execute(svc, st, 0), OCI_SUCCESS);
    ASSERT_EQ(c.L.OCIStmtFetch(st, c.err, 0, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(c.L.OCIStmtFetch(st, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR);
    ASSERT_EQ(c.Execute(svc, st, 0), OCI_SUCCESS);
    ASSERT_EQ(c.L.OCIStmtFetch(st, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(a, 1);
    // A define beyond the select list is refused.
    EXPECT_EQ(c.Define(st, 2, &a, 4, SQLT_INT, &ind, nullptr, nullptr), OCI_ERROR);
    EXPECT_EQ(c.Code(), 1007);
    c.L.OCIHandleFree(st, OCI_HTYPE_STMT);
}

TEST_F(OciTest, DialectThroughTheClient) {
    // The options are set before the logon, so that the session starts with them. They belong to
    // the shared library, and the fixture's reset in TearDown follows.
    ASSERT_EQ(Lib().VeskStandinSetOption("decimal_separator", ","), 0);
    ASSERT_EQ(Lib().VeskStandinSetOption("server_version", "8.1.7.0.0"), 0);
    Client c;
    OCISvcCtx *svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr);
    ASSERT_EQ(c.Run(svc, "CREATE TABLE p(v NUMBER(12,2))"), OCI_SUCCESS);
    char number[] = "12,5"; // the back end writes the session's decimal mark
    OCIStmt *ins = c.Prepare("INSERT INTO p VALUES(:1)");
    ASSERT_EQ(c.Bind(ins, ":1", number, sizeof number, SQLT_STR), OCI_SUCCESS);
    ASSERT_EQ(c.Execute(svc, ins, 1, OCI_COMMIT_ON_SUCCESS), OCI_SUCCESS);
    c.L.OCIHandleFree(ins, OCI_HTYPE_STMT);

    struct Case {
        const char *sql;
        const char *text;
    };
    // Shows the options from the session's side: one half is printed with the comma and without a
    // leading zero, and the version is the one set above. The last case expects the upper-case
    // form of a letter outside ASCII, so the conversion must know the code page.
    const Case cases[] = {
        {"SELECT to_char( 1 / 2 ) FROM DUAL", ",5"},
        {"SELECT v FROM p", "12,5"},
        {"SELECT VERSION FROM product_component_version WHERE PRODUCT LIKE 'Oracle%'", "8.1.7.0.0"},
        {"SELECT NLS_UPPER(:1) FROM dual", "\xC4"
                                           "BC"},
    };
    // Split because "b" and "c" are hex digits and would be taken into the escape.
    char lower[] = "\xE4"
                   "bc"; // äbc in the 8-bit code page
    for (const Case &k : cases) {
        OCIStmt *st = c.Prepare(k.sql);
        if (std::strstr(k.sql, ":1")) {
            ASSERT_EQ(c.Bind(st, ":1", lower, sizeof lower, SQLT_STR), OCI_SUCCESS);
        }
        char buf[64] = {};
        sb2 ind = 0;
        ub2 rlen = 0;
        ASSERT_EQ(c.Execute(svc, st, 0), OCI_SUCCESS) << k.sql << ": " << c.Message();
        ASSERT_EQ(c.Define(st, 1, buf, sizeof buf, SQLT_CHR, &ind, &rlen, nullptr), OCI_SUCCESS);
        ASSERT_EQ(c.L.OCIStmtFetch(st, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS) << k.sql;
        // SQLT_CHR writes no terminator, so the returned length decides where the text ends.
        EXPECT_EQ(std::string(buf, rlen), k.text) << k.sql;
        c.L.OCIHandleFree(st, OCI_HTYPE_STMT);
    }
}

TEST_F(OciTest, InjectedErrors) {
    Client c;
    OCISvcCtx *svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr);
    ASSERT_EQ(c.Run(svc, "CREATE TABLE t(a NUMBER(5))"), OCI_SUCCESS);
    ASSERT_EQ(c.Run(svc, "INSERT INTO t VALUES(1)"), OCI_SUCCESS);

    // A lost session: the failing call reports 3113, every later one 3114, until a new logon.
    ASSERT_EQ(c.L.VeskStandinInjectError("execute", "lost-session", 1), 0);
    EXPECT_EQ(c.Run(svc, "SELECT a FROM t"), OCI_ERROR);
    EXPECT_EQ(c.Code(), 3113);
    EXPECT_EQ(c.Run(svc, "SELECT a FROM t"), OCI_ERROR);
    EXPECT_EQ(c.Code(), 3114);
    // Logging off a lost session still succeeds and has to be done, because the handle remains the
    // caller's until then.
    EXPECT_EQ(c.L.OCILogoff(svc, c.err), OCI_SUCCESS);
    svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr);

    // A lost session while fetching.
    OCIStmt *st = c.Prepare("SELECT a FROM t");
    int32_t a = 0;
    sb2 ind = 0;
    ASSERT_EQ(c.Execute(svc, st, 0), OCI_SUCCESS);
    ASSERT_EQ(c.Define(st, 1, &a, 4, SQLT_INT, &ind, nullptr, nullptr), OCI_SUCCESS);
    ASSERT_EQ(c.L.VeskStandinInjectError("fetch", "lost-session", 1), 0);
    EXPECT_EQ(c.L.OCIStmtFetch(st, c.err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(c.Code(), 3113);
    // The loss belongs to the session and not to the statement: it was met in a fetch, yet
    // executing again reports it too.
    EXPECT_EQ(c.Execute(svc, st, 0), OCI_ERROR);
    EXPECT_EQ(c.Code(), 3114);
    c.L.OCIHandleFree(st, OCI_HTYPE_STMT);
    EXPECT_EQ(c.L.OCILogoff(svc, c.err), OCI_SUCCESS);

    struct Case {
        const char *operation;
        const char *error;
        int32_t code;
    };
    const Case cases[] = {
        {"logon", "invalid-login", 1017},
        {"prepare", "syntax", 900},
        {"execute", "locked", -100},
        {"commit", "locked", -100},
    };
    svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr);
    for (const Case &k : cases) {
        ASSERT_EQ(c.L.VeskStandinInjectError(k.operation, k.error, 1), 0) << k.operation;
        sword rc;
        if (std::strcmp(k.operation, "logon") == 0) {
            rc = c.Logon(db_) ? OCI_SUCCESS : OCI_ERROR;
        } else if (std::strcmp(k.operation, "commit") == 0) {
            rc = c.L.OCITransCommit(svc, c.err, OCI_DEFAULT);
        } else {
            OCIStmt *s = nullptr;
            // Allocates and prepares by hand, because Prepare() would count the expected prepare
            // error as a test failure. The SQL is passed unconverted, which is right as this
            // client uses 8-bit text.
            c.L.OCIHandleAlloc(c.env, reinterpret_cast<void **>(&s), OCI_HTYPE_STMT, 0, nullptr);
            const std::string sql = "SELECT a FROM t";
            rc = c.L.OCIStmtPrepare(s, c.err, c.O(sql), static_cast<ub4>(sql.size()), OCI_NTV_SYNTAX, OCI_DEFAULT);
            if (rc == OCI_SUCCESS)
                rc = c.Execute(svc, s, 0);
            c.L.OCIHandleFree(s, OCI_HTYPE_STMT);
        }
        EXPECT_EQ(rc, OCI_ERROR) << k.operation;
        EXPECT_EQ(c.Code(), k.code) << k.operation;
        // The count of 1 for the injection means that the next call works again. Counting the rows
        // on the same session shows this and also that the session survived the error.
        EXPECT_EQ(c.Count(svc, "SELECT COUNT(*) FROM t"), 1) << k.operation; // one call only
    }
    EXPECT_EQ(c.L.VeskStandinInjectError("nonsense", "locked", 1), -1);
    EXPECT_EQ(c.L.VeskStandinInjectError("execute", "nonsense", 1), -1);
    EXPECT_EQ(c.L.VeskStandinSetOption("nonsense", "1"), -1);

    // A client that cannot make UTF-16 environments.
    ASSERT_EQ(c.L.VeskStandinSetOption("refuse_utf16", "1"), 0);
    // Any non-null address will do here. It makes the null check below meaningful: the library has
    // to clear the handle when it refuses.
    OCIEnv *env = reinterpret_cast<OCIEnv *>(&c);
    EXPECT_EQ(c.L.OCIEnvCreate(&env, OCI_THREADED | OCI_UTF16, nullptr, nullptr, nullptr, nullptr, 0, nullptr),
              OCI_ERROR);
    EXPECT_EQ(env, nullptr);
    // The refusal concerns the UTF-16 mode alone, so a caller can fall back to an 8-bit
    // environment.
    ASSERT_EQ(c.L.OCIEnvCreate(&env, OCI_THREADED, nullptr, nullptr, nullptr, nullptr, 0, nullptr), OCI_SUCCESS);
    EXPECT_EQ(c.L.OCIHandleFree(env, OCI_HTYPE_ENV), OCI_SUCCESS);
}

TEST_F(OciTest, HandlesAreChecked) {
    Client c;
    OCISvcCtx *svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr);
    OCIStmt *st = c.Prepare("SELECT 1 FROM dual");
    // A free with the wrong type is refused and leaves the handle as it was, which is why the next
    // free succeeds.
    ASSERT_EQ(c.L.OCIHandleFree(st, OCI_HTYPE_ERROR), OCI_INVALID_HANDLE); // wrong type
    ASSERT_EQ(c.L.OCIHandleFree(st, OCI_HTYPE_STMT), OCI_SUCCESS);
    EXPECT_EQ(c.L.OCIHandleFree(st, OCI_HTYPE_STMT), OCI_INVALID_HANDLE); // freed already
    EXPECT_EQ(c.Execute(svc, st, 0), OCI_INVALID_HANDLE);
    EXPECT_EQ(c.Execute(reinterpret_cast<OCISvcCtx *>(c.err), st, 0), OCI_INVALID_HANDLE);

    void *other = nullptr;
    EXPECT_EQ(c.L.OCIHandleAlloc(c.env, &other, OCI_HTYPE_SVCCTX, 0, nullptr), OCI_ERROR);
    // OCIHandleAlloc has no error handle among its arguments, so the error is read from the
    // environment.
    EXPECT_EQ(c.Code(c.env, OCI_HTYPE_ENV), 32102);
    void *extra = nullptr;
    ASSERT_EQ(c.L.OCIHandleAlloc(c.env, &other, OCI_HTYPE_STMT, 64, &extra), OCI_SUCCESS);
    ASSERT_NE(extra, nullptr);
    // Writes all 64 bytes asked for, to show that the extra memory is really there. It was
    // allocated along with the handle.
    std::memset(extra, 1, 64);

    ub4 prefetch = 20;
    ASSERT_EQ(c.L.OCIAttrSet(other, OCI_HTYPE_STMT, &prefetch, 0, OCI_ATTR_PREFETCH_ROWS, c.err), OCI_SUCCESS);
    // Cleared so that the 20 has to come back from the handle.
    prefetch = 0;
    ASSERT_EQ(c.L.OCIAttrGet(other, OCI_HTYPE_STMT, &prefetch, nullptr, OCI_ATTR_PREFETCH_ROWS, c.err), OCI_SUCCESS);
    EXPECT_EQ(prefetch, 20u);
    EXPECT_EQ(c.L.OCIAttrGet(other, OCI_HTYPE_STMT, &prefetch, nullptr, 9999, c.err), OCI_ERROR);
    EXPECT_EQ(c.Code(), 24315);

    void *lob = nullptr;
    ASSERT_EQ(c.L.OCIDescriptorAlloc(c.env, &lob, OCI_DTYPE_LOB, 0, nullptr), OCI_SUCCESS);
    ub4 length = 0;
    // The locator was allocated but does not refer to any stored value, so reading its length and
    // writing through it both fail.
    EXPECT_EQ(c.L.OCILobGetLength(svc, c.err, static_cast<OCILobLocator *>(lob), &length), OCI_ERROR);
    EXPECT_EQ(c.Code(), 22275);
    EXPECT_EQ(c.L.OCILobWrite(svc, c.err, static_cast<OCILobLocator *>(lob), &length, 1, nullptr, 0, 0, nullptr,
                              nullptr, 0, 0),
              OCI_ERROR);
    EXPECT_EQ(c.L.OCIDescriptorFree(lob, OCI_DTYPE_LOB), OCI_SUCCESS);
    EXPECT_EQ(c.L.OCIBreak(svc, c.err), OCI_SUCCESS);
    EXPECT_EQ(c.L.OCITerminate(OCI_DEFAULT), OCI_SUCCESS);
    // Freeing the environment frees the statement and ends the session with it.
    ASSERT_EQ(c.L.OCIHandleFree(c.env, OCI_HTYPE_ENV), OCI_SUCCESS);
    EXPECT_EQ(c.L.OCIStmtPrepare(static_cast<OCIStmt *>(other), c.err, nullptr, 0, OCI_NTV_SYNTAX, OCI_DEFAULT),
              OCI_INVALID_HANDLE);
    // Keeps the destructor from freeing the environment again. The error handle went with it, so
    // Code() and Message() must not be used after this point.
    c.env = nullptr;
}

// Rows in arrays: values `size` bytes apart, one indicator, length and code per row. NULLs,
// truncations and overflows stay with their row; a row that fails waits behind the rows before it.
TEST_F(OciTest, ArrayFetchKeepsEveryRowsConditions) {
    Client c;
    OCISvcCtx *svc = c.Logon(db_);
    ASSERT_NE(svc, nullptr);
    ASSERT_EQ(c.Run(svc, "CREATE TABLE t(k NUMBER(5), txt VARCHAR2(10), n VARCHAR2(10))"), OCI_SUCCESS);
    for (const char *row : {"1, 'a', '1'", "2, NULL, '40000'", "3, 'c', 'x'", "4, 'abcdefgh', '4'", "5, 'e', NULL"})
        ASSERT_EQ(c.Run(svc, std::string("INSERT INTO t VALUES(") + row + ")"), OCI_SUCCESS) << c.Message();
    OCIStmt *st = c.Prepare("SELECT k, txt, n FROM t ORDER BY k");
    ASSERT_EQ(c.Execute(svc, st, 0), OCI_SUCCESS);
    constexpr ub4 kRows = 4;
    int32_t k[kRows] = {};
    // Rows of five bytes with no room for a terminator, so a text is read with its row's length.
    // The define gets the same 5 as its size, and that is also the step from one row to the next.
    char txt[kRows][5] = {};
    int16_t n[kRows] = {};
    sb2 ind[3][kRows] = {};
    ub2 len[3][kRows] = {};
    ub2 code[3][kRows] = {};
    ASSERT_EQ(c.Define(st, 1, k, 4, SQLT_INT, ind[0], len[0], code[0]), OCI_SUCCESS);
    ASSERT_EQ(c.Define(st, 2, txt, 5, SQLT_CHR, ind[1], len[1], code[1]), OCI_SUCCESS);
    ASSERT_EQ(c.Define(st, 3, n, 2, SQLT_INT, ind[2], len[2], code[2]), OCI_SUCCESS);
    // Gives the rows of the latest fetch, unlike OCI_ATTR_ROW_COUNT, which adds up over the
    // fetches of an execution. Starting from 99 shows that the attribute was written.
    auto fetched = [&] {
        ub4 rows = 99;
        EXPECT_EQ(c.L.OCIAttrGet(st, OCI_HTYPE_STMT, &rows, nullptr, OCI_ATTR_ROWS_FETCHED, c.err), OCI_SUCCESS);
        return rows;
    };

    // Rows 1 and 2; row 3 cannot convert "x" and is left for the next call.
    ASSERT_EQ(c.L.OCIStmtFetch(st, c.err, kRows, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS_WITH_INFO) << c.Message();
    EXPECT_EQ(fetched(), 2u);
    EXPECT_EQ(k[0], 1);
    EXPECT_EQ(k[1], 2);
    EXPECT_EQ(std::string(txt[0], len[1][0]), "a");
    EXPECT_EQ(code[1][0], 0);
    EXPECT_EQ(ind[1][1], -1);
    EXPECT_EQ(code[1][1], 1405);
    EXPECT_EQ(n[0], 1);
    EXPECT_EQ(code[2][0], 0);
    EXPECT_EQ(code[2][1], 1455); // 40000 does not fit two bytes
    EXPECT_EQ(ind[2][1], 0);

    EXPECT_EQ(c.L.OCIStmtFetch(st, c.err, kRows, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(c.Code(), 1722);
    // The failing row is used up by this call, and none of its columns count as fetched. The next
    // fetch goes on with row 4.
    EXPECT_EQ(fetched(), 0u);

    // Rows 4 and 5, then the end: fewer rows than asked for.
    EXPECT_EQ(c.L.OCIStmtFetch(st, c.err, kRows, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_NO_DATA);
    EXPECT_EQ(fetched(), 2u);
    // Every fetch fills the arrays from the start, so row 4 takes the place of row 1. Values from
    // an earlier fetch have to be used or copied before the next.
    EXPECT_EQ(k[0], 4);
    EXPECT_EQ(k[1], 5);
    EXPECT_EQ(std::string(txt[0], len[1][0]), "abcde");
    EXPECT_EQ(code[1][0], 1406);
    EXPECT_EQ(ind[1][0], 8);
    EXPECT_EQ(std::string(txt[1], len[1][1]), "e");
    EXPECT_EQ(n[0], 4);
    EXPECT_EQ(ind[2][1], -1);
    EXPECT_EQ(code[2][1], 1405);
    ub4 total = 0;
    ASSERT_EQ(c.L.OCIAttrGet(st, OCI_HTYPE_STMT, &total, nullptr, OCI_ATTR_ROW_COUNT, c.err), OCI_SUCCESS);
    // Rows 1, 2, 4 and 5; the row that failed is not counted.
    EXPECT_EQ(total, 4u);
    EXPECT_EQ(c.L.OCIStmtFetch(st, c.err, kRows, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(c.Code(), 1002);

    // Exactly as many rows as asked for is success; the end comes with the next call.
    ASSERT_EQ(c.Run(svc, "DELETE FROM t WHERE k = 3"), OCI_SUCCESS);
    ASSERT_EQ(c.Execute(svc, st, 0), OCI_SUCCESS);
    // Four rows are left for an array of four. The status is success with information and not
    // plain success because the 40000 of row 2 and the eight characters of row 4 still do not fit.
    EXPECT_EQ(c.L.OCIStmtFetch(st, c.err, kRows, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS_WITH_INFO);
    EXPECT_EQ(fetched(), kRows);
    EXPECT_EQ(k[3], 5);
    EXPECT_EQ(c.L.OCIStmtFetch(st, c.err, kRows, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_NO_DATA);
    EXPECT_EQ(fetched(), 0u);
    c.L.OCIHandleFree(st, OCI_HTYPE_STMT);
}

} // namespace oci_client_test
