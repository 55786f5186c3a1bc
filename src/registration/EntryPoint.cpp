#ifdef _WIN32
#include <windows.h>

// The module keeps nothing per thread, so it need not hear of threads starting and ending.
BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        DisableThreadLibraryCalls(library);
    return TRUE;
}
#endif
