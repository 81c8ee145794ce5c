// Includes one header from a layer's code; the build of this file tells
// whether that layer can see the header.
#include LAYERING_PROBE_HEADER
