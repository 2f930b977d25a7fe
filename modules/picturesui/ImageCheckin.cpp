/*
 * CheckinImages runs CheckinImage for each key, and that wraps CheckinChecked, where the work is
 * done. CheckinChecked finds the edited copies, lets the dialog pick one and settles the rights;
 * only then does it delete stale copies, send the file to the server, store it locally and refresh
 * the document. That order matters: every return before the deletion leaves the checkout folder as
 * it was.
 */
#include "modules/picturesui/ImageCheckin.h"

#include "modules/picturesui/PictUIRules.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "platform/sys/FileSystem.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <system_error>

namespace image_checkin {

// Answers an empty string when the path has no local form; Candidates then finds no files, and the
// check-in ends with kNotCheckedOut.
std::string LocalOf(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) != 0)
        return {};
    return local;
}

// The file name with the edited file's extension after its first ".".
ZTWString NameWithExtension(const ZTWString &name, const ZTWString &extension) {
    const int32_t dot = name.FindChar(u'.');
    const ZTWString current = dot < 0 ? ZTWString() : name.Mid(dot + 1);
    if (current.Compare(extension) == 0)
        return name;
    // "house.tif" with "psd" becomes "house.psd"; a name without a dot keeps its whole text, so
    // "house" becomes "house.psd" too.
    ZTWString changed = dot < 0 ? name : name.Mid(0, dot);
    changed += u".";
    changed += extension;
    return changed;
}

} // namespace image_checkin

std::vector<ZTWPath> ImageCheckin::Candidates(const ZTWPath &folder, int32_t key) {
    struct Found {
        std::filesystem::file_time_type time;
        std::string name;
    };
    std::vector<Found> found;
    const std::string local = image_checkin::LocalOf(folder);
    std::error_code error;
    for (std::filesystem::directory_iterator it(local, error), end; !local.empty() && !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        const std::string name = it->path().filename().string();
        // One key can have several files, as checkout names a copy by key and extension: C42.tif
        // and C42.psd both belong to key 42.
        if (pict_ui::CheckedOutKey(ZTWStringFromUTF8(ZTString(name.c_str()))) == key)
            found.push_back({it->last_write_time(error), name});
    }
    // Oldest first; files of the same time by name.
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.time != b.time ? a.time < b.time : a.name < b.name;
    });
    std::vector<ZTWPath> paths;
    for (const Found &file : found) {
        ZTWPath path(folder);
        path.InsertPart(ZTWStringFromUTF8(ZTString(file.name.c_str())), INT_MAX);
        paths.push_back(path);
    }
    return paths;
}

int32_t ImageCheckin::CheckinImages(const ZTKeyArr &keys, ZTKeyArr &newKeys) {
    int32_t pending = 0;
    for (int32_t i = 0; i < keys.GetCount() && pending == 0; ++i) {
        int32_t newKey = 0;
        pending = CheckinImage(keys.GetAt(i), newKey);
        // Collected before the code is looked at: a variant may have been imported although a
        // later step, such as storing it locally, failed.
        if (newKey > 0 && newKeys.Find(newKey) < 0)
            ZTDiscard(newKeys.Add(newKey), "a key that cannot be kept is only not reloaded");
        // After success the loop goes on; after a cancel, or a failure of the only key, the
        // nonzero code ends it and is returned. Otherwise the user decides: yes clears the code,
        // so an agreed failure is not reported to the caller, and no turns it into a cancel.
        if (pending == 0 || pending == ZTErr::CMDCANC || keys.GetCount() == 1)
            continue;
        pending = m_source.AskContinue(pending) ? 0 : ZTErr::CMDCANC;
    }
    return pending;
}

int32_t ImageCheckin::CheckinImage(int32_t key, int32_t &newKey) {
    newKey = 0;
    const int32_t rc = CheckinChecked(key, newKey);
    // Only this code is shown here. It is still returned, so with several keys the continue
    // question follows.
    if (rc == kIdenticalChecksums)
        m_source.ShowError(rc);
    return rc;
}

int32_t ImageCheckin::CheckinChecked(int32_t key, int32_t &newKey) {
    if (!m_source.IsAssetServerRunning())
        return kAssetServerDown;
    ZTWPath folder;
    if (const int32_t rc = m_source.GetCheckoutFolder(folder))
        return rc;
    AssetRow row;
    // A failed read does not end the check-in; it goes on with blank values.
    if (!m_source.ReadRow(key, row))
        row = AssetRow();
    const std::vector<ZTWPath> candidates = Candidates(folder, key);
    if (candidates.empty())
        return kNotCheckedOut;
    if (const int32_t rc = m_source.LoadBitmap(candidates.front()))
        return rc;

    CheckinOptions options;
    // Without the right to edit the picture, the dialog is told to force a new variant.
    options.forceVariant = m_source.MayEditPicture(key) ? 0 : 1;
    options.firstCandidate = candidates.front();
    // Added in the order of the candidates, because options.chosen is used below as an index into
    // them.
    for (const ZTWPath &candidate : candidates)
        options.extensions.Add(pict_ui::CheckedOutExtension(candidate.GetName()));
    int32_t confirmed = 0;
    if (const int32_t rc = m_source.RunDialog(options, confirmed))
        return rc;
    if (!confirmed)
        return ZTErr::CMDCANC;
    // An index out of range falls back to the oldest file: with three candidates 2 picks the last,
    // while -1 or 3 picks the first.
    const size_t chosen =
        candidates.size() > 1 && options.chosen >= 0 && size_t(options.chosen) < candidates.size() ? size_t(options.chosen) : 0;
    ZTWPath edited = candidates[chosen];

    // The rights come before anything is deleted: a refused check-in loses no file.
    if (!m_source.MayCheckinImage(key, options.newVariant ? 0 : 1))
        return m_source.IsPictureLocked(key) ? kLocked : kNoCheckinRight;
    // Stays false unless the dialog asked for a variant and the rights allow one; when false, the
    // update right is required below.
    bool variant = false;
    if (options.newVariant)
        if (const int32_t rc = m_source.MayAddImageVariant(key, variant))
            return rc;
    bool mayUpdate = false;
    if (!variant) {
        if (const int32_t rc = m_source.MayUpdateImage(key, mayUpdate))
            return rc;
        // Without the right the server keeps its file, so the cache must keep its copy too.
        if (!mayUpdate)
            return kNoCheckinRight;
    }

    for (size_t i = 0; i < candidates.size(); ++i)
        if (i != chosen)
            ZTDiscard(ZTWPath(candidates[i]).DeleteTree(), "a stale copy that stays is checked in next time at most");
    if (candidates.size() > 1) {
        int32_t results[3] = {0, 0, 0};
        // Failures here are only logged; the check-in goes on.
        m_source.CleanCache(key, row, results);
        if (results[0] != 0 || results[1] != 0 || results[2] != 0) {
            ZTWString line;
            line.Format(u"Error while cleaning cache (HiRes: %d FPO: %d Preview: %d", results[0], results[1], results[2]);
            m_source.Log(line);
        }
    }

    if (variant) {
        if (const int32_t rc = m_source.ImportVariant(edited, key, newKey))
            return rc;
    } else if (const int32_t rc = m_source.UpdateFile(key, edited, options.deletePlaceholderFlag)) {
        return rc;
    }

    const int32_t result = variant ? newKey : key;
    AssetRow stored;
    if (m_source.ReadRow(result, stored)) {
        // A variant takes the name from its own new row, a replaced asset the name read before the
        // update.
        const ZTWString base = variant ? stored.fileName : row.fileName;
        const ZTWString name = image_checkin::NameWithExtension(base, pict_ui::CheckedOutExtension(edited.GetName()));
        if (const int32_t rc = m_source.StoreLocally(result, edited, name))
            return rc;
    }
    // A replaced asset is always refreshed in the document, a new variant only when the dialog
    // asked to fill the components. newKey is 0 for a replacement.
    if (!variant || options.fillComponents)
        if (const int32_t rc = m_source.RefreshDocument(key, newKey, !variant))
            return rc;
    return 0;
}
