/* SPDX-License-Identifier: MIT */
/*
 * win32-dialog: the smallest host of the OrmicAmountEdit control. A dialog
 * (dialog.rc) holds two amount fields; on every value change either one
 * reports, the dialog shows their sum and counts the change. A wrong
 * expression at a keypad's "=" is shown in the dialog by the host's own
 * handler instead of the control's message box. Written against the ANSI
 * functions of Windows: the control answers them as it answers Unicode ones.
 */
#include <ormic/ormic_win32.h>
#include <stdio.h>

#include "resource.h"

static int changes = 0;

/* The sum of both fields, as the keypad would show it. */
static void ShowSum(HWND dialog) {
    double first = 0.0, second = 0.0;
    char text[ORMIC_FORMAT_SIZE];
    SendDlgItemMessageA(dialog, IDC_FIRST, OAM_GETVALUE, 0, (LPARAM)&first);
    SendDlgItemMessageA(dialog, IDC_SECOND, OAM_GETVALUE, 0, (LPARAM)&second);
    ormic_format(first + second, text, sizeof text);
    SetDlgItemTextA(dialog, IDC_SUM, text);
}

/* The host's report of a wrong expression: its place and message, in the
   dialog's own line. */
static void WINAPI ShowError(HWND control, const ORMICERROR* error, void* context) {
    WCHAR line[ORMIC_ERROR_TEXT_SIZE + 64];
    HWND dialog = (HWND)context;
    (void)control;
    _snwprintf(line, sizeof line / sizeof line[0], L"%d:%d %ls", error->column, error->line, error->message);
    line[sizeof line / sizeof line[0] - 1] = L'\0';
    SetDlgItemTextW(dialog, IDC_ERROR, line);
}

static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (message) {
        case WM_INITDIALOG: {
            const double start = 0.0;
            SendDlgItemMessageA(dialog, IDC_FIRST, OAM_SETERRORHANDLER, (WPARAM)dialog, (LPARAM)ShowError);
            SendDlgItemMessageA(dialog, IDC_SECOND, OAM_SETERRORHANDLER, (WPARAM)dialog, (LPARAM)ShowError);
            SendDlgItemMessageA(dialog, IDC_FIRST, OAM_SETVALUE, 0, (LPARAM)&start);
            ShowSum(dialog);
            return TRUE; /* the focus on the first field */
        }
        case WM_COMMAND:
            if (HIWORD(wParam) == OAN_VALUECHANGED) {
                char count[16];
                ++changes;
                snprintf(count, sizeof count, "%d", changes);
                SetDlgItemTextA(dialog, IDC_CHANGES, count);
                ShowSum(dialog);
                return TRUE;
            }
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, LOWORD(wParam));
                return TRUE;
            }
            break;
        default: break;
    }
    return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR arguments, int show) {
    (void)previous;
    (void)arguments;
    (void)show;
    if (!OrmicInit()) {
        MessageBoxA(NULL, "The amount control could not start.", "Ormic amounts", MB_ICONERROR);
        return 1;
    }
    return DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_SUM), NULL, DialogProc, 0) == IDOK ? 0 : 1;
}
