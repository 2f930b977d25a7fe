// The attachment tree of the job dialogs: one flat list under the root, first the attached
// documents (kind 14, labelled by project, project variant and pages), then the assets (kind 15,
// labelled by the image's name). A node keeps the object key in the low and the project-variant
// key (-1 for an asset) in the high 32 bits of its value.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTTreeLB2Controller.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

#include <cstdint>

class IModuleApp;
class bldKeyObj;
class dokKeyObj;

class JobAttachTreeController : public ZTTreeLB2Controller {
public:
    static constexpr int32_t kDocument = 14, kAsset = 15, kRootKind = 2;

    explicit JobAttachTreeController(IModuleApp *app) : m_app(app) {}
    ~JobAttachTreeController() override;

    void Attach(ZTTreeLB2 *tree) override;
    void Detach(ZTTreeLB2 *tree) override;

    void SetIcons(const ZTBitMapRef &document, const ZTBitMapRef &asset);
    // The icons from the picture store by resource id; a missing one leaves its items without.
    void LoadIcons(int32_t documentIcon, int32_t assetIcon);
    [[nodiscard]] int32_t SetAttachments(const ZTObjArr &documents, const ZTObjArr &assets);
    [[nodiscard]] int32_t AddDocument(const dokKeyObj &document);
    [[nodiscard]] int32_t AddAsset(const bldKeyObj &asset);
    void RemoveDocument(const dokKeyObj &document);
    void RemoveAsset(const bldKeyObj &asset);
    [[nodiscard]] int32_t GetSelectedDocuments(ZTObjArr &out) const;
    [[nodiscard]] int32_t GetSelectedAssets(ZTObjArr &out) const;
    // The first node of the kind with the key (and, for a document, the variant); -1 when none.
    int32_t FindItem(int32_t key, int32_t variant, int32_t kind) const;
    // 2 for the root, 14 or 15 with the keys, else -1.
    [[nodiscard]] int32_t GetItemKind(int32_t item, int32_t &key, int32_t &variant) const;
    [[nodiscard]] int32_t Rebuild();

    // "Project [Variant] Page 3-4"; empty when a row cannot be read.
    ZTWString DocumentLabel(const dokKeyObj &document) const;
    // The image's name, else its key in brackets.
    static ZTWString AssetLabel(int32_t key);

    const ZTObjArr &GetDocuments() const { return m_documents; }
    const ZTObjArr &GetAssets() const { return m_assets; }
    ZTTreeLB2 *GetTree() const { return m_tree; }

private:
    [[nodiscard]] int32_t AddItem(const ZTWString &label, int32_t key, int32_t variant, int32_t kind);

    IModuleApp *m_app;
    ZTTreeLB2 *m_tree = nullptr;
    ZTBitMapRef m_documentIcon;
    ZTBitMapRef m_assetIcon;
    ZTObjArr m_documents; // dokKeyObj
    ZTObjArr m_assets;    // bldKeyObj
};
