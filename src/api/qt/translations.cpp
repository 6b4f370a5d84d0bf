// SPDX-License-Identifier: MIT
// translations: the catalogue's loading and the renaming of the widget's
// accessible texts and error box by their Russian source texts.
#include "api/qt/translations.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <array>

#include "api/qt/AmountAssembly.h"
#include "frame/cp1251.h"

#ifndef ORMIC_TRANSLATIONS_FROM_LIBDIR
// Looks up texts by their Russian source under one context, so an untranslated text simply comes
// back as it was. The components hold code page 1251 while the look-up takes UTF-8, so texts are
// converted on the way in and out. Loading comes first, as renaming and the error box only see
// translators already installed. This path is relative to the library's folder.
#define ORMIC_TRANSLATIONS_FROM_LIBDIR "../share/qt6/translations"
#endif

namespace ormic::detail {

namespace {

// Must stay equal to the context in the QT_TRANSLATE_NOOP lines, or look-ups miss their entries.
constexpr const char* Context = "ormic::AmountEdit";

// Every text the widget translates, for lupdate and for the look-up by
// source text. The keys of the extended keypad are named here as well, so
// that their names translate wherever such keys are made.
[[maybe_unused]] constexpr std::array Sources = {
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Калькулятор"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "F4 или Alt+Вниз — калькулятор"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Выражение"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Очистить"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Стереть последний символ"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Сменить знак"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Процент"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Очистить память"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Вызвать из памяти"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Добавить в память"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Вычесть из памяти"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "String-Debug"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Ошибка синтаксиса в элементе MathParser"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Ошибка вычисления в элементе MathParser"),
    QT_TRANSLATE_NOOP("ormic::AmountEdit", "Обнаружена в позиции %1:%2"),
};

// The icon button's description, which the field's component keeps to
// itself once set.
constexpr const char* IconDescription = "F4 или Alt+Вниз — калькулятор";

// The folder of the library's own file.
QString LibraryFolder() {
    Dl_info info{};
    // Finds the module holding this very function; an empty result makes the caller search Qt's
    // folder only.
    if (dladdr(reinterpret_cast<void*>(&LoadTranslations), &info) == 0 || info.dli_fname == nullptr) return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

void RenameFrom(plat::PControl* control) {
    if (control == nullptr) return;
    const std::string& name = control->AccessibleName();
    if (!name.empty()) {
        const std::string utf8 = Cp1251ToUtf8(name);
        const QString translated = Translate(utf8.c_str());
        // A renamed control is next looked up by its new name, so a repeated call mainly reaches
        // keys still bearing their source names.
        if (translated.toStdString() != utf8) control->SetAccessibleName(Utf8ToCp1251(translated.toStdString()));
    }
    // Children are visited even where the parent has no name.
    for (int i = 0; i < control->ChildCount(); ++i) RenameFrom(control->Child(i));
}

}  // namespace

void LoadTranslations() {
    static QPointer<QCoreApplication> loadedFor;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || loadedFor == app) return;
    // Set before the search, so a failed one is not repeated. The QPointer clears itself when the
    // application dies, letting a later one load again.
    loadedFor = app;
    if (Translate(Sources[0]) != QString::fromUtf8(Sources[0])) return;  // the host's translator knows them
    const QLocale locale;
    if (locale.language() == QLocale::C) return;
    const QString library = LibraryFolder();
    QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    // With the default path, a library in /opt/x/lib adds /opt/x/lib and
    // /opt/x/share/qt6/translations.
    if (!library.isEmpty())
        folders << library << QDir::cleanPath(library + QStringLiteral("/" ORMIC_TRANSLATIONS_FROM_LIBDIR));
    auto* translator = new QTranslator(app);
    for (const QString& folder : folders) {
        // The first folder with a match wins; QTranslator itself tries the locale's UI languages,
        // going from names like ormic_de_AT to ormic_de.
        if (translator->load(locale, QStringLiteral("ormic"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

QString Translate(const char* source) { return QCoreApplication::translate(Context, source); }

void TranslateNames(TAmountAssembly& assembly) {
    if (plat::PControl* icon = assembly.Edit->IconButton) {
        RenameFrom(icon);
        icon->SetAccessibleDescription(Utf8ToCp1251(Translate(IconDescription).toStdString()));
    }
    RenameFrom(assembly.Keypad->Control);
}

QString TranslateErrorMessage(const std::string& utf8Message) { return Translate(utf8Message.c_str()); }

bool ShowTranslatedErrorBox(const TMessageBoxRequest& request, const TExpressionError& error) {
    const std::string caption = Translate(Cp1251ToUtf8(request.Caption).c_str()).toStdString();
    const std::string text = TranslateErrorMessage(error.Message).toStdString() + "\r\n" +
                             Translate("Обнаружена в позиции %1:%2").arg(error.Column).arg(error.Line).toStdString();
    TMessageBoxRequest translated = request;
    translated.Caption = Utf8ToCp1251(caption);
    translated.Text = Utf8ToCp1251(text);
    // The text is rebuilt even when nothing translates, so it must match the request byte for
    // byte, "\r\n" included, for the untranslated case to be recognised.
    if (translated.Caption == request.Caption && translated.Text == request.Text) return false;
    ShowMessageBox(translated);
    return true;
}

}  // namespace ormic::detail
