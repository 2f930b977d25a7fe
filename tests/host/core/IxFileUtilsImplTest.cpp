/*
 * Checks the file and folder choosers, the application folder and the conversion of texts between
 * host and framework. The choosers are driven without a user: a test queues an answer, makes the
 * call, then looks at the result code, at the path and at the request the host received. The
 * answer has to be queued before the call that uses it. A path is changed only by a successful
 * choice, so several tests keep using one path to show that a failure leaves it alone.
 */
#include "host/core/IxFileUtilsImpl.h"

#include "host/core/InTextUtils.h"
#include "tests/host/ui/dialogs/DialogHost.h"

#include <gtest/gtest.h>

namespace ix_file_utils_impl_test {

using hostsim::ChooserAnswer;

// Each UTF-16 unit is cut down to one char, which is right only for plain ASCII paths like the
// ones used here.
std::string Text(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(3);
    return std::string(text.GetText(), text.GetText() + text.GetLength());
}

class IxFileUtilsImplTest : public ::testing::Test {
protected:
    // Answers wait in a queue on the host, one for each chooser call, and have to be of the kind
    // of dialog that the call opens.
    void Answer(ChooserAnswer::Kind kind, bool ok, std::vector<std::string> files) {
        hostsim::HostUI::Get().QueueChooserAnswer(ChooserAnswer{kind, ok, std::move(files)});
    }
    // Needs at least one earlier chooser call, since back() on an empty list is undefined.
    const hostsim::ChooserRequest &LastRequest() { return hostsim::HostUI::Get().GetChooserRequests().back(); }

    dialoghost::DialogHost host;
    // The value a failing call must leave in place; a test that sees it again knows that nothing
    // was written.
    ZTWPath path{ZTWString(u"C:\\data\\start.txt"), 3};
};

TEST_F(IxFileUtilsImplTest, TheFolderChooserSetsThePathFromTheChoice) {
    Answer(ChooserAnswer::kFolder, true, {"/tmp/chosen"});
    EXPECT_EQ(IxFileUtilsImpl::SelectFolder(path), 0);
    // The host's folder dialog is given no starting folder.
    EXPECT_EQ(LastRequest().start, "");
    EXPECT_EQ(LastRequest().title, u"Choose a Folder");
    // The host's path "/tmp/chosen" comes back in the framework's form, with a drive and
    // backslashes.
    EXPECT_EQ(Text(path), "C:\\tmp\\chosen");
    Answer(ChooserAnswer::kFolder, false, {});
    // A cancelled dialog gives 0x70001, while a confirmed one with an empty path gives 0x70016
    // below; the path survives both.
    EXPECT_EQ(IxFileUtilsImpl::SelectFolder(path), 0x70001);
    Answer(ChooserAnswer::kFolder, true, {""});
    EXPECT_EQ(IxFileUtilsImpl::SelectFolder(path), 0x70016);
    EXPECT_EQ(Text(path), "C:\\tmp\\chosen");
}

TEST_F(IxFileUtilsImplTest, OpeningTakesExactlyOneChosenFile) {
    Answer(ChooserAnswer::kOpenFile, true, {"/tmp/a.txt", "/tmp/b.txt"});
    // Two files count as no choice: the code is the one for a cancelled dialog, and neither file
    // is taken.
    EXPECT_EQ(IxFileUtilsImpl::ChooseFileToOpen(path, 1), 0x70001);
    EXPECT_TRUE(LastRequest().multiple);
    EXPECT_EQ(Text(path), "C:\\data\\start.txt");
    // The answer carries a file although the dialog was cancelled; the cancel wins.
    Answer(ChooserAnswer::kOpenFile, false, {"/tmp/a.txt"});
    EXPECT_EQ(IxFileUtilsImpl::ChooseFileToOpen(path, 0), 0x70001);
    EXPECT_FALSE(LastRequest().multiple);
    // The second kind of dialog answers from the same queue.
    Answer(ChooserAnswer::kOpenFile, true, {"/tmp/b.txt"});
    EXPECT_EQ(IxFileUtilsImpl::ChooseFileToOpen(path, 2), 0);
    EXPECT_EQ(Text(path), "C:\\tmp\\b.txt");
}

TEST_F(IxFileUtilsImplTest, SavingProposesTheNameAndSetsTheChosenFile) {
    const ZTWString name(u"out.pdf");
    Answer(ChooserAnswer::kSaveFile, true, {"/tmp/out.pdf"});
    EXPECT_EQ(IxFileUtilsImpl::ChooseFileToSave(path, &name), 0);
    EXPECT_EQ(LastRequest().proposedName, u"out.pdf");
    EXPECT_EQ(LastRequest().values[0], 0);
    EXPECT_EQ(LastRequest().values[1], 1);
    EXPECT_EQ(LastRequest().values[2], 1);
    EXPECT_EQ(Text(path), "C:\\tmp\\out.pdf");
    Answer(ChooserAnswer::kSaveFile, false, {});
    // The proposed name is optional: null is accepted, and the cancel is reported as usual.
    EXPECT_EQ(IxFileUtilsImpl::ChooseFileToSave(path, nullptr), 0x70001);
    EXPECT_EQ(Text(path), "C:\\tmp\\out.pdf");
}

TEST_F(IxFileUtilsImplTest, TheApplicationFolderIsEmptyWhenTheHostReportsNone) {
    hostsim::HostUI::Get().SetAppFolder("");
    EXPECT_EQ(IxFileUtilsImpl::GetAppFolder(path), 0);
    // Success with an empty path: the earlier start path is cleared, so callers have to look at
    // the path and not only at the result.
    EXPECT_EQ(path.GetPartCount(), 0);
    hostsim::HostUI::Get().SetAppFolder("/opt/host");
    EXPECT_EQ(IxFileUtilsImpl::GetAppFolder(path), 0);
    EXPECT_EQ(Text(path), "C:\\opt\\host");
}

TEST(InTextUtilsTest, StylePathsEscapeAndUnescape) {
    struct Case {
        const char16_t *host;
        const char16_t *escaped;
    };
    const Case cases[] = {
        {u"G\uE00BS", u"G\\S"},     {u"A\\B", u"A\\\\B"},
        {u"\\\uE00Bx", u"\\\\\\x"}, // a literal backslash before a separator
        {u"plain", u"plain"},       {u"", u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // The separator U+E00B becomes one backslash and a literal backslash becomes two, so A\B
        // turns into A\\B. Unescaping reads pairs from the left, which makes three backslashes a
        // literal one followed by a separator.
        EXPECT_EQ(InTextUtils::EscapeText(c.host).Compare(c.escaped), 0);
        EXPECT_EQ(InTextUtils::UnescapeText(c.escaped).Compare(c.host), 0);
    }
    // A separator just before a literal backslash does not come back: the escaped form cannot tell.
    EXPECT_EQ(InTextUtils::UnescapeText(InTextUtils::EscapeText(u"\uE00B\\")).Compare(u"\\\uE00B"), 0);
    // A trailing single backslash still separates; three make a literal one and a separator.
    EXPECT_EQ(InTextUtils::UnescapeText(u"G\\").Compare(u"G\uE00B"), 0);
    EXPECT_EQ(InTextUtils::UnescapeText(u"a\\\\\\b").Compare(u"a\\\uE00Bb"), 0);
}

TEST(InTextUtilsTest, TextsConvertUnitForUnit) {
    EXPECT_TRUE(InTextUtils::ToWString(PMString()).IsEmpty());
    EXPECT_TRUE(InTextUtils::ToPMString(ZTWString()).IsEmpty());
    // A surrogate pair and an accented letter: both have to pass through unit by unit, without
    // being joined, replaced or dropped. The 0 only ends the text.
    const char16_t units[] = {u'a', 0xD83D, 0xDE00, u'\u00E9', 0};
    const PMString host = InTextUtils::ToPMString(ZTWString(units));
    EXPECT_EQ(host.GetUTF16(), std::u16string(units));
    EXPECT_TRUE(InTextUtils::ToWString(host).EqualsText(units));
}

} // namespace ix_file_utils_impl_test
