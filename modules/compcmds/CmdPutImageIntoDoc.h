// An asset dropped on a database document: with an element, a new asset component (kind 3) of
// that element made from the image and handed to the interactive components module to be created
// and placed. An asset that may no longer be used, or one of clusters the document is not of, is
// refused before anything is made.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class IModPict;
class LBArray2;
class ZTWString;

class CmdPutImageIntoDoc : public CompCommand {
public:
    static constexpr int16_t kAssetComponent = 3;
    static constexpr int32_t kNameLength = 80;
    // "The asset can no longer be used."
    static constexpr int32_t kAssetExpired = 0x80032;
    // "The asset is in a cluster, that does not fit to this document."
    static constexpr int32_t kAssetInOtherCluster = 0x8009A;

    explicit CmdPutImageIntoDoc(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetImage(int32_t key) { m_image = key; }
    void SetElement(const proKeyObj &key) { m_element = key; }
    void SetArticle(int32_t key) { m_article = key; }
    void SetPosition(const ZTRealPoint &position) {
        m_position = position;
        m_hasPosition = 1;
    }
    void SetShowDialog(int32_t show) { m_showDialog = show; }

    // The asset component's row: the image, the element, not yet of a project variant, marked
    // for placing when a position is given, named after the image free of the taken names.
    static void MakeComponentRow(int32_t image, const proKeyObj &element, const ZTWString &imageName,
                                 const LBArray2 &takenNames, int32_t placed, komData &row);
    // The project variant of the new component: global in a document without project type, and
    // where the layout right is granted and global components may be made; else the document's.
    [[nodiscard]] static int32_t ComponentVariant(int32_t hasProjectType, int32_t granted, int32_t globalAllowed,
                                    int32_t documentVariant);

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    [[nodiscard]] int32_t PutImageIntoDoc();
    // With clusters in use ("VESK" | "Admin" | "UseCluster"), an asset listed in clusters is
    // placed only into a document of one of them.
    [[nodiscard]] int32_t CheckCluster(IModPict &pictures);

    Document *m_document = nullptr; // not owned
    int32_t m_image = 0;
    proKeyObj m_element;
    int32_t m_article = 0;
    ZTRealPoint m_position;
    int32_t m_hasPosition = 0;
    int32_t m_showDialog = 1;
};
