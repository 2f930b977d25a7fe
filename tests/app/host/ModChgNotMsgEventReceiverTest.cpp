// The change-notification receiver on the headless host: before a database document is saved,
// the acknowledged elements of the document behind its document slug are marked as seen; a
// document without one, and other messages, mark nothing.
#include "app/core/MessageIds.h"
#include "app/core/ModChangeNotification.h"
#include "app/core/ModChgNotMsgEventReceiver.h"
#include "app/core/UIDMessage.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxStorageReader.h"
#include "managers/impl/IElementMgr.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>

namespace mod_chg_not_msg_event_receiver_test {

using storagetest::StorageHost;

constexpr int32_t kVariant = 17100001;
constexpr int32_t kUnmarked = 17100102; // no seen mark in the demo rows
constexpr int32_t kSavedFile = 610;

// The saved document holds the element; any other holds none.
class DocumentElements : public domaindoubles::Double<IElementMgr> {
public:
    using Double::Double;
    int32_t SelectDocumentElements(const dvfKeyObj &document, ZTObjArr &keys) override {
        keys.Reset(0);
        if (document.dvfkeyi == kSavedFile)
            keys.Add(proKeyObj(kUnmarked, kVariant));
        return 0;
    }
};

class ModChgNotMsgEventReceiverTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(
            domaindoubles::ReplaceManager(factory, IElementMgr::kInterfaceId, new DocumentElements(ObjectModel())), 0);
        notes = std::make_unique<ModChangeNotification>(factory);
        receiver = std::make_unique<ModChgNotMsgEventReceiver>(notes.get());
        doc = host.driver.NewDocument("saved");
        ASSERT_NE(doc, nullptr);
        ZTObjArr acknowledged;
        ASSERT_EQ(acknowledged.Add(proKeyObj(kUnmarked, kVariant)), 0);
        ASSERT_EQ(notes->AcknowledgeChanges(acknowledged), 0);
    }
    void TearDown() override {
        receiver.reset();
        notes.reset();
        EditorSession::TearDown();
    }
    IxUIDRef Doc() const { return StorageHost::Handle(doc, doc->GetRootUID()); }
    void Deliver(int32_t id) {
        UIDMessage message(id, Doc());
        ASSERT_EQ(message.Write(), 0);
        IxStorageReader reader(&message.GetBuffer());
        EXPECT_EQ(receiver->OnMessage(id, reader), 0);
    }
    size_t Marks() {
        return demosession::QueryRows(
                   m_file, "SELECT crprtsd FROM crp WHERE crptyps = 1 AND crpobjkeyi = " + std::to_string(kUnmarked) +
                               " AND crpvarkeyi = " + std::to_string(kVariant))
            .size();
    }

    StorageHost host;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    std::unique_ptr<ModChangeNotification> notes;
    std::unique_ptr<ModChgNotMsgEventReceiver> receiver;
    IDataBase *doc = nullptr;
};

TEST_F(ModChgNotMsgEventReceiverTest, TheSaveOfTheDocumentBehindItsSlugMarksItsAcknowledgedElements) {
    // No document slug yet: nothing to mark.
    Deliver(MessageIds::kDbDocumentBeforeSave);
    EXPECT_EQ(notes->GetPendingElements().GetCount(), 1);

    DokSlug slug(18900400, 18900500, kSavedFile, 18900200, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    // Another message does not save.
    Deliver(1003);
    EXPECT_EQ(Marks(), 0u);

    Deliver(MessageIds::kDbDocumentBeforeSave);
    EXPECT_EQ(notes->GetPendingElements().GetCount(), 0);
    EXPECT_EQ(Marks(), 1u) << "the missing mark inserted";
}

} // namespace mod_chg_not_msg_event_receiver_test
