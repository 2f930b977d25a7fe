/*
 * Feeds a list of document templates: it gathers the template keys for a filter, shows their
 * columns and orders the rows. Load stores the filter, collects candidate keys from a folder, a
 * cluster or the whole catalog type, and hands the rows that pass to the list under their template
 * key. The list holds keys only, so cell texts and the time used for sorting are read from the
 * data model again whenever they are asked for. The key of the catalog type's general template,
 * set by Load, steers both the name shown and the sorting, so it must be set before rows are
 * added.
 */
#include "modules/templateui/OpenVgbListBoxData.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/ohzData.h"
#include "datamodel/vgbData.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRender.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace open_vgb_list_box_data {

constexpr int32_t kTemplateTitle = 0x6005D, kUserTitle = 0x60027, kInUseTitle = 0x6068D, kStatusTitle = 0x60025,
                  kLastUserTitle = 0x6002A, kLastModifiedTitle = 0x6002B;
constexpr int32_t kGeneralName = 0x500D1, kActive = 0x6068E, kInactive = 0x6068F;
constexpr int16_t kTemplateLinks = 17;

ZTWString Wide(const ZTString &text) {
    return ZTStringToWide(text, ZTCodePageWestern);
}

} // namespace open_vgb_list_box_data

using namespace open_vgb_list_box_data;

OpenVgbListBoxData::OpenVgbListBoxData(DataModelFactory *factory) : MCData2(-1), m_factory(factory) {
    m_name = ZTString("OpenVgbListBoxData");
    // Allocation may fail without an exception; GetCellGraphic tests the oval before it hands out
    // the renderer, so a missing oval just means no graphic.
    m_oval = new (std::nothrow) IxPrimitiveOval(5.0, 5.0);
    if (m_oval) {
        const IxRgbColor black(0, 0, 0);
        m_oval->SetForeColor(black);
        m_oval->SetBackColor(black);
    }
    m_render = new (std::nothrow) IxPrimitiveRender(m_oval);
}

OpenVgbListBoxData::~OpenVgbListBoxData() {
    // The renderer was built on the oval's pointer, so it is deleted first.
    delete m_render;
    delete m_oval;
}

int32_t OpenVgbListBoxData::DefineColumns() {
    const struct {
        int32_t id, flags, title;
        int16_t width;
    } columns[] = {
        {kName, 1, kTemplateTitle, 70},       {kUser, 1, kUserTitle, 70},
        {kInUse, 4099, kInUseTitle, 50},      {kStatus, 1, kStatusTitle, 50},
        {kLastUser, 1, kLastUserTitle, 70},   {kLastModified, 1, kLastModifiedTitle, 120},
    };
    for (const auto &column : columns)
        if (const int32_t rc = AddColumnWithTextId(column.id, column.flags, column.title, column.width, -1, -1))
            return rc;
    return 0;
}

// Empties keys first, then translates the control's selected positions into template keys. True
// means at least one key was found; running out of memory ends the loop and returns the keys
// collected so far.
bool OpenVgbListBoxData::GetSelectedKeys(ZTObjArr &keys) {
    keys.Reset(0);
    MCListBas2 *control = GetListControl();
    ZTKeyArr indexes;
    if (!control || control->GetSelection(indexes) != 0)
        return false;
    for (int32_t i = 0; i < indexes.GetCount(); ++i) {
        const int32_t index = indexes.GetAt(i);
        // A position outside the current rows is skipped, not treated as an error.
        if (index >= 0 && index < m_rows.GetCount())
            if (keys.Add(vgbKeyObj(m_rows.GetAt(index))) != 0)
                break;
    }
    return keys.GetCount() > 0;
}

// The reverse of GetSelectedKeys: each key is looked up in the rows, and keys no longer listed are
// dropped. If none is left, it returns false and does not touch the control's selection.
bool OpenVgbListBoxData::SelectKeys(const ZTObjArr &keys) {
    MCListBas2 *control = GetListControl();
    if (!control)
        return false;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const vgbKeyObj *>(keys.GetAt(i)))
            if (const int32_t at = m_rows.Find(key->vgbkeyi); at >= 0)
                if (indexes.Add(at) != 0)
                    return false;
    if (indexes.GetCount() == 0)
        return false;
    return control->SetSelection(indexes) == 0;
}

int32_t OpenVgbListBoxData::Load(const ktyKeyObj &catalogType, int32_t cluster, const hirKeyObj &folder,
                                 int32_t showInactive, int32_t force) {
    // The same filter as last time returns at once with the rows as they are, so a caller that
    // needs changed data for an unchanged filter must pass force.
    if (!force && catalogType.ktykeyi == m_catalogType && cluster == m_cluster && folder.hirkeyi == m_folder &&
        folder.hirvarkeyi == m_folderVariant && showInactive == m_showInactive)
        return 0;
    // The selection is taken as keys before the rows are cleared, because positions mean nothing
    // once the list is rebuilt.
    ZTObjArr selected;
    ZTDiscard(GetSelectedKeys(selected), "nothing selected keeps nothing");
    std::vector<std::pair<ZTWString, int32_t>> entries;
    // Without a factory every step guarded by rc is skipped: the stored filter stays as it was,
    // the list ends up empty and the error is returned.
    int32_t rc = m_factory ? 0 : ZTErr::SQL_NOSRV;
    ZTObjArr candidates;
    ClientVgbMgr templates(m_factory);
    if (rc == 0) {
        // A folder takes precedence over the cluster, which is then not used to collect
        // candidates. Without a folder, cluster -1 takes the whole catalog type and another value
        // just that cluster.
        if (folder.hirkeyi != 0) {
            ZTObjArr links;
            rc = ClientOhzMgr(m_factory).LoadByHir(folder, links);
            for (int32_t i = 0; rc == 0 && i < links.GetCount(); ++i) {
                const auto &link = *static_cast<const ohzData *>(links.GetAt(i));
                // A folder's links can be of other types too; only those of this type carry a
                // template key.
                if (link.ohztyps == kTemplateLinks)
                    rc = candidates.Add(vgbKeyObj(link.ohzobjkeyi));
            }
        } else if (cluster == -1) {
            rc = templates.LoadKeysByKty(catalogType, candidates);
        } else {
            rc = templates.LoadKeysByKtyClt(catalogType, cltKeyObj(cluster), candidates);
        }
    }
    ktyData type;
    if (rc == 0)
        rc = ClientKtyMgr(m_factory).LoadByKey(catalogType, type);
    ZTObjArr clusters, rows;
    int32_t clustered = 0;
    if (rc == 0) {
        m_catalogType = catalogType.ktykeyi;
        m_cluster = cluster;
        m_folder = folder.hirkeyi;
        m_folderVariant = folder.hirvarkeyi;
        m_showInactive = showInactive;
        m_general = type.ktyvgbkeyi;
        clustered = ClientCluMgr(m_factory).CountByKty(catalogType);
        if (clustered > 0)
            rc = ClientRightsMgr(m_factory).GetUserClusters(catalogType, clusters);
    }
    if (rc == 0) {
        m_inUse.FreeBlock();
        ZTObjArr used;
        rc = templates.LoadKeysInUse(catalogType, used);
        for (int32_t i = 0; rc == 0 && i < used.GetCount(); ++i)
            rc = m_inUse.Add(static_cast<const vgbKeyObj *>(used.GetAt(i))->vgbkeyi);
    }
    if (rc == 0 && candidates.GetCount() > 0)
        rc = templates.LoadByKeys(candidates, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto &row = *static_cast<const vgbData *>(rows.GetAt(i));
        // With clusters in use, a template passes if it has cluster 0 or one of the user's. For a
        // user with clusters 4 and 7, a template of cluster 7 or 0 is listed and one of cluster 5
        // is dropped.
        bool mine = clustered <= 0 || row.vgbcltkeyi == 0;
        for (int32_t c = 0; !mine && c < clusters.GetCount(); ++c)
            mine = static_cast<const cltKeyObj *>(clusters.GetAt(c))->cltkeyi == row.vgbcltkeyi;
        // Another state than inactive is never listed.
        const bool state = row.vgbspes == 0 || (showInactive && row.vgbspes == 1);
        if (mine && state)
            entries.emplace_back(row.vgbbezc, row.vgbkeyi);
    }
    // What was read before an error is listed all the same.
    ClearRows();
    for (const auto &entry : entries)
        if (const int32_t added = AddRow(entry.second)) {
            // The first error wins: a failing AddRow is reported only if reading had succeeded.
            rc = rc != 0 ? rc : added;
            break;
        }
    Resort();
    if (MCListBas2 *control = GetListControl()) {
        // Selecting follows Resort because SelectKeys works with row positions, which sorting
        // changes.
        ZTDiscard(SelectKeys(selected), "templates no longer listed stay unselected");
        control->Redraw();
    }
    return rc;
}

ZTWString OpenVgbListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    vgbData row;
    if (!m_factory || ClientVgbMgr(m_factory).LoadByKey(vgbKeyObj(rowKey), row) != 0)
        return ZTWString();
    switch (columnId) {
    case kName:
        // The general template shows a fixed text in place of its stored name. A general key of 0
        // means there is none.
        return row.vgbkeyi == m_general && m_general != 0 ? GetTextById(kGeneralName) : row.vgbbezc;
    case kUser:
        return row.vgbbenc;
    case kInUse:
        return IsInUse(row.vgbkeyi) ? ZTWString(u"#") : ZTWString();
    case kStatus:
        return GetTextById(row.vgbspes != 0 ? kInactive : kActive);
    case kLastUser:
        return row.vgbnlbc;
    case kLastModified:
        // A template never saved has the null date, which is no date to show.
        return row.vgbdlad.IsNull() ? ZTWString() : Wide(row.vgbdlad.GetText());
    default:
        return ZTWString();
    }
}

ZTCellRenderer2 *OpenVgbListBoxData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    return columnId == kInUse && IsInUse(rowKey) && m_oval ? m_render : nullptr;
}

void OpenVgbListBoxData::SortRows(ZTKeyArr &keys) {
    const int32_t count = GetColumnCount();
    if (count == 0)
        return;
    // The sort column is a position, not an id; one out of range falls back to the first column.
    const int32_t position = m_sortColumn >= 0 && m_sortColumn < count ? m_sortColumn : 0;
    const int32_t column = GetColumnIdAt(position);
    std::vector<std::pair<ZTWString, int32_t>> entries;
    try {
        entries.reserve(static_cast<size_t>(keys.GetCount()));
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const int32_t key = keys.GetAt(i);
            ZTWString text;
            if (column == kLastModified) {
                // The time itself in a form whose text order is the time order.
                vgbData row;
                // For example, 5 March 2021, 14:07:09 becomes 20210305140709. A null date or a row
                // that can't be read leaves the text empty.
                if (m_factory && ClientVgbMgr(m_factory).LoadByKey(vgbKeyObj(key), row) == 0 && !row.vgbdlad.IsNull()) {
                    ZTString stamp;
                    ZTDiscard(row.vgbdlad.Format(stamp, "%Y%m%d%H%M%S"), "formatting always succeeds");
                    text = Wide(stamp);
                }
            } else {
                text = GetCellText(column, key);
            }
            entries.emplace_back(text, key);
        }
    } catch (const std::bad_alloc &) {
        // Out of memory the rows keep their order.
        return;
    }
    const OpenVgbListComparator order(column);
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const auto &a, const auto &b) { return order.Compare(a.first, b.first) < 0; });
    // Reversing after the stable sort also reverses entries that compare equal. It must come
    // before the general template is moved, or that template would end up last.
    if (m_sortDescending)
        std::reverse(entries.begin(), entries.end());
    if (column == kName && m_general != 0) {
        const auto general =
            std::find_if(entries.begin(), entries.end(), [&](const auto &entry) { return entry.second == m_general; });
        // The general template goes to the front in either direction while the others keep their
        // order: A, B, G, C becomes G, A, B, C.
        if (general != entries.end())
            std::rotate(entries.begin(), general, general + 1);
    }
    // The new order is built aside, so a failing Add leaves the caller's keys complete and in
    // their old order.
    ZTKeyArr sorted;
    for (const auto &entry : entries)
        if (sorted.Add(entry.second) != 0)
            return;
    ZTDiscard(keys.CopyFrom(sorted), "out of memory the rows keep their order");
}
