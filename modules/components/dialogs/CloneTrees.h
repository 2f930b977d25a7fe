// The two trees of the clone dialog: the elements of the document's pages and their components in
// the From variant, filtered by the dialog's mode against the To variants. The destination tree
// also holds the copy list, the elements and components the user moved over.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/list/ZTObjTreeCtrl.h"

#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/window/BmpStore.h"

#include <cstdint>

class DataModelFactory;
class ZTObjHashTable;

class CloneTreeLoader : public ZTNodeTableLoader {
public:
    static constexpr int32_t kTextPageElement = 0x6047F;

    // Neither the factory nor the group store is owned.
    CloneTreeLoader(DataModelFactory *factory, ZTObjHashTable *groups, bool destination, int32_t firstPage,
                    int32_t lastPage)
        : ZTNodeTableLoader(groups), m_factory(factory), m_destination(destination), m_firstPage(firstPage),
          m_lastPage(lastPage) {}

    [[nodiscard]] int32_t SetFilter(int32_t fromVariant, const ZTKeyArr &toVariants, int16_t mode);
    [[nodiscard]] int32_t SetCopyList(const ZTObjArr &list);
    const ZTKeyArr &GetDestinationKeys() const { return m_to; }

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    // Elements open, components do not.
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    // In the variant and not deleted.
    bool ElementExists(int32_t element, int32_t variant) const;
    bool ComponentExists(int32_t component, int32_t variant) const;
    // In at least one, resp. missing in at least one, of the To variants; false without any.
    bool ElementInSomeTo(int32_t element) const;
    bool ElementMissingInSomeTo(int32_t element) const;
    bool ComponentInSomeTo(int32_t component) const;
    bool ComponentMissingInSomeTo(int32_t component) const;
    // The components of the element in the From variant that belong to a variant.
    [[nodiscard]] int32_t ElementComponents(int32_t element, ZTKeyArr &components) const;

    // The element of the component in the From variant; 0 when it is not there.
    int32_t ElementOfComponent(int32_t component) const;
    bool IsDestination() const { return m_destination; }
    // The component's type in the From variant; in the destination tree in the first variant, the
    // To variants before the From variant, that has it. 0 when none has it.
    int32_t ComponentKind(int32_t component) const;

private:
    [[nodiscard]] int32_t LoadRoot(ZTObjGroup &group);
    [[nodiscard]] int32_t LoadElement(ZTObjGroup &group, int32_t element);
    bool InCopyList(int32_t classId, int32_t number) const;

    DataModelFactory *m_factory;
    const bool m_destination;
    const int32_t m_firstPage, m_lastPage;
    int32_t m_from = 0;
    ZTKeyArr m_to;
    int16_t m_mode = 0;
    ZTObjArr m_copyList;
};

class CloneTreeCtrl : public ZTObjTreeCtrl {
public:
    // The pictures of the node icons by number: element, the component types 1 and 4, 2, 3 and 5;
    // then the same in the copy list (destination tree only).
    static constexpr int32_t kIconResources[10] = {23115, 20110, 20095, 20090, 23450,
                                                   23475, 23455, 23460, 23470, 23465};

    CloneTreeCtrl(ZTObjHashTable *groups, CloneTreeLoader *loader) : ZTObjTreeCtrl(groups, loader), m_loader(loader) {}
    ~CloneTreeCtrl() override;

    // The node's icon number (an index of kIconResources); -1 for none.
    int32_t NodeIconNumber(const ZTDataSet2 &key) const;
    const ZTBitMapRef *GetNodeIcon(const ZTDataSet2 &key) override;
    const ZTBitMapRef *LoadIcon(int32_t resourceNumber) override;

    // A changed mode, From variant or set of To variants rebuilds the tree; the destination's copy
    // list is emptied then.
    [[nodiscard]] int32_t SetFilter(int16_t mode, int32_t fromVariant, const ZTKeyArr &toVariants, int32_t force,
                                    bool destination);
    // The selected element (class 3258) or component (3176) keys, each with variant 0.
    [[nodiscard]] int32_t GetSelected(int32_t classId, ZTObjArr &keys) const;
    bool HasSelection() const;

    [[nodiscard]] int32_t AddToCopyList(const ZTObjArr &keys);
    [[nodiscard]] int32_t RemoveFromCopyList(const ZTObjArr &keys);
    bool IsInCopyList(const ZTDataSet2 &key) const;
    const ZTObjArr &GetCopyList() const { return m_copyList; }
    // The component numbers of the copy list, in its order.
    [[nodiscard]] int32_t GetCopyListComponentKeys(ZTKeyArr &components) const;

private:
    [[nodiscard]] int32_t CopyListChanged();

    CloneTreeLoader *m_loader; // not owned
    BorrowedBitmaps m_pictures;
    int16_t m_mode = -1;
    int32_t m_from = 0;
    ZTKeyArr m_to;
    ZTObjArr m_copyList;
};
