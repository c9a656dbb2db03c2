// The library's version as text in its bytes, so that a setup program can
// tell an older copy from a newer one without loading it.

// A build of these sources without the project's version counts as the oldest.
#ifndef KELVORIN_VERSION_TEXT
#  define KELVORIN_VERSION_TEXT "0"
#endif

extern "C" __attribute__((used, visibility("hidden"))) const char KelvorinVersionsmarke[]
    = "KELVORIN_VERSION=" KELVORIN_VERSION_TEXT;
