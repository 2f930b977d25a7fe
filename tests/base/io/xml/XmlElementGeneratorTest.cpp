// The element generator: the probe format generated from its table reads documents as the table
// says (children, skipped and refused names, attribute checks, defaults, lists, results), and a
// table with bad data is refused with its file and line before anything is written.
#include "tests/base/io/xml/XmlElementProbe.h"

#include "XmlTestSupport.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlParser.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// POSIX leaves the declaration of environ to the program. GenerateEach passes it to posix_spawnp,
// so the generator runs in the environment of the test process.
extern char **environ;

// The one hand-written operation of the probe format: the text of the element joins the row's note.
int32_t XmlElementProbeText::OnText(ZTWString text) {
    // Appending matters because one note gathers the text of several elements: a row holding
    // <any>y</any> and <other>w</other> ends with the note "yw". Assigning would leave only "w".
    m_text->Append(text);
    return 0;
}

namespace xml_element_generator_test {

using namespace xmltest;

// Snapshot of one parse. The row lists live only inside Parse, so their texts are copied out as
// UTF-8 strings, which gtest can also print when a comparison fails.
struct Read {
    int32_t rc;
    XmlElementProbeTarget target;
    std::vector<std::string> labels;
    std::vector<std::string> notes;
};

// Runs one document through a new handler and parser and returns the parser's result together with
// all that was collected up to then, so a refused document can still be examined. A null codeCopy
// leaves the guarded destination switched off.
Read Parse(const char *document, ZTString *codeCopy = nullptr) {
    Read read;
    // Set before the parse, because the elements reach the target through its pointer while the
    // document is being read.
    read.target.codeCopy = codeCopy;
    XmlElementProbeRows rows;
    {
        // Handler and parser hold pointers to the objects declared above them. The parser is
        // declared last and therefore goes first, while the handler it was given still exists.
        XmlElementProbeHandler handler(&read.target, &rows);
        ZTXmlParser parser(&handler);
        read.rc = parser.ParseString(W(document));
    }
    EXPECT_EQ(rows.label.GetCount(), rows.note.GetCount()) << "the lists stay parallel";
    // The loop reads label and note with the same index, which is why the two counts are compared
    // first. That check does not end the function, so a mismatch is reported beside the failures
    // it leads to.
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        read.labels.push_back(U8(rows.label.GetAt(i)));
        read.notes.push_back(U8(rows.note.GetAt(i)));
    }
    return read;
}

// Three documents share one table: the first takes the ordinary path with every destination set,
// the second leaves out count and the copy pointer, and the third switches the note off through
// its count.
TEST(XmlElementProbeTest, ChildrenAttributesDefaultsAndGuards) {
    ZTString copy;
    const Read r = Parse("<probe count='2' title='T' kind='Special'>\n"
                         "<row label='a' n='5'>x<any>y</any><other>w</other></row>\n"
                         "<skip><anything/><row label='lost'/></skip>\n"
                         "<row label='b' n='1'/>\n"
                         "<note code='C1'/></probe>",
                         &copy);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.target.count, 2);
    EXPECT_EQ(U8(r.target.title), "T");
    // The document says "Special" with a capital. The result is 0 and not the record's initial -1,
    // so the attribute was read and compared, and only the comparison came out false.
    EXPECT_EQ(r.target.special, 0) << "is:special compares exactly";
    EXPECT_EQ(r.labels, (std::vector<std::string>{"a", "b"})) << "the skipper passes its children over";
    // The row's own text "x" is not part of the note; only the texts of its two children are. Row
    // b has no content and still gets an empty note, which keeps the lists the same length.
    EXPECT_EQ(r.notes, (std::vector<std::string>{"yw", ""}));
    // Visit adds up the n of the rows: 5 for a and 1 for b make 6. The row inside <skip>
    // contributes nothing.
    EXPECT_EQ(r.target.visits, 6);
    EXPECT_EQ(S(r.target.code), "C1");
    EXPECT_EQ(S(copy), "C1") << "a guarded destination is filled when its pointer is set";

    // No codeCopy is passed here, so the same note element must fill target.code while leaving the
    // null pointer alone.
    const Read unguarded = Parse("<probe kind='special'><note code='C2'/></probe>");
    ASSERT_EQ(unguarded.rc, 0);
    // The 7 can only come from the table, since the record itself starts with -1.
    EXPECT_EQ(unguarded.target.count, 7) << "a missing count takes its default";
    EXPECT_EQ(S(unguarded.target.code), "C2");
    EXPECT_EQ(unguarded.target.special, 1);

    const Read conditional = Parse("<probe count='0'><note code='C3'/></probe>");
    ASSERT_EQ(conditional.rc, 0);
    // A note that is not made is passed over without an error: the parse returns 0 and code stays
    // empty.
    EXPECT_EQ(S(conditional.target.code), "") << "the note is made only while the count is positive";
}

TEST(XmlElementProbeTest, RefusedDocumentsStopWithTheirCodes) {
    struct Case {
        const char *document;
        int32_t rc;
        // An empty detail means that the text is not compared. This serves the row with n='99',
        // whose code comes from the target's Visit and not from a check of the element.
        std::string detail;
    };
    const std::vector<Case> cases = {
        {"<probe><row n='1'/></probe>", ZTErr::XML_PARAMMISSING, "label"},
        {"<probe><row label='a' n='x'/></probe>", ZTErr::XML_SYNTAX, "n=\"x\""},
        {"<probe><row label='a' extra='1'/></probe>", ZTErr::XML_PARAMUNKNOWN, "extra"},
        {"<probe><other/></probe>", ZTErr::XML_TAGUNKNOWN, "probe: other"},
        {"<probe><skip>text</skip></probe>", ZTErr::XML_CONTENTUNEXP, "probe/skip: text"},
        {"<probe><row label='a'><any><deeper/></any></row></probe>", ZTErr::XML_TAGUNKNOWN, "probe/row/any: deeper"},
        {"<probe><row label='a' n='99'/><row label='b'/></probe>", 0x12345, ""},
        {"<wrong/>", ZTErr::XML_TAGUNKNOWN, "wrong"},
    };
    // The details show how a place is named: an unknown child is reported behind the path of the
    // open elements, as in "probe/row/any: deeper", while a wrong root has no path and appears as
    // the bare name.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.document);
        // Created anew for each document and before its parse, so the detail looked up afterwards
        // belongs to this document and not to an earlier case.
        ErrorTexts errors;
        const Read r = Parse(c.document);
        EXPECT_EQ(r.rc, c.rc);
        if (!c.detail.empty()) {
            EXPECT_EQ(errors.Detail(c.rc), c.detail);
        }
    }
    // A failing result keeps what was read before it and stops before the next row.
    const Read stopped = Parse("<probe><row label='a' n='99'/><row label='b'/></probe>");
    // Row a is present although its own result ended the parse, so its label was stored before
    // Visit's 0x12345 was returned. Row b was never begun.
    EXPECT_EQ(stopped.labels, (std::vector<std::string>{"a"}));
}

// --- The generator on tables of its own ---

class XmlElementGeneratorTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X characters in place, so the template has to be a writable array and
    // not a pointer to a literal. A fatal failure here makes gtest skip the test body.
    void SetUp() override {
        char folder[] = "/tmp/vesk-xmlgen-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_dir = folder;
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not turn a finished test into a failure.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    // Folder of the table at index i of one run. The path also serves as the key by which
    // GenerateEach assigns error lines to tables.
    std::string Set(size_t i) const { return m_dir + "/set" + std::to_string(i); }

    // Every table in one generator run, each with its own output folder; per table the first
    // error line without the table's path ("" when it was accepted). The exit status says
    // whether any table failed.
    std::vector<std::string> GenerateEach(const std::vector<std::string> &tables) {
        // The option -S starts Python without its site module, so the generator runs without the
        // packages that module would add to the search path.
        std::vector<std::string> argv = {VESK_PYTHON, "-S", VESK_XML_GENERATOR};
        for (size_t i = 0; i < tables.size(); ++i) {
            // Only the table's folder is made here. The "out" folder below it is left to the
            // generator, so its absence later proves that nothing was written.
            std::filesystem::create_directories(Set(i));
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file well before the generator is started.
            std::ofstream(Set(i) + "/probe.xmlelements") << tables[i];
            argv.insert(argv.end(), {"--table", Set(i) + "/probe.xmlelements", "--out", Set(i) + "/out"});
        }
        // posix_spawnp wants a null-terminated array of char pointers. They point into the strings
        // of argv, so argv must be complete by now: another insert could move the strings and
        // leave the pointers dangling.
        std::vector<char *> pointers;
        for (std::string &a : argv)
            pointers.push_back(a.data());
        pointers.push_back(nullptr);
        const std::string errorsPath = m_dir + "/errors";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 2 of the child goes to a file instead of a pipe. The test can then simply
        // wait for the exit and read afterwards, with no pipe that could fill up and block the
        // generator.
        posix_spawn_file_actions_addopen(&actions, 2, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        // The return value is itself the error number; errno is not used. The actions may be
        // destroyed right after the call, as the child has already been given them.
        const int rc = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The value -1 does not read as a normal exit, so if waitpid stores nothing, the WIFEXITED
        // check below fails as well.
        int status = -1;
        EXPECT_EQ(rc, 0);
        // Waiting comes before the file is opened, because the error text is complete only once
        // the generator has ended.
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        std::vector<std::string> errors(tables.size());
        std::ifstream in(errorsPath);
        bool any = false;
        for (std::string line; std::getline(in, line);) {
            // An error line has the form <table path>, tab, <message>. Lines without a tab, such
            // as those of a Python traceback, belong to no table and are ignored; such a run shows
            // up through its exit status.
            const size_t tab = line.find('\t');
            // The whole part before the tab must equal the table's path, so set1 does not pick up
            // the lines of set10. Only the first line of a table is kept, since later ones may
            // merely follow from the first error.
            for (size_t i = 0; tab != std::string::npos && i < tables.size(); ++i)
                if (line.compare(0, tab, Set(i) + "/probe.xmlelements") == 0 && errors[i].empty()) {
                    errors[i] = line.substr(tab + 1);
                    any = true;
                }
        }
        EXPECT_TRUE(WIFEXITED(status));
        // One refused table is enough for status 1, even when other tables of the same run were
        // accepted and written.
        EXPECT_EQ(WEXITSTATUS(status), any ? 1 : 0);
        return errors;
    }

    // A file that cannot be opened yields an empty string, so a missing output shows up as a
    // failed comparison at the caller.
    static std::string Slurp(const std::string &path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string m_dir;
};

// The accepted table and all refused ones go through a single generator run. This also shows that
// a refused table does not keep its neighbour from being written.
TEST_F(XmlElementGeneratorTest, GoodTablesAreWrittenAndBadOnesRefusedWithFileAndLine) {
    const std::string format = "format header=x/Probe.h  handler=ProbeHandler\n";
    const std::string good = format + "handler ProbeHandler\n"
                                      "    param int32_t* m_n\n"
                                      "    root doc  Doc  m_n\n"
                                      "element Doc  name=doc\n"
                                      "    param int32_t* m_n\n"
                                      "    attr n int -> *m_n\n"
                                      "    child item  Item\n"
                                      "element Item  name=item  others=skip\n";
    struct Case {
        const char *name;
        std::string table;
        // Holds the text behind the tab without the generator's fixed prefix, which the final loop
        // puts in front.
        std::string message;
    };
    // An error is reported where the conflict can be pinned down. A handler without root and an
    // operation made twice point at the opening line of their entry, while a repeated attribute
    // points at the second of the two lines.
    const std::vector<Case> bad = {
        {"no format line", "element Doc name=doc\n", "probe.xmlelements:1: the table starts with its format line"},
        {"unknown entry", format + "elemnt Doc name=doc\n", "probe.xmlelements:2: unknown entry \"elemnt\""},
        {"unknown member", format + "element Doc name=doc\n    atr n int -> m\n",
         "probe.xmlelements:3: unknown member \"atr\""},
        {"unknown attribute type", format + "element Doc name=doc\n    attr n long -> m\n",
         "probe.xmlelements:3: unknown attribute type \"long\""},
        {"attribute that goes nowhere", format + "element Doc name=doc\n    attr n int\n",
         "probe.xmlelements:3: attribute n goes nowhere: give -> <destination> or as=<local>"},
        {"attribute read twice", format + "element Doc name=doc\n    attr n int -> a\n    attr n text -> b\n",
         "probe.xmlelements:4: attribute n is read twice"},
        {"child of no class", format + "element Doc name=doc\n    child item Item\n",
         "probe.xmlelements:3: class Item is no element of this table"},
        {"child with the wrong argument count",
         format + "element Doc name=doc\n    child item Item a b\nelement Item name=item\n    param int32_t m_a\n",
         "probe.xmlelements:3: Item takes 1 arguments, not 2"},
        {"child after the child that takes every name",
         format + "element Doc name=doc\n    child * Item\n    child item Item\nelement Item name=item\n",
         "probe.xmlelements:4: no child can follow the child * that takes every name"},
        {"class defined twice", format + "element Doc name=doc\nelement Doc name=doc2\n",
         "probe.xmlelements:3: Doc is defined twice"},
        {"handler without root", format + "handler ProbeHandler\n    param int32_t* m_n\n",
         "probe.xmlelements:2: the handler names no root element"},
        {"hand-written operation also made from the table",
         format + "element Doc name=doc\n    attr n int -> m\n    hand OnStart\n",
         "probe.xmlelements:2: OnStart of Doc is both hand-written and made from the table"},
        {"hand-written operation the base lacks", format + "element Doc name=doc\n    hand OnFinish\n",
         "probe.xmlelements:3: OnFinish is no operation of IZTXmlElement"},
        {"entry field of no list",
         format + "lists Rows a b\nelement Doc name=doc entry=m_rows\n    param Rows* m_rows\n    attr n text -> @c\n",
         "probe.xmlelements:5: Rows has no field c"},
        {"entry without lists", format + "element Doc name=doc\n    attr n text -> @c\n",
         "probe.xmlelements:3: @c needs entry= on the element"},
        {"string not closed", format + "element Doc name=doc\n    doc \"open\n",
         "probe.xmlelements:3: a string is not closed"},
        {"unknown option", format + "element Doc name=doc colour=red\n", "probe.xmlelements:2: unknown option colour="},
        {"element without name", format + "element Doc\n",
         "probe.xmlelements:2: the element needs name=<element name>"},
        {"bad identifier", format + "element 9Doc name=doc\n",
         "probe.xmlelements:2: the class \"9Doc\" is no C++ name"},
        {"attribute read twice in a strict element",
         format + "element Doc name=doc strict\n    attr n int -> a\n    attr n is:x -> b  as=b\n",
         "probe.xmlelements:4: attribute n is read twice"},
        {"int-list to two places", format + "element Doc name=doc\n    attr p int-list -> a b\n",
         "probe.xmlelements:3: an int-list attribute goes to exactly one ZTKeyArr: -> <destination>"},
        {"statement not quoted", format + "element Doc name=doc\n    then x = 1\n",
         "probe.xmlelements:3: expected then \"<statement>\""},
        {"two model objects", format + "element Doc name=doc\n    adds M to=l\n    copies M over=p\n",
         "probe.xmlelements:4: an element creates, adds or copies one model object"},
    };
    // The good table takes index 0, so bad[i] has its folder and its error at index i + 1.
    std::vector<std::string> tables = {good};
    for (const Case &c : bad)
        tables.push_back(c.table);
    const std::vector<std::string> errors = GenerateEach(tables);

    EXPECT_EQ(errors[0], "");
    // The header's place below out/include follows header=x/Probe.h of the format line, and the
    // source takes its name from the same stem.
    const std::string header = Slurp(Set(0) + "/out/include/x/Probe.h");
    const std::string source = Slurp(Set(0) + "/out/src/ProbeElements.cpp");
    EXPECT_NE(header.find("class Doc : public IZTXmlElement {"), std::string::npos) << header;
    // A param line turns into a constructor argument without its m_ prefix: "int32_t* m_n" becomes
    // "int32_t *n", placed behind the name and handler arguments.
    EXPECT_NE(header.find("    Doc(ZTWString name, ProbeHandler *handler, int32_t *n);"), std::string::npos) << header;
    EXPECT_NE(header.find("class ProbeHandler : public ZTXmlEleParserHandler {"), std::string::npos) << header;
    // The attribute is first read into the local value_n and then stored through the destination
    // exactly as the table spells it, here *m_n.
    EXPECT_NE(source.find("    *m_n = value_n;"), std::string::npos) << source;
    EXPECT_NE(source.find("if (GetCurrent() || !name.EqualsText(u\"doc\"))"), std::string::npos) << source;
    // With others=skip and no children of its own, Item accepts any child name by returning 0. The
    // parameters are unnamed because the body does not use them.
    EXPECT_NE(source.find("int32_t Item::OnChild(ZTWString, ZTXmlAttributes &) {\n    return 0;\n}"), std::string::npos)
        << source;
    // The tail shared by all three rows, as they come from one table and land in the same header
    // and source. It ends with the line feed that separates the rows.
    const std::string files = "\tinclude/x/Probe.h\tsrc/ProbeElements.cpp\telement\n";
    EXPECT_EQ(Slurp(Set(0) + "/out/where-xml-Probe.tsv"),
              "# name\tdata file\tline\tgenerated header\tgenerated source\tkind\n"
              "Doc\tprobe.xmlelements\t5" +
                  files + "Item\tprobe.xmlelements\t9" + files + "ProbeHandler\tprobe.xmlelements\t2" + files);

    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i].name);
        // The full line is compared, so a change of wording in the generator has to be repeated in
        // the list above.
        EXPECT_EQ(errors[i + 1], "xmlelement_gen: error: " + bad[i].message);
        EXPECT_FALSE(std::filesystem::exists(Set(i + 1) + "/out")) << "nothing is written for a refused table";
    }
}

} // namespace xml_element_generator_test
