#include "managers/domain/elements/LinkMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/LinkInfoData.h"
#include "datamodel/lnkData.h"
#include "datamodel/proData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientLnkMgr.h"
#include "managers/objects/LinkHLO.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

#include <utility>
#include <vector>

namespace link_mgr_impl {

const LinkHLO *AsLink(const ZTObject *obj) {
    return dynamic_cast<const LinkHLO *>(obj);
}

LinkHLO *LinkAt(const ZTPtrArr &links, int32_t i) {
    return static_cast<LinkHLO *>(static_cast<ZTObject *>(links.GetAt(i)));
}

} // namespace link_mgr_impl

using namespace link_mgr_impl;

int32_t _LinkSelector::Match(const ZTObject *obj) const {
    const LinkHLO *link = AsLink(obj);
    return link && link->GetData().lnksobkeyi == m_source ? 1 : 0;
}

int32_t _LinkSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const LinkHLO *left = AsLink(a);
    const LinkHLO *right = AsLink(b);
    if (!left || !right)
        return 0;
    return static_cast<int16_t>(left->GetData().lnknums - right->GetData().lnknums);
}

LinkMgrImpl::LinkMgrImpl(ZTUnknown *context) : MgrImplBase(context), m_links(kBuckets) {
    m_links.SetUnique(1);
    // The statistics report asks the registered manager for its count.
    DataModelFactory::SetCounter(DataModelCounter::Links, &CountOfManager<LinkMgrImpl, &LinkMgrImpl::GetLinkCount>);
}

LinkHLO *LinkMgrImpl::FindLink(int32_t lnkkeyi) {
    return dynamic_cast<LinkHLO *>(m_links.Find(lnkkeyi));
}

int32_t LinkMgrImpl::GetLinks(int32_t source, ZTPtrArr &links, int32_t sorted) {
    links.SetSize(0);
    return m_links.SelectInto(_LinkSelector(source), links, sorted);
}

int32_t LinkMgrImpl::AddLink(const lnkData &row) {
    if (FindLink(row.lnkkeyi))
        return 0;
    return InsertOwned(m_links, new LinkHLO(Registry(), row));
}

int32_t LinkMgrImpl::AddLinkInfo(const LinkInfoData &info) {
    // A placement that cannot be filed is left out: the reference then shows no page.
    if (LinkHLO *link = FindLink(info.lnkkeyi))
        ZTDiscard(link->AddOccurrence(info),
                  "a placement that cannot be filed is left out: the reference then shows no page");
    return 0;
}

int32_t LinkMgrImpl::CreateLink(int32_t master, int32_t source, int32_t destination, int32_t &lnkkeyi) {
    lnkkeyi = 0;
    // The table manager writes no link from an element to itself; nothing is made for one.
    if (source == destination)
        return VESKNGERR_LNK_TO_ITSELF;
    lnkData row;
    row.lnksobkeyi = source;
    row.lnkdobkeyi = destination;
    row.lnknums = 1;
    row.lnkmaskeyi = master;
    row.lnkmtys = 0;

    ZTPtrArr existing;
    ZTKeyArr paginations;
    paginations.SetSorted(1);
    int32_t rc = GetLinks(source, existing, 0);
    for (int32_t i = 0; rc == 0 && i < existing.GetCount(); ++i) {
        LinkHLO *link = LinkAt(existing, i);
        if (link->GetData().lnknums >= row.lnknums)
            row.lnknums = static_cast<int16_t>(link->GetData().lnknums + 1);
        ZTKeyArr shown;
        rc = link->GetPaginationKeys(shown);
        for (int32_t k = 0; rc == 0 && k < shown.GetCount(); ++k)
            rc = paginations.AddUnique(shown.GetAt(k));
    }
    if (rc == 0 && paginations.GetCount() == 0) {
        ZTKeyArr documents;
        rc = ClientElementMgr(Registry()).GetDocumentsOfElement(source, documents);
        for (int32_t k = 0; rc == 0 && k < documents.GetCount(); ++k)
            rc = paginations.AddUnique(documents.GetAt(k));
    }
    if (rc != 0)
        return rc;

    bool cached = false;
    rc = RunInSessionTransaction(Registry(), [&](SQLAccess *) {
        ClientLnkMgr rows(Registry());
        int32_t step = rows.InsertChecked(row);
        if (step == 0 && row.lnkkeyi == 0)
            step = VESKNGERR_LNK_TO_ITSELF;
        ZTObjArr infos;
        for (int32_t k = 0; step == 0 && k < paginations.GetCount(); ++k)
            step = rows.LoadPlacementInfo(paginations.GetAt(k), proKeyObj(destination, 0), infos);
        if (step == 0)
            step = AddLink(row);
        if (step == 0) {
            cached = true;
            for (int32_t k = 0; k < infos.GetCount(); ++k) {
                auto &info = static_cast<LinkInfoData &>(*infos.GetAt(k));
                info.lnkkeyi = row.lnkkeyi;
                ZTDiscard(AddLinkInfo(info),
                          "a placement that cannot be filed is left out: the reference then shows no page");
            }
        }
        return step;
    });
    if (rc != 0) {
        // The insert was rolled back (or never committed): the link must not stay in memory.
        if (cached)
            m_links.Remove(row.lnkkeyi);
        return rc;
    }
    lnkkeyi = row.lnkkeyi;
    return 0;
}

int32_t LinkMgrImpl::DeleteLink(int32_t lnkkeyi) {
    LinkHLO *link = FindLink(lnkkeyi);
    if (!link)
        return 0;
    const int32_t rc = ClientLnkMgr(Registry()).Delete(link->GetData());
    if (rc == 0)
        m_links.Remove(lnkkeyi);
    return rc;
}

int32_t LinkMgrImpl::ForgetLinks(int32_t source) {
    ZTPtrArr links;
    const int32_t rc = GetLinks(source, links, 0);
    if (rc != 0)
        return rc;
    for (int32_t i = 0; i < links.GetCount(); ++i)
        m_links.Remove(LinkAt(links, i)->GetData().lnkkeyi);
    return 0;
}

int32_t LinkMgrImpl::RenumberLinks(int32_t source, const ZTKeyArr &order) {
    ZTPtrArr links;
    int32_t rc = GetLinks(source, links, 1);
    if (rc != 0)
        return rc;
    std::vector<std::pair<LinkHLO *, int16_t>> changed;
    int32_t unlisted = order.GetCount();
    for (int32_t i = 0; i < links.GetCount(); ++i) {
        LinkHLO *link = LinkAt(links, i);
        const int32_t position = order.Find(link->GetData().lnkkeyi);
        const auto number = static_cast<int16_t>(position >= 0 ? position + 1 : ++unlisted);
        if (number != link->GetData().lnknums)
            changed.emplace_back(link, number);
    }
    if (changed.empty())
        return 0;
    rc = RunInSessionTransaction(Registry(), [&](SQLAccess *) {
        ClientLnkMgr rows(Registry());
        int32_t step = 0;
        for (size_t i = 0; step == 0 && i < changed.size(); ++i) {
            lnkData copy;
            step = (copy = changed[i].first->GetData());
            copy.lnknums = changed[i].second;
            if (step == 0)
                step = rows.Update(0, copy);
        }
        return step;
    });
    if (rc == 0)
        for (const auto &[link, number] : changed)
            link->SetNumber(number);
    return rc;
}
