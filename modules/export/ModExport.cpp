/*
 * Drives an export run through its queue, one document at a time. StartExport copies the input,
 * opens the log and sets the first step, and OnIdle runs whichever step is pending. The steps work
 * through the run host and leave their code in m_error, which HandleStepResult turns into going on
 * or into EndExport. EndExport resets the run's data, so a step must test m_running after
 * reporting a code before it uses that data or sets another step.
 */
#include "modules/export/ModExport.h"
#include "base/core/misc/ZTTextHandler.h"
#include "modules/export/ExportLogTexts.h"

#include "app/contracts/IModuleApp.h"
#include "app/core/PictureConnectorModeScope.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/export/ExportNames.h"
#include "modules/export/ModExportAppHost.h"
#include "modules/documents/NonVeskDocumentMsgEventReceiver.h"

#include <climits>
#include <cstdio>
#include <new>
#include <utility>

using namespace export_log_texts;

ModExport::ModExport() : ModVeskLayoutBase(kModuleId) {}

ModExport::~ModExport() {
    m_log.Close();
}

int32_t ModExport::Init() {
    return CreateListedReceivers();
}

void ModExport::SetRunHost(std::unique_ptr<ExportRunHost> host) {
    m_host = std::move(host);
}

// The module's own host is made at the first call that finds none, so a null host given to
// SetRunHost brings it back.
ExportRunHost &ModExport::GetRunHost() {
    if (!m_host)
        m_host = std::make_unique<ModExportAppHost>(*this);
    return *m_host;
}

void ModExport::SetConfiguration(const ZTWString &pattern, const ZTWString &vfsFolder, int32_t clearLogFile) {
    m_pattern = pattern;
    m_vfsFolder = vfsFolder;
    m_clearLogFile = clearLogFile;
}

void ModExport::WriteLogText(const ZTWString &text, int32_t flag) {
    m_log.WriteText(text, flag);
}

void ModExport::WriteLogLine(const ZTString &line, int32_t flag) {
    m_log.WriteLine(line, flag);
}

int32_t ModExport::WriteLogFile() {
    return m_log.Open(m_settings.folder);
}

void ModExport::WriteSettingsToLog(const ExportSettings &settings) {
    m_log.WriteSettings(settings, m_boxSettings._nVisibleBoxes, GetRunHost().PictureLogging() ? 1 : 0);
}

void ModExport::CloseLogFile() {
    m_log.Close();
}

// Clears the data of one run but not m_error, m_continue, m_running or m_step; the callers set
// those themselves.
void ModExport::ResetRun() {
    m_current.Reset();
    m_targetPath.Clear();
    m_fileName.Empty();
    m_fileNameCopy.Empty();
    m_variantName.Empty();
    m_queue.clear();
    m_settings.Reset();
    m_document.Clear();
    m_transfers.clear();
}

// A result of 0 does not prove that a run began, as an empty queue gives it too; IsRunning tells.
// m_running is set only after the log could be opened, so a failed open leaves the module idle.
int32_t ModExport::StartExport(const std::vector<DocParam> &queue, const ExportSettings &settings,
                               const BatchProp &boxSettings) {
    // Resetting would cut the run in hand off from its queue and its log.
    if (m_running)
        return kErrNotStarted;
    ResetRun();
    if (queue.empty() ||
        (settings.mode != ExportSettings::kModePrint && settings.mode != ExportSettings::kModeAssetList))
        return 0;
    m_queue = queue;
    m_settings.Assign(settings);
    // Just these five fields are taken over; anything else in m_boxSettings keeps its value.
    m_boxSettings._nVisibleBoxes = boxSettings._nVisibleBoxes;
    m_boxSettings._nHideNonComponents = boxSettings._nHideNonComponents;
    m_boxSettings._nIndividualPrintSettings = boxSettings._nIndividualPrintSettings;
    m_boxSettings._nIgnoreMissingFonts = boxSettings._nIgnoreMissingFonts;
    m_boxSettings._nPrintAllLayoutVariants = boxSettings._nPrintAllLayoutVariants;
    m_error = 0;
    // HandleStepResult takes this mark away at the first error, and EndExport chooses its closing
    // message by it.
    m_log.SetClean(1);
    m_continue = 1;
    const int32_t rc = WriteLogFile();
    if (rc != 0) {
        CloseLogFile();
        ResetRun();
        m_step = kStepNone;
        return rc;
    }
    WriteSettingsToLog(m_settings);
    m_total = static_cast<int32_t>(m_queue.size());
    m_progress = GetRunHost().GetProgress();
    if (m_progress) {
        m_progress->Begin(0);
        ZTDiscard(m_progress->Notify(ZTWideToString(GetTextById(kTextExportTitle), 0).GetText(), 0),
                  "the title is shown before anything runs that a cancel could stop");
    }
    m_running = 1;
    m_step = kStepNextDocument;
    return 0;
}

void ModExport::Logout() {
    if (m_foreignDocuments)
        m_foreignDocuments->Disable();
}

void ModExport::OnIdle() {
    const int32_t step = m_step;
    // The pending step is cleared before it runs, since the step may set its successor; clearing
    // it afterwards would lose that. A step that sets none leaves the run waiting for a document
    // message.
    m_step = kStepNone;
    // The ordinary documents are saved only outside a run, which opens, saves and closes
    // documents of its own.
    if (!m_running) {
        if (step == kStepForeignDocuments && m_foreignDocuments)
            m_foreignDocuments->SaveRememberedDocuments();
    } else {
        if (step == kStepNextDocument)
            ExportNextDocument();
        else if (step == kStepPrepare)
            PrepareDocument();
        else if (step == kStepFinish)
            FinishDocument();
    }
}

void ModExport::OnDocumentMessage(int32_t id) {
    if (!m_running)
        return;
    if (id == 1003)
        m_step = kStepPrepare;
    else if (id == 8)
        m_step = kStepNextDocument;
}

void ModExport::Step(int32_t code) {
    m_error = code;
    HandleStepResult();
}

void ModExport::ExportNextDocument() {
    if (m_queue.empty()) {
        EndExport();
        return;
    }
    if (m_progress && m_total > 0) {
        // The current document is still in the queue here: with 5 in total and 3 left, n is 5 - 3
        // + 1 = 3 and the display gets 60 percent.
        const int32_t n = m_total - static_cast<int32_t>(m_queue.size()) + 1;
        // The counts go in place of the text's two "%ld", the first and then the second.
        ZTWString line = GetTextById(kTextExportProgress);
        line.Replace(u"%ld", ZTWStringFromInt(n).GetText(), 0);
        line.Replace(u"%ld", ZTWStringFromInt(m_total).GetText(), 0);
        const ZTString text = ZTWideToString(line, 0);
        // A non-zero answer is the user's cancel.
        if (m_progress->Notify(text.GetText(), static_cast<int16_t>(n * 100 / m_total)) != 0) {
            m_error = ZTErr::CMDCANC;
            HandleStepResult();
            return;
        }
    }
    m_log.WriteSeparator();
    // The record is copied before it leaves the queue. From here on the queue holds only later
    // documents, which FinishDocument relies on to recognise the last one.
    m_current = m_queue.front();
    m_queue.erase(m_queue.begin());
    ZTWString open;
    open.Format(u": dvfkeyi=%ld", static_cast<long>(m_current._nDvfKey));
    open = GetTextById(kTextOpenDocument) + open;
    m_log.WriteText(open, 0);
    ExportRunHost &host = GetRunHost();
    if (m_settings.currentDocument == 0) {
        m_current._nLoadDocument = 1;
        m_current._nNoVersionQuestion = 0;
        m_document.Clear();
        // The next step comes with 1003, once the documents module prepared the opened document.
        const int32_t rc = host.OpenDocument(m_current, m_document);
        m_error = rc;
        HandleStepResult();
        return;
    }
    if (!host.FindOpenDocument(m_settings.currentDocument, m_document)) {
        // Without its document the run cannot go on; staying active would keep alerts off and
        // leave a waiting automation job without an end.
        m_error = VESKNGERR_DOK_NOTFOUND;
        HandleStepResult();
        return;
    }
    // From here on the document is one that was already open, so nothing is opened and no 1003 is
    // awaited; the step is set directly at the end.
    const int32_t classes = GetExportBoxClasses(m_boxSettings._nVisibleBoxes, m_boxSettings._nHideNonComponents);
    std::vector<ZTWString> messages;
    int32_t rc = host.StoreBoxClasses(m_settings.currentDocument, classes);
    // This code ends the run in HandleStepResult. Another error only skips ApplyBoxClasses and is
    // reported below.
    if (rc == VESKNGERR_DOK_NOTFOUND) {
        m_error = rc;
        HandleStepResult();
        return;
    }
    const bool showHide = ExportNeedsShowHide(classes);
    const bool setWhite = ExportNeedsSetWhite(classes);
    if (rc == 0 && (showHide || setWhite))
        rc = host.ApplyBoxClasses(m_document, classes, showHide, setWhite, messages);
    // Logged even when the command failed, so that the texts collected up to then are kept.
    for (const ZTWString &message : messages)
        m_log.WriteText(message, 1);
    m_error = rc;
    HandleStepResult();
    // Replaces the step HandleStepResult chose: after an error that does not stop the run, this
    // document is still prepared instead of being passed over.
    if (m_running)
        m_step = kStepPrepare;
}

void ModExport::PrepareDocument() {
    // Held until the function returns, so the mode also covers the building of the path and the
    // copying of the images.
    const PictureConnectorModeScope connectorMode(GetApp(), 1);
    ExportRunHost &host = GetRunHost();
    int32_t rc = host.PrepareDocument(m_document);
    if (rc == 0)
        rc = BuildExportPath();
    if (rc == 0 && m_settings.mode != ExportSettings::kModeTranslation) {
        m_log.WriteText(GetTextById(kTextExportDocument) + u": ", 0);
        m_log.WriteText(m_targetPath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 0);
        ZTWPath folder;
        m_targetPath.CopyParentTo(folder, INT_MAX);
        // The list belongs to one document: emptied before its copies are made and used once that
        // document is closed.
        m_transfers.clear();
        rc = host.CopyDocumentImages(m_document, m_settings, folder, m_transfers);
    }
    m_error = rc;
    HandleStepResult();
    // Set after a tolerated error as well, because FinishDocument is the step that closes the
    // document.
    if (m_running)
        m_step = kStepFinish;
}

// Saves, closes and then sends the images. A save error that does not stop the run still leads to
// the close, while one that stops it has already reset m_document and m_current, hence the return.
void ModExport::FinishDocument() {
    ExportRunHost &host = GetRunHost();
    int32_t rc =
        host.SaveDocument(m_document, m_current, m_targetPath, m_fileNameCopy, m_variantName, m_settings.removeStrikes);
    Step(rc);
    if (!m_running)
        return;
    rc = host.CloseDocument(m_document, m_current);
    m_document.Clear();
    Step(rc);
    if (!m_running)
        return;
    ExportImagesToServer();
    // After the last document the run ends at once. A message 8 that arrives later is ignored,
    // since OnDocumentMessage does nothing without a run.
    if (m_running && m_queue.empty())
        EndExport();
}

void ModExport::HandleStepResult() {
    if (m_error == 0)
        return;
    ExportRunHost &host = GetRunHost();
    const bool cancel = m_error == ZTErr::SQL_USRCANCEL || m_error == ZTErr::CMDCANC;
    // Only a collect job under automation stops at any error; other runs log it and go on.
    const bool stopOnError = host.IsAutomationMode() && host.IsCollectJobRunning();
    m_log.SetClean(0);
    ZTString text;
    SubErrHand *handler = SubErrHand::GetInstance();
    // An error with a known text goes to the log. The alert is for codes without one, and is left
    // out for a cancel and under automation.
    if (handler && handler->GetMessage(m_error, text, nullptr) == 0 && text.GetLength() > 0)
        m_log.WriteText(GetTextById(kTextError) + u": " + ZTStringToWide(text, ZTCodePageWestern), 1);
    else if (!cancel && !host.IsAutomationMode())
        host.ErrorAlert(m_error);
    // With m_error 0, EndExport enters its closing-message branch, where m_continue 0 selects the
    // cancel text.
    if (cancel) {
        // The run ends as a cancel: its end says so, and no error alert follows.
        m_error = 0;
        m_continue = 0;
        EndExport();
        return;
    }
    bool stop = false;
    // A stopping error stays in m_error for EndExport to report. A tolerated one is zeroed, and
    // only the log and its lost clean mark remember it.
    switch (m_error) {
    case ZTErr::FILE_DISKFULL:
    case VESKNGERR_DOK_NOTFOUND:
        stop = true;
        break;
    default:
        if (stopOnError)
            stop = true;
        else
            m_error = 0;
        break;
    }
    if (stop) {
        EndExport();
        return;
    }
    // OnIdle cleared m_step before the step ran, so it is kStepPrepare here only if that was set
    // meanwhile, as by message 1003. Otherwise the next document follows.
    m_step = m_step == kStepPrepare ? kStepFinish : kStepNextDocument;
}

void ModExport::EndExport() {
    ExportRunHost &host = GetRunHost();
    const bool automation = host.IsAutomationMode();
    // The automation is told first, while m_error still holds the run's code.
    if (automation && host.IsCollectJobRunning()) {
        host.PostRunEnd(m_error);
        m_queue.clear();
    }
    if (m_progress)
        m_progress->End();
    m_progress = nullptr;
    // Without an error there are three endings: cancelled, finished with messages to read, and
    // done. Automation gets no alert for them, but the cancel is still logged.
    if (m_error == 0) {
        if (!m_continue) {
            m_log.WriteText(ZTWString(), 0);
            m_log.WriteText(GetTextById(kTextCancelled), 0);
            if (!automation)
                host.Alert(GetTextById(kTextCancelled));
        } else if (!m_log.IsClean()) {
            if (!automation) {
                ZTWString bad;
                bad = GetTextById(kTextReadTheMessages);
                bad.Replace(u"%ls", m_log.GetPathText().GetText(), 0);
                host.Alert(bad);
            }
        } else if (!automation) {
            host.Alert(GetTextById(kTextDone));
        }
    }
    // The code is kept aside and shown last, when the module is idle again and its log closed.
    const int32_t error = m_error;
    m_running = 0;
    m_total = 0;
    ResetRun();
    CloseLogFile();
    m_step = kStepNone;
    if (error != 0 && !automation)
        host.ErrorAlert(error);
}

// Gives null when the memory for the module cannot be had, so the caller has to test the result.
ModVeskLayoutBase *MakeModExport() {
    return new (std::nothrow) ModExport;
}
