// Builds the content of one story thread (and a story's frame list) from the calls of the story
// driver. Text comes in pieces; every change of the formatting between two pieces starts a new
// run of that kind at the next piece. Marks, hidden data, style definitions and inline objects
// are kept as the model keeps them.
#pragma once

#include "interchange/xp/story/XpTextRunAttributeArr.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"
#include "ix/objects/IxTextRunMarkArr.h"

#include <cstdint>

class IxAttribute;
class IxLayObjXpImpl;
class IxTabObjXpImpl;
class XpStory;
class XpStoryThread;
class XpTextRunAttribute;
class XpTextStyle;
class ZTBuffer;

class XpStoryWriteDriver : public IXpStoryDriver {
public:
    XpStoryWriteDriver() = default;
    ~XpStoryWriteDriver() override;
    XpStoryWriteDriver(const XpStoryWriteDriver &) = delete;
    XpStoryWriteDriver &operator=(const XpStoryWriteDriver &) = delete;

    // The story's thread receives the content and the story its frames; null clears both.
    void SetStory(XpStory *story);
    // The thread alone; frames are then not written.
    void SetThread(XpStoryThread *thread);

#include "interchange/ztxp/drivers/XpStoryAttrOverrides.inc"

    // Appends the attribute (owned from here on; null: 0x70019) to the open style definition or
    // the template of its kind.
    int32_t AddCharAttribute(IxAttribute *attribute);
    int32_t AddParaAttribute(IxAttribute *attribute);
    // Removes the first attribute of the id from the template of its kind.
    int32_t EndCharAttribute(int32_t id);
    int32_t EndParaAttribute(int32_t id);

    // The attributes the Begin operations make; null when memory runs out.
    static IxAttribute *NewByte(int32_t id, uint8_t value);
    static IxAttribute *NewShort(int32_t id, int16_t value);
    static IxAttribute *NewLong(int32_t id, int32_t value);
    static IxAttribute *NewDouble(int32_t id, double value);
    static IxAttribute *NewName(int32_t id, const ZTWString &name);
    static IxAttribute *NewIdName(int32_t id, const ZTWString &name, int32_t number);
    static IxAttribute *NewTabs(int32_t id, const XpTabSpec &tabs);

private:
    enum Template { kParaStyle, kCharStyle, kParaAttr, kCharAttr, kTemplates };

    int32_t Position() const;
    // AddCharAttribute (which kCharAttr) or AddParaAttribute (kParaAttr).
    int32_t AddAttribute(Template which, IxAttribute *attribute);
    int32_t AddToTemplate(Template which, IxAttribute *attribute);
    int32_t EndInTemplate(Template which, int32_t id);
    // Sets the name of the style id (55 or 20) in its template.
    int32_t SetStyleName(Template which, int32_t id, const ZTWString &name);
    int32_t BeginStyleDef(XpTextStyle *style);
    int32_t EndStyleDef(bool para);
    int32_t EndMarks(int32_t type, const ZTBuffer *data);
    int32_t AddInline(int16_t kind, class IIxInlineObj *object);
    // An object filled through a builder joins the story unless it is empty or no thread is open
    // (then it is dropped); 0 whatever happens, since the release of a builder does not fail.
    int32_t AddFilledInline(int16_t kind, class IIxInlineObj *object);
    XpTextRunAttributeArr &ListOf(Template which);

    XpStory *m_story = nullptr;
    XpStoryThread *m_thread = nullptr;
    IXpTabObjDriver *m_tabObjBuilder = nullptr;
    IXpLayObjDriver *m_layObjBuilder = nullptr;
    XpTextRunAttribute *m_templates[kTemplates] = {};
    bool m_changed[kTemplates] = {};
    IxTextRunMarkArr m_openMarks;
    XpTextRunAttributeArr m_openHidden;
    XpTextStyle *m_openStyle = nullptr;
    bool m_openStyleIsPara = false;
    IxTabObjXpImpl *m_openTable = nullptr;
    IxLayObjXpImpl *m_openLayObj = nullptr;
};
