// The image view's modes, mirror flags and the edges a crop-frame handle moves.
#pragma once

#include <cstdint>

enum ImageViewMode : int16_t {
    kImageViewModeNone = 0,
    kImageViewModeDrawFrames = 1,
    kImageViewModeEditFrames = 2,
    kImageViewModeRotate = 3,
    kImageViewModeZoom = 4,
};

constexpr int16_t kImageMirrorHorizontal = 1;
constexpr int16_t kImageMirrorVertical = 2;

constexpr int32_t kFrameEdgeLeft = 1;
constexpr int32_t kFrameEdgeTop = 2;
constexpr int32_t kFrameEdgeRight = 4;
constexpr int32_t kFrameEdgeBottom = 8;
