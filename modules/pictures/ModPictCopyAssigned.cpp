// The images assigned to a document's elements, their articles and the articles' shared tags:
// their keys collected per element and their files copied beside the exported document.
#include "modules/pictures/ModPict.h"

#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/artData.h"
#include "datamodel/bldData.h"
#include "datamodel/bozData.h"
#include "datamodel/gozData.h"
#include "datamodel/proData.h"
#include "ix/core/IxNotify.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientGozMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/PictCopyParams.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <memory>
#include <vector>

namespace mod_pict_copy_assigned {

// The edition whose users see only some asset types among the assigned images.
constexpr int16_t kFilteredEdition = 13;
// Text ids for the app's text handler: the title logged in trace mode, and the pattern of the
// progress line.
constexpr int32_t kAssignedTitleText = 0x60252;
constexpr int32_t kAssignedProgressText = 0x60285;
// The one value of copyAssigned that makes CopyAssignedImages write files; with another value the
// images are still opened, so deleted ones are still logged.
constexpr int32_t kCopyAssigned = 1;

// The image key an assignment object names: the image of an image assignment, the object of a
// shared tag.
int32_t ImageKeyOf(const ZTObject *object) {
    // A null object fails both casts as well, so it ends at 0, which the collecting loop skips as
    // "no image".
    if (const auto *assignment = dynamic_cast<const bozKeyObj *>(object))
        return assignment->bozbldkeyi;
    if (const auto *tag = dynamic_cast<const gozKeyObj *>(object))
        return tag->gozobjkeyi;
    return 0;
}

// The asset type names the edition lets through, from "VESK" / "Image" "VisibleMediaTypes".
int32_t ReadVisibleTypes(DataModelFactory *factory, std::vector<ZTWString> &names) {
    // An empty list on return means "no restriction", not "nothing allowed": a missing section, an
    // empty entry and an entry of commas only all let every type through.
    names.clear();
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0))
        return rc;
    if (!central)
        return 0;
    ZTWString text;
    central->SetSectionA("Image", 0);
    central->GetString("VisibleMediaTypes", text, u"");
    int32_t from = 0;
    // The bound includes the length, so the piece behind the last comma is read too. "Photo,
    // Logo," has length 12: commas at 5 and 11 give "Photo" and " Logo" (trimmed), then from is
    // 12, the piece is empty and is dropped, and from becomes 13, which ends the loop.
    while (from <= text.GetLength()) {
        int32_t comma = text.FindChar(u',', from);
        if (comma < 0)
            comma = text.GetLength();
        ZTWString name = text.Mid(from, comma - from);
        name.TrimLeft();
        name.TrimRight();
        if (!name.IsEmpty())
            names.push_back(name);
        from = comma + 1;
    }
    return 0;
}

ZTWString TextOf(IModuleApp *app, int32_t id) {
    ZTWString text;
    AppTxtHand *texts = app ? app->GetTextHandler() : nullptr;
    // Whatever a failed lookup left in the text is dropped, so callers can test for empty.
    if (!texts || texts->GetText(id, text) != 0)
        text.Empty();
    return text;
}

} // namespace mod_pict_copy_assigned

namespace assigned = mod_pict_copy_assigned;

// With an article, only that article and its shared tags are searched; with null, the whole
// element is: its articles, its own assignments and, for a composite, those of its sub-elements. A
// nonzero unfiltered skips the edition's type filter. The keys come back without zeros or
// duplicates, in the order first found.
int32_t ModPict::CollectAssignedImageKeys(const proKeyObj &element, const artKeyObj *article, int32_t unfiltered,
                                          ZTKeyArr &keys) {
    keys.FreeBlock();
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // The record rows needed for filtering come from this connector type alone; with another one,
    // or none, the result is 0 and an empty list.
    ZentPictCon2 *connector = dynamic_cast<ZentPictCon2 *>(GetPictCon());
    if (!connector || !factory)
        return 0;
    std::vector<ZTWString> allowed;
    LBArray2 typeNames;
    int32_t rc = 0;
    if (unfiltered == 0 && CentralConfig(factory).IsCustomer(assigned::kFilteredEdition)) {
        rc = assigned::ReadVisibleTypes(factory, allowed);
        // The type names serve only to turn a row's type key into a name, so they are loaded just
        // when there is a list to compare with.
        if (rc == 0 && !allowed.empty())
            rc = ImageTypeMgr(factory).ListImageTypeNames(typeNames);
    }

    ZTObjArr found;
    ClientArticleMgr articles(factory);
    ClientGozMgr tags(factory);
    // Gathers one article's image assignments and then the objects sharing its tags into found.
    // The first failing step ends it and its code stops the callers' loops. Repeats between the
    // two rounds do no harm, as keys are checked for duplicates later.
    const auto addArticle = [&](const artKeyObj &key) {
        ZTObjArr part;
        int32_t code = articles.GetArticleImageAssignments(key, part, 1);
        if (code == 0)
            code = found.AddCopies(part);
        if (code == 0)
            code = tags.KeysSharingTag(key, part);
        if (code == 0)
            code = found.AddCopies(part);
        return code;
    };
    ClientElementMgr elements(factory);
    if (rc == 0 && article) {
        rc = addArticle(*article);
    } else if (rc == 0) {
        // An element that is not found skips its articles and sub-elements, but its own
        // assignments are still asked for by key below.
        const Element *loaded = elements.FindElement(element, 0);
        ZTObjArr subs;
        if (loaded) {
            ZTObjArr articleKeys;
            rc = loaded->CollectArticleKeys(articleKeys, 0);
            for (int32_t i = 0; rc == 0 && i < articleKeys.GetCount(); ++i)
                rc = addArticle(static_cast<const artKeyObj &>(*articleKeys.GetAt(i)));
            if (rc == 0 && loaded->IsComposite())
                rc = elements.GetSubElements(element, 0, subs);
        }
        ZTObjArr own;
        if (rc == 0)
            rc = elements.GetImageAssignments(element, own, 1);
        if (rc == 0)
            rc = found.AddCopies(own);
        // subs stays empty unless the element is a composite, so this loop then does nothing. Only
        // the direct result of GetSubElements is walked; there is no recursion here.
        for (int32_t i = 0; rc == 0 && i < subs.GetCount(); ++i) {
            rc = elements.GetImageAssignments(static_cast<const proKeyObj &>(*subs.GetAt(i)), own, 1);
            if (rc == 0)
                rc = found.AddCopies(own);
        }
    }

    for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i) {
        const int32_t key = assigned::ImageKeyOf(found.GetAt(i));
        if (key == 0 || keys.Find(key) >= 0)
            continue;
        // Without a list of allowed types each key is taken without reading its row. With one, an
        // image must prove its type: an unreadable row, an unknown type key or a name that differs
        // leaves it out.
        bool take = allowed.empty();
        if (!take) {
            bldData row;
            if (connector->GetRecordRow(key, row)) {
                const int32_t at = typeNames.FindKey(row.bldbtykeyi);
                const ZTWString *name = at >= 0 ? typeNames.GetTextAt(at) : nullptr;
                for (const ZTWString &allowedName : allowed)
                    take = take || (name && *name == allowedName);
            }
        }
        if (take)
            rc = keys.Add(key);
    }
    // A failure midway leaves no partial list behind.
    if (rc != 0)
        keys.FreeBlock();
    return rc;
}

// Collects first and copies second, so that the progress count is known and an image assigned to
// several elements is copied once. Returns 0 or the disk-full code; other failures end up in
// errors.
int32_t ModPict::CopyAssignedImages(const IxUIDRef &document, const PictCopyParams &params, const ZTWPath &folder,
                                    LBArray2 &errors, LBArray2 *names) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    Document *dbDocument = factory ? GetDocDbContext(factory, document) : nullptr;
    if (!dbDocument)
        return 0;
    const ZTWString title = assigned::TextOf(app, assigned::kAssignedTitleText);
    if (m_trace)
        WriteLogLine(title);
    ZTObjArr elementKeys;
    int32_t rc = dbDocument->LoadElements(elementKeys);
    ZTPictCon2 *connector = GetPictCon();
    ZTKeyArr images;
    for (int32_t i = 0; rc == 0 && i < elementKeys.GetCount(); ++i) {
        ZTKeyArr own;
        // The 1 turns the type filter off: the export takes assigned images of all types, whatever
        // the user's edition shows.
        rc = CollectAssignedImageKeys(static_cast<const proKeyObj &>(*elementKeys.GetAt(i)), nullptr, 1, own);
        for (int32_t k = 0; rc == 0 && k < own.GetCount(); ++k) {
            const int32_t key = own.GetAt(k);
            // own is free of duplicates only within one element, hence the second check across
            // elements. Images outside the user's clusters are dropped silently.
            if (images.Find(key) < 0 && (!connector || connector->IsPictureInUserClusters(key)))
                rc = images.Add(key);
        }
    }
    IxNotify *notifier = app ? app->GetProgressNotifier() : nullptr;
    for (int32_t i = 0; rc == 0 && i < images.GetCount(); ++i) {
        const int32_t key = images.GetAt(i);
        if (notifier) {
            const std::string shown = ProgressLine(assigned::kAssignedProgressText,
                                                   u"Export assigned assets: (%d of %d)", i + 1, images.GetCount());
            // Multiplied in 64 bits before dividing, so a large count cannot overflow: image 3 of
            // 8 gives 300 / 8 = 37 percent. The count is not 0 inside this loop.
            ZTDiscard(notifier->Update(shown.c_str(), static_cast<int16_t>(int64_t(i + 1) * 100 / images.GetCount())),
                      "the notifier offers no cancel here");
        }
        ZTPict2 *opened = nullptr;
        rc = OpenImage(key, opened);
        // The opened image belongs to this loop and is released at the end of each round, also
        // when opening returned a code along with it.
        std::unique_ptr<ZTPict2> image(opened);
        if (rc == 0 && image && params.copyAssigned == assigned::kCopyAssigned) {
            ZTWPath target;
            rc = CopyImageFile(image.get(), GetAssetTypeOption(key, params.options), params.correctExtensions, folder,
                               target, names);
        }
        if (rc == PictErr::ASSET_DELETED || rc == VESKNGERR_BLD_NOT_IN_DB) {
            // A deleted or vanished asset is only noted; the next one follows.
            AppErrHand *handler = app ? app->GetErrorHandler() : nullptr;
            // Stays empty without an error handler; the line then reads " ( 4711 )" for key 4711.
            ZTString text;
            if (handler)
                ZTDiscard(handler->LookupText(rc, text), "the key alone names the asset");
            ZTWString line = ZTStringToWide(text, ZTCodePageWestern);
            line += u" ( ";
            ZTWString number;
            number.Format(u"%ld", static_cast<long>(key));
            line += number;
            line += u" )";
            WriteLogLine(line);
            // Clearing the code keeps the loop going; any other code ends it and leaves the
            // remaining images uncopied.
            rc = 0;
        }
    }
    if (m_trace && images.GetCount() == 0)
        WriteLogLine(u" - ");
    // A full disk goes back to the caller, which then stops the export. Every other code becomes
    // an entry in errors with the target folder as detail, and the export continues.
    if (rc != 0 && rc != ZTErr::FILE_DISKFULL) {
        AddErrorWithDetail(errors, rc, ZTWStringToUTF8(folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
        rc = 0;
    }
    return rc;
}
