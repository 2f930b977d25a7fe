/*
 * Holds one component row with its edit state and reaches the data that hangs on it: layout blob,
 * thumbnail, order per variant, image uses, articles and links to other components. Setters change
 * m_data and the state; SetData with its loaded flag is the way back to the loaded state 1, with
 * m_saved as the reference row. Related objects live in stores found through m_context: missing
 * ones are added with AddNew, and unwanted ones are marked deleted instead of being taken out.
 * Code that writes komprokeyi must report the old key to ElementKeyWritten, or the element index
 * keeps the component in the wrong place.
 */
#include "managers/objects/LComponent.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagStream.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/gkoData.h"
#include "datamodel/kazData.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "datamodel/thnData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/CompArtAssignmentSelector.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/ComponentElementIndex.h"
#include "managers/objects/LImageUseSelector.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/CompArtAssignment.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/StoredBlob.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/sql/VeskNGErrors.h"

namespace {

constexpr int32_t kImageUseStore = 4701;
constexpr int32_t kArticleAssignmentStore = 4709;
constexpr int32_t kComponentAssignmentStore = 4712;
// Part of the key: layout blobs and thumbnails are stored under the component key, a type and the
// variant key, so every variant has its own.
constexpr int16_t kLayoutBlobType = 2;
constexpr int16_t kThumbnailType = 5;
constexpr int16_t kComponentLinkType = 180;

} // namespace

// Current and saved row start out equal and the state is 1, as after SetData with loaded set.
LComponent::LComponent(ZTUnknown *context, const komData &row)
    : m_context(context), m_key(row.komkeyi, row.komkavkeyi), m_state(1) {
    m_data = row;
    m_saved = row;
    // LookupCachedValue and StoreCachedValue rely on the sort order, so every constructor has to
    // switch it on before a key is added.
    m_cacheKeys.SetSorted(1);
}

LComponent::LComponent(const LComponent &other) : ZTUnknown(other), m_context(other.m_context) {
    m_cacheKeys.SetSorted(1);
    Assign(other);
}

LComponent::~LComponent() {
    // The index holds the address of this object, which must be gone from it before the memory is
    // released.
    if (m_elementIndex)
        m_elementIndex->Remove(this);
}

// Call this after the write with the key read before it; the new key is taken from m_data. An
// unchanged key causes no move.
void LComponent::ElementKeyWritten(int32_t before) {
    if (m_elementIndex && before != m_data.komprokeyi)
        m_elementIndex->Move(this, before, m_data.komprokeyi);
}

ZTUnknown *LComponent::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

// Takes over key, rows and state, but not the context, which only the copy constructor sets. The
// caches are emptied, as their values were worked out for the former contents.
void LComponent::Assign(const LComponent &other) {
    if (&other == this)
        return;
    // Read before m_data is overwritten, since the index needs the old key to find the entry.
    const int32_t element = m_data.komprokeyi;
    m_key = other.m_key;
    m_data = other.m_data;
    ElementKeyWritten(element);
    m_saved = other.m_saved;
    m_state.SetState(other.m_state.GetState());
    m_extraValue = other.m_extraValue;
    m_extraPointer = other.m_extraPointer;
    m_transientValue = other.m_transientValue;
    m_originalChanged = other.m_originalChanged;
    m_originalVariant = other.m_originalVariant;
    m_cacheOwner = nullptr;
    m_cacheKeys.FreeBlock();
    m_cacheValues.FreeBlock();
    m_decimalsKey = 0;
    m_tableDecimals.clear();
}

// An edit (loaded 0) marks the component changed only if the row differs. A load always sets state
// 1 and renews m_saved, even for an equal row, and so ends earlier edits. On a failed copy neither
// the state nor m_saved is touched.
int32_t LComponent::SetData(const komData &row, int32_t loaded) {
    int32_t rc = 0;
    if (!m_data.IsEqual(row)) {
        const int32_t element = m_data.komprokeyi;
        rc = (m_data = row);
        ElementKeyWritten(element);
        if (rc == 0 && !loaded)
            m_state.Change(2);
    }
    if (rc == 0 && loaded) {
        m_state.SetState(1);
        rc = (m_saved = row);
    }
    return rc;
}

void LComponent::SetDeleted(int32_t flag) {
    if (flag) {
        // A second deletion keeps the state the first one found, so that one undeletion
        // brings the component back.
        if (m_state.GetState() != 4)
            m_kept.SetState(m_state.GetState());
        // State 1 is set first so that the change to 4 starts from the same state whatever the
        // component was before; the former state is in m_kept.
        m_state.SetState(1);
        m_state.Change(4);
    } else {
        // Takes m_kept without looking at the current state, so this branch is meant for a
        // component that was deleted before.
        m_state.SetState(m_kept.GetState());
    }
}

// Equal text returns early, so writing the same name again does not mark the component as changed.
void LComponent::SetName(const ZTWString &name) {
    if (m_data.kombezc == name)
        return;
    m_data.kombezc = name;
    m_state.Change(2);
}

void LComponent::SetImageResizeFlag(int32_t on) {
    const int16_t value = on ? 1 : 0;
    if (m_data.komirfs == value)
        return;
    m_data.komirfs = value;
    m_state.Change(2);
}

// The element key must be changed through here and not directly in m_data, so that the index
// follows.
void LComponent::SetElementKey(int32_t key) {
    const int32_t element = m_data.komprokeyi;
    Put(m_data.komprokeyi, key);
    ElementKeyWritten(element);
}

void LComponent::SetRasterCategory(int32_t key) {
    Put(m_data.komrakkeyi, key);
}

// Keeps komplas in step with the document key. A document sets it to 1. Taking the document away
// changes it only if it was 1: to 2 for a removedState of -1, otherwise to removedState itself.
// Any other value of komplas survives the removal.
int32_t LComponent::SetDocument(int32_t documentKey, int16_t removedState) {
    if (documentKey == m_data.komdokkeyi)
        return 0;
    m_data.komdokkeyi = documentKey;
    if (m_data.komplas == 1 && documentKey == 0)
        m_data.komplas = removedState == -1 ? int16_t(2) : removedState;
    else if (documentKey != 0)
        m_data.komplas = 1;
    m_state.Change(2);
    return 0;
}

int32_t LComponent::GetLink(int32_t index) const {
    switch (index) {
    case 0:
        return m_data.komlf1i;
    case 1:
        return m_data.komlf2i;
    case 2:
        return m_data.komlf3i;
    case 3:
        return m_data.komlf4i;
    default:
        return 0;
    }
}

// The indexes 0 to 3 stand for komlf1i to komlf4i. Others are ignored here, and GetLink returns 0
// for them.
void LComponent::SetLink(int32_t index, int32_t value) {
    int32_t *links[] = {&m_data.komlf1i, &m_data.komlf2i, &m_data.komlf3i, &m_data.komlf4i};
    if (index >= 0 && index < 4)
        Put(*links[index], value);
}

ZTWString LComponent::GetText(int32_t index) const {
    return index == 0 ? m_data.komtf1c : index == 1 ? m_data.komtf2c : ZTWString();
}

void LComponent::SetText(int32_t index, const ZTWString &text) {
    // An index other than 0 or 1 leaves the pointer null and the call without effect.
    ZTWString *target = index == 0 ? &m_data.komtf1c : index == 1 ? &m_data.komtf2c : nullptr;
    if (!target || *target == text)
        return;
    *target = text;
    m_state.Change(2);
}

// The flag is stored inverted: a set flag writes 0 to the first link, a cleared one writes 1. The
// first link means something else for other values of komtyps, which is why this setter and the
// next two test the type first.
void LComponent::SetKindOneUnlinked(int32_t flag) {
    if (m_data.komtyps == 1)
        SetLink(0, flag ? 0 : 1);
}

void LComponent::SetKindOneLink2(int32_t value) {
    if (m_data.komtyps == 1)
        SetLink(1, value);
}

// For type 3 the first link holds the image key; for other types the call does nothing, so that
// their link is not overwritten.
void LComponent::SetImageKey(int32_t key) {
    if (m_data.komtyps == 3)
        SetLink(0, key);
}

void LComponent::GetPosition(double &x, double &y, int16_t &page) const {
    x = FixedToDouble(m_data.kompoxi);
    y = FixedToDouble(m_data.kompoyi);
    page = m_data.komsnrs;
}

// The comparison uses the converted values, so a difference too small for the fixed format counts
// as no move.
int32_t LComponent::SetPosition(double x, double y, int16_t page, int32_t *changed) {
    const int32_t fx = DoubleToFixed(x);
    const int32_t fy = DoubleToFixed(y);
    if (fx == m_data.kompoxi && fy == m_data.kompoyi && page == m_data.komsnrs)
        return 0;
    m_data.kompoxi = fx;
    m_data.kompoyi = fy;
    m_data.komsnrs = page;
    // Set to 1 on a change but never reset to 0. The caller initialises it and can pass the same
    // variable to SetPosition and SetSize to learn whether either changed something.
    if (changed)
        *changed = 1;
    m_state.Change(2);
    return 0;
}

void LComponent::GetSize(double &width, double &height) const {
    width = FixedToDouble(m_data.komwidi);
    height = FixedToDouble(m_data.komheii);
}

int32_t LComponent::SetSize(double width, double height, int32_t *changed) {
    const int32_t fw = DoubleToFixed(width);
    const int32_t fh = DoubleToFixed(height);
    if (fw == m_data.komwidi && fh == m_data.komheii)
        return 0;
    m_data.komwidi = fw;
    m_data.komheii = fh;
    if (changed)
        *changed = 1;
    m_state.Change(2);
    return 0;
}

void LComponent::SetNumber(int16_t value) {
    Put(m_data.komnums, value);
}

void LComponent::SetChecksum(int32_t value) {
    Put(m_data.komchki, value);
}

int32_t LComponent::SetKcki(int32_t value) {
    Put(m_data.komkcki, value);
    return 0;
}

// Stored inverted: a set flag writes 0, a cleared one writes 1.
void LComponent::SetPflsClear(int32_t flag) {
    Put(m_data.kompfls, int16_t(flag ? 0 : 1));
}

// Writes the same field as SetImageResizeFlag, so the two setters override each other.
void LComponent::SetIrfs(int32_t flag) {
    Put(m_data.komirfs, int16_t(flag ? 1 : 0));
}

// Changes the bits of the mask and leaves the rest alone: with komflgi 13 and mask 4, off gives 9
// and on gives 13 again.
void LComponent::PutFlag(int32_t mask, bool on) {
    Put(m_data.komflgi, on ? (m_data.komflgi | mask) : (m_data.komflgi & ~mask));
}

// Inverted in contrast to the three setters below: a set flag clears the bit.
void LComponent::SetFlagBit2Clear(int32_t flag) {
    PutFlag(4, !flag);
}

void LComponent::SetFlagBit3(int32_t flag) {
    PutFlag(8, flag != 0);
}

void LComponent::SetFlagBit5(int32_t flag) {
    PutFlag(32, flag != 0);
}

void LComponent::SetFlagBit6(int32_t flag) {
    PutFlag(64, flag != 0);
}

// The two general texts are replaced on every call, while keyText is kept per key. A known key
// gets its text replaced, so a key appears once in the list.
int32_t LComponent::SetPredecessorInfo(int32_t key, const ZTWString &text, const ZTWString &keyText,
                                       const ZTWString &secondText) {
    m_predecessorText = text;
    m_predecessorText2 = secondText;
    const int32_t i = m_predecessorTexts.FindKey(key);
    if (i >= 0)
        m_predecessorTexts.SetTextAt(i, keyText);
    else
        m_predecessorTexts.Add(keyText, key);
    return 0;
}

ZTWString LComponent::GetPredecessorTextFor(int32_t key) const {
    const int32_t i = m_predecessorTexts.FindKey(key);
    // A key without an entry gives "-", which a caller cannot tell from a stored "-".
    return i >= 0 ? *m_predecessorTexts.GetTextAt(i) : ZTWString(u"-");
}

// The cache serves one owner at a time, and owners are compared by address only. A result of -1
// means unknown, so -1 is no useful value to store.
int32_t LComponent::LookupCachedValue(const void *owner, int64_t key) const {
    if (owner != m_cacheOwner)
        return -1;
    const int32_t i = m_cacheKeys.Find(key);
    return i >= 0 ? static_cast<int32_t>(m_cacheValues.GetAt(i)) : -1;
}

int32_t LComponent::StoreCachedValue(const void *owner, int64_t key, int32_t value) {
    // A new owner drops everything cached for the former one. Both arrays go together, because a
    // key and its value are matched by index.
    if (owner != m_cacheOwner) {
        m_cacheOwner = owner;
        m_cacheKeys.FreeBlock();
        m_cacheValues.FreeBlock();
    }
    const int32_t present = m_cacheKeys.Find(key);
    if (present >= 0) {
        m_cacheValues.SetAt(present, value);
        return 0;
    }
    int32_t index = -1;
    // The sorted array decides where the key goes and the value must follow to the same index:
    // with keys 10 and 30 present, 20 goes to index 1 and its value is inserted at 1.
    int32_t rc = m_cacheKeys.Add(key, &index);
    if (rc == 0) {
        rc = m_cacheValues.InsertAt(index, value);
        // Takes the key out again when its value could not be inserted, or the later values would
        // belong to the wrong keys.
        if (rc != 0)
            m_cacheKeys.RemoveAt(index);
    }
    return rc;
}

Element *LComponent::GetElement(int32_t variantKey) const {
    ClientElementMgr elements(m_context);
    return elements.FindElement(proKeyObj(m_data.komprokeyi, variantKey), 0);
}

// Looks for the order in steps: the entry for the requested variant, then the one for the
// component's own variant, then the row's komordi. The first one that exists decides, even with 0;
// a 0 then leads to the search through the element's variants.
int32_t LComponent::GetOrder(int32_t variantKey) const {
    ClientComponentMgr components(m_context);
    int32_t order;
    if (CompZOrder *entry = components.FindComponentZOrder(m_key.komkeyi, variantKey))
        order = entry->GetOrder();
    else if (CompZOrder *own = components.FindComponentZOrder(m_key.komkeyi, m_key.komkavkeyi))
        order = own->GetOrder();
    else
        order = m_data.komordi;
    if (order != 0)
        return order;
    ClientElementMgr elements(m_context);
    ZTObjArr variants;
    elements.GetElementVariants(m_data.komprokeyi, variants);
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const int32_t kav = static_cast<const kavKeyObj *>(variants.GetAt(i))->kavkeyi;
        // Variants with a higher key than the requested one are passed over. Among the rest the
        // last order that is not 0 wins, so the sequence of the variant list matters. If none is
        // found the result is 0.
        if (kav > variantKey)
            continue;
        if (CompZOrder *entry = components.FindComponentZOrder(m_key.komkeyi, kav))
            if (entry->GetOrder() != 0)
                order = entry->GetOrder();
    }
    return order;
}

int32_t LComponent::SetOrder(int32_t variantKey, int32_t order) {
    ClientComponentMgr components(m_context);
    // A component with a variant of its own gets an order only for variants in which it exists;
    // for others the call succeeds without doing anything.
    if (m_data.komkavkeyi != 0 && !components.FindComponent(komKeyObj(m_key.komkeyi, variantKey), 0))
        return 0;
    if (CompZOrder *entry = components.FindComponentZOrder(m_key.komkeyi, variantKey)) {
        entry->SetOrder(order);
    } else {
        gkoData row;
        row.gkokomkeyi = m_key.komkeyi;
        row.gkokavkeyi = variantKey;
        row.gkoordi = order;
        if (int32_t rc = components.RegisterComponentZOrder(row))
            return rc;
    }
    // The row's own order follows if the component has no variant or if this is its variant. For a
    // component with variant 0, setting the order for variant 7 therefore writes both the entry
    // for 7 and komordi.
    if (m_data.komkavkeyi == 0 || m_data.komkavkeyi == variantKey)
        Put(m_data.komordi, order);
    return 0;
}

// Stops at the first error; the variants handled before it keep the new order.
int32_t LComponent::SetOrderForVariants(const ZTKeyArr &variantKeys, int32_t order) {
    for (int32_t i = 0; i < variantKeys.GetCount(); ++i)
        if (int32_t rc = SetOrder(variantKeys.GetAt(i), order))
            return rc;
    return 0;
}

int32_t LComponent::LoadLayoutBlob(ZTBlob &blob) {
    const bloKeyObj key(m_key.komkeyi, kLayoutBlobType, m_key.komkavkeyi);
    return ReadStoredBlob(m_context, key, blob,
                          [&](ClientBlobMgr &blobs) { return blobs.ReadBlobObject(key, 1, blob); });
}

// Collects the blob keys of all components first and passes them on in a single call, so that many
// layouts need not be requested one by one.
int32_t LComponent::LoadLayoutBlobs(ZTUnknown *context, const std::vector<komKeyObj> &keys) {
    ZTObjArr blobKeys;
    for (const komKeyObj &key : keys)
        if (const int32_t rc = blobKeys.Add(bloKeyObj(key.komkeyi, kLayoutBlobType, key.komkavkeyi)))
            return rc;
    return ClientBlobMgr(context).LoadBlobs(blobKeys, 1);
}

int32_t LComponent::LoadLayoutBinary(ZTBinary &blob) {
    const bloKeyObj key(m_key.komkeyi, kLayoutBlobType, m_key.komkavkeyi);
    return ReadStoredBlob(m_context, key, blob,
                          [&](ClientBlobMgr &blobs) { return blobs.ReadBlobBytes(key, 1, blob); });
}

int32_t LComponent::WriteLayoutBlob(const ZTBinary &blob, int32_t checksum, int32_t onlyIfChanged) {
    // With onlyIfChanged set, an equal checksum stands for equal content and nothing is written.
    if (onlyIfChanged && checksum == m_data.komchki)
        return 0;
    ClientBlobMgr blobs(m_context);
    const int32_t rc = blobs.WriteBlob(bloKeyObj(m_key.komkeyi, kLayoutBlobType, m_key.komkavkeyi), blob, MayExist());
    // The checksum is recorded only after a successful write. Otherwise the next call with
    // onlyIfChanged would skip a blob that was not stored. A checksum of 0 leaves the old one in
    // place.
    if (rc == 0 && checksum != 0)
        SetChecksum(checksum);
    return rc;
}

int32_t LComponent::LoadThumbnail(ZTBitMapRef &bitmap) {
    bitmap.Release();
    bitmap.Detach();
    ThumbnailMgr thumbnails(m_context);
    return thumbnails.GetThumbnailBitmap(thnKeyObj(m_key.komkeyi, kThumbnailType, m_key.komkavkeyi), 1, bitmap, 1);
}

int32_t LComponent::LoadThumbnailWithBlob(ZTBitMapRef &bitmap, ZTBinary &blob) {
    blob.Clear();
    bitmap.Release();
    bitmap.Detach();
    ThumbnailMgr thumbnails(m_context);
    return thumbnails.GetThumbnail(thnKeyObj(m_key.komkeyi, kThumbnailType, m_key.komkavkeyi), 1, bitmap, blob, 1);
}

int32_t LComponent::WriteThumbnail(const ZTBitMapRef &bitmap) {
    // Reset before the write, so it is 0 even if storing the thumbnail fails.
    m_thumbnailSource = 0;
    ThumbnailMgr thumbnails(m_context);
    return thumbnails.SetSecondRegistryThumbnail(thnKeyObj(m_key.komkeyi, kThumbnailType, m_key.komkavkeyi), bitmap,
                                                 MayExist());
}

int32_t LComponent::WriteLayoutAndThumbnail(const ZTBinary &blob, const ZTBitMapRef &bitmap, int32_t, int32_t checksum,
                                            int32_t onlyIfChanged) {
    int32_t rc = 0;
    // Only the blob can be skipped for an equal checksum; the thumbnail is written in either case.
    // The unnamed parameter is not used.
    if (!(onlyIfChanged && checksum == m_data.komchki)) {
        ClientBlobMgr blobs(m_context);
        rc = blobs.WriteBlob(bloKeyObj(m_key.komkeyi, kLayoutBlobType, m_key.komkavkeyi), blob, MayExist());
    }
    if (rc == 0)
        rc = WriteThumbnail(bitmap);
    // Comes last, after blob and thumbnail. If the thumbnail fails, komchki keeps its old value
    // and a repeated call with a new checksum writes the blob again.
    if (rc == 0 && checksum != 0)
        SetChecksum(checksum);
    return rc;
}

// The object is handed over, and callers must not use it afterwards. A result of 0 does not prove
// that it is in the store, since a missing store gives 0 as well.
int32_t LComponent::AddNew(int32_t storeId, const ZTObject &key, ZTUnknown *object, ZTState *state,
                           int32_t references) {
    const int32_t rc = AddToStore(m_context, storeId, key, object, references, state);
    // Without the store the object is gone, and there is nothing to record.
    return rc == VESKNGERR_MGR_NOT_AVAILABLE ? 0 : rc;
}

int32_t LComponent::GetImageKeys(ZTKeyArr &images) const {
    images.FreeBlock();
    ObjectMgr store(m_context, kImageUseStore);
    ZTObjArr keys;
    const int32_t rc = store.Select(LImageUseSelector(m_key), keys, 0);
    if (rc != 0)
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *use = static_cast<const bvwKeyObj *>(keys.GetAt(i));
        // Keeps only the uses of exactly this component's variant.
        if (use->bvwkavkeyi == m_key.komkavkeyi)
            if (int32_t added = images.Add(use->bvwbldkeyi))
                return added;
    }
    return 0;
}

// Brings the stored uses in line with the list by comparing both ways. With 5 and 8 present and 8
// and 9 wanted, 8 is left alone, 9 gets a new use if the store has none under its key, and 5 is
// marked deleted.
int32_t LComponent::SetImageKeys(const ZTKeyArr &images) {
    ZTKeyArr present;
    int32_t rc = GetImageKeys(present);
    if (rc != 0)
        return rc;
    ObjectMgr store(m_context, kImageUseStore);
    for (int32_t i = 0; i < images.GetCount(); ++i) {
        const int32_t image = images.GetAt(i);
        if (present.Find(image) >= 0)
            continue;
        bvwData row;
        row.bvwobjkeyi = m_data.komkeyi;
        row.bvwtyps = 0;
        row.bvwkavkeyi = m_data.komkavkeyi;
        row.bvwbldkeyi = image;
        const bvwKeyObj key(row.bvwobjkeyi, row.bvwtyps, row.bvwkavkeyi, row.bvwbldkeyi);
        if (store.Find(key))
            continue;
        auto *use = new LImageUse(m_context, row);
        // The state is passed by address, which must not be formed from a null object; a null from
        // new therefore goes on with a null state.
        if ((rc = AddNew(kImageUseStore, key, use, use ? &use->State() : nullptr, GetCount())) != 0)
            return rc;
    }
    for (int32_t i = 0; i < present.GetCount(); ++i) {
        const int32_t image = present.GetAt(i);
        if (images.Find(image) >= 0)
            continue;
        const bvwKeyObj key(m_data.komkeyi, 0, m_data.komkavkeyi, image);
        if (auto *use = dynamic_cast<LImageUse *>(store.Find(key)))
            use->SetDeleted(1);
    }
    return 0;
}

int32_t LComponent::GetArticleKeys(ZTKeyArr &articles) const {
    articles.FreeBlock();
    ObjectMgr store(m_context, kArticleAssignmentStore);
    ZTObjArr keys;
    const int32_t rc = store.Select(CompArtAssignmentSelector(m_key), keys, 1);
    if (rc != 0)
        return rc;
    // An article is reported once, even if several assignments name it.
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (int32_t added = articles.AddUnique(static_cast<const kazKeyObj *>(keys.GetAt(i))->kazartkeyi))
            return added;
    return 0;
}

// Makes the list the component's articles and numbers them by position: for the articles 40 and
// 70, 40 gets number 1 and 70 gets 2. The assignments are written under variant 0.
int32_t LComponent::SetArticleKeys(const ZTKeyArr &articles) {
    ObjectMgr store(m_context, kArticleAssignmentStore);
    CompArtAssignmentSelector selector(m_key);
    // Deleted assignments have to be seen as well, so that an article that comes back revives its
    // old assignment and does not get a second one.
    selector.includeDeleted = 1;
    ZTObjArr keys;
    int32_t rc = store.Select(selector, keys, 1);
    if (rc != 0)
        return rc;
    ZTKeyArr present;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if ((rc = present.AddUnique(static_cast<const kazKeyObj *>(keys.GetAt(i))->kazartkeyi)) != 0)
            return rc;
    for (int32_t i = 0; i < articles.GetCount(); ++i) {
        const int16_t number = static_cast<int16_t>(i + 1);
        const kazKeyObj key(m_data.komkeyi, articles.GetAt(i), 0);
        auto *assignment = dynamic_cast<CompArtAssignment *>(store.Find(key));
        if (present.Find(key.kazartkeyi) < 0 && !assignment) {
            kazData row;
            row.kazkomkeyi = key.kazkomkeyi;
            row.kazartkeyi = key.kazartkeyi;
            row.kazkavkeyi = key.kazkavkeyi;
            row.kaznums = number;
            assignment = new CompArtAssignment(m_context, row);
            if ((rc = AddNew(kArticleAssignmentStore, key, assignment, assignment ? &assignment->State() : nullptr,
                             GetCount())) != 0)
                return rc;
        } else if (assignment) {
            // The revival comes first; the number is then set in any case, because the position
            // may have changed.
            if (assignment->GetState() == 4)
                assignment->SetDeleted(0);
            assignment->SetNumber(number);
        }
    }
    for (int32_t i = 0; i < present.GetCount(); ++i) {
        const int32_t article = present.GetAt(i);
        if (articles.Find(article) >= 0)
            continue;
        if (auto *assignment = dynamic_cast<CompArtAssignment *>(store.Find(kazKeyObj(m_data.komkeyi, article, 0))))
            assignment->SetDeleted(1);
    }
    return 0;
}

// Links this component to the target and stores the text. An assignment under the same key is
// reused and revived if it was deleted; otherwise competing assignments of the target are marked
// deleted before the new one is added.
int32_t LComponent::SetComponentAssignment(const komKeyObj &target, const ZTWString &text) {
    // A target without a variant takes this component's variant. For component 12 in variant 3 and
    // target 30 in variant 0 the key is (12, 180, 3, 30).
    const int32_t variant = target.komkavkeyi != 0 ? target.komkavkeyi : m_key.komkavkeyi;
    const tczKeyObj key(m_key.komkeyi, kComponentLinkType, variant, target.komkeyi);
    ObjectMgr store(m_context, kComponentAssignmentStore);
    if (auto *found = dynamic_cast<ComponentAssignment *>(store.Find(key))) {
        if (found->GetState() == 4)
            found->SetDeleted(0);
        found->SetText(0, text);
        return 0;
    }
    ZTObjArr keys;
    int32_t rc =
        store.Select(ComponentAssignmentSelector(m_context, 0, 0, kComponentLinkType, target.komkeyi), keys, 0);
    if (rc != 0)
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *other = static_cast<const tczKeyObj *>(keys.GetAt(i));
        if (other->tczvarkeyi == target.komkavkeyi || other->tczvarkeyi == 0)
            if (auto *old = dynamic_cast<ComponentAssignment *>(store.Find(*other)))
                old->SetDeleted(1);
    }
    tczData row;
    row.tczcobkeyi = key.tczcobkeyi;
    row.tcztyps = key.tcztyps;
    row.tczvarkeyi = key.tczvarkeyi;
    row.tcztobkeyi = key.tcztobkeyi;
    row.tcztf1c = text;
    int32_t references = 0;
    // The reference count comes from this component, unless only the target has a variant. It is
    // then taken from the target, or stays 0 if that is not found.
    if (m_key.komkavkeyi != 0 || target.komkavkeyi == 0) {
        references = GetCount();
    } else {
        ClientComponentMgr components(m_context);
        if (const LComponent *other = components.FindComponent(target, 0))
            references = other->GetCount();
    }
    auto *assignment = new ComponentAssignment(m_context, row, 1);
    if ((rc = AddNew(kComponentAssignmentStore, key, assignment, assignment ? &assignment->State() : nullptr,
                     references)) != 0)
        return rc;
    return 0;
}

// The keep list holds the keys of target components, not of assignments. Assignments to other
// targets are marked deleted.
int32_t LComponent::RemoveComponentAssignments(const ZTKeyArr &keep, const proKeyObj &element) {
    // The assignments seen in the element's variant; its element key is no variant.
    ObjectMgr store(m_context, kComponentAssignmentStore);
    ZTObjArr keys;
    const int32_t rc = store.Select(
        ComponentAssignmentSelector(m_context, m_key.komkeyi, element.prokavkeyi, kComponentLinkType, 0), keys, 0);
    // Runs before rc is returned, so keys that were delivered are handled even if the selection
    // reports an error.
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const tczKeyObj *>(keys.GetAt(i));
        if (keep.Find(key->tcztobkeyi) >= 0)
            continue;
        auto *assignment = dynamic_cast<ComponentAssignment *>(store.Find(*key));
        // Assignments that are already in state 4 are left out, so their state is not changed a
        // second time.
        if (assignment && assignment->GetState() != 4)
            assignment->State().Change(4);
    }
    return rc;
}

// Answers only for the cacheKey under which the values were stored; another key or an unknown
// field gives -1.
int32_t LComponent::GetTableDecimals(int32_t cacheKey, int64_t fieldId) const {
    if (cacheKey != m_decimalsKey)
        return -1;
    const auto found = m_tableDecimals.find(fieldId);
    return found != m_tableDecimals.end() ? found->second : -1;
}

void LComponent::SetTableDecimals(int32_t cacheKey, int64_t fieldId, int32_t places) {
    // Another cacheKey makes the stored places obsolete. They are cleared before the new key is
    // noted, so the map holds values of one key at a time.
    if (cacheKey != m_decimalsKey) {
        m_tableDecimals.clear();
        m_decimalsKey = cacheKey;
    }
    m_tableDecimals[fieldId] = places;
}
