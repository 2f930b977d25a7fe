// The export's names, folders and the image transfer to the file server.
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTTextHandler.h"
#include "modules/export/ExportLogTexts.h"
#include "modules/export/ExportNames.h"
#include "modules/export/ModExport.h"

#include <climits>

using namespace export_log_texts;

void ModExport::BuildExportFileName(const ExportNameData &data) {
    m_fileName.Empty();
    m_fileNameCopy.Empty();
    m_variantName.Empty();
    if (m_pattern.GetLength() > 0 && data.patternError == 0)
        m_fileName = data.patternName;
    if (data.patternError != 0 || m_fileName.GetLength() == 0)
        m_fileName = ExportPageFileName(m_settings.useFolio && m_current._nPavKey != 0, data.folioPage, data.firstPage,
                                        data.lastPage);
    m_fileNameCopy = m_fileName;
    m_variantName = data.documentVariantName;
}

int32_t ModExport::BuildExportPath() {
    ExportNameData data;
    if (const int32_t rc = GetRunHost().ReadNameData(m_current, m_document, m_pattern, data); rc != 0)
        return rc;
    BuildExportFileName(data);
    m_variantName = data.catalogVariantName;
    ZTWString folderText = m_settings.folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    if (folderText.GetLength() > 0 && folderText.GetText()[folderText.GetLength() - 1] != u'\\')
        folderText += u"\\";
    const ZTWString catalog = ExportCleanName(data.catalogName, data.shortNames);
    m_variantName = ExportCleanName(m_variantName, data.shortNames);
    m_fileName = ExportCleanName(m_fileName, data.shortNames, true);
    if (m_settings.mode == ExportSettings::kModeTranslation)
        return 0;
    auto add = [&folderText](const ZTWString &part) {
        if (part.GetLength() == 0)
            return;
        folderText += part;
        folderText += u"\\";
    };
    add(catalog);
    if (m_settings.mode == ExportSettings::kModePrint)
        add(ExportBoxClassFolder(m_boxSettings._nVisibleBoxes));
    if (data.catalogVariantCount > 1)
        add(m_variantName);
    if (m_settings.mode == ExportSettings::kModePrint)
        add(m_fileName);
    ZTWPath folder(folderText, ZTWPath::PLATFORM_PATH_TYPE);
    if (folder.GetError() != 0 || folder.GetPartCount() == 0)
        return ZTErr::FILE_INVALID;
    if (m_settings.mode == ExportSettings::kModePrint) {
        if (const int32_t rc = MakeDocumentFolder(folder); rc != 0)
            return rc;
    } else if (!folder.Exists()) {
        if (const int32_t rc = folder.CreateFolders(); rc != 0)
            return rc;
    }
    m_targetPath = folder;
    ZTWString file = m_fileName;
    if (m_settings.mode == ExportSettings::kModePrint)
        file += u".indd";
    m_targetPath.InsertPart(file, INT_MAX);
    return 0;
}

int32_t ModExport::MakeDocumentFolder(ZTWPath &folder) {
    // An existing folder holds an earlier document of this run or data that was there before:
    // neither may be lost, so the document takes the first free name with a counter.
    constexpr int32_t kMostCounters = 9999;
    ZTWPath candidate(folder);
    const ZTWString name = folder.GetName();
    for (int32_t counter = 2; candidate.Exists(); ++counter) {
        if (counter > kMostCounters)
            return ZTErr::FILE_INVALID;
        ZTWString numbered;
        numbered.Format(u"%ls_%ld", name.GetText(), static_cast<long>(counter));
        candidate = folder;
        candidate.SetPartText(numbered, INT_MAX, 1);
    }
    if (!candidate.IsEqual(folder)) {
        ZTWString line = GetTextById(kTextFolderExists);
        line.Replace(u"%ls", folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText(), 0);
        line.Replace(u"%ls", candidate.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText(), 0);
        m_log.WriteText(line, 0);
    }
    if (const int32_t rc = candidate.CreateFolders(); rc != 0)
        return rc;
    folder = candidate;
    return 0;
}

bool ModExport::GetVfsExportFolder(ZTWString &folder) const {
    folder = m_vfsFolder;
    return folder.GetLength() > 0;
}

void ModExport::ExportImagesToServer() {
    ZTWString vfs;
    if (!GetVfsExportFolder(vfs))
        return;
    const std::vector<ExportImageTransfer> transfers = m_transfers;
    m_transfers.clear();
    ExportRunHost &host = GetRunHost();
    const bool logging = host.PictureLogging() && !transfers.empty();
    if (logging)
        m_log.WriteText(ExportLogFile::Now() + u" => " + GetTextById(kTextVfsExport), 0);
    ZTWString localBase = m_settings.folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    if (localBase.GetLength() > 0 && localBase.GetText()[localBase.GetLength() - 1] == u'\\')
        localBase = localBase.Mid(0, localBase.GetLength() - 1);
    for (const ExportImageTransfer &entry : transfers) {
        if (!m_running)
            break;
        const ZTWString serverPath = ExportServerPath(entry.localPath, localBase, vfs);
        const int32_t rc = host.SendImage(entry.imageKey, kImageFileKind, serverPath);
        if (rc != 0) {
            // The local copy is the export's only one of the image now: it stays.
            m_log.WriteText(GetTextById(kTextLocalCopyStays) + entry.localPath, 1);
            Step(rc);
            continue;
        }
        ZTWPath local(entry.localPath, ZTWPath::PLATFORM_PATH_TYPE);
        if (local.Exists())
            Step(local.DeleteTree());
        if (logging) {
            ZTWString line;
            line.Format(u"%ls (%ld)", serverPath.GetText(), static_cast<long>(entry.imageKey));
            line = GetTextById(kTextVfsExportOfImage) + line;
            m_log.WriteText(line, 0);
        }
    }
    if (logging)
        m_log.WriteText(ExportLogFile::Now() + u" <= " + GetTextById(kTextVfsExport), 0);
}
