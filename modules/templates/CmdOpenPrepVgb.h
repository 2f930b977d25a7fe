// Makes a template document that was just opened ready for work: it is named after its template
// (and variant type), page items keep their raster slug only where the component template and the
// element layout both belong to this template, and the images, the placeholders and the plug-in's
// own data are brought up to date.
#pragma once

#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;
class DocTemplate;

class CmdOpenPrepVgb : public IxCommand {
public:
    static constexpr int32_t kNumber = 93;
    static constexpr int32_t kTextId = 0x160011;

    explicit CmdOpenPrepVgb(DataModelFactory *factory);

    void SetTemplate(const vgbKeyObj &key) { m_template = key; }
    const vgbKeyObj &GetTemplate() const { return m_template; }

    // 0xE005F while the template is not open for editing here; else the first error of the
    // updates (slug errors do not stop it).
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // The name the document gets: the template's name (with " <General Template>" for its
    // catalogue type's General Template) and the variant type's name in the language, "-"
    // without one.
    static void MakeDocumentName(DataModelFactory *factory, const DocTemplate &templ, int32_t language,
                                 ZTWString &base, ZTWString &suffix);

private:
    // The raster slugs whose component template or element layout is another template's go.
    void RemoveForeignRasterSlugs(const DocTemplate &templ);
    [[nodiscard]] int32_t RunUpdates(DocTemplate &templ);

    DataModelFactory *m_factory;
    vgbKeyObj m_template;
};
