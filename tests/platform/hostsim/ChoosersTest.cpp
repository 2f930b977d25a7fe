/*
 * Checks the host's file and folder choosers, which take their answers from a queue the test fills
 * beforehand instead of asking a user. Each dialog shown takes the next answer and leaves a
 * request record of what it was called with, which the tests read back by index. Answers must
 * therefore be queued in the order the dialogs are shown, and be of the matching kind. The
 * installation folder and the items and flavours of a drag are checked here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/support/HostDriver.h"

namespace ChoosersTest {

using hostsim::ChooserAnswer;
using testsupport::HostDriver;

// Makes the dialog object by class id, since the file and folder choosers share one interface and
// differ only in their class.
InterfacePtr<IOpenFileDialog> OpenDialog(ClassID cls) {
    return InterfacePtr<IOpenFileDialog>(
        static_cast<IOpenFileDialog *>(CreateObject(cls, IOpenFileDialog::kDefaultIID)));
}

TEST(Choosers, TheOpenFileDialogsAnswerTheQueuedFiles) {
    HostDriver d;
    d.AnswerOpenFile({"/a/one.txt", "/a/two.txt"});
    d.CancelChooser(ChooserAnswer::kOpenFile);
    // The queue is used in order across both classes: 0xE11 gets the two files, 0xE1B the cancel.
    for (ClassID cls : {ClassID{0xE11}, ClassID{0xE1B}}) {
        auto dialog = OpenDialog(cls);
        ASSERT_TRUE(dialog) << cls;
        std::vector<IDFile> files;
        IDFile start("/a/start.txt");
        if (cls == 0xE11) {
            dialog->AllowMultipleSelection();
            EXPECT_TRUE(dialog->DoDialog(&start, files));
            ASSERT_EQ(files.size(), 2u);
            EXPECT_EQ(files[1].GetPath(), "/a/two.txt");
        } else {
            EXPECT_FALSE(dialog->DoDialog(nullptr, files));
            EXPECT_TRUE(files.empty());
        }
    }
    // A cancelled dialog is recorded as well, so both calls appear. Multiple selection was allowed
    // on the first dialog only.
    ASSERT_EQ(d.ChooserRequests().size(), 2u);
    EXPECT_EQ(d.ChooserRequests()[0].start, "/a/start.txt");
    EXPECT_TRUE(d.ChooserRequests()[0].multiple);
    EXPECT_FALSE(d.ChooserRequests()[1].multiple);
}

TEST(Choosers, TheSaveFileDialogAnswersTheQueuedFileAndRecordsItsValues) {
    HostDriver d;
    d.AnswerSaveFile("/b/out.pdf");
    d.CancelChooser(ChooserAnswer::kSaveFile);
    InterfacePtr<ISaveFileDialog> dialog(
        static_cast<ISaveFileDialog *>(CreateObject(0xE12, ISaveFileDialog::kDefaultIID)));
    ASSERT_TRUE(dialog);
    PMString name(u"out");
    // The three trailing numbers, 0, 1 and 1, are expected back as values[0] to values[2] of the
    // request.
    EXPECT_TRUE(dialog->DoDialog(nullptr, &name, 0, 1, 1));
    EXPECT_EQ(dialog->GetChosenFile().GetPath(), "/b/out.pdf");
    EXPECT_FALSE(dialog->DoDialog(nullptr, nullptr, 0, 1, 1));
    // A cancel also clears the file chosen by the earlier call on the same dialog object.
    EXPECT_TRUE(dialog->GetChosenFile().IsEmpty());
    const hostsim::ChooserRequest &r = d.ChooserRequests().at(0);
    EXPECT_EQ(r.proposedName, u"out");
    EXPECT_EQ(r.values[0], 0);
    EXPECT_EQ(r.values[1], 1);
    EXPECT_EQ(r.values[2], 1);
}

TEST(Choosers, TheFolderDialogAnswersAFolderOrACancel) {
    HostDriver d;
    d.AnswerFolderChooser("/c/\xC3\xA4");
    // An empty path is still an answer and not a cancel: the call returns true and gives one empty
    // file, while the cancel returns false and gives none.
    d.AnswerFolderChooser("");
    d.CancelChooser(ChooserAnswer::kFolder);
    InterfacePtr<IOpenFileDialog> dialog = OpenDialog(0xE1C);
    ASSERT_TRUE(dialog);
    const PMString title("Pick one", PMString::kNoTranslate);
    std::vector<IDFile> folders;
    EXPECT_TRUE(dialog->ShowFolderDialog(nullptr, folders, 0, 0, title));
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].GetPath(), "/c/\xC3\xA4");
    folders.clear();
    EXPECT_TRUE(dialog->ShowFolderDialog(nullptr, folders, 0, 0, title));
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_TRUE(folders[0].IsEmpty()) << "a chosen folder with an empty name";
    folders.clear();
    EXPECT_FALSE(dialog->ShowFolderDialog(nullptr, folders, 0, 0, title));
    EXPECT_TRUE(folders.empty());
    EXPECT_EQ(d.ChooserRequests().at(0).title, u"Pick one");
    EXPECT_EQ(d.ChooserRequests().at(0).kind, ChooserAnswer::kFolder);
    // The file dialogs choose no folder and take no answer for one.
    EXPECT_FALSE(OpenDialog(0xE11)->ShowFolderDialog(nullptr, folders, 0, 0, title));
    // The refused call leaves no request behind, so the count stays at the three folder dialogs
    // above.
    EXPECT_EQ(d.ChooserRequests().size(), 3u);
}

TEST(Choosers, AMissingOrMismatchedAnswerIsAFaultAndCancels) {
    HostDriver d;
    d.ExpectFaults();
    InterfacePtr<IOpenFileDialog> dialog = OpenDialog(0xE1C);
    ASSERT_TRUE(dialog);
    std::vector<IDFile> folders;
    // Nothing is queued yet, so this call raises the first fault. The save-file answer queued next
    // is of the wrong kind and raises the second; both calls return false and add no folder.
    EXPECT_FALSE(dialog->ShowFolderDialog(nullptr, folders, 0, 0, PMString()));
    d.AnswerSaveFile("/x");
    EXPECT_FALSE(dialog->ShowFolderDialog(nullptr, folders, 0, 0, PMString()));
    EXPECT_TRUE(folders.empty());
    auto faults = d.TakeFaults();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("no answer for a folder chooser"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("is for a save-file dialog, not a folder chooser"), std::string::npos) << faults[1];
}

TEST(Choosers, TheInstallationFolderIsTheTestsOrNone) {
    HostDriver d;
    d.SetAppFolder("");
    // The leftover path shows that a failed lookup empties the caller's file instead of leaving it
    // alone.
    IDFile folder("/left/over");
    EXPECT_FALSE(FileUtils::GetAppInstallationFolder(folder));
    EXPECT_TRUE(folder.IsEmpty());
    d.SetAppFolder("/opt/host");
    EXPECT_TRUE(FileUtils::GetAppInstallationFolder(folder));
    EXPECT_EQ(folder.GetPath(), "/opt/host");
}

TEST(Choosers, ADragGivesItemsOfTheFlavoursItTakesAndKeepsItsFlavourList) {
    HostDriver d;
    auto drag = d.NewDrag(0x5851);
    ASSERT_TRUE(drag);
    // A flavour the drag does not take gives a null item, while 0x5850 gives a real one.
    EXPECT_EQ(drag->NewItem(0x5851), nullptr);
    InterfacePtr<IPMUnknown> item(drag->NewItem(0x5850));
    ASSERT_TRUE(item);
    EXPECT_TRUE(drag->AddItem(item.get()));
    EXPECT_EQ(drag->CountItems(), 1);
    IDragFlavorList *flavours = drag->GetFlavorList(1);
    ASSERT_NE(flavours, nullptr);
    flavours->AddFlavor(0x5850, 0);
    // Adding the same flavour again has no effect: the count stays 1, and the entry is found at
    // index 0.
    flavours->AddFlavor(0x5850, 0);
    EXPECT_EQ(flavours->CountFlavors(), 1);
    EXPECT_EQ(flavours->GetFlavor(0), 0x5850);
}

} // namespace ChoosersTest
