// The change-notification receiver on the headless host: before a database document is saved,
// the acknowledged elements of the document behind its document slug are marked as seen; a
// document without one, and other messages, mark nothing; a payload that cannot be read is shown.
#include "app/core/MessageIds.h"
#include "app/core/ModChangeNotification.h"
#include "app/core/ModChgNotMsgEventReceiver.h"
#include "app/core/UIDMessage.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "managers/impl/IElementMgr.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mod_chg_not_msg_event_receiver_test {

using storagetest::StorageHost;

constexpr int32_t kVariant = 17100001;
constexpr int32_t kMarked = 17100101; // seen in 2025 in the demo rows
constexpr int32_t kSavedFile = 610;

// The saved document holds the element; any other holds none.
class DocumentElements : public domaindoubles::Double<IElementMgr> {
public:
    using Double::Double;
    int32_t SelectDocumentElements(const dvfKeyObj &document, ZTObjArr &keys) override {
        keys.Reset(0);
        if (document.dvfkeyi == kSavedFile)
            keys.Add(proKeyObj(kMarked, kVariant));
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
        ASSERT_EQ(acknowledged.Add(proKeyObj(kMarked, kVariant)), 0);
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
    // The element's marks renewed since the demo rows were written.
    size_t Marks() {
        return demosession::QueryRows(
                   m_file, "SELECT crprtsd FROM crp WHERE crptyps = 1 AND crpobjkeyi = " + std::to_string(kMarked) +
                               " AND crpvarkeyi = " + std::to_string(kVariant) + " AND crprtsd > '2025-01-01 10:00:00'")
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
    EXPECT_EQ(Marks(), 1u) << "the mark renewed";
}

// A payload that cannot be read is shown; nothing is marked.
TEST_F(ModChgNotMsgEventReceiverTest, APayloadThatCannotBeReadIsShown) {
    static std::vector<int32_t> s_alerts;
    s_alerts.clear();
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot,
                                                [](const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) {
                                                    s_alerts.push_back(1);
                                                    return 0;
                                                }};
    ZTBuffer empty;
    IxStorageReader reader(&empty);
    EXPECT_EQ(receiver->OnMessage(MessageIds::kDbDocumentBeforeSave, reader), 0);
    EXPECT_EQ(s_alerts.size(), 1u);
    EXPECT_EQ(notes->GetPendingElements().GetCount(), 1);
}

} // namespace mod_chg_not_msg_event_receiver_test
