// One component of a document exported for translation: its keys, two names and its texts as
// pairs of frame name and frame text. The offline-component slug keeps a list of them.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class TranslateComponent : public ZTObject {
public:
    static constexpr int32_t kClassId = 9056;

    explicit TranslateComponent(int32_t komkey = 0, int32_t kavkey = 0, int16_t komkind = 0, int32_t relkey = 0,
                                const ZTWString &name = ZTWString(), const ZTWString &title = ZTWString());
    TranslateComponent(const TranslateComponent &other);
    TranslateComponent &operator=(const TranslateComponent &) = delete;
    ~TranslateComponent() override;

    // Appends one pair; when the text cannot be appended the name is taken out again, so that
    // the two lists stay of equal length. 0 or the failing append's error.
    [[nodiscard]] int32_t AddPair(const ZTWString &frameName, const ZTWString &frameText);

    // All four keys, both names and both lists in order.
    bool operator==(const TranslateComponent &other) const;
    bool operator!=(const TranslateComponent &other) const { return !(*this == other); }

    int32_t GetClassId() const override { return kClassId; }
    bool IsEqual(const ZTObject &other) const override;
    ZTObject *Clone() const override;
    int32_t HashValue() const override { return komkey; }

    int32_t komkey;
    int32_t kavkey;
    int16_t komkind;
    // The komkey of the component slug on the component's first page item when its komtype is
    // 4, else 0.
    int32_t relkey;
    ZTWString name;
    ZTWString title;
    ZTWStrArr frameNames;
    ZTWStrArr frameTexts;
};
