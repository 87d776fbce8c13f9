// Part of sanitized programs only. The graphics driver keeps caches in its own globals; were it unloaded, they would be
// reported as leaks from a nameless module. Keeping it loaded needs no suppressions, so real leaks still show.

extern "C" int dlclose(void*) {
    return 0;
}
