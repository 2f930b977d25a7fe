// The data-model side of one component (table kom): the row as changed and as last loaded, its
// change state, and the objects hanging on it: stacking orders per catalogue variant, layout
// blob and thumbnail, image uses, article assignments and assignments to other components.
// The component manager creates and owns it; the kom row itself is written by the saving
// managers, the blob and thumbnail at once through their managers.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKey64Arr.h"
#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class ComponentElementIndex;
class Element;
class ZTBinary;
class ZTBitMapRef;
class ZTBlob;
class ZTKeyArr;
class proKeyObj;

class LComponent : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4509;

    // context: the object model the manager works with (its stores and, through it, every
    // manager); not owned.
    LComponent(ZTUnknown *context, const komData &row);
    // The context of the other; the rest as Assign gives it.
    LComponent(const LComponent &other);
    LComponent &operator=(const LComponent &) = delete;
    ~LComponent() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key.komkeyi; }
    ZTObject *Clone() const override { return new LComponent(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    // Key, both rows, the state and the extra and transient values; the value cache starts
    // empty, the kept state and the predecessor texts stay as they are.
    void Assign(const LComponent &other);
    // The index of the manager's table this component is in, null when in none.
    const ComponentElementIndex *GetElementIndex() const { return m_elementIndex; }

    const komKeyObj &GetKey() const { return m_key; }
    const komData &GetData() const { return m_data; }
    const komData &GetSavedData() const { return m_saved; }
    int32_t GetState() const { return m_state.GetState(); }
    // For the managers that create, save and delete components.
    ZTState &State() { return m_state; }
    ZTUnknown *GetContext() const { return m_context; }

    // A row just loaded (loaded set) becomes both rows and the state 1; otherwise a different
    // row marks the component modified.
    [[nodiscard]] int32_t SetData(const komData &row, int32_t loaded);
    // Marks deleted (state 4 from any state) or brings back the state the deletion found.
    void SetDeleted(int32_t flag);

    ZTWString GetName() const { return m_data.kombezc; }
    void SetName(const ZTWString &name);
    // komirfs to 0 or 1; a change marks the component changed.
    void SetImageResizeFlag(int32_t on);
    kavKeyObj GetVariantKey() const { return kavKeyObj(m_data.komkavkeyi); }
    bool IsVariantIndependent() const { return m_data.komkavkeyi == 0; }
    void SetElementKey(int32_t key);
    void SetRasterCategory(int32_t key);
    // Places the component in a document or, with key 0, takes a placed one out of it, its
    // placement state becoming removedState (2 for -1).
    [[nodiscard]] int32_t SetDocument(int32_t documentKey, int16_t removedState);
    int16_t GetPlacementState() const { return m_data.komplas; }
    // Index 0 to 3: komlf1i to komlf4i.
    int32_t GetLink(int32_t index) const;
    void SetLink(int32_t index, int32_t value);
    // Index 0 komtf1c, 1 komtf2c.
    ZTWString GetText(int32_t index) const;
    void SetText(int32_t index, const ZTWString &text);
    bool IsKindOneUnlinked() const { return m_data.komtyps == 1 && m_data.komlf1i == 0; }
    void SetKindOneUnlinked(int32_t flag);
    bool HasKindOneLink2() const { return m_data.komtyps == 1 && m_data.komlf2i != 0; }
    void SetKindOneLink2(int32_t value);
    // Components of type 3 keep an image key in their first link.
    int32_t GetImageKey() const { return m_data.komtyps == 3 ? GetLink(0) : 0; }
    void SetImageKey(int32_t key);
    // Points; the page is komsnrs.
    void GetPosition(double &x, double &y, int16_t &page) const;
    [[nodiscard]] int32_t SetPosition(double x, double y, int16_t page, int32_t *changed = nullptr);
    void GetSize(double &width, double &height) const;
    [[nodiscard]] int32_t SetSize(double width, double height, int32_t *changed = nullptr);
    void SetNumber(int16_t value);
    void SetChecksum(int32_t value);
    [[nodiscard]] int32_t SetKcki(int32_t value);
    int16_t GetIfls() const { return m_data.komifls; }
    int32_t GetSpesBit0() const { return m_data.komspes & 1; }
    int32_t GetSpesBit1() const { return m_data.komspes & 2; }
    int32_t GetSpesBit2() const { return m_data.komspes & 4; }
    bool IsPflsClear() const { return m_data.kompfls == 0; }
    void SetPflsClear(int32_t flag);
    bool IsBflsSet() const { return m_data.kombfls != 0; }
    bool IsIrfsSet() const { return m_data.komirfs != 0; }
    void SetIrfs(int32_t flag);
    int32_t GetFlagBits0To1() const { return m_data.komflgi & 3; }
    bool IsFlagBit2Clear() const { return (m_data.komflgi & 4) == 0; }
    // A true flag clears the bit.
    void SetFlagBit2Clear(int32_t flag);
    bool GetFlagBit3() const { return (m_data.komflgi & 8) != 0; }
    void SetFlagBit3(int32_t flag);
    void SetFlagBit5(int32_t flag);
    bool GetFlagBit6() const { return (m_data.komflgi & 64) != 0; }
    void SetFlagBit6(int32_t flag);

    // Texts of the component's predecessors as the component list shows them.
    [[nodiscard]] int32_t SetPredecessorInfo(int32_t key, const ZTWString &text, const ZTWString &keyText,
                                             const ZTWString &secondText);
    ZTWString GetPredecessorText() const { return m_predecessorText; }
    ZTWString GetPredecessorText2() const { return m_predecessorText2; }
    // "-" for a key without text.
    ZTWString GetPredecessorTextFor(int32_t key) const;

    void SetExtraData(int32_t value, void *pointer) {
        m_extraValue = value;
        m_extraPointer = pointer;
    }
    int32_t GetTransientValue() const { return m_transientValue; }
    void SetTransientValue(int32_t value) { m_transientValue = value; }
    // The component update of documents lays the placed copies out again even when their version
    // matches, until a placement clears it.
    void SetForceUpdate(int32_t flag) { m_transientValue = flag; }

    // Set when a document is opened and the original this component was copied from has
    // changed since (its check number differs): flag and the original's catalogue variant.
    void SetOriginalChanged(int32_t flag, int32_t originalVariant) {
        m_originalChanged = flag;
        m_originalVariant = originalVariant;
    }
    int32_t IsOriginalChanged() const { return m_originalChanged; }
    int32_t GetOriginalVariant() const { return m_originalVariant; }

    // A small cache of values worked out for one owner at a time: -1 when the owner is not
    // the cache's or the key is not held.
    int32_t LookupCachedValue(const void *owner, int64_t key) const;
    // Another owner empties the cache first.
    [[nodiscard]] int32_t StoreCachedValue(const void *owner, int64_t key, int32_t value);

    // Decimal places per placeholder field of the table this component holds, for one cache
    // key (the catalogue variant of the request) at a time: places 0 or more, -2 for a field
    // that is not numeric there, -1 when unknown or asked under another key. Storing under
    // another key starts the map afresh.
    int32_t GetTableDecimals(int32_t cacheKey, int64_t fieldId) const;
    void SetTableDecimals(int32_t cacheKey, int64_t fieldId, int32_t places);

    // The element the component shows, in a catalogue variant; borrowed, or null.
    Element *GetElement(int32_t variantKey) const;
    // The stacking order in a variant, with the fallbacks to the own variant, the own order
    // and the element's lower variants.
    int32_t GetOrder(int32_t variantKey) const;
    [[nodiscard]] int32_t SetOrder(int32_t variantKey, int32_t order);
    // Stops at the first failure.
    [[nodiscard]] int32_t SetOrderForVariants(const ZTKeyArr &variantKeys, int32_t order);

    [[nodiscard]] int32_t LoadLayoutBlob(ZTBlob &blob);
    // The stored layouts of the components into the editing cache, as few queries as it takes,
    // so that each LoadLayoutBlob after finds its own there.
    [[nodiscard]] static int32_t LoadLayoutBlobs(ZTUnknown *context, const std::vector<komKeyObj> &keys);
    [[nodiscard]] int32_t LoadLayoutBinary(ZTBinary &blob);
    // Skipped (0) when onlyIfChanged is set and the checksum is the stored one.
    [[nodiscard]] int32_t WriteLayoutBlob(const ZTBinary &blob, int32_t checksum, int32_t onlyIfChanged);
    [[nodiscard]] int32_t LoadThumbnail(ZTBitMapRef &bitmap);
    [[nodiscard]] int32_t LoadThumbnailWithBlob(ZTBitMapRef &bitmap, ZTBinary &blob);
    [[nodiscard]] int32_t WriteThumbnail(const ZTBitMapRef &bitmap);
    [[nodiscard]] int32_t WriteLayoutAndThumbnail(const ZTBinary &blob, const ZTBitMapRef &bitmap, int32_t unused,
                                                  int32_t checksum, int32_t onlyIfChanged);
    // The page items the thumbnail this session stored last was drawn from, by the checksum of
    // their layout object as read back from the document; a thumbnail written after it forgets it.
    void SetThumbnailSource(int32_t checksum) { m_thumbnailSource = checksum; }
    bool ThumbnailShows(int32_t checksum) const { return checksum != 0 && checksum == m_thumbnailSource; }

    // Images used by the component in its own variant.
    [[nodiscard]] int32_t GetImageKeys(ZTKeyArr &images) const;
    [[nodiscard]] int32_t SetImageKeys(const ZTKeyArr &images);
    // Articles assigned to the component, in their order.
    [[nodiscard]] int32_t GetArticleKeys(ZTKeyArr &articles) const;
    [[nodiscard]] int32_t SetArticleKeys(const ZTKeyArr &articles);
    // Assignments (type 180) of this component to others.
    [[nodiscard]] int32_t SetComponentAssignment(const komKeyObj &target, const ZTWString &text);
    [[nodiscard]] int32_t RemoveComponentAssignments(const ZTKeyArr &keep, const proKeyObj &element);

private:
    friend class ComponentElementIndex;
    // Tells the index the element key the component had before a write.
    void ElementKeyWritten(int32_t before);
    // Stores a new value and marks the component modified.
    template <class T> void Put(T &column, T value) {
        if (column != value) {
            column = value;
            m_state.Change(2);
        }
    }
    void PutFlag(int32_t mask, bool on);
    // 0 for a new component, whose rows cannot exist yet.
    int32_t MayExist() const { return m_state.GetState() == 3 ? 0 : 1; }
    // A new dependent object goes into a store with the given references and is marked new.
    [[nodiscard]] int32_t AddNew(int32_t storeId, const ZTObject &key, ZTUnknown *object, ZTState *state,
                                 int32_t references);

    ZTUnknown *m_context; // not owned
    komKeyObj m_key;
    komData m_data;
    komData m_saved;
    ZTState m_state;
    ZTState m_kept;
    ZTWString m_predecessorText;
    LBArray2 m_predecessorTexts;
    ZTWString m_predecessorText2;
    int32_t m_extraValue = 0;
    void *m_extraPointer = nullptr; // not owned
    int32_t m_transientValue = 0;
    int32_t m_thumbnailSource = 0;
    int32_t m_originalChanged = 0;
    int32_t m_originalVariant = 0;
    const void *m_cacheOwner = nullptr; // not owned
    ZTKey64Arr m_cacheKeys;
    ZTKey64Arr m_cacheValues;
    int32_t m_decimalsKey = 0;
    std::map<int64_t, int32_t> m_tableDecimals;
    ComponentElementIndex *m_elementIndex = nullptr; // not owned; never copied
};
