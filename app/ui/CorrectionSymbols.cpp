#include "app/ui/CorrectionSymbols.h"

#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/window/BmpStore.h"
#include "ix/window/IxPrimitiveBmp.h"
#include "ix/window/IxPrimitiveDiamond.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveRender.h"
#include "ix/window/IxPrimitiveTriangle.h"

#include <new>

namespace {
constexpr int32_t kRed = 226, kGreen = 0, kBlue = 122;
} // namespace

CorrectionSymbols::CorrectionSymbols() {
    m_render = new (std::nothrow) IxPrimitiveRender(nullptr);
    m_shapes[0] = new (std::nothrow) IxPrimitiveOval(5, 5);
    m_shapes[1] = new (std::nothrow) IxPrimitiveRect(8, 8);
    m_shapes[2] = new (std::nothrow) IxPrimitiveTriangle(8, 8);
    m_shapes[3] = new (std::nothrow) IxPrimitiveDiamond(8, 8);
    auto *rect = new (std::nothrow) IxPrimitiveRect(12, 8);
    if (rect)
        rect->SetLineWidth(2);
    m_shapes[6] = rect;
    m_shapes[7] = new (std::nothrow) IxPrimitiveOval(12, 8);
    m_picture = new (std::nothrow) IxPrimitiveBmp(ZTRealRect(0, 0, 10, 10), 0);
    m_shapes[4] = m_shapes[5] = m_shapes[8] = m_picture;
    const IxRgbColor colour(kRed, kGreen, kBlue);
    for (int32_t i = 0; i < kKinds; ++i) {
        if (!m_shapes[i])
            continue;
        m_shapes[i]->SetForeColor(colour);
        m_shapes[i]->SetBackColor(colour);
        m_shapes[i]->SetOutlineOnly(i == 6 || i == 7 ? 1 : 0);
    }
}

CorrectionSymbols::~CorrectionSymbols() {
    delete m_render;
    for (int32_t i = 0; i < kKinds; ++i)
        if (m_shapes[i] != m_picture)
            delete m_shapes[i];
    delete m_picture;
    for (ZTBitMapRef &picture : m_pictures) {
        picture.Release();
        picture.Detach();
    }
}

int32_t CorrectionSymbols::RegisterPictures() {
    const int32_t resources[] = {kMarkTextPicture, kStrikePicture, kArrowPicture};
    int32_t first = 0;
    for (int32_t p = 0; p < 3; ++p)
        if (m_pictures[p].IsEmpty())
            if (const int32_t rc = BmpStore::Register(resources[p], m_pictures[p]); rc != 0 && first == 0)
                first = rc;
    return first;
}

ZTCellRenderer2 *CorrectionSymbols::Render(int32_t kind) {
    if (!m_render || kind < 0 || kind >= kKinds || !m_shapes[kind])
        return nullptr;
    m_lastPicture = 0;
    if (m_shapes[kind] == m_picture) {
        const int32_t which = kind == 4 ? 0 : kind == 5 ? 1 : 2;
        const int32_t resources[] = {kMarkTextPicture, kStrikePicture, kArrowPicture};
        m_picture->SetBitmap(m_pictures[which]);
        m_lastPicture = resources[which];
    }
    m_lastSymbol = m_shapes[kind];
    m_render->SetPrimitive(m_shapes[kind]);
    return m_render;
}
