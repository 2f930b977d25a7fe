/*
 * Checks that languages are copied from the session's list into a document by a command. A copy
 * adds a language once, can be undone and is saved with the document, while a name the session
 * lacks changes nothing. DocumentList reads the result and CopyLanguage runs the command, so the
 * tests watch the list from outside the command.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/text/HostLanguages.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace HostLanguagesTest {

using testsupport::HostDriver;

// The document's list sits on its root object, the same object that CopyLanguage gives the command
// as its target.
InterfacePtr<ILanguageRoster> DocumentList(IDataBase *db) {
    return InterfacePtr<ILanguageRoster>(
        static_cast<ILanguageRoster *>(db->Instantiate(db->GetRootUID(), ILanguageRoster::kDefaultIID)));
}

// Runs the copy command for the session language of that name; its result.
ErrorCode CopyLanguage(HostDriver &host, IDataBase *db, const char16_t *name) {
    InterfacePtr<ILanguageRoster> session(host.Session(), ILanguageRoster::kDefaultIID);
    // Without a session list or a language of that name the pointer stays empty; this is not an
    // early return.
    InterfacePtr<ILanguageDescription> language(session ? session->QueryLanguage(PMString(name)) : nullptr);
    InterfacePtr<ICommand> copy(CmdUtils::CreateCommand(hostid::kClass_2D08));
    InterfacePtr<ILanguageDescription> data(copy.get(), ILanguageDescription::kDefaultIID);
    // Checked before use, as data is asked from the command itself. kFailure here means that no
    // command was run at all.
    if (!copy || !data)
        return kFailure;
    // An empty language is passed on as it is, so for an unknown name the failure shows in the
    // result of the command.
    data->SetLanguageFrom(language.get());
    copy->SetItemList(UIDList(UIDRef(db, db->GetRootUID())));
    return CmdUtils::ProcessCommand(copy.get());
}

TEST(HostLanguagesTest, SessionLanguagesAreCopiedIntoTheDocumentOnceUndoneAndSaved) {
    HostDriver host;
    testsupport::TempFolder folder("hostlanguages");
    IDataBase *db = host.NewDocument("Languages");
    // The session's list is the one of the application's workspace.
    InterfacePtr<ISessionAppAccess> context(host.Session(), ISessionAppAccess::kDefaultIID);
    ASSERT_TRUE(context);
    InterfacePtr<IPMUnknown> workspace(context->QueryWorkspace());
    ASSERT_TRUE(workspace);
    // Asked from the workspace here, while CopyLanguage asks the session object for the same
    // interface.
    InterfacePtr<ILanguageRoster> session(workspace.get(), ILanguageRoster::kDefaultIID);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->CountLanguages(), 4);
    EXPECT_NE(session->FindLanguage(PMString(u"French")), kInvalidUID);
    // Names are compared with case: "French" is found and "french" is not.
    EXPECT_EQ(session->FindLanguage(PMString(u"french")), kInvalidUID);
    {
        InterfacePtr<ILanguageDescription> german(session->QueryLanguage(PMString(u"German: 2006 Reform")));
        ASSERT_TRUE(german);
        EXPECT_EQ(german->GetLanguageID(), 0x407);
    }
    {
        // The list is held only inside this block, so that no reference to the document's root is
        // left when it is closed below.
        auto list = DocumentList(db);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->CountLanguages(), 0);
        EXPECT_EQ(list->FindLanguage(PMString(u"French")), kInvalidUID);
        ASSERT_EQ(CopyLanguage(host, db, u"French"), kSuccess);
        // The pointer fetched before the copy sees the new entry; it need not be fetched again.
        // The UID belongs to the document, not to the workspace.
        const UID french = list->FindLanguage(PMString(u"French"));
        ASSERT_NE(french, kInvalidUID);
        EXPECT_EQ(db->GetClass(french), hostid::kClass_7F1366);
        // A second copy finds it there and adds nothing.
        ASSERT_EQ(CopyLanguage(host, db, u"French"), kSuccess);
        EXPECT_EQ(list->CountLanguages(), 1);
        InterfacePtr<ILanguageDescription> data(list->QueryLanguage(PMString(u"French")));
        ASSERT_TRUE(data);
        EXPECT_EQ(data->GetLanguageID(), 0x40C);
        // Nothing to copy is a failure and changes nothing.
        EXPECT_NE(CopyLanguage(host, db, u"Klingon"), kSuccess);
        EXPECT_EQ(list->CountLanguages(), 1);
        ASSERT_EQ(CopyLanguage(host, db, u"English: USA"), kSuccess);
        EXPECT_EQ(list->CountLanguages(), 2);
        // Takes back the last copy only: the count goes from 2 to 1 and French stays.
        ASSERT_TRUE(host.Undo(db));
        EXPECT_EQ(list->CountLanguages(), 1);
        EXPECT_EQ(list->FindLanguage(PMString(u"English: USA")), kInvalidUID);
    }
    const std::string path = folder.Local("languages.vdoc");
    ASSERT_TRUE(host.SaveAs(db, path));
    ASSERT_TRUE(host.Close(db));
    std::string error;
    IDataBase *back = host.Open(path, &error);
    ASSERT_TRUE(back) << error;
    auto list = DocumentList(back);
    ASSERT_TRUE(list);
    // One language is saved, French; the undone English entry does not come back with the file.
    EXPECT_EQ(list->CountLanguages(), 1);
    InterfacePtr<ILanguageDescription> data(list->QueryLanguage(PMString(u"French")));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetLanguageID(), 0x40C);
    // Adds directly, without the copy command and without a session language of that name. The
    // list already held counts it at once, from 1 to 2.
    EXPECT_EQ(hostsim::HostLanguages::AddLanguage(back, u"Dutch", 0x413) != kInvalidUID, true);
    EXPECT_EQ(list->CountLanguages(), 2);
}

} // namespace HostLanguagesTest
