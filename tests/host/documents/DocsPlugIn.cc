// The test plug-in of the document tests: the framework and host libraries with a small plug-in
// object and one module's document and layout receivers. What the receivers hear is noted in the
// process environment (DOCS_EVENTS), which outlives the plug-in; DOCS_OWN makes the document
// receiver claim every document as its own, DOCS_REFUSE names a receiver question it answers no.
#include <cstdlib>
#include <string>

#include "base/core/misc/ZTHookSlotAccess.h"
#include "base/core/string/ZTUtf8.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostAlerts.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/IxNotifyImpl.h"
#include "host/core/IxPluginImpl.h"
#include "host/document/common/InPendingBoxCopy.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/startup/InLibServiceData.h"
#include "host/ui/registry/InPlugInRegistry.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxDocEventReceiver.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "host/core/InSlugUtils.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxSelectEventReceiver.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "tests/host/TestPlugInBoot.h"
#include "tests/support/ErrorRecorder.h"

namespace {

void Note(const std::string &event) {
    const char *before = std::getenv("DOCS_EVENTS");
    setenv("DOCS_EVENTS", ((before ? before : "") + event + ";").c_str(), 1);
}

// The document's name, so that the notes tell two documents apart.
std::string NameOf(const IxUIDRef &doc) {
    const UIDRef ref = IxUIDRefToUIDRef(doc);
    IDataBase *db = ref.GetDataBase();
    // A handle may name a document that has closed: the host no longer resolves its database.
    if (!db)
        return doc.GetDatabase() ? "closed" : "-";
    InterfacePtr<IOpenDocumentRoster> documents(GetExecutionContextSession(), IOpenDocumentRoster::kDefaultIID);
    bool open = false;
    for (int32_t i = 0; documents && i < documents->GetDocCount(); ++i)
        open = open || documents->GetNthDoc(i) == db;
    if (!open)
        return "closed";
    InterfacePtr<IDocumentState> document(
        static_cast<IDocumentState *>(db->Instantiate(db->GetRootUID(), IDocumentState::kDefaultIID)));
    return document ? document->GetName().GetUTF8String() : "?";
}

std::string Items(const IxUIDRefList &items) {
    return std::to_string(items.GetCount());
}

class DocsReceiver : public IxDocEventReceiver {
public:
    DocsReceiver() : IxDocEventReceiver(0) {}
    void OnNewDoc(const IxUIDRef &doc) override { Note("OnNewDoc " + NameOf(doc)); }
    void OnOpenDoc(const IxUIDRef &doc) override {
        Note("OnOpenDoc " + NameOf(doc));
        if (InDocUtils::IsDocRecovered(doc))
            Note("Recovered " + NameOf(doc));
    }
    int32_t MaySaveDoc(const IxUIDRef &doc) override { return Ask("MaySaveDoc", doc); }
    void OnBeforeSaveDoc(const IxUIDRef &doc) override { Note("OnBeforeSaveDoc " + NameOf(doc)); }
    void OnSaveDoc(const IxUIDRef &doc) override { Note("OnSaveDoc " + NameOf(doc)); }
    void OnBeforeSaveDocAs(const IxUIDRef &doc) override { Note("OnBeforeSaveDocAs " + NameOf(doc)); }
    void OnSaveDocAs(const IxUIDRef &doc) override { Note("OnSaveDocAs " + NameOf(doc)); }
    int32_t MayCloseDoc(const IxUIDRef &doc) override { return Ask("MayCloseDoc", doc); }
    void OnBeforeCloseDoc(const IxUIDRef &doc) override { Note("OnBeforeCloseDoc " + NameOf(doc)); }
    void OnCloseDoc(const IxUIDRef &) override { Note("OnCloseDoc"); }
    int32_t IsOwnDoc(const IxUIDRef &) override { return std::getenv("DOCS_OWN") ? 1 : 0; }
    int32_t IsOwnDocOnClose(const IxUIDRef &) override { return 0; }

private:
    int32_t Ask(const std::string &question, const IxUIDRef &) {
        const char *refused = std::getenv("DOCS_REFUSE");
        return refused && question == refused ? 0 : 1;
    }
};

class DocsLayout : public IxLayoutEventReceiver {
public:
    void OnPutIntoDoc(const IxUIDRef &doc, const IxUIDRefList &items) override {
        Note("OnPutIntoDoc " + NameOf(doc) + " " + Items(items));
    }
    void OnDeleteFromDoc(const IxUIDRef &doc, const IxUIDRefList &items) override {
        Note("OnDeleteFromDoc " + NameOf(doc) + " " + Items(items));
    }
    void OnBoxCopy(const IxUIDRefList &sources, const IxUIDRef &doc, const IxUIDRefList &copies, int32_t) override {
        Note("OnBoxCopy " + NameOf(doc) + " " + Items(sources) + " " + Items(copies));
    }
    void OnBoxCopyIntoContainer(const IxUIDRef &doc, const IxUIDRef &, const IxUIDRefList &items,
                                const IxUIDRefList &) override {
        Note("OnBoxCopyIntoContainer " + NameOf(doc) + " " + Items(items));
    }
    void OnDeleteImageItems(const IxUIDRef &doc, const IxUIDRefList &items) override {
        Note("OnDeleteImageItems " + NameOf(doc) + " " + Items(items));
    }
    void OnItemsJoined(const IxUIDRef &doc, const IxUIDRefList &items) override {
        Note("OnItemsJoined " + NameOf(doc) + " " + Items(items));
    }
    void OnImagePlaced(const IxUIDRef &doc, const IxUIDRef &frame, const IxUIDRef &image,
                       const ZTWString &path) override {
        const ZTString utf8 = ZTWStringToUTF8(path);
        Note("OnImagePlaced " + NameOf(doc) + " " + std::to_string(IxUIDRefToUIDRef(frame).GetUID()) + " " +
             (image.IsNull() ? std::string("-") : std::to_string(IxUIDRefToUIDRef(image).GetUID())) + " " +
             (path.IsEmpty() ? std::string("-") : std::string(utf8.GetText())));
    }
    void OnPagesChanged(const IxUIDRef &doc, int32_t first, int32_t second) override {
        Note("OnPagesChanged " + NameOf(doc) + " " + std::to_string(first) + " " + std::to_string(second));
    }
};

class DocsSelect : public IxSelectEventReceiver {
public:
    void OnFrontDocChanged(const IxUIDRef &previous, const IxUIDRef &current) override {
        Note("OnFrontDocChanged " + NameOf(previous) + " " + NameOf(current));
    }
    void OnSelectionChanged(const IxUIDRefList &items) override { Note("OnSelectionChanged " + Items(items)); }
    void OnTextSelectionChanged(const IxUIDRef &frame, const IxUIDRef &story, int32_t start, int32_t end,
                                int32_t length) override {
        Note("OnTextSelectionChanged " + NameOf(frame) + " " + (story.GetDatabase() ? "story" : "-") + " " +
             std::to_string(start) + " " + std::to_string(end) + " " + std::to_string(length));
    }
};

class DocsPlugin : public IxPlugin {
public:
    DocsPlugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}
    int32_t Startup() override {
        // The session's managers own the receivers from here on.
        new DocsReceiver();
        new DocsLayout();
        new DocsSelect();
        return 0;
    }
};

// A module's record on page items: one 32-bit value; 0 is the default, which a write removes.
class DocsSlug : public IxStorageData {
public:
    static constexpr int32_t kType = 20;
    DocsSlug() : IxStorageData(kType) {}
    bool IsDefault() const override { return value == 0; }
    int32_t ReadMembers(IxReader &reader) override { return reader.ReadInt(value); }
    int32_t WriteMembers(IxWriter &writer) override { return writer.WriteInt(value); }
    int32_t value = 0;
};

TestPlugInBoot<DocsPlugin> gBoot;

} // namespace

// What the tests ask the plug-in while it is loaded.
extern "C" {

// The process-wide box-copy-pending flag.
int32_t DocsTestBoxCopyPending() {
    return InPendingBoxCopy::Get();
}

void DocsTestSetBoxCopyPending(int32_t pending) {
    InPendingBoxCopy::Set(pending);
}

// Writes the module's record with the value on the item through the slug commands (0 removes it);
// the command path's code.
int32_t DocsTestWriteSlug(IDataBase *db, UID item, int32_t value) {
    DocsSlug slug;
    slug.value = value;
    return InSlugUtils::WriteSlug(UIDRefToIxUIDRef(UIDRef(db, item)), slug);
}

// The session's text-limit ignore flag, as the plug-in's own text changes set it; the flag read back.
int32_t DocsTestSetTextLimitIgnored(int32_t ignored) {
    InLimitUtils::IgnoreTextLimit::SetIgnore(ignored);
    return InLimitUtils::IgnoreTextLimit::GetIgnore();
}

// The value of the module's record on the item, -1 when it has none.
int32_t DocsTestReadSlug(IDataBase *db, UID item) {
    DocsSlug slug;
    return InSlugUtils::ReadSlug(UIDRefToIxUIDRef(UIDRef(db, item)), slug) ? slug.value : -1;
}
}
