// Placing an image file into a graphic frame so that the frame keeps what the layout had (PDF page
// and crop, clipping, graphic layers, style, scaled text wrap), and the frame's link checked and
// brought up to date.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/document/documents/common/InLayoutDocUtils.h"
#include "host/core/InPDFPlacePrefsScope.h"
#include "host/core/InPageUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/graphics/InImageItem.h"
#include "host/values/layout/InStandOff.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/utils/IxImageInstallSettings.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_lay_obj_utils_image_install {

// Limits the text twice in InstallImage: first the file text alone, then again once the cause has
// been added.
constexpr int32_t kMaxLogText = 1000;

// The document's flag (0xAD02A on the root) raised while the host imports or relinks, and put back
// as it was on every way out.
class DocumentFlag {
public:
    // With a null database or a root without the flag, the object does nothing, now or when
    // destroyed.
    explicit DocumentFlag(IDataBase *db) : m_db(db) {
        HostInterfacePtr<IBooleanValue> flag = Query();
        if (!flag)
            return;
        m_raised = true;
        m_saved = flag->Get();
        // The old value is saved before the flag is set, so nested objects work: the inner one
        // saves 1 and puts 1 back, and the outer one then restores the value from before both.
        flag->Set(1);
    }
    ~DocumentFlag() {
        if (!m_raised)
            return;
        if (HostInterfacePtr<IBooleanValue> flag = Query())
            flag->Set(m_saved);
    }
    // A copy would put the old value back a second time, possibly while another object still needs
    // the flag raised.
    DocumentFlag(const DocumentFlag &) = delete;
    DocumentFlag &operator=(const DocumentFlag &) = delete;

private:
    HostInterfacePtr<IBooleanValue> Query() const {
        return HostInterfacePtr<IBooleanValue>(
            m_db ? QueryInterfaceIntoPtr(m_db, m_db->GetRootUID(), hostid::kInterface_AD02A) : nullptr);
    }
    // Not owned; the database has to outlive this object because the destructor queries it again.
    IDataBase *m_db;
    // Tells a saved value of 0 from nothing saved, so the destructor writes only what the
    // constructor read.
    bool m_raised = false;
    bool16 m_saved = 0;
};

// The last characters are the extension, letters in either case, after at least one character.
bool HasExtension(const ZTWString &path, const char *extension, int32_t minimum) {
    // The minimum must not be below the extension's length, or the index below would go negative.
    // With ".pdf" and 5, "a.pdf" passes and a bare ".pdf" of 4 characters does not.
    const int32_t n = static_cast<int32_t>(std::char_traits<char>::length(extension));
    const int32_t length = path.GetLength();
    if (length < minimum)
        return false;
    for (int32_t i = 0; i < n; ++i) {
        // For "photo.PDF" of length 9 the comparison starts at index 5. Only the path's letters
        // are lowered, so the extension must be passed in lower case.
        char16_t c = path.GetAt(length - n + i);
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != static_cast<char16_t>(extension[i]))
            return false;
    }
    return true;
}

// PDF and Illustrator files are placed through the session's PDF place preferences.
bool IsPlacedThroughPDFPrefs(const ZTWString &path) {
    return HasExtension(path, ".pdf", 5) || HasExtension(path, ".ai", 4);
}

// Gives kInvalidUID both for a frame without a hierarchy and for an empty one; callers use that to
// tell whether there was content.
UID FirstChild(const UIDRef &frame) {
    HostInterfacePtr<IPageItemTree> tree(InstantiateInterface(frame, IPageItemTree::kDefaultIID));
    if (!tree || tree->GetChildCount() < 1)
        return kInvalidUID;
    UID child = kInvalidUID;
    tree->GetChildUID(child, 0);
    return child;
}

// The PDF options a placed PDF was placed with; false for other content.
bool ReadPlacedPDFOptions(const UIDRef &content, InPDFPlacePrefs &prefs) {
    IDataBase *db = content.GetDataBase();
    // The UID is tested before its class is asked for. Prefs are written only after all the
    // checks, so a false result leaves the caller's values as they were.
    if (!db || content.GetUID() == kInvalidUID || db->GetClass(content.GetUID()) != hostid::kClass_2501)
        return false;
    HostInterfacePtr<IPlacedPdfOptions> placed(InstantiateInterface(content, IPlacedPdfOptions::kDefaultIID));
    if (!placed)
        return false;
    prefs.pageNumber = placed->GetPageNumber();
    prefs.cropTo = placed->GetCropTo();
    prefs.transparentBackground = placed->GetTransparentBackground() ? 1 : 0;
    return true;
}

// The frame's linked file as the host names it (its local path); empty without one.
std::string LinkedLocalPath(const IxUIDRef &frame) {
    // The text is UTF-8, so that InstallImage can compare it directly with the host file's path.
    // That comparison is exact: a difference in letter case counts as another file.
    ZTWString linked;
    InLayObjDocUtils::GetImagePath(frame, linked);
    return linked.IsEmpty() ? std::string() : std::string(ZTWStringToUTF8(linked).GetText());
}

} // namespace in_lay_obj_utils_image_install

// The work sits in a lambda so that each early return ends up in one result, after which the
// document flag is put back and a failure is logged in one place. The previous content is read in
// full before the import; style, clipping, layers and wrap are then put on the new content in that
// order. A failure after the import does not undo it.
int32_t InLayObjDocUtils::InstallImage(const IxUIDRef &frameHandle, const ZTWPath &path,
                                       const IxImageInstallSettings &settings) {
    namespace install = in_lay_obj_utils_image_install;
    const int32_t keepPrevious = settings.GetKeepPrevious();
    const int32_t clippingBehaviour = settings.GetClippingBehaviour();
    SubErrHand *handler = SubErrHand::GetInstance();
    const ZTWString pathText = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    ZTWString logText(u"InstallImage: ");
    logText += pathText;
    const UIDRef frame = IxUIDRefToUIDRef(frameHandle);
    IDataBase *db = frame.GetDataBase();

    int32_t result = InErr::UNKNOWN_ERROR;
    // What the handler held before: a detail of the failed step is told only when it is new.
    const int32_t codeBefore = handler ? handler->GetLastCode() : 0;
    ZTString detailBefore;
    if (handler && codeBefore != 0)
        ZTDiscard(handler->GetErrorText(codeBefore, detailBefore), "an empty detail compares as one");
    {
        // Puts the session's PDF place preferences back when they were changed below.
        InPDFPlacePrefsScope prefsScope(0);
        // Declared outside the lambda but filled only just before the import, so the checks that
        // return earlier never raise it here.
        std::unique_ptr<install::DocumentFlag> flag;
        auto run = [&]() -> int32_t {
            if (!path.Exists())
                return ZTErr::FILE_NOTFOUND;
            if (!db || InLayoutUtils::IsGraphicFrame(frame) == 0)
                return InErr::UNKNOWN_ERROR;
            PMString hostPath = InTextUtils::ToPMString(pathText);
            hostPath.SetTranslatable(false);
            IDFile file;
            FileUtils::PMStringToSysFile(&file, hostPath);
            if (std::FILE *probe = std::fopen(file.GetPath().c_str(), "rb"))
                std::fclose(probe);
            // The file already linked and its link current (or brought up to date): nothing to do.
            if (install::LinkedLocalPath(frameHandle) == file.GetPath() && CheckImageLink(frameHandle) == 0)
                return 0;
            HostInterfacePtr<IPageItemTree> tree(InstantiateInterface(frame, IPageItemTree::kDefaultIID));
            if (!tree)
                return InErr::UNKNOWN_ERROR;
            // Taken before the import, which can give the frame another first child; options and
            // wrap are read through it while it is still the frame's content.
            const UIDRef previousContent(db, install::FirstChild(frame));
            const bool hasPrevious = previousContent.GetUID() != kInvalidUID;

            // Refuses frames that lie on no page or spread.
            IxLayObjInfo pageInfo;
            if (const int32_t rc = InPageUtils::GetItemPageInfo(frameHandle, 0, pageInfo, 1))
                return rc;

            if (install::IsPlacedThroughPDFPrefs(pathText)) {
                InPDFPlacePrefs chosen;
                bool choose = false;
                // When the previous look is kept, page, crop and transparency come from the placed
                // PDF, and if the old content was no PDF the session's preferences stay untouched.
                // Otherwise crop and transparency come from the settings, and the page number is
                // the default of InPDFPlacePrefs.
                if (keepPrevious != 0) {
                    choose = hasPrevious && install::ReadPlacedPDFOptions(previousContent, chosen);
                } else {
                    chosen.cropTo = static_cast<int16_t>(settings.GetPdfCrop());
                    chosen.transparentBackground = settings.GetPdfTransparent() != 0 ? 1 : 0;
                    choose = true;
                }
                if (choose) {
                    // Save has to come first, as the comparison uses the saved values. Restoring
                    // is switched on only when the preferences are really about to change.
                    prefsScope.Save();
                    if (prefsScope.GetSaved() != chosen) {
                        prefsScope.SetRestore(1);
                        ZTDiscard(InLayoutUtils::SetPDFPlacePrefs(chosen),
                                  "preferences not set leave the saved ones; the place goes on");
                    }
                }
            }

            // An empty frame leaves the snapshot as it is: no clip settings.
            InImageItem previous;
            previous.GetClipSettings().SetUnset();
            // This snapshot supplies the style, clipping, layers and old bounds used after the
            // import. Flags of 2 lack the 0x10 bit, so an index equal to the file's own clipping
            // path comes back as -1 and is not tied to the old file's numbering.
            if (const int32_t rc = ReadImageItem(frameHandle, previous, 2, nullptr))
                return rc;
            const ZTWString previousStyle = previous.GetObjectStyleName();
            InStandOff wrap;
            // The wrap belongs to the content and not to the frame, so it has to be read before
            // the content is replaced.
            if (hasPrevious) {
                if (const int32_t rc = ReadStandOff(UIDRefToIxUIDRef(previousContent), wrap, 0, 0, 2))
                    return rc;
            }

            flag = std::make_unique<install::DocumentFlag>(db);
            UIDRef content(db, kInvalidUID);
            if (const int32_t rc = InLayoutUtils::ImportImage(frame, file, &content))
                return rc;
            // Content of any class but this one gets a pause, in milliseconds, when a positive
            // wait is configured; 0 or less means none.
            if (content.GetUID() != kInvalidUID && db->GetClass(content.GetUID()) != hostid::kClass_1702) {
                if (const int32_t wait = InLayoutUtils::GetLineGraphicWait(); wait > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
            }
            // Read after the import and the wait, so that bounds, style and clipping are those of
            // the new content.
            InImageItem placed;
            if (const int32_t rc = ReadImageItem(frameHandle, placed, 2, nullptr))
                return rc;
            // The style goes on before clipping, layers and wrap, so that these are written over
            // what it sets. It is skipped when the new content already has the same style.
            if (!previousStyle.IsEmpty() && previousStyle != placed.GetObjectStyleName()) {
                if (const int32_t rc = InLayoutDocUtils::ApplyObjectStyle(content, previousStyle))
                    return rc;
            }

            // A content without the clip option counts as applying its clipping path.
            int32_t reportsPath = 1;
            if (content.GetUID() != kInvalidUID) {
                if (HostInterfacePtr<IClipPathImportOption> query{db, content.GetUID()})
                    reportsPath = query->AppliesClippingPath() ? 1 : 0;
            }
            // Only the choice is a reference; the settings and the path below are copies, so
            // changing them leaves both snapshots as read.
            InImageItem &source = keepPrevious != 0 ? previous : placed;
            InClipSettings clip = source.GetClipSettings();
            InPathGeometry clipPath = source.GetClipPath();
            int16_t clipType = clip.GetClipType();
            bool apply = true;
            if (keepPrevious != 0) {
                // Kept settings that are unset are turned into type 3 with index -1, the file's
                // own path, in two cases: behaviour 1 does so regardless, while behaviour 0 does
                // so only if the content reports that it applies a path. With behaviour 0 and
                // reportsPath 0 the settings are passed on unset.
                if (clip.IsUnset() && ((reportsPath != 0 && clippingBehaviour == 0) || clippingBehaviour == 1)) {
                    clipType = 3;
                    clip.embeddedPathIndex = -1;
                }
            } else {
                apply = placed.GetClipPath().GetPathCount() > 0 && clipType == 0;
                if (apply) {
                    clipType = 3;
                    clip.embeddedPathIndex = -1;
                }
            }
            if (apply) {
                if (clipType == 0)
                    (void)clipPath.Clear();
                clip.clipType = clipType;
                if (const int32_t rc = InLayoutUtils::SetClipValues(content, clip, clipPath))
                    return rc;
            }

            // Layer information equal to a default-built one means the previous content had none
            // to keep, so the new file's layers are left as imported.
            if (!(previous.GetGraphicLayers() == InGraphicLayerInfo())) {
                if (const int32_t rc = InLayoutUtils::SetGraphicLayers(content, previous.GetGraphicLayers(), 0))
                    return rc;
            }

            // Fits the contour to the new image size: an old width of 200 and a new one of 100
            // give an x scale of 0.5. Width and height are scaled separately, and only the
            // contour's paths are changed; the offsets keep their values.
            if (wrap.mode != -1 && content.GetUID() != kInvalidUID) {
                const ZTRealRect &was = previous.GetBounds();
                const ZTRealRect &now = placed.GetBounds();
                const double wasWidth = was.right - was.left;
                const double wasHeight = was.bottom - was.top;
                InMatrix scale;
                // A previous image without extent gives no ratio: the wrap is kept as it was.
                scale.SetXScale(wasWidth != 0 ? (now.right - now.left) / wasWidth : 1.0);
                scale.SetYScale(wasHeight != 0 ? (now.bottom - now.top) / wasHeight : 1.0);
                for (int32_t i = 0; i < wrap.contour.GetPathCount(); ++i)
                    wrap.contour.GetPath(i).Transform(scale);
                return PutStandOffIntoDoc(ZTRealPoint(0, 0), UIDRefToIxUIDRef(content), wrap);
            }
            return 0;
        };
        result = run();
        // The flag goes back before anything is logged, and while the preferences scope is still
        // open; that scope ends with the block.
        flag.reset();
    }
    if (result != 0 && handler) {
        ZTString text = ZTWideToString(logText.Mid(0, install::kMaxLogText), ZTCodePageMerged);
        // The failed step's own reason (the host's words on a file it refused) follows the file.
        ZTString cause;
        // The same code with a new text still counts as a new cause; only code and text both
        // unchanged are taken as left over from earlier.
        if (handler->GetErrorText(result, cause) && !(result == codeBefore && cause == detailBefore)) {
            text += ": ";
            text += cause;
            // A text of 990 characters with ": " and a cause of 50 makes 1042, which is cut to
            // 1000.
            if (text.GetLength() > install::kMaxLogText)
                text = text.Mid(0, install::kMaxLogText);
        }
        // The text is stored under the result code first, because the message for the log is then
        // fetched by that same code.
        handler->SetErrorText(text, result);
        ZTString message;
        handler->GetMessage(result, message, nullptr);
        handler->WriteLogA(message);
    }
    return result;
}

// Returns 0 when there is no link, when the link is current and when it was updated.
// IMAGEUPDATE_INVALID_LINK means it is out of date and updating was switched off, not possible or
// failed. InstallImage relies on this to skip an import only if the linked file is up to date.
int32_t InLayObjDocUtils::CheckImageLink(const IxUIDRef &frameHandle) {
    namespace install = in_lay_obj_utils_image_install;
    const UIDRef frame = IxUIDRefToUIDRef(frameHandle);
    IDataBase *db = frame.GetDataBase();
    if (!db)
        return 0;
    HostInterfacePtr<IDocLinkSources> manager(
        InstantiateInterface(UIDRef(db, db->GetRootUID()), IDocLinkSources::kDefaultIID));
    if (!manager)
        return 0;
    HostInterfacePtr<ILinkFileRoutines> files(
        static_cast<ILinkFileRoutines *>(UtilsBoss::QueryUtils(ILinkFileRoutines::kDefaultIID)));
    const UID linkUID = files ? files->GetLinkUID(frame) : kInvalidUID;
    HostInterfacePtr<IGraphicFileLink> link(linkUID != kInvalidUID ? manager->QueryResourceByUID(linkUID) : nullptr);
    // A frame without a link, like a missing host service above, is not an error: there is nothing
    // that could be out of date.
    if (!link)
        return 0;
    HostInterfacePtr<ILinkUpdateRoutines> facade(
        static_cast<ILinkUpdateRoutines *>(UtilsBoss::QueryUtils(ILinkUpdateRoutines::kDefaultIID)));
    const UIDRef linkRef(db, linkUID);
    if (!facade || !facade->IsLinkOutOfDate(linkRef, 1))
        return 0;
    // Both tests come before the flag is raised, so a refused update leaves the document
    // untouched.
    if (GetImageUpdateMode() == 0 || !facade->CanUpdateLink(linkRef, 1))
        return InErr::IMAGEUPDATE_INVALID_LINK;
    // Lives until the return value has been worked out, so the flag stays raised for the whole
    // update and drops on success and failure alike.
    install::DocumentFlag flag(db);
    UID updated = kInvalidUID;
    return facade->UpdateLink(linkRef, 1, 1, updated) == 0 ? 0 : InErr::IMAGEUPDATE_INVALID_LINK;
}

// The path only decides whether a check is made; the check itself goes by the frame's link. An
// empty path is replaced by the linked file's, and if that is empty too the result is 0.
int32_t InLayObjDocUtils::UpdateImageLink(const IxUIDRef &frame, const ZTWString &path) {
    ZTWString text = path;
    if (text.IsEmpty())
        GetImagePath(frame, text);
    return text.IsEmpty() ? 0 : CheckImageLink(frame);
}
