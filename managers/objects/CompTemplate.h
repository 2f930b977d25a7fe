// A component template (table kyp) in the read-only (4647) or the editing (4648) template store:
// its row with tracked setters and the switch mode, its layout content, second content and
// thumbnail, the images it uses and, for group templates (type 4), the templates it is assigned
// to; and the selector of component templates.
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/kypData.h"
#include "managers/objects/SetTrackedObject.h"
#include "managers/objects/TrackedObject.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

class ZTBinary;
class ZTBitMapRef;
class ZTBlob;
class ZTKeyArr;
class ZTObjArr;

class CompTemplate : public SetTrackedObject<CompTemplate, kypKeyObj, kypData, 4532> {
public:
    static constexpr int32_t kReadOnlyCache = 4647;
    static constexpr int32_t kEditingCache = 4648;

    // From a row: tracking on, unchanged, no kept state.
    CompTemplate(ZTUnknown *context, const kypData &row, int32_t setNumber)
        : SetTrackedObject(context, kypKeyObj(row.kypkeyi, row.kypkvtkeyi), row, setNumber) {}
    // Key, row, set number, tracking and state; not the state kept by a deletion.
    CompTemplate(const CompTemplate &other) = default;
    CompTemplate &operator=(const CompTemplate &other) { return Assign(other); }

    int32_t HashValue() const override { return m_row.kypkeyi; }

    // Setters change the row only on a different value, then mark a tracked template modified.
    void SetName(const ZTWString &name);
    void SetFlags(int32_t flags);
    void SetRasterCategoryKey(int32_t key);
    // Index 0, 1, 2: kyplf1i, kyplf2i, kyplf3i; other indexes change nothing.
    void SetLinkValue(int32_t index, int32_t value);
    int32_t GetLinkValue(int32_t index) const;
    // The mode of the three switches kyppfls, kypifls, kypbfls: 3 when kypbfls is set, else 0
    // without kypifls, else 2 without kyppfls, else 1.
    int32_t GetSwitchMode() const;
    void SetSwitchMode(int32_t mode);
    // Stored without a state change.
    [[nodiscard]] int32_t SetOverflowText(const ZTWString &text);

    // Type 1 without a first link value.
    bool IsKindOneUnlinked() const { return m_row.kyptyps == 1 && m_row.kyplf1i == 0; }
    bool IsBriefing() const { return m_row.kypbfls != 0; }
    // kypwidi and kypheii in points.
    void GetSize(double &width, double &height) const;

    // The layout content (blob type 1) and the second content (type 6); a template without second
    // content reads nothing and succeeds.
    [[nodiscard]] int32_t ReadContent(ZTBlob &blob);
    [[nodiscard]] int32_t ReadContentBinary(ZTBinary &buffer);
    [[nodiscard]] int32_t ReadSecondContent(ZTBlob &blob);
    [[nodiscard]] int32_t ReadSecondContentBinary(ZTBinary &buffer);
    // An empty buffer marks the cached second content deleted.
    [[nodiscard]] int32_t WriteSecondContent(const ZTBinary &buffer);

    // The thumbnail (type 4).
    [[nodiscard]] int32_t ReadThumbnail(ZTBitMapRef &bitmap);
    [[nodiscard]] int32_t ReadThumbnailBlob(ZTBinary &buffer);
    [[nodiscard]] int32_t ReadThumbnailBoth(ZTBitMapRef &bitmap, ZTBinary &buffer);
    [[nodiscard]] int32_t WriteThumbnail(const ZTBitMapRef &picture);
    // The thumbnail is written only after the content.
    [[nodiscard]] int32_t WriteContentAndThumbnail(const ZTBinary &content, const ZTBitMapRef &thumbnail);

    // The keys of the images the template uses (usages not marked deleted), each once.
    [[nodiscard]] int32_t GetImageKeys(ZTKeyArr &images);
    // Brings the template's usages to the list: new usages are stored at once, missing ones
    // marked deleted.
    [[nodiscard]] int32_t SetImageKeys(const ZTKeyArr &images);
    // The templates (kypKeyObj) a group template is assigned to, with their position in the list
    // and a text, in the variant type given (0: generic).
    [[nodiscard]] int32_t SetAssignments(const ZTObjArr &targets, int32_t variantType, const ZTWString &text);

private:
    // 0 while the template is new (its rows are not stored yet), else 1.
    int32_t StoreFlag() const { return m_state.GetState() == 3 ? 0 : 1; }
    [[nodiscard]] int32_t ReadBlob(int16_t type, ZTBlob &blob, bool binary);
};
