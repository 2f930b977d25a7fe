// One colour definition of the XPress-style model: its model, names, value and flag, the
// colours it is made of, its trapping against other colours and two attribute storages with
// further settings. A read that fails keeps what it read before the failure: the colour-data
// producers use such a half-read definition.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/styles/XpColorSourceColorArr.h"
#include "interchange/xp/styles/XpColorTrappingArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class XpColorData : public ZTStruct {
public:
    XpColorData();
    XpColorData(const XpColorData &other);
    ~XpColorData() override;
    XpColorData &operator=(const XpColorData &) = delete;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    XpColorData &Assign(const XpColorData &other);
    // Model, names, value, flag, fourth text, storages, then the source colours and the
    // trapping (counts, then item by item); negative, 0, positive.
    int32_t Compare(const XpColorData &other) const;
    bool Equals(const XpColorData &other) const { return Compare(other) == 0; }

    // The index of the first trapping entry of the colour id and its value; -1 without one.
    int32_t FindTrapping(int16_t colorId, double &value) const;
    // The value -1.0 removes the entry of the id; any other value replaces or appends it.
    // 0 or the array's error.
    [[nodiscard]] int32_t SetTrapping(int16_t colorId, double value);
    // Appends a source colour; 0 or the array's error.
    [[nodiscard]] int32_t AddSourceColor(int16_t colorId, double value);

    int16_t GetModel() const { return m_model; }
    void SetModel(int16_t model) { m_model = model; }
    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    const ZTWString &GetSecondName() const { return m_secondName; }
    void SetSecondName(const ZTWString &name) { m_secondName = name; }
    const ZTWString &GetThirdName() const { return m_thirdName; }
    void SetThirdName(const ZTWString &name) { m_thirdName = name; }
    int32_t GetValue() const { return m_value; }
    void SetValue(int32_t value) { m_value = value; }
    uint8_t GetFlag() const { return m_flag; }
    void SetFlag(uint8_t flag) { m_flag = flag; }
    const ZTWString &GetFourthText() const { return m_fourthText; }
    void SetFourthText(const ZTWString &text) { m_fourthText = text; }
    const XpColorSourceColorArr &GetSourceColors() const { return m_sources; }
    const XpColorTrappingArr &GetTrapping() const { return m_trapping; }
    // Attributes 101 to 107 / 201 to 211.
    XpAttributeStorage &GetFirstStorage() { return m_firstStorage; }
    const XpAttributeStorage &GetFirstStorage() const { return m_firstStorage; }
    XpAttributeStorage &GetSecondStorage() { return m_secondStorage; }
    const XpAttributeStorage &GetSecondStorage() const { return m_secondStorage; }

    static constexpr int16_t kDefaultModel = -4;

private:
    enum : uint16_t {
        kTagModel = 301,
        kTagName = 302,
        kTagSecondName = 303,
        kTagThirdName = 304,
        kTagValue = 305,
        kTagFourthText = 306,
        kTagFlag = 307,
        kTagSourceId = 308,
        kTagSourceValue = 309,
        kTagTrappingId = 310,
        kTagTrappingValue = 311,
        kTagFirstStorage = 312,
        kTagSecondStorage = 313,
    };

    int16_t m_model = kDefaultModel;
    ZTWString m_name;
    ZTWString m_secondName;
    ZTWString m_thirdName;
    int32_t m_value = 0;
    uint8_t m_flag = 0;
    ZTWString m_fourthText;
    XpColorSourceColorArr m_sources;
    XpColorTrappingArr m_trapping;
    XpAttributeStorage m_firstStorage;
    XpAttributeStorage m_secondStorage;
};
