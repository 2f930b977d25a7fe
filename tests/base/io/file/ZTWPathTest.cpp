/*
 * Checks how path text is read into parts and flags, written back in five forms, and edited part
 * by part, without creating files. The tests walk tables of cases and compare parts, flags and
 * error codes, with type 0 for the internal form, 1 for DOS, 2 for colon, 3 for Windows and 4 for
 * slash. Tests on the fixture see a fixed drive list set before the test body and cleared after
 * it, because volume names are looked up there. The guessing and part-editing tests run without
 * that list, so their expected results must not depend on volume names.
 */
#include "base/io/file/ZTWPath.h"

#include "base/core/object/ZTErrors.h"
#include "tests/base/io/file/PathTestSupport.h"
#include "tests/support/SelfAssign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ztw_path_test {

using pathtest::U;

// Drives for the volume names: C: "SYSTEM", D: "data", N: the share \\srv\images, B: "FLOPPY"
// (never mapped by name). The folders need not exist for text work.
class ZTWPathText : public ::testing::Test {
protected:
    // Each entry is a drive letter, its folder and, after the bar, an optional volume name. E: has
    // no name on purpose: an empty name in a text or lookup must not match it.
    void SetUp() override {
        psys::SetSettingOverride("DRIVES", "C:=/|SYSTEM;D:=/srv/data|data;N:=/mnt/img|\\\\srv\\images;"
                                           "B:=/floppy|FLOPPY;E:=/mnt/e");
    }
    // Without this the drive list would still be in force for tests that run later in the same
    // process.
    void TearDown() override { psys::ClearSettingOverride("DRIVES"); }
};

// Flattens a path for comparison. The 1 asks for part names with their extension, so "page.pdf" is
// not cut to "page". A drive counts as part 0, and a step up appears as ":" rather than "..".
std::vector<std::u16string> Parts(const ZTWPath &p) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < p.GetPartCount(); ++i)
        out.push_back(U(p.GetPartText(i, 1)));
    return out;
}

// One text with what reading it must give. The flags are listed apart from the parts because the
// parts alone do not tell them: "C:temp" and "C:\temp" both give C and temp, and only the absolute
// flag differs.
struct ParseCase {
    int32_t type;
    std::u16string text;
    // Expected both from GetError after construction and as the return value of SetPath. 0 means
    // the text was accepted.
    int32_t rc;
    // True does not promise a one-letter first part: the slash form keeps "DATA" as written, while
    // the Windows form turns the same name into D.
    bool volume;
    bool absolute;
    std::vector<std::u16string> parts;
};

// In the Windows form "a\.\b\..\c" becomes a, b, ":", c: the single point is dropped and the step
// up is kept as a part of its own, not resolved against b. The colon and internal forms keep "."
// and ".." as ordinary names, since there an empty part between colons, or a literal "..", has
// another meaning than in Windows text.
TEST_F(ZTWPathText, ParsesEveryForm) {
    // The two lengths stand on either side of the limit: 255 characters pass and 256 are refused
    // in the Windows and slash forms, while the colon form accepts 256.
    const std::u16string long255(255, u'x');
    const std::u16string long256(256, u'x');
    // A refused text leaves an empty path with neither volume nor root.
    const ParseCase cases[] = {
        // Windows
        {3, u"C:\\Jobs\\page.pdf", 0, true, true, {u"C", u"Jobs", u"page.pdf"}},
        {3, u"c:temp", 0, true, false, {u"C", u"temp"}},
        {3, u"C:", 0, true, false, {u"C"}},
        {3, u"1:\\x", ZTErr::FILE_INVALID, false, false, {}},
        {3, u"a\\.\\b\\..\\c", 0, false, false, {u"a", u"b", u":", u"c"}},
        {3, u"a/b\\c", 0, false, false, {u"a", u"b", u"c"}},
        {3, u"\\Jobs\\\\x\\", 0, false, true, {u"Jobs", u"x"}},
        {3, u"/a", 0, false, false, {u"a"}},
        {3, u"\\\\DATA\\x", 0, true, true, {u"D", u"x"}},
        {3, u"\\\\Images\\x", 0, true, true, {u"N", u"x"}},
        {3, u"\\\\NOSUCH\\x", ZTErr::FILE_INVALID, false, false, {}},
        {3, u"\\\\\\x", ZTErr::FILE_INVALID, false, false, {}}, // no name: no drive, not even E:
        {3, u"\\\\floppy\\x", ZTErr::FILE_INVALID, false, false, {}},
        {3, u"", 0, false, false, {}},
        {3, u"a\\" + long255, 0, false, false, {u"a", long255}},
        {3, u"a\\" + long256, ZTErr::FILE_INVALID, false, false, {}},
        {3, u"x\\a*b?", 0, false, false, {u"x", u"a*b?"}}, // left to the file system
        // DOS 8.3
        {1, u"C:\\README", 0, true, true, {u"C", u"README"}},
        {1, u"C:\\README.TXT", 0, true, true, {u"C", u"README.TXT"}},
        {1, u"C:\\A.B.TXT", 0, true, true, {u"C", u"A.B.TXT"}},
        {1, u"C:\\LONGNAME1.TXT", ZTErr::FILE_INVALID, false, false, {}},
        {1, u"C:\\LONGNAME9", ZTErr::FILE_INVALID, false, false, {}},
        {1, u"C:\\A.TX", ZTErr::FILE_INVALID, false, false, {}},
        {1, u"C:\\A:B", ZTErr::FILE_INVALID, false, false, {}},
        {1, u"DIR\\..\\X", 0, false, false, {u"DIR", u":", u"X"}},
        {1, u"\\\\DATA\\X", 0, false, true, {u"DATA", u"X"}}, // no double-backslash form
        // colon
        {2, u":a::b", 0, false, false, {u"a", u":", u"b"}},
        {2, u":a:", 0, false, false, {u"a"}},
        {2, u"data:x:..:.", 0, true, true, {u"D", u"x", u"..", u"."}},
        {2, u"Vol:a", ZTErr::FILE_INVALID, false, false, {}},
        {2, u"", 0, false, false, {}},
        {2, u":" + long256, 0, false, false, {long256}},
        // slash
        {4, u"/Volumes/DATA/x", 0, true, true, {u"DATA", u"x"}},
        {4, u"/tmp/x", 0, false, true, {u"tmp", u"x"}},
        {4, u"Volumes/DATA", 0, false, false, {u"Volumes", u"DATA"}},
        {4, u"/Volumes", 0, false, true, {u"Volumes"}},
        {4, u"/Volumes/../x", 0, false, true, {u"Volumes", u":", u"x"}},
        {4, u"/a/./b/../c", 0, false, true, {u"a", u"b", u":", u"c"}},
        {4, u":a:b", 0, false, false, {u"a", u"b"}}, // looks like colon text
        {4, u"/" + long256, ZTErr::FILE_INVALID, false, false, {}},
        // internal
        {0, u"\\\\DATA\\a\\", 0, true, true, {u"D", u"a"}},
        {0, u"//a\\b", 0, false, false, {u"a"}},
        {0, u"//a\\b\\c", 0, false, false, {u"a", u"b"}},
        {0, u"/\\.\\..\\", 0, false, true, {u".", u".."}},
        {0, u"\\\\NOSUCH\\a\\", ZTErr::FILE_NOSVOL, true, true, {}},
        {0, u"//a\\\\b\\", ZTErr::FILE_INVALID, false, false, {}},
        {0, u"x", ZTErr::FILE_INVALID, false, false, {}},
        {0, u"ab\\", ZTErr::FILE_INVALID, false, false, {}},
        {7, u"//a\\", 0, false, false, {u"a"}}, // unknown types read the internal form
    };
    for (const ParseCase &c : cases) {
        // Copying UTF-16 units into a narrow string works here because the texts in this table are
        // plain ASCII.
        const std::string label = std::to_string(c.type) + " " + std::string(c.text.begin(), c.text.end());
        ZTWPath p(c.text.c_str(), c.type);
        EXPECT_EQ(p.GetError(), c.rc) << label;
        // The type stays as given even when the text is refused, and even for 7, which is read as
        // the internal form but not turned into 0.
        EXPECT_EQ(p.GetPathType(), c.type) << label;
        EXPECT_EQ(p.HasVolume(), c.volume) << label;
        EXPECT_EQ(p.IsAbsolute(), c.absolute) << label;
        EXPECT_EQ(Parts(p), c.parts) << label;
        // The same text goes through SetPath on a default path, so that the constructor and the
        // setter cannot drift apart in their error codes.
        ZTWPath q;
        EXPECT_EQ(q.SetPath(c.text.c_str(), c.type), c.rc) << label;
    }
}

// A part the parser refuses leaves no path behind, also when the text named folders before it:
// what was read so far is another place (the folder that would hold the file), and a caller that
// goes on with it writes over that folder. Read again, a valid text gives a whole path.
TEST_F(ZTWPathText, ARefusedPartLeavesNoPathOfTheFoldersBeforeIt) {
    // C: is the root here: the folders before the refused part exist.
    const std::u16string folder = u"C:\\tmp";
    // The bad part sits last, in the middle or behind a short folder name. A parser that stores
    // parts as it reads them would have "tmp" in hand when it meets the bad one, and must drop it
    // again.
    const struct {
        const char *what;
        int32_t type;
        std::u16string text;
    } cases[] = {
        {"a file name of 300 characters", 3, folder + u"\\" + std::u16string(300, u'n') + u".pdf"},
        {"a folder part of 10,000 characters", 3, folder + u"\\" + std::u16string(10000, u'f') + u"\\x.pdf"},
        {"slash form", 4, u"/tmp/" + std::u16string(256, u'n')},
        {"DOS form", 1, u"C:\\TMP\\TOOLONGNAME"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The checks below cover parts, both flags, the written text and the lookup on disk,
        // because a leftover in just one of them would still make the path look usable.
        ZTWPath p(c.text.c_str(), c.type);
        EXPECT_EQ(p.GetError(), ZTErr::FILE_INVALID);
        EXPECT_EQ(p.GetPartCount(), 0);
        EXPECT_FALSE(p.HasVolume());
        EXPECT_FALSE(p.IsAbsolute());
        EXPECT_EQ(U(p.GetPathText(3)), u"");
        EXPECT_FALSE(p.Exists()) << "the folder before the refused part is not this path";

        // Starts from a good path to show that a refused text does not leave the old one in place.
        // The same object then accepts a valid text, so the error is not sticky.
        ZTWPath q(u"C:\\keep\\this.pdf", 3);
        EXPECT_EQ(q.SetPath(c.text.c_str(), c.type), ZTErr::FILE_INVALID);
        EXPECT_EQ(q.GetPartCount(), 0) << "the earlier path goes too";
        EXPECT_EQ(q.SetPath(u"C:\\keep\\this.pdf", 3), 0);
        EXPECT_EQ(U(q.GetPathText(3)), u"C:\\keep\\this.pdf");
    }
}

// Shows what each form can express. The relative "c:temp" stays "C:temp" in the DOS form but comes
// out as "C:\temp" in the Windows form, so that form loses the difference between relative and
// absolute when a folder follows the drive.
TEST_F(ZTWPathText, WritesEveryForm) {
    const struct {
        int32_t type;
        const char16_t *text;
        // The position in this array is the type number passed to GetPathText. In the internal
        // text the first character is a backslash if there is a volume and the second is one if
        // the path is absolute, otherwise a slash: "\/SYSTEM\temp\" has a volume and is relative,
        // "/\Jobs\" is absolute without a volume. A backslash closes each part, and the volume is
        // written by name, not by letter.
        const char16_t *forms[5]; // internal, DOS, colon, Windows, slash
    } cases[] = {
        {3,
         u"C:\\Jobs\\page.pdf",
         {u"\\\\SYSTEM\\Jobs\\page.pdf\\", u"C:\\Jobs\\page.pdf", u"C:Jobs:page.pdf", u"C:\\Jobs\\page.pdf",
          u"/Volumes/C/Jobs/page.pdf"}},
        {3, u"c:temp", {u"\\/SYSTEM\\temp\\", u"C:temp", u"C:temp", u"C:\\temp", u"Volumes/C/temp"}},
        {3, u"C:\\", {u"\\\\SYSTEM\\", u"C:\\", u"C", u"C:\\", u"/Volumes/C"}},
        {3, u"C:", {u"\\/SYSTEM\\", u"C:", u"C", u"C:", u"Volumes/C"}},
        {3, u"a\\.\\b\\..\\c", {u"//a\\b\\..\\c\\", u"a\\b\\..\\c", u":a:b::c", u"a\\b\\..\\c", u"a/b/../c"}},
        {3, u"\\Jobs", {u"/\\Jobs\\", u"\\Jobs", u":Jobs", u"\\Jobs", u"/Jobs"}},
        {3, u"\\\\images\\x", {u"\\\\images\\x\\", u"N:\\x", u"N:x", u"N:\\x", u"/Volumes/N/x"}},
        {0, u"\\\\DATA\\a\\", {u"\\\\data\\a\\", u"D:\\a", u"D:a", u"D:\\a", u"/Volumes/D/a"}},
        {3, u"", {u"//", u"", u"", u"", u""}},
    };
    for (const auto &c : cases) {
        const ZTWPath p(c.text, c.type);
        // Stops the test here, since the written forms of a refused path would only add misleading
        // failures.
        ASSERT_EQ(p.GetError(), 0);
        for (int32_t type = 0; type <= 4; ++type)
            EXPECT_EQ(U(p.GetPathText(type)), c.forms[type]) << "form " << type;
        EXPECT_EQ(U(p.GetPathText(9)), c.forms[0]) << "other types write the internal form";
    }
}

// The limit of a name is the file system's, in bytes of its encoding: a name of four-byte
// characters reaches it with a quarter of the characters, and half the UTF-16 units.
TEST_F(ZTWPathText, ANameIsLimitedByItsBytesOnTheFileSystem) {
    // 63 characters of four UTF-8 bytes make 252 bytes in 126 UTF-16 units. With ".ps" the name
    // has 255 bytes and passes, with ".pdf" it has 256 and is refused, though it is only 130 units
    // long. A limit counted in units would accept both.
    std::u16string grin;
    for (int i = 0; i < 63; ++i)
        grin += u"\U0001F600";
    // With the four characters of ".pdf" this gives exactly 255 bytes, and one more letter goes
    // over the limit.
    const std::u16string ascii251(251, u'n');
    const struct {
        int32_t type;
        std::u16string text;
        int32_t rc;
    } cases[] = {
        {3, u"C:\\tmp\\" + ascii251 + u".pdf", 0},                    // 255 bytes
        {3, u"C:\\tmp\\" + ascii251 + u"n.pdf", ZTErr::FILE_INVALID}, // 256 bytes
        {3, u"C:\\tmp\\" + grin + u".pdf", ZTErr::FILE_INVALID},      // 130 units, 256 bytes
        {3, u"C:\\tmp\\" + grin + u".ps", 0},                         // 255 bytes
        {3, u"C:\\tmp\\" + std::u16string(127, u'\u00e9') + u"x", 0}, // 255 bytes of two-byte letters
        {3, u"C:\\tmp\\" + std::u16string(128, u'\u00e9'), ZTErr::FILE_INVALID},
        {4, u"/tmp/" + grin + u".pdf", ZTErr::FILE_INVALID},
        {4, u"/tmp/" + grin + u".ps", 0},
        {2, u":tmp:" + grin + u".pdf", 0}, // the colon form has no limit
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.text.size()) + " units");
        const ZTWPath p(c.text.c_str(), c.type);
        EXPECT_EQ(p.GetError(), c.rc);
        // An error and an empty path must go together: a refused text has no parts, and an
        // accepted one here has at least one.
        EXPECT_EQ(p.GetPartCount() == 0, c.rc != 0);
    }
}

// A read path written out and read again gives the same text, and the same parts: a first name
// with a colon second stays a name and never turns into a drive on the next reading.
TEST_F(ZTWPathText, WrittenTextReadsBackToTheSameText) {
    // The Windows column shows when ".\" is put in front. The text ".\d:\" is read as the single
    // name "d:", and writing that bare would read back as drive D. "\d:" and "a\d:" need no such
    // prefix, because the name does not open the text there.
    const struct {
        int32_t type;
        std::u16string text;
        std::u16string windows;
        std::vector<std::u16string> parts;
    } cases[] = {
        {4, u".\\d:\\", u".\\d:\\", {u".\\d:\\"}}, // one slash-form name
        {3, u".\\d:\\", u".\\d:", {u"d:"}},        {3, u".\\d:x\\y", u".\\d:x\\y", {u"d:x", u"y"}},
        {3, u".\\1:", u".\\1:", {u"1:"}},          {3, u"\\d:", u"\\d:", {u"d:"}},
        {3, u"a\\d:", u"a\\d:", {u"a", u"d:"}},    {3, u"d:", u"D:", {u"D"}},
        {4, u"d:\\", u"d:\\", {u"d:\\"}}, // a part holding a separator is written as it is
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::string(c.text.begin(), c.text.end()));
        const ZTWPath p(c.text.c_str(), c.type);
        ASSERT_EQ(p.GetError(), 0);
        EXPECT_EQ(Parts(p), c.parts);
        EXPECT_EQ(U(p.GetPathText(3)), c.windows);
        // From the first writing on, every form's text is its own fixed point.
        for (int32_t form = 0; form <= 4; ++form) {
            SCOPED_TRACE(form);
            // Reads the path's text in this form with the same form's parser, so that what follows
            // compares like with like.
            ZTWPath once(p.GetPathText(form), form);
            // Not every name is legal in each form. The DOS form, for one, refuses a colon inside
            // a name, so such a text is skipped instead of counted as a failure.
            if (once.GetError() != 0)
                continue;
            const std::u16string first = U(once.GetPathText(form));
            // Writes, reads and writes again: the second text must equal the first, or a path
            // saved and loaded repeatedly would keep changing.
            const ZTWPath twice(first.c_str(), form);
            ASSERT_EQ(twice.GetError(), 0);
            EXPECT_EQ(U(twice.GetPathText(form)), first);
        }
        const ZTWPath back(p.GetPathText(3), 3);
        // Only Windows input is held to the same parts. The slash form takes "d:\" as one name,
        // but read as Windows text the backslash separates and "d:" is a drive, so the parts
        // cannot agree.
        if (c.type == 3) {
            EXPECT_EQ(Parts(back), c.parts);
            EXPECT_EQ(back.IsAbsolute(), p.IsAbsolute());
        }
    }
}

// Each text is written in the form it was read in and then read again. The samples include steps
// up and a volume, which have a different notation from form to form.
TEST_F(ZTWPathText, FormsReadBackToTheSamePath) {
    const struct {
        int32_t type;
        const char16_t *text;
    } cases[] = {
        {3, u"D:\\Jobs\\x\\..\\page.pdf"}, {0, u"\\\\data\\Jobs\\page.pdf\\"}, {2, u":Jobs::page.pdf"},
        {1, u"D:\\JOBS\\PAGE.PDF"},        {4, u"/Jobs/x/../page.pdf"},
    };
    for (const auto &c : cases) {
        const ZTWPath p(c.text, c.type);
        ASSERT_EQ(p.GetError(), 0);
        const ZTWPath back(p.GetPathText(c.type), c.type);
        EXPECT_EQ(back.GetError(), 0);
        // IsEqual looks at the parts and not at the absolute flag, so the two flag checks after it
        // are needed to notice a lost root or volume.
        EXPECT_TRUE(back.IsEqual(p)) << U(p.GetPathText(c.type)).size();
        EXPECT_EQ(back.HasVolume(), p.HasVolume());
        EXPECT_EQ(back.IsAbsolute(), p.IsAbsolute());
    }
}

// Guessing works on the text alone. A colon in second place looks like a drive, so "a:b:c" is
// taken as Windows text while "ab:cd:ef" is colon text. In mixed texts the more frequent separator
// decides in these cases: "a/b:c:d" has two colons against one slash and gives 2, and three
// backslashes against two slashes give 3. Text without a separator, or empty, gives 3.
TEST(ZTWPathGuess, TypeFromTheLookOfTheText) {
    const struct {
        const char16_t *text;
        int32_t flag;
        int32_t type;
    } cases[] = {
        {u"C:\\x", 0, 3}, {u"\\\\s\\x", 0, 3}, {u":a:b", 0, 2}, {u"/a", 0, 4},      {u"ab:cd:ef", 0, 2},
        {u"a:b:c", 0, 3}, {u"a\\b\\c", 0, 3},  {u"a\\b", 0, 3}, {u"a/b/c", 0, 4},   {u"abc", 0, 3},
        {u"", 0, 3},      {u":", 0, 2},        {u"ab:c", 1, 2}, {u"a/b:c:d", 0, 2}, {u"a/b/c\\d\\e\\f", 0, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZTWPath::GuessPathType(c.text, c.flag), c.type) << std::u16string(c.text).size();
    EXPECT_EQ(ZTWPath::GetSeparator(2), u':');
    EXPECT_EQ(ZTWPath::GetSeparator(4), u'/');
    EXPECT_EQ(ZTWPath::GetSeparator(3), u'\\');
    // Types without a separator of their own, even negative ones, fall back to the backslash.
    EXPECT_EQ(ZTWPath::GetSeparator(0), u'\\');
    EXPECT_EQ(ZTWPath::GetSeparator(-5), u'\\');
}

// The last point splits the name: "a.b.c" gives "a.b" and "c". A trailing point gives an empty
// extension and is left out of the short name, so "dot." becomes "dot". The point itself is never
// part of the extension.
TEST(ZTWPathParts, NamesAndExtensions) {
    const struct {
        const char16_t *text;
        // INT_MAX stands for the last part, whatever the length of the path. An index past the end
        // gives empty texts and no failure, as does the last part of an empty path.
        int32_t index;
        const char16_t *withExt, *withoutExt, *extension;
    } cases[] = {
        {u"x\\page.pdf", INT_MAX, u"page.pdf", u"page", u"pdf"},
        {u"x\\a.b.c", INT_MAX, u"a.b.c", u"a.b", u"c"},
        {u"x\\noext", INT_MAX, u"noext", u"noext", u""},
        {u"x\\dot.", INT_MAX, u"dot.", u"dot", u""},
        {u"x.d\\f", 0, u"x.d", u"x", u"d"},
        {u"", INT_MAX, u"", u"", u""},
        {u"a", 3, u"", u"", u""}, // no such part
    };
    for (const auto &c : cases) {
        const ZTWPath p(c.text, 3);
        EXPECT_EQ(U(p.GetPartText(c.index, 1)), c.withExt);
        EXPECT_EQ(U(p.GetPartText(c.index, 0)), c.withoutExt);
        EXPECT_EQ(U(p.GetExtension(c.index)), c.extension);
    }
    EXPECT_EQ(U(ZTWPath(u"C:\\d\\file.txt", 3).GetName()), u"file.txt");
    EXPECT_EQ(U(ZTFileNameBase(u"a.b.c")), u"a.b");
    EXPECT_EQ(U(ZTFileNameBase(u"abc")), u"abc");
    EXPECT_EQ(U(ZTFileNameExtension(u"a.b.c")), u"c");
    // Differs from GetExtension, which gives an empty text for a name without a point. Callers
    // cannot swap the two without checking for that.
    EXPECT_EQ(U(ZTFileNameExtension(u"abc")), u"abc") << "no point: the whole text";
}

// Runs one edit per case and compares the whole text afterwards, so a change to a neighbouring
// part would show too.
TEST(ZTWPathParts, PartOperations) {
    const struct {
        const char16_t *text;
        // A plain function pointer is enough because the lambdas capture nothing. With 0 as its
        // last argument SetPartText replaces the base name only: "old.txt" set to "new.doc" gives
        // "new.txt", while 1 takes the new name whole. InsertPart trims trailing blanks, adds
        // nothing for a blank name and appends when the index is too large. RemoveParts takes a
        // start and a count, cuts the count at the end of the path and ignores a start beyond it.
        void (*change)(ZTWPath &);
        const char16_t *result;
    } cases[] = {
        {u"x\\old.txt", [](ZTWPath &p) { p.SetPartText(u"new.doc", INT_MAX, 0); }, u"x\\new.txt"},
        {u"x\\old.txt", [](ZTWPath &p) { p.SetPartText(u"new.doc", INT_MAX, 1); }, u"x\\new.doc"},
        {u"x\\old", [](ZTWPath &p) { p.SetPartText(u"new.doc", INT_MAX, 0); }, u"x\\new"},
        {u"x.y\\old", [](ZTWPath &p) { p.SetPartText(u"z", 0, 0); }, u"z.y\\old"},
        {u"a.b.c", [](ZTWPath &p) { p.SetExtension(u"", INT_MAX); }, u"a.b"},
        {u"a", [](ZTWPath &p) { p.SetExtension(u"txt", INT_MAX); }, u"a.txt"},
        {u"a.doc", [](ZTWPath &p) { p.SetExtension(u"pdf"); }, u"a.pdf"},
        {u"a", [](ZTWPath &p) { p.InsertPart(u"name  ", INT_MAX); }, u"a\\name"},
        {u"a", [](ZTWPath &p) { p.InsertPart(u"   ", INT_MAX); }, u"a"},
        {u"a\\c", [](ZTWPath &p) { p.InsertPart(u"b", 1); }, u"a\\b\\c"},
        {u"a", [](ZTWPath &p) { p.InsertPart(u"z", 0); }, u"z\\a"},
        {u"a", [](ZTWPath &p) { p.InsertPart(u"z", 9); }, u"a\\z"},
        {u"C:\\a", [](ZTWPath &p) { p.RemoveParts(0, 1); }, u"\\a"},
        {u"a\\b\\c\\d", [](ZTWPath &p) { p.RemoveParts(1, 2); }, u"a\\d"},
        {u"a\\b\\c", [](ZTWPath &p) { p.RemoveParts(1, 99); }, u"a"},
        {u"a\\b\\c", [](ZTWPath &p) { p.RemoveParts(INT_MAX, 1); }, u"a\\b"},
        {u"a\\b", [](ZTWPath &p) { p.RemoveParts(5, 1); }, u"a\\b"},
        {u"", [](ZTWPath &p) { p.RemoveParts(INT_MAX, 1); }, u""},
        {u"a", [](ZTWPath &p) { p.Append(ZTWPath(u"C:\\b\\c", 3)); }, u"a\\b\\c"},
        {u"a", [](ZTWPath &p) { p.Append(ZTWString(u"..\\b")); }, u"a\\..\\b"},
        {u"a\\b", [](ZTWPath &p) { p.Append(p); }, u"a\\b\\a\\b"},
    };
    for (const auto &c : cases) {
        ZTWPath p(c.text, 3);
        // Appending a path to itself is among the cases: the parts to add must be fixed before the
        // path grows, or the loop would chase its own end. Appending "C:\b\c" leaves out the drive
        // and adds only b and c.
        c.change(p);
        EXPECT_EQ(U(p.GetPathText(3)), c.result);
    }
    // The text alone cannot show whether the volume flag went with the drive, so it is checked
    // here. Removing a later part must leave it set.
    ZTWPath p(u"C:\\a", 3);
    p.RemoveParts(0, 1);
    EXPECT_FALSE(p.HasVolume());
    ZTWPath q(u"C:\\a\\b", 3);
    q.RemoveParts(1, 1);
    EXPECT_TRUE(q.HasVolume()) << "only removing the volume part clears the flag";
}

// The two Append overloads treat errors differently. The text overload sets the error field anew
// on each call, so a good text after a bad one resets it to 0.
TEST(ZTWPathParts, AppendCarriesErrors) {
    ZTWPath p(u"a", 3);
    p.Append(ZTWString(u"1:\\x"));
    EXPECT_EQ(p.GetError(), ZTErr::FILE_INVALID);
    EXPECT_EQ(p.GetPartCount(), 1) << "a refused text adds nothing";
    p.Append(ZTWString(u"b"));
    EXPECT_EQ(p.GetError(), 0) << "appending text overwrites the error";

    // The path overload takes over the error of what is appended, but a good path does not reset
    // an error already there. It can thus be checked once after several appends.
    const ZTWPath bad(u"1:\\x", 3);
    ZTWPath q(u"a", 3);
    q.Append(bad);
    EXPECT_EQ(q.GetError(), ZTErr::FILE_INVALID);
    ZTWPath good(u"b", 3);
    q.Append(good);
    EXPECT_EQ(q.GetError(), ZTErr::FILE_INVALID) << "a path without error keeps this path's error";
}

// For the four parts C, a, b and c, a count n copies the first n - 1: 2 gives "C:\", 4 gives
// "C:\a\b" and 5 gives the whole path. From 6 on, and for 0 or 1, the result is empty. INT_MAX
// leaves out just the last part.
TEST(ZTWPathParts, CopyParentAndAssignment) {
    const ZTWPath p(u"C:\\a\\b\\c", 3);
    const struct {
        int32_t n;
        const char16_t *result;
    } cases[] = {
        {INT_MAX, u"C:\\a\\b"}, {2, u"C:\\"}, {4, u"C:\\a\\b"}, {5, u"C:\\a\\b\\c"}, {6, u""}, {0, u""}, {1, u""},
    };
    for (const auto &c : cases) {
        // Built with type 1 so that the type 3 found afterwards can only come from the source.
        ZTWPath parent(1);
        p.CopyParentTo(parent, c.n);
        EXPECT_EQ(parent.GetPathType(), 3);
        EXPECT_EQ(U(parent.GetPathText(3)), c.result) << c.n;
    }
    ZTWPath self(u"a\\b\\c", 3);
    // CopyParentTo adds to what the target holds and does not empty it first, so a path given as
    // its own target grows by its parent's parts. Pass a fresh or cleared path to get the parent
    // alone.
    self.CopyParentTo(self, INT_MAX);
    EXPECT_EQ(U(self.GetPathText(3)), u"a\\b\\c\\a\\b");

    const ZTWPath bad(u"1:\\x", 3);
    // A copy of a refused path is refused as well. If the copy lost the error, it would pass for a
    // valid empty path.
    ZTWPath copy(bad);
    EXPECT_EQ(copy.GetError(), ZTErr::FILE_INVALID);
    ZTWPath assigned(0);
    assigned = p;
    EXPECT_EQ(assigned.GetPathType(), 3);
    EXPECT_TRUE(assigned.HasVolume());
    EXPECT_TRUE(assigned.IsAbsolute());
    EXPECT_EQ(U(assigned.GetPathText(3)), u"C:\\a\\b\\c");
    // An assignment that clears the target before copying would lose the parts here. Four must
    // remain.
    testsupport::AssignToItself(assigned);
    EXPECT_EQ(assigned.GetPartCount(), 4);
    assigned.Clear();
    EXPECT_EQ(assigned.GetPartCount(), 0);
    EXPECT_FALSE(assigned.HasVolume());
    EXPECT_EQ(assigned.GetPathType(), 3) << "Clear keeps the type";
}

// The comparison goes part by part and ignores case, also for letters beyond ASCII such as the
// umlaut. "C:\Jobs" equals "C:Jobs" because only the absolute flag differs, but not "\Jobs",
// because the drive is itself a part.
TEST(ZTWPathParts, EqualityIgnoresCaseAndFlags) {
    const struct {
        const char16_t *a;
        const char16_t *b;
        bool equal;
    } cases[] = {
        {u"C:\\Jobs", u"c:\\JOBS", true},           {u"C:\\Jobs", u"\\Jobs", false}, {u"C:\\Jobs", u"C:Jobs", true},
        {u"a\\\u00C4rger", u"A\\\u00E4RGER", true}, {u"a\\b", u"a\\c", false},       {u"", u"", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZTWPath(c.a, 3).IsEqual(ZTWPath(c.b, 3)), c.equal);
}

// Looks up names in both directions. A share is known by its last component, so N: answers to
// "images". E:, which has no name, and Q:, which is not in the list, both give an empty text.
TEST_F(ZTWPathText, VolumeNames) {
    const struct {
        char16_t letter;
        const char16_t *name;
    } names[] = {
        {u'C', u"SYSTEM"}, {u'D', u"data"}, {u'N', u"images"}, {u'E', u""}, {u'Q', u""}, {u'B', u"FLOPPY"},
    };
    for (const auto &c : names)
        EXPECT_EQ(U(ZTWPath::GetDriveName(c.letter)), c.name);

    const struct {
        const char16_t *text;
        // 0 turns a name into its letter and ignores case, 1 turns a letter into its name and uses
        // only the first character, so "n:\x" works like "N". An empty text maps to nothing in
        // either direction.
        int32_t toName;
        const char16_t *result;
    } cases[] = {
        {u"DATA", 0, u"D"},   {u"Images", 0, u"N"}, {u"system", 0, u"C"}, {u"floppy", 0, u""}, // A and B never
        {u"nosuch", 0, u""},  {u"", 0, u""},        {u"D", 1, u"data"},   {u"n:\\x", 1, u"images"},
        {u"N", 1, u"images"}, {u"", 1, u""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(U(ZTWPath::MapVolume(c.text, c.toName)), c.result);
}

} // namespace ztw_path_test
