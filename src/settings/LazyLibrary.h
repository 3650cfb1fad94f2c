#pragma once

// A shared library loaded at its first use rather than linked, and its
// functions found by name: for a library that most runs never need.

#include <dlfcn.h>

namespace tonalis {

// Null when it cannot be loaded.
inline void* LoadLibraryNow(const char* name) { return dlopen(name, RTLD_NOW | RTLD_LOCAL); }

template <typename F>
void BindSymbol(void* library, const char* name, F& into) {
    into = reinterpret_cast<F>(dlsym(library, name));
}

}  // namespace tonalis
