// The XPress-style implementation behind a layout-object handle: boxes (groups at any depth,
// table boxes), the stories that run through them and the colours they use. Boxes, members
// and cells are found by ref and by name; content is copied between objects of the same
// structure only when the whole structure pairs up.
#pragma once

#include "interchange/xp/boxes/XpBoxArr.h"
#include "interchange/xp/objects/IxLayObjXpStruct.h"
#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/xp/styles/XpColorDataArr.h"
#include "ix/objects/IIxLayObj.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class XpBox;
class XpBoxNameInfoArr;

class IxLayObjXpImpl : public IIxLayObj {
public:
    IxLayObjXpImpl();
    // A copy made with Assign.
    IxLayObjXpImpl(const IxLayObjXpImpl &other);
    IxLayObjXpImpl &operator=(const IxLayObjXpImpl &) = delete;
    ~IxLayObjXpImpl() override;

    static IxLayObjXpImpl *New();

    // Deep copies of boxes, stories and colours; 0x70019 (the rest left out) when one fails.
    int32_t Assign(const IxLayObjXpImpl &other);
    bool IsEqual(const IxLayObjXpImpl &other) const;
    bool IsDifferent(const IxLayObjXpImpl &other) const { return !IsEqual(other); }

    int32_t Clear() override;
    bool IsEmpty() const override;
    ZTStruct *GetData() override { return &m_value; }
    int32_t GetLibType() const override { return IxHostKind::XPress; }

    // Slot 5: the content copy; all pairs are checked before anything is copied.
    int32_t CopyStoriesFrom(const IxLayObj &other, int32_t flags) override;
    void GetBounds(ZTRealRect &bounds, int32_t *pageIndex) override;
    ZTRealPoint &GetOrigin(ZTRealPoint &origin, int32_t *pageIndex) override;
    void SetSize(double width, double height) override;
    int32_t GetStoryCount() override { return m_stories.GetCount(); }
    int32_t CountSluggedItems() override;
    int32_t CountTableFrames() override { return CountPageItems(4); }
    int32_t CollectSlugIds(ZTKeyArr &ids) override;
    int32_t IsTableStory(int32_t storyIndex) override;
    // Story and box handles of another kind are passed over: nothing is copied (0).
    int32_t GetStory(int32_t storyIndex, IxStory &story) override;
    // The thread only; the story's frames stay.
    int32_t SetStory(int32_t storyIndex, const IxStory &story) override;
    int32_t GetStoryFrames(int32_t storyIndex, IxUIDRefList &frames) override;
    int32_t SetSlugOnStoryFrames(int32_t storyIndex, IxStorageData &data) override;
    int32_t GetTableOfFrame(int32_t frameIndex, IxTabObj &table) override;
    int32_t SetTableOfFrame(int32_t frameIndex, const IxTabObj &table) override;
    int32_t AddFrame(const IxBox &box, const IxStory &story) override;
    int32_t AddBox(const IxBox &box) override;
    int32_t AddTableFrame(const IxTabObj &table) override;
    int32_t CountPageItems(int32_t itemKind) override;
    int32_t GetPageItem(const IxUIDRef &item, IxBox &box) override;
    int32_t GetPageItemAt(int32_t index, IxBox &box) override;
    // The item keeps its ref; a text box that becomes another kind leaves its stories.
    int32_t SetPageItem(const IxUIDRef &item, const IxBox &box) override;
    int32_t SetPageItemAt(int32_t index, const IxBox &box) override;
    int32_t GetPageItemRefs(IxUIDRefList &items, int32_t itemKind) override;
    int32_t GetSlug(const IxUIDRef &item, IxStorageData &data) override;
    int32_t SetSlugOnAll(IxStorageData &data) override;
    int32_t SetSlug(const IxUIDRef &item, IxStorageData &data) override;
    ZTWString GetName(const IxUIDRef &item) override;
    int32_t SetName(const IxUIDRef &item, const ZTWString &name) override;
    // Slot 34: whether the content copy would find every pair: 1 or 0, or the error of a step.
    int32_t TakeContentFrom(const IxLayObj &other, int32_t a, int32_t b) override;

    // The content copy on the model, with the match check first.
    int32_t CopyContentFrom(const IxLayObjXpImpl &source, int32_t flags);
    int32_t CheckContentMatch(const IxLayObjXpImpl &source, int32_t flags, int32_t &match);

    // The table box of the index as a table object (cell stories cut to its cells).
    int32_t GetTable(int32_t index, class IxTabObjXpImpl &table);
    int32_t SetTable(int32_t index, const class IxTabObjXpImpl &table);
    int32_t AddTable(const class IxTabObjXpImpl &table);

    XpBox *FindBox(const IxUIDRef &ref) const;
    XpBox *FindOwnerBox(const IxUIDRef &ref) const;
    [[nodiscard]] int32_t GetAllRefs(IxUIDRefList &refs) const;
    [[nodiscard]] int32_t CollectStoryBoxRefs(const IxUIDRefList &wanted, IxUIDRefList &refs) const;
    // The smallest id from 1 on that no box, member or cell holds.
    IxUIDRef NewBoxRef() const;
    // The same over boxes and members only.
    IxUIDRef NewRef() const;

    [[nodiscard]] int32_t GetStoryNames(XpBoxNameInfoArr &names) const;
    [[nodiscard]] int32_t GetBoxNames(XpBoxNameInfoArr &names, int32_t kind) const;
    int32_t FindStoryByName(const ZTWString &name) const;
    IxUIDRef FindBoxByName(const ZTWString &name, int32_t kind) const;

    XpBoxArr &GetBoxes() { return m_boxes; }
    const XpBoxArr &GetBoxes() const { return m_boxes; }
    XpStoryArr &GetStories() { return m_stories; }
    const XpStoryArr &GetStories() const { return m_stories; }
    XpColorDataArr &GetColors() { return m_colors; }
    const XpColorDataArr &GetColors() const { return m_colors; }

private:
    // Runs the checks; with copy set also copies (only called after a match). detail gets the
    // detail text of the first mismatch (empty when it has none).
    int32_t Pair(const IxLayObjXpImpl &source, int32_t flags, bool copy, int32_t &match, ZTWString &detail);
    int32_t PairBoxes(const IxLayObjXpImpl &source, int32_t flags, bool copy, int32_t kind, int32_t &match,
                      ZTWString &detail);
    int32_t RefsOfKind(IxUIDRefList &refs, int32_t kind) const;
    XpBox *TableBoxAt(int32_t index) const;
    void DropStoryRefs(const IxUIDRefList &refs);
    int32_t AppendStoriesOf(const class IxTabObjXpImpl &table, const IxUIDRefList &oldRefs,
                            const IxUIDRefList &newRefs);

    IxLayObjXpStruct m_value;
    XpBoxArr m_boxes;
    XpStoryArr m_stories;
    XpColorDataArr m_colors;
};

IxImplFamily<IIxLayObj> IxLayObjXpImplFamily();
IxInlineObjFactory::Routines IxLayObjXpImplInlineRoutines();
