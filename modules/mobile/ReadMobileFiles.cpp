#include "modules/mobile/ReadMobileFiles.h"

#include "base/core/container/ZTObjArr.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTXmlParser.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "modules/mobile/VeskMobileDescriptorXMLHandler.h"
#include "modules/mobile/VeskMobileMediaListXMLHandler.h"
#include "modules/mobile/VeskMobileNewsXMLHandler.h"
#include "modules/mobile/VeskMobileShopXMLHandler.h"

namespace {

// The file's root object is read into a list of its own and copied into the caller's object
// only when the parse succeeded with exactly one root.
template <class Handler, class Model> int32_t ReadMobileRoot(const ZTWPath &path, Model &target) {
    ZTObjArr read;
    int32_t rc = 0;
    {
        Handler handler(&read);
        rc = ParseMobileXmlFile(handler, path);
    }
    if (rc == 0 && read.GetCount() == 1)
        rc = target.CopyFrom(*static_cast<const Model *>(read.GetAt(0)));
    return rc;
}

} // namespace

int32_t ParseMobileXmlFile(ZTXmlEleParserHandler &handler, const ZTWPath &path) {
    ZTXmlParser parser(&handler);
    return parser.ParseFile(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText());
}

int32_t ReadMobileMediaList(const ZTWPath &path, VeskMobileMediaList &list) {
    return ReadMobileRoot<VeskMobileMediaListXMLHandler>(path, list);
}

int32_t ReadMobileShop(const ZTWPath &path, VeskMobileShop &shop) {
    return ReadMobileRoot<VeskMobileShopXMLHandler>(path, shop);
}

int32_t ReadMobileNews(const ZTWPath &path, VeskMobileNews &news) {
    return ReadMobileRoot<VeskMobileNewsXMLHandler>(path, news);
}

int32_t ReadMobileMedia(const ZTWPath &path, ZTObjArr &descriptors) {
    // The descriptors of a file that fails half-way would replace the caller's whole list with a
    // part of the file; they are read aside and moved over only once the file is read whole.
    ZTObjArr read;
    int32_t rc = 0;
    {
        VeskMobileDescriptorXMLHandler handler(&read);
        rc = ParseMobileXmlFile(handler, path);
    }
    if (rc != 0)
        return rc;
    // The new descriptors join behind the old ones first, so that a failed addition can take
    // back what it added; only then do the old ones go.
    const int32_t previous = descriptors.GetCount();
    while (read.GetCount() > 0) {
        if (const int32_t added = descriptors.AddOwned(read.Detach(0))) {
            while (descriptors.GetCount() > previous)
                descriptors.DeleteAt(descriptors.GetCount() - 1);
            return added;
        }
    }
    for (int32_t i = 0; i < previous; ++i)
        descriptors.DeleteAt(0);
    return 0;
}
