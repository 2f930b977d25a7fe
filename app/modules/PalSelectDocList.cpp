/*
 * Keeps the list of documents picked for a job, each entry being a file key, a project variant key
 * and a pagination key. Drops from the chooser arrive in AddDocuments, which may widen them to
 * other layout variants or project variants, drops duplicates and hands the full result to
 * LoadRows; removing and setting documents end there too. LoadRows rebuilds m_entries and the rows
 * together, with the row key equal to the entry's index, and GetItemAtRow depends on that. In the
 * other direction GetDragData turns selected rows back into three parallel key arrays.
 */
#include "app/modules/PalSelectDocList.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "app/core/DlgSelectDocumentMessage.h"
#include "app/core/NodeSubNodesArr.h"
#include "app/ui/DlgSelect2Trees.h"
#include "base/core/container/LBArray2.h"
#include "app/contracts/ISelectDocChooser.h"
#include "app/modules/SelectDocListData.h"
#include "app/ui/ListLayoutConfig.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/abpData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/pagData.h"
#include "datamodel/saiData.h"
#include "datamodel/strData.h"
#include "datamodel/wobData.h"
#include "base/core/misc/ZTRealPoint.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/core/IxUtils.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/proxies/ClientSaiMgr.h"
#include "managers/proxies/ClientStrMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

#include <new>

namespace pal_select_doc_list {

// The workflow object of a document.
constexpr int16_t kDocumentObjectType = 150;
// All files of a layout variant.
constexpr int32_t kOrderedFiles = 1;
// The Yes/No question: button set, icon kind, default button.
constexpr int16_t kYesNo = IxAlertYes | IxAlertNo;
constexpr int16_t kQuestionIcon = 1;

// The cast makes the argument match %ld whatever type int32_t is on the platform.
ZTWString Number(int32_t value) {
    ZTWString text;
    text.Format(u"%ld", static_cast<long>(value));
    return text;
}

// Stands for "has none" in a cell, as opposed to an empty cell, where a record was named but could
// not be read. Built at the first call and kept until the program ends, so the reference stays
// valid.
const ZTWString &Dash() {
    static const ZTWString dash(u"-");
    return dash;
}

// The entries of three parallel key arrays; the shortest array bounds them.
int32_t EntriesOf(const ZTKeyArr &files, const ZTKeyArr &variants, const ZTKeyArr &paginations, SelDocDataArr &out) {
    // With 3 files, 2 variants and 3 paginations, two entries result and the third file is left
    // out.
    int32_t count = files.GetCount();
    if (variants.GetCount() < count)
        count = variants.GetCount();
    if (paginations.GetCount() < count)
        count = paginations.GetCount();
    for (int32_t i = 0; i < count; ++i) {
        SelDocData entry;
        entry.dvfkeyi = files.GetAt(i);
        entry.kavkeyi = variants.GetAt(i);
        entry.pavkeyi = paginations.GetAt(i);
        if (const int32_t rc = out.Add(entry); rc != 0)
            return rc;
    }
    return 0;
}

// A variant file with its layout variant and the document that holds it.
int32_t LoadFileLayoutDocument(DataModelFactory *factory, int32_t fileKey, dvfData &file, dvaData &layout,
                               dokData &document) {
    // The three reads depend on each other: the file names its layout variant, and the document's
    // key takes its first half from the layout variant and its second, the project variant, from
    // the file. The first failure ends the chain and is returned.
    int32_t rc = ClientDvfMgr(factory).LoadByKey(dvfKeyObj(fileKey), file, 0);
    if (rc == 0)
        rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(file.dvfdvakeyi), layout);
    if (rc == 0)
        rc = ClientDokMgr(factory).LoadByKey(dokKeyObj(layout.dvadokkeyi, file.dvfkavkeyi), document, 0);
    return rc;
}

// The chooser's keys, 0x24, are Control (0x20) or Alt in its other code (0x04); the host reports
// Alt as 0x40 and Control also as 0x08, so each key counts in either code, as the lists take it.
bool VariantChooserKeysHeld(int16_t keys) {
    // With kVariantChooserKeys at 0x24 the whole mask is 0x6C. One matching bit is enough; the
    // keys need not be held together.
    return (keys & (PalSelectDocList::kVariantChooserKeys | 0x40 | 0x08)) != 0;
}

} // namespace pal_select_doc_list

using namespace pal_select_doc_list;

PalSelectDocList::PalSelectDocList(IModuleApp &app, const lanKeyObj &language)
    : PalBasePanel(app, kWindowId, kResourceId, kChooserWindowId, kTitleTextId), m_language(language) {}

// The list box is detached before its data goes, since the palette owns the data and the list box
// would otherwise keep a pointer to it.
PalSelectDocList::~PalSelectDocList() {
    if (m_listBox)
        m_listBox->SetListData(nullptr);
    delete m_listData;
}

DataModelFactory *PalSelectDocList::Factory() const {
    return GetApp().GetDataModelFactory();
}

void PalSelectDocList::CreateControls() {
    m_listBox = new (std::nothrow) IxListBox(this, view_pal_select_doc_list::kListBoxId);
    if (!m_listBox) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_listBox->SetDisplayParams(kCountSingular, kCountPlural);
    if (const int32_t rc = m_listBox->Attach(); rc != 0)
        IxErrorAlert(rc);
}

void PalSelectDocList::InitControls() {
    // The data is made here and not with the controls. A second call keeps the existing data and
    // does not define the columns again.
    if (!m_listData) {
        m_listData = new (std::nothrow) SelectDocListData;
        if (!m_listData) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
        if (const int32_t rc = m_listData->DefineColumns(); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    }
    if (m_listBox)
        m_listBox->SetListData(m_listData);
    // The list starts with the front document when it is a database document.
    DataModelFactory *factory = Factory();
    Document *front = factory ? GetFrontDocDbContextByDokSlug(factory) : nullptr;
    // A front document without a file key cannot form an entry, so the list then starts empty.
    if (!front || front->GetDvfKey().dvfkeyi == 0)
        return;
    SelDocDataArr entries;
    SelDocData entry;
    entry.dvfkeyi = front->GetDvfKey().dvfkeyi;
    entry.kavkeyi = front->GetKavKey().kavkeyi;
    entry.pavkeyi = front->GetPaginationKey().pavkeyi;
    int32_t rc = entries.Add(entry);
    if (rc == 0)
        rc = LoadRows(entries);
    if (rc != 0)
        IxErrorAlert(rc);
}

// Returns the first equal entry's index, or false with index set to -1. AddDocuments uses it to
// leave out duplicates, RemoveDocuments to find what has to go.
bool PalSelectDocList::FindItem(const SelDocDataArr &entries, const SelDocData &entry, int32_t &index) {
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        if (entries.GetAt(i) == entry) {
            index = i;
            return true;
        }
    index = -1;
    return false;
}

const SelDocData *PalSelectDocList::GetItemAtRow(int32_t row) const {
    if (!m_listData || row < 0 || row >= m_listData->GetRowCount())
        return nullptr;
    // The row key, not the row number, is the index into m_entries, because Resort can move rows.
    // The pointer refers into m_entries and is of no use after the next LoadRows.
    const int32_t entry = m_listData->GetRowKey(row);
    return entry >= 0 && entry < m_entries.GetCount() ? &m_entries.GetAt(entry) : nullptr;
}

// Reads the records first and adds the row after that, so an entry whose records are missing
// leaves no half-filled row. Only a failing cell text can leave one, which LoadRows removes.
// Section and campaign are optional and may fail without losing the row; the other reads end it,
// apart from a pagination that is not in the database.
int32_t PalSelectDocList::FillRow(DataModelFactory *factory, const SelDocData &entry, int32_t rowKey) {
    dvfData file;
    dvaData layout;
    dokData document;
    int32_t rc = LoadFileLayoutDocument(factory, entry.dvfkeyi, file, layout, document);
    wobData workflow;
    if (rc == 0)
        rc = ClientWobMgr(factory).LoadByObject(document.dokkeyi, document.dokkavkeyi, kDocumentObjectType, workflow);
    abpData plan;
    if (rc == 0)
        rc = ClientAbpMgr(factory).LoadByKey(abpKeyObj(workflow.wobabpkeyi), plan);
    kavData variant;
    // An entry without its own project variant falls back to the one its file belongs to.
    if (rc == 0)
        rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(entry.kavkeyi != 0 ? entry.kavkeyi : file.dvfkavkeyi), variant);
    if (rc != 0)
        return rc;
    ZTWString section = Dash();
    if (document.dokstrkeyi != 0) {
        strData row;
        section = ClientStrMgr(factory).LoadByKey(strKeyObj(document.dokstrkeyi), row) == 0 ? row.strbezc : ZTWString();
    }
    katData project;
    if ((rc = ClientKatMgr(factory).LoadByKey(katKeyObj(document.dokkatkeyi), project, 0)) != 0)
        return rc;
    ZTWString campaign = Dash();
    if (project.katsaikeyi != 0) {
        saiData row;
        campaign = ClientSaiMgr(factory).LoadByKey(saiKeyObj(project.katsaikeyi), row) == 0 ? row.saibezc : ZTWString();
    }
    ktyData type;
    if ((rc = ClientKtyMgr(factory).LoadByKey(ktyKeyObj(project.katktykeyi), type)) != 0)
        return rc;
    const ZTWString typeName = LanguageMgr(factory).GetRecordTranslation(type, kProjectTypeNameKind, m_language);
    pagData folio;
    rc = ClientPagMgr(factory).LoadByKey(pagKeyObj(document.dokkeyi, 0, entry.pavkeyi), folio);
    // No pagination record is a normal case: the cleared record has page number 0, which leaves
    // both folio cells at the dash.
    if (rc == VESKNGERR_PAG_NOT_IN_DB) {
        folio = pagData();
        rc = 0;
    }
    if (rc != 0)
        return rc;
    ZTWString first = Dash(), last = Dash();
    if (folio.pagpags != 0) {
        first = folio.pagprec + Number(folio.pagpags) + folio.pagposc;
        // The last folio is the first plus the distance between the document's pages: with working
        // pages 5 to 8 and first folio 12 it is 12 + 8 - 5 = 15. Prefix and suffix are the same
        // for both.
        last = folio.pagprec + Number(folio.pagpags + document.doksnli - document.doksnei) + folio.pagposc;
    }
    if ((rc = m_listData->AddRow(rowKey)) != 0)
        return rc;
    const struct {
        int32_t column;
        ZTWString text;
    } cells[] = {
        {SelectDocListData::kWpFrom, Number(document.doksnei)},
        {SelectDocListData::kWpTo, Number(document.doksnli)},
        {SelectDocListData::kFolioFirst, first},
        {SelectDocListData::kFolioLast, last},
        {SelectDocListData::kProjectType, typeName},
        {SelectDocListData::kSection, section},
        {SelectDocListData::kProject, project.katbezc},
        {SelectDocListData::kProjectVariant, variant.kavbezc},
        {SelectDocListData::kCampaign, campaign},
        {SelectDocListData::kLayoutVariant, layout.dvabezc},
        {SelectDocListData::kWorkingPlan, plan.abpbezc},
    };
    for (const auto &cell : cells)
        if ((rc = m_listData->StoreCellText(cell.column, rowKey, cell.text)) != 0)
            return rc;
    return 0;
}

// Replaces the whole list. The first entry that fails ends the loading and its error is returned,
// while the entries before it stay in the list with their rows.
int32_t PalSelectDocList::LoadRows(const SelDocDataArr &entries) {
    // A copy first: the entries given may be the palette's own.
    SelDocDataArr given;
    int32_t rc = given.CopyFrom(entries);
    m_entries.SetSize(0);
    if (m_listData)
        m_listData->ClearAllRows();
    DataModelFactory *factory = Factory();
    if (rc == 0 && (!m_listData || !factory))
        rc = ZTErr::ALLOCERR;
    for (int32_t i = 0; rc == 0 && i < given.GetCount(); ++i) {
        const SelDocData &entry = given.GetAt(i);
        // The present count serves as row key and becomes the entry's index once it is added
        // below. The entry is added only after its row succeeded, so keys and indexes stay in
        // step.
        rc = FillRow(factory, entry, m_entries.GetCount());
        if (rc == 0)
            rc = m_entries.Add(entry);
        else if (m_listData->GetRowIndex(m_entries.GetCount()) >= 0)
            // The row of an entry that could not be read goes again.
            ZTDiscard(m_listData->RemoveRow(m_entries.GetCount()), "a row that is there is removed");
    }
    // Also done after an error, because the old rows are gone by then and the chooser has to
    // follow what is now in the list.
    Refresh();
    return rc;
}

void PalSelectDocList::Refresh() {
    if (m_listData)
        m_listData->Resort();
    // The chooser's controls are updated if its window is open; without it the list works alone.
    if (IxWindowManager *windows = IxWindowManager::Get())
        if (IxWindow *chooser = windows->FindWindow(kChooserWindowId))
            chooser->UpdateControls();
}

int32_t PalSelectDocList::IsBatchMode() const {
    IxWindowManager *windows = IxWindowManager::Get();
    // Casting a null window gives null again, so a missing chooser and one of another kind both
    // count as not being in batch mode.
    const auto *chooser = dynamic_cast<ISelectDocChooser *>(windows ? windows->FindWindow(kChooserWindowId) : nullptr);
    return chooser && chooser->GetChooserMode() == ISelectDocChooser::kModeBatch ? 1 : 0;
}

void PalSelectDocList::LoadSettings(ZTWConfig &config) {
    if (!m_listData)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData->LoadLayout(layout), "a missing layout keeps the defined columns");
}

void PalSelectDocList::SaveSettings(ZTWConfig &config) {
    if (!m_listData)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData->SaveLayout(layout), "a layout not saved is defined again next time");
}

// Works in four steps: collect the entries, find their distinct layout variants, offer the files
// of the other project variants, and append what is new. The list is touched only in the last
// step, so an error before it changes nothing. Cancelling the variant chooser gives no entries,
// and the remaining steps then run through without a question or a reload.
int32_t PalSelectDocList::AddDocuments(const ZTKeyArr &files, const ZTKeyArr &variants, const ZTKeyArr &paginations) {
    SelDocDataArr added;
    int32_t rc = 0;
    const int32_t batch = IsBatchMode();
    if (batch && VariantChooserKeysHeld(IxUtils::GetModifierKeys())) {
        m_variantChooserUsed = 1;
        rc = ChooseLayoutVariants(files, variants, paginations, added);
    } else {
        m_variantChooserUsed = 0;
        rc = EntriesOf(files, variants, paginations, added);
    }
    DataModelFactory *factory = Factory();
    if (rc == 0 && !factory)
        rc = ZTErr::ALLOCERR;
    // Each layout variant once, with the pagination of its first entry.
    ZTKeyArr layouts, layoutPaginations;
    for (int32_t i = 0; rc == 0 && i < added.GetCount(); ++i) {
        dvfData file;
        rc = ClientDvfMgr(factory).LoadByKey(dvfKeyObj(added.GetAt(i).dvfkeyi), file, 0);
        // Two dropped files of the same layout variant are looked up once. layouts and
        // layoutPaginations grow together, so index i means the same variant in both.
        if (rc == 0 && layouts.Find(file.dvfdvakeyi) < 0) {
            rc = layouts.Add(file.dvfdvakeyi);
            if (rc == 0)
                rc = layoutPaginations.Add(added.GetAt(i).pavkeyi);
        }
    }
    // A layout variant with files in several project variants: every variant, when the user says so.
    ZTObjArr allFiles;
    ZTKeyArr filePaginations;
    bool several = false;
    for (int32_t i = 0; rc == 0 && i < layouts.GetCount(); ++i) {
        ZTObjArr found;
        rc = ClientDvfMgr(factory).LoadByDocVariant(dvaKeyObj(layouts.GetAt(i)), kOrderedFiles, found);
        // One layout variant with more than one file is enough to ask; the question comes once for
        // the whole drop, not per variant.
        several = several || found.GetCount() > 1;
        for (int32_t f = 0; rc == 0 && f < found.GetCount(); ++f) {
            rc = allFiles.Add(*found.GetAt(f));
            // Added next to the file, so that filePaginations and allFiles share their index. Each
            // file inherits the pagination of the layout variant it was found under.
            if (rc == 0)
                rc = filePaginations.Add(layoutPaginations.GetAt(i));
        }
    }
    if (rc == 0 && several) {
        ZTWString question;
        ZTDiscard(GetApp().GetText(batch ? kAskAllVariantsBatch : kAskAllVariants, question),
                  "a missing text asks with an empty one");
        if (IxModalAlert(question, kYesNo, kQuestionIcon, IxAlertYes) == IxAlertYes) {
            // The collected files take the place of the dropped ones. They were gathered for every
            // dropped layout variant, including those with a single file, so answering Yes covers
            // the whole drop and not just the variants that caused the question.
            added.SetSize(0);
            for (int32_t f = 0; rc == 0 && f < allFiles.GetCount(); ++f) {
                const auto *file = dynamic_cast<const dvfData *>(allFiles.GetAt(f));
                if (!file)
                    continue;
                SelDocData entry;
                entry.dvfkeyi = file->dvfkeyi;
                entry.kavkeyi = file->dvfkavkeyi;
                entry.pavkeyi = filePaginations.GetAt(f);
                rc = added.Add(entry);
            }
        }
    }
    if (rc != 0)
        return rc;
    SelDocDataArr result;
    rc = result.CopyFrom(m_entries);
    for (int32_t i = 0; rc == 0 && i < added.GetCount(); ++i) {
        int32_t index = -1;
        if (!FindItem(result, added.GetAt(i), index))
            rc = result.Add(added.GetAt(i));
    }
    // Entries are only appended here, so an equal count means that nothing new came in and the
    // database reads of a reload are spared.
    if (rc == 0 && result.GetCount() != m_entries.GetCount())
        rc = LoadRows(result);
    return rc;
}

// Fills both trees with one node per dropped file. The left one offers the layout variants of its
// document, the right one starts with the variant that was dropped. offered collects an entry for
// every file in the trees, because the dialog hands back file keys alone and
// TakeChosenLayoutVariants needs the other two keys as well.
int32_t PalSelectDocList::BuildLayoutVariantChoice(const SelDocDataArr &dropped, NodeSubNodesArr &left,
                                                   NodeSubNodesArr &right, SelDocDataArr &offered) {
    left.Clear();
    right.Clear();
    offered.SetSize(0);
    DataModelFactory *factory = Factory();
    if (!factory)
        return ZTErr::ALLOCERR;
    ZTWString pagesText, folioText;
    ZTDiscard(GetApp().GetText(kTextWorkingPages, pagesText), "a missing text leaves the word out");
    ZTDiscard(GetApp().GetText(kTextFolio, folioText), "a missing text leaves the word out");
    // The first drop that offers a file gives its keys.
    auto remember = [&offered](int32_t file, const SelDocData &drop) {
        for (int32_t i = 0; i < offered.GetCount(); ++i)
            if (offered.GetAt(i).dvfkeyi == file)
                return 0;
        // The project variant and pagination come from the drop and only the file key changes: a
        // drop of file 10, variant 3, pagination 7 that offers file 11 gives 11, 3, 7.
        SelDocData entry = drop;
        entry.dvfkeyi = file;
        return offered.Add(entry);
    };
    int32_t rc = 0;
    for (int32_t d = 0; rc == 0 && d < dropped.GetCount(); ++d) {
        const SelDocData &drop = dropped.GetAt(d);
        dvfData file;
        dvaData layout;
        dokData document;
        rc = LoadFileLayoutDocument(factory, drop.dvfkeyi, file, layout, document);
        pagData folio;
        if (rc == 0) {
            rc = ClientPagMgr(factory).LoadByKey(pagKeyObj(document.dokkeyi, 0, drop.pavkeyi), folio);
            if (rc == VESKNGERR_PAG_NOT_IN_DB) {
                folio = pagData();
                rc = 0;
            }
        }
        if (rc != 0)
            break;
        // The node text names the working pages and, if there is a folio, its range, calculated as
        // in FillRow.
        ZTWString text =
            pagesText + ZTWString(u" ") + Number(document.doksnei) + ZTWString(u"-") + Number(document.doksnli);
        if (folio.pagpags != 0)
            text = text + ZTWString(u", ") + folioText + ZTWString(u" ") + folio.pagprec + Number(folio.pagpags) +
                   ZTWString(u"-") + Number(folio.pagpags + document.doksnli - document.doksnei) + folio.pagposc;
        LBArray2 chosen, others, possible;
        rc = chosen.Add(layout.dvabezc, drop.dvfkeyi);
        if (rc == 0)
            rc = remember(drop.dvfkeyi, drop);
        ZTObjArr layouts;
        if (rc == 0)
            rc = ClientDvaMgr(factory).LoadKeysOfDocument(document.dokkeyi, layouts);
        for (int32_t v = 0; rc == 0 && v < layouts.GetCount(); ++v) {
            const auto *key = dynamic_cast<const dvaKeyObj *>(layouts.GetAt(v));
            if (!key)
                continue;
            dvaData other;
            rc = ClientDvaMgr(factory).LoadByKey(*key, other);
            ZTObjArr found;
            if (rc == 0)
                rc = ClientDvfMgr(factory).LoadByDocVariant(*key, kOrderedFiles, found);
            for (int32_t f = 0; rc == 0 && f < found.GetCount(); ++f) {
                // Left out are files of another project variant than the document's and layout
                // variants with the same name as the dropped one. The latter test also skips the
                // dropped variant itself, which is put in separately.
                const auto *row = dynamic_cast<const dvfData *>(found.GetAt(f));
                if (!row || row->dvfkavkeyi != document.dokkavkeyi || other.dvabezc == layout.dvabezc)
                    continue;
                rc = others.Add(other.dvabezc, row->dvfkeyi);
                if (rc == 0)
                    rc = remember(row->dvfkeyi, drop);
            }
        }
        // Only the other variants are sorted. The dropped one is put in front of them afterwards
        // and so stays first in the node.
        if (rc == 0)
            rc = others.SortByText(1);
        if (rc == 0)
            rc = possible.Add(layout.dvabezc, drop.dvfkeyi);
        for (int32_t i = 0; rc == 0 && i < others.GetCount(); ++i)
            rc = possible.Add(*others.GetTextAt(i), others.GetKeyAt(i));
        // The node carries the negated file key and its subnodes the plain ones: node -812 holds
        // subnode 812, so the two cannot be taken for each other. Left and right use the same node
        // key and text for the same drop.
        if (rc == 0)
            rc = left.Add(-drop.dvfkeyi, text, possible);
        if (rc == 0)
            rc = right.Add(-drop.dvfkeyi, text, chosen);
    }
    return rc;
}

// Turns the file keys under the chosen nodes back into full entries, in the order of the nodes. A
// key that was not offered is skipped without an error. The break is sufficient because offered
// holds a file at most once.
int32_t PalSelectDocList::TakeChosenLayoutVariants(const NodeSubNodesArr &chosen, const SelDocDataArr &offered,
                                                   SelDocDataArr &entries) {
    entries.SetSize(0);
    int32_t rc = 0;
    for (int32_t n = 0; rc == 0 && n < chosen.GetCount(); ++n) {
        const LBArray2 &files = chosen.GetAt(n)->SubNodes();
        for (int32_t i = 0; rc == 0 && i < files.GetCount(); ++i)
            for (int32_t o = 0; o < offered.GetCount(); ++o)
                if (offered.GetAt(o).dvfkeyi == files.GetKeyAt(i)) {
                    rc = entries.Add(offered.GetAt(o));
                    break;
                }
    }
    return rc;
}

// A cancelled dialog is no error: 0 comes back with entries empty, which AddDocuments takes as
// nothing to add.
int32_t PalSelectDocList::ChooseLayoutVariants(const ZTKeyArr &files, const ZTKeyArr &variants,
                                               const ZTKeyArr &paginations, SelDocDataArr &entries) {
    entries.SetSize(0);
    SelDocDataArr dropped, offered;
    NodeSubNodesArr left, right;
    int32_t rc = EntriesOf(files, variants, paginations, dropped);
    if (rc == 0)
        rc = BuildLayoutVariantChoice(dropped, left, right, offered);
    if (rc != 0)
        return rc;
    ZTWString possibleTitle, selectedTitle;
    ZTDiscard(GetApp().GetText(kVariantsPossible, possibleTitle), "a missing text leaves the title empty");
    ZTDiscard(GetApp().GetText(kVariantsSelected, selectedTitle), "a missing text leaves the title empty");
    DlgSelect2Trees dialog(kVariantsTitle);
    rc = dialog.Setup(left, right, possibleTitle, selectedTitle, 1);
    if (rc == 0)
        rc = dialog.DoModal();
    NodeSubNodesArr chosen;
    if (rc == 0 && dialog.GetResult() == dialog.GetOkButtonId()) {
        rc = dialog.GetSelectedNodes(chosen);
        if (rc == 0)
            rc = TakeChosenLayoutVariants(chosen, offered, entries);
    }
    return rc;
}

int32_t PalSelectDocList::RemoveDocuments(const ZTKeyArr &files, const ZTKeyArr &variants,
                                          const ZTKeyArr &paginations) {
    // Stricter than EntriesOf, which would cut the arrays to the shortest: with unequal counts
    // nothing is removed, and 0 is returned.
    if (files.GetCount() != variants.GetCount() || files.GetCount() != paginations.GetCount())
        return 0;
    SelDocDataArr given;
    int32_t rc = EntriesOf(files, variants, paginations, given);
    SelDocDataArr rest;
    for (int32_t i = 0; rc == 0 && i < m_entries.GetCount(); ++i) {
        int32_t index = -1;
        if (!FindItem(given, m_entries.GetAt(i), index))
            rc = rest.Add(m_entries.GetAt(i));
    }
    // rest can only be shorter than or equal to m_entries. An equal count means no given entry was
    // in the list, and the rows are left alone.
    if (rc == 0 && rest.GetCount() != m_entries.GetCount())
        rc = LoadRows(rest);
    return rc;
}

int32_t PalSelectDocList::SetDocuments(const ZTKeyArr &files, const ZTKeyArr &variants, const ZTKeyArr &paginations) {
    SelDocDataArr entries;
    const int32_t rc = EntriesOf(files, variants, paginations, entries);
    // Unlike AddDocuments this neither asks about variants nor looks for duplicates; the given
    // entries replace the list as they are.
    return rc != 0 ? rc : LoadRows(entries);
}

bool PalSelectDocList::IsOverList(const ZTRealPoint &point) const {
    if (!m_listBox)
        return false;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_listBox->GetFrame(left, top, right, bottom);
    // Left and top belong to the list, right and bottom do not: in a frame from 10 to 110, x = 10
    // is inside and x = 110 is outside.
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
}

int32_t PalSelectDocList::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    // Accepts drags from the chooser alone, so rows dragged out of this list, which carry
    // kDragFromList, cannot be dropped back on it.
    return data.GetType() == kDragFromChooser && IsOverList(target) ? 1 : 0;
}

int32_t PalSelectDocList::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    // IsOverList has also made sure that the list box exists, which the code below takes for
    // granted.
    if (data.GetType() != kDragFromChooser || !IsOverList(point))
        return 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_listBox->GetFrame(left, top, right, bottom);
    // The point is made relative to the list's frame first: x = 130 with the frame's left edge at
    // 100 gives 30.
    const int32_t row = m_listBox->GetRowAtPoint(point.x - left, point.y - top, 0);
    // The list box counts its header as row 0.
    if (row >= 0)
        m_listBox->SetDropRow(row + 1, kDropRowMark);
    const bool chooser = m_variantChooserUsed != 0 || VariantChooserKeysHeld(IxUtils::GetModifierKeys());
    cursor = chooser ? 0 : 3;
    return 1;
}

void PalSelectDocList::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    // Tested again as in CanAcceptDrag, since the data is read as a chooser message below and must
    // be of that type.
    if (data.GetType() != kDragFromChooser || !IsOverList(point))
        return;
    DlgSelectDocumentMessage message(kDragFromChooser);
    // The message brings the three parallel key arrays. If reading fails the list stays unchanged,
    // and the error is shown here because Drop returns nothing.
    int32_t rc = data.Read(message);
    if (rc == 0)
        rc = AddDocuments(message.m_files, message.m_variants, message.m_paginations);
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalSelectDocList::DragLeave(IxStorageReader &data) {
    (void)data;
    // Takes away the row mark that DragOver set; without a mark the list box is not touched.
    if (m_listBox && m_listBox->GetDropRow() != -1)
        m_listBox->SetDropRow(-1, 0);
}

int32_t PalSelectDocList::GetDragData(int32_t source, IxStorageWriter &data) {
    if (source != view_pal_select_doc_list::kListBoxId || !m_listBox || !m_listData)
        return 0;
    // No drag out of the list while a database document is in front.
    dvfKeyObj front;
    if (ReadFrontDvfKey(front))
        return 0;
    m_variantChooserUsed = 0;
    ZTKeyArr rows, files, variants, paginations;
    m_listBox->GetSelectedRows(rows);
    int32_t rc = 0;
    // The three arrays are filled in step, one position per selected row. Rows without an entry
    // are passed over, so they leave no gap.
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const SelDocData *item = GetItemAtRow(rows.GetAt(i));
        if (!item)
            continue;
        rc = files.Add(item->dvfkeyi);
        if (rc == 0)
            rc = variants.Add(item->kavkeyi);
        if (rc == 0)
            rc = paginations.Add(item->pavkeyi);
    }
    if (rc == 0) {
        DlgSelectDocumentMessage message(kDragFromList, files, variants, paginations);
        rc = data.Write(message);
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        return 0;
    }
    // Without a single usable row no drag starts, although an empty message was written. Errors
    // give 0 as well, after they were shown.
    return files.GetCount() > 0 ? 1 : 0;
}
