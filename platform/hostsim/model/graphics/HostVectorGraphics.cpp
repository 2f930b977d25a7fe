/*
 * Reads the hex-coded Photoshop section of a file and stores its bytes, with the bounds the caller
 * gives, on a placed graphic. SetVectorData drives this: ReadPhotoshopSection decodes the file,
 * VectorGraphicData keeps the bytes and VectorGraphicBounds the rectangle, each streaming itself
 * with the document. A section that is absent or breaks off gives no bytes, which GetResourceData
 * later reports as 1.
 */
#include "platform/hostsim/model/graphics/HostVectorGraphics.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

namespace vector_graphics {

class VectorGraphicData final : public CPMUnknown<IVectorResourceData> {
public:
    using CPMUnknown::CPMUnknown;
    // Returns 0 on success. For another index than 0, or without resources, it returns 1 and
    // leaves both outputs as they were.
    int32_t GetResourceData(int32_t which, std::vector<uint8_t> &data, int32_t &length) const override {
        if (which != 0 || fResources.empty())
            return 1;
        data = fResources;
        length = static_cast<int32_t>(fResources.size());
        return 0;
    }
    void Set(std::vector<uint8_t> resources) {
        PreDirty();
        fResources = std::move(resources);
    }
    // The count goes first, so that reading can size the buffer before the loop that serves both
    // directions fills it.
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t size = static_cast<int32_t>(fResources.size());
        s.XferCount(size, 1);
        if (s.IsReading())
            fResources.assign(static_cast<size_t>(size), 0);
        for (uint8_t &b : fResources)
            s.XferByte(b);
    }

private:
    std::vector<uint8_t> fResources;
};

class VectorGraphicBounds final : public CPMUnknown<IVectorGraphicBounds> {
public:
    using CPMUnknown::CPMUnknown;
    PMRect GetBounds() const override { return fBounds; }
    void Set(const PMRect &bounds) {
        PreDirty();
        fBounds = bounds;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        double l = fBounds.Left(), t = fBounds.Top(), r = fBounds.Right(), b = fBounds.Bottom();
        s.XferReal(l);
        s.XferReal(t);
        s.XferReal(r);
        s.XferReal(b);
        fBounds = PMRect(l, t, r, b);
    }

private:
    PMRect fBounds;
};

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace vector_graphics

std::vector<uint8_t> HostVectorGraphics::ReadPhotoshopSection(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    bool inside = false;
    std::vector<uint8_t> bytes;
    while (std::getline(in, line)) {
        // The file is opened as binary, so the carriage return of a CRLF line end is still there.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!inside) {
            inside = line.rfind("%BeginPhotoshop", 0) == 0;
            continue;
        }
        // This test has to come before the decoding: the end line starts with "%" too, and letters
        // such as its "E" and "d" would count as hex digits.
        if (line.rfind("%EndPhotoshop", 0) == 0)
            return bytes;
        if (line.empty() || line[0] != '%')
            break;
        // Pairs are formed within one line: "% 38 42" gives 0x38 (3 << 4 | 8) and 0x42, the blanks
        // being skipped. A single digit left at the line's end is dropped.
        int high = -1;
        for (size_t i = 1; i < line.size(); ++i) {
            const int v = vector_graphics::HexValue(line[i]);
            if (v < 0)
                continue;
            if (high < 0) {
                high = v;
            } else {
                bytes.push_back(static_cast<uint8_t>(high << 4 | v));
                high = -1;
            }
        }
    }
    // A section without its end line is damaged: none of it counts.
    return {};
}

// Each part is set only if the graphic's class has it. A file without the section clears bytes
// stored earlier.
void HostVectorGraphics::SetVectorData(IDataBase *db, UID content, const std::string &path, const PMRect &bounds) {
    if (auto *data = ImplAt<vector_graphics::VectorGraphicData>(db, content, IVectorResourceData::kDefaultIID))
        data->Set(ReadPhotoshopSection(path));
    if (auto *b = ImplAt<vector_graphics::VectorGraphicBounds>(db, content, IVectorGraphicBounds::kDefaultIID))
        b->Set(bounds);
}

void RegisterVectorGraphicImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<vector_graphics::VectorGraphicData, IVectorResourceData>(hostid::kImpl_7F1340,
                                                                                         "VectorGraphicData"),
              0);
    table.Add(MakeFactoryRecord<vector_graphics::VectorGraphicBounds, IVectorGraphicBounds>(hostid::kImpl_7F1341,
                                                                                            "VectorGraphicBounds"),
              0);
}

} // namespace hostsim
