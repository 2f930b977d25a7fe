// The customer edition's image reference: what its connector's OpenPicture hands out, counting
// the shared image record behind it while it lives.
#pragma once

#include "base/core/string/ZTString.h"
#include "modules/pictures/ZTPict2.h"

#include <cstddef>
#include <cstdint>

class DunkaPict2;
struct DunkaImageRow;

class DunkaPictRef2 : public ZTPict2 {
public:
    // Counts a reference on the record (null allowed).
    explicit DunkaPictRef2(DunkaPict2 *record);
    // Releases it; the record's last reference drops the record from the connector.
    ~DunkaPictRef2() override;
    DunkaPictRef2(const DunkaPictRef2 &) = delete;
    DunkaPictRef2 &operator=(const DunkaPictRef2 &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t Hash() const override;
    ZTWString &GetName(ZTWString &out) override;
    int16_t GetVersion() override;
    bool IsEps() override { return false; }
    [[nodiscard]] int32_t GetBitmap(int32_t kind, ZTBitMapRef &bitmap) override;
    // The last part of the high-resolution path; empty with the path's error.
    [[nodiscard]] int32_t GetFileName(ZTWString &out) override;
    [[nodiscard]] int32_t GetAccessPath(int32_t kind, ZTWPath &path) override;
    // Only the asset type "Dunka asset".
    bool MatchesCriterion(const ZTWString &criterion, const ZTWString &value) override;
    [[nodiscard]] int32_t Transfer(int32_t kind, const ZTWPath &target, int32_t flag) override;

    bool IsValid() const { return m_record != nullptr; }
    const DunkaImageRow *GetImageRecord() const;
    // 0 the FPO path text, 1 the high-resolution one; -1 for anything else.
    [[nodiscard]] int32_t GetServerPathText(int32_t which, ZTString &out) const;
    [[nodiscard]] int32_t GetHighResPath(ZTWPath &path);

private:
    DunkaPict2 *m_record; // counted, not owned
};
