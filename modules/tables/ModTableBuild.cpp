// The table module's builds: the matrix applied to the element's data and written by a creator,
// and tables placed in a document read back for comparing or for learning their format.
#include "base/core/string/SubErrHand.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/tbfData.h"
#include "datamodel/tbmData.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/TableMatrixMaker.h"
#include "host/values/records/TableSlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/TableParams.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TabTxt.h"
#include "tables/creator/TabTxtPlainParams.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/creator/TableTxtCreator3.h"
#include "tables/data/TableErrors.h"
#include "tables/document/TabObjDocData.h"
#include "tables/document/TabObjFmtLearner.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tables/format/TableObjFormat.h"
#include "tables/format/TableTxtFormat3.h"
#include "tables/matrix/TableMatrix3.h"

#include <memory>
#include <new>

namespace {

// Decides how a placed text table is read back: its result goes in as the running text flag of
// ReadDocTextTable and DeriveTextFormat. It is asked only on the text table paths, since for
// object tables the same parameter field carries a block count.
bool IsRunningTextLayout(int32_t layout) {
    return layout == TableTxtFormat3::kRunningText;
}

} // namespace

// Works in a fixed order: matrix, flags, data selection, rows, format, creator. The parameters are
// changed on the way: selValue can be filled from the selection text, and formatLayout is
// overwritten when a format is read by key. Later steps such as reading the placed table back rely
// on these written values. A result of 0 does not prove that a table was built, so a caller
// passing updateFlag has to look at the flag too.
int32_t ModTable::BuildTable(const IxUIDRef &document, const proKeyObj &element, TableParams &params,
                             int32_t *updateFlag, int32_t *matrixFlag, TableMatrix3 *matrix,
                             const TabTxtPlainParams *plain) {
    if (!m_builder || !m_textCreator || !m_objectCreator)
        return ZTErr::ALLOCERR;
    // The output of the previous build goes only now: until here its text could be written.
    m_builtRows.reset();
    m_builtTextFormat.reset();
    m_builtObjectFormat.reset();
    // Without plain parameters this is 0, so alternative names are asked for only by a caller that
    // sets that headline kind.
    const int32_t alternativeNames = plain && plain->HeadlineKind == TabTxtPlainParams::kAltNamePlaceholders ? 1 : 0;

    TableMatrix3 read;
    TableMatrix3 *used = matrix;
    // A key other than -1 wins over a matrix passed in. With -1 the caller has to supply one,
    // otherwise the build ends with NODATA below.
    if (params.matrixKey != -1) {
        int32_t rc = LoadMatrix(document, tbmKeyObj(params.matrixKey), read);
        if (rc == VESKNGERR_TBM_NOTFOUND)
            rc = TableErr::MATRIX_DELETED;
        if (rc != 0)
            return rc;
        used = &read;
    }
    if (!used)
        return TableErr::NODATA;
    // The matrix names the fields it uses, and SelectTableData restricts the element's data to
    // them.
    ZTKeyArr ids;
    if (const int32_t rc = used->CollectFieldIds(ids); rc != 0)
        return rc;
    // Set before the update check, so the caller learns the flat-list state even when the matrix
    // is not updated and nothing is built.
    if (matrixFlag)
        *matrixFlag = used->IsFlatList() ? 1 : 0;
    // Passing updateFlag marks the call as an update. With AutoUpdate 0 it returns success while
    // the creators are left unwritten; without the pointer the switch is not looked at and the
    // table is built.
    if (updateFlag) {
        *updateFlag = used->AutoUpdate;
        if (used->AutoUpdate == 0)
            return 0;
    }
    int32_t rc =
        SelectTableData(document, element, params.selField, params.selValue, params.selText, alternativeNames, &ids);
    if (rc == 0)
        rc = m_builder->ApplyMatrix(*used, false, true);
    _TMRowArr3 *rows = nullptr;
    if (rc == 0)
        rc = m_builder->BuildRows(rows);
    // Ownership is taken before the result is checked, so rows handed out by a failed build are
    // freed as well.
    m_builtRows.reset(rows);
    if (rc != 0)
        return rc;
    if (!rows)
        return ZTErr::ALLOCERR;

    // The format: the module's current one, one read for the template, or none.
    const TableTxtFormat3 *textFormat = nullptr;
    const TableObjFormat *objectFormat = nullptr;
    bool readEmpty = false;
    // Three cases by key: -1 uses the module's current format if it is not empty, 0 builds without
    // a format, and another value such as 7 reads that format for the document's template.
    if (params.formatKey == -1) {
        if (params.isObject == 1 && m_objectFormat && !m_objectFormat->IsEmpty())
            objectFormat = m_objectFormat.get();
        if (params.isObject != 1 && m_textFormat && !m_textFormat->IsEmpty())
            textFormat = m_textFormat.get();
    } else if (params.formatKey != 0) {
        const tbfKeyObj key(params.formatKey, 0);
        if (params.isObject == 1) {
            // Kept in a member and not in a local, because the creator's output still refers to
            // the format after this method returns.
            m_builtObjectFormat.reset(new (std::nothrow) TableObjFormat);
            rc = m_builtObjectFormat ? LoadObjectFormat(document, key, *m_builtObjectFormat) : ZTErr::ALLOCERR;
            if (rc == 0) {
                // The layout of the stored format replaces the one in the parameters, even when
                // the format is empty, and is what the creator gets below.
                params.formatLayout = m_builtObjectFormat->BlockCount;
                readEmpty = m_builtObjectFormat->IsEmpty();
                if (!readEmpty)
                    objectFormat = m_builtObjectFormat.get();
            }
        } else {
            m_builtTextFormat.reset(new (std::nothrow) TableTxtFormat3);
            rc = m_builtTextFormat ? LoadTextFormat(document, key, *m_builtTextFormat) : ZTErr::ALLOCERR;
            if (rc == 0) {
                params.formatLayout = m_builtTextFormat->LayoutWord;
                // An empty format is not an early exit: the table is still created without a
                // format, and FORMAT_EMPTY is reported at the end.
                readEmpty = m_builtTextFormat->IsEmpty();
                if (!readEmpty)
                    textFormat = m_builtTextFormat.get();
            }
        }
        if (rc == VESKNGERR_TBF_NOTFOUND)
            rc = TableErr::FORMAT_UNDEFINED;
        if (rc != 0)
            return rc;
    }

    if (params.isObject == 1)
        rc = m_objectCreator->Create(rows, objectFormat, nullptr, params.formatLayout, plain ? plain->HeadlineKind : 0,
                                     plain ? plain->HeadlineIsColumn != 0 : false);
    else
        rc = m_textCreator->Create(*rows, textFormat, params.formatLayout, plain);
    // A misfit is tolerated for a direct table, whose format is learned from the document
    // afterwards, and for updates. For example, matrixKey 12 with updateFlag null returns
    // FORMAT_NOTFIT, while the same call with the flag returns 0.
    if (rc == TableErr::FORMAT_NOTFIT && (params.matrixKey == -1 || updateFlag))
        rc = 0;
    // Reported only if creation succeeded, so a real creation error is not hidden by it.
    if (rc == 0 && readEmpty)
        rc = TableErr::FORMAT_EMPTY;
    return rc;
}

// Chooses one of three paths. Matrix key -1 goes to the document path even if load is set;
// otherwise load only converts the parameters, and the remaining case builds and, if asked, marks
// the placed table against the result.
int32_t ModTable::BuildTableForParams(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                      int32_t start, int32_t end, const proKeyObj &element, TableParams &params,
                                      int32_t load, int32_t compare, int32_t *matrixFlag, int32_t *updateFlag,
                                      const TabTxtPlainParams *plain, const IxUIDRef &tableItem, TableMatrix3 &matrix) {
    ResetWorkingState();
    if (params.matrixKey == -1) {
        if (params.isObject == 1)
            return BuildObjectTableFromDocument(document, tableItem, element, params, matrix, updateFlag);
        return BuildTextTableFromDocument(document, pageItem, story, element, start, params, matrix, updateFlag);
    }
    if (load) {
        // Turns the table into a direct one: its matrix and format become the module's.
        if (params.matrixKey != 0)
            if (const int32_t rc = LoadMatrix(document, tbmKeyObj(params.matrixKey), matrix); rc != 0)
                return rc;
        if (params.formatKey != 0) {
            if (params.isObject == 1) {
                params.formatKey = 0;
            } else {
                // Fills the module's own text format, which BuildTable picks up later because the
                // format key becomes -1.
                TableTxtFormat3 *format = MakeTextFormat();
                if (!format)
                    return ZTErr::ALLOCERR;
                if (const int32_t rc = LoadTextFormat(document, tbfKeyObj(params.formatKey, 0), *format); rc != 0) {
                    m_textFormat.reset();
                    return rc;
                }
            }
        }
        // The keys are switched last, after the loads that can fail. Matrix key 12 with format key
        // 5 ends as -1 and -1, the matrix then lying in the caller's object and a text format in
        // the module; no table is built yet.
        params.matrixKey = -1;
        params.formatKey = -1;
        return 0;
    }
    const int32_t rc = BuildTable(document, element, params, updateFlag, matrixFlag, nullptr, plain);
    // With a flag other than 1 the placed table is not read, as there may be no new table to hold
    // against it.
    if (rc != 0 || !compare || (updateFlag && *updateFlag != 1))
        return rc;
    if (params.isObject == 1) {
        if (const int32_t read = ReadDocObjectTable(tableItem, *m_documentTable); read != 0)
            return read;
        return RemarkDocTable(*m_objectCreator, *m_documentTable);
    }
    // Depends on BuildTable having run first, since formatLayout may just have been replaced by
    // the stored format's layout.
    if (const int32_t read =
            ReadDocTextTable(document, story, start, end, IsRunningTextLayout(params.formatLayout), *m_documentRows);
        read != 0)
        return read;
    return m_documentRows->AdoptMarks(*m_textCreator);
}

// Expects matrix key -1, so that BuildTable uses the matrix passed in. The build comes before the
// format, because the format is learned by holding the document's rows against the creator's fresh
// table.
int32_t ModTable::BuildTextTableFromDocument(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                             const proKeyObj &element, int32_t position, TableParams &params,
                                             TableMatrix3 &matrix, int32_t *updateFlag) {
    TableMark mark;
    int32_t start = 0;
    int32_t end = 0;
    // The position only has to find the mark; the range read back later is the start and end found
    // here.
    if (IxMarkTextUtils::GetMarkAt(story, position, start, end, mark) == 0 || !mark.matrix)
        return TableErr::NODATA;
    // Copied into the caller's matrix because the mark is local and ends with this method.
    if (const int32_t rc = CopyTableMatrix(matrix, *mark.matrix); rc != 0)
        return rc;
    int32_t rc = BuildTable(document, element, params, updateFlag, nullptr, &matrix, nullptr);
    if (rc != 0 || (updateFlag && *updateFlag != 1))
        return rc;
    TableTxtFormat3 *format = MakeTextFormat();
    if (!format)
        return ZTErr::ALLOCERR;
    rc = DeriveTextFormat(document, pageItem, story, start, end, IsRunningTextLayout(params.formatLayout), 0, 0,
                          *format);
    // A format that failed halfway must not stay, or a later build with format key -1 could take
    // it as the current one.
    if (rc != 0)
        m_textFormat.reset();
    return rc;
}

// The object counterpart of the text path, with the matrix coming from the item's slug. A missing
// or empty matrix counts as damaged data and leaves an error text, whereas a text table without a
// mark just gives NODATA.
int32_t ModTable::BuildObjectTableFromDocument(const IxUIDRef &document, const IxUIDRef &tableItem,
                                               const proKeyObj &element, TableParams &params, TableMatrix3 &matrix,
                                               int32_t *updateFlag) {
    TableSlug slug;
    // The reader answers 1 with the slug read.
    if (IxSlugUtils::GetTableSlug(tableItem, slug) != 1 || !slug.matrix || slug.matrix->IsEmpty()) {
        if (SubErrHand *errors = SubErrHand::GetInstance())
            errors->SetErrorText("TableSlug/Matrix", ZTErr::SQL_BLSTRUCT);
        return ZTErr::SQL_BLSTRUCT;
    }
    if (const int32_t rc = CopyTableMatrix(matrix, *slug.matrix); rc != 0)
        return rc;
    int32_t rc = BuildTable(document, element, params, updateFlag, nullptr, &matrix, nullptr);
    if (rc != 0 || (updateFlag && *updateFlag != 1))
        return rc;
    TableObjFormat *format = MakeObjectFormat();
    if (!format)
        return ZTErr::ALLOCERR;
    rc = DeriveObjectFormat(tableItem, 0, *format);
    if (rc != 0)
        m_objectFormat.reset();
    return rc;
}

int32_t ModTable::ReadDocTextTable(const IxUIDRef &document, const IxUIDRef &story, int32_t start, int32_t end,
                                   int32_t runningText, _TDTxtRowArr3 &rows) {
    // The module reuses one row object for its reads, so rows of the table read before have to go
    // first.
    rows.Clear();
    return TabTxt::ReadTabTextTable(document, story, start, end, runningText, rows, nullptr, 1, &m_placeholderFilter);
}

int32_t ModTable::ReadDocObjectTable(const IxUIDRef &tableItem, TabObjDocData &table) {
    table.Clear();
    return TabTxt::ReadTextTable(tableItem, table, &m_placeholderFilter);
}

// Needs the text creator to hold the table built for the same element. The document's rows take
// over its marks first, and the format is learned from the two together. With compare set, the
// lines must also match, and the table is then written again with the learned format.
int32_t ModTable::DeriveTextFormat(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                   int32_t start, int32_t end, int32_t runningText, int32_t compare, int32_t adjust,
                                   TableTxtFormat3 &format) {
    (void)pageItem;
    ZTDiscard(format.Clear(), "a cleared format has nothing left to fail on");
    // Applies to tabbed tables only and comes before the read, so that the rows are taken from the
    // text as it stands afterwards.
    if (adjust && !runningText)
        if (const int32_t rc = TabTxt::NormalizeTableRange(story, start, end); rc != 0)
            return rc;
    int32_t rc = ReadDocTextTable(document, story, start, end, runningText, *m_documentRows);
    if (rc == 0)
        rc = m_documentRows->AdoptMarks(*m_textCreator);
    if (rc != 0)
        return rc;
    if (compare && m_documentRows->MatchesLines(*m_textCreator, 1, 0) == 0)
        return TableErr::MATRIX_NOMATCH;
    if (const int32_t learned = m_documentRows->LearnFormat(*m_textCreator, format); learned != 0)
        return learned;
    if (!compare)
        return 0;
    // The creator gets a pointer to the caller's format, which therefore has to live as long as
    // the recreated table is used.
    return Recreate([&](_TMRowArr3 &rows) { return m_textCreator->Create(rows, &format, format.LayoutWord, nullptr); });
}

// Same sequence as for text tables: read, mark, optionally match, learn, and recreate only when
// comparing. It overwrites the module's document table.
int32_t ModTable::DeriveObjectFormat(const IxUIDRef &tableItem, int32_t compare, TableObjFormat &format) {
    ZTDiscard(format.Clear(), "a cleared format has nothing left to fail on");
    int32_t rc = ReadDocObjectTable(tableItem, *m_documentTable);
    if (rc == 0)
        rc = RemarkDocTable(*m_objectCreator, *m_documentTable);
    if (rc != 0)
        return rc;
    if (compare && !TableMatchesDocTable(*m_objectCreator, *m_documentTable, 1, 0))
        return TableErr::MATRIX_NOMATCH;
    if (const int32_t learned = LearnTableObjFormat(*m_objectCreator, *m_documentTable, format, 0); learned != 0)
        return learned;
    if (!compare)
        return 0;
    return Recreate([&](_TMRowArr3 &rows) {
        // Title mode and column are taken from the creator itself, so the second creation repeats
        // the headline settings of the first.
        return m_objectCreator->Create(&rows, &format, nullptr, format.BlockCount, m_objectCreator->TitleMode,
                                       m_objectCreator->TitleColumn != 0);
    });
}

// Relies on the builder still holding the data and matrix of the last BuildTable, as neither is
// applied again here.
int32_t ModTable::Recreate(const std::function<int32_t(_TMRowArr3 &rows)> &create) {
    _TMRowArr3 *rows = nullptr;
    if (const int32_t rc = m_builder->BuildRows(rows); rc != 0) {
        // On failure only the new rows are freed; the previous ones stay, because the creator's
        // existing output still refers to them.
        delete rows;
        return rc;
    }
    if (!rows)
        return ZTErr::ALLOCERR;
    m_builtRows.reset(rows);
    const int32_t rc = create(*rows);
    // The format was just learned from the placed table, so a misfit here means that it does not
    // cover the whole table and is reported as incomplete. Other results pass through unchanged.
    return rc == TableErr::FORMAT_NOTFIT ? TableErr::FORMAT_INCOMPLETE : rc;
}
