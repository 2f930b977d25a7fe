// The placeholder palette's tree: fixed groups (document, page, element, article, price,
// attributes, assets, table formats ...) each holding the fields of that group that the front
// document offers, filtered by the palette's element type, article types, asset type, image and
// group member. A leaf's node key is the index of its field identity in a table that only grows,
// so a placeholder keeps its node key (and a selection by identity survives) across reloads.
#pragma once

#include "base/core/container/LBArray64.h"
#include "base/core/container/ZTKey64Arr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "base/core/object/ZTObject.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>
#include <functional>

class IModField;
class LBObjArr;
class ZTDataSet2;
class ZTObjArr;
class ZTObjGroup;
class ZTWString;

// One catalogue type's attribute fields (identity, display name), cached by catalogue-type key.
class _KeyPlhListObject : public ZTObject {
public:
    static constexpr int32_t kClassId = 9034;

    // Holds a clone of the key (none without memory).
    explicit _KeyPlhListObject(const ZTDataSet2 &key);
    _KeyPlhListObject(const _KeyPlhListObject &other);
    _KeyPlhListObject &operator=(const _KeyPlhListObject &) = delete;
    ~_KeyPlhListObject() override;

    int32_t GetClassId() const override { return kClassId; }
    _KeyPlhListObject *Clone() const override;
    int32_t HashValue() const override;

    const ZTDataSet2 *GetKey() const { return m_key; }
    LBArray64 list;

private:
    ZTDataSet2 *m_key;
};

// The filter both the loader and the controller keep.
struct PlaceHolderTreeFilter {
    int32_t elementType = 0;
    int32_t articleType = 0;        // groups of fixed articles
    int32_t contextArticleType = 0; // context groups
    int32_t groupMemberIndex = -1;
    int32_t assetType = 0;
    int32_t image = 0;
    int32_t databaseDocument = 1;

    bool operator==(const PlaceHolderTreeFilter &other) const {
        return elementType == other.elementType && articleType == other.articleType &&
               contextArticleType == other.contextArticleType && groupMemberIndex == other.groupMemberIndex &&
               assetType == other.assetType && image == other.image && databaseDocument == other.databaseDocument;
    }
    bool operator!=(const PlaceHolderTreeFilter &other) const { return !(*this == other); }
};

class PlaceHolderTreeLoader : public ZTNodeTableLoader {
public:
    // Node kinds (the class id of a node's key).
    enum : int32_t {
        kRootKind = 2,
        kDocumentGroup = 9014,
        kPageGroup = 9015,
        kProjectGroup = 9016,
        kProjectVariantGroup = 9017,
        kVariantTypeGroup = 9018,
        kElementGroup = 9019,
        kArticleGroup = 9020,
        kContextArticleGroup = 9021,
        kPriceGroup = 9022,
        kContextPriceGroup = 9023,
        kAttributeGroup = 9024,
        kContextAttributeGroup = 9025,
        kPriceAssignmentGroup = 9026,
        kTableFormatGroup = 9027,
        kPlaceholderLeaf = 9028,
        kTableFormatLeaf = 9029,
        kAssetGroup = 9032,
        kContextAssetGroup = 9033,
    };
    static constexpr int32_t kGroupIcon = 20050;
    static constexpr int32_t kLeafIcon = 20195;
    // A table-format leaf's identity: this plus the table-format key.
    static constexpr int64_t kTableFormatBase = 40000;
    // The "<all>" entries of the two attribute groups: never a field of their own.
    static constexpr uint64_t kAllAttributesCode = 0x42FF;
    static constexpr uint64_t kAllContextAttributesCode = 0x41FF;
    // Editions by central-configuration customer code.
    static constexpr int32_t kDunka = 4;
    static constexpr int32_t kAmbrisk = 17;
    // The table module's formats of the front document: (name, table-format key).
    using TableFormatLister = std::function<int32_t(const IxUIDRef &document, LBArray64 &formats)>;
    // A listing error, shown to the user (IxErrorAlert unless replaced).
    using ErrorSink = std::function<void(int32_t code)>;

    // fields: the listing (not owned); nodes: shared with the controller, not owned.
    PlaceHolderTreeLoader(IModField *fields, ZTObjHashTable *nodes);
    ~PlaceHolderTreeLoader() override;

    void SetFilter(const PlaceHolderTreeFilter &filter) { m_filter = filter; }
    const PlaceHolderTreeFilter &GetFilter() const { return m_filter; }
    // The front document (none: nothing is listed) and its catalogue type, the attribute cache's key.
    void SetDocument(const IxUIDRef &document, int32_t catalogType) {
        m_document = document;
        m_catalogType = catalogType;
    }
    void SetEdition(int32_t customerCode) { m_edition = customerCode; }
    void SetTableFormatLister(TableFormatLister lister) { m_tableFormats = std::move(lister); }
    void SetErrorSink(ErrorSink sink) { m_errors = std::move(sink); }

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    // The identity of a leaf node key; 0 past the table.
    [[nodiscard]] uint64_t GetCode(int32_t nodeKey) const;
    // Its low 32 bits, sign-extended (a table format's 40000 + key).
    [[nodiscard]] int32_t GetCodeLow(int32_t nodeKey) const { return static_cast<int32_t>(GetCode(nodeKey)); }
    // The leaf node key of an identity, -1 when it was never listed.
    [[nodiscard]] int32_t FindCode(uint64_t identity) const;
    void ClearAttributeCache();

    // The group's entries (identity as key, display name) for the current filter; an error counts
    // as an empty group and is passed on.
    [[nodiscard]] int32_t GetGroupEntries(int32_t kind, LBArray64 &entries);
    // A group's node key: 0x7FFFFFFF minus its position among the root groups.
    [[nodiscard]] static int32_t GroupNodeKey(int32_t kind);

private:
    [[nodiscard]] int32_t LoadRootGroups(LBObjArr &children);
    [[nodiscard]] int32_t LoadGroupEntries(int32_t kind, LBObjArr &children);
    [[nodiscard]] int32_t ListAttributes(int32_t kind, LBArray64 &entries);
    [[nodiscard]] int32_t LeafKey(uint64_t identity, int32_t &nodeKey);
    void Report(int32_t code) const;

    IModField *m_fields;
    ZTKey64Arr m_identities;
    PlaceHolderTreeFilter m_filter;
    IxUIDRef m_document;
    int32_t m_catalogType = 0;
    int32_t m_edition = 0;
    ZTObjHashTable m_attributes;
    ZTObjHashTable m_contextAttributes;
    TableFormatLister m_tableFormats;
    ErrorSink m_errors;
};

class PlaceHolderTreeCtrlData : public ZTObjTreeCtrl {
public:
    // Neither is owned.
    PlaceHolderTreeCtrlData(ZTObjHashTable *nodes, PlaceHolderTreeLoader *loader);

    // Registers the group and leaf icons.
    [[nodiscard]] int32_t RegisterIcons();
    // Hands a changed filter (or any with force) to the loader and rebuilds the tree, keeping open
    // groups open; a failed rebuild forgets the filter so that the next call rebuilds. 0 or the error.
    [[nodiscard]] int32_t SetFilter(const PlaceHolderTreeFilter &filter, int32_t force);
    const PlaceHolderTreeFilter &GetFilter() const { return m_filter; }

    // The identities of the selected leaves, in selection order.
    [[nodiscard]] int32_t GetSelectedCodes(ZTKey64Arr &codes);
    // Copies of the selected leaves' node data.
    [[nodiscard]] int32_t GetSelectedNodes(ZTObjArr &nodes);
    // Selects exactly the leaves of the identities (others skipped) and shows them.
    [[nodiscard]] int32_t SelectCodes(const ZTKey64Arr &codes);
    // The identities of every child of the root group of the kind (emptied on error).
    [[nodiscard]] int32_t GetGroupCodes(int32_t kind, ZTKey64Arr &codes);
    uint64_t GetAllAttributesCode() const { return m_loader ? PlaceHolderTreeLoader::kAllAttributesCode : 0; }
    uint64_t GetAllContextAttributesCode() const {
        return m_loader ? PlaceHolderTreeLoader::kAllContextAttributesCode : 0;
    }

private:
    // The item showing the node, -1 when none (below parent, any depth).
    int32_t FindItem(int32_t parent, int32_t kind, int32_t nodeKey);

    ZTObjHashTable *m_nodes;
    PlaceHolderTreeLoader *m_loader;
    PlaceHolderTreeFilter m_filter;
};
