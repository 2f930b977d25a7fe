// One cell of an XPress-style table: its reference (a 64-bit id), its content kind (1 text,
// 2 picture), the rows (height) and columns (width) it spans, its box attributes and its
// slugs, each slug the buffer of a stored record that begins with its storage type.
#pragma once

#include "base/core/stream/ZTBufPtrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IxStorageData;
class ZTBuffer;
class ZTTagReader;
class ZTTagWriter;

class XpTableCell : public ZTStruct {
public:
    // The box attribute that holds a picture's full path.
    static constexpr int32_t kFullPathId = 2045;
    // CopyContentFrom: also copy the picture's full path.
    static constexpr int32_t kCopyFullPath = 4;

    XpTableCell();
    // Copies as Assign; slugs that cannot be copied are left out.
    XpTableCell(const XpTableCell &other);
    ~XpTableCell() override;

    // Both references, kind, spans, attributes and copies of the slugs. 0, or 0x70019 when a
    // slug cannot be copied (the remaining slugs are not copied).
    [[nodiscard]] int32_t Assign(const XpTableCell &other);
    // Kind, spans, attributes and the slugs byte for byte; the references are not compared.
    bool Equals(const XpTableCell &other) const;

    // References cleared, kind 1, spans 1, no attributes, no slugs.
    int32_t Clear() override;
    bool IsEmpty() const override;
    // Unknown tags are skipped; a failure leaves the defaults and is returned.
    int32_t ReadValues(ZTTagReader &reader) override;
    // The id is left out in checksum mode.
    int32_t WriteValues(ZTTagWriter &writer) override;

    const IxUIDRef &GetRef() const { return m_ref; }
    void SetRef(const IxUIDRef &ref) { m_ref = ref; }
    int64_t GetId() const { return m_ref.GetId(); }
    void SetId(int64_t id) { m_ref = IxUIDRef(0, id); }
    const IxUIDRef &GetSecondRef() const { return m_secondRef; }
    void SetSecondRef(const IxUIDRef &ref) { m_secondRef = ref; }
    int16_t GetType() const { return m_type; }
    void SetType(int16_t type) { m_type = type; }
    bool IsTextCell() const { return m_type == 1; }
    bool IsPictureCell() const { return m_type == 2; }
    // Rows the cell spans.
    int32_t GetHeight() const { return m_height; }
    void SetHeight(int32_t rows) { m_height = rows; }
    // Columns the cell spans.
    int32_t GetWidth() const { return m_width; }
    void SetWidth(int32_t columns) { m_width = columns; }
    // The origin of a merged area spans more than one row or column.
    bool IsMergeOrigin() const { return m_height > 1 || m_width > 1; }
    XpAttributeStorage &GetAttributes() { return m_attributes; }
    const XpAttributeStorage &GetAttributes() const { return m_attributes; }

    int32_t GetSlugCount() const { return m_slugs.GetCount(); }
    const ZTBuffer *GetSlugAt(int32_t i) const { return m_slugs.At(i); }
    // Index of the first slug of that storage type, or -1.
    int32_t FindSlug(int32_t storageType) const;
    // Reads the slug of the data's type into it; true when there is one.
    bool GetSlug(IxStorageData &data) const;
    // Stores the data as the slug of its type, or removes that slug when the data is empty.
    // 0, the data's write error or 0x70019.
    [[nodiscard]] int32_t SetSlug(IxStorageData &data);
    // Takes the slugs (and with kCopyFullPath the full path) of a cell of the same kind;
    // nothing for this cell itself or another kind. 0 or 0x70019.
    [[nodiscard]] int32_t CopyContentFrom(const XpTableCell &other, int32_t flags);
    // The name of the cell's box-name slug, empty without one.
    ZTWString GetBoxName() const;

private:
    int32_t ReadSlug(ZTTagReader &reader, int32_t length);
    [[nodiscard]] int32_t CopySlugsFrom(const XpTableCell &other);

    IxUIDRef m_ref;
    IxUIDRef m_secondRef;
    int16_t m_type = 1;
    int32_t m_height = 1;
    int32_t m_width = 1;
    XpAttributeStorage m_attributes;
    ZTBufPtrArr m_slugs;
};
