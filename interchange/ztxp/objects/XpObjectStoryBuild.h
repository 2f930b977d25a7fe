// The story builder of a table or layout object builder: one new story per use, handed to the
// object's story list at the release unless it stayed empty.
#pragma once

#include <cstdint>

class IXpStoryDriver;
class XpStory;
class XpStoryArr;
class XpStoryWriteDriver;

// Creates the builder on the first call and, when no story is being built, a new story that the
// builder fills; 0x70019 when either cannot be made.
[[nodiscard]] int32_t XpGetObjectStoryBuilder(XpStoryWriteDriver *&builder, XpStory *&story, IXpStoryDriver *&driver);
// Deletes the builder; the story is appended to the list (none: dropped) unless it is empty, or
// deleted. The append's error is returned.
[[nodiscard]] int32_t XpReleaseObjectStoryBuilder(XpStoryWriteDriver *&builder, XpStory *&story, XpStoryArr *stories);
