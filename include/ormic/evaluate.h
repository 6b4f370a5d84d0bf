/* SPDX-License-Identifier: MIT */
/**
 * @file evaluate.h
 * @brief Evaluates a calculator expression, from C and from C++: a UTF-8
 * text in, its value or the error with its column and line out, exactly as
 * the calculator keypad's "=" and the ormic-eval program give them.
 *
 * The C part is plain functions and structures; no exception ever leaves
 * one of them (running out of memory is the error ::ORMIC_ERROR_MEMORY). The
 * C++ part, in namespace ormic, is written inline over the C part, so the
 * library's binary interface is the C functions alone.
 *
 * Threads: every function is reentrant and thread-safe; the library holds
 * no state shared between calls. An ::ormic_evaluator object (and an
 * ormic::Evaluator) is used by one thread at a time: one object per thread,
 * or a lock around each use.
 */
#ifndef ORMIC_EVALUATE_H
#define ORMIC_EVALUATE_H

#include <stddef.h>

#include "ormic/eval_export.h"
#include "ormic/version.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @brief The outcome of an evaluation: 0 for success, otherwise the kind of
 * error. The numbers are fixed for the library's major version; a later
 * minor version may add kinds, so treat an unknown one as an error.
 */
typedef enum ormic_status {
    ORMIC_OK = 0,           /**< The text evaluated. */
    ORMIC_ERROR_SYNTAX = 1, /**< The text is not an expression (also: a character outside the calculator's character
                               set, or invalid UTF-8). */
    ORMIC_ERROR_COMPUTATION = 2, /**< The expression has no value: division by zero, a function outside its domain, an
                                    overflow, an integer result beyond 32 bits. */
    ORMIC_ERROR_ARGUMENT = 3,    /**< The call itself is wrong: a null text or evaluator, an option out of range. */
    ORMIC_ERROR_MEMORY = 4       /**< Memory ran out. */
} ormic_status;

/** @brief Size in bytes of ormic_error::message, its terminating zero included. */
#define ORMIC_ERROR_MESSAGE_SIZE 256

/**
 * @brief What went wrong in an evaluation.
 *
 * The layout is fixed for the library's major version (four ints, then the
 * message buffer; 272 bytes), so a program may keep one on the stack and
 * the library never allocates for it. New information comes in new
 * functions, never in new fields.
 */
typedef struct ormic_error {
    /** The ::ormic_status of the evaluation; ::ORMIC_OK after a success. */
    int code;
    /**
     * Column of the character where the error was found, counted from 1 in
     * its line; 0 when the text is empty or the error is not in the text.
     */
    int column;
    /**
     * Line of that character, counted from 1. Lines end at a CR or a CR LF
     * pair; a lone LF is a character of its line. 0 when the error is not in
     * the text (::ORMIC_ERROR_ARGUMENT, ::ORMIC_ERROR_MEMORY).
     */
    int line;
    /** Always 0; keeps the message aligned and leaves room in the layout. */
    int reserved;
    /**
     * The message the calculator shows for the error, UTF-8, zero-terminated
     * ("" after a success). For syntax and computation errors it is the
     * calculator's own two-line text (lines separated by CR LF) ending in
     * "COLUMN:LINE". A longer message would be cut at a character boundary.
     */
    char message[ORMIC_ERROR_MESSAGE_SIZE];
} ormic_error;

/**
 * @brief Evaluates a zero-terminated UTF-8 text as the keypad's "=" does:
 * real results, trigonometric functions in radians.
 * @param utf8 The expression; null is the error ::ORMIC_ERROR_ARGUMENT.
 * @param value Receives the value on success (untouched on an error); may be null.
 * @param error Filled on success and on error when not null.
 * @return ::ORMIC_OK (0) or the ::ormic_status of the error.
 */
ORMIC_EVAL_EXPORT int ORMIC_EVAL_CALL ormic_evaluate(const char* utf8, double* value, ormic_error* error);

/**
 * @brief Evaluates the @p length bytes at @p utf8, which need no terminating
 * zero and may hold zero bytes (each one is a character the expression
 * grammar does not know).
 * @param utf8 The expression; null is the error ::ORMIC_ERROR_ARGUMENT, even with a length of 0.
 * @param length The number of bytes of the expression.
 * @param value Receives the value on success (untouched on an error); may be null.
 * @param error Filled on success and on error when not null.
 * @return ::ORMIC_OK (0) or the ::ormic_status of the error.
 */
ORMIC_EVAL_EXPORT int ORMIC_EVAL_CALL ormic_evaluate_n(const char* utf8, size_t length, double* value,
                                                       ormic_error* error);

/**
 * @brief A short English name of an ::ormic_status: "ok", "syntax",
 * "computation", "argument", "memory", or "unknown" for any other number.
 * @param code An ::ormic_status.
 * @return A static zero-terminated text; never null.
 */
ORMIC_EVAL_EXPORT const char* ORMIC_EVAL_CALL ormic_status_name(int code);

/**
 * @brief The version of the library that runs, "MAJOR.MINOR.PATCH"; compare
 * with ORMIC_VERSION_STRING, the version the program was built against.
 * @return A static zero-terminated text.
 */
ORMIC_EVAL_EXPORT const char* ORMIC_EVAL_CALL ormic_version(void);

/** @brief A buffer of this many bytes holds every text ormic_format() writes, with its zero. */
#define ORMIC_FORMAT_SIZE 352

/**
 * @brief Writes @p value as the calculator's display shows it: at most 15
 * significant digits, rounded to nearest with halves to even, "." as the
 * decimal separator, no exponent, no trailing zeros ("0.333333333333333",
 * "1500000000000000000000", "-2.5").
 * @param value Any double; NaN and the infinities give "NAN", "INF", "-INF".
 * @param buffer Receives the text, zero-terminated, cut to @p size - 1 bytes;
 * may be null when @p size is 0.
 * @param size The size of @p buffer in bytes.
 * @return The length of the whole text without its zero (as snprintf does);
 * never more than ORMIC_FORMAT_SIZE - 1.
 */
ORMIC_EVAL_EXPORT size_t ORMIC_EVAL_CALL ormic_format(double value, char* buffer, size_t size);

/**
 * @brief A reusable evaluator: its options and the buffers it keeps between
 * evaluations. Opaque; made by ormic_evaluator_new(), freed by
 * ormic_evaluator_free(). Each evaluation starts afresh ("%0" is 0, nothing
 * of an earlier text is seen); only memory is reused.
 */
typedef struct ormic_evaluator ormic_evaluator;

/**
 * @brief Makes an evaluator with the keypad's options: real results, angles
 * in radians.
 * @return The new evaluator, or null when memory ran out.
 */
ORMIC_EVAL_EXPORT ormic_evaluator* ORMIC_EVAL_CALL ormic_evaluator_new(void);

/**
 * @brief Frees an evaluator and its buffers.
 * @param evaluator What ormic_evaluator_new() gave; null does nothing.
 */
ORMIC_EVAL_EXPORT void ORMIC_EVAL_CALL ormic_evaluator_free(ormic_evaluator* evaluator);

/**
 * @brief Chooses integer or real results.
 * @param evaluator The evaluator.
 * @param integer Non-zero: results are rounded to the nearest integer,
 * halves to even, and one beyond the 32-bit range is a computation error
 * (ormic-eval --int); 0: real results (the default).
 * @return ::ORMIC_OK, or ::ORMIC_ERROR_ARGUMENT for a null evaluator.
 */
ORMIC_EVAL_EXPORT int ORMIC_EVAL_CALL ormic_evaluator_set_integer(ormic_evaluator* evaluator, int integer);

/**
 * @brief Sets the angle unit of the trigonometric functions as radians per
 * unit: 1 for radians (the default), pi/180 for degrees (ORMIC_DEGREES).
 * The direct functions multiply their argument by it, the inverse ones
 * divide their result by it; a factor of 0 makes every inverse one fail.
 * @param evaluator The evaluator.
 * @param radians_per_unit Any number; one that is not finite gives NaN
 * results or computation errors in the trigonometric functions.
 * @return ::ORMIC_OK, or ::ORMIC_ERROR_ARGUMENT for a null evaluator.
 */
ORMIC_EVAL_EXPORT int ORMIC_EVAL_CALL ormic_evaluator_set_angle_factor(ormic_evaluator* evaluator,
                                                                       double radians_per_unit);

/** @brief Radians per degree, the angle factor of ormic-eval --angle=deg. */
#define ORMIC_DEGREES 0.017453292519943295

/**
 * @brief Evaluates the @p length bytes at @p utf8 with the evaluator's
 * options; the same as ormic_evaluate_n() otherwise.
 * @param evaluator The evaluator; null is the error ::ORMIC_ERROR_ARGUMENT.
 * @param utf8 The expression; null is the error ::ORMIC_ERROR_ARGUMENT.
 * @param length The number of bytes of the expression.
 * @param value Receives the value on success (untouched on an error); may be null.
 * @param error Filled on success and on error when not null.
 * @return ::ORMIC_OK (0) or the ::ormic_status of the error.
 */
ORMIC_EVAL_EXPORT int ORMIC_EVAL_CALL ormic_evaluator_evaluate(ormic_evaluator* evaluator, const char* utf8,
                                                               size_t length, double* value, ormic_error* error);

#ifdef __cplusplus
} /* extern "C" */

#include <new>
#include <string>
#include <string_view>
#include <utility>

/** @brief The C++ interface of the Ormic libraries. */
namespace ormic {

/** @brief The kind of an evaluation's outcome; the numbers of ::ormic_status. */
enum class Status : int {
    Ok = ORMIC_OK,                         /**< The text evaluated. */
    Syntax = ORMIC_ERROR_SYNTAX,           /**< The text is not an expression. */
    Computation = ORMIC_ERROR_COMPUTATION, /**< The expression has no value. */
    Argument = ORMIC_ERROR_ARGUMENT,       /**< The call itself was wrong (a moved-from Evaluator). */
    Memory = ORMIC_ERROR_MEMORY            /**< Memory ran out. */
};

/** @brief An error of an evaluation, as ::ormic_error has it. */
struct Error {
    Status code = Status::Ok; /**< The kind of error. */
    std::string message;      /**< The calculator's message, UTF-8. */
    int line = 0;             /**< Line of the error, from 1 (0: not in the text). */
    int column = 0;           /**< Column of the error within its line, from 1. */
};

/** @brief The outcome of Evaluator::evaluate(): a value, or an error. */
class Result {
public:
    /** @brief A success with @p value. */
    explicit Result(double value) noexcept : value_(value) {}
    /** @brief A failure. */
    explicit Result(Error error) noexcept : error_(std::move(error)) {}

    /** @brief Whether the text evaluated. */
    bool ok() const noexcept { return error_.code == Status::Ok; }
    /** @brief The same as ok(). */
    explicit operator bool() const noexcept { return ok(); }
    /** @brief The value; 0 after an error. */
    double value() const noexcept { return value_; }
    /** @brief The error; its code is Status::Ok after a success. */
    const Error& error() const noexcept { return error_; }

private:
    double value_ = 0.0;
    Error error_;
};

/** @brief Radians per degree, for Evaluator::setAngleFactor(). */
inline constexpr double degrees = ORMIC_DEGREES;

/**
 * @brief Evaluates many texts with one set of options, reusing its buffers.
 *
 * One object serves one thread at a time. Construction throws std::bad_alloc
 * when memory runs out; nothing else throws except Result's message string.
 */
class Evaluator {
public:
    /** @brief An evaluator with real results and angles in radians. */
    Evaluator() : handle_(ormic_evaluator_new()) {
        if (handle_ == nullptr) throw std::bad_alloc();
    }
    /** @brief Frees the evaluator. */
    ~Evaluator() { ormic_evaluator_free(handle_); }
    /** @brief Takes over @p other's evaluator; @p other can then only be destroyed or assigned. */
    Evaluator(Evaluator&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    /** @brief Takes over @p other's evaluator, freeing this one's. */
    Evaluator& operator=(Evaluator&& other) noexcept {
        if (this != &other) {
            ormic_evaluator_free(handle_);
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Evaluator(const Evaluator&) = delete;
    Evaluator& operator=(const Evaluator&) = delete;

    /** @brief Integer results (rounded halves to even, 32-bit range) when @p on, else real ones. */
    void setIntegerResults(bool on) noexcept { (void)ormic_evaluator_set_integer(handle_, on ? 1 : 0); }
    /** @brief Radians per angle unit of the trigonometric functions: 1 (the default), or ormic::degrees. */
    void setAngleFactor(double radiansPerUnit) noexcept {
        (void)ormic_evaluator_set_angle_factor(handle_, radiansPerUnit);
    }

    /** @brief Evaluates @p utf8: its value, or the error with its place and message. */
    Result evaluate(std::string_view utf8) {
        double value = 0.0;
        ormic_error error;
        if (evaluate(utf8, value, error) == ORMIC_OK) return Result(value);
        return Result(Error{static_cast<Status>(error.code), error.message, error.line, error.column});
    }

    /**
     * @brief Evaluates @p utf8 without allocating: the ::ormic_status, the
     * value in @p value on success, the error in @p error.
     */
    int evaluate(std::string_view utf8, double& value, ormic_error& error) noexcept {
        // A view of nothing may have a null data pointer; it is the empty text.
        const char* text = utf8.data() != nullptr ? utf8.data() : "";
        return ormic_evaluator_evaluate(handle_, text, utf8.size(), &value, &error);
    }

private:
    ormic_evaluator* handle_;
};

/** @brief Appends @p value to @p out as the calculator's display shows it (see ormic_format()). */
inline void appendFormatted(double value, std::string& out) {
    char buffer[ORMIC_FORMAT_SIZE];
    out.append(buffer, ormic_format(value, buffer, sizeof buffer));
}

/** @brief @p value as the calculator's display shows it (see ormic_format()). */
inline std::string format(double value) {
    std::string out;
    appendFormatted(value, out);
    return out;
}

/** @brief Evaluates @p utf8 once as the keypad's "=" does (real results, radians). */
inline Result evaluate(std::string_view utf8) {
    Evaluator evaluator;
    return evaluator.evaluate(utf8);
}

}  // namespace ormic

#endif /* __cplusplus */

#endif /* ORMIC_EVALUATE_H */
