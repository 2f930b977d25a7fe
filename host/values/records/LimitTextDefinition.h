// The text limits of a component template: which paragraph styles a texter may use, which
// character styles each of them allows, which character styles are allowed everywhere, and
// whether texters may lay out components made from the template.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/records/LimitTextParaStyleArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class LimitTextDefinition : public ZTStruct {
public:
    LimitTextDefinition();
    LimitTextDefinition(const LimitTextDefinition &other);
    ~LimitTextDefinition() override;
    // Flag and both lists.
    LimitTextDefinition &operator=(const LimitTextDefinition &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    // Members in any order; entries are appended in the order they come; unknown ids are
    // skipped.
    int32_t ReadValues(ZTTagReader &reader) override;
    // The flag, then every paragraph style, then every global character style.
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Same flag, same list lengths, equal entries in order.
    bool operator==(const LimitTextDefinition &other) const;
    bool operator!=(const LimitTextDefinition &other) const { return !(*this == other); }

    // Index of the first entry of exactly that name, -1 when none.
    int32_t FindParaStyle(const ZTWString &name) const;
    // Appends an entry with the name and a copy of the list when no entry has the name; an
    // existing name is left alone. 0 or the array's error.
    [[nodiscard]] int32_t AddParaStyle(const ZTWString &name, const ZTWStrArr *charStyles = nullptr);
    void RemoveParaStyle(const ZTWString &name);
    // Empties names, then appends every entry's name in order.
    void GetParaStyleNames(ZTWStrArr &names) const;
    // Empty when there is no entry.
    ZTWString GetFirstParaStyleName() const;
    // The list of the paragraph style's entry, or the global list without a paragraph style;
    // empty when the paragraph style has no entry. 0 or the copy's error.
    [[nodiscard]] int32_t GetCharStyles(ZTWStrArr &out, const ZTWString *paraStyle = nullptr) const;
    // Replaces the list of the paragraph style's entry, or the global list without one; no
    // change when the paragraph style has no entry. 0 or the copy's error.
    [[nodiscard]] int32_t SetCharStyles(const ZTWStrArr &charStyles, const ZTWString *paraStyle = nullptr);
    // 0 when the paragraph style has no entry; 1 without a character style; else 1 when the
    // entry's list or the global list holds the character style.
    int32_t IsAllowed(const ZTWString &paraStyle, const ZTWString *charStyle = nullptr) const;

    LimitTextParaStyleArr paraStyles;
    ZTWStrArr globalCharStyles;
    int32_t textersMayLayout = 0;

private:
    // Member ids in the stream.
    enum : uint16_t { kParaStyle = 1, kGlobalCharStyle = 2, kTextersMayLayout = 3 };
};
