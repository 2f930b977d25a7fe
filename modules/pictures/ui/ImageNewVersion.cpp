/*
 * Runs the import of a new file from the dialog to the refreshed document, with every outside step
 * going through the source. After the rights checks it either makes a variant and reports its key,
 * or replaces the file, reloads the asset and refreshes the frames. The first failing step ends
 * the run with its code.
 */
#include "modules/pictures/ui/ImageNewVersion.h"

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
    // Overrides the dialog's answer, since this user may not change the asset itself.
    if (choice.variantOnly)
        choice.newVariant = 1;

    // Both jobs change the server's asset: the right comes first.
    if (!m_source.MayCheckinImage(key, choice.newVariant ? 0 : 1))
        return m_source.IsPictureLocked(key) ? kLocked : kNoCheckinRight;
    bool variant = false;
    if (choice.newVariant)
        if (const int32_t rc = m_source.MayAddImageVariant(key, variant))
            return rc;

    if (variant) {
        int32_t made = 0;
        int32_t rc = m_source.ImportVariant(choice.file, key, made);
        // The server already holds the file: told, and not a failure of the new version.
        if (rc == kIdenticalChecksums) {
            m_source.ShowError(rc);
            rc = 0;
        }
        if (rc)
            return rc;
        // Set before the document is touched, so the caller learns the variant's key even when
        // ReplaceInDocument fails.
        newKey = made;
        if (made > 0 && choice.updateComponents && m_source.HasFrontDocument())
            if (const int32_t replaced = m_source.ReplaceInDocument(key, made))
                return replaced;
        if (made > 0)
            m_source.CountVariant(made);
        return 0;
    }

    bool mayUpdate = false;
    if (const int32_t rc = m_source.MayUpdateImage(key, mayUpdate))
        return rc;
    if (!mayUpdate)
        return kNoCheckinRight;
    int32_t rc = m_source.UpdateFile(key, choice.file, choice.deletePlaceholder);
    // Counts as done after the message, so the reload and the refresh below still run.
    if (rc == kIdenticalChecksums) {
        m_source.ShowError(rc);
        rc = 0;
    }
    if (rc)
        return rc;
    if (const int32_t reloaded = m_source.ReloadImage(key))
        return reloaded;
    return m_source.HasFrontDocument() ? m_source.RefreshFrames(key) : 0;
}
