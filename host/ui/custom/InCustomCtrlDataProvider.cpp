/*
 * Stands between the drawing area and the model that supplies the grid's contents. Each method
 * finds the concrete provider, passes its arguments on unchanged and returns the answer, or falls
 * back to 0 or to doing nothing. Callers can therefore draw, lay out and send events before a
 * model is attached. Nothing is cached here, and the pointer found is used for a single call.
 */
#include "host/ui/custom/InCustomCtrlDataProvider.h"

#include "host/ui/custom/InCustomGraphicsPort.h"

InCustomCtrlDataProvider::~InCustomCtrlDataProvider() = default;

// The concrete provider is looked up afresh on every call, so that attaching or replacing a model
// needs nothing but the provider link.
int32_t InCustomCtrlDataProvider::GetRowCount() {
    // With no provider the count is 0, so the drawing pass finds no scrolled rows and asks for no
    // cells.
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->GetRowCount() : 0;
}

int32_t InCustomCtrlDataProvider::GetColumnCount() {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->GetColumnCount() : 0;
}

// Reports the concrete provider's own flag, so 0 can mean either that it is not attached or that
// there is none.
int32_t InCustomCtrlDataProvider::IsAttached() {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->IsAttached() : 0;
}

void InCustomCtrlDataProvider::SetAttached(int32_t flag) {
    // Without a provider the flag is dropped and not kept for one that arrives later.
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    if (concrete)
        concrete->SetAttached(flag);
}

// Both indexes are inclusive: the drawing area asks for 0 to hc - 1 to measure hc fixed columns,
// and skips the call when hc is 0.
double InCustomCtrlDataProvider::GetColumnsWidth(int32_t first, int32_t last) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->GetColumnsWidth(first, last) : 0.0;
}

// Inclusive in the same way; the drawing area uses the sum as the height of the header band.
double InCustomCtrlDataProvider::GetRowsHeight(int32_t first, int32_t last) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->GetRowsHeight(first, last) : 0.0;
}

// A 0 from a real provider has a meaning of its own, as the drawing area makes the cells of such a
// row as high as its frame.
double InCustomCtrlDataProvider::GetRowHeight(int32_t row) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->GetRowHeight(row) : 0.0;
}

double InCustomCtrlDataProvider::GetColumnWidth(int32_t column) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->GetColumnWidth(column) : 0.0;
}

// Any value other than 0 counts as shown. A hidden row is skipped by the drawing area and takes up
// no height there.
int32_t InCustomCtrlDataProvider::IsRowVisible(int32_t row) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->IsRowVisible(row) : 0;
}

int32_t InCustomCtrlDataProvider::IsColumnVisible(int32_t column) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->IsColumnVisible(column) : 0;
}

// Subtracted from the start of the first scrolled column, so a larger offset moves the columns to
// the left.
double InCustomCtrlDataProvider::GetScrollX() {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->GetScrollX() : 0.0;
}

// Works for rows as GetScrollX does for columns; fixed header rows are not moved by it.
double InCustomCtrlDataProvider::GetScrollY() {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->GetScrollY() : 0.0;
}

double InCustomCtrlDataProvider::GetScrollBarSize() {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->GetScrollBarSize() : 0.0;
}

// The mouse methods share one shape: the event, the cell's row and column, a rectangle, a point
// and a part code go through untouched, and the result is 0 when no provider can answer.
int16_t InCustomCtrlDataProvider::OnLButtonDown(IEvent *e, int32_t row, int32_t column, const PMRect &r,
                                                const PMPoint &p, int32_t part) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->OnLButtonDown(e, row, column, r, p, part) : 0;
}

int16_t InCustomCtrlDataProvider::OnLButtonUp(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                                              int32_t part) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->OnLButtonUp(e, row, column, r, p, part) : 0;
}

int16_t InCustomCtrlDataProvider::OnRButtonDown(IEvent *e, int32_t row, int32_t column, const PMRect &r,
                                                const PMPoint &p, int32_t part) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->OnRButtonDown(e, row, column, r, p, part) : 0;
}

int16_t InCustomCtrlDataProvider::OnRButtonUp(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                                              int32_t part) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->OnRButtonUp(e, row, column, r, p, part) : 0;
}

int16_t InCustomCtrlDataProvider::OnDoubleClick(IEvent *e, int32_t row, int32_t column, const PMRect &r,
                                                const PMPoint &p, int32_t part) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->OnDoubleClick(e, row, column, r, p, part) : 0;
}

// Passed on like the button events, so the concrete provider alone decides what to do with it.
int16_t InCustomCtrlDataProvider::OnSpareMouseEvent(IEvent *e, int32_t row, int32_t column, const PMRect &r,
                                                    const PMPoint &p, int32_t part) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->OnSpareMouseEvent(e, row, column, r, p, part) : 0;
}

int16_t InCustomCtrlDataProvider::OnMouseDrag(IEvent *e, int32_t row, int32_t column, const PMRect &r, const PMPoint &p,
                                              int32_t part) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->OnMouseDrag(e, row, column, r, p, part) : 0;
}

int16_t InCustomCtrlDataProvider::OnMouseWheel(IEvent *e, int32_t row, int32_t column, const PMRect &r,
                                               const PMPoint &p, int32_t part) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->OnMouseWheel(e, row, column, r, p, part) : 0;
}

// Both rectangles are forwarded because they differ for a partly scrolled cell: cell keeps the
// true left and top, visible is also cut to the band being drawn. The port is passed by reference,
// so the provider draws into the same offscreen picture.
void InCustomCtrlDataProvider::DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cell,
                                        const PMRect &visible) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    if (concrete)
        concrete->DrawCell(port, row, column, cell, visible);
}

// The rectangle may start above the body when the rows are scrolled; the drawing area erases the
// header band later.
void InCustomCtrlDataProvider::DrawColumnBackground(InCustomGraphicsPort &port, int32_t column, const PMRect &rect) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    if (concrete)
        concrete->DrawColumnBackground(port, column, rect);
}

// Asked before DrawFeedback on each pass, so an answer of 0 skips the overlay.
int32_t InCustomCtrlDataProvider::HasFeedback() {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->HasFeedback() : 0;
}

void InCustomCtrlDataProvider::DrawFeedback(InCustomGraphicsPort &port, const PMRect &area) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    if (concrete)
        concrete->DrawFeedback(port, area);
}

// Read after the offscreen picture has been copied; 0 leaves the window as the copy made it.
int32_t InCustomCtrlDataProvider::HasChildControls() {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->HasChildControls() : 0;
}

// Receives the window's view port, not the offscreen one, since children are drawn over the
// finished picture.
void InCustomCtrlDataProvider::DrawChildControls(IViewPort *viewPort, SysRgn updateRgn) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    if (concrete)
        concrete->DrawChildControls(viewPort, updateRgn);
}

void InCustomCtrlDataProvider::Relayout() {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    if (concrete)
        concrete->Relayout();
}

// Without a provider the frame is not remembered, so a provider attached later has to be given its
// layout again.
void InCustomCtrlDataProvider::Layout(const PMRect &frame) {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    if (concrete)
        concrete->Layout(frame);
}

int32_t InCustomCtrlDataProvider::HasStatusText() {
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->HasStatusText() : 0;
}

// Both outputs are cleared before the lookup, because the drawing area ignores the return value
// and reads first directly. Without a provider it then sees 0 fixed rows instead of an unset
// number.
int32_t InCustomCtrlDataProvider::GetScrollRows(int32_t &first, int32_t &bound) {
    first = 0;
    bound = 0;
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->GetScrollRows(first, bound) : 0;
}

// Clears its outputs for the same reason; a first of 2 means that columns 0 and 1 stay fixed and
// scrolling begins at column 2.
int32_t InCustomCtrlDataProvider::GetScrollColumns(int32_t &first, int32_t &bound) {
    first = 0;
    bound = 0;
    IInCustomCtrlDataProvider *concrete = FindConcreteProvider();
    return concrete ? concrete->GetScrollColumns(first, bound) : 0;
}
