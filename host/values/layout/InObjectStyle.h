// An object style: its name, based-on style and shortcut, the attribute categories it defines
// and the settings of each. A layout object keeps the object styles its page items use; the
// host side finds or makes a style again by its name, so the UIDs stay out of checksums and
// comparisons.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/InXPGraphicAttribute.h"
#include "host/values/layout/InAnchoredObjectData.h"
#include "host/values/layout/InStandOff.h"
#include "host/values/layout/InTextFrame.h"
#include "host/values/scheme/InObjectStylesStoryOptions.h"
#include "host/values/scheme/InStandOffContourWrapSettings.h"
#include "host/values/text/InTextStyle.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InObjectStyle : public ZTStruct {
public:
    InObjectStyle();
    InObjectStyle(const InObjectStyle &other);
    ~InObjectStyle() override;
    InObjectStyle &operator=(const InObjectStyle &other);

    int32_t Clear() override;
    // A style without a name is empty, whatever else it holds.
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Neither the UIDs nor the shortcut character; of the paragraph styles only the names; the
    // categories as a set.
    bool operator==(const InObjectStyle &other) const;
    bool operator!=(const InObjectStyle &other) const { return !(*this == other); }

    // The attribute categories (host ids) the style defines.
    int32_t GetCategoryCount() const { return m_categories.GetCount(); }
    // 0 for an index outside the list.
    int32_t GetCategoryAt(int32_t i) const { return m_categories.GetAt(i); }
    [[nodiscard]] int32_t AddCategory(int32_t id) { return m_categories.Add(id); }
    bool HasCategory(int32_t id) const { return m_categories.Find(id) >= 0; }
    const ZTKeyArr &GetCategories() const { return m_categories; }

    // The name as the host lists it, escaped.
    ZTWString name;
    int32_t styleUID = 0;
    ZTWString basedOnName;
    int32_t basedOnUID = 0;
    int16_t shortcutKeyCode = 0;
    uint8_t shortcutChar = 0;
    int16_t shortcutModifiers = 0;
    InGraphicAttribute graphicAttributes;
    InXPGraphicAttribute transparencyAttributes;
    InTextFrame textFrame;
    InAnchoredObjectData anchoredObject;
    InStandOff standOff;
    InStandOffContourWrapSettings contourWrap;
    InObjectStylesStoryOptions storyOptions;
    // A further attribute list the host reports for the style.
    InGraphicAttribute extraAttributes;
    InTextStyle paragraphStyle;
    // The host's code for how the paragraph style is applied.
    int16_t paragraphStyleOption = 0;

private:
    ZTKeyArr m_categories;
};
