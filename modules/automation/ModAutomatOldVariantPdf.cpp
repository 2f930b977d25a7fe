// Project-variant PDF jobs (types 14 and 34): every document of the project variant in folio order
// as a single PDF below "_SingleDocPDFs", then merged into the variant PDF; type 34 stores it on the
// file server. Names from the database are cleaned into single path parts, so that nothing is
// written or deleted outside the job's output folder, and only the single PDFs the job listed are
// removed afterwards.
#include "app/core/MessageIds.h"
#include "modules/automation/AutomatPathPart.h"
#include "modules/automation/ModAutomatOld.h"

#include "app/core/AppErrHand.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/MakeFileName.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/pagData.h"
#include "datamodel/pavData.h"
#include "datamodel/strData.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/Catalog.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/proxies/ClientVdzMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/automation/AutomatJobCodes.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/VeskVfsHttpAccess.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace automat_variant_pdf {

using namespace AutomatJobCodes;

// Path type for a folder setting that begins with '/'; other folder texts are read as platform
// paths.
constexpr int32_t kSlashPathType = 4;
// Together with the variant's key this names the variant PDF in the file manager, so the existence
// check, the delete and the store must all pass the same value.
constexpr int32_t kVariantPdfFile = 16;
constexpr int16_t kVariantJob = 14, kArchiveJob = 34;
// Tries for one document's export. With the 5-second pause after each failed try but the last, a
// lasting failure costs 4 * 5 = 20 seconds of waiting besides the exports.
constexpr int32_t kAttempts = 5;

DataModelFactory *Factory(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

// The digits and a minus sign are plain ASCII, so copying char by char into UTF-16 is enough.
ZTWString Decimal(long value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// A single PDF's name, in the user's language.
constexpr int32_t kTextPageFile = (6 << 16) | 1436;
constexpr int32_t kTextPageRangeFile = (6 << 16) | 1432;

// Pages 12 to 12 take the page text and 12 to 15 the range text. PrepareVariantPdf finds finished
// PDFs again by this name, so a change to either text makes it create them anew.
ZTWString SinglePdfName(int32_t first, int32_t last) {
    ZTWString name;
    name.Format(GetTextById(first == last ? kTextPageFile : kTextPageRangeFile).GetText(), static_cast<long>(first),
                static_cast<long>(last));
    return name;
}

ZTWString Full(const ZTWPath &path) {
    return path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
}

int32_t MakeFolder(const ZTWPath &folder) {
    if (!folder.Exists())
        if (const int32_t rc = folder.CreateFolders(); rc != 0)
            return rc;
    // Existing is not enough, since a file may hold the name; the kind is checked so that such a
    // file is reported here and not at the first write below it.
    ZTWPath probe(folder);
    return probe.GetKind() == ZTWPath::KIND_FOLDER ? 0 : ZTErr::FILE_DIRNOTF;
}

int32_t AppendFolder(ZTWPath &folder, const ZTWString &name) {
    ZTWString part;
    // The name is cleaned before it is inserted, so a separator in a project or variant name
    // cannot add a level or lead elsewhere. If cleaning fails, folder is unchanged; if making the
    // folder fails, folder already carries the new part.
    int32_t rc = AutomatPathPartOf(name, part);
    if (rc == 0) {
        folder.InsertPart(part, INT_MAX);
        rc = MakeFolder(folder);
    }
    return rc;
}

// Removes a file (never a folder) at the path.
void RemoveFile(const ZTWPath &path) {
    ZTWPath file(path);
    // A missing path or a folder is passed over without an error.
    if (file.GetKind() == ZTWPath::KIND_FILE)
        ZTDiscard(file.Remove(), "a file that cannot go is written over or reported by the export");
}

// Puts a copy of the file in place of the target: the copy is written beside the target first, so
// that a stop leaves the older target or the new one whole, never a part of it.
int32_t ReplaceWhole(const ZTWPath &source, const ZTWPath &target) {
    ZTWPath beside(target);
    // INT_MAX addresses the last part, so only the file name changes: "A.pdf" becomes "TmpA.pdf"
    // in the same folder, and the rename at the end needs no second copy.
    beside.SetPartText(ZTWString(u"Tmp") + target.GetName(), INT_MAX, 1);
    // A stopped run may have left a file of this name.
    RemoveFile(beside);
    int32_t rc = source.CopyFile(beside, 1);
    if (rc == 0 && target.Exists()) {
        ZTWPath older(target);
        rc = older.Remove();
    }
    // Reached when the copy failed or when the older target could not be removed, for instance
    // because it is open elsewhere; the copy goes and the older target stays in use.
    if (rc != 0) {
        RemoveFile(beside);
        return rc;
    }
    // The new file stays whole beside the target should the rename fail.
    return beside.Rename(target.GetName());
}

// n counts from 0 and must lie in 0 to 9, which the loop in TokenValue keeps; n 0 is katpf1c, the
// value of $(CatFld1).
ZTWString Field(const katData &project, int32_t n) {
    const ZTWString *fields[] = {&project.katpf1c, &project.katpf2c, &project.katpf3c, &project.katpf4c,
                                 &project.katpf5c, &project.katpf6c, &project.katpf7c, &project.katpf8c,
                                 &project.katpf9c, &project.katpf10c};
    return *fields[n];
}

// The same numbering for the variant's fields: $(CatVarFld10) reads n 9, kavvf10c.
ZTWString Field(const kavData &variant, int32_t n) {
    const ZTWString *fields[] = {&variant.kavvf1c, &variant.kavvf2c, &variant.kavvf3c, &variant.kavvf4c,
                                 &variant.kavvf5c, &variant.kavvf6c, &variant.kavvf7c, &variant.kavvf8c,
                                 &variant.kavvf9c, &variant.kavvf10c};
    return *fields[n];
}

// The value of a token of the variant PDF's name pattern, cleaned; false for a token the name
// copies as written.
bool TokenValue(const ZTWString &token, const katData &project, const kavData &variant, const ZTWString &variantName,
                ZTWString &value) {
    const auto is = [&token](const char16_t *text) { return token == ZTWString(text); };
    if (is(u"$(Catalog)")) {
        value = project.katbezc;
    } else if (is(u"$(CatalogVarLevel1)") || is(u"$(CatalogVarLevel2)") || is(u"$(CatalogVarLevel3)")) {
        // The three level tokens give the same text, the name of the job's variant.
        value = variantName;
    } else {
        bool found = false;
        // Field numbers in tokens run from 1 to 10. $(CatFld3) matches at n 2, while $(CatFld11)
        // matches nothing, so the function returns false and the token stays in the name as
        // written.
        for (int32_t n = 0; n < 10 && !found; ++n) {
            if (token == ZTWString(u"$(CatFld") + Decimal(n + 1) + ZTWString(u")")) {
                value = Field(project, n);
                found = true;
            } else if (token == ZTWString(u"$(CatVarFld") + Decimal(n + 1) + ZTWString(u")")) {
                value = Field(variant, n);
                found = true;
            }
        }
        if (!found)
            return false;
    }
    // A value stands for itself: its separators make no folders.
    value = MakeFileName(value);
    return true;
}

// Replaces the $(...) tokens in one pass from left to right. Inserted values are not scanned
// again, so a project name that itself contains "$(" is not expanded.
ZTWString ExpandPattern(const ZTWString &pattern, const katData &project, const kavData &variant,
                        const ZTWString &variantName) {
    ZTWString out;
    for (int32_t i = 0; i < pattern.GetLength();) {
        if (pattern.GetAt(i) == u'$' && i + 1 < pattern.GetLength() && pattern.GetAt(i + 1) == u'(') {
            const int32_t close = pattern.FindChar(u')', i + 2);
            // In "$(Catalog).pdf" the bracket closes at 9, Mid(0, 10) takes the token and i goes
            // on at 10 with ".pdf". A "$(" without a closing bracket falls through and is copied
            // character by character.
            if (close > 0) {
                const ZTWString token = pattern.Mid(i, close - i + 1);
                ZTWString value;
                out.Append(TokenValue(token, project, variant, variantName, value) ? value : token);
                i = close + 1;
                continue;
            }
        }
        out.AppendChar(pattern.GetAt(i));
        ++i;
    }
    return out;
}

// Gives the first entry with the key, or -1, which callers must test before they use it as an
// index.
int32_t IndexOfKey(const LBArray2 &list, int32_t key) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetKeyAt(i) == key)
            return i;
    return -1;
}

} // namespace automat_variant_pdf

namespace variantpdf = automat_variant_pdf;

// _aDocParams holds plain pointers that it owns, so each entry is deleted as it is taken off the
// end. This also resets both paths, so MergeVariantPdf calls it only when it has finished with
// them.
void ModAutomatOld::ClearVariantPdfLists() {
    _aVariantPdfPath = ZTWPath();
    _aVariantPdfOutput = ZTWPath();
    _aSingleDocPdfs.Clear();
    while (_aDocParams.GetCount() > 0)
        delete static_cast<DocParam *>(_aDocParams.RemoveAt(_aDocParams.GetCount() - 1));
}

int32_t ModAutomatOld::CreateProjectVariantPdf() {
    return PrepareVariantPdf(0);
}

int32_t ModAutomatOld::CreateArchiveVariantPdf() {
    return PrepareVariantPdf(1);
}

// Plans the job without exporting anything. It resolves the setting, the output folder, the
// variant and the name of the variant PDF, then walks the documents in order. Every single PDF is
// entered in _aSingleDocPdfs for the merge, but only the missing ones are queued in _aDocParams
// for export. A failure may leave both lists partly filled; the next call clears them first.
int32_t ModAutomatOld::PrepareVariantPdf(int32_t archive) {
    using namespace automat_variant_pdf;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = Factory(app);
    ClearVariantPdfLists();
    if (!factory)
        return kErrInvalidSetting;
    const katKeyObj projectKey(_aCurrJob.aqulf1i);
    const int32_t kavKey = _aCurrJob.aqulf2i, pavKey = _aCurrJob.aqulf3i;
    if (_aCurrJob.aquflgi & kRepeatFlag) {
        // Only this bit is taken out; other flags, such as kKeepLockFlag read further down, must
        // survive.
        _aCurrJob.aquflgi &= ~kRepeatFlag;
        LogText(ZTWString(u"Resetting repeat flag for job ") + Decimal(_aCurrJob.aqukeyi), 2, 1);
    }
    // The single-PDF mode needs the settings, so a job without them cannot be done either.
    const AutomatJobSetting *setting =
        _aCurrJob.aqujsekeyi ? AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi)) : nullptr;
    if (!setting)
        return kErrInvalidSetting;
    // Mode 0 makes one PDF for each document and mode 1 one for each page. Any other value lists
    // no single PDFs, and the merge then finds nothing to do.
    const int32_t mode = setting->GetFreeNumber(1);
    // Sharing one folder among projects drops the project folder above the variant PDF, and each
    // of the two flags puts a name in front of the single PDFs so that equal page numbers do not
    // collide.
    const int32_t options = setting->GetFreeNumber(2);
    const bool variantsOneFolder = (options & kJseOneFolderFlag) != 0;
    const bool projectsOneFolder = (options & kJseProjectsOneFolderFlag) != 0;
    ZTWString text = setting->GetFreeText(1);
    // An empty folder text falls back to the general PDF root; the emptiness test also has to come
    // before GetAt(0).
    ZTWPath output = text.IsEmpty()
                         ? settings.PDFRootDir
                         : ZTWPath(text, text.GetAt(0) == u'/' ? kSlashPathType : ZTWPath::PLATFORM_PATH_TYPE);
    // Catches a root that was never set, before any folder is made from it.
    if (output.GetPartCount() == 0)
        return kErrPdfFolderNotSet;
    int32_t rc = MakeFolder(output);
    katData project;
    if (rc == 0)
        rc = ClientKatMgr(factory).LoadByKey(projectKey, project, 1);
    LBArray2 variants;
    if (rc == 0) {
        // A catalogue that is already at hand is used as it is; only otherwise is it loaded.
        ClientCatalogMgr catalogs(factory);
        Catalog *catalog = catalogs.FindCatalog(projectKey);
        if (!catalog)
            rc = catalogs.LoadCatalog(projectKey, &catalog);
        LBArray2 all;
        if (rc == 0)
            rc = catalog ? catalog->GetVariantList(all) : VESKNGERR_KAV_NOTFOUND;
        std::vector<std::pair<ZTWString, int32_t>> sorted;
        for (int32_t i = 0; rc == 0 && i < all.GetCount(); ++i)
            sorted.emplace_back(*all.GetTextAt(i), all.GetKeyAt(i));
        // Sorted by name without regard to case, and equal names keep the catalogue's order. Later
        // lookups go by key, so they do not depend on this order.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto &a, const auto &b) { return a.first.CompareNoCase(b.first) < 0; });
        for (const auto &entry : sorted)
            if (rc == 0)
                rc = variants.Add(entry.first, entry.second);
    }
    // The job's variant must belong to the project; a key missing from its list ends the job with
    // VESKNGERR_KAV_NOTFOUND.
    const int32_t own = rc == 0 ? IndexOfKey(variants, kavKey) : -1;
    if (rc == 0 && own < 0)
        rc = VESKNGERR_KAV_NOTFOUND;
    if (rc != 0)
        return rc;
    const ZTWString variantName = *variants.GetTextAt(own);
    // With one variant the project name alone is enough: the variant PDF takes it when no pattern
    // is set, and the single PDFs get no variant folder.
    const bool severalVariants = variants.GetCount() >= 2;
    ZTWPath target(output);
    ZTWString name;
    if (!archive) {
        const ZTWString pattern = setting->GetData().jsefnmc;
        if (!pattern.IsEmpty()) {
            if (!projectsOneFolder)
                rc = AppendFolder(target, project.katbezc);
            // Loaded only when there is a pattern, since only its $(CatVarFld...) tokens need the
            // variant's fields.
            kavData variant;
            if (rc == 0)
                rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(kavKey), variant);
            // The expanded text is cleaned once more as a whole, because the pattern's own
            // characters may hold separators. No extension is added here; it comes from the
            // pattern.
            if (rc == 0)
                rc = AutomatPathPartOf(ExpandPattern(pattern, project, variant, variantName), name);
        } else {
            rc = AppendFolder(target, project.katbezc);
            if (rc == 0)
                rc = AutomatPathPartOf(severalVariants ? variantName : project.katbezc, name);
            // A point inside the name is no extension to replace.
            if (rc == 0)
                name.Append(u".pdf");
        }
    } else {
        if (!projectsOneFolder)
            rc = AppendFolder(target, project.katbezc);
        // The key keeps the names apart even when all projects share a folder: key 512 gives
        // "var512.pdf". Database names are not needed, as the file server finds the PDF by key.
        name = ZTWString(u"var") + Decimal(kavKey) + ZTWString(u".pdf");
    }
    if (rc != 0)
        return rc;
    target.InsertPart(name, INT_MAX);
    // The older variant PDF stays until the merge has a whole new one to put in its place.
    if (!archive) {
        // "Tools.pdf" gives "ToolsErrors.txt". A point at the very start is not taken as an
        // extension, so ".pdf" gives ".pdfErrors.txt".
        const int32_t point = name.FindLastChar(u'.');
        ZTWPath errorsFile(target);
        errorsFile.SetPartText((point > 0 ? name.Mid(0, point) : name) + ZTWString(u"Errors.txt"), INT_MAX, 1);
        RemoveFile(errorsFile);
    }
    LogText(ZTWString(u"Creating PDF for project variant: project name: ") + project.katbezc + ZTWString(u" [") +
                Decimal(project.katkeyi) + ZTWString(u"], variant name: ") + variantName + ZTWString(u" [") +
                Decimal(kavKey) + ZTWString(u"]"),
            2, 1);
    LogText(ZTWString(u"Path for collecting PDF of project variant: ") + Full(target), 2, 1);
    // Kept in members because MergeVariantPdf needs them much later, after the documents have gone
    // through the message-driven export.
    _aVariantPdfPath = target;
    _aVariantPdfOutput = output;

    ClientDokMgr documents(factory);
    ZTObjArr rows;
    rc = documents.LoadFiltered(projectKey, strKeyObj(), bnuKeyObj(), pavKeyObj(pavKey), kavKeyObj(), 1, rows);
    std::vector<const dokData *> ordered;
    // With a pavKey the folios set the order of the documents; without one the rows keep the order
    // in which they were loaded.
    if (rc == 0 && pavKey != 0) {
        ZTObjArr folios;
        rc = ClientPagMgr(factory).LoadByPav(pavKeyObj(pavKey), folios);
        std::vector<std::pair<int16_t, int32_t>> pairs;
        for (int32_t i = 0; rc == 0 && i < folios.GetCount(); ++i) {
            const auto *folio = static_cast<const pagData *>(folios.GetAt(i));
            // For a folio number other than 0 the first entry wins, while 0 may repeat. Folios (4,
            // document 10), (4, document 11), (0, document 12), (0, document 13) leave documents
            // 10, 12 and 13, and the sort by number puts them as 12, 13, 10.
            const bool taken = folio->pagpags != 0 && std::any_of(pairs.begin(), pairs.end(), [&](const auto &p) {
                                   return p.first == folio->pagpags;
                               });
            if (!taken)
                pairs.emplace_back(folio->pagpags, folio->pagdokkeyi);
        }
        std::stable_sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        // One entry for each folio, so a document on three folios appears three times. A document
        // without a folio drops out, and so does a folio whose document was not loaded.
        for (const auto &pair : pairs)
            for (int32_t i = 0; i < rows.GetCount(); ++i)
                if (static_cast<const dokData *>(rows.GetAt(i))->dokkeyi == pair.second)
                    ordered.push_back(static_cast<const dokData *>(rows.GetAt(i)));
    } else {
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            ordered.push_back(static_cast<const dokData *>(rows.GetAt(i)));
    }
    int32_t last = 0;
    for (const dokData *row : ordered) {
        if (rc != 0)
            break;
        // Drops a repeat only when it follows directly: 7, 7, 8, 7 is worked as 7, 8, 7, so a
        // document split by another keeps both places in the variant PDF.
        if (row->dokkeyi == last)
            continue;
        last = row->dokkeyi;
        LogText(ZTWString(u"Next document: document key = ") + Decimal(row->dokkeyi) + ZTWString(u", WP = ") +
                    Decimal(row->doksnei) + ZTWString(u" - ") + Decimal(row->doksnli),
                2, 1);
        ZTObjArr heads;
        rc = documents.KeysByDocumentKey(row->dokkeyi, heads);
        if (rc != 0)
            break;
        LogText(ZTWString(u"   ") + Decimal(heads.GetCount()) + ZTWString(u" head variant(s) in this document"), 2, 1);
        bool isHead = false;
        // Looks for the job's variant among the document's own head variants.
        for (int32_t i = 0; i < heads.GetCount() && !isHead; ++i)
            isHead = static_cast<const dokKeyObj *>(heads.GetAt(i))->dokkavkeyi == kavKey;
        // A head variant supplies both the document and its content; the branch for other variants
        // replaces both keys.
        int32_t head = kavKey, content = kavKey;
        if (isHead) {
            LogText(ZTWString(u"   Variant ") + variantName +
                        (archive ? ZTWString() : ZTWString(u"{variant key ") + Decimal(kavKey) + ZTWString(u")")) +
                        ZTWString(u" is a head variant in this document"),
                    2, 1);
        } else {
            ZTWString line = ZTWString(u"   Variant ") + variantName + ZTWString(u"{variant key ") + Decimal(kavKey) +
                             ZTWString(u") is not a head variant in this document, ");
            // The head variant comes from the equivalence at level 0. The content variant comes
            // from printing plant planning when that is enabled, and from the equivalence at level
            // 1 when planning is off or gives 0.
            ClientDveMgr equivalents(factory);
            kavKeyObj found;
            rc = equivalents.EquivalentVariant(row->dokkeyi, kavKeyObj(kavKey), 0, found);
            head = found.kavkeyi;
            content = 0;
            if (rc == 0 && CentralConfig(factory).GetPrintingPlantPlanningEnabled()) {
                kavKeyObj planned;
                rc = ClientVdzMgr(factory).GetMinEquivalentVariant(dokKeyObj(row->dokkeyi, kavKey), 1, planned);
                content = planned.kavkeyi;
                if (rc == 0 && content == 0)
                    LogText(ZTWString(u"   Could not determine a content variant from printing plant planning for "
                                      u"variant ") +
                                variantName + ZTWString(u"{variant key ") + Decimal(kavKey) + ZTWString(u"),"),
                            2, 1);
            }
            if (rc == 0 && content == 0) {
                kavKeyObj level1;
                rc = equivalents.EquivalentVariant(row->dokkeyi, kavKeyObj(kavKey), 1, level1);
                content = level1.kavkeyi;
            }
            line.Append(rc != 0 ? ZTWString(u"no head variant / content variant found")
                                : ZTWString(u"head variant key = ") + Decimal(head) +
                                      ZTWString(u", content variant key = ") + Decimal(content));
            LogText(line, 2, 1);
        }
        dokData document;
        if (rc == 0) {
            // The record is read only to prove that the document exists for this head and has a
            // variant; pages and names below come from row. A content key of 0 is caught here too,
            // since it replaces the variant key.
            const int32_t loaded = documents.LoadByKey(dokKeyObj(row->dokkeyi, head), document, 0);
            if (loaded == 0 && head != content)
                document.dokkavkeyi = content;
            // A row that cannot be read has no variant either.
            if (loaded != 0 || document.dokkavkeyi == 0)
                rc = VESKNGERR_KAV_NOTFOUND;
        }
        // Builds output, "_SingleDocPDFs", project and, with several variants, the content
        // variant. Since the content variant names the folder, variants that share their content
        // also share the finished PDFs.
        ZTWPath folder(output);
        if (rc == 0) {
            folder.InsertPart(ZTWString(u"_SingleDocPDFs"), INT_MAX);
            rc = MakeFolder(folder);
        }
        // The content variant has to be one of the project's own, because its name is needed for
        // the folder.
        const int32_t contentIndex = IndexOfKey(variants, content);
        if (rc == 0 && contentIndex < 0)
            rc = VESKNGERR_KAV_NOTFOUND;
        if (rc == 0)
            rc = AppendFolder(folder, project.katbezc);
        const ZTWString contentName = contentIndex >= 0 ? *variants.GetTextAt(contentIndex) : ZTWString();
        if (rc == 0 && severalVariants)
            rc = AppendFolder(folder, contentName);
        // The single PDFs of the document: one for all its pages, or one a page.
        std::vector<std::pair<ZTWString, std::pair<int32_t, int32_t>>> singles;
        if (rc == 0 && mode == 0) {
            // The pair holds the first page and the page count. A first page of 0 means the whole
            // document: pages 12 to 15 give {0, 15 + 1 - 12}, that is {0, 4}.
            ZTWString single = SinglePdfName(row->doksnei, row->doksnli);
            ZTWString prefix;
            // The variant's prefix goes on first and the project's in front of it, giving
            // project_variant_name. A prefix that cannot be cleaned is left out and the name stays
            // usable.
            if (variantsOneFolder && AutomatPathPartOf(contentName, prefix) == 0)
                single = prefix + ZTWString(u"_") + single;
            if (projectsOneFolder && AutomatPathPartOf(project.katbezc, prefix) == 0)
                single = prefix + ZTWString(u"_") + single;
            singles.push_back({single, {0, row->doksnli + 1 - row->doksnei}});
        } else if (rc == 0 && mode == 1) {
            // Pages are counted within the document from 1: page 14 of 12 to 15 gives {3, 1}.
            for (int32_t page = row->doksnei; page <= row->doksnli; ++page)
                singles.push_back({SinglePdfName(page, page), {page - row->doksnei + 1, 1}});
        }
        for (const auto &[single, range] : singles) {
            if (rc != 0)
                break;
            ZTWPath path(folder);
            path.InsertPart(single, INT_MAX);
            // Listed before the existence check, because the merge needs every single PDF in
            // order, including those already there. The page count is stored as the key and is
            // what the merge gets for this file.
            rc = _aSingleDocPdfs.Add(Full(path), range.second);
            LogText(ZTWString(u"   Path for document PDF: ") + Full(path), 2, 1);
            if (rc != 0)
                break;
            if (path.Exists()) {
                LogText(ZTWString(u"   Document PDF exists; no need to create it"), 2, 1);
                continue;
            }
            LogText(ZTWString(u"   Document PDF does not exist; queueing document for PDF creation"), 2, 1);
            // Held by the unique_ptr until the list has taken it, so a failed lookup or a failed
            // Add frees it.
            auto param = std::make_unique<DocParam>();
            param->_nKatKey = project.katkeyi;
            param->_nDokKey = row->dokkeyi;
            // The document is identified by the head variant, while its content and the job's
            // variant key both get the content variant.
            param->_nKavKey = head;
            param->_nContentKavKey = param->_nAquKavKey = content;
            param->_nDvaKey = row->dokdvakeyi;
            dvfData file;
            // The file record is looked up for the head variant, not for the content variant.
            rc = ClientDvfMgr(factory).LoadOne(row->dokdvakeyi, head, file);
            param->_nDvfKey = file.dvfkeyi;
            param->_nPavKey = pavKey;
            param->_aPath = path;
            param->_nJobType = _aCurrJob.aqujobs;
            param->_nKeepLock = (_aCurrJob.aquflgi & kKeepLockFlag) ? 1 : 0;
            param->_nSilentOpen = param->_nLoadDocument = 1;
            // A whole document sets no page range, and CreateDocumentPdf then exports from the
            // first to the last page.
            if (range.first) {
                param->_nFirstPage = param->_nLastPage = range.first;
                param->_nSinglePages = 1;
            }
            if (rc == 0)
                rc = _aDocParams.Add(param.get());
            if (rc == 0)
                ZTDiscard(param.release(), "the list holds it now");
        }
        // A document without an equivalent variant is left out of the PDF and the job goes on.
        // Other codes stand, end the loop at the next document and are returned.
        if (rc == VESKNGERR_DVE_NOT_IN_DB)
            rc = 0;
    }
    return rc;
}

// Decides the next step for variant jobs through posted messages: merge when the queue is empty,
// fetch again when the next PDF is already there, otherwise open the document.
void ModAutomatOld::SkipExistingPdf() {
    const int16_t type = _aCurrJob.aqujobs;
    if (type != variantpdf::kVariantJob && type != variantpdf::kArchiveJob)
        return;
    if (_aDocParams.GetCount() == 0) {
        // MergeVariantPdf ends the job itself, with success or with an error, so there is no
        // result to check before the next fetch.
        MergeVariantPdf();
        Post(MessageIds::kAutomationFetch, 0);
        return;
    }
    // Copies the entry, so the current document's data stays valid when the list deletes its own.
    _aCurrDocParam = *_aDocParams.At(0);
    // Checked again although PrepareVariantPdf queued only missing files: an earlier queue entry
    // or another job may have written the same PDF since.
    if (_aCurrDocParam._aPath.Exists()) {
        LogText(ZTWString(u"   Document PDF exists; no need to create it ") + variantpdf::Full(_aCurrDocParam._aPath),
                2, 1);
        Post(MessageIds::kAutomationFetch, 0);
        return;
    }
    Post(MessageIds::kAutomationOpen, 0);
}

// Exports the document now open to its single PDF and then leaves by one of two ways: a close
// message on success, or FinishJob with the error.
void ModAutomatOld::CreateDocumentPdf() {
    using namespace automat_variant_pdf;
    if (_aDocParams.GetCount() == 0) {
        Post(MessageIds::kAutomationClose, 0);
        return;
    }
    IModuleApp *app = GetApp();
    DataModelFactory *factory = Factory(app);
    const AutomatJobSetting *setting =
        factory && _aCurrJob.aqujsekeyi ? AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi)) : nullptr;
    // A job without a setting key is accepted and exports with an empty style name; a key whose
    // setting cannot be found is an error.
    int32_t rc = _aCurrJob.aqujsekeyi && !setting ? kErrInvalidSetting : 0;
    const ZTWPath path = _aCurrDocParam._aPath;
    const ZTWString name = path.GetName();
    ZTWPath temporary(path);
    // The export writes under "Tmp" plus the name, so a broken export leaves nothing under the
    // final name that the existence checks would take for a finished PDF.
    temporary.SetPartText(ZTWString(u"Tmp") + name, INT_MAX, 1);
    IxUIDRef document;
    if (rc == 0 && HasDocument(document)) {
        IxUIDRefList spreads;
        rc = IxUIDRefUtils::GetSpreads(document, spreads);
        IxPdfExportSettings params;
        ZTDiscard(params.SetPath(Full(temporary), ZTWPath::PLATFORM_PATH_TYPE),
                  "a path the export cannot write fails the export with its own code");
        params.SetStyleName(setting ? setting->GetFreeText(0) : ZTWString());
        const bool ranged = _aCurrDocParam._nFirstPage != 0 || _aCurrDocParam._nLastPage != 0;
        // Every page of the spreads, each a PDF page of its own, as the merge counts them: the
        // host's export by spreads would make one wide page of a spread of two.
        params.SetSpreads(0);
        // The parameters count pages from 1 and the export from 0: page 3 alone becomes 2 to 2,
        // and a whole document of 4 pages 0 to 3.
        params.SetFirst(ranged ? _aCurrDocParam._nFirstPage - 1 : 0);
        params.SetLast(ranged ? _aCurrDocParam._nLastPage - 1 : IxPageUtils::GetPageCount(document) - 1);
        params.SetTolerateErrors(settings.SuppressPDFErrors_NoGUI);
        // rc stays 0 through failed tries and takes the code only after the fifth. An earlier
        // error, such as spreads that could not be read, skips the loop.
        for (int32_t attempt = 1; rc == 0 && attempt <= kAttempts; ++attempt) {
            // Asked before every try, so a PDF that has appeared during the pause ends the loop as
            // a success.
            if (path.Exists()) {
                LogText(ZTWString(u"   Document PDF exists; no need to create it ") + Full(path), 2, 1);
                break;
            }
            const int32_t code = ExportDocumentPdf(document, params, 1, &name);
            if (code == 0)
                break;
            // The partial file must go before the next try writes to the same name.
            RemoveFile(temporary);
            ZTString message, detail;
            ZTWString error;
            if (AppErrHand *errors = app ? app->GetErrorHandler() : nullptr) {
                // The line and the job's error name the single PDF, not the temporary file the
                // export wrote to; what the host said of its failure follows.
                ZTDiscard(errors->GetMessage(code, message, &detail), "a code without text keeps its number");
                const ZTWString said = ZTStringToWide(detail, 0);
                ZTWString named = Full(path);
                // An earlier attempt's text, left standing, already names it.
                if (said.Find(named) == 0)
                    named = said;
                else if (!said.IsEmpty() && !(said == Full(temporary))) {
                    named += u" ";
                    named += said;
                }
                // Stored back in the error handler, so that whatever reads the message for this
                // code later finds the single PDF's path; the text for the log line is then read
                // from there.
                errors->SetErrorText(ZTWideToString(named, 0), code);
                if (errors->GetMessage(code, message, &detail) == 0)
                    error = ZTStringToWide(message, 0) + ZTWString(u" ") + ZTStringToWide(detail, 0);
            }
            LogText(ZTWString(u"   Document PDF creation failed with error code ") + Decimal(code) +
                        ZTWString(u", error message: ") + error,
                    2, 1);
            if (attempt < kAttempts) {
                LogText(ZTWString(u"   Trying again in 5 seconds"), 2, 1);
                SleepSeconds(5);
            } else {
                LogText(ZTWString(u"   Document PDF creation failed at last"), 2, 1);
                rc = code;
            }
        }
    }
    if (rc != 0)
        FinishJob(rc);
    else
        Post(MessageIds::kAutomationClose, 0);
}

// Merges the listed single PDFs, puts the result in place, stores it on the file server for type
// 34 and clears up before it ends the job. Each stage runs only if the one before succeeded. The
// single PDFs therefore survive a failure, and a new run of the job finds them and need not export
// them again.
void ModAutomatOld::MergeVariantPdf() {
    using namespace automat_variant_pdf;
    const int16_t type = _aCurrJob.aqujobs;
    if (type != kVariantJob && type != kArchiveJob)
        return;
    if (_aSingleDocPdfs.GetCount() == 0) {
        // Nothing to merge: the job is done rather than fetched again and again.
        LogText(ZTWString(u"   No document PDFs to merge for this project variant"), 2, 1);
        ClearVariantPdfLists();
        _aCurrJob.aquflgi &= ~kRepeatFlag;
        CompleteJob();
        return;
    }
    IModuleApp *app = GetApp();
    DataModelFactory *factory = Factory(app);
    ZTWPathArr paths;
    ZTKeyArr counts;
    int32_t rc = 0;
    // Both lists grow together, so the count at index i belongs to the path at index i; the order
    // is the page order of the variant PDF.
    for (int32_t i = 0; rc == 0 && i < _aSingleDocPdfs.GetCount(); ++i) {
        rc = paths.Add(ZTWPath(*_aSingleDocPdfs.GetTextAt(i), ZTWPath::PLATFORM_PATH_TYPE));
        if (rc == 0)
            rc = counts.Add(_aSingleDocPdfs.GetKeyAt(i));
    }
    const ZTWPath variant = _aVariantPdfPath;
    ZTWPath temporary(ZTWPath::PLATFORM_PATH_TYPE);
    // The merge is written in the temporary folder, so the output folder does not see a
    // half-merged file.
    if (rc == 0)
        rc = temporary.SetTempFolder();
    if (rc == 0) {
        temporary.InsertPart(variant.GetName(), INT_MAX);
        RemoveFile(temporary);
        LogText(ZTWString(u"   Merge single document PDFs to temporary file ") + Full(temporary), 2, 1);
        rc = WaitForPdfFile(paths, counts, temporary, 1);
        if (rc == 0) {
            LogText(ZTWString(u"   Copy temporary file ") + Full(temporary) + ZTWString(u" to ") + Full(variant), 2, 1);
            rc = ReplaceWhole(temporary, variant);
        }
        // Removed after success and failure alike, as the output folder has its own copy by then
        // or the result is of no use.
        RemoveFile(temporary);
    }
    if (rc == 0 && type == kArchiveJob) {
        LogText(ZTWString(u"   Going to put variant PDF into VFS: ") + Full(variant), 2, 1);
        if (FileManager *files = app ? app->GetFileManager() : nullptr) {
            const int32_t key = _aCurrJob.aqulf2i;
            LogText(ZTWString(u"   Check if variant PDF already exists in VFS"), 2, 1);
            int32_t code = 0;
            const int32_t exists = files->Exist(key, kVariantPdfFile, &code, 0);
            // A file that is not there is a valid answer for a first store, so this code is
            // cleared; any other code stops the job before anything is stored.
            if (code == VfsErr::FILE_NOT_FOUND)
                code = 0;
            rc = code;
            // The stored variant PDF stays on the server until the new one is stored over it as
            // its next version: a failed store leaves the older one. Only the cache's copy goes
            // first, since the put would take a cached file of that name for the new one.
            if (rc == 0 && exists == 1)
                rc = files->Del(key, kVariantPdfFile, 0, 0);
            if (rc == 0) {
                LogText(ZTWString(u"   Store variant PDF in VFS: ") + Full(variant), 2, 1);
                // The last argument but one is 0 when the server already has the file and 1 when
                // this is its first store.
                rc = PutFileWhenReady(files, key, kVariantPdfFile, variant, 0, 1, exists == 1 ? 0 : 1, 1);
            }
            // The local file goes only after the store has succeeded; until then it is the one
            // complete copy of the new PDF.
            if (rc == 0) {
                LogText(ZTWString(u"   Delete variant PDF: ") + Full(variant), 2, 1);
                RemoveFile(variant);
            }
        }
    }
    // Jobs of the same project can share single PDFs, so they are removed only when no other such
    // job is open.
    if (rc == 0 && factory) {
        ZTObjArr pending;
        rc = ClientAquMgr(factory).KeysOpenByCatalogOfVariant(_aCurrJob.aqulf2i, pending);
        LogText(ZTWString(u"   Found ") + Decimal(pending.GetCount()) +
                    ZTWString(u" variant PDF jobs for this project."),
                2, 1);
        bool others = false;
        // The current job is itself still open and so may be in the list; it is told apart by its
        // key.
        for (int32_t i = 0; rc == 0 && i < pending.GetCount(); ++i)
            others = others || static_cast<const aquKeyObj *>(pending.GetAt(i))->aqukeyi != _aCurrJob.aqukeyi;
        if (rc == 0 && !others) {
            LogText(ZTWString(u"   No other variant PDF jobs pending for this project."), 2, 1);
            // Only the single PDFs this job listed go, and only below its "_SingleDocPDFs" folder;
            // the folders they leave empty go with them.
            ZTWPath root(_aVariantPdfOutput);
            root.InsertPart(ZTWString(u"_SingleDocPDFs"), INT_MAX);
            // The closing separator makes the comparison end at a folder name: without it a file
            // below "_SingleDocPDFsOld" would also match.
            const ZTWString rootText = Full(root) + ZTWString(u"\\");
            LogText(ZTWString(u"   Remove directory: ") + Full(root), 2, 1);
            std::vector<ZTWPath> folders;
            for (int32_t i = 0; i < paths.GetCount(); ++i) {
                const ZTWPath &single = paths.GetAt(i);
                // The path must begin with the root's text, and the root must have at least the
                // output folder and "_SingleDocPDFs" as parts; otherwise the file is left alone.
                if (root.GetPartCount() < 2 || Full(single).Find(rootText) != 0)
                    continue;
                RemoveFile(single);
                ZTWPath parent(single);
                // Collects each folder between the file and the root, without the root: for
                // root\P\V\x.pdf these are root\P\V and root\P.
                for (parent.RemoveParts(INT_MAX, 1); parent.GetPartCount() > root.GetPartCount();
                     parent.RemoveParts(INT_MAX, 1))
                    folders.push_back(parent);
            }
            // The deepest folders come first, since a parent is empty only after its subfolders
            // have gone. A folder is listed once for each PDF below it; after its removal the
            // check of the kind skips the repeats.
            std::sort(folders.begin(), folders.end(),
                      [](const ZTWPath &a, const ZTWPath &b) { return a.GetPartCount() > b.GetPartCount(); });
            for (ZTWPath &folder : folders)
                if (folder.GetKind() == ZTWPath::KIND_FOLDER)
                    ZTDiscard(folder.Remove(), "a folder that still holds files of others stays");
        }
    }
    // Cleared for success and failure alike, and only here, because the clean-up above still needs
    // the output path.
    ClearVariantPdfLists();
    if (rc != 0) {
        FinishJob(rc);
        return;
    }
    // A repeat request set since the job was prepared is dropped as well, so the finished job does
    // not start over.
    if (_aCurrJob.aquflgi & kRepeatFlag) {
        _aCurrJob.aquflgi &= ~kRepeatFlag;
        LogText(ZTWString(u"   Resetting repeat flag for job ") + Decimal(_aCurrJob.aqukeyi), 2, 1);
    }
    CompleteJob();
}
