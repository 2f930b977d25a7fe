/*
 * Exports a document to PDF through a host command and manages the export styles of the session.
 * ExportPdf prepares the surroundings (observer flag, text limits, image links, a free target
 * path), lets ExportWithCommand configure and run the command, and then judges success by the file
 * found at the target. The helpers leave the export text and bleed extents in one shared record,
 * which the getters read afterwards. That record is reset at the start of each PDF export, so its
 * values must be fetched before the next one.
 */
#include "host/document/documents/output/InExportUtils.h"

#include <string>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/documents/common/InDocUtils.h"
#include "ix/core/IxTexts.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/sys/FileSystem.h"

namespace in_export_utils {

// What an export leaves for the getters: the name of the settings used, with a tolerated error's
// message appended, and the left and top extents.
struct Results {
    ZTWString text;
    double left = 0;
    double top = 0;
};

// One record for the whole process, created on first use and handed out by reference, so that the
// helpers write straight into it.
Results &Last() {
    static Results results;
    return results;
}

// A style name as the host takes it: 8-bit text of at most 1000 characters, not translatable.
PMString StyleName(const ZTWString &name) {
    ZTString narrow = ZTWideToString(name, ZTCodePageMerged);
    if (narrow.GetLength() > 1000)
        narrow = narrow.Mid(0, 1000);
    return PMString(narrow.GetText(), PMString::kNoTranslate);
}

ZTWString Wide(const PMString &text) {
    return InTextUtils::ToWString(text);
}

// May be null when the session offers no style list; the callers check for that.
InterfacePtr<IPdfStyleRoster> QueryStyleList() {
    return InterfacePtr<IPdfStyleRoster>(GetExecutionContextSession(), IPdfStyleRoster::kDefaultIID);
}

// The index of the style named so, or of "[name]"; -1 when neither is there.
int32_t FindStyle(IPdfStyleRoster *list, const ZTWString &name) {
    if (!list)
        return -1;
    const PMString plain = StyleName(name);
    ZTWString bracketed(u"[");
    bracketed.Append(name);
    bracketed.Append(u"]");
    const PMString inBrackets = StyleName(bracketed);
    // The whole list is searched for the plain name before the bracketed one is tried. With the
    // styles "[Print]" and "Print" in that order, asking for "Print" gives index 1; with "[Print]"
    // alone it gives 0.
    for (const PMString *wanted : {&plain, &inBrackets})
        for (int32_t i = 0; i < list->GetNumStyles(); ++i)
            if (list->GetNthStyleName(i).GetUTF16() == wanted->GetUTF16())
                return i;
    return -1;
}

// The Windows text of a path.
std::u16string WindowsText(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// True for a folder as well as a file, since only the success of the query counts.
bool Exists(const std::u16string &windowsText) {
    psys::FileAttributes attributes;
    return !windowsText.empty() && psys::QueryFileAttributes(windowsText, attributes) == 0;
}

// The local file the path names; empty when it maps to none.
std::string LocalFile(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    // Cleared on failure too, so that a half-filled result of the mapping is not taken for a path.
    if (text.IsEmpty() ||
        psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) != 0)
        local.clear();
    return local;
}

// A stale target file from an earlier run goes aside, so that an export that fails or writes
// nothing cannot leave it looking like its output; false when it is there and cannot be moved. A
// folder at the target (or at its aside name) is nobody's earlier output: it is neither moved nor
// replaced, and the export fails.
bool MoveAside(const std::u16string &target, const std::u16string &aside) {
    psys::FileAttributes attributes;
    if (target.empty())
        return false;
    // Nothing at the target means nothing to move, and the aside name is not looked at.
    if (psys::QueryFileAttributes(target, attributes) != 0)
        return true;
    if (attributes.folder)
        return false;
    // An older aside file has to go first to make room for the move. The removal is tried only for
    // a file, as the folder test comes before it.
    if (psys::QueryFileAttributes(aside, attributes) == 0 && (attributes.folder || psys::RemoveFile(aside) != 0))
        return false;
    return psys::MoveFileOrFolder(target, aside) == 0;
}

// The bleed extents of the preferences with the printer-marks allowance.
void RecordExtents(IPdfStyleSettings *prefs) {
    // The allowance is the larger of two sums, not their total. With mark length 18 and offset 6,
    // crop marks alone give 6 + 20 = 26. If bleed marks are on as well, v is 18 + 6 + 15 = 39 and
    // wins. With no marks at all it stays 0 and the extents are the plain bleed.
    double allowance = 0;
    if (prefs->GetCropMarks() == 1)
        allowance = prefs->GetMarkOffset() + 20;
    if (prefs->GetBleedMarks() == 1 || prefs->GetRegistrationMarks() == 1 || prefs->GetColorBars() == 1 ||
        prefs->GetPageInformation() == 1) {
        const double v = prefs->GetMarkLength() + prefs->GetMarkOffset() + 15;
        // The small margin keeps a mere rounding difference from counting as larger.
        if (v - 0.00000001 > allowance)
            allowance = v;
    }
    Last().left = prefs->GetBleedLeft() + allowance;
    Last().top = prefs->GetBleedTop() + allowance;
}

// The spreads (or pages) of the document whose index lies in [first, last].
UIDList OutputItems(IDataBase *db, UID root, const IxPdfExportSettings &settings) {
    // Indexes count from 0 and both ends belong to the range: first 1 and last 2 of four pages
    // give the second and third page. Without the roster, or with a range beyond the end, the list
    // comes back empty.
    UIDList items(db);
    if (settings.GetSpreads()) {
        InterfacePtr<IDocSpreadRoster> spreads(
            static_cast<IDocSpreadRoster *>(db->Instantiate(root, IDocSpreadRoster::kDefaultIID)));
        for (int32_t i = 0; spreads && i < spreads->GetSpreadCount(); ++i)
            if (i >= settings.GetFirst() && i <= settings.GetLast())
                items.Append(spreads->GetNthSpreadUID(i));
    } else {
        InterfacePtr<IDocPageRoster> pages(
            static_cast<IDocPageRoster *>(db->Instantiate(root, IDocPageRoster::kDefaultIID)));
        for (int32_t i = 0; pages && i < pages->GetPageCount(); ++i) {
            if (i < settings.GetFirst() || i > settings.GetLast())
                continue;
            UID page = kInvalidUID;
            pages->GetPageUID(page, i);
            items.Append(page);
        }
    }
    return items;
}

// Runs the prepared command with alerts off; a tolerated failure with a written file becomes
// success, its text appended to the export text.
int32_t RunCommand(ICommand *command, const IxPdfExportSettings &settings) {
    // The previous setting is remembered rather than assumed to be on, and it is restored before
    // the result is looked at, whatever the command returned.
    const bool showAlerts = CAlert::GetShowAlerts();
    CAlert::SetShowAlerts(false);
    int32_t result = InCmdRunner::Process(command, IxErr::PDF_CREATE);
    CAlert::SetShowAlerts(showAlerts);
    // The file can serve as proof because ExportPdf freed the target beforehand. For the style
    // "Print" and the message "Font missing" the export text becomes "Print / Font missing".
    if (result != 0 && settings.GetTolerateErrors() && Exists(WindowsText(settings))) {
        ZTString text;
        if (SubErrHand *handler = SubErrHand::GetInstance())
            ZTDiscard(handler->GetMessage(result, text, nullptr), "a code without a message adds an empty text");
        Last().text.Append(u" / ");
        Last().text.Append(ZTStringToWide(text, ZTCodePageMerged));
        result = 0;
    }
    return result;
}

// Steps 5 to 12: the command built and run; 0 when there was no command to run.
int32_t ExportWithCommand(const UIDRef &doc, const IxPdfExportSettings &settings, const std::string &local) {
    IDataBase *db = doc.GetDataBase();
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_2505));
    InterfacePtr<IDocumentState> document(
        static_cast<IDocumentState *>(db->Instantiate(doc.GetUID(), IDocumentState::kDefaultIID)));
    // The 0 is not yet a success: no file has been written, so the check at the end of ExportPdf
    // turns it into PDF_CREATE.
    if (!command || !document)
        return 0;
    IDFile file;
    (void)FileUtils::PMStringToSysFile(&file, InTextUtils::ToPMString(ZTWStringFromUTF8(ZTString(local.c_str()))));
    if (InterfacePtr<ISysFileValue> target{command.get(), ISysFileValue::kDefaultIID})
        target->SetSysFile(file);
    if (InterfacePtr<IExportInteractionFlag> interaction{command.get(), IExportInteractionFlag::kDefaultIID})
        interaction->Set(0);
    if (InterfacePtr<IExportOpenFlag> open{command.get(), IExportOpenFlag::kDefaultIID})
        open->Set(0);

    // These are the command's own settings. A style is copied into them, so the export does not
    // alter the style in the session's list.
    InterfacePtr<IPdfStyleSettings> prefs(command.get(), IPdfStyleSettings::kDefaultIID);
    if (!prefs)
        return 0;
    int32_t result = 0;
    ZTWString used;
    // With no style named, prefs stays as the command brought it, and only the name for the export
    // text is taken from the session's current settings.
    if (settings.GetStyleName().IsEmpty()) {
        InterfacePtr<ICurrentPdfSettings> current(GetExecutionContextSession(), ICurrentPdfSettings::kDefaultIID);
        if (current)
            used = Wide(current->GetPrefsName());
    } else {
        InterfacePtr<IPdfStyleRoster> list = QueryStyleList();
        const int32_t index = FindStyle(list.get(), settings.GetStyleName());
        // The name is given to the error handler along with the code, so that the message can say
        // which style is missing.
        if (index < 0) {
            result = IxErr::PDF_SETTING_NOTEXIST;
            if (SubErrHand *handler = SubErrHand::GetInstance())
                handler->SetErrorText(ZTWideToString(settings.GetStyleName(), ZTCodePageMerged), result);
        } else {
            const UIDRef ref = list->GetNthStyleRef(index);
            IDataBase *styleDb = ref.GetDataBase();
            InterfacePtr<IPdfStyleSettings> style(styleDb ? static_cast<IPdfStyleSettings *>(styleDb->Instantiate(
                                                                ref.GetUID(), IPdfStyleSettings::kDefaultIID))
                                                          : nullptr);
            if (style)
                prefs->CopyPrefs(style.get());
            used = Wide(prefs->GetPrefsName());
        }
    }
    // A non-zero result here means the style was not found; used is then still empty, and the text
    // stays empty as ExportPdf reset it.
    if (result == 0 || !used.IsEmpty())
        Last().text = used;
    if (result != 0)
        return result;

    // Has to follow the copying of the style, because the marks and bleed are read from the
    // settings the command will use.
    RecordExtents(prefs.get());
    const UIDList items = OutputItems(db, doc.GetUID(), settings);
    command->SetItemList(items);
    // The output targets receive the same items as the command itself, together with whether they
    // are spreads or pages.
    if (InterfacePtr<IExportOutputTargets> output{command.get(), IExportOutputTargets::kDefaultIID}) {
        output->SetOutputItems(items);
        output->SetOutputSpreads(static_cast<int16_t>(settings.GetSpreads() ? 1 : 0));
        output->SetOutputFileName(InTextUtils::ToPMString(settings.GetPartText(INT_MAX, 0)));
    }
    return RunCommand(command.get(), settings);
}

} // namespace in_export_utils

int32_t InExportUtils::ExportPdf(const IxUIDRef &document, const IxPdfExportSettings &settings) {
    using namespace in_export_utils;
    // Reset before anything can fail, so that a failed export does not report the text or extents
    // of the one before.
    Last() = Results();
    const UIDRef doc = IxUIDRefToUIDRef(document);
    bool suppressed = false;
    const bool hasFlag = InDocData::GetFlag(doc, InDocData::kObserverSuppressed, suppressed);
    // From here to the restoring below there is no return; one added in between would leave the
    // document's observers suppressed.
    if (hasFlag)
        (void)InDocData::SetFlag(doc, InDocData::kObserverSuppressed, true);
    // Lives until the function returns, so it also covers the link update and the checks at the
    // end.
    InLimitUtils::IgnoreTextLimit ignore(1);
    InDocUtils::SetTextLimitState(1);

    const std::string local = LocalFile(settings);
    const std::u16string target = WindowsText(settings);
    // For a target a.pdf this is a.pdf.previous, in the same folder.
    const std::u16string aside = target + u".previous";
    // A path that could not be formed names no file: nothing is exported or moved.
    int32_t result = settings.GetError() == ZTErr::FILE_INVALID || settings.GetPartCount() == 0
                         ? ZTErr::FILE_INVALID
                         : InDocUtils::UpdateAllImageLinks(IxUIDRefToUIDRef(document));
    // Once the target is free, whatever is there afterwards was written by this export.
    const bool targetFree = result == 0 && !local.empty() && MoveAside(target, aside);
    // Covers a path without a local file as well as an old target that could not be moved. The
    // command is then not run, and targetFree being false also keeps the clean-up below from
    // deleting that old file.
    if (result == 0 && !targetFree)
        result = IxErr::PDF_CREATE;
    if (result == 0)
        result = ExportWithCommand(doc, settings, local);
    // A failed export leaves no file behind that could pass for its output.
    if (result != 0 && targetFree && Exists(target))
        (void)psys::RemoveFile(target);

    if (hasFlag)
        (void)InDocData::SetFlag(doc, InDocData::kObserverSuppressed, suppressed);
    // A command that reports success without leaving a file counts as failed.
    if (result == 0 && !Exists(target))
        result = IxErr::PDF_CREATE;
    // The earlier output is given up only now, once the new file is known to exist.
    if (result == 0 && Exists(aside))
        (void)psys::RemoveFile(aside);
    return result;
}

void InExportUtils::GetLastPdfExportText(ZTWString &out) {
    out = in_export_utils::Last().text;
}

double InExportUtils::GetLastPdfBleedLeft() {
    return in_export_utils::Last().left;
}

double InExportUtils::GetLastPdfBleedTop() {
    return in_export_utils::Last().top;
}

// Can be called repeatedly, since an existing style is left as it is. Without a style list it
// returns 0 too, so 0 does not prove that the style exists; HasPdfStyle answers that.
int32_t InExportUtils::EnsurePdfStyle(const ZTWString &name) {
    using namespace in_export_utils;
    InterfacePtr<IPdfStyleRoster> list = QueryStyleList();
    if (!list)
        return 0;
    const PMString host = StyleName(name);
    // Asks for the plain name only, without the second try in brackets that FindStyle makes.
    if (list->GetStyleIndexByName(host) != -1)
        return 0;
    if (list->CreateStyle(host) != 0)
        return IxErr::PDF_CREATE_STYLE;
    // CreateStyle returns a status and not a position, so the new style is looked up again before
    // its state can be read.
    const int32_t index = list->GetStyleIndexByName(host);
    if (index != -1 && list->GetStyleState(index, 1) == 0)
        list->StoreStyle(index);
    return 0;
}

// A missing style list counts as a missing style.
int32_t InExportUtils::HasPdfStyle(const ZTWString &name) {
    InterfacePtr<IPdfStyleRoster> list = in_export_utils::QueryStyleList();
    return list && list->GetStyleIndexByName(in_export_utils::StyleName(name)) != -1 ? 1 : 0;
}

// Leaves the export text alone, so after an SWF export, which calls this, the text is still that
// of the last PDF export.
void InExportUtils::ClearLastExportExtents() {
    in_export_utils::Last().left = 0.0;
    in_export_utils::Last().top = 0.0;
}

// The PostScript routine comes from InDocUtils and does not go through ExportPdf, so it neither
// resets nor fills the record of the last export here.
IxExportHost InExportUtilsRoutines() {
    IxExportHost host;
    host.exportPdf = &InExportUtils::ExportPdf;
    host.getLastPdfExportText = &InExportUtils::GetLastPdfExportText;
    host.getLastPdfBleedLeft = &InExportUtils::GetLastPdfBleedLeft;
    host.getLastPdfBleedTop = &InExportUtils::GetLastPdfBleedTop;
    host.ensurePdfStyle = &InExportUtils::EnsurePdfStyle;
    host.hasPdfStyle = &InExportUtils::HasPdfStyle;
    host.exportPostScript = &InDocUtils::WritePostScriptFile;
    return host;
}
