// Stores a guide grid as the guide-grid dialog edited it and, when asked, replaces its guide
// lines by this plug-in's (and unowned) guides of the spread in the front layout window: page
// guides within their page, kind 5 on a page of page position 0 and 3 on others, spread guides
// kind 16. Undo and redo do nothing: the row stays stored.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "datamodel/grdData.h"
#include "ix/core/IxCommand.h"
#include "managers/objects/Grid.h"

#include <cstdint>

class DataModelFactory;
class IxUIDRef;

class CmdReadGridFromDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 79;
    static constexpr int32_t kTextId = 0x160052;
    static constexpr int32_t kFirstPageGuide = 1 + 4;
    static constexpr int32_t kPageGuide = 1 + 2;
    static constexpr int32_t kSpreadGuide = 16;

    explicit CmdReadGridFromDoc(DataModelFactory *factory);

    // grdkeyi 0 stores a new grid; its key afterwards through GetGridKey.
    void SetGridKey(const grdKeyObj &key) { m_key = key; }
    const grdKeyObj &GetGridKey() const { return m_key; }
    void SetGrid(const grdData &row) { m_row = row; }
    const grdData &GetGrid() const { return m_row; }
    void SetReadGuideLines(int32_t flag) { m_readGuideLines = flag; }
    // Where the stored grid's key goes, for a caller that hands the command to the command path.
    void SetResult(grdKeyObj *holder) { m_result = holder; }

    // 0x700D1 with nothing stored when a guide text would reach 2000 characters, 0x90002 when the
    // guides are to be read and no layout window is in front; a failing guide read or store's code.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // The guides of the spread, horizontal and vertical, as positions in points with their kinds.
    [[nodiscard]] static int32_t CollectGuides(const IxUIDRef &spread, GuidePositions &horizontal,
                                               ZTKeyArr &horizontalKinds, GuidePositions &vertical,
                                               ZTKeyArr &verticalKinds);

private:
    DataModelFactory *m_factory;
    grdKeyObj m_key;
    grdData m_row;
    int32_t m_readGuideLines = 0;
    grdKeyObj *m_result = nullptr;
};
