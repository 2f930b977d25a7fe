/*
 * Keeps one ExtendedDokData per document and works out the cell texts from it, the name lists and
 * the pagination. Load is the main path: it saves the selection, renews titles and names, takes
 * the pagination, reads the documents and has LoadExtraValues complete the rows before they are
 * listed. The row key is the document key throughout, so FindRow links list and data. Filter
 * results are remembered per row and are dropped by Load, RefreshRows and SetUpToDateState when
 * cells change. The selection is saved in the settings as XML.
 */
#include "modules/docpalette/OpenDocListBoxData.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/ListBoxSortHelper.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "base/core/value/ZTDatumArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "datamodel/ExtendedDokData.h"
#include "datamodel/abpData.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/fdfData.h"
#include "datamodel/hirData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/pavData.h"
#include "datamodel/staData.h"
#include "datamodel/strData.h"
#include "datamodel/thrData.h"
#include "datamodel/vgbData.h"
#include "datamodel/wobData.h"
#include "db/ZTDataSetXmlReader.h"
#include "db/ZTDataSetXmlWriter.h"
#include "db/ZTObjectFactory.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/Pagination.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/ClientWfsMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/PaginaMgr.h"
#include "managers/proxies/ThreadingTreeMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/DocCorrCounterArr.h"

#include <new>
#include <string>

namespace open_doc_list_box_data {

// The block goes into the upper 16 bits: Text(5, 307) is 5 * 65536 + 307 = 327987.
constexpr int32_t Text(int32_t block, int32_t text) {
    return (block << 16) | text;
}
constexpr int32_t kFlipText = Text(5, 307);
constexpr int32_t kYes = Text(6, 2);
constexpr int32_t kNo = Text(6, 3);
// The symbols' colour: fore and back of the filled shapes.

struct Column {
    int32_t id;
    int32_t flags;
    int32_t title;
    int16_t width;
};
// DefineColumns adds these before the document fields and kFixedSecond after them, so the order in
// the tables is the order on screen.
const Column kFixedFirst[] = {
    {OpenDocListBoxData::kWpFrom, 1, Text(6, 74), 30},    {OpenDocListBoxData::kWpTo, 1, Text(6, 75), 30},
    {OpenDocListBoxData::kStatus, 1, Text(6, 1184), 90},  {OpenDocListBoxData::kFolioFirst, 1, Text(6, 94), 30},
    {OpenDocListBoxData::kFolioLast, 1, Text(6, 95), 30}, {OpenDocListBoxData::kInfo, 1, Text(6, 1185), 90},
};
const Column kFixedSecond[] = {
    {OpenDocListBoxData::kWorkingPlan, 1, Text(6, 96), 90},
    {OpenDocListBoxData::kTemplate, 1, Text(6, 93), 90},
    {OpenDocListBoxData::kLayoutType, 3, Text(6, 128), 90},
};

ZTWString Number(int32_t value) {
    const std::string text = std::to_string(value);
    ZTWString out;
    for (char c : text)
        out += ZTWString(std::u16string(1, static_cast<char16_t>(c)).c_str());
    return out;
}

ZTWString Widen(const ZTString &text) {
    ZTWString out;
    out.AssignFromString(text, 0);
    return out;
}

// The index is not checked here and must be 0 to 9; GetCellText derives it from a column id it has
// already compared with the range.
const ZTWString &DocField(const dokData &row, int32_t i) {
    const ZTWString *fields[] = {&row.dokvf1c, &row.dokvf2c, &row.dokvf3c, &row.dokvf4c, &row.dokvf5c,
                                 &row.dokvf6c, &row.dokvf7c, &row.dokvf8c, &row.dokvf9c, &row.dokvf10c};
    return *fields[i];
}

const ZTWString &PageField(const dpgData &row, int32_t i) {
    const ZTWString *fields[] = {&row.dpgvf1c, &row.dpgvf2c, &row.dpgvf3c, &row.dpgvf4c, &row.dpgvf5c};
    return *fields[i];
}

// The comparison goes by the key columns, so the objects in the array may be other instances than
// the key.
bool ContainsKey(const ZTObjArr &keys, const dokKeyObj &key) {
    ZTDataSetKeyComparator byKey;
    return keys.FindWith(key, &byKey) >= 0;
}

} // namespace open_doc_list_box_data

using namespace open_doc_list_box_data;

OpenDocListBoxData::OpenDocListBoxData(IModuleApp *app, int32_t languageKey)
    : MCData2(-1), m_app(app), m_language(languageKey) {
    m_name = ZTString("OpenDocListBoxData");
    // FolioText appends this to the folio of a mirrored page.
    m_flipText = GetTextById(kFlipText);
}

// Giving back the pagination goes through m_app, so the application object must still exist when
// the list is destroyed.
OpenDocListBoxData::~OpenDocListBoxData() {
    ReleasePagination();
    DeleteRows();
}

// Before the columns are defined only the flags are stored; later the columns are shown or hidden
// at once. LoadExtraValues reads dates, corrections and variant groups only while their option is
// on, so an option turned on gets its values with a forced Load or with RefreshRows.
void OpenDocListBoxData::SetColumnOptions(int32_t mask) {
    m_dates = (mask & kOptionDates) ? 1 : 0;
    m_corrections = (mask & kOptionCorrections) ? 1 : 0;
    m_variantGroups = (mask & kOptionVariantGroup) ? 1 : 0;
    m_pageFields = (mask & kOptionPageFields) ? 1 : 0;
    m_upToDate = (mask & kOptionUpToDate) ? 1 : 0;
    if (GetColumnCount() > 0)
        ShowOptionalColumns();
}

int32_t OpenDocListBoxData::GetColumnOptions() const {
    return (m_dates ? kOptionDates : 0) | (m_corrections ? kOptionCorrections : 0) |
           (m_variantGroups ? kOptionVariantGroup : 0) | (m_pageFields ? kOptionPageFields : 0) |
           (m_upToDate ? kOptionUpToDate : 0);
}

void OpenDocListBoxData::ShowOptionalColumns() {
    auto show = [this](int32_t id, int32_t on) {
        // DefineColumns may have left the column out, in which case there is nothing to show or
        // hide.
        if (GetColumnPosition(id) < 0)
            return;
        const int32_t flags = GetColumnFlags(id);
        // Only the hidden bit changes; the other flags of the column are kept.
        SetColumnFlags(id, on ? (flags & ~kColumnHidden) : (flags | kColumnHidden));
    };
    show(kStatusDate, m_dates);
    show(kFinishDate, m_dates);
    for (int32_t i = 0; i < kCorrectionColumns; ++i)
        show(kCorrection0 + i, m_corrections);
    show(kVariantGroup, m_variantGroups);
    for (int32_t i = 0; i < kPageFields; ++i)
        show(kPageField1 + i, m_pageFields);
    show(kUpToDate, m_upToDate);
}

int32_t OpenDocListBoxData::DefineColumns() {
    // Before login the options are unknown: every optional column is there to be shown later.
    const int32_t all = m_app && m_app->IsLoggedIn() ? 0 : 1;
    int32_t rc = 0;
    // Does nothing once rc is set, so the first error survives and no column is added behind a
    // gap.
    auto add = [this, &rc](int32_t id, int32_t flags, int32_t title, int16_t width) {
        if (rc == 0)
            rc = AddColumnWithTextId(id, flags, title, width, -1, -1);
    };
    for (const Column &c : kFixedFirst)
        add(c.id, c.flags, c.title, c.width);
    for (int32_t i = 0; i < kDocFields; ++i)
        add(kDocField1 + i, 1, Text(305, i + 1), 30);
    if (all || m_pageFields)
        for (int32_t i = 0; i < kPageFields; ++i)
            add(kPageField1 + i, 1, Text(307, i + 1), 30);
    for (const Column &c : kFixedSecond)
        add(c.id, c.flags, c.title, c.width);
    if (all || m_dates) {
        add(kStatusDate, 1, Text(6, 1186), 90);
        add(kFinishDate, 1, Text(6, 1187), 90);
    }
    if (all || m_corrections)
        for (int32_t i = 0; i < kCorrectionColumns; ++i) {
            add(kCorrection0 + i, 3, Text(6, 1630 + i), 20);
            if (rc == 0)
                ZTDiscard(m_symbols.RegisterPictures(), "a missing picture leaves its symbol empty");
        }
    if (all || m_variantGroups)
        add(kVariantGroup, 1, Text(6, 1803), 90);
    if (all || m_upToDate)
        add(kUpToDate, 1, Text(6, 1862), 50);
    // Hides the optional columns that were added only because nobody was logged in yet.
    ShowOptionalColumns();
    return rc;
}

void OpenDocListBoxData::SetOptionalTitles() {
    for (const Column &c : kFixedSecond)
        SetColumnTitle(c.id, GetTextById(c.title), -1);
    if (m_dates) {
        SetColumnTitle(kStatusDate, GetTextById(Text(6, 1186)), -1);
        SetColumnTitle(kFinishDate, GetTextById(Text(6, 1187)), -1);
    }
    if (m_corrections)
        for (int32_t i = 0; i < kCorrectionColumns; ++i)
            SetColumnTitle(kCorrection0 + i, GetTextById(Text(6, 1630 + i)), -1);
    if (m_variantGroups)
        SetColumnTitle(kVariantGroup, GetTextById(Text(6, 1803)), -1);
    if (m_upToDate)
        SetColumnTitle(kUpToDate, GetTextById(Text(6, 1862)), -1);
}

// The language is stored first because the field titles are looked up with m_language. An error is
// reported only after the other titles are set and the list is redrawn.
void OpenDocListBoxData::RetitleColumns(int32_t languageKey) {
    m_language = languageKey;
    for (const Column &c : kFixedFirst)
        SetColumnTitle(c.id, GetTextById(c.title), -1);
    const int32_t rc = DefineFieldColumnTitles(m_projectType);
    SetOptionalTitles();
    if (m_listControl)
        m_listControl->Redraw();
    if (rc != 0)
        IxErrorAlert(rc);
}

// Titles each document and page field from the first source that has a name: the translation for
// the current language, then the project type's own name, and last the general text id. The
// project type comes as a parameter because Load calls this before it stores the new one.
int32_t OpenDocListBoxData::DefineFieldColumnTitles(int32_t projectType) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const CatalogType *type = nullptr;
    // Without the project type's object its field definitions name the fields.
    ZTObjArr definitions;
    if (factory && projectType != 0) {
        ClientCatalogTypeMgr types(factory);
        const ktyKeyObj key(projectType);
        type = types.FindCatalogType(key);
        if (!type) {
            // A project type that cannot be loaded is none: its field definitions name the fields.
            ZTDiscard(types.LoadCatalogType(key, 0), "the field definitions stand in for it");
            type = types.FindCatalogType(key);
        }
        // The definitions are read only when the project type has no object; an error here leaves
        // the titles as they were.
        if (!type)
            if (const int32_t rc = ClientFdfMgr(factory).LoadByObject(projectType, 0, definitions))
                return rc;
    }
    // Finds the row by column name, ignoring case, and gives an empty text when the field has no
    // definition.
    const auto defined = [&definitions](const char *column) {
        for (int32_t r = 0; r < definitions.GetCount(); ++r)
            if (const auto *row = dynamic_cast<const fdfData *>(definitions.GetAt(r));
                row && row->fdffldc.CompareNoCase(ZTStringToWide(ZTString(column), 0)) == 0)
                return row->fdfbezc;
        return ZTWString();
    };
    // The interface language's label of the field first, then the project type's own name.
    const auto title = [&](int32_t columnId, int32_t textId, const ZTDataSet2 &table, const std::string &column,
                           const FieldDef *field, bool pageField) {
        ZTWString name;
        if (factory && projectType != 0) {
            LanguageMgr languages(factory);
            // The translation is looked up by the field's index in its table, not by its name;
            // "dokvf3c" is found in the description of the dokData columns.
            const int32_t index = table.FindColumn(column.c_str());
            name = pageField
                       ? languages.GetPageFieldTranslation(ktyKeyObj(projectType), index, lanKeyObj(m_language))
                       : languages.GetDocumentFieldTranslation(ktyKeyObj(projectType), index, lanKeyObj(m_language));
        }
        if (name.IsEmpty())
            name = type ? (field ? field->GetName() : ZTWString()) : defined(column.c_str());
        // With project type 0 no name was looked up, so the third document field, for example,
        // gets Text(305, 3).
        if (name.IsEmpty())
            SetColumnTitleId(columnId, textId);
        else
            SetColumnTitle(columnId, name, -1);
    };
    // An empty row that only serves to find column indexes.
    const dokData documents;
    for (int32_t i = 0; i < kDocFields; ++i)
        title(kDocField1 + i, Text(305, i + 1), documents, "dokvf" + std::to_string(i + 1) + "c",
              type && i < type->GetDocumentFieldCount() ? type->GetDocumentField(i) : nullptr, false);
    if (m_pageFields) {
        const dpgData pages;
        for (int32_t k = 0; k < kPageFields; ++k)
            title(kPageField1 + k, Text(307, k + 1), pages, "dpgvf" + std::to_string(k + 1) + "c",
                  type && k < type->GetPageFieldCount() ? type->GetPageField(k) : nullptr, true);
    }
    return 0;
}

// Plans and statuses do not depend on the project type, so a filled list is kept when the type
// changes and emptied when it is 0. Templates belong to one project type and are therefore read
// anew each time. The steps run one after the other, and the first error ends them.
int32_t OpenDocListBoxData::LoadNames(int32_t projectType) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    int32_t rc = 0;
    if (m_planNames.GetCount() == 0) {
        ZTObjArr plans;
        rc = ClientAbpMgr(factory).LoadAll(plans);
        for (int32_t i = 0; rc == 0 && i < plans.GetCount(); ++i) {
            const auto *plan = static_cast<const abpData *>(plans.GetAt(i));
            rc = m_planNames.Add(plan->abpbezc, plan->abpkeyi);
        }
    } else if (projectType == 0) {
        m_planNames.Clear();
    }
    if (rc == 0) {
        if (m_statusNames.GetCount() == 0) {
            ZTObjArr statuses;
            rc = ClientStaMgr(factory).LoadAll(statuses);
            for (int32_t i = 0; rc == 0 && i < statuses.GetCount(); ++i) {
                const auto *status = static_cast<const staData *>(statuses.GetAt(i));
                rc = m_statusNames.Add(status->stabezc, status->stakeys);
            }
        } else if (projectType == 0) {
            m_statusNames.Clear();
        }
    }
    if (rc == 0) {
        m_templateNames.Clear();
        if (projectType != 0) {
            ZTObjArr templates;
            rc = ClientVgbMgr(factory).LoadByKty(ktyKeyObj(projectType), templates);
            for (int32_t i = 0; rc == 0 && i < templates.GetCount(); ++i) {
                const auto *row = static_cast<const vgbData *>(templates.GetAt(i));
                rc = m_templateNames.Add(row->vgbbezc, row->vgbkeyi);
            }
        }
    }
    return rc;
}

// The returned pointer belongs to m_rows and is valid until DeleteRows; null when the document is
// not listed.
ExtendedDokData *OpenDocListBoxData::FindRow(int32_t documentKey) const {
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        auto *row = static_cast<ExtendedDokData *>(m_rows.GetAt(i));
        if (row->dokkeyi == documentKey)
            return row;
    }
    return nullptr;
}

// A key without an entry gives an empty text, so a row whose workflow was not found shows no
// status or plan name.
ZTWString OpenDocListBoxData::NameOf(const LBArray2 &names, int32_t key) const {
    const int32_t at = names.FindKey(key);
    const ZTWString *text = at >= 0 ? names.GetTextAt(at) : nullptr;
    return text ? *text : ZTWString();
}

// Gives the folio of the document's first or last page with its prefix and suffix, or "-" when the
// pagination has no first page for the document or none is loaded.
ZTWString OpenDocListBoxData::FolioText(const ExtendedDokData &row, int32_t last) const {
    const int32_t first = m_paginationObject ? m_paginationObject->GetFirstPage(row.dokkeyi) : 0;
    if (first == 0)
        return ZTWString(u"-");
    // SortRows sets this flag. The bare number of the first page is then returned for both folio
    // columns, because prefix, suffix and the mirror mark would spoil a comparison by number.
    if (m_sorting)
        return Number(first);
    const int32_t flipped = m_paginationObject->IsMirrored(first);
    ZTWString prefix, suffix;
    // Counted from the document's first page: pages 5 to 8 give 3 for the last folio and 0 for the
    // first.
    const int32_t offset = last ? row.doksnli - row.doksnei : 0;
    const int16_t folio =
        m_paginationObject->GetPageNumber(row.dokkeyi, static_cast<int16_t>(offset), &prefix, &suffix);
    ZTWString out = prefix;
    out += Number(folio);
    out += suffix;
    if (flipped)
        out += m_flipText;
    return out;
}

// Joins one field over all pages of the document. Each call loads the pages one by one by key, and
// the first page that fails to load ends the text with what was gathered so far.
ZTWString OpenDocListBoxData::PageFieldText(const ExtendedDokData &row, int32_t field) const {
    ZTWString out;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory || !m_pageFields)
        return out;
    ClientDpgMgr pages(factory);
    for (int32_t page = row.doksnei; page <= row.doksnli; ++page) {
        // The comma depends on the text so far, not on the page number: "A", "", "B" become "A, ,
        // B", while "", "B" become just "B".
        if (!out.IsEmpty())
            out += u", ";
        dpgData dpg;
        // Page keys count from 0 within the document, so pages 5 to 7 are loaded as 0, 1 and 2.
        if (pages.LoadByKey(dpgKeyObj(row.dokkeyi, row.dokkavkeyi, static_cast<int16_t>(page - row.doksnei)), dpg) != 0)
            break;
        out += PageField(dpg, field);
    }
    return out;
}

// Display, filter and sorting rest on these texts, so a change of format here also changes what a
// filter matches. The row key is the document key; an unknown one gives an empty text.
ZTWString OpenDocListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    const ExtendedDokData *row = FindRow(rowKey);
    if (!row)
        return ZTWString();
    switch (columnId) {
    case kWpFrom:
        return Number(row->doksnei);
    case kWpTo:
        return Number(row->doksnli);
    case kStatus:
        return NameOf(m_statusNames, row->wobStatus);
    case kWorkingPlan:
        return NameOf(m_planNames, row->abpKey);
    case kTemplate:
        return NameOf(m_templateNames, row->dokvgbkeyi);
    case kFolioFirst:
        return FolioText(*row, 0);
    case kFolioLast:
        return FolioText(*row, 1);
    case kInfo:
        return row->dokinfc;
    case kLayoutType:
        return row->doklaic;
    case kStatusDate:
    case kFinishDate: {
        const ZTDatum &date = columnId == kStatusDate ? row->statusDate : row->finishDate;
        // A workflow may have one of the two dates without the other, so each is tested by itself.
        if (date.IsNull())
            return ZTWString(u"-");
        ZTString text;
        ZTDiscard(date.Format(text, "%d.%m.%Y"), "always 0");
        return Widen(text);
    }
    case kVariantGroup:
        return row->variantGroup.IsEmpty() ? ZTWString(u"-") : row->variantGroup;
    case kUpToDate:
        // 0 stands for up to date and 1 for out of date, as SetUpToDateState writes them; any
        // other value shows "?".
        return row->upToDate == 0 ? GetTextById(kYes) : row->upToDate == 1 ? GetTextById(kNo) : ZTWString(u"?");
    default:
        break;
    }
    if (columnId >= kDocField1 && columnId < kDocField1 + kDocFields)
        return DocField(*row, columnId - kDocField1);
    if (columnId >= kPageField1 && columnId < kPageField1 + kPageFields)
        return PageFieldText(*row, columnId - kPageField1);
    // The text counterpart of the symbol from GetCellGraphic; a filter for "#" finds the rows with
    // open corrections of that kind.
    if (columnId >= kCorrection0 && columnId < kCorrection0 + kCorrectionColumns)
        return row->openCorrections[columnId - kCorrection0] > 0 ? ZTWString(u"#") : ZTWString();
    return ZTWString();
}

// Answers only for correction columns with a count above 0, and with null while there are no
// pictures to draw; the condition on the count must match the one in GetCellText.
ZTCellRenderer2 *OpenDocListBoxData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    if (columnId < kCorrection0 || columnId >= kCorrection0 + kCorrectionColumns || !m_symbols.HasRender())
        return nullptr;
    const int32_t kind = columnId - kCorrection0;
    const ExtendedDokData *row = FindRow(rowKey);
    if (!row || row->openCorrections[kind] <= 0)
        return nullptr;
    return m_symbols.Render(kind);
}

// A row passes when it meets the filters of all columns that have one. The result is remembered in
// m_matching or m_notMatching, so the cell texts are not built again until ClearFilterMemory runs;
// it must run whenever a filter or a cell changes.
int32_t OpenDocListBoxData::RowPassesFilter(int32_t rowKey) {
    if (m_notMatching.Find(rowKey) >= 0)
        return 0;
    if (m_matching.Find(rowKey) >= 0)
        return 1;
    int32_t passes = 1;
    for (int32_t p = 0; passes && p < GetColumnCount(); ++p) {
        const int32_t id = GetColumnIdAt(p);
        const int32_t mode = GetColumnFilterMode(id);
        if (mode == 0)
            continue;
        const ZTWString filter = GetColumnFilter(id);
        const ZTWString cell = GetCellText(id, rowKey);
        // A filter longer than the cell cannot match in modes 1 to 4, so the comparisons are
        // skipped.
        if (filter.GetLength() > cell.GetLength()) {
            passes = 0;
            break;
        }
        const int32_t at = cell.Find(filter);
        // Mode 1 looks for the filter anywhere, 2 at the start, 3 at the end and 4 for equality.
        // In "Plan A" the filter "n A" is found at 3, and 3 + 3 equals the length 6, so mode 3
        // passes.
        switch (mode) {
        case 1:
            passes = at >= 0;
            break;
        case 2:
            passes = cell.CompareN(filter.GetText(), filter.GetLength()) == 0;
            break;
        case 3:
            // Only the first occurrence counts.
            passes = at >= 0 && at + filter.GetLength() == cell.GetLength();
            break;
        case 4:
            passes = cell.Compare(filter) == 0;
            break;
        default:
            break;
        }
    }
    ZTDiscard((passes ? m_matching : m_notMatching).Add(rowKey), "an unremembered row is tested again");
    return passes;
}

void OpenDocListBoxData::ClearFilterMemory() {
    m_matching.FreeBlock();
    m_notMatching.FreeBlock();
}

void OpenDocListBoxData::ClearFilterExceptions() {
    ClearFilterMemory();
}

void OpenDocListBoxData::SortRows(ZTKeyArr &keys) {
    if (GetColumnCount() == 0)
        return;
    // Makes FolioText return plain numbers for the length of the sort; it must be cleared
    // afterwards, or the folio cells would lose their prefix, suffix and mirror mark.
    m_sorting = 1;
    // The first list names the columns that hold numbers, the second those that hold dates; a text
    // like "01.03.2024" would sort by day instead of by time.
    const ListBoxSortHelper helper(*this, {kWpFrom, kWpTo, kFolioFirst, kFolioLast}, {kStatusDate, kFinishDate});
    ZTDiscard(helper.Sort(keys), "out of memory the rows keep their order");
    m_sorting = 0;
}

void OpenDocListBoxData::DeleteRows() {
    m_rows.Reset(0);
}

void OpenDocListBoxData::ReleasePagination() {
    // Only the use this list took is given back.
    const bool held = m_paginationObject != nullptr;
    // A set pointer is the record that Load took a use. Clearing it here makes a second call
    // release nothing.
    m_paginationObject = nullptr;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (held && m_pagination != 0 && factory)
        PaginaMgr(factory).ReleasePagination(m_pagination);
}

void OpenDocListBoxData::ResetContent() {
    // Must come before m_pagination is set to 0, because the release needs that key.
    ReleasePagination();
    m_projectType = m_project = m_section = m_variant = m_pagination = m_hierarchy = m_threadingTree = 0;
    ClearFilterMemory();
    DeleteRows();
    m_templateNames.Clear();
    m_planNames.Clear();
    m_statusNames.Clear();
    m_lastSelection.Reset(0);
    ClearRows();
}

// Collects the documents for the keys stored by Load. A threading tree comes before a hierarchy,
// and either comes before the project. With none of them set, the result is 0 and no documents.
int32_t OpenDocListBoxData::LoadDocuments(ZTObjArr &documents) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    int32_t rc = 0;
    if (m_threadingTree != 0 || m_hierarchy != 0) {
        ZTObjArr keys;
        ThreadingTreeMgr trees(factory);
        const hirKeyObj hierarchy(m_hierarchy, 0);
        if (m_threadingTree != 0)
            rc = trees.GetGroupDocKeys(hierarchy, thrKeyObj(m_threadingTree), pavKeyObj(m_pagination),
                                       kavKeyObj(m_variant), keys);
        else
            rc = trees.GetFolderDocKeys(hierarchy, pavKeyObj(m_pagination), kavKeyObj(m_variant), keys);
        // Without keys the documents are not queried, and the empty result counts as success.
        if (rc == 0 && keys.GetCount() > 0)
            rc = ClientDokMgr(factory).LoadByKeys(keys, documents);
        return rc;
    }
    if (m_project == 0)
        return 0;
    katData project;
    rc = ClientKatMgr(factory).LoadByKey(katKeyObj(m_project), project, 0);
    if (rc != 0)
        return rc;
    // Variant 0 asks for the project's own variant. It is stored in the member because Load later
    // compares the rows with it when it restores the selection.
    if (m_variant == 0)
        m_variant = project.katkavkeyi;
    const kavKeyObj variant(m_variant);
    DocumentRightsMgr rights(factory);
    ClientRightsMgr users(factory);
    int32_t granted = 0;
    // All documents are granted by the first right, or by the second one when the project is not
    // in work for the user. If neither applies, the query below gets the user's key; otherwise
    // that key stays empty.
    const int32_t all =
        (rights.MayAccessAllDocuments(variant, &granted) != 0) ||
        (!users.IsKatInWork(katKeyObj(m_project)) && rights.MayAccessAllDocuments2(variant, &granted) != 0);
    bnuKeyObj user;
    if (!all)
        user = users.GetUserKey();
    return ClientDokMgr(factory).LoadFiltered(katKeyObj(m_project), strKeyObj(m_section), user, pavKeyObj(m_pagination),
                                              variant, 1, documents);
}

// Replaces the content of the list. Nothing happens when all seven keys are as before, unless
// force is set. Returns 0 or an error, after which the list is empty.
int32_t OpenDocListBoxData::Load(int32_t projectType, int32_t project, int32_t section, int32_t variant,
                                 int32_t pagination, int32_t hierarchy, int32_t threadingTree, int32_t force) {
    if (!force && projectType == m_projectType && project == m_project && section == m_section &&
        variant == m_variant && pagination == m_pagination && hierarchy == m_hierarchy &&
        threadingTree == m_threadingTree)
        return 0;
    // Read before the rows are cleared, since the control only knows positions and these need the
    // old row keys.
    ZTKeyArr selected;
    ZTDiscard(GetSelectedRowKeys(selected), "nothing selected");
    DeleteRows();
    ClearFilterMemory();
    int32_t rc = 0;
    // Titles and names depend only on the project type; force renews the names but leaves the
    // titles alone.
    if (projectType != m_projectType) {
        rc = DefineFieldColumnTitles(projectType);
        if (rc == 0)
            rc = LoadNames(projectType);
    } else if (force) {
        rc = LoadNames(projectType);
    }
    m_projectType = projectType;
    m_project = project;
    m_section = section;
    m_variant = variant;
    m_hierarchy = hierarchy;
    m_threadingTree = threadingTree;
    if (rc == 0 && (pagination != m_pagination || force)) {
        // Comes before the new key is stored, because ReleasePagination gives back the one in
        // m_pagination.
        ReleasePagination();
        m_pagination = pagination;
        DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
        if (pagination != 0 && factory)
            m_paginationObject = PaginaMgr(factory).GetPagination(pagination, force);
        // The list's own use: a document that shares the pagination and closes leaves it alive.
        if (m_paginationObject)
            m_paginationObject->AddRef();
    }
    ZTObjArr documents;
    const int32_t loaded = LoadDocuments(documents);
    // An error from the documents wins. Otherwise documents that were found cancel an earlier
    // error from titles or names: an rc of 5 becomes 0 with three documents and stays 5 with none.
    if (loaded != 0 || documents.GetCount() > 0 || m_project != 0 || m_hierarchy != 0 || m_threadingTree != 0)
        rc = loaded != 0 ? loaded : (documents.GetCount() > 0 ? 0 : rc);
    ZTObjArr keys;
    for (int32_t i = 0; rc == 0 && i < documents.GetCount(); ++i) {
        const auto *document = static_cast<const dokData *>(documents.GetAt(i));
        // A document comes once, in the first variant the query gave.
        if (FindRow(document->dokkeyi))
            continue;
        auto *row = new ExtendedDokData(*document);
        if (!row) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        rc = m_rows.AddOwned(row);
        if (rc == 0)
            rc = keys.Add(dokKeyObj(document->dokkeyi, document->dokkavkeyi));
    }
    // Runs before the rows are listed, so that the cells read from then on already have their
    // status, dates and counts.
    if (rc == 0)
        rc = LoadExtraValues(keys);
    ClearRows();
    // The document key becomes the row key, by which GetCellText and the selection find the row
    // again.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        rc = AddRow(static_cast<const dokKeyObj *>(keys.GetAt(i))->dokkeyi);
    if (rc == 0 && m_listControl) {
        ZTKeyArr positions;
        for (int32_t i = 0; i < selected.GetCount(); ++i) {
            const ExtendedDokData *row = FindRow(selected.GetAt(i));
            // Kept only when the document is listed in the current variant.
            if (row && row->dokkavkeyi == m_variant)
                ZTDiscard(positions.Add(GetRowIndex(row->dokkeyi)), "a row not kept is not selected");
        }
        ZTDiscard(m_listControl->SetSelection(positions), "a selection the control refuses is lost");
        Resort();
        m_listControl->Redraw();
    }
    if (rc != 0) {
        DeleteRows();
        ClearRows();
        // Forgets what was asked for, so that repeating the call with the same project is not
        // taken for unchanged and loads again.
        m_project = m_section = m_variant = 0;
    }
    return rc;
}

// Completes the rows in m_rows with what is not part of the document itself: workflow, dates, open
// corrections and variant group. The rows must exist before the call, as values are only written
// to rows that are found. The first error ends the steps, except for the variant group, whose
// failure is merely logged.
int32_t OpenDocListBoxData::LoadExtraValues(const ZTObjArr &documents) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory || documents.GetCount() == 0)
        return 0;
    ZTObjArr workflows;
    int32_t rc = ClientWobMgr(factory).LoadDocumentWobs(documents, workflows);
    ZTObjArr workflowKeys;
    for (int32_t i = 0; rc == 0 && i < workflows.GetCount(); ++i) {
        const auto *wob = static_cast<const wobData *>(workflows.GetAt(i));
        for (int32_t r = 0; r < m_rows.GetCount(); ++r) {
            auto *row = static_cast<ExtendedDokData *>(m_rows.GetAt(r));
            // Document and variant must both match, since a workflow belongs to one variant of a
            // document.
            if (row->dokkeyi == wob->wobobjkeyi && row->dokkavkeyi == wob->wobvarkeyi) {
                row->wobKey = wob->wobkeyi;
                row->abpKey = wob->wobabpkeyi;
                row->wobStatus = wob->wobstakeys;
                // Only workflows that have a row are collected, and their order is the order of
                // the dates read below.
                rc = workflowKeys.Add(wobKeyObj(wob->wobkeyi));
                break;
            }
        }
    }
    if (rc == 0 && m_dates && workflowKeys.GetCount() > 0) {
        ZTDatumArr entered, finished;
        rc = ClientWfsMgr(factory).LoadStatusDates(workflowKeys, entered, finished);
        // The three arrays are read in parallel by index, so the loop stops at the shortest.
        for (int32_t i = 0; rc == 0 && i < workflowKeys.GetCount() && i < entered.GetCount() && i < finished.GetCount();
             ++i) {
            if (entered.GetAt(i).IsNull() && finished.GetAt(i).IsNull())
                continue;
            const int32_t key = static_cast<const wobKeyObj *>(workflowKeys.GetAt(i))->wobkeyi;
            for (int32_t r = 0; r < m_rows.GetCount(); ++r) {
                auto *row = static_cast<ExtendedDokData *>(m_rows.GetAt(r));
                if (row->wobKey == key) {
                    row->statusDate = entered.GetAt(i);
                    row->finishDate = finished.GetAt(i);
                    break;
                }
            }
        }
    }
    if (rc == 0 && m_corrections) {
        DocCorrCounterArr counters;
        rc = ClientKorMgr(factory).LoadDocMarkCounts(documents, counters);
        ExtendedDokData *row = nullptr;
        for (int32_t i = 0; rc == 0 && i < counters.GetCount(); ++i) {
            const DocCorrCounter &counter = counters.GetAt(i);
            // Neighbouring counters of the same document reuse the row found last and save a
            // search.
            if (!row || row->dokkeyi != counter.document.dokkeyi)
                row = FindRow(counter.document.dokkeyi);
            // The symbol is used as an array index, so values outside the known kinds are skipped.
            if (row && counter.symbol >= 0 && counter.symbol < ExtendedDokData::kCorrectionKinds)
                row->openCorrections[counter.symbol] = counter.count;
        }
    }
    if (rc == 0 && m_variantGroups) {
        ZTWStrArr texts;
        // Kept apart from rc, so that a failure here leaves the load successful and the rows show
        // "-".
        const int32_t failed = DocumentMgr(factory).GetBestFitTexts(documents, IxPlugin::GetHostType(), texts);
        if (failed != 0) {
            // The list still shows: the failure goes to the log as the code's message and detail.
            if (SubErrHand *errors = SubErrHand::GetInstance()) {
                ZTString detail, line;
                ZTDiscard(errors->GetErrorText(failed, detail), "no detail: the message alone");
                ZTDiscard(errors->GetMessage(failed, line, nullptr), "a code without text logs the fallback");
                if (!detail.IsEmpty()) {
                    line.Append(": ");
                    line.Append(detail);
                }
                ZTDiscard(errors->WriteLogA(line), "the log is a record, not a step");
            }
        }
        // The texts come in the order of the documents; one that has no text also gets "-".
        for (int32_t i = 0; i < documents.GetCount(); ++i)
            if (ExtendedDokData *target = FindRow(static_cast<const dokKeyObj *>(documents.GetAt(i))->dokkeyi))
                target->variantGroup = failed == 0 && i < texts.GetCount() ? texts.GetAt(i) : ZTWString(u"-");
    }
    return rc;
}

// Reads the listed documents again without adding or removing rows, so row keys and selection stay
// valid. When the documents cannot be read, the rows keep their values and the list is only
// redrawn.
void OpenDocListBoxData::RefreshRows() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ZTObjArr keys, documents;
    ZTDiscard(GetDocumentKeys(keys), "no rows");
    // The cells change: every row is filtered again.
    ClearFilterMemory();
    if (factory && keys.GetCount() > 0 && ClientDokMgr(factory).LoadByKeys(keys, documents) == 0) {
        for (int32_t i = 0; i < documents.GetCount(); ++i) {
            const auto *document = static_cast<const dokData *>(documents.GetAt(i));
            // Only the dokData part is overwritten; workflow, dates and counts stay until
            // LoadExtraValues replaces them.
            if (ExtendedDokData *row = FindRow(document->dokkeyi))
                ZTDiscard(row->dokData::operator=(*document), "a copy of columns");
        }
        ZTDiscard(LoadExtraValues(keys), "the rows keep their former values");
    }
    if (m_listControl)
        m_listControl->Redraw();
}

// The keys come in the order of m_rows, which is the order of loading and not that of the sorted
// list.
int32_t OpenDocListBoxData::GetDocumentKeys(ZTObjArr &keys) const {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_rows.GetCount(); ++i) {
        const auto *row = static_cast<const ExtendedDokData *>(m_rows.GetAt(i));
        rc = keys.Add(dokKeyObj(row->dokkeyi, row->dokkavkeyi));
    }
    return rc;
}

int32_t OpenDocListBoxData::GetRowDocumentKeyValues(ZTKeyArr &keys) const {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_rows.GetCount(); ++i)
        rc = keys.AddUnique(static_cast<const ExtendedDokData *>(m_rows.GetAt(i))->dokkeyi);
    return rc;
}

// Returns 1 when a key was found and 0 otherwise, not an error code. Positions outside the present
// rows are skipped, since the control may still hold them from a former content.
int32_t OpenDocListBoxData::GetSelectedRowKeys(ZTKeyArr &keys) {
    keys.FreeBlock();
    if (!m_listControl)
        return 0;
    ZTKeyArr positions;
    ZTDiscard(m_listControl->GetSelection(positions), "no selection");
    for (int32_t i = 0; i < positions.GetCount(); ++i)
        if (positions.GetAt(i) >= 0 && positions.GetAt(i) < GetRowCount())
            ZTDiscard(keys.Add(GetRowKey(positions.GetAt(i))), "a key not kept is not selected");
    return keys.GetCount() > 0 ? 1 : 0;
}

// Unlike the row keys, the result carries the variant of each document as well.
int32_t OpenDocListBoxData::GetSelectedDocuments(ZTObjArr &documents) {
    documents.Reset(0);
    ZTKeyArr keys;
    ZTDiscard(GetSelectedRowKeys(keys), "no selection");
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const ExtendedDokData *row = FindRow(keys.GetAt(i)))
            ZTDiscard(documents.Add(dokKeyObj(row->dokkeyi, row->dokkavkeyi)), "a key not kept is not selected");
    return documents.GetCount() > 0 ? 1 : 0;
}

// Selects the given documents as far as they are listed and can be loaded, and gives their rows
// the requested variant. Afterwards m_lastSelection holds what is really selected, which may be
// less than was asked for, or nothing without a control.
void OpenDocListBoxData::SelectDocuments(const ZTObjArr &documents) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (m_listControl) {
        ZTKeyArr positions;
        for (int32_t i = 0; i < documents.GetCount(); ++i) {
            const auto *key = dynamic_cast<const dokKeyObj *>(documents.GetAt(i));
            const int32_t position = key ? GetRowIndex(key->dokkeyi) : -1;
            if (position < 0 || !factory)
                continue;
            // Only shows whether the document can be loaded in this variant; its content is not
            // used.
            dokData row;
            if (ClientDokMgr(factory).LoadByKey(*key, row, 0) != 0)
                continue;
            if (ExtendedDokData *target = FindRow(key->dokkeyi))
                target->dokkavkeyi = key->dokkavkeyi;
            ZTDiscard(positions.Add(position), "a position not kept is not selected");
        }
        ZTDiscard(m_listControl->SetSelection(positions), "a selection the control refuses is lost");
    }
    ZTObjArr now;
    ZTDiscard(GetSelectedDocuments(now), "nothing selected");
    m_lastSelection.Reset(0);
    ZTDiscard(m_lastSelection.AddCopies(now), "the last selection stays empty");
}

// Takes the first row in loading order whose range includes the page: page 6 selects a document
// with pages 5 to 8. When no row fits, an empty selection is set.
void OpenDocListBoxData::SelectDocumentOfPage(int32_t page) {
    if (m_listControl) {
        ZTKeyArr positions;
        for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
            const auto *row = static_cast<const ExtendedDokData *>(m_rows.GetAt(i));
            if (row->doksnei <= page && page <= row->doksnli) {
                ZTDiscard(positions.Add(GetRowIndex(row->dokkeyi)), "nothing selected");
                break;
            }
        }
        ZTDiscard(m_listControl->SetSelection(positions), "a selection the control refuses is lost");
    }
    ZTObjArr now;
    ZTDiscard(GetSelectedDocuments(now), "nothing selected");
    m_lastSelection.Reset(0);
    ZTDiscard(m_lastSelection.AddCopies(now), "the last selection stays empty");
}

void OpenDocListBoxData::SetUpToDateState(const ZTObjArr &outOfDate, const ZTObjArr &upToDate) {
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        auto *row = static_cast<ExtendedDokData *>(m_rows.GetAt(i));
        const dokKeyObj key(row->dokkeyi, row->dokkavkeyi);
        // Tested first, so a document in both lists counts as out of date; one in neither list
        // keeps its state.
        if (ContainsKey(outOfDate, key))
            row->upToDate = 1;
        else if (ContainsKey(upToDate, key))
            row->upToDate = 0;
    }
    // A filter on the state must see the new cells.
    ClearFilterMemory();
    if (m_listControl)
        m_listControl->Redraw();
}

// Stores at most the first kMaxSavedSelection documents as XML and returns 0 or the first error.
int32_t OpenDocListBoxData::WriteSelection(ZTConfig &config, const ZTObjArr &documents) {
    ZTObjArr kept;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < documents.GetCount() && i < kMaxSavedSelection; ++i)
        rc = kept.Add(*documents.GetAt(i));
    ZTString text;
    ZTUTF8XMLStringWriter output(text);
    if (rc == 0)
        rc = ZTDataSetXmlWriter(ZTString(kSelectionKey), false).Write(kept, &output);
    // SetString reports failure with 0, the reverse of the other calls here, so it is translated
    // into an error code.
    if (rc == 0 && config.SetString(kSelectionKey, text.GetText()) == 0)
        rc = ZTErr::ALLOCERR;
    return rc;
}

// Returns 0 even when the saved selection cannot be read, so a damaged entry does not keep the
// rest of the layout from being used.
int32_t OpenDocListBoxData::LoadLayout(ZTConfig &config) {
    ZTDiscard(MCData2::LoadLayout(config), "always 0");
    ZTObjectFactory prototypes;
    // The reader needs a prototype for the one class a saved selection holds.
    int32_t rc = prototypes.Register(new dokKeyObj);
    ZTString text;
    if (rc == 0)
        ZTDiscard(config.GetString(kSelectionKey, text, ""), "missing: nothing to select");
    if (rc == 0 && text.GetLength() > 0) {
        m_lastSelection.Reset(0);
        rc = ZTDataSetXmlReader(ZTString(kSelectionKey)).ReadText(text, &prototypes, &m_lastSelection);
        if (rc == 0) {
            // A copy is needed because SelectDocuments empties m_lastSelection and refills it from
            // the control, which has nothing to report before the rows are loaded.
            ZTObjArr wanted;
            ZTDiscard(wanted.CopyFrom(m_lastSelection), "a selection not copied is not restored");
            SelectDocuments(wanted);
            // Read before the rows are there: kept, so that the owner selects it once they are.
            if (GetRowCount() == 0)
                ZTDiscard(m_lastSelection.CopyFrom(wanted), "a selection not kept is not restored");
        }
    }
    return 0;
}

// Writes an empty selection too, replacing the stored one, whereas SaveSelection leaves the
// settings alone when there are no documents.
int32_t OpenDocListBoxData::SaveLayout(ZTConfig &config) {
    ZTDiscard(MCData2::SaveLayout(config), "always 0");
    ZTObjArr selected;
    ZTDiscard(GetSelectedDocuments(selected), "an empty selection is stored as such");
    return WriteSelection(config, selected);
}

int32_t OpenDocListBoxData::SaveSelection(ZTConfig *config, const ZTObjArr &documents) {
    if (!config || documents.GetCount() == 0)
        return 0;
    return WriteSelection(*config, documents);
}
