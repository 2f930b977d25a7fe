#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

// Where a layout object lies, as the host utilities report it: its spread and page and the
// page's numbers.
class IxLayObjInfo {
public:
    IxLayObjInfo() = default;
    IxLayObjInfo(const IxLayObjInfo &other) = default;
    IxLayObjInfo &operator=(const IxLayObjInfo &other) = default;

    IxUIDRef GetSpread() const { return m_spread; }
    void SetSpread(const IxUIDRef &spread) { m_spread = spread; }
    IxUIDRef GetPage() const { return m_page; }
    void SetPage(const IxUIDRef &page) { m_page = page; }

    int16_t GetPagePos() const { return m_pagePos; }
    void SetPagePos(int16_t pagePos) { m_pagePos = pagePos; }
    int32_t GetPageIndex() const { return m_pageIndex; }
    void SetPageIndex(int32_t pageIndex) { m_pageIndex = pageIndex; }
    int32_t GetPageNum() const { return m_pageNum; }
    IxLayObjInfo &SetPageNum(int32_t pageNum) {
        m_pageNum = pageNum;
        return *this;
    }
    int16_t GetSecPgNum() const { return m_secPgNum; }
    void SetSecPgNum(int16_t secPgNum) { m_secPgNum = secPgNum; }

    bool IsPagePosZero() const { return m_pagePos == 0; }
    bool HasPagePos() const { return m_pagePos != 0; }

    // "pagepos: %d, pageindex: %d, pagenum: %d, secpgnum: %d"
    ZTWString ToString() const;

private:
    IxUIDRef m_spread;
    IxUIDRef m_page;
    int16_t m_pagePos = 0;
    int32_t m_pageIndex = 0;
    int32_t m_pageNum = 1;
    int16_t m_secPgNum = 0;
};
