// Linked into sanitized programs only. The GL driver keeps memory in its globals; once it is unloaded
// the leak checker no longer sees those roots and blames us.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
  return 0;
}
