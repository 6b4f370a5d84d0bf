/* SPDX-License-Identifier: MIT */
/**
 * @file version.h
 * @brief The version of the Ormic libraries these headers belong to.
 *
 * The numbers follow the libraries' ABI: a new major version may break
 * programs built against an older one, a new minor version only adds.
 */
#ifndef ORMIC_VERSION_H
#define ORMIC_VERSION_H

/** Major version: programs built against one major version run with any later library of it. */
#define ORMIC_VERSION_MAJOR 1
/** Minor version: grows when functions are added. */
#define ORMIC_VERSION_MINOR 0
/** Patch version: grows with fixes that change no interface. */
#define ORMIC_VERSION_PATCH 0
/** The three numbers as text, "MAJOR.MINOR.PATCH". */
#define ORMIC_VERSION_STRING "1.0.0"

#endif /* ORMIC_VERSION_H */
