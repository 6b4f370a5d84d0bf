// SPDX-License-Identifier: MIT
// ORMIC_WIDGETS_EXPORT: marks what libormic-widgets exports; everything else
// in the library stays hidden.
#pragma once

/// @file
/// ORMIC_WIDGETS_EXPORT: the symbol visibility of libormic-widgets' API.

#if defined(ORMIC_WIDGETS_BUILDING)
#define ORMIC_WIDGETS_EXPORT __attribute__((visibility("default")))
#else
#define ORMIC_WIDGETS_EXPORT
#endif
