/* SPDX-License-Identifier: MIT */
/**
 * @file ormic_win32.h
 * @brief The amount field as a Windows control: the window class
 * "OrmicAmountEdit" of ormic.dll, its messages, notifications and
 * structures, and OrmicInit.
 *
 * The control is the calculator's amount field with its icon button and its
 * drop-down keypad, as in ormic.exe. A program creates it with
 * CreateWindowEx or puts it in a dialog template:
 *
 *     CONTROL "", 101, "OrmicAmountEdit", WS_TABSTOP, 10, 10, 80, 14
 *
 * after calling OrmicInit once (or after loading ormic.dll, which registers
 * the class too). It is set and read with the messages below and with
 * WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH (ANSI or Unicode, as the
 * caller's SendMessage is; the text is the field's number text, "1234.5"),
 * and it tells its parent of changes through WM_COMMAND and WM_NOTIFY.
 * WM_SETFONT, WM_GETFONT and WM_ENABLE work as on a common control;
 * WM_GETDLGCODE answers so that Tab and Shift+Tab move through a dialog
 * (IsDialogMessage) and Enter and Escape in the keypad's display evaluate
 * and fold the keypad up without closing the dialog.
 *
 * Every function of ormic.dll has C linkage and the calling convention of
 * the system DLLs (WINAPI, that is __stdcall), and is exported under its
 * plain name in the 32-bit and the 64-bit DLL (ormic.def). ormic.dll also
 * exports the evaluator's functions of ormic/evaluate.h.
 *
 * The control belongs to the thread that created it, as every window does;
 * the keypad's window is owned by the control's top-level window.
 */
#ifndef ORMIC_WIN32_H
#define ORMIC_WIN32_H

#include <windows.h>

#include "ormic/evaluate.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @def ORMIC_WIN32_API
 * @brief Marks a function of ormic.dll: imported by its users. The DLL's
 * own sources define ORMIC_WIN32_BUILDING; its exports are the ones its
 * ormic.def lists.
 */
#if defined(ORMIC_WIN32_BUILDING)
#define ORMIC_WIN32_API
#else
#define ORMIC_WIN32_API __declspec(dllimport)
#endif

/** @brief The control's window class name, Unicode. */
#define ORMIC_AMOUNTEDIT_CLASSW L"OrmicAmountEdit"
/** @brief The control's window class name, ANSI. */
#define ORMIC_AMOUNTEDIT_CLASSA "OrmicAmountEdit"
/** @brief The class name in the program's character set (UNICODE or not). */
#ifdef UNICODE
#define ORMIC_AMOUNTEDIT_CLASS ORMIC_AMOUNTEDIT_CLASSW
#else
#define ORMIC_AMOUNTEDIT_CLASS ORMIC_AMOUNTEDIT_CLASSA
#endif

/* --- messages to the control --- */

/**
 * @brief Reads the value. wParam: 0. lParam: a double* that receives the
 * value (0 for an empty field). Returns TRUE, FALSE for a null lParam.
 */
#define OAM_GETVALUE (WM_USER + 1)
/**
 * @brief Sets the value. wParam: 0. lParam: a const double* to the new
 * value, shown as the keypad would show it, with the places and separators
 * the control is set to (OAM_SETDECIMALS, OAM_SETSEPARATORS). Returns TRUE
 * when the field shows it, FALSE for a null lParam, a value that is not
 * finite or one outside the limits (OAM_SETRANGE); the field then keeps its
 * text. A new value sends OAN_VALUECHANGED; an equal one does
 * not.
 */
#define OAM_SETVALUE (WM_USER + 2)
/**
 * @brief Drops the keypad down (wParam TRUE) or folds it up (wParam FALSE).
 * lParam: 0. Returns TRUE. Showing an open keypad or hiding a folded one
 * does nothing.
 */
#define OAM_SHOWKEYPAD (WM_USER + 3)
/** @brief Whether the keypad is dropped down. wParam, lParam: 0. Returns TRUE or FALSE. */
#define OAM_ISKEYPADSHOWN (WM_USER + 4)
/**
 * @brief Installs the handler of a wrong expression at the keypad's "=".
 * wParam: a pointer-sized value given back to the handler (its context).
 * lParam: an ORMICERRORPROC, or NULL for the default, the "String-Debug"
 * message box that ormic.exe shows. Returns the handler installed before
 * (NULL for the default).
 */
#define OAM_SETERRORHANDLER (WM_USER + 5)

/**
 * @brief Sets the places after the decimal separator. wParam: the number
 * of places (an int), or -1 for a value as computed (15 significant
 * digits, the default); it is taken within -1..323. lParam: 0. A value
 * with more places is rounded half to even when it is committed (Enter or
 * leaving the field) or the keypad's "=" delivers it; the field never drops
 * digits while the user types. The field's text is written anew with the
 * places. Returns TRUE.
 */
#define OAM_SETDECIMALS (WM_USER + 6)
/** @brief The places after the decimal separator, -1 as computed. wParam, lParam: 0. */
#define OAM_GETDECIMALS (WM_USER + 7)
/**
 * @brief Sets the limits. wParam: 0. lParam: a const double[2], the
 * minimum then the maximum (both included; -DBL_MAX and DBL_MAX, the
 * defaults, let every value in); a maximum below the minimum is taken as
 * the minimum. A typed or set text whose value lies outside them is
 * refused: the field is tinted and its accessible description says so, its
 * value stays, and no OAN_VALUECHANGED is sent; it is never clamped.
 * OAM_SETVALUE with a value outside them answers FALSE. Returns TRUE,
 * FALSE for a null lParam or a limit that is no number.
 */
#define OAM_SETRANGE (WM_USER + 8)
/** @brief Reads the limits. wParam: 0. lParam: a double[2] for the minimum and the maximum. Returns TRUE, FALSE for a
 * null lParam. */
#define OAM_GETRANGE (WM_USER + 9)
/**
 * @brief Sets the decimal and the group separator of the field's display
 * (the group separator shows with OAO_GROUPSEPARATOR). wParam: the decimal
 * separator, L'.' or L','. lParam: the group separator, L',', L'.', L'\''
 * or a space (U+0020, U+00A0, U+2007 or U+202F, all written as the no-break
 * space U+00A0). wParam 0 takes both from the user's locale
 * (GetLocaleInfoEx with LOCALE_SDECIMAL and LOCALE_STHOUSAND), lParam being
 * ignored. The control follows no locale until asked: its default is "."
 * and "," with no groups shown, as ormic.exe writes. Typing and pasting take
 * the display's form and the plain "." form alike; the value is the same
 * double in every form, and the keypad's display keeps ".". Returns TRUE,
 * FALSE (the separators kept) for a mark the field cannot write or a group
 * separator equal to the decimal one.
 */
#define OAM_SETSEPARATORS (WM_USER + 10)
/** @brief The separators: MAKELRESULT(decimal separator, group separator), both WCHARs. wParam, lParam: 0. */
#define OAM_GETSEPARATORS (WM_USER + 11)
/**
 * @brief Sets options (the OAO_* bits). wParam: the mask of the options to
 * set. lParam: their new bits; options outside the mask stay. Returns the
 * options as they were before.
 */
#define OAM_SETOPTIONS (WM_USER + 12)
/** @brief The options, OAO_* bits. wParam, lParam: 0. */
#define OAM_GETOPTIONS (WM_USER + 13)

/*
 * Read-only: EM_SETREADONLY (wParam TRUE or FALSE, lParam 0, returns TRUE)
 * or the ES_READONLY style at creation, as on an edit control; the style
 * bit follows. The text can be selected and copied, typing changes nothing
 * and the keypad does not open (OAM_SHOWKEYPAD TRUE answers FALSE).
 */

/* --- options (OAM_SETOPTIONS, OAM_GETOPTIONS); all off by default --- */

/** @brief Group separators every three integer digits in the display: "1 234 567,50". */
#define OAO_GROUPSEPARATOR 0x0001
/**
 * @brief A text that starts with an operator applies it to the value on
 * Enter or when the field is left, never while typing: "+10" adds 10, "/2"
 * halves, "*1.2" adds 20 %. A wrong one is reported as the keypad's "="
 * reports it (OAN_EXPRESSIONERROR, the handler or the box) and stays.
 */
#define OAO_OPERATORFIRST 0x0002
/** @brief The keypad's display starts with the field's value when it drops down. */
#define OAO_KEYPADSTARTSWITHVALUE 0x0004
/** @brief An operator typed in the field drops the keypad down with the value and that operator in its display. */
#define OAO_KEYPADONOPERATOR 0x0008
/**
 * @brief The extended keys: "←" (erase the last character), ±, % and the
 * memory keys MC, MR, M+, M−. The memory is shared by the controls of one
 * top-level window (GetAncestor with GA_ROOT).
 */
#define OAO_EXTENDEDKEYS 0x0010

/* --- notifications to the parent --- */

/**
 * @brief WM_COMMAND code: the value changed, once per real change (typing,
 * a paste, the keypad's "=", WM_SETTEXT or OAM_SETVALUE); never for an
 * equal value or a refused key, so a handler that sets the value back makes
 * no loop. wParam: MAKEWPARAM(control id, OAN_VALUECHANGED); lParam: the
 * control's window.
 */
#define OAN_VALUECHANGED 0x0A00
/** @brief WM_COMMAND code: the keypad dropped down. */
#define OAN_KEYPADSHOWN 0x0A01
/** @brief WM_COMMAND code: the keypad folded up. */
#define OAN_KEYPADHIDDEN 0x0A02
/**
 * @brief WM_NOTIFY code: the keypad's "=" met a wrong expression. lParam:
 * an NMORMICERROR*. Answer nonzero when the parent has reported the error
 * itself: then neither the installed handler nor the default box runs. The
 * expression stays in the keypad's display for correcting.
 */
#define OAN_EXPRESSIONERROR 0x0A10

/** @brief Size in characters of ORMICERROR::message, its terminating zero included. */
#define ORMIC_ERROR_TEXT_SIZE 256

/** @brief A wrong expression: where the error was found and what it is. */
typedef struct ORMICERROR {
    /** Line of the error, counted from 1. */
    int line;
    /** Column of the error in its line, counted from 1; 0 for an empty expression. */
    int column;
    /** The calculator's message, in the user's language, zero-terminated. */
    WCHAR message[ORMIC_ERROR_TEXT_SIZE];
} ORMICERROR;

/** @brief The WM_NOTIFY form of the report: hdr.code is OAN_EXPRESSIONERROR. */
typedef struct NMORMICERROR {
    /** The control's window, its id and OAN_EXPRESSIONERROR. */
    NMHDR hdr;
    /** The error. */
    ORMICERROR error;
} NMORMICERROR;

/**
 * @brief The host's handler of a wrong expression (OAM_SETERRORHANDLER):
 * called on the control's thread with the control's window, the error and
 * the context given with the handler. Replaces the default box.
 */
typedef void(WINAPI* ORMICERRORPROC)(HWND control, const ORMICERROR* error, void* context);

/**
 * @brief Registers the window class "OrmicAmountEdit" (once per process;
 * later calls do nothing) and starts what the control needs (common
 * controls, GDI+). Returns TRUE when the class is registered.
 */
ORMIC_WIN32_API BOOL WINAPI OrmicInit(void);

/**
 * @brief Runs the ormic.exe program (its window with three amount fields)
 * and returns its exit code. `commandLine` is the program's command line
 * as GetCommandLineW gives it. ormic.exe is this call alone.
 */
ORMIC_WIN32_API int WINAPI OrmicRunDemo(LPCWSTR commandLine);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* ORMIC_WIN32_H */
