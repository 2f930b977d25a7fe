// The choosers, answered from the test's queue; the installation folder; string measuring; the
// host's translation of texts.
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/StringUtils.h"
#include "platform/hostsim/ui/HostUI.h"
#include "platform/hostsim/ui/WidgetTree.h"

namespace hostsim {

namespace {

// Answers the host's file, folder and save choosers without showing anything, and supplies a few
// small text and path services. Each chooser packs its arguments into a ChooserRequest, hands it
// to HostUI::TakeChooserAnswer and turns the answer into IDFile values. An answer that is not ok
// becomes the return value 0, which callers read as a cancelled dialog. The choosers are reached
// through the ids that RegisterChooserImplementations puts into the table; the functions after it
// serve FileUtils, StringUtils and PMString directly from HostUI or by plain arithmetic.
class OpenFileDialog final : public CPMUnknown<IOpenFileDialog> {
public:
    using CPMUnknown<IOpenFileDialog>::CPMUnknown;
    bool16 DoDialog(const IDFile *startFile, std::vector<IDFile> &chosenFiles) override {
        ChooserRequest request;
        request.kind = ChooserAnswer::kOpenFile;
        // Without a start file the request carries an empty path.
        request.start = startFile ? startFile->GetPath() : std::string();
        request.multiple = fMultiple;
        ChooserAnswer answer = HostUI::Get().TakeChooserAnswer(request);
        if (!answer.ok)
            return 0;
        // Files are appended, so entries the caller already had stay in front, and a cancelled
        // dialog leaves the list as it was.
        for (const std::string &file : answer.files)
            chosenFiles.emplace_back(file);
        return 1;
    }
    void AllowMultipleSelection() override { fMultiple = true; }
    // A file dialog chooses no folder.
    bool16 ShowFolderDialog(IPMUnknown *, std::vector<IDFile> &, int32_t, int32_t, const PMString &) override {
        return 0;
    }

private:
    bool fMultiple = false;
};

// The folder dialog: the answer must be a folder chooser's.
class FolderDialog final : public CPMUnknown<IOpenFileDialog> {
public:
    using CPMUnknown<IOpenFileDialog>::CPMUnknown;
    // Refused before HostUI is asked, so a wrong call uses up no queued answer.
    bool16 DoDialog(const IDFile *, std::vector<IDFile> &) override { return 0; }
    void AllowMultipleSelection() override {}
    bool16 ShowFolderDialog(IPMUnknown *, std::vector<IDFile> &files, int32_t a, int32_t b,
                            const PMString &title) override {
        ChooserRequest request;
        request.kind = ChooserAnswer::kFolder;
        request.title = title.GetUTF16();
        request.values[0] = a;
        request.values[1] = b;
        ChooserAnswer answer = HostUI::Get().TakeChooserAnswer(request);
        if (!answer.ok)
            return 0;
        for (const std::string &folder : answer.files)
            files.emplace_back(folder);
        return 1;
    }
};

class SaveFileDialog final : public CPMUnknown<ISaveFileDialog> {
public:
    using CPMUnknown<ISaveFileDialog>::CPMUnknown;
    bool16 DoDialog(const IDFile *startFile, const PMString *proposedName, int32_t filterIndex, bool16 askOverwrite,
                    bool16 addExtension) override {
        ChooserRequest request;
        request.kind = ChooserAnswer::kSaveFile;
        request.start = startFile ? startFile->GetPath() : std::string();
        if (proposedName)
            request.proposedName = proposedName->GetUTF16();
        request.title = fTitle;
        request.values[0] = filterIndex;
        // The flags travel as numbers in fixed places: 0 the filter, 1 the overwrite question, 2
        // the extension. FolderDialog fills places 0 and 1 with other values, so read them
        // together with the kind.
        request.values[1] = askOverwrite;
        request.values[2] = addExtension;
        ChooserAnswer answer = HostUI::Get().TakeChooserAnswer(request);
        // Cleared before the answer is looked at, so a cancelled second run does not leave the
        // first run's file in GetChosenFile.
        fChosen = IDFile();
        if (!answer.ok)
            return 0;
        // Only the first file counts. An ok answer without files still returns 1, with a default
        // IDFile as the choice.
        if (!answer.files.empty())
            fChosen = IDFile(answer.files.front());
        return 1;
    }
    IDFile GetChosenFile() const override { return fChosen; }
    void SetTitle(const PMString &title) override { fTitle = title.GetUTF16(); }

private:
    IDFile fChosen;
    std::u16string fTitle;
};

} // namespace

void RegisterChooserImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<OpenFileDialog, IOpenFileDialog>(hostid::kImpl_7F0156, "OpenFileDialog"), 0);
    table.Add(MakeFactoryRecord<SaveFileDialog, ISaveFileDialog>(hostid::kImpl_7F0157, "SaveFileDialog"), 0);
    table.Add(MakeFactoryRecord<FolderDialog, IOpenFileDialog>(hostid::kImpl_7F2A00, "FolderDialog"), 0);
}

} // namespace hostsim

bool16 FileUtils::GetAppInstallationFolder(IDFile &folder) {
    // The folder is overwritten even when the result is 0.
    folder = IDFile(hostsim::HostUI::Get().GetAppFolder());
    return folder.IsEmpty() ? 0 : 1;
}

double StringUtils::MeasureString(const PMString &text, const PMString &, double size, int32_t) {
    // Each character counts as half the size wide, whatever the font: 5 characters at size 12
    // measure 5 * 12 * 0.5 = 30.
    return text.CharCount() * size * 0.5;
}

void PMString::Translate() {
    if (IsTranslatable())
        fText = hostsim::HostUI::Get().Translate(fText);
    // Set in both cases, so that a text already translated is not looked up again as if it were a
    // key.
    fState = kNoTranslate;
}
