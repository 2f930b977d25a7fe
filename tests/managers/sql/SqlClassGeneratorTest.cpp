// The SQL-class generator refuses bad data with the file and line of the fault, before any
// code is written.
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this variable. Run hands it to posix_spawn so that the
// generator inherits the test's environment.
extern char **environ;

namespace sql_class_generator_test {

// The outcome of one data set. From Generate, status is the exit status or -1 and errors is the
// first line of the error output; from GenerateEach, status is 0 or 1 and the line comes without
// the folder in front.
struct GeneratorRun {
    int status;
    std::string errors;
};

// One data set of a generator call: the data file and the manager list ("" for none).
struct DataSet {
    // The text written to bad.sqldata; line numbers in the expected messages count from its first
    // line.
    std::string data;
    std::string managers;
};

// Runs the generator as a child process on data written to a temporary folder. The interpreter
// path is found once for the suite, while the folder is new for each test. Generate uses data, out
// and errors directly below m_dir; GenerateEach gives set i its own folder with data and out, and
// shares the one errors file.
class SqlClassGeneratorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The configured interpreter may be a launcher script; ask it once for the interpreter
        // itself, so that each run starts Python alone.
        s_python = VESK_PYTHON;
        // This goes through popen and thus a shell, so the configured value may be more than a
        // bare path. Python writes the path without a newline, so the bytes read can be used as
        // they are.
        const std::string ask = std::string(VESK_PYTHON) + " -c \"import sys; sys.stdout.write(sys.executable)\"";
        // If the pipe does not open or the answer is refused below, s_python keeps the configured
        // value.
        if (FILE *pipe = popen(ask.c_str(), "r")) {
            char buffer[4096];
            const size_t n = fread(buffer, 1, sizeof buffer, pipe);
            // pclose stands first so that the pipe is closed whatever was read. A completely
            // filled buffer is refused because the path might have been cut off.
            if (pclose(pipe) == 0 && n > 0 && n < sizeof buffer)
                s_python.assign(buffer, n);
        }
    }

    void SetUp() override {
        // A new folder per test keeps one test's output from satisfying the checks of another.
        m_folder = std::make_unique<testsupport::TempFolder>("vesk-sqlgen");
        ASSERT_TRUE(m_folder->Ok());
        m_dir = m_folder->Path();
        std::filesystem::create_directory(m_dir + "/data");
    }
    void TearDown() override { m_folder.reset(); }

    // Runs the generator without a shell, its error output into `errors`; the exit status
    // (-1 when it could not start).
    int Run(const std::vector<std::string> &args, const std::string &errors) {
        // -S keeps Python from importing its site module at startup. By convention the first entry
        // is the program itself.
        std::vector<std::string> argv = {s_python, "-S", VESK_SQL_GENERATOR};
        argv.insert(argv.end(), args.begin(), args.end());
        // posix_spawn wants writable char pointers. They point into the strings of argv, so argv
        // must neither grow nor change from here until the process has been started.
        std::vector<char *> pointers;
        for (std::string &a : argv)
            pointers.push_back(a.data());
        // The argument array has to end with a null pointer; without it posix_spawn would read
        // past the end.
        pointers.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Opens the file as descriptor 2 in the child. O_TRUNC matters because several runs of one
        // test use the same errors file, and old lines would otherwise be read as new ones.
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        // posix_spawn takes a path and does not search PATH. It reports failure through its return
        // value, which is why rc is kept.
        const int rc = posix_spawn(&pid, s_python.c_str(), &actions, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        // rc is tested first: after a failed start pid may still be 0, and waitpid(0) would wait
        // for any child of the process group.
        if (rc != 0 || waitpid(pid, &status, 0) != pid)
            return -1;
        // A child ended by a signal has no exit status and also gives -1, so a crash cannot pass
        // for success or for an ordinary refusal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The arguments shared by both ways of calling: the schema folder and the codes header come
    // from the source tree, so the tests run against the real table descriptions. The part picks
    // what is written; the tests use classes, managers, proxies and config.
    std::vector<std::string> Common(const std::string &part) const {
        const std::string source = VESK_SOURCE_DIR;
        return {"--schema", source + "/datamodel/schema", "--codes", source + "/managers/sql/VeskNGErrors.h", "--part",
                part};
    }

    // One data set in the test's main folder. The name bad.sqldata comes back in messages such as
    // "bad.sqldata:4:" and in output names such as SqlClasses_bad.cpp. Calls within one test share
    // data and out, so files of an earlier call, managers.list included, are still there unless
    // overwritten.
    GeneratorRun Generate(const std::string &data, const std::string &managers = "",
                          const std::string &part = "classes") {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the generator opens it.
        std::ofstream(m_dir + "/data/bad.sqldata") << data;
        if (!managers.empty())
            std::ofstream(m_dir + "/data/managers.list") << managers;
        std::vector<std::string> args = Common(part);
        args.insert(args.end(), {"--data", m_dir + "/data", "--out", m_dir + "/out"});
        GeneratorRun run;
        run.status = Run(args, m_dir + "/errors");
        std::ifstream in(m_dir + "/errors");
        // Takes the first line only; with an empty error output errors stays empty.
        std::getline(in, run.errors);
        return run;
    }

    // The folder of the i-th data set of GenerateEach; its output goes to Set(i) + "/out".
    std::string Set(size_t i) const { return m_dir + "/set" + std::to_string(i); }

    // The data sets in one generator call, each in its own folder: per set a status (1 when
    // the generator reported an error for it) and its first error line without the folder.
    std::vector<GeneratorRun> GenerateEach(const std::vector<DataSet> &sets, const std::string &part = "classes") {
        // The common arguments appear once and are followed by one --data and --out pair per set.
        // Starting Python once for a whole table of cases is what makes long tables cheap.
        std::vector<std::string> args = Common(part);
        for (size_t i = 0; i < sets.size(); ++i) {
            std::filesystem::create_directories(Set(i) + "/data");
            std::ofstream(Set(i) + "/data/bad.sqldata") << sets[i].data;
            // Without a list no file is written, so the generator meets a folder that has no
            // managers.list, not an empty one.
            if (!sets[i].managers.empty())
                std::ofstream(Set(i) + "/data/managers.list") << sets[i].managers;
            args.insert(args.end(), {"--data", Set(i) + "/data", "--out", Set(i) + "/out"});
        }
        const int status = Run(args, m_dir + "/errors");
        // A set counts as good until an error line names it.
        std::vector<GeneratorRun> runs(sets.size(), GeneratorRun{0, ""});
        std::ifstream in(m_dir + "/errors");
        bool any = false;
        for (std::string line; std::getline(in, line);) {
            // An error line of such a call is the set's data folder, a tab and the message. Lines
            // without a tab belong to no set and are passed over by the loop condition.
            const size_t tab = line.find('\t');
            // compare over the first tab characters demands equality with the whole folder name,
            // so set1/data does not match a line of set10/data. The status test keeps the first
            // error of a set and ignores later ones. A line "<m_dir>/set2/data<tab>sqlclass_gen:
            // error: x" makes runs[2] {1, "sqlclass_gen: error: x"}.
            for (size_t i = 0; tab != std::string::npos && i < sets.size(); ++i)
                if (line.compare(0, tab, Set(i) + "/data") == 0 && runs[i].status == 0) {
                    runs[i] = {1, line.substr(tab + 1)};
                    any = true;
                }
        }
        // Ties the lines to the exit status. A generator that did not start (-1), or that failed
        // without an error line for one of the sets, would otherwise look like a run in which all
        // sets were good.
        EXPECT_EQ(status, any ? 1 : 0) << "the exit status says whether any set failed";
        return runs;
    }

    // Static because SetUpTestSuite, which fills it, runs before any fixture object exists.
    static std::string s_python;
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::string m_dir;
};

std::string SqlClassGeneratorTest::s_python;

TEST_F(SqlClassGeneratorTest, BadDataStopsWithFileAndLine) {
    // The message is the beginning of the expected text after "sqlclass_gen: error: ", so the
    // generator may add detail behind it.
    struct Case {
        const char *name;
        std::string data;
        std::string managers;
        std::string message;
    };
    const std::string head = "class SimpleStbMgr  table=stb\n";
    const std::vector<Case> cases = {
        {"unbound marker",
         head + "    Load(int32 n, out rows) LoadRows\n        sql \"SELECT %A FROM %T WHERE stbnumi = :1\"\n", "",
         "bad.sqldata:2: marker :1 of the statement is not bound"},
        {"bind without marker",
         head + "    Load(int32 n, out rows) LoadRows\n        sql \"SELECT %A FROM %T\"\n        bind :1 n\n", "",
         "bad.sqldata:4: the statement has no marker :1"},
        {"column of no table",
         head + "    Load(key stbKeyObj k, out rows) LoadRows\n"
                "        sql \"SELECT %A FROM %T WHERE stbkeyi = :1\"\n        bind :1 k.kvtkeyi\n",
         "", "bad.sqldata:4: stbKeyObj has no column kvtkeyi"},
        {"unknown idiom", head + "    Load(out rows) LoadEverything\n", "",
         "bad.sqldata:2: the operation needs its idiom"},
        {"unknown table", "class SimpleXyzMgr  table=xyz\n", "",
         "bad.sqldata:1: table xyz is not described in datamodel/schema"},
        {"update of every row",
         head + "    Reset(int32 n) ExecuteStatement\n        sql \"UPDATE %T SET stbnumi = :1\"\n"
                "        bind :1 n\n",
         "", "bad.sqldata:2: an UPDATE or DELETE without WHERE changes every row"},
        {"list marker for hand-written code",
         head + "    Load(out rows) LoadRows\n        sql \"SELECT %A FROM %T WHERE stbkeyi IN ( %IN% )\"\n", "",
         "bad.sqldata:2: a \"%IN%\" list marker is filled by hand-written code"},
        {"template load by a column that is no matching column",
         "class SimpleEtyMgr  table=ety\n    Load(int32 n, out rows) LoadMatching  set=etypfls:n\n", "",
         "bad.sqldata:2: column etypfls has no matching flag"},
        {"generated statement of a record's class",
         "class SimpleChlMgr  table=chl\n    Load(out rows) LoadRows\n        sql \"SELECT %A FROM %T\"\n", "",
         "bad.sqldata:1: the class of record chl takes hand-written operations only"},
        {"unknown code", "class SimpleStbMgr  table=stb  notfound=VESKNGERR_NO_SUCH\n", "",
         "bad.sqldata:1: code VESKNGERR_NO_SUCH is not defined in the codes header"},
        {"unterminated string", head + "    Load(out rows) LoadRows\n        sql \"SELECT %A FROM %T\n", "",
         "bad.sqldata:3: a string is not closed"},
        {"manager runs a missing method",
         head + "    Load(out rows) LoadRows\n        sql \"SELECT %A FROM %T\"\n"
                "manager StbMgrImpl  interface=IStbMgr  id=4987  sql=SimpleStbMgr  form=cached\n"
                "    Load(int32 n, out rows)\n",
         "", "bad.sqldata:5: SimpleStbMgr has no Load with the same arguments"},
        {"id against the list",
         head + "    Load(out rows) LoadRows\n        sql \"SELECT %A FROM %T\"\n"
                "manager StbMgrImpl  interface=IStbMgr  id=4988  sql=SimpleStbMgr  form=cached\n    Load(out rows)\n",
         "StbMgrImpl 4987 table-cached\n", "bad.sqldata:4: id 4988 differs from 4987 in managers.list:1"},
        {"a cache dropped by a manager that gets none",
         head + "    Load(out rows) LoadRows\n        sql \"SELECT %A FROM %T\"\n"
                "manager StbMgrImpl  interface=IStbMgr  id=4987  sql=SimpleStbMgr  form=factory  cache=dropped\n"
                "    Load(out rows)\n",
         "", "bad.sqldata:4: cache=dropped needs form=cached"},
    };
    std::vector<DataSet> sets;
    for (const Case &c : cases)
        sets.push_back({c.data, c.managers});
    // All cases go through one call, which also shows that a fault in one set does not keep the
    // later sets from being checked and reported.
    const std::vector<GeneratorRun> runs = GenerateEach(sets);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NE(runs[i].status, 0);
        // rfind with start 0 can match at position 0 only, which makes it a test for the prefix.
        // The actual line is printed on failure.
        EXPECT_EQ(runs[i].errors.rfind("sqlclass_gen: error: " + cases[i].message, 0), 0u) << runs[i].errors;
        // Not even the output folder may exist, so a refused set leaves no half-written code
        // behind.
        EXPECT_FALSE(std::filesystem::exists(Set(i) + "/out"));
    }
}

TEST_F(SqlClassGeneratorTest, GoodDataWritesOneHeaderPerClassAndOneSourcePerFile) {
    // The doubled backslash puts the two characters \t into the data, as an author of a data file
    // would type them. The statement is split over two strings to see how the pieces are joined.
    const GeneratorRun run = Generate("class SimpleStbMgr  table=stb\n"
                                      "    LoadAll(out rows) LoadRows\n"
                                      "        sql \"SELECT %A \"\n"
                                      "            \"FROM %T\\tORDER BY stbkeyi \"\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // The header is named after the class, the source after the data file: bad.sqldata gives
    // SqlClasses_bad.cpp.
    EXPECT_TRUE(std::filesystem::exists(m_dir + "/out/include/managers/sql/SimpleStbMgr.h"));
    std::ifstream in(m_dir + "/out/src/SqlClasses_bad.cpp");
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The segments join exactly, tab and trailing blank included.
    EXPECT_NE(text.find("\"SELECT %A \"\n    \"FROM %T\\tORDER BY stbkeyi \""), std::string::npos) << text;
}

// A constant bound as the type it names, and a key list the caller may leave out.
TEST_F(SqlClassGeneratorTest, ConstantBindsAndOptionalKeyLists) {
    // Marker :1 takes an argument and marker :2 a fixed value. The operation marked hand has no
    // statement here and is looked for in the header alone.
    const GeneratorRun run = Generate("class SimpleStbMgr  table=stb\n"
                                      "    Load(int32 n, out rows) LoadRows\n"
                                      "        sql \"SELECT %A FROM %T WHERE stbkeyi = :1 AND stbnumi = :2\"\n"
                                      "        bind :1 n\n"
                                      "        bind :2 int16=401\n"
                                      "    Drop(optkeys keys) hand\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    std::ifstream source(m_dir + "/out/src/SqlClasses_bad.cpp");
    const std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    // int16=401 on marker 2 has to become a Short bind with the marker number first and the value
    // converted to int16_t, not a plain int bind.
    EXPECT_NE(text.find("SqlBind::Short(2, int16_t(401))"), std::string::npos) << text;
    std::ifstream header(m_dir + "/out/include/managers/sql/SimpleStbMgr.h");
    const std::string declared((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
    // optkeys becomes a pointer, so a caller can pass null for no list.
    EXPECT_NE(declared.find("int32_t Drop(const ZTKeyArr *keys)"), std::string::npos) << declared;

    const GeneratorRun bad = Generate("class SimpleStbMgr  table=stb\n"
                                      "    Load(out rows) LoadRows\n"
                                      "        sql \"SELECT %A FROM %T WHERE stbnumi = :1\"\n"
                                      "        bind :1 int16=many\n");
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.errors.find("bad.sqldata:4:"), std::string::npos) << bad.errors;
}

// A manager that drops the cache it is made with, and the arguments a caller may leave out.
TEST_F(SqlClassGeneratorTest, DroppedCacheAndOptionalArguments) {
    // The same operation is declared twice: for the SQL class and, below the manager line, for the
    // manager that runs it. The arguments have to agree, or the manager is refused as in
    // BadDataStopsWithFileAndLine.
    const std::string data = "class SimpleStbMgr  table=stb\n"
                             "    Find(out rows, opttext name, optoutrow stbKeyObj first) hand\n"
                             "manager StbMgrImpl  interface=IStbMgr  id=4987  sql=SimpleStbMgr  form=cached  "
                             "cache=dropped\n"
                             "    Find(out rows, opttext name, optoutrow stbKeyObj first)\n";
    // The list repeats id 4987 for StbMgrImpl, as a differing id would stop the run.
    const GeneratorRun run = Generate(data, "StbMgrImpl 4987 table-cached\n", "managers");
    ASSERT_EQ(run.status, 0) << run.errors;
    // A file that cannot be opened reads as an empty text, so a search for expected code in it
    // fails and shows that nothing was there.
    auto read = [this](const std::string &file) {
        std::ifstream in(m_dir + "/out/include/managers/impl/" + file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string impl = read("StbMgrImpl.h");
    // The cache parameter stays in the signature but has no name, and the base gets nullptr in its
    // place. Callers can thus create this manager like one that keeps its cache.
    EXPECT_NE(impl.find("StbMgrImpl(ZTUnknown *registry, ZTObjHashTable *) : MgrImplCached(registry, nullptr) {}"),
              std::string::npos)
        << impl;
    // Inherited constructors would hand the caller's cache on to the base, so this line must be
    // absent when the cache is dropped.
    EXPECT_EQ(impl.find("using MgrImplCached::MgrImplCached;"), std::string::npos) << impl;
    const std::string interface = read("IStbMgr.h");
    // Both optional kinds arrive as pointers, opttext as const input and optoutrow as writable
    // output, while the plain out list stays a reference.
    EXPECT_NE(interface.find("virtual int32_t Find(ZTObjArr &rows, const ZTWString *name, stbKeyObj *first) = 0;"),
              std::string::npos)
        << interface;
}

// Proxies: a table manager's proxy without implementation says the manager is not there, an
// edition manager's proxy answers 0; a declared business interface gets its interface header
// and a proxy whose unbound answer follows each operation's result.
TEST_F(SqlClassGeneratorTest, ProxiesAnswerUnboundByResultKind) {
    // Compose is marked proxyonly and stands below the manager. Further down it has to be in the
    // proxy header and absent from the manager's interface.
    const std::string table = "class SimpleStbMgr  table=stb\n"
                              "    LoadByKey(key stbKeyObj key, outrow stbData row) LoadOne\n"
                              "manager StbMgrImpl  interface=IStbMgr  id=4987  sql=SimpleStbMgr  form=cached\n"
                              "    LoadByKey(key stbKeyObj key, outrow stbData row)\n"
                              "    Compose(key stbKeyObj key, out rows) proxyonly\n";
    // Brings together the result kinds code, right, ptr, value and void, whose unbound answers
    // differ. The two Name operations are allowed because their parameter types differ.
    const std::string declared = "interface IProbeRightsMgr  id=4100  proxy=ProbeRightsMgr  clone=no\n"
                                 "    fwd Thing thnKeyObj\n"
                                 "    include \"base/core/string/ZTWString.h\"\n"
                                 "    code Store(const thnKeyObj &key, int16_t flag)\n"
                                 "    right MayStore(int32_t user, const int32_t *x)\n"
                                 "    ptr Thing Find(const thnKeyObj &key) const\n"
                                 "    value ZTWString Name(int32_t key)\n"
                                 "    value ZTWString Name(const thnKeyObj &key)\n"
                                 "    void Forget(Thing **things, int32_t count)\n";
    auto read = [this](const std::string &file) {
        std::ifstream in(m_dir + "/out/" + file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // The texts in expected are fragments of the generated source, each looked up on its own, so
    // their order in the file does not matter.
    struct Case {
        const char *name;
        std::string managers;
        std::vector<std::string> expected;
    };
    // Both cases use the same data, and the manager list makes the difference: with edition=4 on
    // StbMgrImpl the unbound LoadByKey answers 0 instead of VESKNGERR_MGR_NOT_AVAILABLE.
    const std::vector<Case> cases = {
        {"registered at login",
         "StbMgrImpl 4987 table-cached\n",
         {"return Impl() ? Impl()->LoadByKey(key, row) : VESKNGERR_MGR_NOT_AVAILABLE;",
          "int32_t ProbeRightsMgr::Store(const thnKeyObj &key, int16_t flag) {\n"
          "    return Impl() ? Impl()->Store(key, flag) : VESKNGERR_MGR_NOT_AVAILABLE;",
          "return Impl() ? Impl()->MayStore(user, x) : 0;",
          "Thing *ProbeRightsMgr::Find(const thnKeyObj &key) const {\n    return Impl() ? Impl()->Find(key) : nullptr;",
          "return Impl() ? Impl()->Name(key) : ZTWString();",
          "void ProbeRightsMgr::Forget(Thing **things, int32_t count) {\n    if (Impl())\n"
          "        Impl()->Forget(things, count);\n}",
          "ZTObject *ProbeRightsMgr::Clone() const {\n    return nullptr;"}},
        {"edition only",
         "StbMgrImpl 4987 table-cached edition=4\n",
         {"return Impl() ? Impl()->LoadByKey(key, row) : 0;"}},
    };
    // Like read, but for the output folder of one set of GenerateEach.
    auto readSet = [this](size_t i, const std::string &file) {
        std::ifstream in(Set(i) + "/out/" + file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::vector<DataSet> sets;
    for (const Case &c : cases)
        sets.push_back({table + declared, c.managers});
    const std::vector<GeneratorRun> runs = GenerateEach(sets, "proxies");
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // An assertion and not an expectation: without output the text searches below would only
        // repeat the same failure.
        ASSERT_EQ(runs[i].status, 0) << runs[i].errors;
        const std::string text = readSet(i, "src/Proxies_bad.cpp");
        for (const std::string &e : cases[i].expected)
            EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;
    }
    // An operation the proxy composes itself is the proxy's alone.
    const std::string proxy = readSet(cases.size() - 1, "include/managers/proxies/ClientStbMgr.h");
    EXPECT_NE(proxy.find("    int32_t Compose(const stbKeyObj &key, ZTObjArr &rows);\n"), std::string::npos) << proxy;
    // Runs the same data again for the interface headers. This goes through Generate, so the
    // result is below the main out folder and is fetched with read, not readSet.
    ASSERT_EQ(Generate(table + declared, "StbMgrImpl 4987 table-cached\n", "managers").status, 0);
    EXPECT_EQ(read("include/managers/impl/IStbMgr.h").find("Compose"), std::string::npos);
    const std::string interface = read("include/managers/impl/IProbeRightsMgr.h");
    // The operations of a declared interface have bodies, unlike the pure virtual Find of a table
    // manager's interface, so an implementation may override just some of them. The parameters are
    // unnamed because these bodies do not use them.
    for (const char *e :
         {"#include \"base/core/string/ZTWString.h\"", "class Thing;", "static constexpr int32_t kInterfaceId = 4100;",
          // what an implementation that does not override an operation answers
          "virtual int32_t Store(const thnKeyObj &, int16_t) { return ZTErr::FUNCTION_NOT_IMPLEMENTED; }",
          "virtual int32_t MayStore(int32_t, const int32_t *) { return 0; }",
          "virtual Thing *Find(const thnKeyObj &) const { return nullptr; }",
          "virtual ZTWString Name(int32_t) { return ZTWString(); }",
          "virtual ZTWString Name(const thnKeyObj &) { return ZTWString(); }",
          "virtual void Forget(Thing **, int32_t) {}"})
        EXPECT_NE(interface.find(e), std::string::npos) << e << "\n" << interface;

    struct Bad {
        const char *name;
        std::string data;
        std::string message;
    };
    const std::vector<Bad> bad = {
        {"unknown result", "interface IXMgr  id=4101\n    long Count()\n", "bad.sqldata:2: an interface operation is"},
        {"pointer without type", "interface IXMgr  id=4101\n    ptr Find()\n",
         "bad.sqldata:2: ptr needs the result type"},
        {"parameter without name", "interface IXMgr  id=4101\n    code Store(int32_t)\n",
         "bad.sqldata:2: parameter \"int32_t\" is <C++ type> <name>"},
        {"operation twice", "interface IXMgr  id=4101\n    code Store(int32_t a)\n    int Store(int32_t b)\n",
         "bad.sqldata:3: operation Store with these parameter types is also at"},
        {"id of a manager", table + "interface IXMgr  id=4987\n", "bad.sqldata:6: id 4987 is also used by StbMgrImpl"},
        {"no id", "interface IXMgr  proxy=XMgr\n", "bad.sqldata:1: an interface needs id="},
    };
    std::vector<DataSet> badSets;
    for (const Bad &b : bad)
        badSets.push_back({b.data, ""});
    const std::vector<GeneratorRun> badRuns = GenerateEach(badSets, "proxies");
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i].name);
        EXPECT_NE(badRuns[i].status, 0);
        EXPECT_EQ(badRuns[i].errors.rfind("sqlclass_gen: error: " + bad[i].message, 0), 0u) << badRuns[i].errors;
    }
}

// A declared interface's proxy: an edition manager's result codes are 0 outside its edition, an
// operation may name its own unbound answer, and the proxy's members may put the context first or
// keep none.
TEST_F(SqlClassGeneratorTest, DeclaredProxyShapesAndUnboundAnswers) {
    // IFirstMgr names no proxy, so its class name is derived from the interface: ClientFirstMgr.
    // EdMgr is named outright.
    const std::string data = "interface IEdMgr  id=4102  proxy=EdMgr  members=nocontext\n"
                             "    code Load(int32_t key)\n"
                             "    int IndexOf(int32_t key) unbound=-1\n"
                             "interface IFirstMgr  id=4103  members=contextfirst\n"
                             "    code Load(int32_t key)\n";
    auto read = [this](const std::string &file) {
        std::ifstream in(m_dir + "/out/" + file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // The list gives edition=4 to id 4102 and says nothing of 4103. So Load of EdMgr answers 0
    // when unbound, while the same operation of ClientFirstMgr answers
    // VESKNGERR_MGR_NOT_AVAILABLE.
    ASSERT_EQ(Generate(data, "EdMgrImpl 4102 model edition=4\n", "proxies").status, 0);
    const std::string text = read("src/Proxies_bad.cpp");
    // IndexOf carries unbound=-1, which takes the place of the usual answer of its result kind.
    for (const char *e : {"return Impl() ? Impl()->Load(key) : 0;", "return Impl() ? Impl()->IndexOf(key) : -1;",
                          "return Impl() ? Impl()->Load(key) : VESKNGERR_MGR_NOT_AVAILABLE;"})
        EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;
    // The members attribute ends up as a template argument of ProxyBase: nocontext as NoContext
    // here, contextfirst as ContextFirst below.
    EXPECT_NE(read("include/managers/proxies/EdMgr.h").find("ProxyBase<IEdMgr, EdMgr, ProxyMembers::NoContext>"),
              std::string::npos);
    EXPECT_NE(read("include/managers/proxies/ClientFirstMgr.h")
                  .find("ProxyBase<IFirstMgr, ClientFirstMgr, ProxyMembers::ContextFirst>"),
              std::string::npos);

    struct Bad {
        const char *name;
        std::string data;
        std::string message;
    };
    // unbound= needs an operation with a result and a value it can return; a void operation and
    // the word x are refused with the same message, at the operation's line.
    const std::vector<Bad> bad = {
        {"unknown members", "interface IXMgr  id=4101  members=first\n", "bad.sqldata:1: members takes"},
        {"unbound of a void", "interface IXMgr  id=4101\n    void Drop() unbound=1\n", "bad.sqldata:2: unbound= takes"},
        {"unbound not a number", "interface IXMgr  id=4101\n    int Count() unbound=x\n",
         "bad.sqldata:2: unbound= takes"},
    };
    std::vector<DataSet> sets;
    for (const Bad &b : bad)
        sets.push_back({b.data, ""});
    const std::vector<GeneratorRun> runs = GenerateEach(sets, "proxies");
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i].name);
        EXPECT_NE(runs[i].status, 0);
        EXPECT_EQ(runs[i].errors.rfind("sqlclass_gen: error: " + bad[i].message, 0), 0u) << runs[i].errors;
    }
}

// The proxy shapes beyond the members' order: mirroring the operations without deriving, an
// id given at construction (with a store's own GetCount and result codes of 0 when detached);
// a field-rights answer refuses when detached and when not built.
TEST_F(SqlClassGeneratorTest, DeclaredProxyOwnShapes) {
    // Three interfaces with a shape each: IAMgr has a fixed id and a readonly answer, ICMgr does
    // not derive from its interface, and IStoreMgr gets its id at construction and serves two
    // proxies.
    const std::string data = "interface IAMgr  id=4100  proxy=AMgr\n"
                             "    readonly IsLocked(int32_t field)\n"
                             "interface ICMgr  id=4102  proxy=CMgr  members=contextfirst  derive=no\n"
                             "    code Put(int32_t key)\n"
                             "interface IStoreMgr  id=given  proxy=StoreMgr,SecondStoreMgr  unbound=zero\n"
                             "    code Add(int32_t key)\n"
                             "    int GetCount()\n";
    auto read = [this](const std::string &file) {
        std::ifstream in(m_dir + "/out/" + file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    ASSERT_EQ(Generate(data, "", "proxies").status, 0);
    struct Expected {
        const char *file;
        std::string text;
    };
    // With derive=no the proxy gets ZTUnknown as a further base argument and declares Put as
    // virtual itself. unbound=zero turns the code answer of Add into 0, while Put, which has no
    // such attribute, keeps VESKNGERR_MGR_NOT_AVAILABLE. readonly answers 1, meaning locked, when
    // detached.
    const std::vector<Expected> expected = {
        {"include/managers/proxies/CMgr.h",
         "class CMgr : public ProxyBase<ICMgr, CMgr, ProxyMembers::ContextFirst, ZTUnknown> {"},
        {"include/managers/proxies/CMgr.h", "    virtual int32_t Put(int32_t key);\n"},
        {"include/managers/proxies/StoreMgr.h",
         "class StoreMgr : public GivenIdProxyBase<IStoreMgr, StoreMgr, GivenIdMembers::ImplIdContext> {"},
        // A second proxy of the same shape for another family of ids.
        {"include/managers/proxies/SecondStoreMgr.h",
         "class SecondStoreMgr : public GivenIdProxyBase<IStoreMgr, SecondStoreMgr, GivenIdMembers::ImplIdContext> {"},
        {"src/Proxies_bad.cpp",
         "int32_t SecondStoreMgr::Add(int32_t key) {\n    return Impl() ? Impl()->Add(key) : 0;"},
        {"src/Proxies_bad.cpp", "return Impl() ? Impl()->IsLocked(field) : 1;"},
        {"src/Proxies_bad.cpp", "return Impl() ? Impl()->Add(key) : 0;"},
        {"src/Proxies_bad.cpp", "return Impl() ? Impl()->Put(key) : VESKNGERR_MGR_NOT_AVAILABLE;"},
    };
    for (const Expected &e : expected) {
        const std::string text = read(e.file);
        EXPECT_NE(text.find(e.text), std::string::npos) << e.file << ": " << e.text << "\n" << text;
    }
    // The search text is also the tail of "SecondStoreMgr::Clone", so this one line covers both
    // proxies.
    EXPECT_EQ(read("src/Proxies_bad.cpp").find("StoreMgr::Clone"), std::string::npos);
    ASSERT_EQ(Generate(data, "", "managers").status, 0);
    const std::string store = read("include/managers/impl/IStoreMgr.h");
    // With id=given there is no single id to declare, so the interface must not carry the
    // constant.
    EXPECT_EQ(store.find("kInterfaceId"), std::string::npos) << store;
    // The default body agrees with the detached proxy: a field counts as locked when nobody can
    // answer.
    EXPECT_NE(read("include/managers/impl/IAMgr.h").find("virtual int32_t IsLocked(int32_t) { return 1; }"),
              std::string::npos);

    // members=implidcontext and id=given belong together, so either one without its partner gives
    // the same message. A comma after the last proxy name counts as a further, empty name. The
    // GetCount that IStoreMgr may declare is refused here, under a fixed id and as a const
    // operation.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"interface IXMgr  id=4101  members=implidcontext\n", "bad.sqldata:1: members implidcontext"},
        {"interface IXMgr  id=given  members=nocontext\n", "bad.sqldata:1: members implidcontext"},
        {"interface IXMgr  id=4101  derive=maybe\n", "bad.sqldata:1: derive takes yes or no"},
        {"interface IXMgr  id=4101  proxy=XMgr,YMgr\n", "bad.sqldata:1: several proxies go with id=given only"},
        {"interface IXMgr  id=given  proxy=XMgr,\n", "bad.sqldata:1: bad proxy name \"\""},
        {"interface IXMgr  id=4101\n    int GetCount() const\n", "bad.sqldata:2: GetCount is an operation every"},
    };
    std::vector<DataSet> sets;
    // The data text itself serves as the trace label below, so these cases need no name.
    for (const auto &[text, message] : bad)
        sets.push_back({text, ""});
    const std::vector<GeneratorRun> runs = GenerateEach(sets, "proxies");
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i].first);
        EXPECT_NE(runs[i].status, 0);
        EXPECT_EQ(runs[i].errors.rfind("sqlclass_gen: error: " + bad[i].second, 0), 0u) << runs[i].errors;
    }
}

// What a declared proxy empties (detached, or before it forwards), the constants it declares,
// the proxy itself as the detached answer, and the constructor on the current login's factory.
TEST_F(SqlClassGeneratorTest, DeclaredProxyEmptiesOutputsAndDeclaresConstants) {
    // reset= empties an output before the call is forwarded, clear= only when the proxy is
    // detached. Find uses both, one for each of its outputs, and When combines reset= with an
    // unbound answer of its own.
    const std::string data = "interface ISessMgr  id=4104  proxy=SessMgr  current=yes\n"
                             "    fwd LBArray2 Thing ZTDatum\n"
                             "    include \"base/core/string/ZTWString.h\"\n"
                             "    const kAway 0xF0025\n"
                             "    code Run(int32_t key)  unbound=kAway\n"
                             "    void Name(ZTWString &out)  clear=out\n"
                             "    code When(ZTDatum &out)  reset=out unbound=0\n"
                             "    code Find(int32_t key, Thing *&found, LBArray2 &names)  reset=found clear=names\n"
                             "    ptr ISessMgr Helper()  unbound=this\n";
    auto read = [this](const std::string &file) {
        std::ifstream in(m_dir + "/out/" + file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    ASSERT_EQ(Generate(data, "", "proxies").status, 0);
    const std::string text = read("src/Proxies_bad.cpp");
    // In Find, found is set to nullptr ahead of the test, so the implementation also starts from
    // null, while names.Clear() is reached only after the forwarding return was not taken. Name
    // has no result to choose, so it forwards and returns early instead of using a conditional
    // expression. ZTDatum is emptied by SetNull, ZTWString by assigning a new one.
    for (const char *e : {"SessMgr::SessMgr() : ProxyBase(GetDataModelFactory()) {}",
                          "return Impl() ? Impl()->Run(key) : kAway;",
                          "void SessMgr::Name(ZTWString &out) {\n    if (Impl()) {\n        Impl()->Name(out);\n"
                          "        return;\n    }\n    out = ZTWString();\n}",
                          "int32_t SessMgr::When(ZTDatum &out) {\n    out.SetNull();\n"
                          "    return Impl() ? Impl()->When(out) : 0;\n}",
                          "    found = nullptr;\n    if (Impl())\n        return Impl()->Find(key, found, names);\n"
                          "    names.Clear();\n    return VESKNGERR_MGR_NOT_AVAILABLE;\n}",
                          "return Impl() ? Impl()->Helper() : this;"})
        EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;
    const std::string header = read("include/managers/proxies/SessMgr.h");
    // Emptying an object calls its members, which needs the full type; a forward declaration of
    // LBArray2 or ZTDatum would not do, so the fwd names turn into includes. The constant keeps
    // its hexadecimal spelling, and current=yes adds the constructor without arguments.
    for (const char *e : {"#include \"base/core/container/LBArray2.h\"", "#include \"base/core/value/ZTDatum.h\"",
                          "static constexpr int32_t kAway = 0xF0025;", "    SessMgr();"})
        EXPECT_NE(header.find(e), std::string::npos) << e << "\n" << header;

    struct Bad {
        const char *name;
        std::string data;
        std::string message;
    };
    // clear= must name a parameter of the operation, and one of a type the proxy knows how to
    // empty; an int32_t reference is not among them.
    const std::vector<Bad> bad = {
        {"clear of no parameter", "interface IXMgr  id=4101\n    void Name(ZTWString &out) clear=other\n",
         "bad.sqldata:2: clear= and reset= name parameters"},
        {"clear of a type it cannot empty", "interface IXMgr  id=4101\n    void Count(int32_t &n) clear=n\n",
         "bad.sqldata:2: the proxy cannot empty parameter n"},
        {"bad constant", "interface IXMgr  id=4101\n    const away 1\n", "bad.sqldata:2: a const line is"},
        {"unknown attribute", "interface IXMgr  id=4101\n    int Count() empty=1\n",
         "bad.sqldata:2: unknown attribute empty="},
    };
    std::vector<DataSet> sets;
    for (const Bad &b : bad)
        sets.push_back({b.data, ""});
    const std::vector<GeneratorRun> runs = GenerateEach(sets, "proxies");
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i].name);
        EXPECT_NE(runs[i].status, 0);
        EXPECT_EQ(runs[i].errors.rfind("sqlclass_gen: error: " + bad[i].message, 0), 0u) << runs[i].errors;
    }
}

// A catalogue of configuration keys: the getters take their slots among the hand-written
// operations, the values class holds one row per key in reading order, and the proxy answers
// what each key names when detached.
TEST_F(SqlClassGeneratorTest, SettingsGiveInterfaceValuesAndProxy) {
    const std::string head = "settings IProbeConfig  id=4105  proxy=ProbeConfig  values=ProbeConfigValues\n"
                             "    code Load()  unbound=0\n"
                             "    get Size\n"
                             "    int IsMode(int16_t mode)\n"
                             "    get Mode\n"
                             "    get Language\n"
                             "    map Modes  nocase  other=7  y=1 c=2\n";
    const std::string keys = "    key Enabled   Main  Enabled   flag    fallback=1\n"
                             "    key Size      Main  Size      number  initial=100 clamp=100..2000 when=Enabled "
                             "detached=3\n"
                             "    key Mode      Dialog  Mode    choice  \"n\" map=Modes result=int16\n"
                             "    key Language  Text  Language  wtext   \"de_DE\" detached=clear\n";
    auto read = [this](const std::string &file) {
        std::ifstream in(m_dir + "/out/" + file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    ASSERT_EQ(Generate(head + keys, "", "managers").status, 0);
    const std::string interface = read("include/managers/impl/IProbeConfig.h");
    // The positions of the declarations stand for their order in the class.
    const size_t load = interface.find("virtual int32_t Load()");
    const size_t size = interface.find("virtual int32_t GetSize()");
    const size_t mode = interface.find("virtual int32_t IsMode(int16_t)");
    const size_t language = interface.find("virtual void GetLanguage(ZTWString &)");
    // find gives npos, the largest value, for a missing text. Once GetLanguage is known to be
    // present, the chain of less-than tests can hold only if the earlier declarations were found
    // as well.
    ASSERT_NE(language, std::string::npos) << interface;
    EXPECT_TRUE(load < size && size < mode && mode < interface.find("virtual int16_t GetMode()") &&
                interface.find("virtual int16_t GetMode()") < language)
        << interface;
    EXPECT_EQ(interface.find("GetEnabled"), std::string::npos) << "a key without get line has no getter";

    // A choice whose other texts keep the number.
    const std::string kept = "    map Kept  other=keep  a=1\n"
                             "    key Pick      Text  Pick      choice  map=Kept\n";
    // Adds a map and a key behind the others, which leaves the rows checked before it at their
    // index.
    ASSERT_EQ(Generate(head + keys + kept, "", "config").status, 0);
    const std::string values = read("src/ProbeConfigValues.cpp");
    // initial= fills the fourth field and fallback= the fifth. The number before the map pointer
    // is the row of the when= flag: 0 for Size, as Enabled is row 0, and -1 where there is none.
    // Mode ends with its map, the entry count 2, true for nocase and 7 for other texts; Pick ends
    // with 1 entry, false and kKeep.
    for (const char *e :
         {"{\"y\", 1},",
          "{\"Main\", \"Enabled\", CentralSettings::Type::Flag, 0, 1, \"\", u\"\", "
          "CentralSettings::Range::None, 0, 0, 0, -1, nullptr, 0, false, 0},",
          "{\"Main\", \"Size\", CentralSettings::Type::Number, 100, 0, \"\", u\"\", CentralSettings::Range::Clamp, "
          "100, 2000, 0, 0, nullptr, 0, false, 0},",
          "CentralSettings::Type::Choice, 0, 0, \"n\", u\"n\", CentralSettings::Range::None, 0, 0, 0, -1, "
          "kProbeConfigValuesModes, 2, true, 7},",
          // A text of none of the choices leaves the number as it was.
          "kProbeConfigValuesKept, 1, false, CentralSettings::kKeep},"})
        EXPECT_NE(values.find(e), std::string::npos) << e << "\n" << values;
    const std::string valuesHeader = read("include/managers/config/ProbeConfigValues.h");
    // Rows follow the key lines: Enabled 0, Size 1, Mode 2. The getter must read index 2, and
    // result=int16 gives it the return type and the cast.
    EXPECT_NE(valuesHeader.find("int16_t GetMode() override { return static_cast<int16_t>(m_values[2].number); }"),
              std::string::npos)
        << valuesHeader;

    ASSERT_EQ(Generate(head + keys, "", "proxies").status, 0);
    const std::string proxy = read("src/Proxies_bad.cpp");
    // A detached proxy answers with detached=3, not with the initial value 100. detached=clear on
    // the text key empties the output instead.
    for (const char *e : {"return Impl() ? Impl()->GetSize() : 3;", "    out = ZTWString();"})
        EXPECT_NE(proxy.find(e), std::string::npos) << e << "\n" << proxy;

    struct Bad {
        const char *name;
        std::string data;
        std::string message;
    };
    const std::vector<Bad> bad = {
        {"getter of no key", head + keys + "    get Colour\n", "bad.sqldata:12: get names no key: Colour"},
        {"flag read later", head + "    key Size  Main  Size  number  when=Enabled\n    key Enabled  Main  X  flag\n",
         "bad.sqldata:8: when= names a flag key read before this one"},
        {"unknown map", head + "    key Mode  Main  Mode  choice  map=Other\n", "bad.sqldata:8: map Other is not given"},
        {"range without else", head + "    key Size  Main  Size  number  range=0..100\n",
         "bad.sqldata:8: range= goes with else="},
        {"clamp of a text", head + "    key Name  Main  Name  wtext  clamp=1..2\n",
         "bad.sqldata:8: clamp= goes with number keys"},
        {"key twice", head + keys + "    key Size  Main  Other  number\n", "bad.sqldata:12: key Size is also at"},
        {"unknown type", head + "    key Size  Main  Size  real\n", "bad.sqldata:8: a key line is"},
    };
    std::vector<DataSet> sets;
    for (const Bad &b : bad)
        sets.push_back({b.data, ""});
    const std::vector<GeneratorRun> runs = GenerateEach(sets, "proxies");
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i].name);
        EXPECT_NE(runs[i].status, 0);
        EXPECT_EQ(runs[i].errors.rfind("sqlclass_gen: error: " + bad[i].message, 0), 0u) << runs[i].errors;
    }
}

// Operations a manager proxy composes from the data: key lists mapped through rows, and one
// proxy's list handed to another's operation.
TEST_F(SqlClassGeneratorTest, ProxiesComposeOperationsFromTheData) {
    const std::string table = "class SimpleStbMgr  table=stb\n"
                              "    LoadByKey(key stbKeyObj key, outrow stbData row) LoadOne\n"
                              "    LoadKeysByNum(int32 num, out keys) LoadRows\n"
                              "        sql \"SELECT %A FROM %T WHERE stbnumi = :1\"\n"
                              "        bind :1 num\n"
                              "    LoadKeysLike(key stbKeyObj key, out keys) LoadRows\n"
                              "        sql \"SELECT %A FROM %T WHERE stbnumi = :1\"\n"
                              "        bind :1 key.stbkeyi\n"
                              "    LoadByList(objs list, out keys) LoadRowsByList list=list\n"
                              "        head \"SELECT %A FROM %T WHERE stbkeyi IN \"\n"
                              "manager StbMgrImpl  interface=IStbMgr  id=4987  sql=SimpleStbMgr  form=cached\n"
                              "    LoadByKey(key stbKeyObj key, outrow stbData row)\n"
                              "    LoadKeysByNum(int32 num, out keys)\n"
                              "    LoadKeysLike(key stbKeyObj key, out keys)\n"
                              "    LoadByList(objs list, out keys)\n";
    // ColourKeys loads a key list with LoadKeysLike, reads the row of each key with LoadByKey and
    // collects column stbcoli as stbKeyObj. Again wraps num in a stbKeyObj, asks ColourKeys of a
    // ClientStbMgr for a list and hands that list to its own LoadByList.
    const std::string composed = "    ColourKeys(key stbKeyObj key, out keys) proxyonly\n"
                                 "        keys=LoadKeysLike each=LoadByKey column=stbcoli as=stbKeyObj\n"
                                 "    Again(int32 num, out keys) proxyonly\n"
                                 "        via=ClientStbMgr.ColourKeys:stbKeyObj then=LoadByList\n";
    auto read = [this](const std::string &file) {
        std::ifstream in(m_dir + "/out/" + file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    ASSERT_EQ(Generate(table + composed, "StbMgrImpl 4987 table-cached\n", "proxies").status, 0);
    const std::string text = read("src/Proxies_bad.cpp");
    // A row that cannot be read does not stop ColourKeys; its result is discarded and the column
    // of row is added all the same, giving key 0. In Again the second call runs even if the first
    // failed, and the first call's code takes precedence in the result.
    for (const char *e : {"    const int32_t rc = Impl()->LoadKeysLike(key, found);",
                          "        ZTDiscard(Impl()->LoadByKey(*static_cast<const stbKeyObj *>(found.GetAt(i)), row),\n"
                          "                  \"an unreadable row gives key 0 like a row without one\");\n"
                          "        keys.Add(stbKeyObj(row.stbcoli));",
                          "    ClientStbMgr other(Factory());",
                          "    const int32_t rc = other.ColourKeys(stbKeyObj(num), between);\n"
                          "    const int32_t listed = LoadByList(between, keys);",
                          "    return rc ? rc : listed;"})
        EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;

    struct Bad {
        const char *name;
        std::string composed;
        std::string message;
    };
    // A composition needs all its parts: via= without then= is refused at the operation's line,
    // 16. A word that is not known there is reported at its own line, 17.
    const std::vector<Bad> bad = {
        {"unknown column", "    C(int32 num, out keys) proxyonly\n        keys=LoadKeysByNum each=LoadByKey column=x as=stbKeyObj\n",
         "bad.sqldata:16: stbData has no column x"},
        {"half a composition", "    C(int32 num, out keys) proxyonly\n        via=ClientStbMgr.LoadKeysByNum:stbKeyObj\n",
         "bad.sqldata:16: say how the proxy composes C"},
        {"unknown proxy", "    C(int32 num, out keys) proxyonly\n        via=ClientXMgr.A:stbKeyObj then=LoadByList\n",
         "bad.sqldata:16: via= is <Proxy>.<operation>:<key class>"},
        {"stray word", "    C(int32 num, out keys) proxyonly\n        colour=1\n", "bad.sqldata:17: below a proxyonly"},
    };
    std::vector<DataSet> sets;
    // The table text goes in front of each case to give it the operations to compose from and to
    // keep the line numbers fixed.
    for (const Bad &b : bad)
        sets.push_back({table + b.composed, "StbMgrImpl 4987 table-cached\n"});
    const std::vector<GeneratorRun> runs = GenerateEach(sets, "proxies");
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i].name);
        EXPECT_NE(runs[i].status, 0);
        EXPECT_EQ(runs[i].errors.rfind("sqlclass_gen: error: " + bad[i].message, 0), 0u) << runs[i].errors;
    }
}

} // namespace sql_class_generator_test
