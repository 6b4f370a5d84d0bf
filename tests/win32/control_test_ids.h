// SPDX-License-Identifier: MIT
// The ids of the control tests' dialog (control_test.rc).
#pragma once

#define IDD_FORM 100
#define IDC_FIRST 101
#define IDC_SECOND 102
#define IDC_NOTE 103
