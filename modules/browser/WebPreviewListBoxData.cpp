#include "modules/browser/WebPreviewListBoxData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "managers/proxies/WebPreviewMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace web_preview_list_box_data {

// "Web templates"
constexpr int32_t kColumnTitle = (6 << 16) | 2492;
constexpr int32_t kColumnFlags = 9;
constexpr int16_t kColumnWidth = 120;

} // namespace web_preview_list_box_data

WebPreviewListBoxData::WebPreviewListBoxData(IModuleApp *owner) : MCData2(-1), m_owner(owner) {}

WebPreviewListBoxData::~WebPreviewListBoxData() = default;

int32_t WebPreviewListBoxData::BuildColumns() {
    using namespace web_preview_list_box_data;
    ZTDiscard(m_templates.Reset(0), "emptying a list frees only");
    const int32_t rc = AddColumnWithTextId(kColumn, kColumnFlags, kColumnTitle, kColumnWidth, -1, -1);
    RedrawView();
    return rc;
}

int32_t WebPreviewListBoxData::Load() {
    ZTDiscard(m_templates.Reset(0), "emptying a list frees only");
    ClearRows();
    DataModelFactory *factory = m_owner ? m_owner->GetDataModelFactory() : nullptr;
    int32_t rc = WebPreviewMgr(factory).GetTemplates(m_templates);
    for (int32_t i = 0; i < m_templates.GetCount(); ++i)
        rc = AddRow(i);
    RedrawView();
    return rc;
}

int32_t WebPreviewListBoxData::GetSelectedTemplateKeys(ZTKeyArr &keys) {
    ZTDiscard(keys.CopyFrom(ZTKeyArr()), "copying no keys allocates nothing");
    MCListBas2 *list = GetListControl();
    ZTKeyArr rows;
    if (!list || list->GetSelection(rows) != 0)
        return 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const int32_t index = rows.GetAt(i);
        if (index < 0 || index >= GetRowCount())
            continue;
        const int32_t entry = GetRowKey(index);
        if (entry >= 0 && entry < m_templates.GetCount())
            ZTDiscard(keys.Add(m_templates.GetKeyAt(entry)), "a key that cannot be kept is not asked for");
    }
    return 0;
}

ZTWString WebPreviewListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    (void)columnId;
    return rowKey >= 0 && rowKey < m_templates.GetCount() ? *m_templates.GetTextAt(rowKey) : ZTWString();
}
