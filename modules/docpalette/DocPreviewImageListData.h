// The previews of the documents palette: one thumbnail per listed document in first-page
// order, labelled with its page range and workflow status and drawn in the status colour; the
// default picture stands in where a document has no readable thumbnail.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTImageListData.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

#include <cstdint>
#include <vector>

class IxImageListItem;
class IModuleApp;

class DocPreviewImageListData : public ZTImageListData {
public:
    static constexpr int32_t kDefaultPicture = 24003;
    static constexpr int16_t kThumbnailType = 8;

    explicit DocPreviewImageListData(IModuleApp *app);
    ~DocPreviewImageListData() override;

    int32_t GetCount() override { return m_documents.GetCount(); }
    int32_t GetKeyAt(int32_t index) override { return index; }
    int32_t GetIndexOf(int32_t key) override { return key; }
    ZTDrawPrimitive *GetItem(int32_t index) override;
    uint16_t GetCellWidth() override { return 200; }
    uint16_t GetCellHeight() override { return 150; }

    // Replaces the documents (dokKeyObj records); the previews are empty after an error.
    [[nodiscard]] int32_t LoadDocuments(const ZTObjArr &documentKeys);
    // Once per set of documents; a thumbnail that cannot be read shows the default picture. 0.
    [[nodiscard]] int32_t LoadThumbnails();
    void SelectDocuments(const ZTObjArr &documentKeys);
    [[nodiscard]] int32_t GetSelectedDocuments(ZTObjArr &documentKeys);
    void SelectDocumentWithPage(int32_t page);

    // The label GetItem gives the item, its colour as 0xRRGGBB and whether it shows its own
    // thumbnail (not the default picture).
    ZTWString GetLabel(int32_t index) const;
    int32_t GetColour(int32_t index) const;
    bool HasOwnPicture(int32_t index) const;
    const ZTObjArr &GetDocuments() const { return m_documents; }

private:
    void Empty();
    const class staData *StatusOf(int32_t index) const;

    IModuleApp *m_app;
    IxImageListItem *m_item = nullptr;
    ZTBitMapRef m_default;
    ZTObjArr m_documents;
    ZTKeyArr m_statusKeys;
    ZTObjArr m_statuses;
    std::vector<ZTBitMapRef> m_pictures;
    int32_t m_thumbnailsLoaded = 0;
};
