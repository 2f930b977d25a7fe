/*
 * Carries out the commands that make, open and rename a document and add a layout window to one.
 * Each command's Do fetches its data interface from its own boss, checks it, and on a refusal sets
 * the global error code and returns. New and open leave their document in the item list, while
 * rename and the window command take theirs from it. The settings and switches the commands work
 * with live in globals, which the static DocumentCommands calls read and set.
 */
#include "platform/hostsim/io/DocumentCommands.h"

#include <string>

#include "platform/hostsim/io/DocumentFile.h"
#include "platform/hostsim/io/DocumentLife.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/OpenBracket.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace hostsim {

namespace document_commands {

// Replaced once the data has passed its checks, so it also shows a request whose document could
// not be made afterwards.
NewDocumentSettings gLastNew;
// Counts up before the document is made, so an attempt that fails still uses its number.
int32_t gUntitled = 0;
bool gSwitches[2] = {true, true};
// The switches as copied when the last open began; they mean something only once gOpened is true.
bool gSeenAtOpen[2] = {false, false};
bool gOpened = false;

// Two switches of the application that are off while a document is opened.
class ApplicationSwitches final : public CPMUnknown<IOpenSwitches> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 GetFirstSwitch() const override { return gSwitches[0] ? 1 : 0; }
    void SetFirstSwitch(bool16 on) override { gSwitches[0] = on != 0; }
    bool16 GetSecondSwitch() const override { return gSwitches[1] ? 1 : 0; }
    void SetSecondSwitch(bool16 on) override { gSwitches[1] = on != 0; }
};

// Returns nothing, so that a Do can set the error and leave in one return statement.
void DocumentFail(const std::string &text) {
    PMString message(text.c_str());
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// Stores what it is given without judging it; NewDocumentCommand::Do makes the checks. The command
// reads fValues directly, since the setters here have no getters to match.
class NewDocumentData final : public CPMUnknown<INewDocCmdSettings> {
public:
    using CPMUnknown::CPMUnknown;
    void SetFirstSetting(int32_t value) override { fValues.first = value; }
    void SetPageSize(double width, double height) override {
        fValues.width = width;
        fValues.height = height;
    }
    void SetWide(bool16 wide) override { fValues.wide = wide != 0; }
    void SetMargins(double a, double b, double c, double d) override {
        fValues.margins[0] = a;
        fValues.margins[1] = b;
        fValues.margins[2] = c;
        fValues.margins[3] = d;
    }
    void SetPageCount(int32_t count) override { fValues.pageCount = count; }
    void SetLastSetting(int32_t value) override { fValues.last = value; }

    NewDocumentSettings fValues;
};

// A new untitled document of the data's page count (one spread of one page each), fronted; the
// document is the command's item list afterwards.
class NewDocumentCommand final : public Command {
public:
    explicit NewDocumentCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<INewDocCmdSettings> face(GetBoss(), INewDocCmdSettings::kDefaultIID);
        // The cast holds only while NewDocumentData is what implements this interface on the
        // command's boss.
        auto *data = static_cast<NewDocumentData *>(face.get());
        if (!data || data->fValues.pageCount < 1 || data->fValues.width <= 0 || data->fValues.height <= 0)
            return DocumentFail("a new document needs a page size and at least one page");
        gLastNew = data->fValues;
        IDataBase *document = DocumentLife::New("Untitled-" + std::to_string(++gUntitled));
        if (!document)
            return DocumentFail("the document could not be made");
        if (!HostLayout::SetPageSize(document, data->fValues.width, data->fValues.height))
            return DocumentFail("the pages could not take their size");
        // Starts at 1 because the new document already has its first page: a page count of 3 adds
        // two spreads of one page.
        for (int32_t page = 1; page < data->fValues.pageCount; ++page) {
            if (HostLayout::AddSpread(document, 1) == kInvalidUID)
                return DocumentFail("the pages could not be made");
        }
        // Reached only when every page was made; a failed step returns earlier and leaves the item
        // list as it was.
        SetItemList(UIDList(UIDRef(document, document->GetRootUID())));
    }
};

class OpenFileData final : public CPMUnknown<IOpenFileCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    // The last three arguments are not kept.
    void Set(const IDFile &file, int32_t mode, int32_t, int32_t, int32_t) override {
        fFile = file;
        fMode = mode;
    }
    IDFile GetFile() const override { return fFile; }
    int32_t GetMode() const override { return fMode; }

private:
    IDFile fFile;
    int32_t fMode = 0;
};

// Opens the data's file; the opened document is the command's item list afterwards.
class OpenDocumentCommand final : public Command {
public:
    explicit OpenDocumentCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IOpenFileCmdData> data(GetBoss(), IOpenFileCmdData::kDefaultIID);
        if (!data || data->GetFile().IsEmpty())
            return DocumentFail("no file to open");
        // Copied before the file is opened, so that whatever changes the switches during the
        // opening does not alter the record. An open that fails later is recorded too, but a
        // command without a file returns before this point and leaves the earlier record standing.
        gSeenAtOpen[0] = gSwitches[0];
        gSeenAtOpen[1] = gSwitches[1];
        gOpened = true;
        OpenBracket::NoteOpen();
        std::string error;
        IDataBase *document = DocumentLife::Open(data->GetFile().GetPath(), error);
        if (!document)
            return DocumentFail(error);
        SetItemList(UIDList(UIDRef(document, document->GetRootUID())));
    }
};

// Gives the document of the item list the name of the string data.
class RenameDocumentCommand final : public Command {
public:
    explicit RenameDocumentCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IStringData> data(GetBoss(), IStringData::kDefaultIID);
        // Only the first entry of the item list counts, and only for the database it lies in.
        IDataBase *db = GetItemListReference(0).GetDataBase();
        if (!data || !db || !HostDocuments::Get().IsOpen(db) || data->GetString().GetUTF16().empty())
            return DocumentFail("renaming needs an open document and a name");
        // The cast relies on the databases HostDocuments reports as open being HostDataBase
        // objects.
        static_cast<HostDataBase *>(db)->SetName(data->GetString().GetUTF8String());
    }
};

// The window the open-window command made, held until the command goes.
class LayoutWindowData final : public CPMUnknown<IViewWindowData> {
public:
    using CPMUnknown::CPMUnknown;
    // Gives back the reference that OpenLayoutWindowCommand::Do took; there is none when no window
    // was made.
    ~LayoutWindowData() {
        if (fWindow)
            fWindow->Release();
    }
    // The caller receives a reference of its own and must release it. The answer is null until the
    // command has made a window.
    IPMUnknown *QueryWindow() const override {
        if (fWindow)
            fWindow->AddRef();
        return fWindow;
    }
    IPMUnknown *fWindow = nullptr;
};

// Opens one more layout window on the document of its item list; the new window comes to the
// front, and its document with it.
class OpenLayoutWindowCommand final : public Command {
public:
    explicit OpenLayoutWindowCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        IDataBase *db = GetItemListReference(0).GetDataBase();
        InterfacePtr<IViewWindowData> face(GetBoss(), IViewWindowData::kDefaultIID);
        auto *data = static_cast<LayoutWindowData *>(face.get());
        if (!data || !db || !HostDocuments::Get().IsOpen(db))
            return DocumentFail("a layout window needs an open document");
        data->fWindow = HostDocuments::Get().AddWindow(db);
        if (!data->fWindow)
            return DocumentFail("the window could not be opened");
        // The data object's own reference, so the pointer stays valid for QueryWindow until the
        // destructor releases it.
        data->fWindow->AddRef();
        HostDocuments::Get().SetFront(db);
    }
};

} // namespace document_commands

const NewDocumentSettings &DocumentCommands::GetLastNewDocument() {
    return document_commands::gLastNew;
}

// Answers false, with both switches false, until an open command that names a file has run.
bool DocumentCommands::GetSwitchesAtLastOpen(bool &first, bool &second) {
    first = document_commands::gSeenAtOpen[0];
    second = document_commands::gSeenAtOpen[1];
    return document_commands::gOpened;
}

void DocumentCommands::GetSwitches(bool &first, bool &second) {
    first = document_commands::gSwitches[0];
    second = document_commands::gSwitches[1];
}

// Writes the same globals that ApplicationSwitches works on, so a change made here shows through
// the interface at once, and the other way round.
void DocumentCommands::SetSwitches(bool first, bool second) {
    document_commands::gSwitches[0] = first;
    document_commands::gSwitches[1] = second;
}

namespace document_commands {

// The saved-file utility: the release that wrote one of this host's document files, when it is
// not the running one.
class SavedFileRoutines final : public CPMUnknown<ISavedFileRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetSavedFileFormat(const IDFile &file) const override {
        const int release = DocumentFile::SavedRelease(file.GetPath());
        // SavedRelease answers -1 for a file it cannot take as a document and 0 for one without a
        // usable release. Both become 0 here, as does the running release, so a result other than
        // 0 means a document written by another release.
        return release <= 0 || release == DocumentFile::kRelease ? 0 : release;
    }
};

} // namespace document_commands

// A command and its data are separate implementations, and each Do asks its own boss for the data.
// The two must therefore be put on the same boss, or the command finds no data and fails.
void RegisterDocumentCommandImplementations(ImplementationTable &table) {
    using namespace document_commands;
    table.Add(MakeFactoryRecord<NewDocumentCommand, ICommand>(hostid::kImpl_7F1B01, "NewDocumentCommand"), 0);
    table.Add(MakeFactoryRecord<NewDocumentData, INewDocCmdSettings>(hostid::kImpl_7F1B02, "NewDocumentData"), 0);
    table.Add(MakeFactoryRecord<OpenDocumentCommand, ICommand>(hostid::kImpl_7F1B03, "OpenDocumentCommand"), 0);
    table.Add(MakeFactoryRecord<OpenFileData, IOpenFileCmdData>(hostid::kImpl_7F1B04, "OpenFileData"), 0);
    table.Add(MakeFactoryRecord<RenameDocumentCommand, ICommand>(hostid::kImpl_7F1B05, "RenameDocumentCommand"), 0);
    table.Add(MakeFactoryRecord<OpenLayoutWindowCommand, ICommand>(hostid::kImpl_7F1B11, "OpenLayoutWindowCommand"), 0);
    table.Add(MakeFactoryRecord<LayoutWindowData, IViewWindowData>(hostid::kImpl_7F1B12, "LayoutWindowData"), 0);
    table.Add(MakeFactoryRecord<ApplicationSwitches, IOpenSwitches>(hostid::kImpl_7F1B16, "ApplicationSwitches"), 0);
    table.Add(MakeFactoryRecord<SavedFileRoutines, ISavedFileRoutines>(hostid::kImpl_7F3901, "SavedFileRoutines"), 0);
}

} // namespace hostsim
