// Linked into every test program of the sanitizer build.

extern "C" {

// A graphics driver that is unloaded before the leak check leaves its globals looking like leaks.
[[gnu::visibility("default")]] int dlclose(void*)
{
    return 0;
}

[[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\nleak:libfontconfig\nleak:libpango\n";
}

// The leak check guesses where a thread's dynamic TLS block begins from a header that this C library no longer writes;
// a block that happens to lie 16 bytes into a page is then read from a made-up address, and the check dies at exit
// with "Tracer caught signal 11" after every test has passed. Without following __tls_get_addr it scans only the
// static TLS, where the graphics driver keeps its context, and nothing goes unseen.
[[gnu::visibility("default")]] const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

[[gnu::visibility("default")]] const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

[[gnu::visibility("default")]] const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
}
