// The document variants report (job type 13): an HTML page per project that shows, document by
// document in the pagination's order, which project variant's output file exists, with a link to
// it, and lists the missing ones. Names from the database are escaped on the page, the links are
// URL-encoded and relative with "/", and the cells from the first missing file on are marked.
#include "modules/automation/AutomatPathPart.h"
#include "modules/automation/ModAutomatOld.h"

#include "app/core/AppErrHand.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTXmlEscape.h"
#include "datamodel/dokData.h"
#include "datamodel/dveData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/pagData.h"
#include "datamodel/bnuData.h"
#include "datamodel/pavData.h"
#include "datamodel/strData.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/Catalog.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutomatJobCodes.h"
#include "platform/sys/FileStream.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace automat_report {

// Path type for an output folder that is written with a leading "/"; other folders are read in the
// platform's own form.
constexpr int32_t kSlashPathType = 4;
constexpr int32_t kTextReportTitle = (5 << 16) | 198;
constexpr int32_t kTextUser = (6 << 16) | 39;
constexpr int32_t kTextProject = (6 << 16) | 63;
constexpr int32_t kTextPage = (6 << 16) | 71;
constexpr int32_t kTextError = (6 << 16) | 11;
constexpr int32_t kTextCreateFile = (6 << 16) | 1533;
constexpr int32_t kTextNotCreated = (6 << 16) | 1534;
// WriteReportHeader writes the name of the style sheet file into its link as fixed text, so a
// change here has to be made there too.
constexpr const char16_t *kStyleSheetName = u"zentavia";
// The class names connect these rules to the page: nokav marks a cell that links to another
// variant's file, fnf a missing file, error_list the list at the end. Renaming one means changing
// the writer that puts it into the page.
constexpr const char *const kStyleSheet[] = {
    "body.main { font-family:sans-serif; font-color:black; background:#E7F7F7; }",
    "h1.report_title { font-weight:bold; font-size:14pt;}",
    "h2.catalog_type { font-weight:bold; font-size:13pt;}",
    "table.report_table { border-collapse:collapse;}",
    "table.report_table thead { text-align:center;}",
    "table.report_table tbody { border:dotted 1px #CCC;}",
    "table.report_table th { font-size:10pt; font-weight:bold; spacing:0; padding:5px; background:#C0C0C0;}",
    "table.report_table td { font-size:10pt; spacing:0; padding:5px;}",
    "table.report_table tr.odd { background:#D7E7E7;}",
    "table.report_table tr.even {}",
    "table.report_table td.nokav a { color:#347C17; }",
    "table.report_table td.nokav a:link { color:#347C17; }",
    "table.report_table td.nokav a:visited { color:#347C17; }",
    "table.report_table td.fnf { color:#FF0000;}",
    "dl.error_list { font-size:10pt;}",
    "dl.error_list dt { font-weight:bold;}",
    "dl.error_list dd { font-style:plain;}",
};

DataModelFactory *ReportFactory(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

ZTWString Wide(const char *text) {
    return ZTStringToWide(text, ZTCodePageWestern);
}

ZTWString Full(const ZTWPath &path) {
    return path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
}

std::u16string U16(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// A relative link: its UTF-8 bytes, all but the unreserved characters and "/" percent-encoded.
ZTWString UrlEncoded(const ZTWString &text) {
    // The bytes are encoded, not the characters, so a letter outside ASCII gives several groups:
    // "ä" is C3 A4 in UTF-8 and becomes "%C3%A4", and a blank becomes "%20".
    const ZTString utf8 = ZTWStringToUTF8(text);
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (int32_t i = 0; i < utf8.GetLength(); ++i) {
        // The byte must be unsigned, because a negative value shifted right would give an index
        // outside the hex table.
        const unsigned char c = static_cast<unsigned char>(utf8.GetText()[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    // What is left is plain ASCII, so the conversion through the code page cannot change it.
    return Wide(out.c_str());
}

// The fallback is used without a handler, when the lookup fails and when the text found is empty.
ZTWString MessageOf(AppErrHand *errors, int32_t code, const char *fallback) {
    ZTString text;
    if (errors && errors->GetMessage(code, text, nullptr) == 0 && text.GetLength() > 0)
        return ZTStringToWide(text, 0);
    return Wide(fallback);
}

// This text does two jobs: it is shown in the cell of a missing file, and WriteReportRow
// recognises such a cell by comparing with it. Both places have to get it from here.
ZTWString FileNotFound(AppErrHand *errors) {
    return MessageOf(errors, ZTErr::FILE_NOTFOUND, "File not found.");
}

// Column numbers follow the order of the variant list. A result of -1 means that the variant has
// no column, and callers have to test for it before they use it as an index.
int32_t ColumnOf(const LBArray2 &variants, int32_t kavKey) {
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        if (variants.GetKeyAt(i) == kavKey)
            return i;
    return -1;
}

// One cell of a row: its text and its class ("" for a plain cell).
struct Cell {
    // The text is finished HTML and is written without further escaping, so whatever fills it must
    // have escaped names already.
    ZTWString text;
    const char16_t *cls = u"";
    bool missing = false;
};

} // namespace automat_report

namespace report = automat_report;

// The file returned belongs to the caller, who has to take it into a unique_ptr. Null means that
// it could not be opened; the local pointer has then already released the object.
psys::LocalFile *ModAutomatOld::OpenReportFile(const ZTWString &path, const ZTWString &mode) {
    auto file = std::make_unique<psys::LocalFile>();
    const std::string narrow(ZTWideToString(mode, ZTCodePageWestern).GetText());
    if (file->Open(report::U16(path), narrow.c_str()) != 0)
        return nullptr;
    return file.release();
}

// A write that comes up short counts as a failure. The file's own error number is preferred, and
// FILE_IOERR stands in when that number is 0, so a failure cannot pass as success.
int32_t ModAutomatOld::WriteReportText(const ZTWString &text, psys::LocalFile &file) {
    const ZTString bytes = ZTWideToString(text, ZTCodePageWestern);
    const size_t length = static_cast<size_t>(bytes.GetLength());
    if (file.Write(bytes.GetText(), length) != length)
        return file.GetErrorNumber() ? file.GetErrorNumber() : ZTErr::FILE_IOERR;
    return 0;
}

// A style sheet that already exists is left untouched, so changes made to it by hand survive the
// next report. A new one is written line by line from the table above.
int32_t ModAutomatOld::WriteReportStyleSheet(const ZTWPath &path) {
    using namespace automat_report;
    if (path.Exists())
        return 0;
    std::unique_ptr<psys::LocalFile> file(OpenReportFile(Full(path), ZTWString(u"w")));
    if (!file) {
        LogText(AutomatFileLine(kTextNotCreated, Full(path)), 1, 1);
        return ZTErr::FILE_NOOPEN;
    }
    LogText(AutomatFileLine(kTextCreateFile, Full(path)), 2, 1);
    // After a failed line the others are skipped, but the file is still closed. The write error
    // takes precedence over an error from closing, since it came first.
    int32_t rc = 0;
    for (const char *line : kStyleSheet)
        if (rc == 0)
            rc = WriteReportText(automat_report::Wide(line) + ZTWString(u"\n"), *file);
    const int closed = file->Close();
    return rc ? rc : closed;
}

// Writes everything up to the opening of the table body, which WriteReportFooter closes again; the
// rows have to be written between the two. Without a factory the user and the date stay empty and
// the header is written all the same.
int32_t ModAutomatOld::WriteReportHeader(psys::LocalFile &file, const ZTWString &project, const LBArray2 &variants) {
    using namespace automat_report;
    DataModelFactory *factory = ReportFactory(GetApp());
    ZTWString user;
    ZTString date;
    if (factory) {
        DataBaseMgr database(factory);
        database.GetUserName(user);
        ZTDatum now;
        // The date comes from the database server rather than the local clock, and stays empty if
        // the server cannot be asked.
        if (database.GetServerDateTime(now) == 0)
            ZTDiscard(now.Format(date, "%x %X"), "formatting always succeeds");
    }
    ZTWString head(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<html>\n\n");
    head.Append(u"<link rel=\"stylesheet\" type=\"text/css\" href=\"zentavia.css\"\n>");
    head.Append(u"<body class=\"main\">\n");
    head.Append(ZTWString(u"<h1 class=\"report_title\">") + ZTXmlEscapeWString(GetTextById(kTextReportTitle)) +
                ZTWString(u" (") + ZTXmlEscapeWString(GetTextById(kTextUser)) + ZTWString(u": ") +
                ZTXmlEscapeWString(user) + ZTWString(u" / ") + ZTStringToWide(date, 0) + ZTWString(u")</h1>\n\n"));
    head.Append(ZTWString(u"<h2 class=\"catalog_type\">") + ZTXmlEscapeWString(GetTextById(kTextProject)) +
                ZTWString(u": ") + ZTXmlEscapeWString(project) + ZTWString(u"</h2>\n\n"));
    head.Append(u"<table class=\"report_table\">\n\n");
    head.Append(ZTWString(u"<thead>\n\n<tr>\n<th>") + ZTXmlEscapeWString(GetTextById(kTextPage)) +
                ZTWString(u"</th>\n"));
    // The headings stand in the order of the variant list. WriteReportRow writes its cells in the
    // same order, so both need the same unchanged list.
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        head.Append(ZTWString(u"<th>") + ZTXmlEscapeWString(*variants.GetTextAt(i)) + ZTWString(u"</th>"));
    head.Append(u"</tr>\n\n</thead>\n\n<tbody>\n\n");
    return WriteReportText(head, file);
}

// Looks for one output file and returns the content of its cell: a link if the file exists,
// otherwise the "not found" text. In the second case the relative name is also added to missing,
// which later supplies the list at the end of the page and the result of the job.
ZTWString ModAutomatOld::BuildReportCell(const ZTWString &variantFolder, const ZTWString &fileName,
                                         const ZTWPath &folder, LBArray2 &missing) {
    using namespace automat_report;
    // The link and the path on disk are built side by side from the same parts. With the variant
    // folder "DE" and the file "p4.pdf" the link is "DE/p4.pdf" and the target is that file below
    // the project folder.
    ZTWString relative = fileName;
    ZTWPath target(folder);
    if (!variantFolder.IsEmpty()) {
        relative = variantFolder + ZTWString(u"/") + fileName;
        target.InsertPart(variantFolder, INT_MAX);
    }
    target.InsertPart(fileName, INT_MAX);
    if (target.Exists())
        return ZTWString(u"<a href=\"") + UrlEncoded(relative) + ZTWString(u"\">") + ZTXmlEscapeWString(relative);
    bool listed = false;
    // Several cells can point to the same file, because variants may share another variant's
    // output. The search keeps such a file from being listed more than once.
    for (int32_t i = 0; i < missing.GetCount() && !listed; ++i)
        listed = *missing.GetTextAt(i) == relative;
    if (!listed)
        ZTDiscard(missing.Add(relative, ZTErr::FILE_NOTFOUND), "a name that cannot be listed is still shown missing");
    IModuleApp *app = GetApp();
    return FileNotFound(app ? app->GetErrorHandler() : nullptr);
}

// Collects the cells of a document in column order and writes them as one table row. Own variants
// are entered first, then the variants that take their output from another one. Nothing is written
// until all lookups have succeeded, so an error leaves no half row in the page.
int32_t ModAutomatOld::WriteReportRow(psys::LocalFile &file, const dokKeyObj &document, int32_t pavKey,
                                      const LBArray2 &variants, const ZTWPath &folder, LBArray2 &missing) {
    using namespace automat_report;
    DataModelFactory *factory = ReportFactory(GetApp());
    if (!factory)
        return 0;
    dokData dok;
    // A document that cannot be read is left out; the report goes on.
    if (ClientDokMgr(factory).LoadByKey(document, dok, 0) != 0)
        return 0;
    pagData page;
    // A missing page row is no reason to drop the document; the names are then built from a
    // cleared page.
    if (ClientPagMgr(factory).LoadByKey(pagKeyObj(dok.dokkeyi, 0, pavKey), page) != 0)
        page.Clear();
    // The two calls differ in the last argument: the first result is the file to look for, the
    // second the label in the first column.
    const ZTWString fileName = BuildOutputFileName(dok, page, 1);
    const ZTWString label = BuildOutputFileName(dok, page, 0);
    ZTObjArr own, sources;
    int32_t rc = ClientDveMgr(factory).VariantsWithAndWithout(dok.dokkeyi, own, sources);
    if (rc != 0)
        return rc;
    const AutomatJobSetting *setting =
        _aCurrJob.aqujsekeyi ? AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi)) : nullptr;
    const bool oneFolder = setting && (setting->GetFreeNumber(2) & AutomatJobCodes::kJseOneFolderFlag) != 0;
    // Gives the subfolder in which a variant's files lie. It is empty, meaning the project folder
    // itself, when there is just one variant, when the setting puts everything into one folder,
    // when the variant has no column, or when its name cannot be made into a folder name.
    const auto folderOf = [&](int32_t column) {
        ZTWString part;
        if (variants.GetCount() < 2 || oneFolder || column < 0 || AutomatPathPartOf(*variants.GetTextAt(column), part) != 0)
            return ZTWString();
        return part;
    };
    const ZTWString notFound = FileNotFound(GetApp() ? GetApp()->GetErrorHandler() : nullptr);
    std::vector<Cell> cells(static_cast<size_t>(variants.GetCount()));
    // column is where the cell appears, linked is the variant whose file is looked for. They
    // differ for a variant that uses another one's output, and such a cell gets the class nokav
    // even if the file is missing.
    const auto fill = [&](int32_t column, int32_t linked, bool equivalent) {
        Cell &cell = cells[static_cast<size_t>(column)];
        cell.text = BuildReportCell(folderOf(ColumnOf(variants, linked)), fileName, folder, missing);
        cell.missing = cell.text == notFound;
        cell.cls = equivalent ? u"nokav" : u"";
    };
    for (int32_t i = 0; i < own.GetCount(); ++i) {
        const int32_t kav = static_cast<const kavKeyObj *>(own.GetAt(i))->kavkeyi;
        const int32_t column = ColumnOf(variants, kav);
        if (column >= 0)
            fill(column, kav, false);
    }
    // A row says that variant dvekvekeyi uses the output of dvekavkeyi. With 12 and 7 there, the
    // column of variant 12 shows the file from the folder of variant 7. A row with two equal keys
    // gives a plain cell. Variants without a column are passed over.
    for (int32_t i = 0; rc == 0 && i < sources.GetCount(); ++i) {
        const int32_t source = static_cast<const kavKeyObj *>(sources.GetAt(i))->kavkeyi;
        ZTObjArr rows;
        rc = ClientDveMgr(factory).LoadByDocumentLevel(dokKeyObj(dok.dokkeyi, source), 0, rows);
        for (int32_t r = 0; rc == 0 && r < rows.GetCount(); ++r) {
            const auto *row = static_cast<const dveData *>(rows.GetAt(r));
            const int32_t column = ColumnOf(variants, row->dvekvekeyi);
            if (column >= 0)
                fill(column, row->dvekavkeyi, row->dvekvekeyi != row->dvekavkeyi);
        }
    }
    if (rc != 0)
        return rc;
    ZTWString text(u"<tr>\n<td>");
    text.Append(ZTXmlEscapeWString(label));
    text.Append(u"</td>\n");
    // From the first missing file on, every cell without a class of its own is marked.
    bool marking = false;
    // A class of its own wins over the marking, and the marking does not end within the row. The
    // cells plain, missing, plain, nokav get the classes none, fnf, fnf, nokav. A column that
    // nothing filled is written as an empty cell and is marked like the others.
    for (const Cell &cell : cells) {
        marking = marking || cell.missing;
        const char16_t *cls = cell.cls[0] ? cell.cls : marking ? u"fnf" : u"";
        text.Append(cls[0] ? ZTWString(u"<td class=\"") + ZTWString(cls) + ZTWString(u"\">") : ZTWString(u"<td>"));
        text.Append(cell.text);
        text.Append(u"</td>\n");
    }
    text.Append(u"</tr>\n\n");
    return WriteReportText(text, file);
}

// Closes what WriteReportHeader opened and adds the list of missing files if there are any. One
// heading is enough for the list, because BuildReportCell enters each file with the same code, so
// the first key speaks for all.
int32_t ModAutomatOld::WriteReportFooter(psys::LocalFile &file, const LBArray2 &missing) {
    using namespace automat_report;
    int32_t rc = WriteReportText(ZTWString(u"</tbody>\n\n</table>\n\n"), file);
    if (rc == 0 && missing.GetCount() > 0) {
        IModuleApp *app = GetApp();
        AppErrHand *errors = app ? app->GetErrorHandler() : nullptr;
        rc = WriteReportText(ZTWString(u"<dl class=\"error_list\">\n"), file);
        if (rc == 0)
            rc = WriteReportText(ZTWString(u"<dt class=\"fnf\">") + ZTXmlEscapeWString(GetTextById(kTextError)) +
                                     ZTWString(u": ") + ZTXmlEscapeWString(MessageOf(errors, missing.GetKeyAt(0), "")) +
                                     ZTWString(u"</dt>"),
                                 file);
        for (int32_t i = 0; rc == 0 && i < missing.GetCount(); ++i)
            rc = WriteReportText(ZTWString(u"<dd>") + ZTXmlEscapeWString(*missing.GetTextAt(i)) + ZTWString(u"</dd>"), file);
        if (rc == 0)
            rc = WriteReportText(ZTWString(u"</dl>\n\n"), file);
    }
    if (rc == 0)
        rc = WriteReportText(ZTWString(u"</body>\n</html>\n"), file);
    return rc;
}

// Runs the whole job as a chain in which each step depends on rc still being 0: settings and
// project, folder, style sheet, page file, variant columns, rows, footer. There is no early
// return, so the file is closed and the job is ended by FinishJob or CompleteJob on every path.
int32_t ModAutomatOld::CreateVariantsReport() {
    using namespace automat_report;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = ReportFactory(app);
    AppErrHand *errors = app ? app->GetErrorHandler() : nullptr;
    const katKeyObj projectKey(_aCurrJob.aqulf1i);
    const int32_t pavKey = _aCurrJob.aqulf2i;
    int32_t rc = factory ? 0 : AutomatJobCodes::kErrInvalidSetting;
    const AutomatJobSetting *setting = nullptr;
    if (rc == 0 && _aCurrJob.aqujsekeyi) {
        setting = AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi));
        if (!setting)
            rc = AutomatJobCodes::kErrInvalidSetting;
    }
    katData project;
    if (rc == 0)
        rc = ClientKatMgr(factory).LoadByKey(projectKey, project, 0);
    ZTWPath folder;
    std::unique_ptr<psys::LocalFile> file;
    if (rc == 0) {
        const ZTWString text = setting ? setting->GetFreeText(1) : ZTWString();
        // The first character decides how the folder text is read. The test for an empty text
        // comes first, as there is no character to look at otherwise.
        folder = ZTWPath(text, !text.IsEmpty() && text.GetAt(0) == u'/' ? kSlashPathType : ZTWPath::PLATFORM_PATH_TYPE);
        // The project's name becomes a folder: cleaned, so that the page stays inside the output folder.
        ZTWString part;
        // A folder without parts is refused before the project name is added. Otherwise the report
        // would be written to a path made of the project name alone.
        rc = folder.GetPartCount() == 0 ? AutomatJobCodes::kErrInvalidSetting : AutomatPathPartOf(project.katbezc, part);
        if (rc == 0) {
            folder.InsertPart(part, INT_MAX);
            if (!folder.Exists())
                rc = folder.CreateFolders();
        }
    }
    // Both paths start as copies, so that folder itself keeps naming the project folder, which
    // WriteReportRow needs to find the output files.
    ZTWPath page(folder), sheet(folder);
    if (rc == 0) {
        page.InsertPart(GetTextById(kTextReportTitle) + ZTWString(u".html"), INT_MAX);
        sheet.InsertPart(ZTWString(kStyleSheetName) + ZTWString(u".css"), INT_MAX);
        // The style sheet comes before the page. If it cannot be written, no page is opened and
        // the job ends with that error.
        rc = WriteReportStyleSheet(sheet);
    }
    if (rc == 0) {
        file.reset(OpenReportFile(Full(page), ZTWString(u"w")));
        if (file) {
            LogText(AutomatFileLine(kTextCreateFile, Full(page)), 2, 1);
        } else {
            rc = ZTErr::FILE_NOOPEN;
            LogText(AutomatFileLine(kTextNotCreated, Full(page)), 1, 1);
        }
    }
    LBArray2 variants;
    if (rc == 0) {
        ClientCatalogMgr catalogs(factory);
        // A catalog that is already at hand is used; it is loaded just when none is found.
        Catalog *catalog = catalogs.FindCatalog(projectKey);
        if (!catalog)
            rc = catalogs.LoadCatalog(projectKey, &catalog);
        LBArray2 all;
        if (rc == 0)
            rc = catalog ? catalog->GetVariantList(all) : ZTErr::FILE_IOERR;
        // The project's main variant becomes the first column and the others follow by name,
        // ignoring case. With "b", "A" and the main variant "x" the columns are x, A, b. The main
        // variant gets its column even if the catalog does not list it, then with an empty
        // heading.
        ZTWString mainName;
        std::vector<std::pair<ZTWString, int32_t>> others;
        for (int32_t i = 0; rc == 0 && i < all.GetCount(); ++i) {
            if (all.GetKeyAt(i) == project.katkavkeyi)
                mainName = *all.GetTextAt(i);
            else
                others.emplace_back(*all.GetTextAt(i), all.GetKeyAt(i));
        }
        // The stable sort keeps names that differ just in case in the order of the catalog, so the
        // columns do not change places between reports.
        std::stable_sort(others.begin(), others.end(),
                         [](const auto &a, const auto &b) { return a.first.CompareNoCase(b.first) < 0; });
        if (rc == 0)
            rc = variants.Add(mainName, project.katkavkeyi);
        for (const auto &entry : others)
            if (rc == 0)
                rc = variants.Add(entry.first, entry.second);
    }
    if (rc == 0)
        rc = WriteReportHeader(*file, project.katbezc, variants);
    ZTObjArr keys;
    if (rc == 0)
        rc = ClientDokMgr(factory).KeysFiltered(projectKey, strKeyObj(), bnuKeyObj(), pavKeyObj(pavKey), kavKeyObj(), 1,
                                                keys);
    LBArray2 missing;
    int32_t last = 0;
    // Writes one row per document although its key may come several times in a row. Just the
    // previous key is compared, so repeated keys must be neighbours in the list. The test for i >
    // 0 keeps the first key from being compared with the initial 0.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const dokKeyObj *>(keys.GetAt(i));
        if (i > 0 && key->dokkeyi == last)
            continue;
        last = key->dokkeyi;
        rc = WriteReportRow(*file, *key, pavKey, variants, folder, missing);
    }
    if (rc == 0)
        rc = WriteReportFooter(*file, missing);
    // Missing files make the job fail, but not until the page is complete. The code of the first
    // missing file becomes the job's result, and the names go into the log as well.
    if (rc == 0 && missing.GetCount() > 0) {
        rc = missing.GetKeyAt(0);
        LogText(ZTWString(u"  Error: ") + MessageOf(errors, rc, ""), 2, 1);
        for (int32_t i = 0; i < missing.GetCount(); ++i)
            LogText(ZTWString(u"   ") + *missing.GetTextAt(i), 2, 1);
    }
    // The file is closed after a failure too. An error from closing counts just when nothing went
    // wrong before, so it cannot hide the first cause, such as missing files.
    if (file) {
        const int closed = file->Close();
        if (rc == 0 && closed != 0)
            rc = closed;
    }
    if (rc != 0)
        FinishJob(rc);
    else
        CompleteJob();
    return rc;
}
