/*
 * Relays table-building calls one for one to the driver in m_target, handing back its result code
 * as it came. Without a target the calls do nothing and return 0, so a caller can't tell a missing
 * target from success by the code alone. No call is recorded or checked against an earlier one:
 * begin and end calls must be paired by the caller, and a begin that failed doesn't block the ones
 * after it. A subclass overrides just the calls it wants to change and leaves the others to these.
 */
#include "interchange/ztxp/drivers/XpTableDriverForwarder.h"

int32_t XpTableDriverForwarder::BeginDocument(int32_t documentFlag) {
    return m_target ? m_target->BeginDocument(documentFlag) : 0;
}

int32_t XpTableDriverForwarder::EndDocument(int32_t documentFlag) {
    return m_target ? m_target->EndDocument(documentFlag) : 0;
}

int32_t XpTableDriverForwarder::BeginTable(int32_t cols, int32_t rows, const ZTRealPoint &point, uint8_t tabOrder,
                                           uint8_t suppressOutput, uint8_t maintainGeometry) {
    return m_target ? m_target->BeginTable(cols, rows, point, tabOrder, suppressOutput, maintainGeometry) : 0;
}

int32_t XpTableDriverForwarder::EndTable() {
    return m_target ? m_target->EndTable() : 0;
}

int32_t XpTableDriverForwarder::BeginTableAttr() {
    return m_target ? m_target->BeginTableAttr() : 0;
}

int32_t XpTableDriverForwarder::EndTableAttr() {
    return m_target ? m_target->EndTableAttr() : 0;
}

int32_t XpTableDriverForwarder::BeginRow(int32_t index) {
    return m_target ? m_target->BeginRow(index) : 0;
}

int32_t XpTableDriverForwarder::EndRow() {
    return m_target ? m_target->EndRow() : 0;
}

// The value goes on as given, with no check of its range or that a row is open; the same holds for
// the other setters.
int32_t XpTableDriverForwarder::SetRowHeight(double height) {
    return m_target ? m_target->SetRowHeight(height) : 0;
}

int32_t XpTableDriverForwarder::SetRowType(uint8_t type) {
    return m_target ? m_target->SetRowType(type) : 0;
}

int32_t XpTableDriverForwarder::SetRowAutoFit(uint8_t autoFit) {
    return m_target ? m_target->SetRowAutoFit(autoFit) : 0;
}

int32_t XpTableDriverForwarder::BeginCol(int32_t index) {
    return m_target ? m_target->BeginCol(index) : 0;
}

int32_t XpTableDriverForwarder::EndCol() {
    return m_target ? m_target->EndCol() : 0;
}

int32_t XpTableDriverForwarder::SetColWidth(double width) {
    return m_target ? m_target->SetColWidth(width) : 0;
}

int32_t XpTableDriverForwarder::SetColAutoFit(uint8_t autoFit) {
    return m_target ? m_target->SetColAutoFit(autoFit) : 0;
}

// The 64-bit id and the 16-bit type keep their widths on the way through, so an override with
// narrower parameters would lose part of the id.
int32_t XpTableDriverForwarder::BeginCell(int64_t id, int32_t left, int32_t top, int32_t width, int32_t height,
                                          int16_t type) {
    return m_target ? m_target->BeginCell(id, left, top, width, height, type) : 0;
}

int32_t XpTableDriverForwarder::EndCell() {
    return m_target ? m_target->EndCell() : 0;
}

int32_t XpTableDriverForwarder::BeginCellAttr() {
    return m_target ? m_target->BeginCellAttr() : 0;
}

int32_t XpTableDriverForwarder::EndCellAttr() {
    return m_target ? m_target->EndCellAttr() : 0;
}

// The slug goes on by non-const reference, so a target that changes it changes the caller's
// object.
int32_t XpTableDriverForwarder::AddSlug(IxStorageData &slug) {
    return m_target ? m_target->AddSlug(slug) : 0;
}

int32_t XpTableDriverForwarder::BeginGrid(int32_t index, uint8_t kind) {
    return m_target ? m_target->BeginGrid(index, kind) : 0;
}

int32_t XpTableDriverForwarder::EndGrid() {
    return m_target ? m_target->EndGrid() : 0;
}

int32_t XpTableDriverForwarder::SetGridWidth(double width) {
    return m_target ? m_target->SetGridWidth(width) : 0;
}

int32_t XpTableDriverForwarder::SetGridShade(double shade) {
    return m_target ? m_target->SetGridShade(shade) : 0;
}

int32_t XpTableDriverForwarder::SetGridOpacity(double opacity) {
    return m_target ? m_target->SetGridOpacity(opacity) : 0;
}

int32_t XpTableDriverForwarder::SetGridGapShade(double shade) {
    return m_target ? m_target->SetGridGapShade(shade) : 0;
}

int32_t XpTableDriverForwarder::SetGridGapOpacity(double opacity) {
    return m_target ? m_target->SetGridGapOpacity(opacity) : 0;
}

int32_t XpTableDriverForwarder::SetGridStyle(const ZTWString &name) {
    return m_target ? m_target->SetGridStyle(name) : 0;
}

int32_t XpTableDriverForwarder::SetGridColor(const ZTWString &name) {
    return m_target ? m_target->SetGridColor(name) : 0;
}

int32_t XpTableDriverForwarder::SetGridGapColor(const ZTWString &name) {
    return m_target ? m_target->SetGridGapColor(name) : 0;
}

int32_t XpTableDriverForwarder::GetBoxDriver(IXpBoxDriver *&driver) {
    // Cleared first, so that with no target the caller gets 0 and a null driver; callers need to
    // test the driver as well as the code.
    driver = nullptr;
    return m_target ? m_target->GetBoxDriver(driver) : 0;
}

// This tells the target alone. A subclass that hands out a wrapper from GetBoxDriver must override
// this too, or its wrapper isn't dropped on release.
int32_t XpTableDriverForwarder::ReleaseBoxDriver() {
    return m_target ? m_target->ReleaseBoxDriver() : 0;
}
