// The symbols a list draws in its open-correction columns: one shape for each correction kind, the
// marked-text, strike and arrow kinds as pictures. Lists of documents and of jobs show the same ones.
#pragma once

#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/NonCopyable.h"

#include <cstdint>

class IxPrimitive;
class IxPrimitiveBmp;
class IxPrimitiveRender;
class ZTCellRenderer2;

class CorrectionSymbols : public zentavia::NonCopyable {
public:
    static constexpr int32_t kKinds = 9;
    static constexpr int32_t kMarkTextPicture = 23500, kStrikePicture = 23505, kArrowPicture = 23510;

    CorrectionSymbols();
    ~CorrectionSymbols();

    bool HasRender() const { return m_render != nullptr; }
    // Registers the pictures not yet there; 0, or the first failure (the others are still tried).
    [[nodiscard]] int32_t RegisterPictures();
    // The renderer set to the symbol of kind, or nullptr without one.
    ZTCellRenderer2 *Render(int32_t kind);

    const IxPrimitive *GetLastSymbol() const { return m_lastSymbol; }
    int32_t GetLastPicture() const { return m_lastPicture; }

private:
    IxPrimitiveRender *m_render = nullptr;
    IxPrimitive *m_shapes[kKinds] = {};
    IxPrimitiveBmp *m_picture = nullptr;
    ZTBitMapRef m_pictures[3];
    const IxPrimitive *m_lastSymbol = nullptr;
    int32_t m_lastPicture = 0;
};
