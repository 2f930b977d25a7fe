// The proxies of the business managers of logos, jobs, placeholders, change information, type
// scopes, articles, components, elements, blobs, images, rasters, the element search, table
// formats, matrices and field colours, and the edition managers, as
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
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/bloData.h"
#include "datamodel/dokData.h"
#include "datamodel/grdData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/mjbData.h"
#include "datamodel/mvlData.h"
#include "datamodel/pflData.h"
#include "datamodel/spzData.h"
#include "datamodel/srfData.h"
#include "datamodel/tbfData.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientArticleTypeScopeMgr.h"
#include "managers/proxies/ClientAssetSearchMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCompInheritanceMgr.h"
#include "managers/proxies/ClientComponentAreaMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientDunkaJobMgr.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/proxies/ClientDunkaVLMgr.h"
#include "managers/proxies/ClientEleImageExportMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientImageUsageMgr.h"
#include "managers/proxies/ClientLinkMgr.h"
#include "managers/proxies/ClientMediaJobMgr.h"
#include "managers/proxies/ClientSortingProMgr.h"
#include "managers/proxies/ClientVFSServletMgr.h"
#include "managers/proxies/ImageRightsMgr.h"
#include "managers/proxies/PaginaMgr.h"
#include "managers/proxies/PosFontMapMgr.h"
#include "managers/proxies/RasterLayoutMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/proxies/TableFieldColorMgr.h"
#include "managers/proxies/TableFormatMgr.h"
#include "managers/proxies/TableMatrixMgr.h"
#include "managers/proxies/WorkflowObjectStatusMgr.h"
#include "managers/proxies/ClientChangeInfoMgr.h"
#include "managers/proxies/ClientJobMgr.h"
#include "managers/proxies/ClientJobSearchMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "managers/proxies/PlhTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/ProxyContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace catalogue_proxies_test {

// What a test implementation answers, to tell a forwarded call from a proxy's own answer.
constexpr int32_t kMark = 8900001;
// A pointer result a test implementation gives; it is compared, never followed.
int32_t g_markTarget = 0;
// The address of g_markTarget dressed up as a pointer to any type. No object of that type lives
// there, so following the pointer would be undefined behaviour; Marked compares addresses.
template <class T> T *MarkPointer() {
    return reinterpret_cast<T *>(&g_markTarget);
}
// Another manager the context holds, reached through a proxy's interface query.
constexpr int32_t kOtherId = 8900002;

// The data-model context: answers the ids it holds with a reference, null for any other.
using Context = mgrtest::ProxyContext;

// An implementation registered under its interface's id; like the registered managers it
// passes an interface query on to the context it was built with.
template <class I> class Registered : public mgrtest::UnbuiltImpl<I> {
public:
    // The interface's own id goes along as the second argument, so a derived test class needs just
    // the inherited constructor and its one operation.
    explicit Registered(ZTUnknown *context) : mgrtest::UnbuiltImpl<I>(context, I::kInterfaceId) {}

    int32_t calls = 0;

protected:
    // Operations that a test class builds go through here, so a caller that receives kMark knows
    // that the call got past the proxy to the implementation.
    int32_t Mark() {
        ++calls;
        return kMark;
    }
};

// The smallest object a context can hold under a second id. It answers no further queries and
// cannot be cloned; the tests look at its address and its reference count.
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
    // The out pointer is left alone, so the caller's null stays null; the test looks at the return
    // value.
    int32_t GetTypeScope(const atyKeyObj &, ArticleTypeScope **) override { return Mark(); }
};

class ArticleImpl : public Registered<IArticleMgr> {
public:
    using Registered::Registered;
    int32_t SavePriceProperty(const pflData &) override { return Mark(); }
};
class BlobImpl : public Registered<IBlobMgr> {
public:
    using Registered::Registered;
    int32_t WriteBlob(const bloKeyObj &, const ZTBinary &, int32_t) override { return Mark(); }
};
class ComponentImpl : public Registered<IComponentMgr> {
public:
    using Registered::Registered;
    int32_t UndeleteComponent(const komKeyObj &) override { return Mark(); }
};
class ImageRightsImpl : public Registered<IImageRightsMgr> {
public:
    using Registered::Registered;
    int32_t MayImportImage(int32_t *) override { return Mark(); }
};
class PaginaImpl : public Registered<IPaginaMgr> {
public:
    using Registered::Registered;
    int32_t FillPaginationList(const katKeyObj &, LBArray2 &) override { return Mark(); }
};
class CompInheritanceImpl : public Registered<ICompInheritanceMgr> {
public:
    using Registered::Registered;
    int32_t SetMasterFlag(const proKeyObj &, int32_t) override { return Mark(); }
};
class LinkImpl : public Registered<ILinkMgr> {
public:
    using Registered::Registered;
    int32_t DeleteLink(int32_t) override { return Mark(); }
};
class ComponentAreaImpl : public Registered<IComponentAreaMgr> {
public:
    using Registered::Registered;
    // 0.25 has an exact binary form, so comparing with == is reliable here. Any other weight gives
    // 0, which the bound test tells apart from kMark.
    int32_t SetAreaShareWeight(const srfKeyObj &, const proKeyObj &, double weight) override {
        // The weight arrives as the same double.
        return weight == 0.25 ? Mark() : 0;
    }
};
class PosFontMapImpl : public Registered<IPosFontMapMgr> {
public:
    using Registered::Registered;
    int32_t LoadPositionFontMap() override { return Mark(); }
};
class DunkaVLImpl : public Registered<IDunkaVLMgr> {
public:
    using Registered::Registered;
    int32_t LoadAll(int32_t) override { return Mark(); }
    // A second operation beside LoadAll, used by the test of results returned by value. Its key
    // 8900003 differs from kMark, so the two answers cannot be confused.
    ktyKeyObj GetCatalogTypeOfVL(const mvlKeyObj &) override { return ktyKeyObj(8900003); }
};
class RasterImpl : public Registered<IRasterMgr> {
public:
    using Registered::Registered;
    int32_t DeleteGrid(const grdKeyObj &) override { return Mark(); }
};
class RasterLayoutImpl : public Registered<IRasterLayoutMgr> {
public:
    using Registered::Registered;
    int32_t ApplyPageLayout(const dokKeyObj &, int32_t, int32_t, int32_t) override { return Mark(); }
};
class EleImageExportImpl : public Registered<IEleImageExportMgr> {
public:
    using Registered::Registered;
    // None of the output arguments is written; the marked return value is the whole answer.
    int32_t CollectElementAssets(const ZTObjArr &, const int32_t *, const ZTWPath &, ZTNotify *, ZTTextProvider *,
                                 ZTKeyArr &, int32_t &, int32_t &) override {
        return Mark();
    }
};
class WorkflowObjectStatusImpl : public Registered<IWorkflowObjectStatusMgr> {
public:
    using Registered::Registered;
    // The comma expression counts the call first and then yields the marked pointer. Any type
    // other than 170 gives null, which Marked turns into 0, so a damaged argument fails the bound
    // test.
    WorkflowObjectStatus *GetWorkflowObjectStatus(int32_t, int32_t, int32_t, int16_t type) override {
        // The 16-bit object type arrives unchanged.
        return type == 170 ? (Mark(), MarkPointer<WorkflowObjectStatus>()) : nullptr;
    }
};
class DunkaJobImpl : public Registered<IDunkaJobMgr> {
public:
    using Registered::Registered;
    int32_t FinishLogoVariantJobs(const ZTObjArr &, ZTObjArr &) override { return Mark(); }
};
class DunkaLogoImpl : public Registered<IDunkaLogoMgr> {
public:
    using Registered::Registered;
    int32_t RemovePcsId(int32_t, int32_t) override { return Mark(); }
};
class ImageUsageImpl : public Registered<IImageUsageMgr> {
public:
    using Registered::Registered;
    int32_t CountImageUsages(int32_t, int32_t &) override { return Mark(); }
};
class MediaJobImpl : public Registered<IMediaJobMgr> {
public:
    using Registered::Registered;
    int32_t UpdateMediaJob(const mjbData &) override { return Mark(); }
};
class VFSServletImpl : public Registered<IVFSServletMgr> {
public:
    using Registered::Registered;
    int32_t SubmitPrefetchJob(const ZTWString &, const ZTWString &, int32_t) override { return Mark(); }
};
class AssetSearchImpl : public Registered<IAssetSearchMgr> {
public:
    using Registered::Registered;
    int32_t GetFoundAssetKeys(int32_t, int32_t, ZTKeyArr &) override { return Mark(); }
};
class SortingProImpl : public Registered<ISortingProMgr> {
public:
    using Registered::Registered;
    int32_t GetResult(ZTObjArr &) override { return Mark(); }
};
class TableFieldColorImpl : public Registered<ITableFieldColorMgr> {
public:
    using Registered::Registered;
    int32_t LoadColorRules() override { return Mark(); }
};
// The name reaches it as the caller gave it, in a copy of its own.
class TableFormatImpl : public Registered<ITableFormatMgr> {
public:
    using Registered::Registered;
    // The name is a parameter by value. It is compared first and overwritten afterwards, to prove
    // that the change does not reach the caller's string; the table entry for TableFormatMgr
    // checks that other half. A wrong name gives -1.
    int32_t RenameFormat(const tbfKeyObj &, ZTWString name) override {
        const bool given = name == ZTWString(u"Prices");
        name = ZTWString(u"changed");
        return given ? Mark() : -1;
    }
};
class TableMatrixImpl : public Registered<ITableMatrixMgr> {
public:
    using Registered::Registered;
    // The operation returns a key and not a number, so the mark travels in the key column, where
    // the table entry reads it.
    ktyKeyObj GetProjectType() override { return ktyKeyObj(Mark()); }
};
class ElementImpl : public Registered<IElementMgr> {
public:
    using Registered::Registered;
    int32_t ToggleElementMark(const ZTObjArr &) override { return Mark(); }
};

// One row of the table that the loops below run over. The functions hide the concrete proxy and
// implementation classes behind ZTUnknown, so a new proxy is covered by all the loops once Cases
// has a row for it.
struct ProxyCase {
    const char *name;
    int32_t id;
    // Makes a new proxy on the given context, which may be null; the caller owns the result.
    std::function<std::unique_ptr<ZTUnknown>(ZTUnknown *)> proxy;
    // The implementation that builds the operation `call` runs, on the context it passes to.
    std::function<std::unique_ptr<ZTUnknown>(ZTUnknown *)> impl;
    // The same implementation without any operation of its own.
    std::function<std::unique_ptr<ZTUnknown>(ZTUnknown *)> bare;
    // The argument must be a proxy made by the same row, or a clone of one, because it is cast
    // back to the concrete class without a check.
    std::function<int64_t(ZTUnknown *)> call; // the operation's answer as a number
    int64_t unbound;                          // its answer without implementation
    int64_t unbuilt;                          // its answer from an implementation that lacks it
    // Whether Clone gives an object; false means that it answers null.
    bool clones;
};

// Proxy and Impl are named explicitly at each use, which lets a plain lambda convert to the
// std::function parameter. Clones defaults to true, as just one row differs.
template <class Proxy, class Impl>
ProxyCase Case(const char *name, std::function<int64_t(Proxy &)> call, int64_t unbound, int64_t unbuilt,
               bool clones = true) {
    using Bare = typename Impl::Registered; // the implementation without operations of its own
    // Bare is the Registered base of Impl, reached through its inherited class name, so it has the
    // interface and the context but not the operation. The values stand in the order of the fields
    // of ProxyCase and must be moved together with them. The call lambda takes its function by
    // copy, since the row outlives this call.
    return {name,
            Bare::kInterfaceId,
            [](ZTUnknown *context) { return std::unique_ptr<ZTUnknown>(new Proxy(context)); },
            [](ZTUnknown *context) { return std::unique_ptr<ZTUnknown>(new Impl(context)); },
            [](ZTUnknown *context) { return std::unique_ptr<ZTUnknown>(new Bare(context)); },
            [call](ZTUnknown *proxy) { return call(*static_cast<Proxy *>(proxy)); },
            unbound,
            unbuilt,
            clones};
}

// The codes are widened to 64 bits so that they share one type with the answers the call functions
// give.
const int64_t kNotAvailable = VESKNGERR_MGR_NOT_AVAILABLE;
// The same number as kNothingToDo but with another meaning: here 0 says no to a right, there it
// says that the work is done.
const int64_t kRefused = 0;
// What an implementation answers for an operation it does not build.
const int64_t kNotBuilt = ZTErr::FUNCTION_NOT_IMPLEMENTED;
// Outside the edition that registers it, an absent manager means there is nothing to do.
const int64_t kNothingToDo = 0;

// Turns a pointer result into a number for the table: the marked address gives kMark, null gives
// 0, and any other address gives -1, which no row expects.
int64_t Marked(const void *p) {
    return p == &g_markTarget ? kMark : p ? -1 : 0;
}

// Builds the whole table anew on each call, so the tests share no rows. The temporary vector lives
// as long as the range loop that runs over it.
std::vector<ProxyCase> Cases() {
    return {
        Case<ClientLogoMgr, LogoImpl>(
            "ClientLogoMgr", [](ClientLogoMgr &p) { return p.LoadLogos(ktyKeyObj(3)); }, kNotAvailable, kNotBuilt),
        Case<ClientJobMgr, JobImpl>(
            "ClientJobMgr",
            [](ClientJobMgr &p) {
                // A list for the operation to fill. It is needed for the call and dropped
                // afterwards; the row judges the return value.
                ZTObjArr result;
                return p.AcceptJob(aufKeyObj(7), ZTWString(u"anna"), result);
            },
            kNotAvailable, kNotBuilt),
        Case<ClientJobSearchMgr, JobSearchImpl>(
            "ClientJobSearchMgr",
            [](ClientJobSearchMgr &p) {
                ZTObjArr rows;
                return p.GetFoundJobs(12, 0, rows);
            },
            kNotAvailable, kNotBuilt),
        Case<PlhTemplateMgr, PlhTemplateImpl>(
            "PlhTemplateMgr", [](PlhTemplateMgr &p) { return p.DeletePlhTemplate(pvgKeyObj()); }, kNotAvailable,
            kNotBuilt),
        Case<PlhFormatMgr, PlhFormatImpl>(
            "PlhFormatMgr", [](PlhFormatMgr &p) { return p.UpdatePlhFormat(plfKeyObj(), plfData()); }, kNotAvailable,
            kNotBuilt),
        Case<ClientChangeInfoMgr, ChangeInfoImpl>(
            "ClientChangeInfoMgr", [](ClientChangeInfoMgr &p) { return p.LoadElementChangeInfo(ZTObjArr()); },
            kNotAvailable, kNotBuilt),
        Case<ClientArticleTypeScopeMgr, ArticleTypeScopeImpl>(
            "ClientArticleTypeScopeMgr",
            [](ClientArticleTypeScopeMgr &p) {
                // Starts at null and is not looked at again, since the implementation leaves it
                // alone and the row compares the return code.
                ArticleTypeScope *out = nullptr;
                return p.GetTypeScope(atyKeyObj(4), &out);
            },
            kNotAvailable, kNotBuilt),
        Case<ClientArticleMgr, ArticleImpl>(
            "ClientArticleMgr", [](ClientArticleMgr &p) { return p.SavePriceProperty(pflData()); }, kNotAvailable,
            kNotBuilt),
        Case<ClientBlobMgr, BlobImpl>(
            "ClientBlobMgr", [](ClientBlobMgr &p) { return p.WriteBlob(bloKeyObj(3, 2, 1), ZTBinary(), 1); },
            kNotAvailable, kNotBuilt),
        Case<ClientComponentMgr, ComponentImpl>(
            "ClientComponentMgr", [](ClientComponentMgr &p) { return p.UndeleteComponent(komKeyObj()); }, kNotAvailable,
            kNotBuilt),
        // A right is refused both without a rights manager and by one that does not build it.
        Case<ImageRightsMgr, ImageRightsImpl>(
            "ImageRightsMgr",
            [](ImageRightsMgr &p) {
                // The reason is an output the call requires. It is not compared, because the
                // refusal itself is the answer.
                int32_t reason = 0;
                return p.MayImportImage(&reason);
            },
            kRefused, kRefused),
        Case<PaginaMgr, PaginaImpl>(
            "PaginaMgr",
            [](PaginaMgr &p) {
                LBArray2 names;
                return p.FillPaginationList(katKeyObj(5), names);
            },
            kNotAvailable, kNotBuilt),
        Case<ClientCompInheritanceMgr, CompInheritanceImpl>(
            "ClientCompInheritanceMgr", [](ClientCompInheritanceMgr &p) { return p.SetMasterFlag(proKeyObj(1, 2), 1); },
            kNotAvailable, kNotBuilt),
        Case<ClientLinkMgr, LinkImpl>(
            "ClientLinkMgr", [](ClientLinkMgr &p) { return p.DeleteLink(8900004); }, kNotAvailable, kNotBuilt),
        Case<ClientComponentAreaMgr, ComponentAreaImpl>(
            "ClientComponentAreaMgr",
            [](ClientComponentAreaMgr &p) { return p.SetAreaShareWeight(srfKeyObj(), proKeyObj(1, 2), 0.25); },
            kNotAvailable, kNotBuilt),
        // No context of its own, so no clone.
        Case<PosFontMapMgr, PosFontMapImpl>(
            "PosFontMapMgr", [](PosFontMapMgr &p) { return p.LoadPositionFontMap(); }, kNotAvailable, kNotBuilt, false),
        Case<ClientDunkaVLMgr, DunkaVLImpl>(
            "ClientDunkaVLMgr", [](ClientDunkaVLMgr &p) { return p.LoadAll(1); }, kNothingToDo, kNotBuilt),
        Case<RasterMgr, RasterImpl>(
            "RasterMgr", [](RasterMgr &p) { return p.DeleteGrid(grdKeyObj()); }, kNotAvailable, kNotBuilt),
        Case<RasterLayoutMgr, RasterLayoutImpl>(
            "RasterLayoutMgr", [](RasterLayoutMgr &p) { return p.ApplyPageLayout(dokKeyObj(), 0, 1, 1); },
            kNotAvailable, kNotBuilt),
        Case<ClientEleImageExportMgr, EleImageExportImpl>(
            "ClientEleImageExportMgr",
            [](ClientEleImageExportMgr &p) {
                // Values for a full argument list; the implementation ignores them. The lists and
                // flags declared below are there for the same reason, and just the return value
                // goes into the table.
                const int32_t options[7] = {1, 1, 0, 0, 0, 0, 0};
                ZTKeyArr assets;
                int32_t error = 0, cancelled = 0;
                return p.CollectElementAssets(ZTObjArr(), options, ZTWPath(), nullptr, nullptr, assets, error,
                                              cancelled);
            },
            kNotAvailable, kNotBuilt),
        Case<WorkflowObjectStatusMgr, WorkflowObjectStatusImpl>(
            "WorkflowObjectStatusMgr",
            [](WorkflowObjectStatusMgr &p) { return Marked(p.GetWorkflowObjectStatus(1, 2, 3, 170)); }, 0, 0),
        Case<ClientDunkaJobMgr, DunkaJobImpl>(
            "ClientDunkaJobMgr",
            [](ClientDunkaJobMgr &p) {
                ZTObjArr finished;
                return p.FinishLogoVariantJobs(ZTObjArr(), finished);
            },
            kNothingToDo, kNotBuilt),
        Case<ClientDunkaLogoMgr, DunkaLogoImpl>(
            "ClientDunkaLogoMgr", [](ClientDunkaLogoMgr &p) { return p.RemovePcsId(7, 8); }, kNothingToDo, kNotBuilt),
        Case<ClientImageUsageMgr, ImageUsageImpl>(
            "ClientImageUsageMgr",
            [](ClientImageUsageMgr &p) {
                int32_t count = -1;
                return p.CountImageUsages(4, count);
            },
            kNotAvailable, kNotBuilt),
        Case<ClientMediaJobMgr, MediaJobImpl>(
            "ClientMediaJobMgr", [](ClientMediaJobMgr &p) { return p.UpdateMediaJob(mjbData()); }, kNotAvailable,
            kNotBuilt),
        Case<ClientVFSServletMgr, VFSServletImpl>(
            "ClientVFSServletMgr",
            [](ClientVFSServletMgr &p) { return p.SubmitPrefetchJob(ZTWString(u"vfs"), ZTWString(u"pdf"), 9); },
            kNotAvailable, kNotBuilt),
        Case<ClientAssetSearchMgr, AssetSearchImpl>(
            "ClientAssetSearchMgr",
            [](ClientAssetSearchMgr &p) {
                ZTKeyArr keys;
                return p.GetFoundAssetKeys(0, 0, keys);
            },
            kNotAvailable, kNotBuilt),
        Case<ClientSortingProMgr, SortingProImpl>(
            "ClientSortingProMgr",
            [](ClientSortingProMgr &p) {
                ZTObjArr found;
                return p.GetResult(found);
            },
            kNotAvailable, kNotBuilt),
        Case<TableFieldColorMgr, TableFieldColorImpl>(
            "TableFieldColorMgr", [](TableFieldColorMgr &p) { return p.LoadColorRules(); }, kNotAvailable, kNotBuilt),
        Case<TableFormatMgr, TableFormatImpl>(
            "TableFormatMgr",
            [](TableFormatMgr &p) {
                // Two failures can show here: -1 means that the implementation received another
                // name, -2 that the caller's string was changed. The mark comes back when the name
                // arrived as "Prices" and the local string still reads "Prices".
                const ZTWString name(u"Prices");
                const int32_t rc = p.RenameFormat(tbfKeyObj(4, 0), name);
                return name == ZTWString(u"Prices") ? int64_t(rc) : -2;
            },
            kNotAvailable, kNotBuilt),
        // A key by value; without implementation (or operation) its key column is 0.
        Case<TableMatrixMgr, TableMatrixImpl>(
            "TableMatrixMgr", [](TableMatrixMgr &p) { return p.GetProjectType().ktykeyi; }, 0, 0),
        Case<ClientElementMgr, ElementImpl>(
            "ClientElementMgr", [](ClientElementMgr &p) { return p.ToggleElementMark(ZTObjArr()); }, kNotAvailable,
            kNotBuilt),
    };
}

TEST(CatalogueProxiesTest, UnboundProxiesAnswerWithoutImplementation) {
    for (const ProxyCase &c : Cases()) {
        // A fresh context per row, so its lookup counter starts at 0. The round without a context
        // cannot raise it, so what is counted comes from the second round: one lookup by the proxy
        // and one by its clone. Calls and queries in between must not look the manager up again.
        Context empty;
        // Two ways of being unbound: no context at all, and a context that has nothing registered
        // under the id. Both must lead to the same answers.
        for (ZTUnknown *context : {static_cast<ZTUnknown *>(nullptr), static_cast<ZTUnknown *>(&empty)}) {
            SCOPED_TRACE(std::string(c.name) + (context ? " (nothing registered)" : " (no context)"));
            std::unique_ptr<ZTUnknown> proxy = c.proxy(context);
            EXPECT_EQ(c.call(proxy.get()), c.unbound);
            // With no implementation to pass the query to, the proxy answers null, even for its
            // own interface id.
            EXPECT_EQ(proxy->QueryInterface(c.id), nullptr);
            // Class id and hash are the interface's id and do not depend on an implementation
            // being there.
            EXPECT_EQ(proxy->GetClassId(), c.id);
            EXPECT_EQ(proxy->Hash(), c.id);
            std::unique_ptr<ZTObject> clone(proxy->Clone());
            // PosFontMapMgr is the one row that expects null here; for the others a clone has to
            // come back although nothing is bound.
            EXPECT_EQ(clone != nullptr, c.clones);
            if (clone) {
                // The clone of an unbound proxy must be a working unbound proxy itself and give
                // the same answer.
                EXPECT_EQ(c.call(static_cast<ZTUnknown *>(clone.get())), c.unbound);
            }
        }
        // The proxy and its clone each looked themselves up once.
        EXPECT_EQ(empty.lookups, c.clones ? 2 : 1) << c.name;
    }
}

TEST(CatalogueProxiesTest, BoundProxyForwardsAndHoldsOneReference) {
    for (const ProxyCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        // The order of the declarations matters: locals are destroyed in reverse, so the
        // implementation goes before the context it points to, and the proxy in the inner block
        // goes before both.
        Context context;
        Other other;
        std::unique_ptr<ZTUnknown> impl = c.impl(&context);
        // The context gets a plain pointer and the unique_ptr stays the owner. Reference counts
        // are watched in this test but do not decide when the implementation is deleted.
        context.registered[c.id] = impl.get();
        context.registered[kOtherId] = &other;
        {
            std::unique_ptr<ZTUnknown> proxy = c.proxy(&context);
            // The count rises from 0 to 1 through the reference that the context's answer carries
            // and the proxy keeps. A proxy that added another would show 2.
            EXPECT_EQ(impl->GetCount(), 1);
            // The mark proves that the call was passed on, since no unbound or unbuilt answer in
            // the table equals kMark.
            EXPECT_EQ(c.call(proxy.get()), kMark);

            // The proxy's own count never reaches the implementation; at 0 it stays 0.
            proxy->AddRef();
            // Release answers 1 both times, although the count is 0 after the second call, so its
            // result must not be read as the number of references left. Reaching 0 does not delete
            // the proxy either; the unique_ptr still owns it.
            EXPECT_EQ(proxy->Release(), 1);
            EXPECT_EQ(proxy->Release(), 1);
            EXPECT_EQ(proxy->GetCount(), 0);
            // AddRef and Release on the proxy must leave this count at 1; if they were passed on,
            // the proxy would give away the reference it lives on.
            EXPECT_EQ(impl->GetCount(), 1);

            // An interface query is the implementation's answer, never the proxy itself.
            ZTUnknown *found = proxy->QueryInterface(kOtherId);
            // The query goes from the proxy to the implementation and from there to the context,
            // which holds other under this id.
            EXPECT_EQ(found, &other);
            // The answer carries a reference that belongs to the caller, so it has to be given
            // back on the next line.
            EXPECT_EQ(other.GetCount(), 1);
            other.Release();
            ZTUnknown *self = proxy->QueryInterface(c.id);
            // Asked for its own interface, the proxy gives the implementation behind it. Code that
            // keeps the result talks to the implementation directly and no longer through the
            // proxy.
            EXPECT_EQ(self, impl.get());
            EXPECT_NE(self, proxy.get());
            // Gives back the reference that came with self. If it stayed, the count below would be
            // 3 instead of 2 once the clone exists.
            impl->Release();

            std::unique_ptr<ZTObject> clone(proxy->Clone());
            // Fatal, because a wrong answer here would make the checks on the clone meaningless.
            ASSERT_EQ(clone != nullptr, c.clones);
            if (clone) {
                // One reference for the proxy and one for the clone: a clone does not share the
                // reference of the proxy it was made from.
                EXPECT_EQ(impl->GetCount(), 2);
                EXPECT_EQ(c.call(static_cast<ZTUnknown *>(clone.get())), kMark);
                // Two proxies are equal only when they are one object.
                EXPECT_FALSE(proxy->IsEqual(*clone));
                EXPECT_TRUE(proxy->IsEqual(*proxy));
                // Destroyed early and on purpose, so that the next line can see the clone's
                // reference go while the proxy is still alive.
                clone.reset();
                EXPECT_EQ(impl->GetCount(), 1);
            }
        }
        // The proxy ended with the block above and returned its reference. The implementation
        // itself is still there at count 0, since its unique_ptr deletes it at the end of the
        // round.
        EXPECT_EQ(impl->GetCount(), 0);
    }
}

// The counterpart to the unbound test: a manager is registered, but it lacks the operation.
// Callers can tell the two apart by the code in most rows; for the image rights, the object status
// and the project type both answers are 0.
TEST(CatalogueProxiesTest, ImplementationWithoutTheOperationSaysItIsNotBuilt) {
    for (const ProxyCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        Context context;
        // The Registered class itself, without a derived operation, so the call ends in the answer
        // that the base gives for operations nobody built.
        std::unique_ptr<ZTUnknown> bare = c.bare(&context);
        // Registered before the proxy is made, because a proxy looks its manager up while it is
        // being constructed.
        context.registered[c.id] = bare.get();
        std::unique_ptr<ZTUnknown> proxy = c.proxy(&context);
        EXPECT_EQ(c.call(proxy.get()), c.unbuilt);
    }
}

// The table covers one operation per proxy. This test goes through further kinds of result on
// proxies made without a context: pointers, counts, lists, positions, keys and dates.
TEST(CatalogueProxiesTest, UnboundResultsOfEachKind) {
    // Lookups give null, numbers 0, operations without a result do nothing.
    ClientLogoMgr logos(nullptr);
    EXPECT_EQ(logos.GetLogo(lgoKeyObj(1)), nullptr);
    EXPECT_EQ(logos.GetLoadedCatalogTypeAt(0), nullptr);
    EXPECT_EQ(logos.HasVariants(lgoKeyObj(1)), 0);
    EXPECT_EQ(logos.GetLoadedCatalogTypeCount(), 0);
    LBArray2 names;
    // An operation with a return code reports the absent manager, unlike the lookups and counts
    // above, where null or 0 can also be a regular answer.
    EXPECT_EQ(logos.FillTopLogoNames(ktyKeyObj(1), names), VESKNGERR_MGR_NOT_AVAILABLE);

    ClientJobMgr jobs(nullptr);
    EXPECT_EQ(jobs.GetJob(aufKeyObj(1)), nullptr);
    // These two have no result to compare; the check is that calling them without an
    // implementation returns normally.
    jobs.ReleaseAllJobs();
    jobs.ReleaseJobs(ZTObjArr());

    ClientChangeInfoMgr changes(nullptr);
    ZTKeyArr fields;
    // One entry is put in beforehand, so that a proxy which cleared the list would be noticed.
    fields.Add(5);
    changes.GetChangedAttributeTypes(artKeyObj(), ZTDatum(), fields);
    // Nothing happened: the caller's list is as it was.
    EXPECT_EQ(fields.GetCount(), 1);

    PlhTemplateMgr templates(nullptr);
    EXPECT_EQ(templates.GetPlhTemplate(pvgKeyObj(), 1, 1), nullptr);

    // An element that is not in the list is at -1.
    ClientElementMgr elements(nullptr);
    // The answer is -1 because 0 would be a valid position and would claim that the element had
    // been found.
    EXPECT_EQ(elements.IndexOfSubElement(proKeyObj(1, 2), 0, proKeyObj(3, 2)), -1);
    EXPECT_EQ(elements.Reserved1(), 0);

    // Value results: a key cleared to 0, the null date.
    ClientDunkaVLMgr vls(nullptr);
    // A key returned by value cannot be null, so callers recognise the absent manager by a key
    // column of 0.
    EXPECT_EQ(vls.GetCatalogTypeOfVL(mvlKeyObj()).ktykeyi, 0);
    EXPECT_EQ(vls.GetVLKeyOfCatalogType(ktyKeyObj(2)).mvlvlid, 0);
    WorkflowObjectStatusMgr statuses(nullptr);
    EXPECT_TRUE(statuses.GetPreviousStatusDate(1, 2, 150, 4).IsNull());
}

// Complements the table, where the row for ClientDunkaVLMgr runs LoadAll and does not touch a
// result returned by value.
TEST(CatalogueProxiesTest, BoundValueResultIsTheImplementationsValue) {
    Context context;
    // On the stack and declared before the proxy, so the proxy is destroyed first and can still
    // give its reference back.
    DunkaVLImpl impl(&context);
    context.registered[IDunkaVLMgr::kInterfaceId] = &impl;
    ClientDunkaVLMgr vls(&context);
    EXPECT_EQ(vls.GetCatalogTypeOfVL(mvlKeyObj()).ktykeyi, 8900003);
}

// A proxy that keeps no context clones through its implementation, which passes the lookup on
// to the factory it was built with: the clone holds its own reference on the same manager.
class NoContextProxy : public ProxyBase<ILinkMgr, NoContextProxy, ProxyMembers::NoContext> {
public:
    using ProxyBase::ProxyBase;
};

TEST(CatalogueProxiesTest, ProxyWithoutContextClonesThroughItsImplementation) {
    Context context;
    LinkImpl impl(&context);
    context.registered[ILinkMgr::kInterfaceId] = &impl;
    NoContextProxy proxy(&context);
    // The context served for the lookup in the constructor and was not kept, so Clone cannot
    // simply hand it to the new proxy.
    EXPECT_EQ(proxy.Factory(), nullptr);
    EXPECT_EQ(impl.GetCount(), 1);
    std::unique_ptr<ZTObject> clone(proxy.Clone());
    ASSERT_NE(clone, nullptr);
    // The lookup made for the clone brought a second reference, so either proxy can end without
    // unbinding the other.
    EXPECT_EQ(impl.GetCount(), 2);
    // Bound to the same manager: its interface query is that manager's answer.
    ZTUnknown *bound = static_cast<NoContextProxy *>(clone.get())->QueryInterface(ILinkMgr::kInterfaceId);
    // Compared by address, which rules out a clone bound to some other object with the same id.
    EXPECT_EQ(bound, &impl);
    // Returns the reference that the query above gave. After the clone is gone as well, the count
    // is back at the one reference of the first proxy.
    impl.Release();
    clone.reset();
    EXPECT_EQ(impl.GetCount(), 1);

    // Unbound, it clones into an unbound one.
    NoContextProxy unbound(nullptr);
    // With neither a context nor an implementation there is nothing to look the manager up with,
    // yet Clone gives an object and not null. The clone then reports that it is not attached.
    std::unique_ptr<ZTObject> unboundClone(unbound.Clone());
    ASSERT_NE(unboundClone, nullptr);
    EXPECT_FALSE(static_cast<NoContextProxy *>(unboundClone.get())->IsAttached());
}

} // namespace catalogue_proxies_test
