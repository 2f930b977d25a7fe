// Makes a database document ready to be written as a plain host file: overflow frames out, the
// database images loaded in full resolution, the system's slugs and text marks removed (strike
// marks and image slugs kept when asked).
#pragma once

#include "datamodel/dvfData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class CmdSaveAsPrepDoc : public IxCommand {
public:
    // Shared with the save preparation: the number names the kind of action.
    static constexpr int32_t kNumber = 56;
    static constexpr int32_t kTextId = 0x160010;

    CmdSaveAsPrepDoc();

    void SetFile(const dvfKeyObj &file) { m_file = file; }
    const dvfKeyObj &GetFile() const { return m_file; }
    void SetRemoveStrikes(int32_t flag) { m_removeStrikes = flag; }
    void SetRemoveImageSlugs(int32_t flag) { m_removeImageSlugs = flag; }
    void SetLoadImages(int32_t flag) { m_loadImages = flag; }
    void SetRenameAssets(int32_t flag) { m_renameAssets = flag; }
    int32_t GetRemoveStrikes() const { return m_removeStrikes; }
    int32_t GetRemoveImageSlugs() const { return m_removeImageSlugs; }
    int32_t GetLoadImages() const { return m_loadImages; }
    int32_t GetRenameAssets() const { return m_renameAssets; }

    // The result of the removal of slugs and marks, or the first earlier failure.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    dvfKeyObj m_file;
    int32_t m_removeStrikes = 0;
    int32_t m_removeImageSlugs = 1;
    int32_t m_loadImages = 1;
    int32_t m_renameAssets = 1;
};
