/*
 * Writes the log of a run as single lines: Open starts the file, WriteSettings adds the settings
 * block and Close writes the end. Headings, separators and messages all pass through WriteLine,
 * which drops them while the file is closed and clears m_clean for a flagged line. Open does not
 * reset m_clean, so a caller that reuses the object sets it through SetClean.
 */
#include "modules/export/ExportLogFile.h"
#include "modules/export/ExportLogTexts.h"

#include "app/contracts/ExportSettings.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"

#include <climits>
#include <utility>

namespace export_log_file {

// The log's texts, of the layout client's message block.
// "Copy for print: the logfile could not be created in the selected directory."
constexpr int32_t kTextNoLogFile = (16 << 16) | 22;
// Heads the log and also its last line, each time followed by the current time. The ids keep the
// block in the upper 16 bits and the text's number below, so this one is 395856.
constexpr int32_t kTextExport = (6 << 16) | 2640;
constexpr int32_t kTextSettings = (6 << 16) | 2641;
constexpr int32_t kTextMode = (6 << 16) | 2642;
constexpr int32_t kTextVisible = (6 << 16) | 2643;
constexpr int32_t kTextPath = (6 << 16) | 2644;
constexpr int32_t kTextModePrint = (6 << 16) | 2645;
constexpr int32_t kTextModeTranslation = (6 << 16) | 2646;
constexpr int32_t kTextModeAssetList = (6 << 16) | 2647;
constexpr int32_t kTextVisibleComplete = (6 << 16) | 2648;
constexpr int32_t kTextVisibleLocal = (6 << 16) | 2649;
constexpr int32_t kTextVisibleGlobal = (6 << 16) | 2650;
constexpr int32_t kTextVisibleBlack = (6 << 16) | 2651;
constexpr int32_t kTextVisibleColored = (6 << 16) | 2652;
constexpr int32_t kTextCurrentDocument = (6 << 16) | 2653;
constexpr int32_t kTextUseFolio = (6 << 16) | 2654;
constexpr int32_t kTextAssignedAssets = (6 << 16) | 594;
constexpr int32_t kTextCorrectExtension = (6 << 16) | 2655;
constexpr int32_t kTextAssetInfo = (6 << 16) | 2656;
constexpr int32_t kTextAdjustAssetSize = (6 << 16) | 2657;
constexpr int32_t kTextRemoveStrikes = (6 << 16) | 2658;
constexpr int32_t kTextImageTypeModes = (6 << 16) | 2659;
constexpr int32_t kTextYes = (6 << 16) | 2;
constexpr int32_t kTextNo = (6 << 16) | 3;
constexpr int32_t kTextWithOriginals = (6 << 16) | 617;
constexpr int32_t kTextWithoutAssets = (6 << 16) | 619;
constexpr int32_t kTextWithoutTiff = (6 << 16) | 620;
constexpr int32_t kTextWithoutTiffEps = (6 << 16) | 621;
constexpr int32_t kTextWithFpo = (6 << 16) | 622;

// The text with its first "%ls" replaced by the value.
ZTWString Filled(int32_t textId, const ZTWString &value) {
    ZTWString text = GetTextById(textId);
    text.Replace(u"%ls", value.GetText(), 0);
    return text;
}

} // namespace export_log_file

using namespace export_log_file;

int32_t ExportLogFile::Open(const ZTWPath &folder) {
    // A log still open gets its closing lines here, before its file is replaced.
    Close();
    // Close returns early for a closed log, so the path is cleared here too and a failed open
    // reports none.
    m_pathText.Empty();
    ZTWPath path(folder);
    // The position INT_MAX puts the name behind the last part. The path is a local copy, so the
    // caller's folder is not changed.
    path.InsertPart(u"logfile.txt", INT_MAX);
    const int32_t error = m_file.OpenForWriting(path, 1);
    if (error != 0) {
        // The handler may be absent; the error code is returned either way.
        if (SubErrHand *handler = SubErrHand::GetInstance()) {
            handler->SetErrorContext(ZTWideToString(GetTextById(kTextNoLogFile), ZTCodePageWestern), error);
        }
        return error;
    }
    // Set only after the open succeeded, so a path text always belongs to a log that was opened.
    m_pathText = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    WriteText(ZTWString(), 0);
    WriteText(GetTextById(kTextExport) + u": " + Now(), 0);
    return 0;
}

void ExportLogFile::WriteSettings(const ExportSettings &settings, int32_t visibleBoxes, int32_t pictureLogging) {
    WriteText(ZTWString(), 0);
    WriteText(GetTextById(kTextSettings), 0);
    WriteText(Filled(kTextMode, ModeText(settings.mode)), 0);
    WriteText(Filled(kTextVisible, VisibleText(visibleBoxes)), 0);
    WriteText(Filled(kTextPath, settings.folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), 0);
    // The order here is the order in the log. Any nonzero value reads as yes.
    const std::pair<int32_t, int32_t> flags[] = {
        {kTextCurrentDocument, settings.currentDocument},
        {kTextUseFolio, settings.useFolio},
        {kTextAssignedAssets, settings.exportAssignedAssets},
        {kTextCorrectExtension, settings.correctFileExtensions},
        {kTextAssetInfo, settings.assetInfo},
        {kTextAdjustAssetSize, settings.adjustAssetSize},
        {kTextRemoveStrikes, settings.removeStrikes},
    };
    // The answer follows its label directly, so spacing or a colon has to come from the label's
    // text.
    for (const auto &[label, value] : flags)
        WriteText(GetTextById(label) + GetTextById(value ? kTextYes : kTextNo), 0);
    if (pictureLogging) {
        WriteText(ZTWString(), 0);
        WriteText(GetTextById(kTextImageTypeModes), 0);
        // One line per image type. A mode outside 0 to 5 has no text, so its line ends after the
        // slash.
        for (const auto &[type, mode] : settings.imageTypeModes)
            WriteText(type + u" / " + ImageModeText(mode), 0);
    }
    WriteText(ZTWString(), 0);
}

// While the log is closed the flag is dropped together with the line, so an error counts against
// the run only if it is written to an open log.
void ExportLogFile::WriteLine(const ZTString &line, int32_t flag) {
    if (!IsOpen())
        return;
    m_file.WriteLineA(line, 0);
    // Cleared but never set again here: a later line with flag 0 does not make the run clean.
    if (flag)
        m_clean = 0;
}

void ExportLogFile::WriteText(const ZTWString &text, int32_t flag) {
    WriteLine(ZTWideToString(text, ZTCodePageWestern), flag);
}

void ExportLogFile::WriteSeparator() {
    ZTWString line;
    for (int32_t i = 0; i < kSeparatorWidth; ++i)
        line += u"-";
    WriteText(line, 0);
}

// The closing lines must come before m_file.Close, since WriteLine drops whatever arrives
// afterwards. A second call does nothing. The class has no destructor of its own, so the end is
// written only through this method or the next Open.
void ExportLogFile::Close() {
    if (!IsOpen())
        return;
    WriteSeparator();
    WriteText(ZTWString(), 0);
    WriteText(GetTextById(kTextExport) + u": " + Now(), 0);
    m_file.Close();
    m_pathText.Empty();
}

ZTWString ExportLogFile::ModeText(int32_t mode) {
    switch (mode) {
    case 0:
        return GetTextById(kTextModePrint);
    case 1:
        return GetTextById(kTextModeTranslation);
    case 2:
        return GetTextById(kTextModeAssetList);
    default:
        return ZTWString(u"???");
    }
}

ZTWString ExportLogFile::VisibleText(int32_t visibleBoxes) {
    switch (visibleBoxes) {
    case 55:
        return GetTextById(kTextVisibleComplete);
    case 49:
        return GetTextById(kTextVisibleLocal);
    case 50:
        return GetTextById(kTextVisibleGlobal);
    case 23:
        return GetTextById(kTextVisibleBlack);
    case 39:
        return GetTextById(kTextVisibleColored);
    // Only the exact values above have a text; 54, for example, gives the question marks.
    default:
        return ZTWString(u"???");
    }
}

ZTWString ExportLogFile::ImageModeText(int32_t mode) {
    switch (mode) {
    case 0:
        return GetTextById(kTextWithOriginals);
    case 1:
        return GetTextById(kTextWithoutAssets);
    case 2:
        return GetTextById(kTextWithoutTiff);
    case 3:
        return GetTextById(kTextWithoutTiffEps);
    case 4:
        return GetTextById(kTextWithFpo);
    // This text comes from the constants of the run's messages, so the settings block and those
    // messages share one wording.
    case 5:
        return GetTextById(export_log_texts::kTextVfsExport);
    default:
        return ZTWString();
    }
}

ZTWString ExportLogFile::Now() {
    ZTDatum now;
    now.SetNow();
    ZTString when;
    ZTDiscard(now.Format(when, "%x %X"), "formatting always succeeds");
    // Widened with the same code page that WriteText narrows with, so the time's characters come
    // through both conversions alike.
    return ZTStringToWide(when, ZTCodePageWestern);
}
