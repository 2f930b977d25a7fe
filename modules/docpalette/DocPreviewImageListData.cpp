/*
 * Supplies the image list with one cell per document. LoadDocuments reads the document rows, sorts
 * them by first page and builds three parallel lists: documents, status keys and pictures, all
 * addressed by the same item index. LoadThumbnails then fills in the pictures as a separate, later
 * step, and GetItem combines picture, label and status colour when a cell is asked for. The
 * selection methods translate between item indexes and document keys, so they depend on the view
 * and the lists describing the same load.
 */
#include "modules/docpalette/DocPreviewImageListData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTImageList.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/dokData.h"
#include "datamodel/staData.h"
#include "datamodel/thnData.h"
#include "datamodel/wobData.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/window/BmpStore.h"
#include "ix/window/IxImageListItem.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>
#include <string>

namespace doc_preview_image_list_data {

constexpr int16_t kDocumentObjects = 150;

// First page ascending.
class DocWorkPageComparator : public ZTComparator {
public:
    // A negative result puts a first: first pages 3 and 8 give -5.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override {
        return static_cast<const dokData *>(a)->doksnei - static_cast<const dokData *>(b)->doksnei;
    }
};

ZTWString Decimal(int32_t value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

void Drop(ZTBitMapRef &ref) {
    ref.Release();
    ref.Detach();
}

} // namespace doc_preview_image_list_data

DocPreviewImageListData::DocPreviewImageListData(IModuleApp *app) : m_app(app) {
    // The allocation may yield null, which GetItem checks before it touches the item.
    m_item = new (std::nothrow) IxImageListItem;
    ZTDiscard(BmpStore::Register(kDefaultPicture, m_default), "without the picture the cell stays blank");
}

// The default picture is dropped here and not in Empty, because it has to outlast every reload of
// the documents.
DocPreviewImageListData::~DocPreviewImageListData() {
    Empty();
    delete m_item;
    doc_preview_image_list_data::Drop(m_default);
}

// Clears the parallel lists together, since an index valid in one must be valid in the others.
// Resetting the flag lets LoadThumbnails run again for the next set.
void DocPreviewImageListData::Empty() {
    m_documents.Reset(0);
    m_statusKeys.FreeBlock();
    m_statuses.Reset(0);
    for (ZTBitMapRef &picture : m_pictures)
        doc_preview_image_list_data::Drop(picture);
    m_pictures.clear();
    m_thumbnailsLoaded = 0;
}

// Returns 0 or the first read or storage error. Without an application or factory nothing is read
// and the list ends up empty with result 0.
int32_t DocPreviewImageListData::LoadDocuments(const ZTObjArr &documentKeys) {
    // The selection refers to item indexes, which would point at other documents once the rows are
    // replaced.
    if (ZTImageList *view = GetView())
        view->ClearSelection(0);
    Empty();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    int32_t rc = 0;
    ZTObjArr rows;
    for (int32_t i = 0; factory && rc == 0 && i < documentKeys.GetCount(); ++i) {
        dokData row;
        rc = ClientDokMgr(factory).LoadByKey(*static_cast<const dokKeyObj *>(documentKeys.GetAt(i)), row, 0);
        if (rc == 0)
            rc = rows.Add(row);
    }
    // Sorting comes before the status keys are collected, because these are appended in row order
    // and later looked up by the same index.
    const doc_preview_image_list_data::DocWorkPageComparator byFirstPage;
    rows.Sort(&byFirstPage);
    ZTObjArr workflows;
    // One call fetches the workflow records of all documents; the loop below matches them to the
    // rows in memory.
    if (rc == 0 && factory && rows.GetCount() > 0)
        rc =
            ClientWobMgr(factory).LoadByObjects(documentKeys, doc_preview_image_list_data::kDocumentObjects, workflows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *document = static_cast<const dokData *>(rows.GetAt(i));
        int32_t status = 0;
        for (int32_t w = 0; w < workflows.GetCount(); ++w) {
            const auto *wob = static_cast<const wobData *>(workflows.GetAt(w));
            // A record counts only if both document and variant agree, as the same document can be
            // listed in several variants. The first match wins, and without one the status stays
            // 0.
            if (wob->wobobjkeyi == document->dokkeyi && wob->wobvarkeyi == document->dokkavkeyi) {
                status = wob->wobstakeys;
                break;
            }
        }
        // Added for every row, even when it is 0, so that the key at index i belongs to document
        // i.
        rc = m_statusKeys.Add(status);
        // Each status record is read once: rows with statuses 5, 5, 0 and 7 cause two reads, for 5
        // and 7. Status 0 means none and is never looked up.
        bool known = status == 0;
        for (int32_t s = 0; !known && s < m_statuses.GetCount(); ++s)
            known = static_cast<const staData *>(m_statuses.GetAt(s))->stakeys == status;
        if (rc == 0 && !known) {
            staData row;
            rc = ClientStaMgr(factory).LoadByKey(staKeyObj(static_cast<int16_t>(status)), row);
            if (rc == 0)
                rc = m_statuses.Add(row);
        }
    }
    // Status keys may already have been added for some rows, so everything is cleared rather than
    // left with lists of different lengths.
    if (rc != 0) {
        Empty();
        return rc;
    }
    // One empty reference per document; until a thumbnail is attached, HasOwnPicture reports false
    // and the default picture is shown.
    m_pictures.resize(static_cast<size_t>(rows.GetCount()));
    if (const int32_t copied = m_documents.AddCopies(rows)) {
        Empty();
        return copied;
    }
    if (ZTImageList *view = GetView())
        view->Refresh();
    return 0;
}

// Needs LoadDocuments first, which sizes the pictures. A failed thumbnail is passed over, and the
// flag is set regardless, so it is not tried again until the documents are reloaded.
int32_t DocPreviewImageListData::LoadThumbnails() {
    if (m_thumbnailsLoaded)
        return 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // Progress is reported from six documents on. The loop has no early return, so Begin is always
    // followed by End.
    IxNotify *progress = m_app && m_pictures.size() > 5 ? m_app->GetProgressNotifier() : nullptr;
    if (progress)
        progress->Begin(0);
    for (int32_t i = 0; factory && i < m_documents.GetCount(); ++i) {
        const auto *document = static_cast<const dokData *>(m_documents.GetAt(i));
        thnData row;
        if (ClientThnMgr(factory).LoadByKey(thnKeyObj(document->dokdvakeyi, kThumbnailType, document->dokkavkeyi),
                                            row) != 0)
            continue;
        auto *bitmap = new ZTBitMap;
        if (!bitmap)
            continue;
        // A bitmap that cannot be read or is empty still belongs to this method and is deleted
        // here; a good one is handed over to the reference below.
        if (ReadObjectFromBlob(row.thnthnb, *bitmap) != 0 || bitmap->IsEmpty()) {
            delete bitmap;
            continue;
        }
        ZTBitMapRef &picture = m_pictures[static_cast<size_t>(i)];
        doc_preview_image_list_data::Drop(picture);
        picture.Attach(bitmap);
    }
    if (progress)
        progress->End();
    m_thumbnailsLoaded = 1;
    return 0;
}

// Null for a document without a status, which callers must expect.
const staData *DocPreviewImageListData::StatusOf(int32_t index) const {
    const int32_t key = m_statusKeys.GetAt(index);
    for (int32_t s = 0; key != 0 && s < m_statuses.GetCount(); ++s)
        if (static_cast<const staData *>(m_statuses.GetAt(s))->stakeys == key)
            return static_cast<const staData *>(m_statuses.GetAt(s));
    return nullptr;
}

// Pages 4 to 7 with a status named Draft give "4 - 7 (Draft)"; a document of the single page 12
// gives "12".
ZTWString DocPreviewImageListData::GetLabel(int32_t index) const {
    const auto *document = static_cast<const dokData *>(m_documents.GetAt(index));
    if (!document)
        return ZTWString();
    ZTWString label = doc_preview_image_list_data::Decimal(document->doksnei);
    if (document->doksnli != document->doksnei) {
        label += u" - ";
        label += doc_preview_image_list_data::Decimal(document->doksnli);
    }
    const staData *status = StatusOf(index);
    if (status && !status->stabezc.IsEmpty()) {
        label += u" (";
        label += status->stabezc;
        label += u")";
    }
    return label;
}

// 0, which is black, when the document has no status.
int32_t DocPreviewImageListData::GetColour(int32_t index) const {
    const staData *status = StatusOf(index);
    return status ? status->stacoli : 0;
}

bool DocPreviewImageListData::HasOwnPicture(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < m_pictures.size() &&
           !m_pictures[static_cast<size_t>(index)].IsEmpty();
}

// The same item object is refilled on every call, so a returned primitive shows the requested cell
// only until the next call.
ZTDrawPrimitive *DocPreviewImageListData::GetItem(int32_t index) {
    if (!m_item || index < 0 || index >= m_documents.GetCount())
        return nullptr;
    const int32_t colour = GetColour(index);
    m_item->SetBitmap(HasOwnPicture(index) ? m_pictures[static_cast<size_t>(index)] : m_default);
    m_item->SetCaption(GetLabel(index));
    m_item->SetMarkerKind(3);
    // Splits 0xRRGGBB into its bytes: 0xFF8000 becomes 255, 128, 0.
    m_item->SetMarkerColor(IxRgbColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    m_item->SetSelected(GetView() && GetView()->IsSelected(index) ? 1 : 0);
    return m_item->GetImpl();
}

// Replaces the view's selection; if none of the keys is listed, the selection becomes empty.
void DocPreviewImageListData::SelectDocuments(const ZTObjArr &documentKeys) {
    ZTImageList *view = GetView();
    if (!view)
        return;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < m_documents.GetCount(); ++i) {
        const auto *document = static_cast<const dokData *>(m_documents.GetAt(i));
        for (int32_t k = 0; k < documentKeys.GetCount(); ++k) {
            const auto *key = static_cast<const dokKeyObj *>(documentKeys.GetAt(k));
            if (key->dokkeyi == document->dokkeyi && key->dokkavkeyi == document->dokkavkeyi) {
                ZTDiscard(indexes.Add(i), "an item not kept is not selected");
                // Leaves the key loop, so a key given twice does not enter the index twice.
                break;
            }
        }
    }
    view->SetSelection(indexes);
}

// Returns 1 when at least one key was stored, otherwise 0. The target is emptied first, even
// without a view.
int32_t DocPreviewImageListData::GetSelectedDocuments(ZTObjArr &documentKeys) {
    documentKeys.Reset(0);
    ZTImageList *view = GetView();
    if (!view)
        return 0;
    ZTKeyArr selected;
    view->GetSelection(selected);
    for (int32_t i = 0; i < selected.GetCount(); ++i)
        if (const auto *document = static_cast<const dokData *>(m_documents.GetAt(selected.GetAt(i))))
            ZTDiscard(documentKeys.Add(dokKeyObj(document->dokkeyi, document->dokkavkeyi)),
                      "a key not kept is not reported");
    return documentKeys.GetCount() > 0 ? 1 : 0;
}

// Selects the first document whose page range contains the page, both ends included: page 7
// matches pages 4 to 7. Without a match the selection is emptied.
void DocPreviewImageListData::SelectDocumentWithPage(int32_t page) {
    ZTImageList *view = GetView();
    if (!view)
        return;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < m_documents.GetCount(); ++i) {
        const auto *document = static_cast<const dokData *>(m_documents.GetAt(i));
        if (document->doksnei <= page && page <= document->doksnli) {
            ZTDiscard(indexes.Add(i), "nothing selected");
            break;
        }
    }
    view->SetSelection(indexes);
}
