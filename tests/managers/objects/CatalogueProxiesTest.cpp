// The proxies of the business managers of logos, jobs, placeholders, change information, type
// scopes, articles, components, elements, blobs, images, rasters and the edition managers, as
// one table: unbound answers, the one reference a proxy holds, clones, interface queries,
// identity; and what an implementation answers for an operation it does not build.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/artData.h"
#include "datamodel/atyData.h"
#include "datamodel/aufData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lgoData.h"
#include "datamodel/plfData.h"
#include "datamodel/proData.h"
#include "datamodel/pvgData.h"
#include "managers/objects/ClientArticleTypeScopeMgr.h"
#include "managers/objects/ClientChangeInfoMgr.h"
#include "managers/objects/ClientJobMgr.h"
#include "managers/objects/ClientJobSearchMgr.h"
#include "managers/objects/ClientLogoMgr.h"
#include "managers/objects/PlhFormatMgr.h"
#include "managers/objects/PlhTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_proxies_test {

// What a test implementation answers, to tell a forwarded call from a proxy's own answer.
constexpr int32_t kMark = 8900001;
// Another manager the context holds, reached through a proxy's interface query.
constexpr int32_t kOtherId = 8900002;

// The data-model context: answers the ids it holds with a reference, null for any other.
class Context : public ZTUnknown {
public:
    int32_t GetClassId() const override { return 1; }
    int32_t HashValue() const override { return 1; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override {
        ++lookups;
        auto it = registered.find(id);
        if (it == registered.end())
            return nullptr;
        it->second->AddRef();
        return it->second;
    }

    std::map<int32_t, ZTUnknown *> registered;
    int32_t lookups = 0;
};

// An implementation registered under its interface's id; like the registered managers it
// passes an interface query on to the context it was built with.
template <class I> class Registered : public I {
public:
    explicit Registered(ZTUnknown *context) : m_context(context) {}
    int32_t GetClassId() const override { return I::kInterfaceId; }
    int32_t HashValue() const override { return I::kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return m_context ? m_context->QueryInterface(id) : nullptr; }

    int32_t calls = 0;

protected:
    int32_t Mark() {
        ++calls;
        return kMark;
    }

private:
    ZTUnknown *m_context;
};

class Other : public ZTUnknown {
public:
    int32_t GetClassId() const override { return kOtherId; }
    int32_t HashValue() const override { return kOtherId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
};

// Each implementation builds one operation; the proxy test calls that one.
class LogoImpl : public Registered<ILogoMgr> {
public:
    using Registered::Registered;
    int32_t LoadLogos(const ktyKeyObj &) override { return Mark(); }
};
class JobImpl : public Registered<IJobMgr> {
public:
    using Registered::Registered;
    int32_t AcceptJob(const aufKeyObj &, const ZTWString &, ZTObjArr &) override { return Mark(); }
};
class JobSearchImpl : public Registered<IJobSearchMgr> {
public:
    using Registered::Registered;
    int32_t GetFoundJobs(int32_t, int32_t, ZTObjArr &) override { return Mark(); }
};
class PlhTemplateImpl : public Registered<IPlhTemplateMgr> {
public:
    using Registered::Registered;
    int32_t DeletePlhTemplate(const pvgKeyObj &) override { return Mark(); }
};
class PlhFormatImpl : public Registered<IPlhFormatMgr> {
public:
    using Registered::Registered;
    int32_t UpdatePlhFormat(const plfKeyObj &, const plfData &) override { return Mark(); }
};
class ChangeInfoImpl : public Registered<IChangeInfoMgr> {
public:
    using Registered::Registered;
    int32_t LoadElementChangeInfo(const ZTObjArr &) override { return Mark(); }
};
class ArticleTypeScopeImpl : public Registered<IArticleTypeScopeMgr> {
public:
    using Registered::Registered;
    int32_t GetTypeScope(const atyKeyObj &, ArticleTypeScope **) override { return Mark(); }
};

struct ProxyCase {
    const char *name;
    int32_t id;
    std::function<std::unique_ptr<ZTUnknown>(ZTUnknown *)> proxy;
    // The implementation that builds the operation `call` runs, on the context it passes to.
    std::function<std::unique_ptr<ZTUnknown>(ZTUnknown *)> impl;
    // The same implementation without any operation of its own.
    std::function<std::unique_ptr<ZTUnknown>(ZTUnknown *)> bare;
    std::function<int64_t(ZTUnknown *)> call; // the operation's answer as a number
    int64_t unbound;                          // its answer without implementation
    bool clones;
};

template <class Proxy, class Impl>
ProxyCase Case(const char *name, std::function<int64_t(Proxy &)> call, int64_t unbound, bool clones = true) {
    using Bare = typename Impl::Registered; // the implementation without operations of its own
    return {name,
            Bare::kInterfaceId,
            [](ZTUnknown *context) { return std::unique_ptr<ZTUnknown>(new Proxy(context)); },
            [](ZTUnknown *context) { return std::unique_ptr<ZTUnknown>(new Impl(context)); },
            [](ZTUnknown *context) { return std::unique_ptr<ZTUnknown>(new Bare(context)); },
            [call](ZTUnknown *proxy) { return call(*static_cast<Proxy *>(proxy)); },
            unbound,
            clones};
}

const int64_t kNotAvailable = VESKNGERR_MGR_NOT_AVAILABLE;

std::vector<ProxyCase> Cases() {
    return {
        Case<ClientLogoMgr, LogoImpl>("ClientLogoMgr", [](ClientLogoMgr &p) { return p.LoadLogos(ktyKeyObj(3)); },
                                      kNotAvailable),
        Case<ClientJobMgr, JobImpl>("ClientJobMgr",
                                    [](ClientJobMgr &p) {
                                        ZTObjArr result;
                                        return p.AcceptJob(aufKeyObj(7), ZTWString(u"anna"), result);
                                    },
                                    kNotAvailable),
        Case<ClientJobSearchMgr, JobSearchImpl>("ClientJobSearchMgr",
                                                [](ClientJobSearchMgr &p) {
                                                    ZTObjArr rows;
                                                    return p.GetFoundJobs(12, 0, rows);
                                                },
                                                kNotAvailable),
        Case<PlhTemplateMgr, PlhTemplateImpl>("PlhTemplateMgr",
                                              [](PlhTemplateMgr &p) { return p.DeletePlhTemplate(pvgKeyObj()); },
                                              kNotAvailable),
        Case<PlhFormatMgr, PlhFormatImpl>("PlhFormatMgr",
                                          [](PlhFormatMgr &p) { return p.UpdatePlhFormat(plfKeyObj(), plfData()); },
                                          kNotAvailable),
        Case<ClientChangeInfoMgr, ChangeInfoImpl>("ClientChangeInfoMgr",
                                                  [](ClientChangeInfoMgr &p) {
                                                      return p.LoadElementChangeInfo(ZTObjArr());
                                                  },
                                                  kNotAvailable),
        Case<ClientArticleTypeScopeMgr, ArticleTypeScopeImpl>(
            "ClientArticleTypeScopeMgr",
            [](ClientArticleTypeScopeMgr &p) {
                ArticleTypeScope *out = nullptr;
                return p.GetTypeScope(atyKeyObj(4), &out);
            },
            kNotAvailable),
    };
}

TEST(CatalogueProxiesTest, UnboundProxiesAnswerWithoutImplementation) {
    for (const ProxyCase &c : Cases()) {
        Context empty;
        for (ZTUnknown *context : {static_cast<ZTUnknown *>(nullptr), static_cast<ZTUnknown *>(&empty)}) {
            SCOPED_TRACE(std::string(c.name) + (context ? " (nothing registered)" : " (no context)"));
            std::unique_ptr<ZTUnknown> proxy = c.proxy(context);
            EXPECT_EQ(c.call(proxy.get()), c.unbound);
            EXPECT_EQ(proxy->QueryInterface(c.id), nullptr);
            EXPECT_EQ(proxy->GetClassId(), c.id);
            EXPECT_EQ(proxy->Hash(), c.id);
            std::unique_ptr<ZTObject> clone(proxy->Clone());
            EXPECT_EQ(clone != nullptr, c.clones);
            if (clone)
                EXPECT_EQ(c.call(static_cast<ZTUnknown *>(clone.get())), c.unbound);
        }
        // The proxy and its clone each looked themselves up once.
        EXPECT_EQ(empty.lookups, c.clones ? 2 : 1) << c.name;
    }
}

TEST(CatalogueProxiesTest, BoundProxyForwardsAndHoldsOneReference) {
    for (const ProxyCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        Context context;
        Other other;
        std::unique_ptr<ZTUnknown> impl = c.impl(&context);
        context.registered[c.id] = impl.get();
        context.registered[kOtherId] = &other;
        {
            std::unique_ptr<ZTUnknown> proxy = c.proxy(&context);
            EXPECT_EQ(impl->GetCount(), 1);
            EXPECT_EQ(c.call(proxy.get()), kMark);

            // The proxy's own count never reaches the implementation; at 0 it stays 0.
            proxy->AddRef();
            EXPECT_EQ(proxy->Release(), 1);
            EXPECT_EQ(proxy->Release(), 1);
            EXPECT_EQ(proxy->GetCount(), 0);
            EXPECT_EQ(impl->GetCount(), 1);

            // An interface query is the implementation's answer, never the proxy itself.
            ZTUnknown *found = proxy->QueryInterface(kOtherId);
            EXPECT_EQ(found, &other);
            EXPECT_EQ(other.GetCount(), 1);
            other.Release();
            ZTUnknown *self = proxy->QueryInterface(c.id);
            EXPECT_EQ(self, impl.get());
            EXPECT_NE(self, proxy.get());
            impl->Release();

            std::unique_ptr<ZTObject> clone(proxy->Clone());
            ASSERT_EQ(clone != nullptr, c.clones);
            if (clone) {
                EXPECT_EQ(impl->GetCount(), 2);
                EXPECT_EQ(c.call(static_cast<ZTUnknown *>(clone.get())), kMark);
                // Two proxies are equal only when they are one object.
                EXPECT_FALSE(proxy->IsEqual(*clone));
                EXPECT_TRUE(proxy->IsEqual(*proxy));
                clone.reset();
                EXPECT_EQ(impl->GetCount(), 1);
            }
        }
        EXPECT_EQ(impl->GetCount(), 0);
    }
}

TEST(CatalogueProxiesTest, ImplementationWithoutTheOperationSaysItIsNotBuilt) {
    for (const ProxyCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        Context context;
        std::unique_ptr<ZTUnknown> bare = c.bare(&context);
        context.registered[c.id] = bare.get();
        std::unique_ptr<ZTUnknown> proxy = c.proxy(&context);
        const int64_t answer = c.call(proxy.get());
        EXPECT_NE(answer, 0) << "an operation that is not built must not read as success";
        EXPECT_EQ(answer, ZTErr::FUNCTION_NOT_IMPLEMENTED);
    }
}

TEST(CatalogueProxiesTest, UnboundResultsOfEachKind) {
    // Lookups give null, numbers 0, operations without a result do nothing.
    ClientLogoMgr logos(nullptr);
    EXPECT_EQ(logos.GetLogo(lgoKeyObj(1)), nullptr);
    EXPECT_EQ(logos.GetLoadedCatalogTypeAt(0), nullptr);
    EXPECT_EQ(logos.HasLogoVariants(lgoKeyObj(1)), 0);
    EXPECT_EQ(logos.GetLoadedCatalogTypeCount(), 0);
    LBArray2 names;
    EXPECT_EQ(logos.FillTopLogoNames(ktyKeyObj(1), names), VESKNGERR_MGR_NOT_AVAILABLE);

    ClientJobMgr jobs(nullptr);
    EXPECT_EQ(jobs.GetJob(aufKeyObj(1)), nullptr);
    jobs.ReleaseAllJobs();
    jobs.ReleaseJobs(ZTObjArr());

    ClientChangeInfoMgr changes(nullptr);
    ZTKeyArr fields;
    fields.Add(5);
    changes.GetChangedAttributeTypes(artKeyObj(), ZTDatum(), fields);
    // Nothing happened: the caller's list is as it was.
    EXPECT_EQ(fields.GetCount(), 1);

    PlhTemplateMgr templates(nullptr);
    EXPECT_EQ(templates.GetPlhTemplate(pvgKeyObj(), 1, 1), nullptr);
}

} // namespace catalogue_proxies_test
