// "Assigned assets": the images of the current element or article, numbered, reordered and
// extended by dropping images onto the list, and their assignments deleted again.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/PalAssignImages.h"
#include "datamodel/artData.h"
#include "datamodel/bozData.h"
#include "datamodel/proData.h"
#include "host/values/InPlugInIds.h"
#include "modules/picturesui/ModPictUIAssignHook.h"
#include "modules/picturesui/models/AssignImagesImageListData.h"

#include <cstdint>
#include <memory>

class IxCheckBox;
class IxImageButton;
class IxImageList;
class IxUIDRef;
class IxStorageReader;
class IxStorageWriter;
class IModuleApp;
class ZTRealPoint;
class ZTWConfig;

namespace vesk::modPict {

// What the palette changes: the assignments through the managers, and the front document's
// modified mark.
class AssignmentWriter {
public:
    virtual ~AssignmentWriter() = default;
    // After the position's number; a cleared position puts them first.
    [[nodiscard]] virtual int32_t InsertElementAssignments(const proKeyObj &element, const bozKeyObj &position,
                                                           const ZTObjArr &assignments) = 0;
    [[nodiscard]] virtual int32_t InsertArticleAssignments(const artKeyObj &article, const bozKeyObj &position,
                                                           const ZTObjArr &assignments) = 0;
    [[nodiscard]] virtual int32_t RenumberElementAssignments(const proKeyObj &element, int32_t reset) = 0;
    [[nodiscard]] virtual int32_t RenumberArticleAssignments(const artKeyObj &article, int32_t reset) = 0;
    [[nodiscard]] virtual int32_t DeleteElementAssignments(const ZTObjArr &assignments) = 0;
    [[nodiscard]] virtual int32_t DeleteArticleAssignments(const ZTObjArr &assignments) = 0;
    virtual void MarkFrontDocumentModified() = 0;
};

// The delete question's two boxes: which may be changed and how they start.
struct DeleteAssignmentsChoice {
    int32_t firstEnabled = 0;
    int32_t secondEnabled = 0;
    int32_t firstValue = 0;
    int32_t secondValue = 0;
};
DeleteAssignmentsChoice DeleteChoiceFor(bool element, bool article, int32_t delEleSetting, int32_t delArtSetting);

// What the buttons the palette runs itself allow for n selected images.
struct AssignButtonStates {
    bool lightTable = false;
    bool preview = false;
    bool numbering = false;
    bool deleteAssignments = false;
};
AssignButtonStates AssignButtonsFor(int32_t selected, bool numbering, bool numberingFeature);

// What the actions on the document and the asset store look at.
struct AssignSelectionFacts {
    int32_t selected = 0;
    // The front document is a database document (its context read).
    bool documentContext = false;
    // Exactly one page item is selected and it is a graphic frame.
    bool graphicFrame = false;
    bool sectionDocument = false;
    // The user may change the image content of the front database document.
    bool mayModifyImage = false;
    bool expired = false;
    // Check-out possible: logged in, the pictures module, the import or protected-type right,
    // and a connector that checks out and in.
    bool checkOut = false;
    // A component of the shown element uses one of the selected images.
    bool usedByComponent = false;
    bool connector = false;
    // Every selected image is among those checked out to this workstation.
    bool allCheckedOut = false;
};
struct AssignActionStates {
    bool createComponent = false;
    bool putIntoBox = false;
    bool checkOut = false;
    bool checkIn = false;
    // Delete allows it as far as the document goes.
    bool deleteAllowed = false;
};
AssignActionStates AssignActionsFor(const AssignSelectionFacts &facts);

class PalAssignImages : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalAssignImages;
    static constexpr int32_t kResourceId = view_pal_assign_images::kView;
    static constexpr int32_t kParentWindowId = 4001;
    static constexpr int32_t kTitleTextId = 0xDF0001;
    static constexpr int32_t kConfigId = 19;

    static constexpr int32_t kDeleteTitleText = 0x601FE;
    static constexpr int32_t kDeleteElementText = 0x601FF;
    static constexpr int32_t kDeleteArticleText = 0x60200;

    // Drag payloads read here (not slug types): one image key, several image keys.
    static constexpr int32_t kImageDrag = 5;
    static constexpr int32_t kImagesDrag = 6;

    PalAssignImages(IModuleApp &app, std::unique_ptr<AssignedImagesSource> source,
                    std::unique_ptr<AssignmentWriter> writer);
    ~PalAssignImages() override;
    PalAssignImages(const PalAssignImages &) = delete;
    PalAssignImages &operator=(const PalAssignImages &) = delete;

    ZTWString GetClassName() override { return ZTWString(u"PalAssignImages"); }
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnActivate() override { OnShow(); }
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;

    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    // Image keys (one or several) dropped over the list while an element is shown.
    // A drag of the selected images may start: see the source.
    bool MayDragImages(const ZTKeyArr &selected) const;
    [[nodiscard]] int32_t AcceptsDrag(int32_t storageType, bool overList) const;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;

    // The entry points of the other modules.
    [[nodiscard]] int32_t Reload(int32_t attach);
    [[nodiscard]] int32_t SetKeys(const proKeyObj &element, const artKeyObj &article, int32_t reload);
    [[nodiscard]] int32_t SetElement(const proKeyObj &element, int32_t reload);
    [[nodiscard]] int32_t SetArticle(const artKeyObj &article, int32_t reload);
    // Width size, height size and the information lines under it.
    void SetThumbSize(int32_t size);
    void OnShow();

    [[nodiscard]] int32_t GetSelectedImageKeys(ZTKeyArr &keys) { return m_model.GetSelectedImageKeys(keys); }
    [[nodiscard]] int32_t SelectImages(const ZTKeyArr &keys);

    // The dropped image keys become assignments after the shown one at the index (-1: none);
    // the manager's code is the answer and only a success marks the document modified.
    [[nodiscard]] int32_t AssignDropped(const ZTKeyArr &images, int32_t index);
    [[nodiscard]] int32_t Renumber(int32_t reset);
    // The selected images on the light table, replacing what it lists; 0 without the pictures
    // user-interface module.
    [[nodiscard]] int32_t ShowOnLightTable();
    // With the answer of the question already given (ok 0: cancelled).
    [[nodiscard]] int32_t DeleteAssignments(int32_t ok, int32_t deleteElements, int32_t deleteArticles);
    // Asks, then deletes.
    [[nodiscard]] int32_t DeleteAssignments();
    // The one selected image into the one selected graphic frame; a filled frame asks first,
    // except in a section document.
    [[nodiscard]] int32_t PutIntoBox();
    // All shown images in one preview palette, from the first selected one.
    [[nodiscard]] int32_t PreviewImages();
    // A frame of another element's component follows the first selected element assignment:
    // its image is taken out and the component moved to that element.
    [[nodiscard]] int32_t MoveFrameComponentToAssignment(const IxUIDRef &document, const IxUIDRef &frame);
    // An image component of the shown element with the one selected image, in the front
    // database document.
    [[nodiscard]] int32_t CreateComponent();
    [[nodiscard]] int32_t CheckOut();
    // The selected images checked in; new variants join the selection. One image's cancel is
    // no error.
    [[nodiscard]] int32_t CheckIn();

    AssignImagesImageListData &GetModel() { return m_model; }
    const proKeyObj &GetElementKey() const { return m_element; }
    const artKeyObj &GetArticleKey() const { return m_article; }
    int32_t GetDeleteElementSetting() const { return m_deleteElements; }
    int32_t GetDeleteArticleSetting() const { return m_deleteArticles; }
    int32_t GetShowAllTypes() const { return m_showAllTypes; }

private:
    [[nodiscard]] int32_t CreateControlsOrFail();
    AssignSelectionFacts GatherSelectionFacts(const ZTKeyArr &selected) const;
    // A component of the shown element (as the component cache holds them) uses one of the images.
    bool UsedByElementComponent(const ZTKeyArr &images) const;
    [[nodiscard]] int32_t ReadDroppedKeys(IxStorageReader &data, ZTKeyArr &keys);
    bool OverList(const ZTRealPoint &point) const;
    int32_t ItemAt(const ZTRealPoint &point) const;
    int32_t InfoLineCount() const;

    std::unique_ptr<AssignedImagesSource> m_source;
    std::unique_ptr<AssignmentWriter> m_writer;
    AssignImagesImageListData m_model;
    proKeyObj m_element;
    artKeyObj m_article;
    int32_t m_deleteElements = 0;
    int32_t m_deleteArticles = 0;
    int32_t m_showAllTypes = 0;
    IxImageList *m_list = nullptr;
    IxCheckBox *m_showAll = nullptr;
    // Owned by the window's control manager.
    std::vector<std::pair<int32_t, IxImageButton *>> m_buttons;
};

// The palette over the session's managers and asset store, or null when memory is short.
IxPallete *CreateAssignImagesPalette(IModuleApp &app);

} // namespace vesk::modPict

// The routines of the pictures user-interface module's hook slot.
ModPictUIAssign AssignImagesRoutines();
