// The layout-object driver: boxes, colour definitions and stories of a layout object as a stream
// of calls. Every operation returns 0 or an error code.
#pragma once

#include <cstdint>

class IXpBoxDriver;
class IXpColorDataDriver;
class IXpStoryDriver;

class IXpLayObjDriver {
public:
    // Slot 0.
    virtual ~IXpLayObjDriver() = default;
    // Slots 1 and 2: the flag is non-zero for the outermost object of a document.
    [[nodiscard]] virtual int32_t BeginDocument(int32_t documentFlag) = 0;
    [[nodiscard]] virtual int32_t EndDocument(int32_t documentFlag) = 0;
    [[nodiscard]] virtual int32_t BeginLayObj() = 0;
    [[nodiscard]] virtual int32_t EndLayObj() = 0;
    [[nodiscard]] virtual int32_t BeginStory() = 0;
    [[nodiscard]] virtual int32_t EndStory() = 0;
    [[nodiscard]] virtual int32_t BeginBoxList() = 0;
    [[nodiscard]] virtual int32_t EndBoxList() = 0;
    // Null: the box is skipped.
    [[nodiscard]] virtual int32_t GetBoxDriver(IXpBoxDriver *&driver) = 0;
    [[nodiscard]] virtual int32_t ReleaseBoxDriver() = 0;
    [[nodiscard]] virtual int32_t BeginColorDataList() = 0;
    [[nodiscard]] virtual int32_t EndColorDataList() = 0;
    // Null: the colour definition is skipped.
    [[nodiscard]] virtual int32_t GetColorDataDriver(IXpColorDataDriver *&driver) = 0;
    [[nodiscard]] virtual int32_t ReleaseColorDataDriver() = 0;
    [[nodiscard]] virtual int32_t BeginStoryList() = 0;
    [[nodiscard]] virtual int32_t EndStoryList() = 0;
    // Null: the story is skipped.
    [[nodiscard]] virtual int32_t GetStoryDriver(IXpStoryDriver *&driver) = 0;
    [[nodiscard]] virtual int32_t ReleaseStoryDriver() = 0;
};
