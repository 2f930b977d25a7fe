// The asset keys of a document shown and hidden: a small text box (the info box) over each image
// box naming its image id, and the file name when asked; hiding deletes those boxes again. The
// boxes are found by their image-key slug only. Undo and Redo do nothing.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class IxUIDRef;
class IModuleApp;

class CmdHideImageKeys : public IxCommand {
public:
    static constexpr int32_t kName = 0x160041;
    static constexpr int32_t kKind = 67;

    CmdHideImageKeys();

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }
};

class CmdShowImageKeys : public IxCommand {
public:
    static constexpr int32_t kName = 0x160040;
    static constexpr int32_t kKind = 68;
    // The info box's first size; a third line for the category makes it higher.
    static constexpr double kInfoWidth = 150.0;
    static constexpr double kInfoHeight = 26.0;
    static constexpr double kInfoHeightWithCategory = 39.0;
    // Its distance from the image box's top left corner.
    static constexpr double kInfoInset = 5.0;

    // The four info-box settings of the pictures module: background (-1 none, 0 to 50 tint), with
    // file name, with category, centred.
    CmdShowImageKeys(IModuleApp *application, int32_t background, int32_t withFileName, int32_t withCategory,
                     int32_t centred);

    // The old info boxes deleted, then a new one over each image box; the first error.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // The text of the image box's info box: "I-ID: " with the key and its check digit, the file
    // name after ", " when asked; for a box of a component of the document's project variant the
    // line of its element and, when asked, its component's category; then the image's info
    // lines. The image's name alone in the customer edition. Empty when the image cannot be
    // opened.
    ZTWString MakeInfoText(const IxUIDRef &document, const IxUIDRef &imageBox, int32_t imageKey);

    // "E-ID: " with the element's key and check digit, ", " and its name cut to 20 characters.
    static ZTWString ElementLine(int32_t productKey, const ZTWString &name);
    // "Category: " with the category's name, or "<none>" without a category.
    static ZTWString CategoryLine(const ZTWString *category);

private:
    [[nodiscard]] int32_t DrawInfoBoxes(const IxUIDRef &document);

    IModuleApp *m_application;
    int32_t m_background;
    int32_t m_withFileName;
    int32_t m_withCategory;
    int32_t m_centred;
    // The working list of the image's info lines.
    ZTWStrArr m_infoLines;
};

// The info box's size fitted to its text (InfoBoxFit); a box that is gone is left alone.
[[nodiscard]] int32_t FitInfoBoxToText(const IxUIDRef &infoBox);
// Every info box of the document deleted; the scan's error, else the deletion's.
[[nodiscard]] int32_t DeleteInfoBoxes(const IxUIDRef &document);
// The hide command run on the document through the host's command path.
[[nodiscard]] int32_t HideImageKeys(const IxUIDRef &document);
