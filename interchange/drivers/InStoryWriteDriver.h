// Builds the interchange value of a host story (InStoryThread) from a story stream. Attributes
// in force are kept in templates that become runs at the next text; marks are kept open in runs
// of their own until they end; inline tables and layout objects are filled by nested writers and
// anchored at the end of the story when they are released.
#pragma once

#include "interchange/drivers/IInStoryDriverOverrides.h"
#include "ix/objects/IxTextRunMarkArr.h"

#include <cstdint>

class IIxInlineObj;
class IxAttribute;
class IxLayObjInImpl;
class IxTabObjInImpl;
class InLayObjWriteDriver;
class InStory;
class InStoryThread;
class InTableWriteDriver;
class InTextRunStyle;

class InStoryWriteDriver : public IInStoryDriver {
public:
    InStoryWriteDriver();
    InStoryWriteDriver(const InStoryWriteDriver &) = delete;
    InStoryWriteDriver &operator=(const InStoryWriteDriver &) = delete;
    ~InStoryWriteDriver() override;

    // The thread becomes the target; no story.
    void AttachStoryThread(InStoryThread *thread);
    // The story and its thread become the target; null clears both.
    void AttachStory(InStory *story);

    IN_STORY_DRIVER_OVERRIDES

private:
    enum : int32_t { kCharLevel = 0, kParaLevel = 1 };

    int32_t End() const;
    // The attribute template of the level, made at the end when there is none.
    int32_t PrepareTemplate(int32_t level, InTextRunStyle *&run);
    int32_t AddAttr(int32_t level, IxAttribute *attribute);
    int32_t SetShortAttr(int32_t level, int32_t id, int16_t value);
    int32_t SetLongAttr(int32_t level, int32_t id, int32_t value);
    int32_t SetDoubleAttr(int32_t level, int32_t id, double value);
    int32_t SetIdNameAttr(int32_t level, int32_t id, int32_t number, const ZTWString &name);
    int32_t SetFontAttr(int32_t level, int32_t id, const ZTWString &face, int32_t flag);
    int32_t SetTintAttr(int32_t level, int32_t id, const ZTWString &name, double tint);
    int32_t SetColorAttr(int32_t level, int32_t id, const ZTWString &name, const InColorData &color);
    int32_t SetGradientAttr(int32_t level, int32_t id, const ZTWString &name, const InGradientData &gradient);
    int32_t SetTabsAttr(int32_t level, int32_t id, const InTabStopArr &tabs);
    int32_t ClearAttr(int32_t level, int32_t id);
    int32_t SetStyle(bool para, const ZTWString &name);
    // The mark's bytes read back through its type; 0x70035 when the stored type differs.
    static int32_t CopyMark(const IxStorageData &mark, IxStorageData &copy);
    int32_t CloseMark(int32_t key, const ZTBuffer *data);
    int32_t Anchor(int16_t kind, IIxInlineObj *object);

    InTableWriteDriver *m_tableWriter = nullptr;
    InLayObjWriteDriver *m_layObjWriter = nullptr;
    InStory *m_story = nullptr;
    InStoryThread *m_thread = nullptr;
    InTextRunStyle *m_paraStyle = nullptr;
    InTextRunStyle *m_paraAttrs = nullptr;
    InTextRunStyle *m_charStyle = nullptr;
    InTextRunStyle *m_charAttrs = nullptr;
    IxTextRunMarkArr m_openMarks;
    IxTabObjInImpl *m_pendingTable = nullptr;
    IxLayObjInImpl *m_pendingLayObj = nullptr;
    int32_t m_paraStylePending = 0;
    int32_t m_paraAttrsPending = 0;
    int32_t m_charStylePending = 0;
    int32_t m_charAttrsPending = 0;
};
