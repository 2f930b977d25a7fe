/*
 * Starts with its row block freed and answers each cell with empty text.
 */
#include "modules/mobileui/MobileListBoxData.h"

MobileListBoxData::MobileListBoxData() : MCData2(kListId) {
    m_name = ZTString("MobileListBoxData");
    m_rows.FreeBlock();
}

ZTWString MobileListBoxData::GetCellText(int32_t, int32_t) {
    return ZTWString();
}
