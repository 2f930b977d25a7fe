// The link manager: the element links (table lnk) of the loaded documents, each with where its
// destination element is shown per catalogue variant and pagination variant, so that the
// layout can print references such as the page of the linked element. Links enter through
// the document-object creation (AddLink, AddLinkInfo) and CreateLink; the manager lists,
// creates, deletes, renumbers and forgets them. The link table owns the cached links.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/impl/ILinkMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class LinkInfoData;
class lnkData;

// The links of one source element, ordered by their number.
class _LinkSelector : public ZTSelector2 {
public:
    explicit _LinkSelector(int32_t source) : m_source(source) {}
    int32_t Match(const ZTObject *obj) const override;
    // The signed 16-bit difference of the numbers.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_source;
};

class LinkMgrImpl : public MgrImplBase<ILinkMgr> {
public:
    static constexpr int32_t kBuckets = 101;

    // context: the object-model factory; not owned.
    explicit LinkMgrImpl(ZTUnknown *context);
    ~LinkMgrImpl() override = default;

    // The cached links belong to this one manager: no second manager is made.
    ZTObject *Clone() const override { return nullptr; }

    LinkHLO *FindLink(int32_t lnkkeyi) override;
    [[nodiscard]] int32_t GetLinks(int32_t source, ZTPtrArr &links, int32_t sorted) override;
    // One transaction: the new row and the reads of its destination either all count or none
    // does; the link is cached only once they did.
    [[nodiscard]] int32_t CreateLink(int32_t master, int32_t source, int32_t destination, int32_t &lnkkeyi) override;
    [[nodiscard]] int32_t DeleteLink(int32_t lnkkeyi) override;
    int32_t GetLinkCount() override { return m_links.GetCount(); }
    [[nodiscard]] int32_t ForgetLinks(int32_t source) override;
    // One transaction; the cached numbers change only once every row is written.
    [[nodiscard]] int32_t RenumberLinks(int32_t source, const ZTKeyArr &links) override;

    // Called by the document-object creation.
    // A link already cached stays as it is (0); 0x70019 when none can be built.
    [[nodiscard]] int32_t AddLink(const lnkData &row);
    // Files the placement under the cached link of its lnkkeyi; always 0.
    [[nodiscard]] int32_t AddLinkInfo(const LinkInfoData &info);

private:
    ZTHashTable m_links; // LinkHLO by lnkkeyi, owned
};
