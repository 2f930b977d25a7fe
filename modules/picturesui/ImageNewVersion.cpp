/*
 * Replaces the file of an existing image or adds the file as a new variant of it. Import asks for
 * the choice in a dialog, checks the rights for it and takes one of the two paths; newKey stays 0
 * when the file is replaced.
 */
#include "modules/picturesui/ImageNewVersion.h"

int32_t ImageNewVersion::Import(int32_t key, const ZTWPath &file, int32_t &newKey) {
    newKey = 0;
    if (!m_source.IsAssetServerRunning())
        return kAssetServerDown;
    ImportImageChoice choice;
    choice.file = file;
    choice.variantOnly = m_source.MayEditPicture(key) ? 0 : 1;
    int32_t confirmed = 0;
    if (const int32_t rc = m_source.RunDialog(choice, confirmed))
        return rc;
    if (!confirmed)
        return 0;

    // The second argument is 0 for a new variant and 1 for a replacement. On refusal a lock is
    // reported ahead of a missing right.
    if (!m_source.MayCheckinImage(key, choice.newVariant ? 0 : 1))
        return m_source.IsPictureLocked(key) ? kLocked : kNoCheckinRight;
    bool variant = false;
    if (choice.newVariant)
        if (const int32_t rc = m_source.MayAddImageVariant(key, variant))
            return rc;

    if (variant) {
        int32_t rc = m_source.ImportVariant(file, key, newKey);
        // The user is told here, so the caller gets 0 and no second message.
        if (rc == kIdenticalChecksums) {
            m_source.ShowError(rc);
            rc = 0;
        }
        if (rc)
            return rc;
        if (newKey > 0 && choice.updateComponents && m_source.HasFrontDocument())
            rc = m_source.ReplaceInDocument(key, newKey);
        if (newKey > 0)
            m_source.CountVariant(newKey);
        return rc;
    }

    // Replacing the file, also when the variant was asked for without its right.
    bool mayUpdate = false;
    if (const int32_t rc = m_source.MayUpdateImage(key, mayUpdate))
        return rc;
    if (!mayUpdate)
        return kNoCheckinRight;
    int32_t rc = m_source.UpdateFile(key, file, choice.deletePlaceholder);
    if (rc == kIdenticalChecksums) {
        m_source.ShowError(rc);
        rc = 0;
    }
    // The image is reloaded before the frames showing it are refreshed; a failure skips what
    // follows.
    if (!rc)
        rc = m_source.ReloadImage(key);
    if (!rc && m_source.HasFrontDocument())
        rc = m_source.RefreshFrames(key);
    return rc;
}
