/*
 * Shows the documents set by the caller as a table with a cell per status and prints that table.
 * CreateControls builds the list control and the ScheduleData behind it; InitControls then fills
 * them through Fill, which reads app, documents and statuses, so these must be set before the
 * dialog initialises. Names are loaded before sorting, because both the sorter and the rows look
 * them up by key. Printing reads back the filled ScheduleData rather than the documents: two or
 * more rows go out as a table, a single row as a drawn form.
 */
#include "modules/docpalette/dialogs/DlgDocSchedule.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModuleApp.h"
#include "base/io/config/ZTWConfig.h"
#include "app/ui/AttachControls.h"
#include "app/ui/MCData2Printer.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/ZTPair.h"
#include "base/geometry/ZTRectangle.h"
#include "base/geometry/bitmap/PrintFont.h"
#include "base/geometry/bitmap/ZTPrintIfc.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/ui/ListLayoutConfig.h"
#include "modules/docpalette/ScheduleData.h"

#include <new>
#include <string>

namespace dlg_doc_schedule {

constexpr int32_t kCloseText = 0x8D0002, kPrintText = 0x8D0004;
constexpr int32_t kCountOne = 0x6029B, kCountMany = 0x6029C;
constexpr int32_t kTitleMenuText = 0x1060024;
constexpr int32_t kScheduleProjectLabel = 0x6003F, kSchedulePagesLabel = 0x6003B, kScheduleVariantLabel = 0x60041, kScheduleStatusLabel = 0x60025,
                  kScheduleDateLabel = 0x60012;

ZTString Narrow(const ZTWString &text) {
    return ZTWideToString(text, 0);
}

// Matches the callback type of FitText. The context must point to a ZTPrintIfc, as the cast is
// unchecked. The width is that of the narrowed text, the same form that is later drawn, in the
// font set at the time of the call.
int32_t Measure(const ZTWString &text, void *context) {
    return static_cast<ZTPrintIfc *>(context)->GetTextWidth(Narrow(text));
}

// The application's texts, which a caller may give another language than the process's.
ZTWString Text(IModuleApp *app, int32_t id) {
    ZTWString out;
    // A null app and a failed lookup both end in the process-wide text.
    if (!app || app->GetText(id, out) != 0)
        out = GetTextById(id);
    return out;
}

ZTWString Joined(const ZTWString &label, const ZTWString &value) {
    ZTWString out = label;
    out += u": ";
    out += value;
    return out;
}

} // namespace dlg_doc_schedule

DlgDocSchedule::DlgDocSchedule() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

DlgDocSchedule::~DlgDocSchedule() {
    // The list control holds a pointer to m_data, so it is detached before the data is deleted.
    // m_list is still null when CreateControls failed.
    if (m_list)
        m_list->SetListData(nullptr);
    delete m_data;
    // The records belong to the caller: only the pointers go.
    documents.SetSize(0);
}

void DlgDocSchedule::CreateControls() {
    using namespace dlg_doc_schedule;
    auto *list = new (std::nothrow) IxListBox(this, view_doc_schedule::kPanel);
    auto *print = new (std::nothrow) IxButton(this, view_doc_schedule::kPrint, kPrintText);
    auto *close = new (std::nothrow) IxButton(this, GetOkButtonId(), kCloseText);
    if (!list || !print || !close) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    list->SetDisplayParams(kCountOne, kCountMany);
    if (AttachControls({list, print, close})) {
        EndDialog();
        return;
    }
    m_data = new (std::nothrow) ScheduleData();
    if (!m_data) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    // Set last, so a non-null m_list means that the controls are attached and the data exists.
    // InitControls relies on this and does nothing after a failed creation.
    m_list = list;
}

// Loads each catalogue and variant name once per key: ten documents of one catalogue cause a
// single catalogue load. The first failing load or add ends the run with its code, and names
// gathered until then stay in the lists.
int32_t DlgDocSchedule::ReadNames() {
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::SQL_NOSRV;
    for (int32_t i = 0; i < documents.GetCount(); ++i) {
        const DocParam *document = documents.At(i);
        if (m_catalogNames.FindKey(document->_nKatKey) < 0) {
            katData catalog;
            if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(document->_nKatKey), catalog, 0))
                return rc;
            if (const int32_t rc = m_catalogNames.Add(catalog.katbezc, document->_nKatKey))
                return rc;
        }
        if (m_variantNames.FindKey(document->_nKavKey) < 0) {
            kavData variant;
            if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(document->_nKavKey), variant))
                return rc;
            if (const int32_t rc = m_variantNames.Add(variant.kavbezc, document->_nKavKey))
                return rc;
        }
    }
    return 0;
}

int32_t DlgDocSchedule::Fill() {
    // The columns come from the statuses and must exist before the list shows the data and before
    // AddDocument fills the rows.
    int32_t rc = m_data->DefineColumns(statuses);
    if (rc != 0)
        return rc;
    m_list->SetListData(m_data);
    rc = ReadNames();
    if (rc == 0 && documents.GetCount() >= 2) {
        const DocScheduleSorter sorter(m_catalogNames, m_variantNames);
        // Sorts in place, so the rows below are added in sorted order. With fewer than two
        // documents there is nothing to order.
        documents.Sort(&sorter);
    }
    // The time is taken once, so that all rows are given the same moment. A time already set,
    // marked by m_nowSet, is kept.
    if (!m_nowSet)
        m_now.SetNow();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    for (int32_t i = 0; rc == 0 && i < documents.GetCount(); ++i)
        rc = m_data->AddDocument(factory, *documents.At(i), statuses, m_catalogNames, m_variantNames, m_now);
    return rc;
}

void DlgDocSchedule::InitControls() {
    if (!m_list || !m_data)
        return;
    if (const int32_t rc = Fill()) {
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgDocSchedule::OnControlEvent(int32_t widgetId, int32_t event) {
    // The table is for reading: a selection is taken back at once.
    if (widgetId == view_doc_schedule::kPanel && (event == 1 || event == 5) && m_list)
        m_list->SelectAll(0);
    if (widgetId == view_doc_schedule::kPrint)
        if (const int32_t rc = Print())
            IxErrorAlert(rc);
}

void DlgDocSchedule::GetSizeLimits() {
    m_minWidth = 550;
    m_minHeight = 300;
    m_maxWidth = 1024;
    m_maxHeight = 768;
}

// Keeps the buttons on the bottom edge and gives the list the rest. At 550 by 300 the list spans
// 15,15 to 535,250 and the buttons start at 265; a close button 80 wide moves to left 455, which
// keeps its right edge 15 from the border.
void DlgDocSchedule::OnResize(int32_t width, int32_t height) {
    if (IxControl *close = m_controls.FindControl(GetOkButtonId())) {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        close->GetFrame(left, top, right, bottom);
        close->MoveTo(width - 15 - (right - left), height - 35);
    }
    if (IxControl *print = m_controls.FindControl(view_doc_schedule::kPrint))
        print->MoveTo(15, height - 35);
    if (m_list)
        m_list->SetFrame(15, 15, width - 15, height - 50);
}

void DlgDocSchedule::LoadSettings(ZTWConfig &config) {
    if (!m_data)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_data->LoadLayout(layout), "a missing layout keeps the defined columns");
}

void DlgDocSchedule::SaveSettings(ZTWConfig &config) {
    if (!m_data)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_data->SaveLayout(layout), "a layout not saved is defined again next time");
}

// Drops one character at a time from the end and measures with the dots included. With 10 units
// per character and a width of 60, "Approved" (80) becomes "App...". If even the dots are too wide
// they are still returned, so the result can exceed the width.
ZTWString DlgDocSchedule::FitText(const ZTWString &text, int32_t width,
                                  int32_t (*measure)(const ZTWString &, void *), void *context) {
    if (measure(text, context) <= width)
        return text;
    std::u16string kept(text.GetText() ? text.GetText() : u"");
    while (!kept.empty()) {
        kept.pop_back();
        const ZTWString candidate((kept + u"...").c_str());
        if (measure(candidate, context) <= width)
            return candidate;
    }
    return ZTWString(u"...");
}

int32_t DlgDocSchedule::Print() {
    using namespace dlg_doc_schedule;
    if (!m_data)
        return 0;
    ZTWString title = Text(app, kTitleMenuText);
    // Cuts the last three characters, whatever they are: 11 characters leave 8, exactly three
    // leave an empty title, and a shorter text stays whole.
    if (title.GetLength() >= 3)
        title = ZTWString(std::u16string(title.GetText(), static_cast<size_t>(title.GetLength() - 3)).c_str());
    if (m_data->GetRowCount() >= 2) {
        MCData2Printer printer(*m_data, headerText, title);
        // A Setup that returns false skips the printing and still counts as success, so no alert
        // appears.
        if (printer.Setup(0))
            printer.Print();
        return 0;
    }
    return PrintForm();
}

// Draws one document as a form, moving y down as it goes. It uses m_data unchecked, which Print
// has tested before. No rows or no selected printer return 0, so the caller shows no error.
int32_t DlgDocSchedule::PrintForm() {
    using namespace dlg_doc_schedule;
    if (m_data->GetRowCount() == 0)
        return 0;
    ZTPrintIfc print;
    if (!print.SelectPrinter(0))
        return 0;
    // Starting the document starts its first page.
    if (!print.StartDoc())
        return ZTErr::ALLOCERR;
    ZTRectangle area;
    print.GetPrintableRect(area);
    PrintFont font;
    print.GetFont(font);
    // Line spacing is one and a half times the font size in whole numbers: size 10 gives 15, and
    // the gap below the title, line * 3 / 2, gives 22.
    const int32_t line = font.size * 3 / 2;
    const int32_t x = area.topLeft.x, right = area.bottomRight.x;
    int32_t y = area.topLeft.y + line;
    ZTWString title = Text(app, kTitleMenuText);
    if (title.GetLength() >= 3)
        title = ZTWString(std::u16string(title.GetText(), static_cast<size_t>(title.GetLength() - 3)).c_str());
    {
        PrintFont previous, bold = font;
        bold.style = 1;
        // SetFont hands back the replaced font in previous, which is set again after the heading
        // so that the rest prints in the normal font.
        print.SetFont(previous, bold);
        print.DrawText(ZTPair(x, y), Narrow(title));
        ZTDatum now;
        now.SetNow();
        ZTString stamp;
        ZTDiscard(now.Format(stamp, "%x %X"), "an unformatted time prints empty");
        const std::string header =
            std::string(Narrow(headerText).GetText() ? Narrow(headerText).GetText() : "") + " " + stamp.GetText();
        // The four extra digits are only measured, not drawn; they keep the heading away from the
        // right edge. Measuring happens while the bold font is set, as that is the font it is
        // drawn in.
        const int32_t width = print.GetTextWidth(ZTString((header + "0000").c_str()));
        print.DrawText(ZTPair(right - width, y), ZTString(header.c_str()));
        PrintFont ignored;
        print.SetFont(ignored, previous);
    }
    y += line * 3 / 2;
    print.DrawLine(ZTPair(x, y), ZTPair(right, y));
    y += line;
    // Print comes here with fewer than two rows and zero has returned above, so row 0 is the only
    // one.
    const int32_t row = m_data->GetRowKey(0);
    const int32_t labels[3] = {kScheduleProjectLabel, kSchedulePagesLabel, kScheduleVariantLabel};
    const int32_t columns[3] = {ScheduleData::kProject, ScheduleData::kPages, ScheduleData::kVariant};
    for (int32_t i = 0; i < 3; ++i) {
        print.DrawText(ZTPair(x, y), Narrow(Joined(Text(app, labels[i]), m_data->GetCellText(columns[i], row))));
        y += line;
    }
    y += line * 2;
    print.DrawText(ZTPair(x, y), Narrow(Text(app, kScheduleStatusLabel)));
    print.DrawText(ZTPair(x + kDateColumn, y), Narrow(Text(app, kScheduleDateLabel)));
    y += line / 2;
    print.DrawLine(ZTPair(x, y), ZTPair(right, y));
    y += line;
    // Status i belongs to column kFirstStatus + i, so statuses must keep the order it had when
    // DefineColumns ran.
    for (int32_t i = 0; i < statuses.GetCount(); ++i) {
        const ZTWString *name = statuses.GetTextAt(i);
        print.DrawText(ZTPair(x, y), Narrow(FitText(name ? *name : ZTWString(), kNameWidth, Measure, &print)));
        // The cell's colour applies to the date text alone. The earlier colour is put back so that
        // the next status name does not inherit it; values of zero or below are set as 0.
        int32_t previousColour = 0;
        print.GetTextColorType(previousColour);
        const int32_t colour = m_data->GetCellColor(ScheduleData::kFirstStatus + i, row);
        print.SetTextColorType(colour > 0 ? colour : 0);
        print.DrawText(ZTPair(x + kDateColumn, y), Narrow(m_data->GetCellText(ScheduleData::kFirstStatus + i, row)));
        print.SetTextColorType(previousColour > 0 ? previousColour : 0);
        y += line;
    }
    print.EndPage();
    print.EndDoc();
    return 0;
}
