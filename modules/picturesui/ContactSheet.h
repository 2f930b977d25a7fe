// A contact sheet of database images: a new document of the chosen page size with one cell per
// image, row by row, each holding the image fitted into a box and its caption below it. The
// layout and its failures are here; the document, the files and the boxes come from the source.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "modules/picturesui/PictUIRules.h"

#include <cstdint>

// The dialog's four choices.
struct ContactSheetOptions {
    int32_t rasterSize = 1;
    int32_t pageSize = 1;
    int32_t portrait = 1;
    int32_t originals = 0;
};

// One filled cell: its image box and caption box in the page's coordinates.
struct ContactSheetPut {
    int32_t page = 0; // from 0
    double x = 0, y = 0, width = 0, imageHeight = 0, captionHeight = 0;
    ZTWPath file;
    double imageWidthPt = 0, imageHeightPt = 0; // the image's natural size
    ZTWString caption;
};

class ContactSheet {
public:
    class Source {
    public:
        virtual ~Source() = default;
        [[nodiscard]] virtual int32_t NewDocument(double width, double height, int32_t pages) = 0;
        // The left and top margins of the new document's first page.
        [[nodiscard]] virtual int32_t FirstPageMargins(double &left, double &top) = 0;
        // The local file of the kind (2 high resolution, 3 FPO), fetched when needed.
        [[nodiscard]] virtual int32_t ImageFile(int32_t key, int32_t kind, ZTWPath &file) = 0;
        [[nodiscard]] virtual int32_t ImageSize(int32_t key, double &width, double &height) = 0;
        // The file's pixel size read as a bitmap; false when it cannot be read.
        virtual bool BitmapSize(const ZTWPath &file, double &width, double &height) = 0;
        virtual ZTWString ImageName(int32_t key) = 0;
        // Both boxes put on the page, the image fitted (centred whole) in its box.
        [[nodiscard]] virtual int32_t PutCell(const ContactSheetPut &cell) = 0;
        virtual void BeginProgress() = 0;
        virtual void Progress(int32_t number, int32_t count) = 0;
        virtual void EndProgress() = 0;
        // The document's identity property.
        [[nodiscard]] virtual int32_t DocumentId(int32_t &id) = 0;
        [[nodiscard]] virtual int32_t UpdateLinks() = 0;
        virtual void ShowFailure(int32_t rc) = 0;
    };

    explicit ContactSheet(Source &source) : m_source(source) {}

    // 0, or the first failure (shown first); a grid outside 1 to 6 makes nothing and answers 0.
    [[nodiscard]] int32_t Run(const ZTKeyArr &keys, const ContactSheetOptions &options);
    const ContactSheetGrid &GetGrid() const { return m_grid; }

private:
    [[nodiscard]] int32_t Layout(const ZTKeyArr &keys, const ContactSheetOptions &options, bool &documentMade);

    Source &m_source;
    ContactSheetGrid m_grid;
};
