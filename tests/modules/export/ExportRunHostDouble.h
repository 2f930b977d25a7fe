// A run host for the export tests: documents "open" at once (the 1003 of the documents module
// follows right away), saving writes a small file at the target path, closing sends the 8 of the
// application; every call, alert and error is recorded, and a step can be told to fail.
#pragma once

#include "app/contracts/ExportSettings.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/contracts/DocParam.h"
#include "base/io/file/ZTWPath.h"
#include "base/core/object/ZTNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/export/ExportNameRows.h"
#include "modules/export/ExportRunHost.h"
#include "modules/export/ModExport.h"
#include "tests/support/TestText.h"

#include <climits>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace exporttest {

// The Windows text of a local folder (the drive map sends C: to the root).
inline std::string WinPath(const std::string &local) {
    // Expects an absolute local path: "/tmp/a" becomes "C:\tmp\a". RunHostDouble::LocalOf is the
    // way back.
    std::string text = "C:" + local;
    for (char &c : text)
        if (c == '/')
            c = '\\';
    return text;
}

// Matches part of a line, so a test can look for "save " without knowing the file name that
// follows.
inline bool Contains(const std::vector<std::string> &lines, const std::string &text) {
    for (const std::string &line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// A progress display that keeps what it was told and answers cancel from a given call on.
class ProgressDouble : public ZTNotify {
public:
    // The line is stored before the count is compared, so the current call counts too. With
    // cancelAt 2 the first call returns 0 and the second and later ones return 1; with 0 nothing
    // is cancelled.
    int32_t Notify(const char *text, int16_t value) override {
        shown.push_back(std::string(text) + " " + std::to_string(value));
        return cancelAt > 0 && static_cast<int32_t>(shown.size()) >= cancelAt ? 1 : 0;
    }
    int16_t GetShowLevel() override { return 1; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t) override {}
    // Stays 0 even after a cancel, so a run learns of it only through the result of Notify.
    int32_t WasCancelled() override { return 0; }

    std::vector<std::string> shown;
    int32_t cancelAt = 0;
};

// Plays the outside world for a run of the module. Document steps add a line to calls in the order
// they happen, and the messages that would come later are sent back into the module from within
// the call itself.
class RunHostDouble : public ExportRunHost {
public:
    // Only a reference is kept, so the module must outlive this host.
    explicit RunHostDouble(ModExport &module) : m_module(module) {}

    int32_t OpenDocument(DocParam &param, IxUIDRef &document) override {
        calls.push_back("open " + std::to_string(param._nDvfKey));
        // A planned failure returns before the reference is set and before any message goes out,
        // so the module sees just the code.
        if (const auto failure = openFailures.find(param._nDvfKey); failure != openFailures.end())
            return failure->second;
        // The reference is filled in before the message, since the module may carry on with the
        // document inside OnDocumentMessage, before this call has returned. Key 5 gives id 105.
        document = IxUIDRef(1, 100 + param._nDvfKey);
        m_module.OnDocumentMessage(1003);
        return 0;
    }
    // Uses the same 100 + key rule as OpenDocument, so both name a document alike. When
    // currentOpen is off, the caller's reference is left untouched.
    bool FindOpenDocument(int32_t dvfKey, IxUIDRef &document) override {
        calls.push_back("find " + std::to_string(dvfKey));
        if (!currentOpen)
            return false;
        document = IxUIDRef(1, 100 + dvfKey);
        return true;
    }
    // The call is recorded even when the document is not loaded and the error is returned.
    int32_t StoreBoxClasses(int32_t dvfKey, int32_t classes) override {
        calls.push_back("store " + std::to_string(dvfKey) + " " + std::to_string(classes));
        return documentLoaded ? 0 : VESKNGERR_DOK_NOTFOUND;
    }
    // The flags show up as words, as in "boxes 35 hide white". The prepared messages are appended
    // whatever the flags say, after those already in the list.
    int32_t ApplyBoxClasses(const IxUIDRef &, int32_t classes, bool showHide, bool setWhite,
                            std::vector<ZTWString> &messages) override {
        calls.push_back("boxes " + std::to_string(classes) + (showHide ? " hide" : "") + (setWhite ? " white" : ""));
        for (const std::string &text : whiteMessages)
            messages.push_back(testsupport::W(text));
        return 0;
    }
    int32_t PrepareDocument(const IxUIDRef &) override {
        calls.push_back("prepare");
        // The mode has to be read during the step, as a later look could not tell what was in
        // force at this moment.
        if (VeskLayoutAppImpl *app = m_module.GetAppImpl())
            connectorModes.push_back(app->GetPictureConnectorMode());
        return 0;
    }
    // Leaves no line in calls. Without readRows, a key missing from names yields default data and
    // still counts as success, because operator[] creates the entry.
    int32_t ReadNameData(const DocParam &param, const IxUIDRef &, const ZTWString &, ExportNameData &data) override {
        if (readRows)
            return ExportReadNameRows(readRows, param, data);
        data = names[param._nDvfKey];
        return 0;
    }
    // Puts a real file into the folder for each prepared image and reports its Windows path with
    // its key, so later steps find something on disk. The folder must already exist, since
    // ofstream creates none.
    int32_t CopyDocumentImages(const IxUIDRef &, const ExportSettings &, const ZTWPath &folder,
                               std::vector<ExportImageTransfer> &transfers) override {
        const std::string text = testsupport::Narrow(folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
        calls.push_back("images " + text);
        for (const auto &[name, key] : images) {
            ZTWPath file(folder);
            file.InsertPart(testsupport::W(name), INT_MAX);
            const std::string local = LocalOf(file);
            // The temporary stream closes at the end of the statement, so the file is complete
            // before its transfer is listed.
            std::ofstream(local) << "image " << key;
            transfers.push_back({file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), key});
        }
        return 0;
    }
    // The recorded line holds the file name, but the file goes to the target path. One already
    // there keeps its content, so a test can tell an older file from a new one.
    int32_t SaveDocument(const IxUIDRef &, const DocParam &param, const ZTWPath &target, const ZTWString &fileName,
                         const ZTWString &, int32_t) override {
        calls.push_back("save " + testsupport::Narrow(fileName));
        ZTWPath file(target);
        if (!file.Exists())
            std::ofstream(LocalOf(file)) << "document " << param._nDvfKey;
        return 0;
    }
    int32_t CloseDocument(const IxUIDRef &, const DocParam &param) override {
        calls.push_back("close " + std::to_string(param._nDvfKey));
        // Sent before the call returns, so the module handles the close while still inside
        // CloseDocument.
        m_module.OnDocumentMessage(8);
        return 0;
    }
    // Attempts land in calls, but only successful ones in sent; comparing the two shows which
    // images failed.
    int32_t SendImage(int32_t imageKey, int32_t kind, const ZTWString &serverPath) override {
        const std::string path = testsupport::Narrow(serverPath);
        calls.push_back("send " + std::to_string(imageKey) + " " + std::to_string(kind) + " " + path);
        if (const auto failure = sendFailures.find(imageKey); failure != sendFailures.end())
            return failure->second;
        sent.push_back(path);
        return 0;
    }
    ZTNotify *GetProgress() override { return progress; }
    bool IsAutomationMode() override { return automation; }
    bool IsCollectJobRunning() override { return collectJob; }
    void PostRunEnd(int32_t code) override { runEnds.push_back(code); }
    bool PictureLogging() override { return pictureLogging; }
    void Alert(const ZTWString &text) override { alerts.push_back(testsupport::Narrow(text)); }
    void ErrorAlert(int32_t code) override { errors.push_back(code); }

    // The local file of a path's Windows text.
    static std::string LocalOf(const ZTWPath &path) {
        // Undoes WinPath: drops the two characters of the drive, then turns the separators, so
        // "C:\tmp\a" becomes "/tmp/a".
        std::string text = testsupport::Narrow(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
        text = text.substr(2);
        for (char &c : text)
            if (c == '\\')
                c = '/';
        return text;
    }

    // With a database, the names come from its rows; else from names by variant-file key.
    DataModelFactory *readRows = nullptr;
    std::map<int32_t, ExportNameData> names;
    // Variant-file key to the code OpenDocument returns for it; keys not listed open normally.
    std::map<int32_t, int32_t> openFailures;
    // The same for SendImage, by image key.
    std::map<int32_t, int32_t> sendFailures;
    // File name and image key, copied in this order for each document.
    std::vector<std::pair<std::string, int32_t>> images;
    std::vector<std::string> whiteMessages;
    // Not owned; null means the run has no progress display.
    ZTNotify *progress = nullptr;
    bool currentOpen = true;
    // The open current document's Document is loaded.
    bool documentLoaded = true;
    bool automation = false;
    bool collectJob = false;
    bool pictureLogging = false;

    // One shared list, so a test can check the order across different steps and not only that each
    // took place.
    std::vector<std::string> calls;
    // The picture connector's mode each prepare step saw, when the module has an application.
    std::vector<int32_t> connectorModes;
    std::vector<std::string> alerts;
    std::vector<int32_t> errors;
    std::vector<int32_t> runEnds;
    std::vector<std::string> sent;

private:
    ModExport &m_module;
};

} // namespace exporttest
