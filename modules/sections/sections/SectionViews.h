// The view resource of the section-document palette, in the host's view-resource form.
#pragma once

const char *SectionViewResources();
