#include "support/fakes.h"
// The fakes are header-only; this file gives the support library a body.
