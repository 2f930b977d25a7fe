// Placing an image item into a graphic frame: the file imported, then the settings the reader kept
// restored on the placed content (matrix, object style, clipping, wrap, layers, attributes) and on
// the frame (fitting, a caller's object style).
#include "host/values/graphics/InImageItem.h"
#include "host/document/documents/common/InImageItemDocUtils.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/document/documents/common/InLayoutDocUtils.h"
#include "host/core/InPDFPlacePrefsScope.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_image_item_put {

// The last characters are the extension, in either case, after at least one character more.
bool HasExtension(const ZTWString &path, const char *extension, int32_t minimum) {
    // The extension must be given in lower case, since only the path's letters are folded before
    // the comparison, and only A to Z are folded.
    const int32_t n = static_cast<int32_t>(std::char_traits<char>::length(extension));
    const int32_t length = path.GetLength();
    // The minimum keeps the index below from going negative. With ".pdf" and 5, "a.PDF" has length
    // 5, so the comparison starts at index 1, the dot; ".pdf" alone has length 4 and is refused.
    if (length < minimum)
        return false;
    for (int32_t i = 0; i < n; ++i) {
        char16_t c = path.GetAt(length - n + i);
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != static_cast<char16_t>(extension[i]))
            return false;
    }
    return true;
}

bool IsPDFPath(const ZTWString &path) {
    return HasExtension(path, ".pdf", 5);
}

bool IsIllustratorPath(const ZTWString &path) {
    return HasExtension(path, ".ai", 4);
}

} // namespace in_image_item_put

// Returns 0 when the image was placed or when there was nothing to place, otherwise the code of
// the first step that failed. Later steps are then skipped, and content already imported is not
// taken out again here.
int32_t InImageItemDocUtils::PutIntoDoc(const IxUIDRef &frameHandle, const InImageItem &image, ZTWString styleName,
                                        IxLayObjErrHandler *errors) {
    namespace put = in_image_item_put;
    const UIDRef frame = IxUIDRefToUIDRef(frameHandle);
    SubErrHand *handler = SubErrHand::GetInstance();
    ZTString explanation;
    bool imported = false, missing = false;
    int32_t result = 0;
    // Stays a null reference until one of the two import calls fills it; the restoring steps that
    // follow address the placed content through it.
    UIDRef content(nullptr, kInvalidUID);
    {
        // Set back whatever PDF place preferences the import changed, on every path.
        InPDFPlacePrefsScope prefs(0);
        // The steps sit in a lambda so that an early return from any of them still reaches the
        // shared error report, after the preferences scope has closed.
        auto place = [&]() -> int32_t {
            if (image.IsEmpty())
                return 0;
            const ZTWString path = ZTWStringFromUTF8(image.GetFilePath());
            if (path.IsEmpty())
                return 0;
            if (std::FILE *probe = std::fopen(image.GetFilePath().GetText(), "rb"))
                std::fclose(probe);
            const ZTWString ownStyle = image.GetObjectStyleName();
            PMString hostPath = InTextUtils::ToPMString(path);
            // A path is literal text, so it must not be looked up as a key in the host's string
            // translation.
            hostPath.SetTranslatable(false);
            IDFile file;
            FileUtils::PMStringToSysFile(&file, hostPath);
            if (!FileUtils::DoesFileExist(file)) {
                explanation = ZTWideToString(path, ZTCodePageMerged);
                // A missing file is reported although nothing was imported, with the path itself
                // as the explanation.
                missing = true;
                return ZTErr::FILE_NOTFOUND;
            }
            if (put::IsPDFPath(path) || put::IsIllustratorPath(path)) {
                // The present preferences are saved first because they serve both as the
                // comparison and as what is put back. Restoring is switched on only when the
                // image's own preferences differ and are about to be set.
                prefs.Save();
                if (image.GetPDFPlacePrefs() != prefs.GetSaved()) {
                    prefs.SetRestore(1);
                    InLayoutUtils::SetPDFPlacePrefs(image.GetPDFPlacePrefs());
                }
            }
            // ImportImage is the second attempt when the general import fails. If it fails too,
            // its code is returned with the imported flag still false, so the report at the end is
            // skipped and only the line logged here remains.
            if (InLayoutUtils::ImportFile(frame, file, &content) != 0) {
                if (handler)
                    handler->WriteLogA(ZTString("Error in InLayoutUtils::ImportFile(), try ImportImage"));
                if (const int32_t code = InLayoutUtils::ImportImage(frame, file, &content))
                    return code;
            }
            // From here on a failing step counts as a placement error and gets an error text.
            imported = true;
            IDataBase *db = content.GetDataBase();
            // The existence test comes first, so the class is asked only of content that is really
            // there. Content of any class but this one waits for the configured number of
            // milliseconds, if that is above zero.
            if (UIDRefExists(content) && db->GetClass(content.GetUID()) != hostid::kClass_1702) {
                if (const int32_t wait = InLayoutUtils::GetLineGraphicWait(); wait > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
            }
            InMatrix matrix = image.GetImageMatrix();
            // An identity matrix means nothing to restore, so the content keeps the position the
            // import gave it.
            if (matrix != InMatrix()) {
                InterfacePtr<IContentBoundsSource> bounds(static_cast<IContentBoundsSource *>(
                    InstantiateInterface(content, IContentBoundsSource::kDefaultIID)));
                // Without bounds the matrix is applied with its translation as stored.
                if (bounds) {
                    PMRect r;
                    bounds->GetContentBounds(r);
                    // Here the content's own left and top are subtracted unscaled: a translation
                    // of 50 with a left edge of 10 becomes 40, whatever the scale.
                    if (image.IsBoundsRelative()) {
                        matrix.SetXTranslation(matrix.GetXTranslation() - r.Left());
                        matrix.SetYTranslation(matrix.GetYTranslation() - r.Top());
                    } else if (image.GetVersion() > 0) {
                        // The edge is scaled before it is subtracted. With translation 50, left 10
                        // and scale 0.5 the result is 45; without rotation or skew the left edge
                        // then lands at 10 * 0.5 + 45 = 50, the stored value. Images of version 0
                        // that are not bounds-relative skip both corrections.
                        matrix.SetXTranslation(matrix.GetXTranslation() - r.Left() * matrix.GetXScale());
                        matrix.SetYTranslation(matrix.GetYTranslation() - r.Top() * matrix.GetYScale());
                    }
                }
                if (const int32_t code = InLayObjUtils::SetItemMatrix(content, matrix))
                    return code;
            }
            // The image's own style goes on the content and takes precedence; the caller's style
            // goes on the frame, and only when the image has none.
            if (!ownStyle.IsEmpty()) {
                if (const int32_t code = InLayoutDocUtils::ApplyObjectStyle(content, ownStyle))
                    return code;
            } else if (!styleName.IsEmpty()) {
                if (const int32_t code = InLayoutDocUtils::ApplyObjectStyle(frame, styleName))
                    return code;
            }
            InClipSettings clip = image.GetClipSettings();
            // Embedded paths decide only when the image carries no clip settings. The change is
            // made to a local copy, so the image keeps its unset value.
            if (clip.IsUnset() && InLayoutUtils::GetEmbeddedPathCount(content, nullptr) != 0) {
                clip.clipType = 3;
                clip.embeddedPathIndex = -1;
            }
            // Unlike the steps around it, this one also runs when the settings are unset.
            if (const int32_t code = InLayoutUtils::SetClipValues(content, clip, image.GetClipPath()))
                return code;
            if (!image.GetContourWrap().IsEmpty()) {
                if (const int32_t code = InLayoutUtils::SetContourWrap(content, image.GetContourWrap()))
                    return code;
            }
            if (!image.GetFitting().IsEmpty()) {
                // Fitting belongs to the frame, while wrap, layers and attributes go to the
                // content.
                if (const int32_t code = InLayoutUtils::SetFrameFitting(frame, image.GetFitting()))
                    return code;
            }
            if (!image.GetGraphicLayers().IsEmpty()) {
                if (const int32_t code = InLayoutUtils::SetGraphicLayers(content, image.GetGraphicLayers(), 0))
                    return code;
            }
            const IxUIDRef contentHandle = UIDRefToIxUIDRef(content);
            // The attribute writers report a refused command; the placement does not hide it.
            if (!image.GetGraphicAttributes().IsEmpty()) {
                if (const int32_t code =
                        InGraphicAttribute::PutIntoDoc(contentHandle, image.GetGraphicAttributes(), nullptr, errors))
                    return code;
            }
            if (!image.GetTransparencyAttributes().IsEmpty()) {
                if (const int32_t code = InXPGraphicAttribute::PutIntoDoc(
                        contentHandle, image.GetTransparencyAttributes(), nullptr, errors))
                    return code;
            }
            return 0;
        };
        result = place();
    }
    // Only a missing file or a failure after the import is reported. An import that failed in both
    // attempts returns its code without an error text from here.
    if (result != 0 && handler && (imported || missing)) {
        // Only the missing file has set an explanation by now; any other failure gets this general
        // one.
        if (explanation.GetLength() == 0)
            explanation = ZTString("InImageItem.PutIntoDoc");
        // The text is set before the message is fetched, so that the logged line is built from the
        // error just recorded.
        handler->SetErrorText(explanation, result);
        ZTString text;
        handler->GetMessage(result, text, nullptr);
        handler->WriteLogA(text);
    }
    return result;
}
