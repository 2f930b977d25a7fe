#include "modules/raster/rkp/RkpPageParts.h"

#include "base/core/container/ZTObjArr.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxWindow.h"
#include "modules/raster/rkp/RuleListData.h"

namespace rkp_page {

bool AttachControls(std::span<IxControl *const> controls, int32_t rc) {
    for (IxControl *control : controls)
        if (rc == 0)
            rc = control->Attach();
    if (rc != 0)
        IxErrorAlert(rc);
    return rc == 0;
}

int32_t LoadComponentRules(RuleListData &list, const std::function<int32_t(ZTObjArr &rules)> &rules,
                           int32_t component) {
    ZTObjArr offered;
    int32_t rc = rules ? rules(offered) : 0;
    if (rc == 0)
        rc = list.SetRules(offered);
    if (rc == 0)
        rc = list.SetComponent(component);
    return rc;
}

void ShowControls(IxWindow &page, std::span<const int32_t> ids, bool show) {
    for (int32_t id : ids)
        if (IxControl *control = page.GetControlManager().FindControl(id))
            control->Show(show ? 1 : 0);
}

void ShowControls(IxWindow &page, std::initializer_list<int32_t> ids, bool show) {
    ShowControls(page, std::span<const int32_t>(ids.begin(), ids.size()), show);
}

int32_t SelectedRow(const IxListBox *list) {
    return list ? list->GetSelectedRow() : -1;
}

void SelectRow(IxListBox *list, RuleListData *rules, int32_t row) {
    if (list && rules && row >= 0 && row < rules->GetRowCount())
        list->SelectRow(row, 1);
}

int32_t RemoveRow(IxListBox *list, RuleListData &rules, int32_t row) {
    const int32_t rc = rules.RemoveRule(row);
    SelectRow(list, &rules, row < rules.GetRowCount() ? row : row - 1);
    return rc;
}

int32_t MoveRow(IxListBox *list, RuleListData &rules, int32_t row, int32_t delta) {
    const int32_t rc = rules.MoveRule(row, delta);
    SelectRow(list, &rules, row + delta);
    return rc;
}

void EnableRowButtons(IxWindow &page, RuleListData *rules, int32_t row, int32_t remove, int32_t up,
                      int32_t down) {
    const int32_t rows = rules ? rules->GetRowCount() : 0;
    page.EnableControl(remove, rows > 0 && row >= 0 ? 1 : 0);
    if (up)
        page.EnableControl(up, rows >= 2 && row > 0 ? 1 : 0);
    if (down)
        page.EnableControl(down, rows >= 2 && row >= 0 && row < rows - 1 ? 1 : 0);
}

} // namespace rkp_page
