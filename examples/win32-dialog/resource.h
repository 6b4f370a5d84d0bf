/* SPDX-License-Identifier: MIT */
/* The dialog's and its controls' ids, shared by dialog.rc and main.c. */
#ifndef WIN32_DIALOG_RESOURCE_H
#define WIN32_DIALOG_RESOURCE_H

#define IDD_SUM 100
#define IDC_FIRST 101
#define IDC_SECOND 102
#define IDC_SUM 103
#define IDC_CHANGES 104
#define IDC_ERROR 105

#endif
