// Placed images on the host: extra channels and embedded paths, clipping, contour wrap, frame
// fitting, graphic layers and the session's PDF place preferences.
#include "base/core/misc/ZTDiscard.h"
#include "host/core/InLayoutUtils.h"

#include <algorithm>
#include <vector>

#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMPathPoint.h"
#include "platform/hostsim/sdk/PSEmbeddedPaths.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_layout_utils_image {

// Reads what a placed image or vector graphic knows about its channels and embedded paths, and
// changes its clipping, wrap, fitting and layer visibility through host commands. Image data comes
// from tag attributes, or from the Photoshop resources a vector graphic delivers; both ways end in
// the same path counting and path conversion. The setters share one pattern: create a command with
// its data interface, fill the data, then process the command on a single item. SetClipValues is
// the centre: it checks the wanted channel or path against what the image holds, then runs a
// settings command followed by a path command. The PDF place preferences stand apart, as they
// belong to the session's workspace and to no item.
constexpr int32_t kTagWidth = 100, kTagHeight = 101, kTagColorModel = 103, kTagChannels = 106, kTagPalette = 111;
constexpr int32_t kTagClipPath = 117, kTagClipWidth = 118, kTagClipHeight = 119, kTagResources = 128;

// An absent tag reads as 0, so callers cannot tell it from a stored 0. PathFromImage relies on
// this and treats a size of 0 as unusable.
int32_t ReadTagValue(const IImageTagStore *attributes, int32_t tag) {
    int32_t value = 0;
    if (attributes->HasTag(tag))
        attributes->ReadTag(tag, &value, sizeof value);
    return value;
}

// The bytes of a tag; empty when it is absent.
std::vector<uint8_t> ReadTagData(const IImageTagStore *attributes, int32_t tag) {
    // A negative size is raised to 0 before the cast, since it would otherwise become a huge
    // unsigned allocation.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max(0, attributes->GetTagSize(tag))));
    // A failed read empties the buffer, so a caller gets either the whole tag or nothing, never
    // zero-filled bytes that look like data.
    if (!bytes.empty() && !attributes->ReadTag(tag, bytes.data(), static_cast<int32_t>(bytes.size())))
        bytes.clear();
    return bytes;
}

// The path count and, when wanted, the clipping path's position over Photoshop resources.
int16_t CountPaths(const std::vector<uint8_t> &resources, int32_t *clipIndex) {
    // The call that counts the paths also fills in the clipping path's name. The name is then
    // looked up among the paths, because callers need a position; an empty name gives -1.
    PMString clipName;
    const int32_t count =
        GetPSEmbeddedPathNames(resources.data(), static_cast<int32_t>(resources.size()), nullptr, clipName);
    if (clipIndex)
        *clipIndex =
            InLayoutUtils::FindEmbeddedPath(resources.data(), static_cast<int32_t>(resources.size()), count, clipName);
    return static_cast<int16_t>(count);
}

// Tag data read as 32-bit values.
double TagNumber(const IImageTagStore *attributes, int32_t tag) {
    return static_cast<double>(ReadTagValue(attributes, tag));
}

// The Photoshop resources a vector graphic delivers; false when it has none.
bool VectorResources(const UIDRef &item, std::vector<uint8_t> &resources) {
    HostInterfacePtr<IVectorResourceData> data(InstantiateInterface(item, hostid::kInterface_6605));
    int32_t length = 0;
    if (!data || data->GetResourceData(0, resources, length) != 0)
        return false;
    // The reported length is clamped to between 0 and the buffer's size, so the vector ends up
    // holding just the delivered bytes. A length of 120 in a 200-byte buffer leaves 120 bytes; a
    // length of 300 leaves 200.
    resources.resize(static_cast<size_t>(std::max(0, std::min(length, static_cast<int32_t>(resources.size())))));
    return true;
}

// The clipping path records into empty attributes: the file's own path (index -1) or the path at
// the index.
bool ConvertResources(const std::vector<uint8_t> &resources, int16_t index, IImageTagStore *attributes) {
    const int32_t length = static_cast<int32_t>(resources.size());
    if (index == -1)
        return ConvertPSResourcesToPMTags(resources.data(), length, attributes) != 0;
    // A zero-based path index becomes a resource number by adding 2000, so index 3 asks for 2003.
    // The -1 case above passes no number and leaves the choice to the file's own clipping path.
    return ConvertPSResourcesToPMTags(resources.data(), length, attributes, nullptr, index + 2000) != 0;
}

// A vector graphic's path: its resource points are 8.24 fractions of its bounds.
bool PathFromVectorGraphic(const UIDRef &item, const std::vector<uint8_t> &resources, int16_t index,
                           IItemPathPoints *paths) {
    // The attributes are a fresh scratch object that only receives the converted records; the item
    // itself is not changed here.
    InterfacePtr<IImageTagStore> attributes(
        static_cast<IImageTagStore *>(CreateHostObject(hostid::kClass_1706, IImageTagStore::kDefaultIID)));
    HostInterfacePtr<IVectorGraphicBounds> graphic(InstantiateInterface(item, hostid::kInterface_6604));
    if (!attributes || !graphic)
        return false;
    const PMRect bounds = graphic->GetBounds();
    // The tags take whole numbers, so the fraction is cut off (200.7 becomes 200). The scale
    // factors further down use the untruncated bounds.
    const int32_t width = static_cast<int32_t>(bounds.Width()), height = static_cast<int32_t>(bounds.Height());
    ZTDiscard(attributes->WriteTag(kTagWidth, 4, &width, 0), "setting a tag's data always answers 0");
    ZTDiscard(attributes->WriteTag(kTagHeight, 4, &height, 0), "setting a tag's data always answers 0");
    (void)ConvertResources(resources, index, attributes.get());
    // The conversion's own result is ignored above. Whether the clip path tag has appeared decides
    // if there is a path.
    if (!attributes->HasTag(kTagClipPath))
        return false;
    const std::vector<uint8_t> records = ReadTagData(attributes.get(), kTagClipPath);
    constexpr double kFixedOne = 16777216.0;
    InterfacePtr<IPathResourceConverter> converter(static_cast<IPathResourceConverter *>(
        CreateHostObject(hostid::kClass_1718, IPathResourceConverter::kDefaultIID)));
    // 16777216 is 2 to the power 24, the value of 1.0 in 8.24 fixed point. With bounds 200 wide, a
    // raw coordinate of 8388608 (0.5) becomes 8388608 * 200 / 16777216 = 100.
    return converter &&
           converter->ConvertPath(records.data(), static_cast<int32_t>(records.size()), paths,
                                  bounds.Width() / kFixedOne, bounds.Height() / kFixedOne, PMPoint(0, 0)) == 0;
}

// The image's own clipping path (index -1) or its path at the index into the geometry, scaled to
// the item's bounds; false when the image gives no such path.
bool PathFromImage(const UIDRef &item, int16_t index, IItemPathPoints *paths) {
    // Vector resources are tried first; an item that delivers them is handled by its bounds alone
    // and never reaches the image tags below.
    std::vector<uint8_t> vectorResources;
    if (VectorResources(item, vectorResources))
        return PathFromVectorGraphic(item, vectorResources, index, paths);
    HostInterfacePtr<IImageTagStore> own(InstantiateInterface(item, hostid::kInterface_1707));
    if (!own)
        return false;
    // Declared outside the block below because source may point into it until the end of the
    // method.
    InterfacePtr<IImageTagStore> converted;
    const IImageTagStore *source = own.Get();
    // With Photoshop resources present, the path is taken from their conversion and a clip path
    // tag on the item itself is not consulted. Without them the item's own attributes are the
    // source, and the index plays no part.
    if (own->HasTag(kTagResources)) {
        converted.reset(
            static_cast<IImageTagStore *>(CreateHostObject(hostid::kClass_1706, IImageTagStore::kDefaultIID)));
        if (!converted)
            return false;
        (void)ConvertResources(ReadTagData(own.Get(), kTagResources), index, converted.get());
        source = converted.get();
    }
    if (!source->HasTag(kTagClipPath))
        return false;
    const std::vector<uint8_t> records = ReadTagData(source, kTagClipPath);
    const double referenceWidth = TagNumber(source, kTagClipWidth), referenceHeight = TagNumber(source, kTagClipHeight);
    const double width = TagNumber(own.Get(), kTagWidth), height = TagNumber(own.Get(), kTagHeight);
    HostInterfacePtr<IItemBoundsSpace> geometry(InstantiateInterface(item, hostid::kInterface_16C8));
    // Each of these sizes is a divisor below, and a missing tag reads as 0, so the method gives up
    // before dividing.
    if (!geometry || referenceWidth == 0 || referenceHeight == 0 || width == 0 || height == 0)
        return false;
    const PMRect bounds = geometry->GetInnerBounds();
    // Path units go to image pixels first, then to the item's inner units. With a reference width
    // of 500, an image 1000 wide and bounds 250 wide, the scale is 2 * 0.25 = 0.5, so x = 500 in
    // the path lands on 250, the full width.
    const double scaleX = (width / referenceWidth) * (bounds.Width() / width);
    const double scaleY = (height / referenceHeight) * (bounds.Height() / height);
    InterfacePtr<IPathResourceConverter> converter(static_cast<IPathResourceConverter *>(
        CreateHostObject(hostid::kClass_1718, IPathResourceConverter::kDefaultIID)));
    return converter && converter->ConvertPath(records.data(), static_cast<int32_t>(records.size()), paths, scaleX,
                                               scaleY, PMPoint(0, 0)) == 0;
}

// Creates the command class with its data interface; both null when either is missing.
template <class Data> bool MakeCommand(ClassID cls, InterfacePtr<ICommand> &cmd, InterfacePtr<Data> &data) {
    // The data interface is queried from the command itself, so filling data fills the command.
    // The template argument picks the interface through its kDefaultIID, which is why callers need
    // only declare the right pointer type.
    cmd.reset(CmdUtils::CreateCommand(cls));
    if (cmd)
        data.reset(static_cast<Data *>(QueryHostInterface(cmd.get(), Data::kDefaultIID)));
    if (cmd && data)
        return true;
    // Both pointers are cleared together, so that after a false result no caller is left with a
    // command lacking its data.
    cmd.reset();
    data.reset();
    return false;
}

// The item list is built on the item's own database, since a UID means something only within its
// database. The command's data must be filled before this call, because it processes the command
// at once.
int32_t RunOnItem(ICommand *cmd, const UIDRef &item) {
    UIDList items(item.GetDataBase());
    items.Append(item.GetUID());
    cmd->SetItemList(items);
    return InCmdRunner::Process(cmd, 0);
}

// Goes from the execution context's session to its workspace and queries the preferences there.
// The caller takes over the returned reference and has to hold it in an InterfacePtr, as
// GetPDFPlacePrefs does.
IPlacedPdfOptions *QueryWorkspacePrefs() {
    InterfacePtr<ISessionAppAccess> session(static_cast<ISessionAppAccess *>(
        QueryHostInterface(GetExecutionContextSession(), ISessionAppAccess::kDefaultIID)));
    InterfacePtr<IPMUnknown> workspace(session ? session->QueryWorkspace() : nullptr);
    return static_cast<IPlacedPdfOptions *>(QueryHostInterface(workspace.get(), IPlacedPdfOptions::kDefaultIID));
}

} // namespace in_layout_utils_image

namespace iliu = in_layout_utils_image;

// Subtracts the colour channels implied by the palette or the colour model from the channel count.
// Five channels under model 4 give 5 - 4 = 1 extra channel; four under model 2 give 4 - 3 = 1.
int32_t InLayoutUtils::GetExtraChannelCount(const UIDRef &item) {
    HostInterfacePtr<IImageTagStore> attributes(InstantiateInterface(item, hostid::kInterface_1707));
    if (!attributes)
        return 0;
    const uint32_t channels = static_cast<uint32_t>(iliu::ReadTagValue(attributes.Get(), iliu::kTagChannels));
    uint32_t colours = 0;
    // A palette outranks the colour model: its indices fill one channel, whatever the model tag
    // says.
    if (attributes->HasTag(iliu::kTagPalette)) {
        colours = 1;
    } else {
        switch (iliu::ReadTagValue(attributes.Get(), iliu::kTagColorModel)) {
        case 1:
            colours = 1;
            break;
        case 2:
        case 8:
            colours = 3;
            break;
        case 4:
            colours = 4;
            break;
        // An unlisted model, or an absent model tag, leaves colours at 0, so the whole channel
        // count is reported as extra.
        default:
            break;
        }
    }
    // The comparison comes before the unsigned subtraction, which would wrap round when there are
    // fewer channels than colours, as with a missing channel tag (0 channels, 3 colours).
    return channels > colours ? static_cast<int32_t>(channels - colours) : 0;
}

int16_t InLayoutUtils::GetEmbeddedPathCount(const UIDRef &item, int32_t *clipIndex) {
    // Set first, so that the early returns of 0 also leave a defined "none" in the output.
    if (clipIndex)
        *clipIndex = -1;
    HostInterfacePtr<IImageTagStore> attributes(InstantiateInterface(item, hostid::kInterface_1707));
    // Image attributes settle the answer once they exist; the vector resources are asked only for
    // an item without them.
    if (attributes) {
        if (attributes->HasTag(iliu::kTagClipPath) || attributes->HasTag(iliu::kTagResources))
            return iliu::CountPaths(iliu::ReadTagData(attributes.Get(), iliu::kTagResources), clipIndex);
        return 0;
    }
    std::vector<uint8_t> resources;
    if (iliu::VectorResources(item, resources))
        return iliu::CountPaths(resources, clipIndex);
    return 0;
}

int32_t InLayoutUtils::FindEmbeddedPath(const uint8_t *resources, int32_t length, int32_t count, const PMString &name) {
    // An empty name means that no path is marked, so it must not be compared with the names in the
    // file.
    if (count <= 0 || name.IsEmpty())
        return -1;
    // The first match wins when several paths share a name.
    for (int32_t i = 0; i < count; ++i) {
        if (GetPSEmbeddedPathName(resources, length, i) == name)
            return i;
    }
    return -1;
}

// Works in three steps: reduce the wanted type and index to what the image can supply, compare
// them with the item's present state, and only on a difference run the settings command and then
// the path command. An item without clip settings is no error and gives 0.
int32_t InLayoutUtils::SetClipValues(const UIDRef &item, const InClipSettings &settings, const InPathGeometry &path) {
    HostInterfacePtr<IImageClipSettings> clip(InstantiateInterface(item, hostid::kInterface_8802));
    if (!clip)
        return 0;
    int16_t type = settings.GetClipType();
    // An alpha-channel clip keeps its channel in the alpha index; the path index names paths only.
    int16_t index = type == 2 ? settings.alphaIndex : settings.embeddedPathIndex;
    int16_t current = type == 2 ? clip->GetAlphaIndex() : clip->GetEmbeddedPathIndex();
    int16_t currentType = clip->GetClipType();
    bool changed = false, hasSource = false;
    // A clip type without any path geometry is counted as no clipping. Setting changed forces the
    // commands to run, even when the wanted type is 0 too and the comparison below would find
    // nothing to do.
    if (currentType != 0) {
        HostInterfacePtr<IItemPathPoints> geometry(InstantiateInterface(item, hostid::kInterface_16CF));
        if (!geometry || geometry->GetPathCount() == 0) {
            currentType = 0;
            changed = true;
        }
    }
    if (type == 2) {
        const int32_t channels = GetExtraChannelCount(item);
        // An image without extra channels cannot be clipped by one, so clipping is switched off
        // instead of returning an error.
        if (channels == 0) {
            index = -1;
            type = 0;
        } else {
            hasSource = true;
            // An index past the end falls back to the first channel: with 2 channels, index 2
            // becomes 0.
            if (index >= channels)
                index = 0;
        }
    } else if (type == 3) {
        int32_t marked = -1;
        const int16_t paths = GetEmbeddedPathCount(item, &marked);
        // A path index the file does not reach falls back to -1, the file's own clipping path.
        // With 3 paths, index 5 becomes -1; if the file marks no path either, the test below turns
        // the type to 0.
        if (index >= 0 && index >= paths)
            index = -1;
        if (paths == 0 || (marked < 0 && index == -1)) {
            index = -1;
            type = 0;
        } else {
            hasSource = true;
            if (currentType == 3) {
                // The file's own clipping path counts as -1, so that a stored -1 matches it.
                if (marked >= 0 && current == marked)
                    current = -1;
                else if (marked < 0 && current == -1)
                    current = 0;
                // With a single path that is also the marked one, index 0 and index -1 name the
                // same path. Both sides are brought to -1 so that this is not seen as a change.
                if (current == -1 && paths == 1)
                    index = -1;
            }
        }
    }
    // Indices are compared only when a channel or path was found to back them; for other types the
    // type alone counts. Tolerance, inset and the flags travel with the command but do not trigger
    // it.
    if (type != currentType || (hasSource && current != index))
        changed = true;
    if (!changed)
        return 0;

    InterfacePtr<ICommand> cmd;
    InterfacePtr<IClipPathCmdData> data;
    if (!iliu::MakeCommand(hostid::kClass_2C70, cmd, data))
        return InErr::UNKNOWN_ERROR;
    cmd->SetName(PMString("0xAD000kInSetClipValuesCmdKey", PMString::kNoTranslate));
    data->SetItem(item.GetDataBase(), item.GetUID());
    data->SetValues(type, index, settings.tolerance, settings.inset, static_cast<uint8_t>(settings.threshold),
                    static_cast<uint8_t>(settings.invert), static_cast<uint8_t>(settings.highResolution),
                    static_cast<uint8_t>(settings.allowHoles), static_cast<uint8_t>(settings.restrictToFrame));
    // A failed settings command ends the method, so that no new path geometry is put on an item
    // that still has its old settings.
    if (const int32_t result = InCmdRunner::Process(cmd.get(), 0))
        return result;

    // The clipping path's geometry goes by the path command; without one the settings stand alone.
    InterfacePtr<ICommand> pathCmd;
    // This is the path command's own data interface: paths added to it are what the command will
    // apply.
    InterfacePtr<IItemPathPoints> paths;
    if (!iliu::MakeCommand(hostid::kClass_621A, pathCmd, paths))
        return 0;
    bool made = type == 3 && iliu::PathFromImage(item, index, paths.get());
    if (made && paths->GetPathCount() > 0 && settings.invert != 0) {
        // Inverted: the frame's rectangle comes first, so that the image's paths cut holes in it.
        HostInterfacePtr<IItemBoundsSpace> geometry(InstantiateInterface(item, hostid::kInterface_16C8));
        // The box is taken under a default matrix, which keeps it in the item's own coordinates,
        // the same ones PathFromImage scales to.
        const PMRect r = geometry ? geometry->GetBBoxUnder(PMMatrix()) : PMRect();
        const int32_t frame = paths->InsertPath(0);
        for (const PMPoint &corner :
             {PMPoint(r.Left(), r.Top()), PMPoint(r.Right(), r.Top()), PMPoint(r.Right(), r.Bottom()),
              PMPoint(r.Left(), r.Bottom()), PMPoint(r.Left(), r.Top())})
            paths->AddPoint(frame, PMPathPoint(corner));
        paths->EndClosedPath(frame);
    }
    // The stored path fills in when the image gave none: for types other than 0 and 3, and for
    // type 3 with a definite index. Type 3 with index 2 that cannot be converted uses the stored
    // points; with index -1 it does not, and the command carries no stored path.
    if (!made && (type != 3 || index >= 0) && type != 0) {
        for (int32_t i = 0; i < path.GetPathCount(); ++i) {
            const InPath &stored = path.GetPath(i);
            const int32_t added = paths->NewPath(8);
            for (int32_t j = 0; j < stored.GetPointCount(); ++j) {
                const InPathPoint &p = stored.GetPoint(j);
                PMPathPoint point(PMPoint(p.GetAnchor().x, p.GetAnchor().y));
                point.ModifyAnchorType(p.GetAnchorType());
                point.SetLeftDirPoint(PMPoint(p.GetLeftDirection().x, p.GetLeftDirection().y));
                point.SetRightDirPoint(PMPoint(p.GetRightDirection().x, p.GetRightDirection().y));
                paths->AddPoint(added, point);
            }
            // Open and closed paths are ended by different calls, so the stored flag has to be
            // carried over here or the shape would change.
            if (stored.IsOpen())
                paths->EndPath(added);
            else
                paths->EndClosedPath(added);
        }
    }
    // Type 0 gets here with no path added, so the command runs with an empty path list. A failure
    // is returned, but the settings command before it has already been processed.
    return iliu::RunOnItem(pathCmd.get(), item);
}

int32_t InLayoutUtils::SetContourWrap(const UIDRef &item, const InStandOffContourWrapSettings &settings) {
    InterfacePtr<ICommand> cmd;
    InterfacePtr<IContourWrapCmdData> data;
    if (!iliu::MakeCommand(hostid::kClass_3721, cmd, data))
        return InErr::UNKNOWN_ERROR;
    // The command has one index slot for two meanings: contour type 3 sends the path index, every
    // other type the alpha index.
    data->Set(settings.contourType, settings.contourType == 3 ? settings.pathIndex : settings.alphaIndex,
              settings.contourValue, static_cast<uint8_t>(settings.contourOption1),
              static_cast<uint8_t>(settings.contourOption2));
    return iliu::RunOnItem(cmd.get(), item);
}

int32_t InLayoutUtils::SetFrameFitting(const UIDRef &frame, const InFrameFittingOptions &options) {
    InterfacePtr<ICommand> cmd;
    InterfacePtr<IFrameFitOptions> data;
    if (!iliu::MakeCommand(hostid::kClass_2C35, cmd, data))
        return InErr::UNKNOWN_ERROR;
    // The crop rectangle is handed over edge by edge because the framework and the host use
    // different rectangle types.
    const ZTRealRect &crop = options.crop;
    data->Set(options.fittingType, PMRect(crop.left, crop.top, crop.right, crop.bottom),
              static_cast<int32_t>(options.fittingOption1), options.fittingOption2);
    return iliu::RunOnItem(cmd.get(), frame);
}

int32_t InLayoutUtils::SetGraphicLayers(const UIDRef &item, const InGraphicLayerInfo &layers, int32_t) {
    // No layer entries means nothing to apply, so the item is left alone and no command is made.
    if (layers.GetLayerCount() == 0)
        return 0;
    HostInterfacePtr<IPlacedGraphicLayers> current(InstantiateInterface(item, hostid::kInterface_1773));
    int32_t result = 0;
    // A graphic whose layer state is 0 first gets a command of its own. This one needs no data, so
    // it is created directly and not through MakeCommand; if it fails, the layer values are not
    // touched.
    if (current && current->GetState() == 0) {
        InterfacePtr<ICommand> takeOver(CmdUtils::CreateCommand(hostid::kClass_1770));
        if (takeOver)
            result = iliu::RunOnItem(takeOver.get(), item);
    }
    if (result != 0)
        return result;
    InterfacePtr<ICommand> cmd;
    InterfacePtr<IPlacedGraphicLayers> data;
    if (!iliu::MakeCommand(hostid::kClass_176E, cmd, data))
        return 0;
    // The present values are copied in before the changes, so that layers with an empty entry keep
    // theirs. With three entries of which the second is empty, layers 0 and 2 are set and layer 1
    // stays as copied. The copy must follow the command above to pick up its outcome.
    data->CopyFrom(current.Get());
    for (int32_t i = 0; i < layers.GetLayerCount(); ++i) {
        const InGraphicLayer &layer = layers.GetLayer(i);
        if (!layer.IsEmpty())
            data->SetLayerValue(i, layer.GetVisibility());
    }
    return iliu::RunOnItem(cmd.get(), item);
}

int32_t InLayoutUtils::GetPDFPlacePrefs(InPDFPlacePrefs &prefs) {
    InterfacePtr<IPlacedPdfOptions> current(iliu::QueryWorkspacePrefs());
    // Without preferences the caller's values stay as they were and the result is still 0, so
    // callers should pass in an initialised structure.
    if (current) {
        prefs.pageNumber = current->GetPageNumber();
        prefs.cropTo = current->GetCropTo();
        prefs.transparentBackground = current->GetTransparentBackground();
    }
    return 0;
}

int32_t InLayoutUtils::SetPDFPlacePrefs(const InPDFPlacePrefs &prefs) {
    InterfacePtr<ICommand> cmd;
    InterfacePtr<IPlacedPdfOptions> data;
    if (!iliu::MakeCommand(hostid::kClass_2590, cmd, data))
        return 0;
    data->SetPageNumber(prefs.pageNumber);
    data->SetCropTo(prefs.cropTo);
    // Any non-zero flag is brought to 1 before it is handed to the host.
    data->SetTransparentBackground(prefs.transparentBackground != 0 ? 1 : 0);
    // The workspace is the session's own and lies in no database: the command runs on it alone.
    cmd->SetItemList(UIDList(nullptr));
    return InCmdRunner::Process(cmd.get(), 0);
}
