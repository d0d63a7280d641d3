// Linked into sanitized programs only. The GL driver keeps memory in its globals; once it is unloaded
// the leak checker no longer sees those roots and blames us.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
  return 0;
}

// The leak checker follows libraries' dynamic thread-local storage through __tls_get_addr; with the GL driver
// loaded, one of those records can read as a range that is not mapped, and its tracer then crashes at exit
// whatever the test did. Without it, the checker still scans every thread's static storage and the globals.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
