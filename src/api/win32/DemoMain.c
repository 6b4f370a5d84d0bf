/* SPDX-License-Identifier: MIT */
/* ormic.exe: the calculator program, a client of ormic.dll like any other. */
#include <ormic/ormic_win32.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR arguments, int show) {
    (void)instance;
    (void)previous;
    (void)arguments;
    (void)show;
    return OrmicRunDemo(GetCommandLineW());
}
