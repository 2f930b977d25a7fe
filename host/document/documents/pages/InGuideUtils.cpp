/*
 * Finds, makes, deletes and switches ruler guides by walking a spread's guide layers and running
 * host commands. GuidesOf copies the facts of the guides on these layers, and Matches narrows the
 * copy by owner, orientation and tag. Counting, reading and deleting by index go through Matches,
 * so an index holds only for the same filter and until the guides change. Creation picks a guide
 * layer with ParentLayer and ends in NewGuide. Loops over several guides stop at the first nonzero
 * command code.
 */
#include "host/document/documents/pages/InGuideUtils.h"

#include <vector>

#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/TransformUtils.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_guide_utils {

// A null database or an invalid UID gives an empty pointer, so callers can pass on an unresolved
// UID and test only the result.
template <class I> HostInterfacePtr<I> Face(IDataBase *db, UID uid) {
    return HostInterfacePtr<I>(
        db && uid != kInvalidUID ? static_cast<I *>(QueryInterfaceIntoPtr(db, uid, I::kDefaultIID)) : nullptr);
}

// A copy of one guide's facts without interface pointers, so a list of these holds no host object
// while commands change or delete the guides.
struct Guide {
    UID uid = kInvalidUID;
    int16_t orientation = 0;
    double position = 0;
    // The page or spread the guide belongs to. It is not the layer the guide lies on.
    UID owner = kInvalidUID;
    // A value above 0 counts as tagged; 0 and below do not.
    int32_t tag = 0;
};

// The guide layer of the spread for one document layer, null without.
HostInterfacePtr<IPageItemTree> GuideLayer(ISpreadPageRoster *spread, IPMUnknown *documentLayer) {
    // The query wants a place to write this flag; the value is not read afterwards.
    int32_t flag = 0;
    return HostInterfacePtr<IPageItemTree>(spread && documentLayer ? spread->QueryLayer(documentLayer, &flag, 1)
                                                                   : nullptr);
}

// The guides on the spread's guide layers, layer by layer in list order; in each layer from the
// first child on, or from the last with `reverse`. Children that are no guides are passed over.
std::vector<Guide> GuidesOf(IDataBase *db, UID spreadUID, bool reverse = false) {
    std::vector<Guide> guides;
    HostInterfacePtr<ISpreadPageRoster> spread = Face<ISpreadPageRoster>(db, spreadUID);
    // The layer list belongs to the document, so it is read from the database's root object, while
    // the guide layers come from the spread.
    HostInterfacePtr<IDocLayerRoster> layers = Face<IDocLayerRoster>(db, db ? db->GetRootUID() : kInvalidUID);
    if (!spread || !layers)
        return guides;
    for (int32_t i = 0; i < layers->GetLayerCount(); ++i) {
        HostInterfacePtr<IPMUnknown> documentLayer(layers->QueryLayer(i));
        HostInterfacePtr<IPageItemTree> layer = GuideLayer(spread.Get(), documentLayer.Get());
        if (!layer)
            continue;
        const int32_t count = layer->GetChildCount();
        for (int32_t k = 0; k < count; ++k) {
            // Starts invalid, so a child the host does not fill in gives null from Face and is
            // skipped.
            UID child = kInvalidUID;
            // With three children and reverse set, k = 0, 1, 2 asks for children 2, 1, 0. The
            // document layers themselves are still walked from first to last.
            layer->GetChildUID(child, reverse ? count - 1 - k : k);
            HostInterfacePtr<IGuideFacts> facts = Face<IGuideFacts>(db, child);
            HostInterfacePtr<IInt32Value> tag = Face<IInt32Value>(db, child);
            // An item counts as a guide only when it offers both the guide facts and an integer
            // value for the tag.
            if (!facts || !tag)
                continue;
            Guide g;
            g.uid = child;
            g.orientation = facts->GetOrientation();
            const double *position = facts->GetPositionPtr();
            const UID *owner = facts->GetOwnerPtr();
            // A guide without a position is read as lying at 0.0. One without an owner gets
            // kInvalidUID below, which the UID of a real page or spread does not match.
            g.position = position ? *position : 0.0;
            g.owner = owner ? *owner : kInvalidUID;
            g.tag = tag->Get();
            guides.push_back(g);
        }
    }
    return guides;
}

// The spread a page lies on; the spread itself for a spread.
UID SpreadOf(const UIDRef &object) {
    // An object without the page item interface gives kInvalidUID. GuidesOf then finds no spread
    // and returns an empty list, so a count on such an object is 0.
    HostInterfacePtr<IPageItemTree> hierarchy = Face<IPageItemTree>(object.GetDataBase(), object.GetUID());
    return hierarchy ? hierarchy->GetSpreadUID() : kInvalidUID;
}

// The object's guides of the orientation (tagged only: tag above 0), in walk order.
std::vector<Guide> Matches(const UIDRef &object, UID spread, int16_t orientation, bool taggedOnly) {
    // Guides of the spread and of its pages share the same layers; the owner comparison is what
    // keeps them apart. If three guides fit by owner and orientation and carry the tags 0, 3 and
    // 5, taggedOnly leaves two.
    std::vector<Guide> out;
    for (const Guide &g : GuidesOf(object.GetDataBase(), spread))
        if (g.owner == object.GetUID() && g.orientation == orientation && (!taggedOnly || g.tag > 0))
            out.push_back(g);
    return out;
}

// The index runs over all guides of the orientation, tagged or not. An index counted with
// taggedOnly set can therefore name a different guide here.
int32_t Get(const UIDRef &object, UID spread, int16_t orientation, int32_t n, IxGuideInfo &info) {
    const std::vector<Guide> matches = Matches(object, spread, orientation, false);
    // Reset before the range check, so a record the caller uses again cannot keep the values of an
    // earlier guide.
    info = IxGuideInfo(0.0, 0);
    if (n >= 0 && n < static_cast<int32_t>(matches.size())) {
        const Guide &g = matches[static_cast<size_t>(n)];
        // The host keeps guide positions in single precision.
        info = IxGuideInfo(static_cast<double>(static_cast<float>(g.position)), g.tag);
    }
    return 0;
}

// Runs the delete command for one item. When no command can be created the result is 0, as with
// the other cases in which there is nothing to run.
int32_t DeleteItem(IDataBase *db, UID item) {
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_F02));
    if (!cmd)
        return 0;
    cmd->SetItemList(UIDList(UIDRef(db, item)));
    return InCmdRunner::Process(cmd.Get(), 0);
}

// The index counts within the filtered list, which is built anew on each call. With matches A, B
// and C, deleting index 0 makes B the new index 0, so a caller removing several goes from the
// highest index down or repeats 0.
int32_t Delete(const UIDRef &object, UID spread, int16_t orientation, bool taggedOnly, int32_t n) {
    const std::vector<Guide> matches = Matches(object, spread, orientation, taggedOnly);
    if (n < 0 || n >= static_cast<int32_t>(matches.size()))
        return 0;
    return DeleteItem(object.GetDataBase(), matches[static_cast<size_t>(n)].uid);
}

// The guide layer of the spread for the document layer at the index, or for the active layer (-1).
UID ParentLayer(IDataBase *db, UID spreadUID, int32_t layerIndex) {
    HostInterfacePtr<ISpreadPageRoster> spread = Face<ISpreadPageRoster>(db, spreadUID);
    // The database must not be null here. The callers ensure this by calling HasTwoLayers first,
    // which is false for a null database.
    HostInterfacePtr<IDocLayerRoster> layers = Face<IDocLayerRoster>(db, db->GetRootUID());
    if (!spread || !layers)
        return kInvalidUID;
    HostInterfacePtr<IPMUnknown> documentLayer;
    if (layerIndex >= 0) {
        documentLayer = HostInterfacePtr<IPMUnknown>(layers->QueryLayer(layerIndex));
    } else {
        InterfacePtr<ILayerRoutines> utils(
            static_cast<ILayerRoutines *>(UtilsBoss::QueryUtils(ILayerRoutines::kDefaultIID)));
        HostInterfacePtr<IDocumentState> document = Face<IDocumentState>(db, db->GetRootUID());
        // If the active layer cannot be found, documentLayer stays null. GuideLayer then gives
        // null too, and the result is kInvalidUID.
        if (utils && document)
            documentLayer = HostInterfacePtr<IPMUnknown>(utils->QueryActiveLayer(document.Get()));
    }
    HostInterfacePtr<IPageItemTree> layer = GuideLayer(spread.Get(), documentLayer.Get());
    return layer ? GetUID(layer.Get()) : kInvalidUID;
}

// A guide cannot be made in a document of fewer than two layers.
bool HasTwoLayers(IDataBase *db) {
    HostInterfacePtr<IDocLayerRoster> layers = Face<IDocLayerRoster>(db, db ? db->GetRootUID() : kInvalidUID);
    return layers && layers->GetLayerCount() >= 2;
}

// The plug-in's new-guide command with the seven values and the tag, on the parent guide layer.
int32_t NewGuide(IDataBase *db, UID parent, int16_t orientation, double position, UID owner, bool fitToPage,
                 int32_t tag) {
    // No guide layer means no guide: the result is 0 and no command is run.
    if (parent == kInvalidUID)
        return 0;
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_AD043));
    InterfacePtr<IInt32Value> tagData(cmd.Get(), IInt32Value::kDefaultIID);
    InterfacePtr<IGuideCmdValues> values(cmd.Get(), IGuideCmdValues::kDefaultIID);
    if (!tagData || !values)
        return 0;
    tagData->Set(tag);
    // An orientation other than 1 is passed as 0, so the command sees only these two values. The
    // last two arguments are the same for each guide made here.
    values->Set(parent, orientation == 1 ? 1 : 0, position, owner, fitToPage ? 1 : 0, 0.05, 6);
    // The command works on the layer that is to receive the guide, as the guide itself does not
    // exist yet.
    cmd->SetItemList(UIDList(UIDRef(db, parent)));
    return InCmdRunner::Process(cmd.Get(), 0);
}

} // namespace in_guide_utils

// The spread is both the place searched and the owner asked for, which leaves out the guides of
// its pages.
int32_t InGuideUtils::CountSpreadGuides(const UIDRef &spread, int16_t orientation, int32_t taggedOnly) {
    return static_cast<int32_t>(in_guide_utils::Matches(spread, spread.GetUID(), orientation, taggedOnly != 0).size());
}

int32_t InGuideUtils::GetSpreadGuide(const UIDRef &spread, int16_t orientation, int32_t n, IxGuideInfo &info) {
    return in_guide_utils::Get(spread, spread.GetUID(), orientation, n, info);
}

// A page has no guide layers of its own in this scheme, so the search runs over its spread with
// the page as the owner.
int32_t InGuideUtils::CountPageGuides(const UIDRef &page, int16_t orientation, int32_t taggedOnly) {
    return static_cast<int32_t>(
        in_guide_utils::Matches(page, in_guide_utils::SpreadOf(page), orientation, taggedOnly != 0).size());
}

int32_t InGuideUtils::GetPageGuide(const UIDRef &page, int16_t orientation, int32_t n, IxGuideInfo &info) {
    return in_guide_utils::Get(page, in_guide_utils::SpreadOf(page), orientation, n, info);
}

int32_t InGuideUtils::CreateSpreadGuide(const UIDRef &spread, int16_t orientation, const IxGuideInfo &info) {
    IDataBase *db = spread.GetDataBase();
    if (!in_guide_utils::HasTwoLayers(db))
        return InErr::UNKNOWN_ERROR;
    // Index 1 is the second document layer; the check above makes sure it exists. The position
    // goes to the command unchanged, so it must already be in spread coordinates.
    const UID parent = in_guide_utils::ParentLayer(db, spread.GetUID(), 1);
    return in_guide_utils::NewGuide(db, parent, orientation, info.GetPosition(), spread.GetUID(), false, info.GetTag());
}

// The position is measured from the page's edge, but the guide lies on a layer of the spread. The
// point is therefore taken from page coordinates to the pasteboard and from there into the
// spread's coordinates.
int32_t InGuideUtils::CreatePageGuide(const UIDRef &page, int16_t orientation, const IxGuideInfo &info) {
    IDataBase *db = page.GetDataBase();
    if (!in_guide_utils::HasTwoLayers(db))
        return InErr::UNKNOWN_ERROR;
    const UID spread = in_guide_utils::SpreadOf(page);
    HostInterfacePtr<IItemBoundsSpace> pageGeometry = in_guide_utils::Face<IItemBoundsSpace>(db, page.GetUID());
    HostInterfacePtr<IItemBoundsSpace> spreadGeometry = in_guide_utils::Face<IItemBoundsSpace>(db, spread);
    if (!pageGeometry || !spreadGeometry)
        return 0;
    const PMRect bounds = pageGeometry->GetInnerBounds();
    // Only the coordinate that the orientation names carries the position. For a vertical guide at
    // 30 on a page whose inner left edge is 10, the point is (40, 0).
    double x = orientation == 1 ? 0.0 : bounds.Left() + info.GetPosition();
    double y = orientation == 1 ? bounds.Top() + info.GetPosition() : 0.0;
    // Changes x and y in place, so the point must be built after this call.
    InnerToPasteboardMatrix(pageGeometry.Get()).Transform(x, y);
    PMPoint point(x, y);
    TransformPasteboardPointToInner(spreadGeometry.Get(), &point);
    // The other coordinate only served the transformation and is dropped. If the page's origin
    // lies 600 to the right of the spread's, without scaling or rotation, the x of 40 above
    // becomes 640.
    const double position = orientation == 1 ? point.Y() : point.X();
    return in_guide_utils::NewGuide(db, in_guide_utils::ParentLayer(db, spread, -1), orientation, position,
                                    page.GetUID(), true, info.GetTag());
}

int32_t InGuideUtils::DeleteSpreadGuide(const UIDRef &spread, int16_t orientation, int32_t taggedOnly, int32_t n) {
    return in_guide_utils::Delete(spread, spread.GetUID(), orientation, taggedOnly != 0, n);
}

int32_t InGuideUtils::DeletePageGuide(const UIDRef &page, int16_t orientation, int32_t taggedOnly, int32_t n) {
    return in_guide_utils::Delete(page, in_guide_utils::SpreadOf(page), orientation, taggedOnly != 0, n);
}

// The owner is not compared, so tagged guides of the pages on this spread are switched together
// with the spread's own.
int32_t InGuideUtils::SetTaggedSpreadGuidesState(const UIDRef &spread, int32_t state) {
    IDataBase *db = spread.GetDataBase();
    for (const in_guide_utils::Guide &g : in_guide_utils::GuidesOf(db, spread.GetUID())) {
        if (g.tag <= 0)
            continue;
        HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_2C21));
        InterfacePtr<IInt32Value> value(cmd.Get(), IInt32Value::kDefaultIID);
        if (!value)
            return 0;
        cmd->SetItemList(UIDList(UIDRef(db, g.uid)));
        // Any nonzero state is passed as 1.
        value->Set(state ? 1 : 0);
        // Ends at the first failing guide; the commands already run for earlier guides are not
        // undone here.
        if (const int32_t code = InCmdRunner::Process(cmd.Get(), 0))
            return code;
    }
    return 0;
}

int32_t InGuideUtils::SetTaggedGuidesState(const UIDRef &doc, int32_t state) {
    IDataBase *db = doc.GetDataBase();
    // Only the database is taken from doc; the spread list is read from its root object.
    HostInterfacePtr<IDocSpreadRoster> spreads =
        in_guide_utils::Face<IDocSpreadRoster>(db, db ? db->GetRootUID() : kInvalidUID);
    if (!spreads)
        return 0;
    for (int32_t i = 0; i < spreads->GetSpreadCount(); ++i)
        if (const int32_t code = SetTaggedSpreadGuidesState(UIDRef(db, spreads->GetNthSpreadUID(i)), state))
            return code;
    return 0;
}

// Places guides at a distance outside the joint bounds of the spread's pages. The spread is passed
// as their owner, not a page.
int32_t InGuideUtils::CreateBleedingEdgeGuides(const UIDRef &spread, int32_t leftSide, const IxGuideInfo &info) {
    IDataBase *db = spread.GetDataBase();
    if (!in_guide_utils::HasTwoLayers(db))
        return InErr::UNKNOWN_ERROR;
    HostInterfacePtr<ISpreadPageRoster> pages = in_guide_utils::Face<ISpreadPageRoster>(db, spread.GetUID());
    HostInterfacePtr<IItemBoundsSpace> geometry = in_guide_utils::Face<IItemBoundsSpace>(db, spread.GetUID());
    const UID parent = in_guide_utils::ParentLayer(db, spread.GetUID(), -1);
    if (!pages || !geometry || parent == kInvalidUID)
        return 0;
    PMRect r;
    pages->GetPagesBounds(r, 0);
    // The bounds are in pasteboard coordinates, while NewGuide needs positions in the spread's
    // own, so they are converted before the distance is applied.
    TransformPasteboardRectToInner(geometry.Get(), &r);
    const double d = info.GetPosition();
    const bool single = pages->GetNumPages() == 1;
    // Listed as left, top, right, bottom, and made in that order. With bounds from (0, 0) to (400,
    // 600) and a distance of 10, the vertical guides go to -10 and 410, the horizontal ones to -10
    // and 610. On a spread of two pages with leftSide set, the one at 410 is left out.
    const struct {
        bool made;
        int16_t orientation;
        double position;
    } guides[] = {{single || leftSide != 0, 0, r.Left() - d},
                  {true, 1, r.Top() - d},
                  {single || leftSide == 0, 0, r.Right() + d},
                  {true, 1, r.Bottom() + d}};
    for (const auto &g : guides) {
        if (!g.made)
            continue;
        // A failure ends the loop, and guides made before it stay in the document.
        if (const int32_t code =
                in_guide_utils::NewGuide(db, parent, g.orientation, g.position, spread.GetUID(), true, info.GetTag()))
            return code;
    }
    return 0;
}

int32_t InGuideUtils::DeleteTaggedPageGuides(const UIDRef &page) {
    IDataBase *db = page.GetDataBase();
    // The list is complete before the first deletion and names the guides by UID, so removing one
    // does not disturb the rest of the loop.
    for (const in_guide_utils::Guide &g : in_guide_utils::GuidesOf(db, in_guide_utils::SpreadOf(page), true)) {
        // Guides of the spread itself and of its other pages lie on the same layers and must be
        // left alone, as must the page's untagged ones.
        if (g.owner != page.GetUID() || g.tag <= 0)
            continue;
        if (const int32_t code = in_guide_utils::DeleteItem(db, g.uid))
            return code;
    }
    return 0;
}
