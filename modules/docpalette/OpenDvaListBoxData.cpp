/*
 * Fills a multi-column list with the files of one document's variants and answers the list's
 * questions about cell text, marker and row order. Loading collects file keys, and those keys
 * become the row keys. Every text or graphic is then looked up again by row key through the
 * managers, so no cell contents are stored here. The document key of the last load is the shared
 * state: it lets a repeated load be skipped and decides which rows carry the marker. Columns must
 * be defined before rows can be sorted.
 */
#include "modules/docpalette/OpenDvaListBoxData.h"

#include "app/core/ModDokuUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRender.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>

namespace open_dva_list_box_data {

// A title of 0 means the column has no text id of its own. RetitleColumns skips such entries, so
// the marker column stays untitled when the language changes.
struct Column {
    int32_t id, flags, title;
    int16_t width;
};
constexpr Column kColumns[] = {
    {OpenDvaListBoxData::kMarker, 27, 0, 14},
    {OpenDvaListBoxData::kVariant, 1, (6 << 16) | 67, 78},
    {OpenDvaListBoxData::kUser, 1, (6 << 16) | 39, 78},
    {OpenDvaListBoxData::kLastUser, 1, (6 << 16) | 42, 78},
    {OpenDvaListBoxData::kLastModified, 1, (6 << 16) | 43, 112},
    {OpenDvaListBoxData::kTemplate, 1, (6 << 16) | 93, 78},
};

ZTWString Widened(const ZTString &text) {
    ZTWString out;
    out.AssignFromString(text, 0);
    return out;
}

} // namespace open_dva_list_box_data

// Allocation failures are not reported from here. Without m_render the cells show no marker,
// because GetCellGraphic tests it first.
OpenDvaListBoxData::OpenDvaListBoxData(IModuleApp *app) : MCData2(-1), m_app(app) {
    m_name = ZTString("OpenDvaListBoxData");
    auto *oval = new (std::nothrow) IxPrimitiveOval(5, 5);
    if (oval) {
        const IxRgbColor black(0, 0, 0);
        oval->SetForeColor(black);
        oval->SetBackColor(black);
    }
    m_marker = oval;
    m_render = new (std::nothrow) IxPrimitiveRender(m_marker);
}

// The render was built on the marker, so it is deleted before the marker it refers to.
OpenDvaListBoxData::~OpenDvaListBoxData() {
    delete m_render;
    delete m_marker;
}

// The first failing column stops the rest: rc stays non-zero, the remaining turns do nothing, and
// that code is returned.
int32_t OpenDvaListBoxData::DefineColumns() {
    int32_t rc = 0;
    for (const auto &c : open_dva_list_box_data::kColumns)
        if (rc == 0)
            rc = AddColumnWithTextId(c.id, c.flags, c.title, c.width, -1, -1);
    return rc;
}

void OpenDvaListBoxData::RetitleColumns() {
    for (const auto &c : open_dva_list_box_data::kColumns)
        if (c.title != 0)
            SetColumnTitle(c.id, GetTextById(c.title), -1);
    if (m_listControl)
        m_listControl->Redraw();
}

// The document key includes the project variant, so the same document in another project variant
// is read again. A caller that knows the stored files changed must pass force; it is also handed
// on to the file manager's reads.
int32_t OpenDvaListBoxData::LoadVariants(const dokKeyObj &document, int32_t force) {
    if (!force && document.dokkeyi == m_document.dokkeyi && document.dokkavkeyi == m_document.dokkavkeyi)
        return 0;
    m_document = document;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ModDokuUIPtr interactive;
    const int32_t onlyDefault = interactive ? interactive->ShowsLayoutVariantsOnlyForDefaultVariant() : 0;
    dokData row;
    // An empty key is how the palette empties the list: nothing to read, nothing to report.
    if (document.dokkeyi == 0)
        factory = nullptr;
    int32_t rc = factory ? ClientDokMgr(factory).LoadByKey(document, row, 0) : 0;
    // The document's own variant decides two things below: it passes the default-variant filter,
    // and its files mark the row to select.
    const int32_t own = rc == 0 ? row.dokdvakeyi : 0;
    ZTObjArr variants;
    if (rc == 0 && factory)
        rc = ClientDvaMgr(factory).LoadKeysOfDocument(document.dokkeyi, variants);
    int32_t defaultVariant = 0;
    // The project row is read only when the setting restricts the list; otherwise defaultVariant
    // stays 0 and is not consulted.
    if (rc == 0 && onlyDefault && factory) {
        katData project;
        rc = ClientKatMgr(factory).LoadByKey(katKeyObj(row.dokkatkeyi), project, 0);
        if (rc == 0)
            defaultVariant = project.katkavkeyi;
    }
    ZTKeyArr files;
    int32_t selectAt = 0;
    for (int32_t v = 0; rc == 0 && v < variants.GetCount(); ++v) {
        const int32_t variant = static_cast<const dvaKeyObj *>(variants.GetAt(v))->dvakeyi;
        // With the restriction on, a document seen in the project's default variant lists all its
        // variants, and seen in another one lists its own only. For default 3, document (12, 3)
        // keeps every variant while (12, 5) skips all but its own.
        if (onlyDefault && variant != own && document.dokkavkeyi != defaultVariant)
            continue;
        // This is the count before the own variant's files are added, hence the index of its first
        // file. If two files are already collected, selectAt becomes 2, the third row.
        if (variant == own)
            selectAt = files.GetCount();
        ZTObjArr keys;
        ClientDvfMgr fileMgr(factory);
        rc = fileMgr.KeysByDocVariant(dvaKeyObj(variant), 0, keys);
        for (int32_t f = 0; rc == 0 && f < keys.GetCount(); ++f) {
            dvfData file;
            rc = fileMgr.LoadByKey(*static_cast<const dvfKeyObj *>(keys.GetAt(f)), file, force);
            // A variant can have files in several project variants; only those of the document's
            // project variant become rows.
            if (rc == 0 && file.dvfkavkeyi == document.dokkavkeyi)
                rc = files.AddUnique(file.dvfkeyi);
        }
    }
    // The old rows go only after all reading is done. On an error the collected keys are dropped
    // too, so the list ends up empty rather than half filled.
    ClearRows();
    if (rc != 0)
        files.FreeBlock();
    for (int32_t i = 0; rc == 0 && i < files.GetCount(); ++i)
        rc = AddRow(files.GetAt(i));
    // The row key is taken before sorting because Resort may move the row; GetRowIndex then finds
    // its new position.
    const int32_t selectKey = selectAt < GetRowCount() ? GetRowKey(selectAt) : 0;
    Resort();
    if (m_listControl) {
        if (GetRowCount() > 0 && selectKey != 0)
            m_listControl->SelectRow(GetRowIndex(selectKey));
        m_listControl->Redraw();
    }
    return rc;
}

ZTWString OpenDvaListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTWString();
    dvfData file;
    dvaData variant;
    if (ClientDvfMgr(factory).LoadByKey(dvfKeyObj(rowKey), file, 0) != 0)
        file.Clear();
    // A failed file read leaves a cleared row, so the variant is looked up with the cleared key
    // and the texts come from cleared rows instead of ending in an error.
    if (ClientDvaMgr(factory).LoadByKey(dvaKeyObj(file.dvfdvakeyi), variant) != 0)
        variant.Clear();
    switch (columnId) {
    case kVariant:
        return variant.dvabezc;
    case kUser:
        return file.dvfbenc;
    case kLastUser:
        return file.dvfnlbc;
    case kLastModified:
        return file.dvfdlad.IsNull() ? ZTWString() : open_dva_list_box_data::Widened(file.dvfdlad.GetText());
    case kTemplate: {
        vgbData templ;
        ktyData type;
        if (ClientVgbMgr(factory).LoadByKey(vgbKeyObj(variant.dvavgbkeyi), templ) != 0 ||
            ClientKtyMgr(factory).LoadByKey(ktyKeyObj(templ.vgbktykeyi), type) != 0)
            return ZTWString();
        // When the variant's template is the one its type names as its own, the general text is
        // shown in place of the template's name.
        return templ.vgbkeyi == type.ktyvgbkeyi ? GetTextById(kGeneralTemplateText) : templ.vgbbezc;
    }
    default:
        return ZTWString();
    }
}

ZTCellRenderer2 *OpenDvaListBoxData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (columnId != kMarker || !factory || !m_render)
        return nullptr;
    // An open document answers from its objects, which may be ahead of the rows stored.
    DocumentMgr documents(factory);
    dvaData variant;
    const Document *open = documents.FindDocument(dvfKeyObj(rowKey));
    if (open && open->GetVariant()) {
        open->GetVariantRow(variant);
    } else {
        dvfData file;
        if (ClientDvfMgr(factory).LoadByKey(dvfKeyObj(rowKey), file, 0) != 0 ||
            ClientDvaMgr(factory).LoadByKey(dvaKeyObj(file.dvfdvakeyi), variant) != 0)
            return nullptr;
    }
    dokData document;
    if (const CatalogDocument *held = documents.FindCatalogDocument(m_document))
        document = held->GetData();
    else if (ClientDokMgr(factory).LoadByKey(m_document, document, 0) != 0)
        return nullptr;
    // The marker needs a match between the document's own variant and the file's variant. Both
    // sides prefer objects held in memory, so a change not yet stored already moves the marker.
    return document.dokdvakeyi == variant.dvakeyi ? m_render : nullptr;
}

void OpenDvaListBoxData::SortRows(ZTKeyArr &keys) {
    if (GetColumnCount() == 0)
        return;
    // A sort column outside the defined ones falls back to the first column instead of failing.
    int32_t position = GetSortColumn();
    if (position < 0 || position >= GetColumnCount())
        position = 0;
    const int32_t column = GetColumnIdAt(position);
    LBArray2 texts;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (texts.Add(GetCellText(column, keys.GetAt(i)), keys.GetAt(i)) != 0)
            return;
    if (texts.SortByText(1) != 0)
        return;
    ZTKeyArr sorted;
    // The texts are sorted in one direction, and inserting each key at the front reverses them.
    // Sorted keys 7, 9, 5 become 5, 9, 7 when descending.
    for (int32_t i = 0; i < texts.GetCount(); ++i)
        ZTDiscard(m_sortDescending ? sorted.InsertAt(0, texts.GetKeyAt(i)) : sorted.Add(texts.GetKeyAt(i)),
                  "a key not kept is not shown");
    ZTDiscard(keys.CopyFrom(sorted), "the keys stay unsorted");
}
