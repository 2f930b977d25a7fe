// Field scripts compiled and run by the real parser and executor; the records they read come
// from a reader that records what was asked.
#include "modules/fields/FieldExecutor.h"

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/expr/ZTParser2.h"
#include "datamodel/artData.h"
#include "datamodel/ftyData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "modules/fields/FieldRecordReader.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace FieldExecutorTest {

// Each UTF-16 unit is cut down to one char, so only ASCII text survives unchanged; the scripts and
// values in these tests stay within that.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

// One ReadValue call as the executor made it. The context is held by value, so a later SetContext
// on the executor can't alter what was recorded.
struct Asked {
    char executorKind, kind, letter;
    std::string tail;
    FieldScriptContext context;
};

// Answers from the maps and fields a test fills in, and logs every value, count and column
// request. Executors are given it by reference, so a change made between two runs, such as a new
// error code, is seen by the next executor built on it.
class RecordedReader : public FieldRecordReader {
public:
    // The request is logged before the lookup, so failed reads count in asked too. The answer
    // depends on kind and letter alone; the tail and the executor's kind are only recorded.
    int32_t ReadValue(const FieldScriptContext &context, char executorKind, char kind, char letter,
                      const ZTWString &tail, ZTWString &out, bool &found) override {
        asked.push_back({executorKind, kind, letter, Narrow(tail), context});
        const auto value = values.find({kind, letter});
        // A pair without an entry fails with the code in missing and leaves out and found as the
        // caller set them.
        if (value == values.end())
            return missing;
        // The value "-" plays a record that could not be loaded: the call succeeds with found
        // false and out is not written.
        found = value->second != "-";
        if (found)
            out = ZTWString(std::u16string(value->second.begin(), value->second.end()).c_str());
        return 0;
    }
    // The count differs by kind, 3 for '0', 4 for '3' and 7 for the rest, so a result shows which
    // kind was asked for. It is filled in even when countError makes the call fail.
    int32_t CountRecords(const FieldScriptContext &, char executorKind, char kind, int32_t &count) override {
        counted.push_back(std::string{executorKind, kind});
        count = kind == '0' ? 3 : kind == '3' ? 4 : 7;
        return countError;
    }
    // Gives the same column whatever field is asked for; the requested field can be checked only
    // through collected, as kind followed by letter.
    int32_t CollectFieldValues(const FieldScriptContext &, char, char kind, char letter, std::vector<ZTWString> &out,
                               bool &undefined) override {
        collected.push_back(std::string{kind, letter});
        out = column;
        undefined = columnUndefined;
        return collectError;
    }

    std::map<std::pair<char, char>, std::string> values;
    int32_t missing = ZTErr::ZTPARSER_NOT_DEFVAR;
    std::vector<Asked> asked;
    std::vector<std::string> counted, collected;
    std::vector<ZTWString> column;
    bool columnUndefined = false;
    int32_t countError = 0, collectError = 0;
};

// The result stays empty when the run fails, so check rc first: an empty text alone does not tell
// a failure from an empty value.
struct ScriptRun {
    int32_t rc;
    std::string result;
};

// Parses with a new parser and program on each call, while variables live in the executor, which
// is how the script's $(result) can be read back after the run. A parse error is reported without
// stopping, so execution is still attempted.
ScriptRun RunScript(FieldExecutor &executor, const char16_t *script) {
    ZTParser2 parser;
    LBArray2 program;
    (void)parser.SetText(ZTWString(script)); // always 0
    EXPECT_EQ(parser.Parse(program), 0) << Narrow(ZTWString(script));
    ScriptRun run{executor.Execute(program), ""};
    ZTWString result;
    if (run.rc == 0 && executor.GetVariable(ZTWString(u"result"), result) == 0)
        run.result = Narrow(result);
    return run;
}

// GoogleTest builds a new fixture for each test, so the reader's logs and the recorded messages
// start empty every time. The executors are locals of the test bodies and so are gone before the
// reader they refer to.
class FieldExecutorTest : public ::testing::Test {
protected:
    RecordedReader reader;
    testsupport::ErrorRecorder log;
};

// The script names the field twice, in upper and lower case, yet the reader is asked once: names
// match without regard to case, and a value found is kept for the next use.
TEST_F(FieldExecutorTest, DatabaseVariablesAreReadOnceFromTheContext) {
    reader.values[{'0', 'C'}] = "Fruit stand";
    FieldExecutor executor(nullptr, '0', reader);
    executor.SetContext(101, 2000, 3000, 2, 0);
    const ScriptRun run = RunScript(executor, u"$(result) = $(ELENAME) & \" / \" & $(elename);");
    ASSERT_EQ(run.rc, 0);
    EXPECT_EQ(run.result, "Fruit stand / Fruit stand");
    // An ASSERT, since the lines below index the first entry.
    ASSERT_EQ(reader.asked.size(), 1u);
    EXPECT_EQ(reader.asked[0].executorKind, '0');
    EXPECT_EQ(reader.asked[0].context.variantKey, 101);
    EXPECT_EQ(reader.asked[0].context.elementKey, 2000);
    EXPECT_EQ(reader.asked[0].context.articleKey, 3000);
    EXPECT_EQ(reader.asked[0].context.priceNumber, 2);
}

TEST_F(FieldExecutorTest, KeyObjectsSetTheContextFromTheirOwnColumns) {
    FieldExecutor executor(nullptr, '4', reader);
    // Bound once as a reference, so every check below sees the executor's current context without
    // fetching it again.
    const FieldScriptContext &context = executor.GetContext();
    EXPECT_EQ(context.variantKey + context.elementKey + context.articleKey + context.priceNumber +
                  context.attributeTypeKey,
              0);
    // The element's variant names the context only when nothing below it does.
    executor.SetElementContext(proKeyObj(2000, 100));
    EXPECT_EQ(context.elementKey, 2000);
    EXPECT_EQ(context.variantKey, 100);
    // The article key brings its own variant, and 101 replaces the 100 of the element key passed
    // beside it. The price and attribute calls below follow the same rule with 102 and 103.
    executor.SetArticleContext(proKeyObj(2000, 100), artKeyObj(3000, 101));
    EXPECT_EQ(context.variantKey, 101);
    EXPECT_EQ(context.articleKey, 3000);
    executor.SetPriceContext(proKeyObj(2001, 100), prsKeyObj(3001, 102, 4));
    EXPECT_EQ(context.elementKey, 2001);
    EXPECT_EQ(context.variantKey, 102);
    EXPECT_EQ(context.articleKey, 3001);
    EXPECT_EQ(context.priceNumber, 4);
    executor.SetAttributeContext(proKeyObj(2002, 100), artKeyObj(3002, 103), ftyKeyObj(77));
    EXPECT_EQ(context.elementKey, 2002);
    EXPECT_EQ(context.variantKey, 103);
    EXPECT_EQ(context.articleKey, 3002);
    EXPECT_EQ(context.attributeTypeKey, 77);
}

TEST_F(FieldExecutorTest, DeclaredVariablesHideTheDatabase) {
    reader.values[{'0', 'C'}] = "Fruit stand";
    FieldExecutor executor(nullptr, '0', reader);
    // The assignment comes first in the script, so the later read finds the script's own variable
    // and the reader's "Fruit stand" is never requested.
    const ScriptRun run = RunScript(executor, u"$(ELENAME) = \"own\"; $(result) = $(ELENAME);");
    ASSERT_EQ(run.rc, 0);
    EXPECT_EQ(run.result, "own");
    EXPECT_TRUE(reader.asked.empty());
}

TEST_F(FieldExecutorTest, NamesOutsideTheTableAndMissingRecordsFailTheRun) {
    FieldExecutor unknown(nullptr, '0', reader);
    // The code is the same as for a missing record, so the empty request log is what shows that an
    // unknown name is refused before the reader is reached.
    EXPECT_EQ(RunScript(unknown, u"$(result) = $(ELEWEIGHT);").rc, ZTErr::ZTPARSER_NOT_DEFVAR);
    EXPECT_TRUE(reader.asked.empty());
    // A row that names a record the context does not have.
    FieldExecutor missing(nullptr, '3', reader);
    EXPECT_EQ(RunScript(missing, u"$(result) = $(ARTNAME);").rc, ZTErr::ZTPARSER_NOT_DEFVAR);
    ASSERT_EQ(reader.asked.size(), 1u);
    EXPECT_EQ(reader.asked[0].kind, '3');
    EXPECT_EQ(reader.asked[0].letter, 'C');
    // A manager's error is the run's.
    reader.missing = 0x7ABCD;
    FieldExecutor failing(nullptr, '3', reader);
    // The reader's code must come back unchanged, not turned into the undefined-variable error.
    EXPECT_EQ(RunScript(failing, u"$(result) = $(ARTNR);").rc, 0x7ABCD);
}

TEST_F(FieldExecutorTest, PropertyNamesTravelAsTheTail) {
    reader.values[{'0', '_'}] = "red";
    reader.values[{'4', '_'}] = "0,25";
    FieldExecutor executor(nullptr, '4', reader);
    // The prefix selects the kind, '0' for Attribute_Element_ and '4' for PRSPFL_, both with
    // letter '_', and what follows is handed on with its case kept. The value 0,25 is joined as
    // text, so its comma stays.
    const ScriptRun run = RunScript(executor, u"$(result) = $(Attribute_Element_Colour) & $(PRSPFL_Deposit);");
    ASSERT_EQ(run.rc, 0);
    EXPECT_EQ(run.result, "red0,25");
    ASSERT_EQ(reader.asked.size(), 2u);
    EXPECT_EQ(reader.asked[0].tail, "Colour");
    EXPECT_EQ(reader.asked[1].tail, "Deposit");
}

TEST_F(FieldExecutorTest, AVariantThatDoesNotLoadGivesNothingToStore) {
    reader.values[{'C', 'K'}] = "-";
    FieldExecutor executor(nullptr, 'C', reader);
    // Not an error, but nothing is kept: each use asks again.
    const ScriptRun run = RunScript(executor, u"$(result) = $(KAVUSER0) & $(KAVUSER0) & \"x\";");
    ASSERT_EQ(run.rc, 0);
    EXPECT_EQ(run.result, "x");
    EXPECT_EQ(reader.asked.size(), 2u);
}

TEST_F(FieldExecutorTest, CountNamesTheObjectAndAsksTheReader) {
    FieldExecutor executor(nullptr, '7', reader);
    // ELE, art and PRSPRS become kinds '0', '3' and '4', giving 3, 4 and 7. KAV gives 0 without a
    // call, which is why counted holds three entries, each led by the executor's own kind '7'.
    const ScriptRun run = RunScript(
        executor,
        u"$(result) = count(\"ELE\") & \"/\" & count(\"art\") & \"/\" & count(\"PRSPRS\") & \"/\" & count(\"KAV\");");
    ASSERT_EQ(run.rc, 0);
    EXPECT_EQ(run.result, "3/4/7/0");
    EXPECT_EQ(reader.counted, (std::vector<std::string>{"70", "73", "74"}));
    EXPECT_EQ(RunScript(executor, u"$(result) = count(\"XYZ\");").rc, ZTErr::ZTPARSER_NOT_DEFVAR);
    // The reader still fills in a count of 3 here, but the error decides the run.
    reader.countError = 0x7ABCD;
    FieldExecutor failing(nullptr, '0', reader);
    EXPECT_EQ(RunScript(failing, u"$(result) = count(\"ELE\");").rc, 0x7ABCD);
}

TEST_F(FieldExecutorTest, AggregatesFoldTheCollectedValuesAndWarn) {
    reader.column = {ZTWString(u"1999"), ZTWString(u"1"), ZTWString(u""), ZTWString(u"12,50")};
    FieldExecutor executor(nullptr, '3', reader);
    // Only 1999 and 1 are added, giving 2000. The empty text and 12,50, whose comma keeps it from
    // being a number, are skipped and counted in the warning instead of failing the run.
    const ScriptRun run = RunScript(executor, u"$(result) = sum(\"PRSPRS\");");
    ASSERT_EQ(run.rc, 0);
    EXPECT_EQ(run.result, "2000");
    EXPECT_EQ(reader.collected, (std::vector<std::string>{"4A"}));
    EXPECT_EQ(log.Count("WARNING: Script function sum problems: 1 empty fields, 1 not numeric fields"), 1) << log.All();

    // Cleared so that the next count covers only the next run's messages.
    log.ClearLines();
    reader.column = {ZTWString(u"1"), ZTWString(u"2")};
    reader.columnUndefined = true;
    FieldExecutor average(nullptr, '0', reader);
    // (1 + 2) / 2 gives 1.5. Undefined fields are reported without a number, because the reader
    // passes back only a flag for them.
    EXPECT_EQ(RunScript(average, u"$(result) = average(\"ARTUSER2\");").result, "1.5");
    EXPECT_EQ(log.Count("WARNING: Script function average problems: undefined fields"), 1) << log.All();

    log.ClearLines();
    reader.columnUndefined = false;
    FieldExecutor quiet(nullptr, '0', reader);
    // The column still holds 1 and 2, and with nothing empty, non-numeric or undefined in it no
    // warning may appear.
    EXPECT_EQ(RunScript(quiet, u"$(result) = max(\"ELEUSER0\");").result, "2");
    EXPECT_EQ(log.Count("WARNING"), 0) << log.All();
}

TEST_F(FieldExecutorTest, AggregatesNeedAFieldName) {
    FieldExecutor executor(nullptr, '0', reader);
    // ELE is enough for count, but an aggregate needs a column as well, so the run fails before
    // any values are collected.
    EXPECT_EQ(RunScript(executor, u"$(result) = sum(\"ELE\");").rc, ZTErr::ZTPARSER_NOT_DEFVAR);
    EXPECT_TRUE(reader.collected.empty());
    reader.collectError = ZTErr::ZTPARSER_NOT_DEFVAR;
    FieldExecutor unserved(nullptr, '0', reader);
    EXPECT_EQ(RunScript(unserved, u"$(result) = min(\"DOKDATE\");").rc, ZTErr::ZTPARSER_NOT_DEFVAR);
}

} // namespace FieldExecutorTest
