// Keeps the leak check from blaming a test for what the system's libraries hold on to.
#ifdef __SANITIZE_ADDRESS__

/// The font list is linked by offsets, which the check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

/// The GL driver stays loaded: unloading it would orphan the memory that its globals point to.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
