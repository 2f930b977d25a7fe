/*
 * Runs a document's life: making, opening, saving, reverting and closing it, with signals sent
 * around each step. The static entry points of DocumentLife clear the global error code, check
 * that the document is open, and pass the request to the file handler the document names. The
 * handler does the work through HostDocuments and DocumentFile and reports failure only by setting
 * that error code, which the entry points for saving and reverting turn into their result. New and
 * open need no handler: they register the database first, then send signals and add a window in a
 * fixed order.
 */
#include "platform/hostsim/io/DocumentLife.h"

#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/io/DocumentFile.h"
#include "platform/hostsim/model/documents/DocumentSections.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostSignals.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace hostsim {

namespace {

// An unchecked downcast: every IDataBase passed here must really be a HostDataBase.
HostDataBase *LifeDB(IDataBase *db) {
    return static_cast<HostDataBase *>(db);
}

// The root UID is asked for at each call, so the reference fits the database as it stands now.
// Null gives an empty reference.
UIDRef RefOf(IDataBase *db) {
    return db ? UIDRef(db, db->GetRootUID()) : UIDRef();
}

// Handler methods return void, so this error code is the only way a failure reaches Succeeded()
// and the caller of DocumentLife. Being void itself, it can stand in their return statements.
void LifeFail(const std::string &text) {
    PMString message(text.c_str());
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// The file handler the document names in 0x16C (the standard one when it names none).
InterfacePtr<IDocFileHandler> HandlerOf(IDataBase *document) {
    ClassID cls = hostid::kClass_E19;
    if (InterfacePtr<IClassIdValue> data{
            static_cast<IClassIdValue *>(document->Instantiate(document->GetRootUID(), IClassIdValue::kDefaultIID))}) {
        // A document may carry the interface and still hold kInvalidClass; the standard class then
        // stays chosen.
        if (data->Get() != kInvalidClass)
            cls = data->Get();
    }
    InterfacePtr<IDocFileHandler> handler(
        static_cast<IDocFileHandler *>(CreateObject(cls, IDocFileHandler::kDefaultIID)));
    // A named class that cannot be created, for instance because its plug-in is absent, falls back
    // to the standard handler. The test on cls avoids a second try at the class that has just
    // failed. The result can still be null, so callers test it.
    if (!handler && cls != hostid::kClass_E19)
        handler.reset(static_cast<IDocFileHandler *>(CreateObject(hostid::kClass_E19, IDocFileHandler::kDefaultIID)));
    return handler;
}

// Turns the error text of WriteTo into the global error code, since the handler methods calling it
// have no error parameter.
bool Write(IDataBase *document, const std::string &path) {
    std::string error;
    if (DocumentLife::WriteTo(document, path, error))
        return true;
    LifeFail(error);
    return false;
}

// The host's own file handler: writes and reads the document's file.
class StandardFileHandler final : public CPMUnknown<IDocFileHandler> {
public:
    using CPMUnknown::CPMUnknown;
    // Tells only whether the document is open. Whether it has a file is tested in Save itself.
    bool16 CanSave(const UIDRef &doc) override { return Open(doc) ? 1 : 0; }
    void Save(const UIDRef &doc, int32_t) override {
        IDataBase *db = Open(doc);
        if (!db)
            return LifeFail("no such document");
        const std::string file = HostDocuments::Get().GetFile(db);
        if (file.empty())
            return LifeFail("The document has no file yet; save it under a name first.");
        // Goes out before the write, while its partner kSignal_E11 follows success only. A
        // receiver must not count on the second signal after the first.
        HostSignals::Send(hostid::kSignal_E10, doc);
        if (!Write(db, file))
            return;
        // Cleared only once the file is written: after a failed save the document still counts as
        // modified, and a close with UI still asks about it.
        LifeDB(db)->SetModified(false);
        // Its file is of this release now.
        HostDocuments::Get().SetConverted(db, false);
        HostSignals::Send(hostid::kSignal_E11, doc);
    }
    bool16 CanSaveAs(const UIDRef &doc) override { return Open(doc) ? 1 : 0; }
    void SaveAs(const UIDRef &doc, const IDFile *destination, int32_t, bool16, uint32_t) override {
        IDataBase *db = Open(doc);
        if (!db)
            return LifeFail("no such document");
        // A null or empty destination means the document's present file, so the call then acts as
        // a save in place. Only a document with neither is refused.
        const std::string file =
            destination && !destination->IsEmpty() ? destination->GetPath() : HostDocuments::Get().GetFile(db);
        if (file.empty())
            return LifeFail("Save as needs a file.");
        HostSignals::Send(hostid::kSignal_E12, doc);
        if (!Write(db, file))
            return;
        // The document moves to the new file only after the write succeeded; a failed save leaves
        // it tied to its old one.
        HostDocuments::Get().SetFile(db, file);
        LifeDB(db)->SetModified(false);
        HostDocuments::Get().SetConverted(db, false);
        HostSignals::Send(hostid::kSignal_E13, doc);
    }
    bool16 CanSaveACopy(const UIDRef &doc) override { return Open(doc) ? 1 : 0; }
    void SaveACopy(const UIDRef &doc, const IDFile *destination, int32_t, bool16, uint32_t) override {
        IDataBase *db = Open(doc);
        if (!db || !destination || destination->IsEmpty())
            return LifeFail("Save a copy needs a document and a file.");
        HostSignals::Send(hostid::kSignal_E14, doc);
        // File, modified flag and converted flag are left alone: the document goes on belonging to
        // its own file, with its changes still unsaved there.
        if (Write(db, destination->GetPath()))
            HostSignals::Send(hostid::kSignal_E15, doc);
    }
    bool16 CanRevert(const UIDRef &doc) override {
        IDataBase *db = Open(doc);
        return db && !HostDocuments::Get().GetFile(db).empty() ? 1 : 0;
    }
    void Revert(const UIDRef &doc, int32_t) override {
        IDataBase *db = Open(doc);
        // CanRevert also covers a document that is not open, so db is not null below this point.
        if (!CanRevert(doc))
            return LifeFail("The document has no file to revert to.");
        std::string error;
        // The file is read in full before any signal or replacement, so a missing or damaged file
        // leaves the open document and its changes as they were.
        std::unique_ptr<HostDataBase> read = DocumentFile::Read(HostDocuments::Get().GetFile(db), error);
        if (!read)
            return LifeFail(error);
        HostSignals::Send(hostid::kSignal_E16, doc);
        HostDocuments::Get().Replace(db, std::move(read));
        // The reference is built again from db instead of reusing doc, because the root UID now
        // comes from the database just read.
        HostSignals::Send(hostid::kSignal_E17, RefOf(db));
    }
    bool16 CanClose(const UIDRef &doc) override { return Open(doc) ? 1 : 0; }
    void Close(const UIDRef &doc, int32_t uiFlags, bool16 allowCancel, int32_t) override {
        IDataBase *db = Open(doc);
        if (!db)
            return LifeFail("no such document");
        // With uiFlags 0 nothing is asked and unsaved changes are dropped.
        if (uiFlags != 0 && LifeDB(db)->IsModified()) {
            // Answers are 0 to save first, 1 to close without saving and 2 to stay open.
            const int32_t answer = AskOnClose(doc, uiFlags, allowCancel);
            if (answer == 2) {
                ErrorUtils::PMSetGlobalErrorCode(kCancel);
                return;
            }
            if (answer == 0) {
                // Save returns nothing, so the error code tells whether it worked. A document
                // without a file fails here and is not closed. DocumentLife::Close clears the code
                // beforehand, so an older error does not stop the close.
                Save(doc, uiFlags);
                if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess)
                    return; // the document stays open with its changes
            }
        }
        HostSignals::Send(hostid::kSignal_E18, doc);
        HostDocuments::Get().CloseWithSignals(db);
    }
    // Turns the button number, counted from 1, into the answer Close expects: button 1 gives 0,
    // button 2 gives 1, button 3 gives 2. A document that is closed or unmodified gives 1 without
    // showing an alert.
    int32_t AskOnClose(const UIDRef &doc, int32_t, bool16 allowCancel) override {
        IDataBase *db = Open(doc);
        if (!db || !LifeDB(db)->IsModified())
            return 1;
        AlertRecord alert;
        alert.kind = "modal";
        alert.text = "Save changes to the document \"" + LifeDB(db)->GetName() + "\" before closing?";
        alert.buttons = {"Save", "Don't Save"};
        // Cancel must stay last: the switch below knows the buttons by position, and without
        // Cancel a 3 counts as not saving.
        if (allowCancel)
            alert.buttons.push_back("Cancel");
        alert.defaultButton = 1;
        switch (HostAlerts::Get().Show(alert)) {
        case 1:
            return 0;
        case 3:
            return allowCancel ? 2 : 1;
        default:
            return 1;
        }
    }
    // A document named "Report" gives "Report copy"; one that is not open gives an empty name. The
    // name pointer may be null.
    void GetCopyDefaultName(const UIDRef &doc, PMString *name, bool16 &useSystemDefaultDir) override {
        IDataBase *db = Open(doc);
        useSystemDefaultDir = 1;
        if (name)
            *name = PMString(db ? (LifeDB(db)->GetName() + " copy").c_str() : "");
    }

private:
    // Gives null for a database that is not among the open documents. The methods above go through
    // it before they cast or use the pointer.
    static IDataBase *Open(const UIDRef &doc) {
        return HostDocuments::Get().IsOpen(doc.GetDataBase()) ? doc.GetDataBase() : nullptr;
    }
};

class DocumentUtils final : public CPMUnknown<IDocLifeRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    // Closes at once, without asking about changes and without a handler. A document that is not
    // open is passed over with no error set.
    void CloseDocument(const UIDRef &doc, int32_t) override {
        if (!HostDocuments::Get().IsOpen(doc.GetDataBase()))
            return;
        HostSignals::Send(hostid::kSignal_E18, doc);
        HostDocuments::Get().CloseWithSignals(doc.GetDataBase());
    }
    // Only builds the command; the document stays open until the caller has it processed. The
    // result is null when the command cannot be created.
    ICommand *CreateCloseCommand(const UIDRef &doc, int32_t) override {
        ICommand *cmd = CmdUtils::CreateCommand(hostid::kClass_E0A);
        if (cmd) {
            cmd->SetItemList(UIDList(doc));
            cmd->SetUndoability(Command::kNotUndoable);
        }
        return cmd;
    }
    ICommand *CreateNewDocCommand(int32_t, int32_t, int32_t) override {
        return CmdUtils::CreateCommand(hostid::kClass_7F1B00);
    }
};

// Means something only if the code was cleared before the work began, as the entry points below
// do.
bool Succeeded() {
    return ErrorUtils::PMGetGlobalErrorCode() == kSuccess;
}

} // namespace

void RegisterLifeImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<StandardFileHandler, IDocFileHandler>(hostid::kImpl_7F011E, "StandardFileHandler"), 0);
    table.Add(MakeFactoryRecord<DocumentUtils, IDocLifeRoutines>(hostid::kImpl_7F0126, "DocumentUtils"), 0);
}

// The first signal carries an empty reference because no document exists yet, and it goes out even
// if creation then fails. Layout and sections are set up before kSignal_E0B, so its receivers meet
// a complete document; the window is added between that signal and kSignal_E0C.
IDataBase *DocumentLife::New(const std::string &name) {
    HostSignals::Send(hostid::kSignal_E0A, UIDRef());
    HostDocuments &documents = HostDocuments::Get();
    IDataBase *document = documents.New(name);
    if (!document)
        return nullptr;
    HostLayout::SetUpNewDocument(document);
    DocumentSections::SetUp(document);
    HostSignals::Send(hostid::kSignal_E0B, RefOf(document));
    documents.AddWindow(document);
    HostSignals::Send(hostid::kSignal_E0C, RefOf(document));
    HostSignals::Send(hostid::kSignal_16302, RefOf(document));
    return document;
}

namespace {

// Shared by Open and OpenRecovered. The converted flag depends on the release kept in the file:
// with kRelease 7, a file of release 6 is flagged, while one of release 7 or one that keeps none
// (0) is not.
IDataBase *OpenFile(const std::string &path, bool recovered, std::string &error) {
    HostDocuments &documents = HostDocuments::Get();
    // One file backs at most one open document here; a second would let two databases save over
    // each other.
    if (documents.FindByFile(path)) {
        error = "The document is open already.";
        return nullptr;
    }
    // Read before the first signal, so a file that cannot be read leaves no trace: nothing is sent
    // or registered.
    std::unique_ptr<HostDataBase> db = DocumentFile::Read(path, error);
    if (!db)
        return nullptr;
    HostSignals::Send(hostid::kSignal_E0D, UIDRef());
    // Ownership passes to HostDocuments and db is empty from here on; the plain pointer is used
    // instead.
    IDataBase *document = documents.Adopt(std::move(db));
    documents.SetFile(document, path);
    if (recovered)
        documents.SetRecovered(document, true);
    // A file another release wrote is converted as it opens, before any responder hears of it.
    if (const int release = DocumentFile::SavedRelease(path); release > 0 && release != DocumentFile::kRelease)
        documents.SetConverted(document, true);
    // The plug-ins whose objects the document holds put their data in order first.
    HostRuntime::Get().HandDocumentToPlugIns(document);
    // From here the order is that of New: signal, window, signal, then kSignal_16302. The file,
    // the flags and the plug-ins' data are settled by now, so receivers can rely on them.
    HostSignals::Send(hostid::kSignal_E0E, RefOf(document));
    documents.AddWindow(document);
    HostSignals::Send(hostid::kSignal_E0F, RefOf(document));
    HostSignals::Send(hostid::kSignal_16302, RefOf(document));
    return document;
}

} // namespace

IDataBase *DocumentLife::Open(const std::string &path, std::string &error) {
    return OpenFile(path, false, error);
}

IDataBase *DocumentLife::OpenRecovered(const std::string &path, std::string &error) {
    return OpenFile(path, true, error);
}

// A document that is not open gives false with the error code left at success, so the return value
// must be checked, not the code alone.
bool DocumentLife::Save(IDataBase *document) {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    if (!HostDocuments::Get().IsOpen(document))
        return false;
    if (InterfacePtr<IDocFileHandler> handler = HandlerOf(document))
        handler->Save(RefOf(document), 1);
    return Succeeded();
}

bool DocumentLife::CanSave(IDataBase *document) {
    if (!HostDocuments::Get().IsOpen(document))
        return false;
    InterfacePtr<IDocFileHandler> handler = HandlerOf(document);
    return handler && handler->CanSave(RefOf(document));
}

// The IDFile lives only for this call; a handler must copy what it wants to keep.
bool DocumentLife::SaveAs(IDataBase *document, const std::string &path) {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    if (!HostDocuments::Get().IsOpen(document))
        return false;
    IDFile file(path);
    if (InterfacePtr<IDocFileHandler> handler = HandlerOf(document))
        handler->SaveAs(RefOf(document), &file, 1, 0, kInvalidFileTypeInfoID);
    return Succeeded();
}

bool DocumentLife::SaveACopy(IDataBase *document, const std::string &path) {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    if (!HostDocuments::Get().IsOpen(document))
        return false;
    IDFile file(path);
    if (InterfacePtr<IDocFileHandler> handler = HandlerOf(document))
        handler->SaveACopy(RefOf(document), &file, 1, 0, kInvalidFileTypeInfoID);
    return Succeeded();
}

// The document pointer stays in use after a revert, but its contents are replaced, so objects and
// UIDs taken from it earlier must be fetched again.
bool DocumentLife::Revert(IDataBase *document) {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    if (!HostDocuments::Get().IsOpen(document))
        return false;
    if (InterfacePtr<IDocFileHandler> handler = HandlerOf(document))
        handler->Revert(RefOf(document), 1);
    return Succeeded();
}

// The result comes from asking whether the document is still open, not from the error code. It
// therefore covers a cancelled prompt, a failed save and a handler that closes through a scheduled
// command alike.
bool DocumentLife::Close(IDataBase *document, bool allowCancel, int32_t uiFlags, int32_t commandMode) {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    if (!HostDocuments::Get().IsOpen(document))
        return false;
    if (InterfacePtr<IDocFileHandler> handler = HandlerOf(document))
        handler->Close(RefOf(document), uiFlags, allowCancel ? 1 : 0, commandMode);
    // A close command the handler scheduled runs now.
    CommandProcessor::Get().RunScheduled();
    return !HostDocuments::Get().IsOpen(document);
}

std::string DocumentLife::GetFile(IDataBase *document) {
    return HostDocuments::Get().GetFile(document);
}

// The bare write beneath every save: it sends no signals, changes no file name or flag, and
// returns its reason as text without touching the global error code. Called directly, it leaves
// the document as modified as before.
bool DocumentLife::WriteTo(IDataBase *document, const std::string &path, std::string &error) {
    if (!HostDocuments::Get().IsOpen(document)) {
        error = "no such document";
        return false;
    }
    return DocumentFile::Write(*LifeDB(document), path, error);
}

} // namespace hostsim
