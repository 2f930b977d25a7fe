/*
 * Opens, creates, saves, closes and queries host documents by turning a handle into a database and
 * asking interfaces on its root object, its workspace or the session. The save calls accept only a
 * database found in the session's roster of open documents, choose a handler from class data kept
 * in the document and judge the outcome by the global error code. Creating, opening, renaming and
 * closing run host commands through InCmdRunner instead. Calls that hand back a document reset the
 * output handle first, so an empty handle means no result even where the return code is 0.
 */
#include <string>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "ix/objects/InErrors.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/docutils/CSLayoutHelper.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/documents/pages/InGuideUtils.h"
#include "host/document/documents/common/InDocUtils.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IdleTask.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/sys/FileSystem.h"

namespace in_doc_utils_documents {

constexpr uint32_t kInvalidFileTypeInfo = 0;

// The roster belongs to the session and may be absent, so each caller tests the pointer before
// using it.
HostInterfacePtr<IOpenDocumentRoster> OpenDocuments() {
    return HostInterfacePtr<IOpenDocumentRoster>(static_cast<IOpenDocumentRoster *>(
        GetExecutionContextSession()->QueryInterface(IOpenDocumentRoster::kDefaultIID)));
}

// A null database gives an empty UIDRef, which lets the save calls wrap OpenDocumentOf directly
// and test only GetDataBase() afterwards.
UIDRef RootOf(IDataBase *db) {
    return db ? UIDRef(db, db->GetRootUID()) : UIDRef();
}

// The open document of the handle's database; null when the database is no open document.
IDataBase *OpenDocumentOf(const IxUIDRef &object) {
    IDataBase *db = IxUIDRefToUIDRef(object).GetDataBase();
    HostInterfacePtr<IOpenDocumentRoster> list = OpenDocuments();
    if (!db || !list)
        return nullptr;
    // The database pointer is only compared with the roster's entries and never dereferenced, so a
    // handle whose document has since closed can be passed in.
    for (int32_t i = 0; i < list->GetDocCount(); ++i)
        if (list->GetNthDoc(i) == db)
            return db;
    return nullptr;
}

// The file of path text: the local file its Windows form maps to.
IDFile FileOf(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    // Empty text and a path that does not map both end in an empty IDFile; SaveDocumentAs tests
    // for that before it calls the handler.
    if (text.IsEmpty() ||
        psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) != 0)
        return IDFile();
    return IDFile(local);
}

// The handler the document's saves go through: the class its 0x16C names (0xE19 without it), or
// the plug-in's remembered class when that is invalid.
HostInterfacePtr<IDocFileHandler> HandlerOf(const UIDRef &doc) {
    // Without class data the default class stays. A valid named class replaces it. A named class
    // that is invalid falls back to the remembered one, and if that cannot be read either, cls is
    // set back to kInvalidClass and the caller gets a null handler.
    ClassID cls = hostid::kClass_E19;
    ClassID named = kInvalidClass;
    if (InDocData::GetClassData(doc, IClassIdValue::kDefaultIID, named)) {
        cls = named;
        if (cls == kInvalidClass && !InDocData::GetClassData(doc, hostid::kInterface_AD01E, cls))
            cls = kInvalidClass;
    }
    if (cls == kInvalidClass)
        return HostInterfacePtr<IDocFileHandler>();
    return HostInterfacePtr<IDocFileHandler>(
        static_cast<IDocFileHandler *>(CreateHostObject(cls, IDocFileHandler::kDefaultIID)));
}

// Runs one handler call with the save flag up and answers whether the host reported no failure.
template <class Call> int32_t SaveThrough(const UIDRef &doc, Call call) {
    // The handler is found before any state is touched, so a document without one fails with
    // neither the error code nor the save flag changed.
    HostInterfacePtr<IDocFileHandler> handler = HandlerOf(doc);
    if (!handler)
        return InErr::COMMAND_FAILED;
    // The error code is global to the host. Without this reset, a failure left by an earlier
    // operation would be reported as a failure of this save.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    (void)InDocData::SetFlag(doc, hostid::kInterface_AD028, true);
    call(handler.Get());
    (void)InDocData::SetFlag(doc, hostid::kInterface_AD028, false);
    // The handler's call returns nothing that is used here, so the global code is the only sign of
    // failure.
    const ErrorCode error = ErrorUtils::PMGetGlobalErrorCode();
    if (error == kSuccess)
        return 0;
    // A cancel by the user keeps its own code, so callers can tell it from a real failure; the
    // other errors collapse into COMMAND_FAILED.
    return error == kCancel ? ZTErr::CMDCANC : InErr::COMMAND_FAILED;
}

// The handle's database; a null handle means the front document.
IDataBase *DocumentOrFront(const IxUIDRef &doc) {
    if (!doc.IsNull())
        return IxUIDRefToUIDRef(doc).GetDataBase();
    IxUIDRef front;
    return InDocUtils::GetFrontDocument(front) ? IxUIDRefToUIDRef(front).GetDataBase() : nullptr;
}

HostInterfacePtr<IDocWindowRoster> WindowsOf(IDataBase *db) {
    return HostInterfacePtr<IDocWindowRoster>(db, db ? db->GetRootUID() : kInvalidUID);
}

// The frame values of the document's workspace, null without.
HostInterfacePtr<IFramePreferenceValues> FrameValuesOf(const IxUIDRef &doc) {
    // The path runs from the root object's document state to the workspace, then from the
    // workspace's style tables holder to the frame values on that same object. A gap at any of
    // these steps yields null.
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    HostInterfacePtr<IDocumentState> document(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID) : nullptr);
    if (!document)
        return HostInterfacePtr<IFramePreferenceValues>();
    const UIDRef workspace = document->GetDocumentRef();
    HostInterfacePtr<IStyleTablesHolder> prefs(workspace.GetDataBase(), workspace.GetUID());
    return HostInterfacePtr<IFramePreferenceValues>(
        prefs ? QueryHostInterface(prefs.Get(), IFramePreferenceValues::kDefaultIID) : nullptr);
}

} // namespace in_doc_utils_documents

int32_t InDocUtils::GetDocCount() {
    HostInterfacePtr<IOpenDocumentRoster> list = in_doc_utils_documents::OpenDocuments();
    return list ? list->GetDocCount() : 0;
}

// Answers 1 with the handle filled, or 0 with it empty. Valid indexes run from 0 to GetDocCount()
// - 1, and a null roster entry also answers 0.
int32_t InDocUtils::GetDocument(int32_t index, IxUIDRef &doc) {
    UIDRefToIxUIDRef(doc, UIDRef());
    HostInterfacePtr<IOpenDocumentRoster> list = in_doc_utils_documents::OpenDocuments();
    if (!list || index < 0 || index >= list->GetDocCount())
        return 0;
    IDataBase *db = list->GetNthDoc(index);
    if (!db)
        return 0;
    UIDRefToIxUIDRef(doc, in_doc_utils_documents::RootOf(db));
    return 1;
}

int32_t InDocUtils::GetDocList(IxUIDRefList &docs) {
    (void)docs.SetSize(0);
    IxUIDRef doc;
    // GetDocument answering 0 ends the loop, so no count is needed: with two open documents,
    // indexes 0 and 1 are added and index 2 stops it. If Add fails, its code is returned and the
    // documents added so far stay in the list.
    for (int32_t i = 0; GetDocument(i, doc); ++i) {
        if (const int32_t code = docs.Add(doc))
            return code;
    }
    return 0;
}

// Any object of the document will do, since its UID is ignored and only its database is used. The
// root must offer IDocumentState, which rules out databases that hold something other than a
// document.
int32_t InDocUtils::GetRootDocument(const IxUIDRef &object, IxUIDRef &doc) {
    UIDRefToIxUIDRef(doc, UIDRef());
    IDataBase *db = IxUIDRefToUIDRef(object).GetDataBase();
    if (!db)
        return 0;
    const UIDRef root = in_doc_utils_documents::RootOf(db);
    HostInterfacePtr<IDocumentState> document(QueryInterfaceIntoPtr(db, root.GetUID(), IDocumentState::kDefaultIID));
    if (!document)
        return 0;
    UIDRefToIxUIDRef(doc, root);
    return 1;
}

// The result is 0 on every path, so the caller has to look at doc: it stays empty when a step
// failed.
int32_t InDocUtils::NewDocument(double width, double height, int32_t pageCount, IxUIDRef &doc) {
    UIDRefToIxUIDRef(doc, UIDRef());
    // Declared outside the block so that the command outlives the utility that makes it; the
    // utility is released before the command runs.
    HostInterfacePtr<ICommand> cmd;
    {
        InterfacePtr<IDocLifeRoutines> utility(
            static_cast<IDocLifeRoutines *>(UtilsBoss::QueryUtils(IDocLifeRoutines::kDefaultIID)));
        if (!utility)
            return 0;
        cmd = HostInterfacePtr<ICommand>(utility->CreateNewDocCommand(0, 0, 0));
    }
    if (!cmd)
        return 0;
    InterfacePtr<INewDocCmdSettings> data(cmd.Get(), INewDocCmdSettings::kDefaultIID);
    if (!data)
        return 0;
    data->SetFirstSetting(0);
    data->SetPageSize(width, height);
    // A square page counts as wide.
    data->SetWide(height - 1e-8 > width ? 0 : 1);
    // Each margin is a twentieth of the page side it is derived from, so margins scale with the
    // page.
    data->SetMargins(width / 20, height / 20, width / 20, height / 20);
    data->SetPageCount(pageCount);
    data->SetLastSetting(2);
    if (InCmdRunner::Process(cmd.Get(), 0) != 0)
        return 0;
    // The command lists what it made only after it has run, and this is a reference into the
    // command, so cmd must stay alive while it is read.
    const UIDList &made = cmd->GetItemListReference(0);
    if (!made.IsEmpty() && made.GetDataBase())
        UIDRefToIxUIDRef(doc, made.GetRef(0));
    return 0;
}

// The size is in points: 612 / 72 = 8.5 inches by 792 / 72 = 11 inches. The height is greater, so
// the page is not wide, and the margins come to 612 / 20 = 30.6 and 792 / 20 = 39.6.
int32_t InDocUtils::NewLetterDocument(IxUIDRef &doc) {
    return NewDocument(612, 792, 1, doc);
}

// Unlike NewDocument, this one reports failure through its return code. The handle is filled only
// when the command succeeded and listed a document.
int32_t InDocUtils::OpenDocument(const ZTWPath &path, IxUIDRef &doc, int32_t noInteraction) {
    UIDRefToIxUIDRef(doc, UIDRef());
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_E05));
    if (!cmd)
        return ZTErr::ALLOCERR;
    InterfacePtr<IOpenFileCmdData> data(cmd.Get(), IOpenFileCmdData::kDefaultIID);
    if (!data)
        return InErr::COMMAND_FAILED;
    data->Set(in_doc_utils_documents::FileOf(path), noInteraction ? 0 : 2, 0, 0, 0);
    // The application's two switches are off while the document opens.
    HostInterfacePtr<IOpenSwitches> switches(
        static_cast<IOpenSwitches *>(GetExecutionContextSession()->QueryInterface(IOpenSwitches::kDefaultIID)));
    // The present values are read before both switches are cleared, because they belong to the
    // application and must be put back after the open.
    const bool16 first = switches ? switches->GetFirstSwitch() : 0;
    const bool16 second = switches ? switches->GetSecondSwitch() : 0;
    if (switches) {
        switches->SetFirstSwitch(0);
        switches->SetSecondSwitch(0);
    }
    // The object the application's 0x1012 names brackets the open.
    HostInterfacePtr<IDocUpdateBracket> application(
        static_cast<IDocUpdateBracket *>(GetExecutionContextSession()->QueryInterface(IDocUpdateBracket::kDefaultIID)));
    // The bracket is optional: if the session offers no bracket interface, names no object, or
    // that object lacks IOpenDocBracket, the open goes ahead without one.
    HostInterfacePtr<IPMUnknown> named(application ? application->QueryBracketObject() : nullptr);
    HostInterfacePtr<IOpenDocBracket> bracket(named ? QueryHostInterface(named.Get(), IOpenDocBracket::kDefaultIID)
                                                    : nullptr);
    if (bracket)
        bracket->Begin();
    // The code is kept rather than returned at once. An early return here would leave the
    // application's switches off and the bracket without its End after a failed open.
    const int32_t code = InCmdRunner::Process(cmd.Get(), 0);
    if (switches) {
        switches->SetFirstSwitch(first);
        switches->SetSecondSwitch(second);
    }
    if (bracket)
        bracket->End();
    const UIDList &opened = cmd->GetItemListReference(0);
    if (code == 0 && !opened.IsEmpty())
        UIDRefToIxUIDRef(doc, opened.GetRef(0));
    return code;
}

int32_t InDocUtils::IsHostBusy() {
    return (HostGetApplicationFlags() & kAppFlagBusy) != 0 ? 1 : 0;
}

// Answers 1 only when the document is in the open roster, a handler exists for it and that handler
// agrees; the database is tested before the handler is asked.
int32_t InDocUtils::CanSaveDocument(const IxUIDRef &doc) {
    const UIDRef ref = in_doc_utils_documents::RootOf(in_doc_utils_documents::OpenDocumentOf(doc));
    HostInterfacePtr<IDocFileHandler> handler = in_doc_utils_documents::HandlerOf(ref);
    return handler && ref.GetDataBase() && handler->CanSave(ref) ? 1 : 0;
}

int32_t InDocUtils::SaveDocument(const IxUIDRef &doc) {
    const UIDRef ref = in_doc_utils_documents::RootOf(in_doc_utils_documents::OpenDocumentOf(doc));
    if (!ref.GetDataBase())
        return InErr::COMMAND_FAILED;
    return in_doc_utils_documents::SaveThrough(ref, [&ref](IDocFileHandler *handler) { handler->Save(ref, 0); });
}

int32_t InDocUtils::SaveDocumentAs(const IxUIDRef &doc, const ZTWPath &path) {
    const UIDRef ref = in_doc_utils_documents::RootOf(in_doc_utils_documents::OpenDocumentOf(doc));
    if (!ref.GetDataBase())
        return InErr::COMMAND_FAILED;
    ZTWPath current;
    if (const int32_t code = GetDocFilePath(doc, current))
        return code;
    // A document without a file has an empty path and never counts as in place. If the target is
    // empty too, inPlace is false and the empty file is refused below, so no save is tried.
    const bool inPlace =
        !current.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).IsEmpty() &&
        current.GetPathText(ZTWPath::PLATFORM_PATH_TYPE) == path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    const IDFile file = in_doc_utils_documents::FileOf(path);
    // Only a save to another path needs the mapped local file; an in-place save goes to the
    // document's present file and does not use it.
    if (!inPlace && file.IsEmpty())
        return InErr::COMMAND_FAILED;
    return in_doc_utils_documents::SaveThrough(ref, [&](IDocFileHandler *handler) {
        if (inPlace)
            handler->Save(ref, 0);
        else
            handler->SaveAs(ref, &file, 0, 0, in_doc_utils_documents::kInvalidFileTypeInfo);
    });
}

int32_t InDocUtils::GetDocFilePath(const IxUIDRef &doc, ZTWPath &path) {
    path.Clear();
    const UIDRef ref = IxUIDRefToUIDRef(doc);
    HostInterfacePtr<IOpenDocumentRoster> list = in_doc_utils_documents::OpenDocuments();
    if (!list || !ref.GetDataBase())
        return 0;
    // The roster is searched by file: for each one it is asked which document owns it. Database
    // and UID must both match, so the handle has to carry the UID the roster reports; another
    // object of the same document finds nothing.
    for (int32_t i = 0; i < list->GetFileCount(); ++i) {
        const IDFile file = list->GetNthFile(i);
        const UIDRef owner = list->FindDocument(file);
        if (owner.GetDataBase() != ref.GetDataBase() || owner.GetUID() != ref.GetUID())
            continue;
        std::u16string text;
        if (psys::MapToWindowsPath(file.GetPath(), text))
            path = ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
        // The first matching file ends the search even if its path could not be mapped, in which
        // case path stays empty. The result is 0 either way, so callers test the path.
        break;
    }
    return 0;
}

// Always answers 0; a handle without a document shows only as an empty name.
int32_t InDocUtils::GetDocName(const IxUIDRef &doc, ZTWString &name) {
    name = ZTWString();
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    HostInterfacePtr<IDocumentState> document(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID) : nullptr);
    if (document)
        name = InTextUtils::ToWString(document->GetName());
    return 0;
}

int32_t InDocUtils::SetDocName(const IxUIDRef &doc, const ZTWString &name, const ZTWString &suffix) {
    ZTWString full = name;
    // Name "Report" with suffix "2" becomes "Report_2". An empty suffix adds no underscore, so the
    // name stays as given.
    if (!suffix.IsEmpty()) {
        full += ZTWString(u"_");
        full += suffix;
    }
    PMString text = InTextUtils::ToPMString(full);
    // A document name is literal text; left translatable, the host could treat it as a key into
    // its string tables.
    text.SetTranslatable(false);
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_E09));
    if (!cmd)
        return ZTErr::ALLOCERR;
    InterfacePtr<IStringData> data(cmd.Get(), IStringData::kDefaultIID);
    if (!data)
        return InErr::COMMAND_FAILED;
    cmd->SetItemList(UIDList(IxUIDRefToUIDRef(doc)));
    data->Set(text);
    return InCmdRunner::Process(cmd.Get(), 0);
}

// Accepts a handle to any object of the document, because only its database is compared with the
// roster.
int32_t InDocUtils::IsDocOpen(const IxUIDRef &object) {
    return in_doc_utils_documents::OpenDocumentOf(object) ? 1 : 0;
}

int32_t InDocUtils::IsDocDirty(const IxUIDRef &doc) {
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    HostInterfacePtr<IDocumentState> document(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID) : nullptr);
    return document && document->IsModified() ? 1 : 0;
}

int32_t InDocUtils::FileExists(const IDFile &file) {
    return FileUtils::DoesFileExist(file) ? 1 : 0;
}

int32_t InDocUtils::ActivateLayout(const IxUIDRef &doc) {
    if (doc.IsNull())
        return IxErr::OPENDOC;
    CSLayoutHelper helper;
    // Whatever code the helper fails with, the caller sees OPENDOC, the same answer as for a null
    // handle.
    return helper.OpenLayoutWindow(IxUIDRefToUIDRef(doc)) == 0 ? 0 : IxErr::OPENDOC;
}

int32_t InDocUtils::GetPageCount(const IxUIDRef &doc) {
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    HostInterfacePtr<IDocumentState> document(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID) : nullptr);
    if (!document)
        return 0;
    // The page setup sits on the workspace and not on the root object, so the count needs this
    // extra step. A gap on the way answers 0 pages.
    const UIDRef workspace = document->GetDocumentRef();
    HostInterfacePtr<IDocPageSetup> setup(
        workspace.GetDataBase()
            ? QueryInterfaceIntoPtr(workspace.GetDataBase(), workspace.GetUID(), IDocPageSetup::kDefaultIID)
            : nullptr);
    return setup ? setup->GetPageCount() : 0;
}

void InDocUtils::SetDocDirty(const IxUIDRef &doc, int32_t flag) {
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    HostInterfacePtr<IDocumentState> document(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID) : nullptr);
    if (!document)
        return;
    // The sequence may come back null; the work is done anyway, and only a sequence that was begun
    // is ended.
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    if (flag == 0)
        ZTDiscard(InGuideUtils::SetTaggedGuidesState(UIDRef(db, db->GetRootUID()), 0),
                  "guides keep their tag state; the modified flag is set either way");
    // Set after the guides, so that the requested value is what remains whatever the guide change
    // did to the flag.
    document->SetModified(flag != 0 ? 1 : 0);
    if (sequence)
        ZTDiscard(CmdUtils::EndCommandSequence(sequence), "the flag is set; closing the undo step changes none of it");
}

// A document with windows is closed by closing each of them now; one without windows gets a close
// command that is only scheduled. With no document to close the answer is 0, not an error.
int32_t InDocUtils::CloseDocument(const IxUIDRef &doc) {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    IDataBase *db = in_doc_utils_documents::DocumentOrFront(doc);
    if (!db)
        return 0;
    const UIDRef ref = in_doc_utils_documents::RootOf(db);
    int32_t count = 0;
    if (HostInterfacePtr<IDocWindowRoster> windows = in_doc_utils_documents::WindowsOf(db))
        count = windows->GetWindowCount();
    // Runs from the last window to the first, since closing one shifts the indexes after it. With
    // three windows the order is 2, 1, 0, and each index still names the window meant.
    for (int32_t i = count - 1; i >= 0; --i) {
        HostInterfacePtr<IPMUnknown> window;
        {
            // Closing the last window closes the document: nothing of it may be held then.
            HostInterfacePtr<IDocWindowRoster> windows = in_doc_utils_documents::WindowsOf(db);
            window = HostInterfacePtr<IPMUnknown>(windows ? windows->QueryNthWindow(i) : nullptr);
        }
        HostInterfacePtr<ICommand> close(CmdUtils::CreateCommand(hostid::kClass_16444));
        InterfacePtr<IDocWindowLinkData> data(close.Get(), IDocWindowLinkData::kDefaultIID);
        if (!close || !data)
            return ZTErr::ALLOCERR;
        data->Set(window.Get());
        // A failure stops the loop and returns its code, leaving the windows with higher indexes
        // already closed.
        if (const int32_t code = InCmdRunner::Process(close.Get(), 0))
            return code;
    }
    // The document went with its last window, so db and ref must not be used past this point when
    // there were windows.
    if (count > 0)
        return 0;
    HostInterfacePtr<ICommand> close;
    {
        InterfacePtr<IDocLifeRoutines> utility(
            static_cast<IDocLifeRoutines *>(UtilsBoss::QueryUtils(IDocLifeRoutines::kDefaultIID)));
        if (utility)
            close = HostInterfacePtr<ICommand>(utility->CreateCloseCommand(ref, 0));
    }
    if (!close)
        return ZTErr::ALLOCERR;
    // A result of 0 means the close was accepted for later; the document is still open when this
    // returns.
    return InCmdRunner::Schedule(close.Get(), 0);
}

void InDocUtils::ApplyDocUtilityB(const IxUIDRef &doc) {
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    HostInterfacePtr<IDocumentState> document(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID) : nullptr);
    if (!document)
        return;
    InterfacePtr<IDocumentRoutines> utility(
        static_cast<IDocumentRoutines *>(UtilsBoss::QueryUtils(IDocumentRoutines::kDefaultIID)));
    if (utility)
        utility->ApplyToDocument(document.Get());
}

int32_t InDocUtils::NeedsSaveAs(const IxUIDRef &doc) {
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    HostInterfacePtr<IDocumentState> document(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID) : nullptr);
    return document && document->NeedsSaveAs() ? 1 : 0;
}

// Answers 0 even when no frame values are found, and value is then left untouched, so the caller
// should set a default first. GetDocSettingReal works the same way.
int32_t InDocUtils::GetDocSettingInt(const IxUIDRef &doc, int32_t &value) {
    if (HostInterfacePtr<IFramePreferenceValues> values = in_doc_utils_documents::FrameValuesOf(doc))
        value = values->GetInt();
    return 0;
}

int32_t InDocUtils::GetDocSettingReal(const IxUIDRef &doc, double &value) {
    if (HostInterfacePtr<IFramePreferenceValues> values = in_doc_utils_documents::FrameValuesOf(doc))
        value = values->GetReal();
    return 0;
}
