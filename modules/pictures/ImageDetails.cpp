/*
 * Turns a comma-separated list of column names into display texts for single images. Parse
 * resolves the names to columns and loads the type and cluster names; GetValues then reads an
 * image's record and gives the texts in the order of the list. Parse has to come first, since
 * GetValues returns an empty list without a connector. The connector is kept as a plain pointer,
 * so it must live as long as it is used here or be dropped with Clear.
 */
#include "modules/pictures/ImageDetails.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bldData.h"
#include "datamodel/cltData.h"
#include "datamodel/oczData.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <cctype>
#include <string>

int32_t ImageDetails::Parse(ZTPictCon2 *connector, DataModelFactory *factory, const ZTString &text) {
    m_connector = connector;
    m_columns.clear();
    const bldData row;
    const int32_t typeColumn = row.FindColumn("bldbtykeyi");
    const std::string list(text.GetText() ? text.GetText() : "", text.GetLength());
    // For "a,b" the items start at 0 and 2; the last one ends at the size, 3, and start becomes 4,
    // which ends the loop.
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        std::string item = list.substr(start, end - start);
        for (char &c : item)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Items are put in lower case but not trimmed, so " cluster" does not match "cluster".
        // Unknown names are dropped without an error, and GetValues then gives fewer texts than
        // the list has names.
        const int32_t column = item.empty() ? -1 : row.FindColumn(item.c_str());
        // The marker makes GetValues show the type's name instead of its key. The test for column
        // >= 0 keeps an unknown name from matching when the type column itself was not found.
        if (column == typeColumn && column >= 0)
            m_columns.push_back(kTypeName);
        else if (column >= 0)
            m_columns.push_back(column);
        else if (item == "cluster")
            m_columns.push_back(kClusters);
        start = end + 1;
    }

    m_typeNames.Clear();
    m_clusterNames.Clear();
    // The columns are set by now; without a connector or factory the name tables stay empty, and
    // this counts as success.
    if (!connector || !factory)
        return 0;
    if (const int32_t rc = ImageTypeMgr(factory).ListImageTypeNames(m_typeNames))
        return rc;
    ZTObjArr clusters;
    if (const int32_t rc = ClientCluMgr(factory).LoadAll(clusters))
        return rc;
    for (int32_t i = 0; i < clusters.GetCount(); ++i) {
        const auto *cluster = dynamic_cast<const cltData *>(clusters.GetAt(i));
        if (!cluster)
            continue;
        if (const int32_t rc = m_clusterNames.Add(cluster->cltbezc, cluster->cltkeyi))
            return rc;
    }
    return 0;
}

void ImageDetails::Clear() {
    m_typeNames.Clear();
    m_clusterNames.Clear();
    m_connector = nullptr;
    m_columns.clear();
}

void ImageDetails::FormatClusterNames(const LBArray2 &names, ZTWString &out) {
    out.Empty();
    if (names.GetCount() == 0) {
        out = u"<global>";
        return;
    }
    LBArray2 sorted;
    // The caller's list is const, so a copy is sorted. If that fails, the text stays empty and
    // does not claim "<global>".
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (sorted.Add(*names.GetTextAt(i), names.GetKeyAt(i)) != 0)
            return;
    if (sorted.SortByText(0) != 0)
        return;
    for (int32_t i = 0; i < sorted.GetCount(); ++i) {
        if (i > 0)
            out += u", ";
        out += *sorted.GetTextAt(i);
    }
}

ZTWStrArr &ImageDetails::GetValues(ZTWStrArr &out, int32_t imageKey, const ZTObjArr *assignments) const {
    out.SetSize(0);
    auto *connector = dynamic_cast<ZentPictCon2 *>(m_connector);
    bldData row;
    // Only a ZentPictCon2 can supply the record; with another connector, or without a row for the
    // key, the list stays empty.
    if (!connector || !connector->GetRecordRow(imageKey, row))
        return out;
    for (const int32_t column : m_columns) {
        ZTWString text;
        if (column == kTypeName) {
            // A type key without a loaded name adds an empty text, so the later texts keep their
            // positions.
            const int32_t at = m_typeNames.FindKey(row.bldbtykeyi);
            if (at >= 0)
                text = *m_typeNames.GetTextAt(at);
        } else if (column == kClusters) {
            GetClusterText(imageKey, assignments, text);
        } else {
            text = row.GetWText(column);
        }
        if (out.Add(text) != 0)
            break;
    }
    return out;
}

void ImageDetails::GetClusterText(int32_t imageKey, const ZTObjArr *assignments, ZTWString &out) const {
    LBArray2 names;
    // Rows passed by the caller replace the connector's answer. When none of them belongs to this
    // image, it shows as global and the connector is not asked.
    if (assignments) {
        for (int32_t i = 0; i < assignments->GetCount(); ++i) {
            const auto *row = dynamic_cast<const oczData *>(assignments->GetAt(i));
            if (!row || row->oczobjkeyi != imageKey)
                continue;
            const int32_t at = m_clusterNames.FindKey(row->oczcltkeyi);
            if (at >= 0 && names.Add(*m_clusterNames.GetTextAt(at), row->oczcltkeyi) != 0)
                break;
        }
    } else if (auto *connector = dynamic_cast<ZentPictCon2 *>(m_connector)) {
        // An asset whose clusters cannot be read shows as global, as one without clusters.
        ZTDiscard(connector->GetPictureClusterNames(imageKey, names), "the text shows what could be read");
    }
    FormatClusterNames(names, out);
}

// Keys left by a failed read are dropped, so an empty result can mean no clusters, a failed read
// or a connector of another class.
ZTKeyArr &GetClusterKeys(ZTKeyArr &out, int32_t imageKey, ZTPictCon2 *connector) {
    out.FreeBlock();
    if (auto *standard = dynamic_cast<ZentPictCon2 *>(connector))
        if (standard->GetPictureClusters(imageKey, out) != 0)
            out.FreeBlock();
    return out;
}
