// The export module's receiver for ordinary documents: made with the module's receivers, switched
// on at login by the central configuration, off at logout.
#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/documents/NonVeskDocumentMsgEventReceiver.h"
#include "modules/export/ModExport.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>

namespace mod_export_foreign_documents_test {

// The lambda in the session data captures nothing, so the fixture's message manager reaches it
// through this pointer: SetUp sets it and TearDown clears it.
IxMsgEventManager *g_messages = nullptr;
IxSessionData MessagesOnly() {
    IxSessionData data;
    data.msgEventManager = [] { return g_messages; };
    return data;
}

class ModExportForeignDocumentsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so this one has to look
        // for it before it builds on the session.
        if (HasFatalFailure())
            return;
        g_messages = &messages;
        app = std::make_unique<modtest::FactoryApp>(factory);
        module = std::make_unique<ModExport>();
        module->SetApp(app.get());
        module->SetDataModelFactory(factory);
    }
    void TearDown() override {
        // The module goes first, while the message manager and the application it was given still
        // exist.
        module.reset();
        g_messages = nullptr;
        EditorSession::TearDown();
    }
    // Searches by dynamic type and returns the first match, or null when no such receiver is
    // registered.
    NonVeskDocumentMsgEventReceiver *Receiver() const {
        for (int32_t i = 0; i < messages.GetCount(); ++i)
            if (auto *found = dynamic_cast<NonVeskDocumentMsgEventReceiver *>(messages.GetAt(i)))
                return found;
        return nullptr;
    }

    IxMsgEventManager messages;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, MessagesOnly};
    std::unique_ptr<modtest::FactoryApp> app;
    std::unique_ptr<ModExport> module;
};

TEST_F(ModExportForeignDocumentsTest, TheReceiverIsMadeAtInitSwitchedOnAtLoginAndOffAtLogout) {
    ASSERT_EQ(module->Init(), 0);
    NonVeskDocumentMsgEventReceiver *receiver = Receiver();
    ASSERT_NE(receiver, nullptr) << "the message manager holds it";
    ASSERT_EQ(module->ReadConfiguration(), 0);
    EXPECT_FALSE(receiver->IsSubscribed(MessageIds::kDocumentAfterSave)) << "off without the switch";

    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', "
        "'DownloadHiResForNonVesk', '1');");
    // The row went straight into the table after the first ReadConfiguration, so the manager is
    // cleared before the second one, which could otherwise be answered from what was read earlier.
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(module->ReadConfiguration(), 0);
    for (const int32_t id : {4, 6, 7})
        EXPECT_TRUE(receiver->IsSubscribed(id)) << id;
    // The same three ids are checked again, so a subscription that Logout leaves behind shows by
    // its number.
    module->Logout();
    for (const int32_t id : {4, 6, 7})
        EXPECT_FALSE(receiver->IsSubscribed(id)) << id;
}

} // namespace mod_export_foreign_documents_test
