/*
 * Runs the in-window data provider against a real dialog on the simulated host, with hand-written
 * fakes standing in for the drag. The provider is fetched from the open dialog's panel inside a
 * host step, which is queued first and runs during DoModal; a click on 0x602 ends that run.
 * Payloads come from the dialog's GetDragData and land in the plug-in's shared buffer, while the
 * fake drag records which flavours and items the provider asked for and how many references stay
 * behind.
 */
#include "host/ui/dialogs/InWindowDataProvider.h"

#include "host/core/IxPluginImpl.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/storage/IxStorageData.h"
#include "ix/window/IxWindowManager.h"
#include "tests/host/ui/dialogs/DialogHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace in_window_data_provider_test {

constexpr const char kViews[] = "view 20001\n"
                                "dialog 0xAD100 class 0xAD0F0 frame 0 0 200 100\n"
                                "  button 0xAD102 frame 10 10 80 30 text \"Drag me\"\n"
                                "  button 0x602 frame 100 70 180 90 text \"OK\"\n";

// A dialog whose button 0xAD102 starts drags with a record of type 27.
class Dialog : public IxDialog {
public:
    Dialog() : IxDialog(0xAD100, 20001, -1, 0) {}
    // Logs the source before testing it, so refused ids show up in asked too. A write that returns
    // 0 becomes the answer 1; any source but 0xAD102 answers 0 and leaves the writer untouched.
    int32_t GetDragData(int32_t source, IxStorageWriter &data) override {
        asked.push_back(source);
        if (source != 0xAD102)
            return 0;
        IxStorageData record(27);
        return data.Write(record) == 0 ? 1 : 0;
    }
    std::vector<int32_t> asked;
};

// A drag's data as a drag source hands it over; it may refuse the plug-in's flavour.
class FlavorList : public IDragFlavorList {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    void AddFlavor(uint16_t flavorType, int32_t) override { flavors.push_back(flavorType); }
    int32_t CountFlavors() const override { return static_cast<int32_t>(flavors.size()); }
    uint16_t GetFlavor(int32_t index) const override { return flavors.at(static_cast<size_t>(index)); }
    std::vector<uint16_t> flavors;
};

// Counts references without ever deleting itself. The count starts at 0, so what remains after a
// test is exactly what was taken and not given back.
class Item : public IPMUnknown {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override { ++refs; }
    void Release() const override { --refs; }
    mutable int32_t refs = 0;
};

class Drag : public IDragDataObject {
public:
    explicit Drag(bool refuse) : m_refuse(refuse) {}
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    // The request is logged even when it is refused, so a test can tell "asked and got nothing"
    // from "never asked". The same member item is handed out each time and lives only as long as
    // the drag.
    IPMUnknown *NewItem(uint16_t flavorType) override {
        requested.push_back(flavorType);
        if (m_refuse)
            return nullptr;
        // The caller receives a reference of its own and has to release it.
        item.AddRef();
        return &item;
    }
    bool16 AddItem(IPMUnknown *added) override {
        // The drag takes a second reference for itself. In an accepted drag the count goes 1 in
        // NewItem, 2 here, and back to 1 when the provider releases its own.
        added->AddRef();
        ++items;
        return 1;
    }
    IDragFlavorList *GetFlavorList(bool16) override { return &list; }
    int32_t CountItems() const override { return items; }
    void SetItemTag(uint16_t, int64_t value) override { tag = value; }
    int64_t GetItemTag(uint16_t) const override { return tag; }
    int32_t CountFiles() const override { return 0; }
    IDFile GetFile(int32_t) const override { return IDFile(); }

    std::vector<uint16_t> requested;
    int64_t tag = 0;
    Item item;
    FlavorList list;
    int32_t items = 0;

private:
    bool m_refuse;
};

class InWindowDataProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.AddViews(kViews);
        ASSERT_EQ(host.plugin.GetImpl()->Start(), 0);
    }
    void TearDown() override { (void)host.plugin.GetImpl()->Stop(); }

    // Runs the body with the provider of the open dialog's panel, then closes the dialog.
    template <class Body> void WithProvider(Dialog &dialog, Body body) {
        // The step is only queued here and DoModal below runs it, so the captured references to
        // dialog and body are still alive when they are used.
        host.Step([&](IWindow *window) {
            InterfacePtr<IInWindowDataProvider> provider(window->GetDialogPanel(), IInWindowDataProvider::kDefaultIID);
            ASSERT_TRUE(provider);
            body(provider.get());
            dialoghost::Click(window, 0x602);
        });
        EXPECT_EQ(dialog.DoModal(), 0);
    }

    dialoghost::DialogHost host;
};

TEST_F(InWindowDataProviderTest, ThePanelFindsItsWindowByItsWidgetId) {
    Dialog dialog;
    WithProvider(dialog, [&](IInWindowDataProvider *provider) {
        EXPECT_EQ(provider->GetIxWindow(), &dialog);
        EXPECT_EQ(provider->CanStartDrag(0xAD102), 1);
        EXPECT_EQ(provider->CanStartDrag(0x602), 0);
        // Asking leaves the transfer buffer alone.
        EXPECT_TRUE(IxPluginImpl::GetSharedBuffer()->IsEmpty());
    });
    // Both questions reached GetDragData, in order; the 0 for 0x602 is the dialog's own answer,
    // not a shortcut in the provider. GetIxWindow asked for no data.
    EXPECT_EQ(dialog.asked, (std::vector<int32_t>{0xAD102, 0x602}));
}

TEST_F(InWindowDataProviderTest, ADragCarriesThePayloadInTheTransferBufferAndTheFlavour) {
    Dialog dialog;
    Drag drag(false);
    WithProvider(dialog,
                 [&](IInWindowDataProvider *provider) { EXPECT_EQ(provider->WriteDragData(0xAD102, &drag), 1); });
    // Read after the dialog has closed: the payload outlives the run that wrote it.
    EXPECT_EQ(IxStorageReader(IxPluginImpl::GetSharedBuffer()).GetType(), 27);
    EXPECT_EQ(drag.requested, (std::vector<uint16_t>{0x5850}));
    EXPECT_EQ(drag.items, 1);
    EXPECT_EQ(drag.list.flavors, (std::vector<uint16_t>{0x5850}));
    // The drag holds the one reference it took; the provider gave back its own.
    EXPECT_EQ(drag.item.refs, 1);
}

// A drag that gives no item of the flavour still has the window's payload written; the flavour
// is not announced.
TEST_F(InWindowDataProviderTest, ADragThatRefusesTheFlavourGetsThePayloadButNoFlavour) {
    Dialog dialog;
    Drag drag(true);
    WithProvider(dialog, [&](IInWindowDataProvider *provider) {
        EXPECT_EQ(provider->WriteDragData(0xAD102, &drag), 1);
        EXPECT_EQ(IxStorageReader(IxPluginImpl::GetSharedBuffer()).GetType(), 27);
        // With no drag object at all the payload is still written and the answer is still 1. This
        // call cannot add to drag.requested, which is why one entry is expected below.
        EXPECT_EQ(provider->WriteDragData(0xAD102, nullptr), 1);
    });
    EXPECT_EQ(drag.requested, (std::vector<uint16_t>{0x5850}));
    EXPECT_EQ(drag.items, 0);
    EXPECT_TRUE(drag.list.flavors.empty());
}

TEST_F(InWindowDataProviderTest, TheDragCursorStartsAt372AndKeepsWhatWasSet) {
    Dialog dialog;
    WithProvider(dialog, [&](IInWindowDataProvider *provider) {
        const CursorSpec first = provider->GetDragCursor();
        EXPECT_EQ(first.cursorId, 372);
        EXPECT_EQ(first.pluginId, kInvalidPlugin);
        EXPECT_TRUE(first.file.IsEmpty());
        // Each field set here is compared through CursorSpec's equality, so the provider has to
        // hand back the whole record and not just the cursor id.
        CursorSpec other;
        other.cursorId = 370;
        other.pluginId = IxPlugin::PluginId;
        other.file.SetPath("/tmp/cursor");
        other.value2 = 4;
        provider->SetDragCursor(other);
        EXPECT_EQ(provider->GetDragCursor(), other);
    });
}

TEST_F(InWindowDataProviderTest, AWindowThatIsGoneStartsNoDrag) {
    auto *dialog = new Dialog;
    host.Step([&](IWindow *window) {
        InterfacePtr<IInWindowDataProvider> provider(window->GetDialogPanel(), IInWindowDataProvider::kDefaultIID);
        ASSERT_TRUE(provider);
        dialoghost::Click(window, 0x602);
        // The window leaves the session's list; its panel stays until the run ends.
        IxWindowManager::Get()->RemoveWindow(dialog);
        // The provider was fetched while the dialog was still listed, yet it finds nothing now:
        // the window is not fixed at the moment the provider is obtained.
        EXPECT_EQ(provider->GetIxWindow(), nullptr);
        EXPECT_EQ(provider->CanStartDrag(0xAD102), 0);
        // Puts the dialog back on the list before the step returns, so the rest of DoModal and the
        // delete below find it listed again.
        ASSERT_EQ(IxWindowManager::Get()->AddWindow(dialog), 0);
    });
    EXPECT_EQ(dialog->DoModal(), 0);
    delete dialog;
}

} // namespace in_window_data_provider_test
