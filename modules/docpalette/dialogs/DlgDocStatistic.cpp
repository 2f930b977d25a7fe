/*
 * Lists the statistics of the documents whose keys the caller collected, in one list box filled by
 * a data object of its own. The controls and the data object are made first, then the data is
 * handed to the list and loaded, and the layout is read and written through the same object. A
 * failed creation leaves the pointers null, and the later steps skip what is missing.
 */
#include "modules/docpalette/dialogs/DlgDocStatistic.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "modules/docpalette/DocStatisticListData.h"
#include "app/ui/ListLayoutConfig.h"

#include <new>

namespace dlg_doc_statistic {

constexpr int32_t kCloseText = 0xA40002, kPrintText = 0xA40004;

} // namespace dlg_doc_statistic

DlgDocStatistic::DlgDocStatistic(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_app(app) {}

DlgDocStatistic::~DlgDocStatistic() {
    // The list box goes with the dialog's controls, after the list data: it lets go of it first.
    if (m_list)
        m_list->SetListData(nullptr);
    // Null when the controls were not made, which delete accepts.
    delete m_data;
}

void DlgDocStatistic::CreateControls() {
    using namespace dlg_doc_statistic;
    auto *list = new (std::nothrow) IxListBox(this, view_doc_statistic::kPanel);
    auto *close = new (std::nothrow) IxButton(this, GetOkButtonId(), kCloseText);
    auto *print = new (std::nothrow) IxButton(this, view_doc_statistic::kPrint, kPrintText);
    if (!list || !close || !print) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // Returning here leaves m_list, m_print and m_data null, so InitControls and both settings
    // methods have nothing to work on.
    if (AttachControls({list, close, print}))
        return;
    m_list = list;
    m_print = print;
    m_data = new (std::nothrow) DocStatisticListData(m_app, "DocStatisticListData");
    if (!m_data)
        IxErrorAlert(ZTErr::ALLOCERR);
}

void DlgDocStatistic::InitControls() {
    if (m_list && m_data) {
        // The list gets its data before the load, so it is already connected when LoadStatistics
        // stops with an error.
        m_list->SetListData(m_data);
        // What was filled before a failure stays listed.
        if (const int32_t rc = m_data->LoadStatistics(m_documents))
            IxErrorAlert(rc);
    }
    // Printing the statistics is not offered.
    if (m_print)
        m_print->Show(0);
}

void DlgDocStatistic::LoadSettings(ZTWConfig &config) {
    if (!m_data)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_data->LoadLayout(layout), "always 0");
}

void DlgDocStatistic::SaveSettings(ZTWConfig &config) {
    if (!m_data)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_data->SaveLayout(layout), "always 0");
}
