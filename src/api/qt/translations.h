// SPDX-License-Identifier: MIT
// translations: the widget's own texts (accessible names, the error box) in
// the application's UI language, through Qt's translators. The components
// below keep their Russian texts; the widget renames them here.
#pragma once

#include <QString>
#include <string>

#include "api/ExpressionError.h"

namespace ormic::detail {

class TAmountAssembly;

// Installs the library's catalogue (ormic_<language>.qm) for the
// application's UI languages, once per application, unless a translator
// of the host's already knows the widget's texts. Searched in Qt's
// translations folder, then beside the library and in the translations
// folder of the prefix the library is installed in. A language without a
// catalogue (or the C locale) keeps the Russian texts.
void LoadTranslations();

// The widget's text `source` (UTF-8, as the components write it) in the UI
// language; `source` itself when no catalogue translates it.
QString Translate(const char* source);

// Gives the field's icon button, the keypad, its display and every key the
// translated accessible names, looked up by the names the components gave
// them. Call again after the keypad has made its keys (its first opening).
void TranslateNames(TAmountAssembly& assembly);

// The message of an evaluator error (its first line) in the UI language.
QString TranslateErrorMessage(const std::string& utf8Message);

// Shows the error box of `request` with its caption and text translated and
// answers true; answers false (shows nothing) when nothing translates, so
// that the box goes on unchanged.
bool ShowTranslatedErrorBox(const TMessageBoxRequest& request, const TExpressionError& error);

}  // namespace ormic::detail
