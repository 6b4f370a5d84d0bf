/* SPDX-License-Identifier: MIT */
/**
 * @file eval_export.h
 * @brief ORMIC_EVAL_EXPORT marks the functions that libormic-eval exports.
 *
 * A program that links the static library defines ORMIC_EVAL_STATIC (the
 * CMake target and the pkg-config file of a static build say so); the
 * library's own sources define ORMIC_EVAL_BUILDING.
 */
#ifndef ORMIC_EVAL_EXPORT_H
#define ORMIC_EVAL_EXPORT_H

/**
 * @def ORMIC_EVAL_EXPORT
 * @brief Marks a function of libormic-eval's interface: exported from the
 * shared library (default visibility, or dllexport and dllimport on
 * Windows), nothing for the static library.
 */
#if defined(ORMIC_EVAL_STATIC)
#define ORMIC_EVAL_EXPORT
#elif defined(_WIN32)
#if defined(ORMIC_EVAL_BUILDING)
#define ORMIC_EVAL_EXPORT __declspec(dllexport)
#else
#define ORMIC_EVAL_EXPORT __declspec(dllimport)
#endif
#else
#define ORMIC_EVAL_EXPORT __attribute__((visibility("default")))
#endif

/**
 * @def ORMIC_EVAL_CALL
 * @brief The calling convention of every function of the interface: the
 * system DLLs' one on Windows (__stdcall, as WINAPI; the same as the default
 * on 64-bit Windows), the platform's default elsewhere. Ormic's DLL exports
 * the functions under their plain names in both architectures.
 */
#if defined(_WIN32)
#define ORMIC_EVAL_CALL __stdcall
#else
#define ORMIC_EVAL_CALL
#endif

#endif /* ORMIC_EVAL_EXPORT_H */
