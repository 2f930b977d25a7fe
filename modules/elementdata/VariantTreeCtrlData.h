// The variant selection's tree controller: it builds the tree for the offered variant types,
// keeps the chosen variant-type keys (with the fixed ones always among them) and turns selected
// rows into keys and keys into rows of the open branches.
#pragma once

#include "ix/window/BmpStore.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"

#include <cstdint>
#include <map>

class VariantTreeLoader;
class ZTObjArr;
class ZTObjHashTable;

class VariantTreeCtrlData : public ZTObjTreeCtrl {
public:
    // Neither the node table nor the loader is owned.
    VariantTreeCtrlData(ZTObjHashTable *nodes, VariantTreeLoader *loader);
    ~VariantTreeCtrlData() override;

    // The lists are of kvtKeyObj. With a preselection, "All variants" is opened and its rows of
    // the chosen types selected.
    [[nodiscard]] int32_t Load(const ktyKeyObj &catalogType, const cltKeyObj &cluster, const ZTObjArr &offered,
                               const ZTObjArr &preselected, const ZTObjArr &fixed);
    // The selected rows (and the fixed keys) become the chosen keys; the rows of the open
    // branches that stand for them go to rows when given. An error is shown, the keys kept.
    void CollectSelection(ZTKeyArr *rows);
    // The one selected row when it is not a variant type's, else -1.
    int32_t GetSingleSelectedGroupNode();
    void GetTypeNodesUnder(int32_t row, ZTKeyArr &rows);
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &out) const { return out.CopyFrom(m_selectedKeys); }
    [[nodiscard]] int32_t SetSelectedKeys(const ZTKeyArr &keys);
    // The variant-type rows for the keys below the row, in open branches only. 0.
    [[nodiscard]] int32_t FindTypeNodes(const ZTKeyArr &keys, int32_t parentRow, ZTKeyArr &rows);
    void SelectTypeNodes(const ZTKeyArr &keys, int32_t parentRow);

    const ZTKeyArr &FixedKeys() const { return m_fixedKeys; }

    // The node icons come from the plug-in's bitmap store; null when the picture is missing.
    const ZTBitMapRef *LoadIcon(int32_t resourceNumber) override;

private:
    VariantTreeLoader *m_loader;
    ktyKeyObj m_catalogType;
    ZTKeyArr m_selectedKeys;
    ZTKeyArr m_fixedKeys;
    BorrowedBitmaps m_pictures;
};
