// Where the export steps of the automation write: the folder of a document below the job's output
// folder, the file names of documents, page ranges, elements and raw proofs, and the command file
// of a job that collects PDF files.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModField.h"
#include "app/core/AppErrHand.h"
#include "app/core/ModFieldPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/MakeFileName.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWFileCache.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/pagData.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/automation/AutomatJobCodes.h"
#include "modules/automation/AutomatPathPart.h"
#include "modules/fields/PlaceholderSubstitute.h"

#include <climits>
#include <cstdio>

namespace automat_output_paths {

using namespace AutomatJobCodes;

constexpr int32_t kSlashPathType = 4;
constexpr int16_t kDistillerCustomer = 12;
// GetRawProofPdfPath tests this bit in aquflgi: with it the proof's name gets no "_NM".
constexpr int32_t kEProofFlag = 0x10;
// Without this bit in aquflgi WriteCommandFileLine returns 0 at once and touches neither the
// folder nor the queue.
constexpr int32_t kCollectFlag = 0x20;

// The names' words, in the user's language.
constexpr int32_t kTextFolio = (6 << 16) | 389;
constexpr int32_t kTextPagesShort = (6 << 16) | 73;
// The command file's log line, in the user-interface language.
constexpr int32_t kTextWriteCommandFile = (6 << 16) | 582;
// The four texts for page ranges and pages serve as format strings in BuildOutputFileName. It
// passes the first and the last page as long, in that order and even for a single page, so the
// placeholders of a translation must fit these arguments.
constexpr int32_t kTextPageRangeFile = (6 << 16) | 1432;
constexpr int32_t kTextPageRangeLabel = (6 << 16) | 1433;
constexpr int32_t kTextPageFile = (6 << 16) | 1436;
constexpr int32_t kTextPageLabel = (6 << 16) | 1437;
constexpr int32_t kTextTextBannerFolder = (6 << 16) | 1443;
constexpr int32_t kTextElementsFolder = (6 << 16) | 1444;
constexpr int32_t kTextPageRangeFolder = (6 << 16) | 1445;
constexpr int32_t kTextCreateFile = (6 << 16) | 1533;

// Passes a missing application on as a null factory, so that callers have a single pointer to
// test.
DataModelFactory *OutputFactory(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

// A folder text of the settings: written with slashes from the root it is read as such.
ZTWPath FolderOf(const ZTWString &text) {
    // The emptiness test must come first, since GetAt(0) needs a character to read. An empty text
    // is read as a platform path.
    return ZTWPath(text, !text.IsEmpty() && text.GetAt(0) == u'/' ? kSlashPathType : ZTWPath::PLATFORM_PATH_TYPE);
}

// Strips blanks from the end only; leading blanks stay. A text of nothing but blanks becomes
// empty, which PathPartOf then refuses.
ZTWString TrimmedEnd(const ZTWString &text) {
    int32_t end = text.GetLength();
    while (end > 0 && text.GetAt(end - 1) == u' ')
        --end;
    return text.Mid(0, end);
}

// A database name as one part of a path: cleaned, and never a step up or nothing at all.
int32_t PathPartOf(const ZTWString &name, ZTWString &part) {
    // Cleaning and trimming come before the test, because the test must see the final text: a
    // cleaned name of ".. " would pass as it is, but trimmed it is ".." and would lead out of the
    // folder.
    part = TrimmedEnd(MakeFileName(name));
    if (part.IsEmpty() || part == ZTWString(u".") || part == ZTWString(u".."))
        return ZTErr::NOT_ALLOWED_CHAR_IN_NAME;
    return 0;
}

// Makes the folder with its missing parents; 0 when it is there and is a folder.
int32_t MakeFolder(ZTWPath &folder, int32_t missingCode) {
    // With a missingCode a failed creation is not returned here; the kind check below then answers
    // with that code. With 0 the caller gets the file system's own code.
    if (!folder.Exists()) {
        const int32_t rc = folder.CreateFolders();
        if (rc != 0 && missingCode == 0)
            return rc;
    }
    // This check also runs for a path that existed before: a plain file of that name passes
    // Exists() and is refused only here.
    ZTWPath probe(folder);
    if (probe.GetKind() != ZTWPath::KIND_FOLDER)
        return missingCode ? missingCode : ZTErr::FILE_DIRNOTF;
    return 0;
}

// The cleaned name appended as a folder of its own, made when missing.
int32_t AppendFolder(ZTWPath &folder, const ZTWString &name) {
    // A refused name leaves the folder unchanged. If only the creation fails, the part has already
    // been added, so callers must not go on with the folder after a code other than 0.
    ZTWString part;
    int32_t rc = PathPartOf(name, part);
    if (rc == 0) {
        folder.InsertPart(part, INT_MAX);
        rc = MakeFolder(folder, 0);
    }
    return rc;
}

// The subfolder of the job types that write page ranges, elements or text banners.
int32_t TypeSubfolder(int16_t type) {
    // Takes the job type from aqujobs and gives the id of the folder's text. 0 means no subfolder,
    // and callers must test for it before they ask for a text.
    switch (type) {
    case 20:
        return kTextPageRangeFolder;
    case 3:
        return kTextElementsFolder;
    case 4:
        return kTextTextBannerFolder;
    default:
        return 0;
    }
}

// Asks for a catalog that is already at hand first and loads it only when there is none. The
// result is used after the local manager object is gone, and no caller here deletes it.
Catalog *CatalogOf(DataModelFactory *factory, int32_t katKey, int32_t &rc) {
    rc = 0;
    ClientCatalogMgr catalogs(factory);
    Catalog *catalog = catalogs.FindCatalog(katKeyObj(katKey));
    if (!catalog)
        rc = catalogs.LoadCatalog(katKeyObj(katKey), &catalog);
    return rc == 0 ? catalog : nullptr;
}

// Gives an empty text for a missing catalog or an unknown variant. The document's folder and file
// name then simply leave the variant out, while GetElementPdfPath hands the empty text to
// AppendFolder and so ends with an error.
ZTWString VariantName(const Catalog *catalog, int32_t kavKey) {
    const CatalogVariant *variant = catalog ? catalog->GetVariant(kavKeyObj(kavKey)) : nullptr;
    return variant ? variant->GetData().kavbezc : ZTWString();
}

// Sixteen characters are enough for any 32-bit value: the longest, -2147483648, takes eleven and
// the terminator.
ZTWString Number(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    return ZTStringToWide(text, ZTCodePageWestern);
}

void ReplaceEach(ZTWString &text, const char16_t *find, const char16_t *replacement) {
    text.Replace(find, replacement, 1);
}

// The same three cases that PathPartOf refuses, but without cleaning or trimming; callers trim the
// name first.
bool IsStepOrNothing(const ZTWString &name) {
    return name.IsEmpty() || name == ZTWString(u".") || name == ZTWString(u"..");
}

} // namespace automat_output_paths

// Fills in both the document's record and its folder. The record comes first, because its
// dokkatkeyi is needed to find the project for the folder names. Folders are created on the way,
// so a call changes the disk even if a later step fails.
int32_t ModAutomatOld::GetDocumentOutputFolder(ZTWPath &folder, dokData &document) {
    using namespace automat_output_paths;
    DataModelFactory *factory = OutputFactory(GetApp());
    if (!factory)
        return kErrNoDocument;
    dvaData variant;
    int32_t rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(_aCurrDocParam._nDvaKey), variant);
    if (rc != 0)
        return rc;
    ClientDokMgr documents(factory);
    // A document record is found by two keys together, the document's and the project variant's,
    // here the variant the job asks for in aqulf2i.
    rc = documents.LoadByKey(dokKeyObj(variant.dvadokkeyi, _aCurrJob.aqulf2i), document, 0);
    if (rc == VESKNGERR_DOK_NOT_IN_DB) {
        // The document's head variant for the job's project variant.
        kavKeyObj head;
        // Success with a key of 0 means that no equivalent variant was found. It is turned back
        // into the "not in database" code, so that the second load never runs with an empty
        // variant key.
        rc = ClientDveMgr(factory).EquivalentVariant(variant.dvadokkeyi, kavKeyObj(_aCurrJob.aqulf2i), 0, head);
        if (rc == 0 && head.kavkeyi == 0)
            rc = VESKNGERR_DOK_NOT_IN_DB;
        if (rc == 0)
            rc = documents.LoadByKey(dokKeyObj(variant.dvadokkeyi, head.kavkeyi), document, 0);
    }
    if (rc != 0)
        return rc;
    const AutomatJobSetting *setting = nullptr;
    // A key of 0 is a job without settings and is allowed; a key whose setting cannot be found
    // ends the job's path here instead of falling back to the root folder.
    if (_aCurrJob.aqujsekeyi) {
        setting = AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi));
        if (!setting)
            return kErrInvalidSetting;
    }
    const int16_t type = _aCurrJob.aqujobs;
    if (!setting)
        folder = settings.PDFRootDir;
    else if (type == 11 || type == 15) {
        const ZTWString text = setting->GetFreeText(1);
        folder = FolderOf(text);
        // A folder text that is no path (a part too long) names no folder at all: never the
        // folder above the part.
        if (folder.GetError() == ZTErr::FILE_INVALID) {
            if (IModuleApp *app = GetApp())
                if (AppErrHand *errors = app->GetErrorHandler())
                    errors->SetErrorText(ZTWideToString(text, 0), ZTErr::FILE_INVALID);
            return ZTErr::FILE_INVALID;
        }
    }
    // Catches an unset folder before MakeFolder is asked to create a path without parts.
    if (folder.GetPartCount() == 0)
        return kErrPdfFolderNotSet;
    // All failures to reach this top folder are reported as kErrPdfFolderNotSet. A job without
    // settings stops here and writes straight into the root, with no project or variant folder
    // below it.
    rc = MakeFolder(folder, kErrPdfFolderNotSet);
    if (rc != 0 || !setting)
        return rc;
    const int32_t flags = setting->GetFreeNumber(2);
    Catalog *catalog = CatalogOf(factory, document.dokkatkeyi, rc);
    if (rc != 0)
        return rc;
    ZTWString project, variantName;
    // An empty name stands for "no folder of its own" from here on, so the flags are tested only
    // once. The full order below the output folder is project, job type, variant.
    if (!(flags & kJseProjectsOneFolderFlag))
        project = catalog->GetData().katbezc;
    // A variant folder is made only where files of several variants could meet. With
    // kJseOneFolderFlag they share a folder, and for type 11 BuildOutputFileName puts the
    // variant's name before the file name instead.
    if (catalog->GetVariantCount() > 1 && !(flags & kJseOneFolderFlag) && !_bAllProjectVariants)
        variantName = VariantName(catalog, _aCurrJob.aqulf2i);
    if (!project.IsEmpty())
        rc = AppendFolder(folder, project);
    if (rc == 0)
        if (const int32_t sub = TypeSubfolder(type))
            rc = AppendFolder(folder, GetTextById(sub));
    // The variant's name is cleaned like the project's, so that it stays one folder below.
    if (rc == 0 && !variantName.IsEmpty())
        rc = AppendFolder(folder, variantName);
    return rc;
}

// Tries the sources of a name in turn until one gives a usable text: the setting's pattern, the
// field module's name, the folio, and last the plain page numbers. The result is a file name
// without a folder; GetDocumentOutputFolder supplies the place.
ZTWString ModAutomatOld::BuildOutputFileName(const dokData &document, const pagData &pagination,
                                             int32_t withExtension) {
    using namespace automat_output_paths;
    DataModelFactory *factory = OutputFactory(GetApp());
    const int16_t type = _aCurrJob.aqujobs;
    const int32_t first = document.doksnei, last = document.doksnli;
    const AutomatJobSetting *setting =
        factory && _aCurrJob.aqujsekeyi ? AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi)) : nullptr;
    const ZTWString extension(type == 15 ? u".ps" : u".pdf");
    ZTWString name;
    if (setting && (type == 11 || type == 15))
        name = setting->GetData().jsefnmc;
    IxUIDRef open;
    const bool isOpen = HasDocument(open);
    if (isOpen && !name.IsEmpty()) {
        PlaceholderSubstitute substitute(factory);
        substitute.SetText(name);
        int32_t page = first;
        // A single page gets side 2 when its number is odd and 1 when it is even, so page 7 gives
        // 2 and page 8 gives 1. A range such as 7 to 9 gives -1 and passes no page.
        const int32_t side = first == last ? (first % 2 == 1 ? 2 : 1) : -1;
        ZTWString expanded;
        // Each value is one plain file-name part; a failed lookup keeps the pattern as typed.
        if (substitute.Substitute(open, expanded, first == last ? &page : nullptr, side,
                                  PlaceholderSubstitute::kAsPathComponent) == 0)
            name = expanded;
    }
    // Reached with a name only when the job has no pattern or the pattern expanded to nothing. A
    // range passes page 0.
    if (isOpen && name.IsEmpty())
        if (ModFieldPtr fields; fields)
            name = fields->ExpandExportFileName(open, IxUIDRef(), first == last ? first : 0);
    // An empty name gets no extension, since ".pdf" alone would pass the next test and keep the
    // fallbacks from running.
    if (!name.IsEmpty() && withExtension)
        name.Append(extension);
    if (IsStepOrNothing(TrimmedEnd(name))) {
        name = ZTWString();
        // The last folio is counted on from the first by the length of the range: with pagpags 5
        // and pages 11 to 14 it is 5 + 14 - 11 = 8, so the name holds "5-8" between pagprec and
        // pagposc.
        if (pagination.pagpags != 0) {
            const int32_t folio = pagination.pagpags;
            name.Append(GetTextById(kTextFolio));
            name.Append(pagination.pagprec);
            name.Append(Number(folio));
            if (first != last) {
                name.Append(ZTWString(u"-"));
                name.Append(Number(folio + last - first));
            }
            name.Append(pagination.pagposc);
            if (withExtension)
                name.Append(extension);
            name = MakeFileName(name);
        }
        // Tested again because the folio branch may have been skipped or its name cleaned away.
        // The page numbers are always there, so this is the last resort.
        if (IsStepOrNothing(TrimmedEnd(name))) {
            const int32_t text = first == last ? (withExtension ? kTextPageFile : kTextPageLabel)
                                               : (withExtension ? kTextPageRangeFile : kTextPageRangeLabel);
            name.Format(GetTextById(text).GetText(), static_cast<long>(first), static_cast<long>(last));
        }
    }
    if (type == 11 && setting && (setting->GetFreeNumber(2) & kJseOneFolderFlag) && !_bAllProjectVariants) {
        int32_t rc = 0;
        const Catalog *catalog = factory ? CatalogOf(factory, document.dokkatkeyi, rc) : nullptr;
        if (catalog && catalog->GetVariantCount() > 1) {
            // While a document is open, the variant of the current parameters goes before the one
            // in the record; a key of 0 falls back to the record.
            const int32_t kav = isOpen && _aCurrDocParam._nKavKey ? _aCurrDocParam._nKavKey : document.dokkavkeyi;
            const ZTWString prefix = VariantName(catalog, kav);
            if (!prefix.IsEmpty()) {
                ZTWString prefixed(prefix);
                prefixed.Append(ZTWString(u"_"));
                prefixed.Append(name);
                name = prefixed;
            }
        }
    }
    // The page texts above get no extension from this method, so for type 15 a ".pdf" already in
    // the name is changed here.
    if (withExtension && type == 15)
        name.Replace(u".pdf", u".ps", 0);
    // Runs after the variant's prefix is added, so that its characters are covered too:
    // "A/B_page:3.pdf" becomes "A_B_page_3.pdf". Before this step a slash could still split the
    // name into folders.
    for (const char16_t *bad : {u"/", u"\\", u"*", u"?", u":", u"<", u">", u"|"})
        ReplaceEach(name, bad, u"_");
    // Controls of a name from the database go as they go from its folder: a file name with a line
    // end or an escape names no file that a print shop's tools can list, and breaks the log.
    return DropFileNameControls(name);
}

// Goes from the job's element to its record and from there to the project, whose name and key
// GetElementPdfPath needs.
int32_t ModAutomatOld::GetElementProject(katData &project) {
    using namespace automat_output_paths;
    DataModelFactory *factory = OutputFactory(GetApp());
    if (!factory)
        return kErrNoDocument;
    proData element;
    int32_t rc = ClientProMgr(factory).LoadByKey(_aJobProKeyObj, element);
    if (rc == 0)
        rc = ClientKatMgr(factory).LoadByKey(katKeyObj(element.prokatkeyi), project, 0);
    return rc;
}

// Builds root, project, job type, variant and file name in this order and creates each folder as
// it goes. The PDF file itself is not created.
int32_t ModAutomatOld::GetElementPdfPath(ZTWPath &path) {
    using namespace automat_output_paths;
    path = settings.PDFRootDir;
    if (path.GetPartCount() == 0)
        return kErrPdfFolderNotSet;
    int32_t rc = MakeFolder(path, kErrPdfFolderNotSet);
    katData project;
    if (rc == 0)
        rc = GetElementProject(project);
    if (rc == 0)
        rc = AppendFolder(path, project.katbezc);
    const int16_t type = _aCurrJob.aqujobs;
    if (rc == 0 && type != 9)
        if (const int32_t sub = TypeSubfolder(type))
            rc = AppendFolder(path, GetTextById(sub));
    if (rc == 0) {
        int32_t catalogRc = 0;
        const Catalog *catalog = CatalogOf(OutputFactory(GetApp()), project.katkeyi, catalogRc);
        if (catalogRc != 0)
            rc = catalogRc;
        else if (catalog->GetVariantCount() > 1)
            rc = AppendFolder(path, VariantName(catalog, _aCurrJob.aqulf2i));
    }
    if (rc != 0)
        return rc;
    // Works on a copy, so the job keeps its text. Commas, semicolons and quotes go as well as the
    // path characters: Logo "A", 5/7 becomes Logo _A__ 5_7.
    ZTWString name = _aCurrJob.aqutf2c;
    for (const char16_t *bad : {u",", u";", u"*", u"\"", u"'", u"\\", u"/", u"|", u"?", u">", u"<", u":", u"\\"})
        ReplaceEach(name, bad, u"_");
    ZTWString part;
    rc = PathPartOf(name, part);
    if (rc != 0)
        return rc;
    path.InsertPart(part, INT_MAX);
    path.SetExtension(ZTWString(u"pdf"));
    return 0;
}

// The name follows from the pages, the variant and the flag alone, so the same job gets the same
// path on each call. With prepare 0 the call only works out the path; otherwise it also removes an
// older proof and logs the new one.
int32_t ModAutomatOld::GetRawProofPdfPath(ZTWPath &path, int32_t kavKey, int32_t prepare) {
    using namespace automat_output_paths;
    IModuleApp *app = GetApp();
    ZTWFileCache *cache = app ? app->GetFileCache() : nullptr;
    if (!cache)
        return ZTErr::FILE_DIRNOTF;
    ZTWPath root;
    int32_t rc = cache->GetRoot(root);
    if (rc != 0)
        return rc;
    path = root;
    const int32_t first = _aCurrDocParam._nFirstPage, last = _aCurrDocParam._nLastPage;
    ZTWString name = GetTextById(kTextPagesShort);
    name.Append(Number(first));
    if (first != last) {
        name.Append(ZTWString(u"-"));
        name.Append(Number(last));
    }
    // A key of 0 leaves the variant out. A variant that cannot be loaded is an error, since a name
    // without it would be the same as that of the proof without a variant.
    if (kavKey) {
        kavData variant;
        DataModelFactory *factory = OutputFactory(app);
        rc = factory ? ClientKavMgr(factory).LoadByKey(kavKeyObj(kavKey), variant) : kErrNoDocument;
        if (rc != 0)
            return rc;
        name.Append(variant.kavbezc);
    }
    // Keeps the two kinds of proof for the same pages apart: pages 3 to 6 end in "3-6.pdf" with
    // the flag and "3-6_NM.pdf" without it, when there is no variant.
    if (!(_aCurrJob.aquflgi & kEProofFlag))
        name.Append(ZTWString(u"_NM"));
    name.Append(ZTWString(u".pdf"));
    // The variant's name is cleaned like any other, so the proof stays in the cache root.
    ZTWString part;
    rc = PathPartOf(name, part);
    if (rc != 0)
        return rc;
    path.InsertPart(part, INT_MAX);
    if (prepare) {
        // The cache removes only a plain name directly below its root.
        ZTDiscard(cache->Remove(part), "a file that stays is overwritten by the export");
        LogText(AutomatFileLine(kTextCreateFile, path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), 2, 1);
    }
    return 0;
}

int32_t ModAutomatOld::CheckDistillerFolder() {
    using namespace automat_output_paths;
    DataModelFactory *factory = OutputFactory(GetApp());
    // The folder matters for one customer setting only; for others, and without a factory, the
    // answer is 0 and the folder is not looked at.
    if (!factory || !CentralConfig(factory).IsCustomer(kDistillerCustomer))
        return 0;
    return settings.PDFCreationDir.GetPartCount() > 0 && settings.PDFCreationDir.Exists() ? 0 : kErrNoDistillerFolder;
}

int32_t ModAutomatOld::GetCommandFolder(ZTWPath &folder) {
    using namespace automat_output_paths;
    DataModelFactory *factory = OutputFactory(GetApp());
    const AutomatJobSetting *setting =
        factory && _aCurrJob.aqujsekeyi ? AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi)) : nullptr;
    // Without settings there is no output folder to put the command files in.
    if (!setting)
        return kErrInvalidSetting;
    folder = FolderOf(setting->GetFreeText(1));
    if (folder.GetPartCount() == 0)
        return kErrInvalidSetting;
    // If the folder cannot be made, the path still keeps this part, so that WriteCommandFileLine
    // can name it in the log.
    folder.InsertPart(ZTWString(u"AutomatCmds"), INT_MAX);
    return MakeFolder(folder, 0);
}

// Records one exported page range for a collecting job. A failed export is recorded too, with its
// code passed in; the return value tells only about the writing, not about that code.
int32_t ModAutomatOld::WriteCommandFileLine(const ZTWPath &pdf, int32_t first, int32_t last, int32_t code) {
    using namespace automat_output_paths;
    if (!(_aCurrJob.aquflgi & kCollectFlag))
        return 0;
    ZTWPath folder;
    int32_t rc = GetCommandFolder(folder);
    ZTWString line;
    line.Format(GetTextById(kTextWriteCommandFile).GetText(),
                folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText());
    // Logged before rc is tested, so that the log shows the folder even when it could not be used.
    LogText(line, 2, 1);
    if (rc != 0)
        return rc;
    ZTWString part;
    rc = PathPartOf(_aCurrJob.aqutf2c, part);
    if (rc != 0)
        return rc;
    ZTWPath file(folder);
    file.InsertPart(part, INT_MAX);
    ZTUTF8TextFile commands;
    rc = commands.OpenForWriting(file, 0);
    if (rc != 0)
        return rc;
    // A line reads "3,6," and then the PDF's path, or "3,6,ERROR:" and the message for the code.
    ZTWString entry = Number(first);
    entry.Append(ZTWString(u","));
    entry.Append(Number(last));
    entry.Append(ZTWString(u","));
    if (code != 0) {
        entry.Append(ZTWString(u"ERROR:"));
        ZTString text;
        IModuleApp *app = GetApp();
        if (AppErrHand *errors = app ? app->GetErrorHandler() : nullptr)
            ZTDiscard(errors->GetMessage(code, text, nullptr), "a code without text gives its number");
        entry.Append(ZTStringToWide(text, ZTCodePageWestern));
    } else {
        entry.Append(pdf.GetPathText(pdf.GetPathType()));
    }
    commands.WriteLine(entry, 0);
    // The file must be closed before the queue is touched, so that the line is complete when the
    // collecting job moves up.
    commands.Close();
    DataModelFactory *factory = OutputFactory(GetApp());
    // An aqulf4i of 0 means there is no collecting job to move up; the line is written already, so
    // this is a success.
    if (!factory || _aCurrJob.aqulf4i == 0)
        return 0;
    ClientAquMgr queue(factory);
    // The last part-job moves the collecting job up.
    if (queue.CountByLf4(aquKeyObj(_aCurrJob.aqulf4i)) == 1) {
        aquData collecting;
        if (queue.LoadByKey(aquKeyObj(_aCurrJob.aqulf4i), collecting) == 0) {
            // Raises the value just loaded by one, from 5 to 6 for example. If the load or the
            // update fails, the method still returns 0.
            ++collecting.aqupris;
            ZTDiscard(queue.Update(0, collecting), "the line is written; the collecting job runs in its turn");
        }
    }
    return 0;
}
