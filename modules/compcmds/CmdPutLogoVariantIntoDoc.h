// Makes a logo component (kind 5) of an element from a logo variant, through the new-component
// dialog when the settings or Control ask for it, and hands it to the interactive components
// module to be placed. A locked variant and a variant whose images may no
// longer be used are refused before any row is written; the rows are made in one creation, so a
// failure leaves no component behind.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/komData.h"
#include "datamodel/lvaData.h"
#include "datamodel/proData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class IModPict;
class LLogoVariant;
class ZTBinary;
class ZTKeyArr;
class ZTRealRect;

class CmdPutLogoVariantIntoDoc : public CompCommand {
public:
    static constexpr int16_t kLogoComponent = 5;
    // Names are cut to the length of kombezc.
    static constexpr int32_t kNameLength = 80;

    // "This logo is available for various project variants. Do you want to create components for
    // the other project variants as well?" and the same question without the logo.
    static constexpr int32_t kTextLogoForVariants = 0x602DD;
    static constexpr int32_t kTextCreateForVariants = 0x602D8;
    // "The component is intended for internet only and cannot be placed in the document."
    static constexpr int32_t kTextInternetOnly = 0x6078B;

    CmdPutLogoVariantIntoDoc();

    void SetDocument(Document *document) { m_document = document; }
    void SetElement(const proKeyObj &element) { m_element = element; }
    void SetLogoVariant(const lvaKeyObj &variant) { m_variant = variant; }
    void SetPosition(const ZTRealPoint &position) {
        m_position = position;
        m_hasPosition = 1;
    }
    // 0: the component is made but not placed.
    void SetPlace(int32_t place) { m_place = place; }
    void SetShowDialog(int32_t show) { m_showDialog = show; }

    // The component made by Do; empty before.
    const komKeyObj &GetNewComponent() const { return m_created; }

    // The logo component row of a variant for an element: the variant's keys, version and
    // category, its name, the layout's size in 16.16 fixed point, local to the element's project
    // variant only when the logo variant is of a project-variant type, and marked for placing in
    // documentKey with place.
    static void MakeComponentRow(const lvaData &variant, const proKeyObj &element, const ZTRealRect &bounds,
                                 int32_t documentKey, int32_t place, komData &row);
    // 0x10001A for a variant with special flags, 0x10004A when the pictures module reports one of
    // the images as no longer usable (no module: none is).
    [[nodiscard]] static int32_t CheckVariant(const lvaData &variant, const ZTKeyArr &images, IModPict *pictures);

    // The component made, placed when asked; on success message 1030.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return PostComponentsChanged(); }
    [[nodiscard]] int32_t Redo() override { return PostComponentsChanged(); }

private:
    [[nodiscard]] int32_t PutLogoVariantIntoDoc();
    // The variant's layout without its logo variant slugs, serialised, its bounds and the stored
    // thumbnail (empty without one).
    [[nodiscard]] int32_t ReadVariant(LLogoVariant &variant, ZTBinary &bytes, ZTRealRect &bounds,
                                      ZTBinary &thumbnail) const;
    // One row in one project variant (0: global) with the article keys given; the first component
    // made is kept.
    [[nodiscard]] int32_t Create(const komData &row, int32_t variant, const ZTBinary &bytes,
                                 const ZTBinary &thumbnail, const ZTKeyArr &images, const ZTKeyArr &articles);
    // For a local component: the same component in the element's other project variants where
    // components may be made, each with the logo variant of that variant's type (else of none),
    // when the user says so: through the new-component dialog's answer when it ran (answered),
    // else asked here.
    [[nodiscard]] int32_t CreateInOtherVariants(const komData &made, const lvaData &logo, int32_t ownVariant,
                                                const int32_t *answered);

    Document *m_document = nullptr; // not owned
    lvaKeyObj m_variant;
    proKeyObj m_element;
    ZTRealPoint m_position;
    int32_t m_hasPosition = 0;
    int32_t m_place = 1;
    int32_t m_showDialog = 0;
    komKeyObj m_created;
};
