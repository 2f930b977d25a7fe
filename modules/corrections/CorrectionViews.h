// The view resources of the corrections module's dialog, in the host's view-resource form.
#pragma once

const char *CorrectionViewResources();
