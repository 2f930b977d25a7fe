// One style sheet of an XPress-style story, a paragraph or a character style: its name, the
// styles it refers to by name and source id, its keyboard key and two lists of typed
// attributes, kept apart because character and paragraph attribute ids are separate numberings.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class IxAttribute;
class ZTTagReader;
class ZTTagWriter;

class XpTextStyle : public ZTStruct {
public:
    XpTextStyle();
    XpTextStyle(const XpTextStyle &other);
    ~XpTextStyle() override;
    XpTextStyle &operator=(const XpTextStyle &) = delete;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    // Values of the character attributes size (3), horizontal scale (4) and tracking (9); 0
    // without one.
    virtual double GetSize() const;
    virtual double GetHorizontalScale() const;
    virtual double GetTracking() const;

    // An attribute whose clone cannot be made is left out.
    XpTextStyle &Assign(const XpTextStyle &other);
    bool Equals(const XpTextStyle &other) const;

    const IxAttributeArr &GetCharAttrs() const { return m_charAttrs; }
    const IxAttributeArr &GetParaAttrs() const { return m_paraAttrs; }
    int32_t GetCharAttrCount() const { return m_charAttrs.GetCount(); }
    int32_t GetParaAttrCount() const { return m_paraAttrs.GetCount(); }
    // No range check: callers pass 0 <= i < count.
    IxAttribute *GetCharAttrAt(int32_t i) const { return m_charAttrs.GetAttribute(i); }
    IxAttribute *GetParaAttrAt(int32_t i) const { return m_paraAttrs.GetAttribute(i); }
    // The first attribute of the id from the start of the list, or null; index -1 then.
    IxAttribute *FindCharAttr(int32_t id, int32_t *index = nullptr) const;
    IxAttribute *FindParaAttr(int32_t id, int32_t *index = nullptr) const;
    // The character list first, then the paragraph list.
    IxAttribute *FindAttr(int32_t id) const;
    // The list owns the attribute once it is added; on a failure the caller keeps it.
    [[nodiscard]] int32_t AddCharAttr(IxAttribute *attribute);
    [[nodiscard]] int32_t AddParaAttr(IxAttribute *attribute);

    // The value of the character attribute 3 / paragraph attribute 29, when the list has one.
    void SetSize(double size);
    void SetLeading(double leading);

    // The paragraph style name that stands for no style.
    static ZTWString GetNoStyleName();

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    int16_t GetId() const { return m_id; }
    void SetId(int16_t id) { m_id = id; }
    const ZTWString &GetBaseStyleName() const { return m_baseName; }
    void SetBaseStyleName(const ZTWString &name) { m_baseName = name; }
    int16_t GetBaseStyleId() const { return m_baseId; }
    void SetBaseStyleId(int16_t id) { m_baseId = id; }
    const ZTWString &GetNextStyleName() const { return m_nextName; }
    void SetNextStyleName(const ZTWString &name) { m_nextName = name; }
    int16_t GetNextStyleId() const { return m_nextId; }
    void SetNextStyleId(int16_t id) { m_nextId = id; }
    const ZTWString &GetCharStyleName() const { return m_charStyleName; }
    void SetCharStyleName(const ZTWString &name) { m_charStyleName = name; }
    int16_t GetCharStyleId() const { return m_charStyleId; }
    void SetCharStyleId(int16_t id) { m_charStyleId = id; }
    uint16_t GetKey() const { return m_key; }
    void SetKey(uint16_t key) { m_key = key; }
    uint16_t GetModifiers() const { return m_modifiers; }
    void SetModifiers(uint16_t modifiers) { m_modifiers = modifiers; }
    uint16_t GetParagraphFlag() const { return m_paraFlag; }
    void SetParagraphFlag(uint16_t flag) { m_paraFlag = flag; }

    // Attribute ids the style itself looks at.
    static constexpr int32_t kCharSize = 3;
    static constexpr int32_t kCharHorizontalScale = 4;
    static constexpr int32_t kCharTracking = 9;
    static constexpr int32_t kParaLeading = 29;
    static constexpr int32_t kParaTabs = 54;

private:
    enum : uint16_t {
        kTagName = 301,
        kTagId = 302,
        kTagBaseName = 303,
        kTagBaseId = 304,
        kTagNextName = 305,
        kTagNextId = 306,
        kTagCharKind = 307,
        kTagCharAttr = 308,
        kTagParaKind = 309,
        kTagParaAttr = 310,
        kTagParaFlag = 311,
        kTagCharStyleName = 312,
        kTagCharStyleId = 313,
        kTagKey = 314,
        kTagModifiers = 315,
    };

    ZTWString m_name;
    int16_t m_id = 0;
    ZTWString m_baseName;
    int16_t m_baseId = -1;
    ZTWString m_nextName;
    int16_t m_nextId = -1;
    ZTWString m_charStyleName;
    int16_t m_charStyleId = -1;
    uint16_t m_key = 0;
    uint16_t m_modifiers = 0;
    IxAttributeArr m_charAttrs;
    IxAttributeArr m_paraAttrs;
    uint16_t m_paraFlag = 0;
};
