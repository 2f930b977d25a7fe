#include "ix/objects/IxLayObjInfo.h"

#include <cstdio>

ZTWString IxLayObjInfo::ToString() const {
    char text[120];
    const int n = std::snprintf(text, sizeof(text), "pagepos: %d, pageindex: %d, pagenum: %d, secpgnum: %d",
                                static_cast<int>(m_pagePos), static_cast<int>(m_pageIndex), static_cast<int>(m_pageNum),
                                static_cast<int>(m_secPgNum));
    ZTWString out;
    for (int i = 0; i < n && i < static_cast<int>(sizeof(text)); ++i)
        out.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(text[i])));
    return out;
}
