// For test programs that open windows and GL contexts: the leak checker ignores the one-time
// allocations the session bus and Mesa's driver keep until exit. Include in one source file of
// the program only. Full stacks on allocation let the suppressions see the library frames.
#pragma once

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n";
}

extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
