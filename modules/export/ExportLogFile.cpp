#include "modules/export/ExportLogFile.h"

#include "app/contracts/ExportSettings.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"

#include <climits>
#include <utility>

int32_t ExportLogFile::Open(const ZTWPath &folder) {
    Close();
    m_pathText.Empty();
    ZTWPath path(folder);
    path.InsertPart(u"logfile.txt", INT_MAX);
    const int32_t error = m_file.OpenForWriting(path, 1);
    if (error != 0) {
        if (SubErrHand *handler = SubErrHand::GetInstance())
            handler->SetErrorContext("Copy for print: the logfile could not be created in the selected directory.",
                                     error);
        return error;
    }
    m_pathText = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    WriteText(ZTWString(), 0);
    WriteText(ZTWString(u"Export: ") + Now(), 0);
    return 0;
}

void ExportLogFile::WriteSettings(const ExportSettings &settings, int32_t visibleBoxes, int32_t pictureLogging) {
    WriteText(ZTWString(), 0);
    WriteText(u"Export settings", 0);
    WriteText(ZTWString(u"Mode: ") + ModeText(settings.mode), 0);
    WriteText(ZTWString(u"Visible: ") + VisibleText(visibleBoxes), 0);
    WriteText(ZTWString(u"Path: ") + settings.folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 0);
    const std::pair<const char16_t *, int32_t> flags[] = {
        {u"Current document: ", settings.currentDocument},
        {u"Use folio: ", settings.useFolio},
        {u"Assigned assets: ", settings.exportAssignedAssets},
        {u"Correct file extension: ", settings.correctFileExtensions},
        {u"Asset info: ", settings.assetInfo},
        {u"Adjust asset size: ", settings.adjustAssetSize},
        {u"Remove strikes: ", settings.removeStrikes},
    };
    for (const auto &[label, value] : flags)
        WriteText(ZTWString(label) + (value ? u"Yes" : u"No"), 0);
    if (pictureLogging) {
        WriteText(ZTWString(), 0);
        WriteText(u"Image types / export modes", 0);
        for (const auto &[type, mode] : settings.imageTypeModes)
            WriteText(type + u" / " + ImageModeText(mode), 0);
    }
    WriteText(ZTWString(), 0);
}

void ExportLogFile::WriteLine(const ZTString &line, int32_t flag) {
    if (!IsOpen())
        return;
    m_file.WriteLineA(line, 0);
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

void ExportLogFile::Close() {
    if (!IsOpen())
        return;
    WriteSeparator();
    WriteText(ZTWString(), 0);
    WriteText(ZTWString(u"Export: ") + Now(), 0);
    m_file.Close();
    m_pathText.Empty();
}

ZTWString ExportLogFile::ModeText(int32_t mode) {
    switch (mode) {
    case 0: return ZTWString(u"Collect for print");
    case 1: return ZTWString(u"Collect for translation");
    case 2: return ZTWString(u"List of asset components");
    default: return ZTWString(u"???");
    }
}

ZTWString ExportLogFile::VisibleText(int32_t visibleBoxes) {
    switch (visibleBoxes) {
    case 55: return ZTWString(u"Complete document");
    case 49: return ZTWString(u"Only local components");
    case 50: return ZTWString(u"Only global components");
    case 23: return ZTWString(u"Only black boxes");
    case 39: return ZTWString(u"Only colored boxes");
    default: return ZTWString(u"???");
    }
}

ZTWString ExportLogFile::ImageModeText(int32_t mode) {
    switch (mode) {
    case 0: return ZTWString(u"With original assets");
    case 1: return ZTWString(u"Without assets");
    case 2: return ZTWString(u"Without TIFF assets");
    case 3: return ZTWString(u"Without TIFF and EPS assets");
    case 4: return ZTWString(u"With FPO assets");
    case 5: return ZTWString(u"VFS export");
    default: return ZTWString();
    }
}

ZTWString ExportLogFile::Now() {
    ZTDatum now;
    now.SetNow();
    ZTString when;
    ZTDiscard(now.Format(when, "%x %X"), "formatting always succeeds");
    return ZTStringToWide(when, ZTCodePageWestern);
}
