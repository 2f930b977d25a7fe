// The configured detail columns of an asset that the pictures user interface shows: columns
// of the asset row (table bld), the asset type's name in place of its key, and the asset's
// clusters. Rebuilt at every login from "VESK" | "Images" | "ImageDetails", emptied at logout.
#pragma once

#include "base/core/container/LBArray2.h"

#include <cstdint>
#include <vector>

class DataModelFactory;
class ZTKeyArr;
class ZTObjArr;
class ZTPictCon2;
class ZTWStrArr;
class ZTString;
class ZTWString;

class ImageDetails {
public:
    // Column entries that are not asset-row columns.
    static constexpr int32_t kClusters = -60;
    static constexpr int32_t kTypeName = -61;

    ImageDetails() = default;
    ImageDetails(const ImageDetails &) = delete;
    ImageDetails &operator=(const ImageDetails &) = delete;

    // A comma-separated list of asset-row column names (blanks already removed, any case),
    // "cluster" for the clusters; other items are left out. With a connector the type and
    // cluster names are read through the factory's managers; the first failure is returned.
    [[nodiscard]] int32_t Parse(ZTPictCon2 *connector, DataModelFactory *factory, const ZTString &text);
    void Clear();

    int32_t GetCount() const { return static_cast<int32_t>(m_columns.size()); }
    const std::vector<int32_t> &GetColumns() const { return m_columns; }
    ZTPictCon2 *GetConnector() const { return m_connector; }
    const LBArray2 &GetTypeNames() const { return m_typeNames; }
    const LBArray2 &GetClusterNames() const { return m_clusterNames; }

    // One text per column for the asset of the key, empty without a connector or its row: a
    // column of the row as text, the asset type's name, or the cluster text.
    ZTWStrArr &GetValues(ZTWStrArr &out, int32_t imageKey, const ZTObjArr *assignments) const;
    // The names of the asset's clusters, from the object-cluster rows given (those of other
    // objects and unknown clusters skipped) or else from the connector, formatted.
    void GetClusterText(int32_t imageKey, const ZTObjArr *assignments, ZTWString &out) const;

    // The clusters' text: "<global>" without names, else the names sorted and joined by ", ".
    static void FormatClusterNames(const LBArray2 &names, ZTWString &out);

private:
    LBArray2 m_typeNames;
    LBArray2 m_clusterNames;
    ZTPictCon2 *m_connector = nullptr; // not owned
    std::vector<int32_t> m_columns;
};

// The asset's cluster keys through the standard connector; empty without one.
ZTKeyArr &GetClusterKeys(ZTKeyArr &out, int32_t imageKey, ZTPictCon2 *connector);
