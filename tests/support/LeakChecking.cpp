// Linked into every program that the tests run.

// The checker's own record of the main thread's dynamic thread-local storage can hold bounds that are no
// longer true, and scanning them crashed it as a drawing test ended. That storage now goes unscanned.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0:suppressions='" LEAK_SUPPRESSIONS "'";
}

// OpenGL unloads its driver as the display closes, and what the driver keeps for good would then look
// lost. Left loaded, it still holds those blocks, and no suppression has to hide them.
extern "C" int dlclose(void*) { return 0; }

// This compiler's sanitizer misreads the dynamic thread-local blocks of this C library, and the leak
// checker's tracer then crashes at exit, now and then, as the layout of the program shifts. Without
// that tracking only blocks held by such storage alone could be taken for leaks.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
