#pragma once

namespace corvantis {

// Keeps the loaded OpenGL ES stack in memory until the test program ends. The driver frees some of its own
// allocations only when it is unloaded at exit, so the leak checker must still be able to name it then, and
// tests/library_leaks.txt passes over what it holds.
void keep_graphics_libraries_loaded();

}  // namespace corvantis
