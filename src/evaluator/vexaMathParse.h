// SPDX-License-Identifier: MIT
// vexaMathParse: TVexaMathParse evaluates one arithmetic expression text
// (code page 1251) by recursive descent, computing while it reads. It knows
// numbers, "pi", "e", thirty-four functions, argument references "%N" and
// seven precedence levels; every failure ends as a syntax or a computation
// error with a place in the text. No window code: the error box goes through
// ShowDebugText.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Share.h"

// Token kinds of the scanner.
inline constexpr uint8_t TkNone = 0;
inline constexpr uint8_t TkIdentifier = 1;     // ASCII letters lower-cased
inline constexpr uint8_t TkRealNumber = 2;     // has a point or an exponent; blanks dropped
inline constexpr uint8_t TkIntegerNumber = 3;  // decimal digits
inline constexpr uint8_t TkPunctuation = 4;    // % ( ) , [ ] < = > and "{" for "<=", "}" for ">="
inline constexpr uint8_t TkOperator = 5;       // * + - / ^
inline constexpr uint8_t TkEnd = 6;
inline constexpr uint8_t TkHexNumber = 7;  // the digits without "$" or "0x"

// ErrorCode values.
inline constexpr int16_t MathParseNoError = -1;
inline constexpr int16_t MathParseSyntaxError = 0;
inline constexpr int16_t MathParseComputeError = 1;

// StrValue of the error result that GetResult answers after a failure.
inline constexpr std::string_view MathParseErrorTag = "MathParse Exception";

// Deepest nesting of "(", function arguments and "%N" forms; deeper text is a
// syntax error at the place where the limit is passed, long before the stack
// could run out (a level costs about 1 KB of stack, 3.5 KB with the
// sanitizers, so the deepest text needs under 1 MB).
inline constexpr int MathParseMaxDepth = 256;

// Longest working text (with its end marker) that can be scanned: Position is
// 32 bits wide, so any text up to this size evaluates normally; a longer one
// is a syntax error at "0:1" without being scanned.
inline constexpr size_t MathParseMaxScanText = 0x7FFFFFFE;

class TVexaMathParse {
public:
    // Set by the owner. ArgCount is the number of argument points "%1".."%N";
    // SetArgCount also sizes the three arrays below (Compute sizes them too, so
    // a point that was never assigned reads as unlinked).
    int32_t ArgCount = 0;

    std::string Token;  // current token text
    uint8_t TokenKind = TkNone;
    std::string ScanText;  // the text without CR LF pairs, plus the end marker 0x01
    // The text as set, plus the end marker, for error locations; kept only
    // when it differs from ScanText (a CR LF pair was removed), and empty
    // otherwise, so that a text is copied once.
    std::string SourceText;
    // 1-based index into ScanText of the next character to read; -1 after a
    // successful evaluation; after a failed one, the last character read.
    int32_t Position = 0;
    double Value = 0.0;                        // result of the last successful evaluation; "%0"
    double RestartValue = 0.0;                 // what Value becomes when an evaluation follows a failure
    double AngleFactor = 0.0;                  // radians per angle unit of the trigonometric functions
    int16_t ErrorCode = MathParseSyntaxError;  // -1 none, 0 syntax, 1 computation
    TData InputData;                           // the value that came with the evaluation request
    std::vector<double> ArgCache;
    std::vector<bool> ArgCached;
    std::vector<TEventPoint> ArgPoints;  // element k-1 is "%k"
    TEventPoint onError;                 // fired (forwarded) with the error code
    TEventPoint onResult;                // fired (forwarded) with the result
    uint8_t ResultKind = 0;              // 0: results rounded to integers; otherwise reals

    void SetArgCount(int32_t count);

    // Takes the expression text (code page 1251, lines separated by CR LF).
    void SetExpression(std::string_view text);
    // Point handler: evaluates the current text. `data` is the request value
    // (unlinked plain "%N" points take their values from its chain); on return
    // it carries the result forwarded to onResult, or the error code forwarded
    // to onError. With onError unlinked a failure shows the error box at once.
    void Evaluate(TData& data);
    // Data-point handler: the outcome of the last evaluation. After a failure
    // (and on a new object) a null value with IntValue = ErrorCode and StrValue
    // "MathParse Exception".
    void GetResult(TData& data);
    // The column and line (both from 1; column 0 before the first character)
    // of a ScanText position within the text as set.
    struct TPlace {
        int64_t Column = 0;
        int64_t Line = 1;
    };
    TPlace ErrorPlace(int32_t position) const;
    // "column:line" of a ScanText position within the text as set.
    std::string ErrorLocation(int32_t position) const;
    // One run of the grammar over ScanText; raises Exception (code 34 syntax,
    // anything else computation).
    double Compute();

    // Reads the next token at Position into Token and TokenKind.
    void NextToken();

    // The two-line message of an ErrorCode (0 or 1), ending in the blank that
    // the location follows.
    static std::string ErrorMessage(int16_t errorCode);

    // x ^ y, the operator "^": an integral y within 32 bits by repeated
    // squaring, any other through e^(y ln x). Raises Exception on a fault.
    static double Exponentiate(double x, double y);

private:
    // The level whose operator the token is, so that a level tells with one
    // test whether the current token continues it.
    enum Level : uint8_t { NoLevel, ComparisonLevel, SumLevel, TermLevel, PowerLevel, LogicalLevel };
    static Level LevelOf(char op);

    // The grammar's view of the scanner within one Comparison: the place of
    // the next character and what the levels test of the current token, held
    // in registers rather than in the object. The common tokens are read on
    // the cursor alone, which leaves the fields (Position, TokenKind, Op_,
    // Form_, the token's place, Number_) behind on an earlier token; Settle
    // brings them up to date by reading the current token again with Scan,
    // so that they always come from the one full scanner. Code that works on
    // the fields (the functions, the argument forms, a failure) runs only
    // after Park or Settle, and the cursor is read again from the fields
    // after it.
    struct TCursor {
        const unsigned char* Next;  // the next character
        double Number;              // a number token's value
        uint8_t Kind;               // the token kind
        char Op;                    // the token as TokenIs sees it
        uint8_t Level;              // LevelOf(Op)
        bool Overflow;              // the decimal number is beyond the double range
    };
    // ScanText[0], where Position counts from.
    const unsigned char* ScanBase() const { return reinterpret_cast<const unsigned char*>(ScanText.data()); }
    // The cursor of the current token, from the fields.
    TCursor Cursor() const;
    // Writes what Cursor reads (Position, the token's kind, operator and
    // value) from the cursor, for the caller of a level that ends on it; the
    // token's text stays behind until Settle.
    void Park(const TCursor& c);
    // Reads the current token into the fields when only the cursor had it.
    void Settle();

    double Comparison();
    double Sum(TCursor& c);
    double Term(TCursor& c);
    double PowerChain(TCursor& c);
    double PowerTail(double a);
    double Signed(TCursor& c);
    double Logical(TCursor& c);
    double LogicalTail(double a);
    double Factor(TCursor& c);
    double Argument();
    // Index of a constant or function name in the name table, or -1.
    static int FindName(std::string_view name);
    static bool IsConstant(int name);
    static double ConstantValue(int name);
    double CallFunction(int function);
    // The current token's text compared with an operator or punctuation
    // character ('{' and '}' for "<=" and ">="), or with one of the words
    // (OpDiv ...). The scanner classifies the text once, so the levels test a
    // byte instead of comparing strings.
    static constexpr char OpDiv = 1, OpMod = 2, OpAnd = 3, OpOr = 4, OpXor = 5;
    bool TokenIs(char op) const { return Op_ == op; }
    void ExpectToken(char punctuation) const;

    // The scanner proper: reads the next token at Position into TokenKind,
    // Op_ and the token's place in ScanText, forming a number's value on the
    // way; Token itself is left alone (the grammar never reads it).
    void Scan();
    // The same on the grammar's cursor, which it moves on: the common tokens
    // straight from the cursor, the others by Scan.
    void Scan(TCursor& c);
    // The decimal number between `start` and `end` (blanks allowed around the
    // exponent letter) by the frame's conversion, into Number_.
    [[gnu::noinline]] void ReadNumber(const unsigned char* start, const unsigned char* end);
    // Writes the current token's text into Token, as NextToken would have.
    void FillToken();
    // How FillToken turns the token's place into its text.
    // Filled: Token holds the text already (written before a point handler
    // ran, which may change ScanText).
    enum class TokenForm : uint8_t { Empty, Verbatim, NoBlanks, LowerCase, OpChar, Filled };
    // Writes Token now and keeps it, before a point handler runs.
    void KeepToken() {
        Settle();
        FillToken();
        Form_ = TokenForm::Filled;
    }
    // The current identifier lower-cased, for the name table; empty when it
    // is longer than any name.
    std::string_view IdentifierName(char (&buffer)[8]) const;

    // Where the current token starts when only the cursor has read it (the
    // fields are behind); null when the fields hold the current token.
    const unsigned char* Lazy_ = nullptr;
    int Depth_ = 0;  // Comparison levels now open
    char Op_ = 0;    // the current token as TokenIs sees it; 0 for any other token
    TokenForm Form_ = TokenForm::Empty;
    bool NumberOverflow_ = false;  // the decimal number is beyond the double range
    int32_t TokenBegin_ = 0;       // 0-based place of the token's text in ScanText
    int32_t TokenEnd_ = 0;         // and the place after it
    double Number_ = 0.0;          // a decimal number's value; a hexadecimal one's, already as a signed integer
};
