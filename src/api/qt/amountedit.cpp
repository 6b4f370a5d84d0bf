// SPDX-License-Identifier: MIT
// ormic::AmountEdit over TAmountAssembly: the value and text kept from the
// field's edit, the signals, sizes, focus, Tab and the accessible name.
#include "ormic/amountedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

#include "api/ExpressionError.h"
#include "api/qt/AmountAssembly.h"
#include "api/qt/translations.h"
#include "editfield/AmountSettings.h"
#include "frame/Share.h"
#include "frame/cp1251.h"
#include "platform/qt/host_qt.h"

namespace ormic {

namespace {

// The one code page 1251 byte of a locale's separator: a space of any kind
// is the no-break space, a mark the code page lacks is `fallback`.
char SeparatorByte(const QString& mark, char fallback) {
    if (mark.size() != 1) return fallback;
    const QChar c = mark.at(0);
    return SeparatorByteOf(c.isSpace() ? U' ' : char32_t(c.unicode()), fallback);
}

QString ToQString(const std::string& cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

// The calculator memory of one window, kept as a child object of it: the
// fields of that window share it, another window has its own, and it goes
// with its window.
class WindowMemory : public QObject {
public:
    using QObject::QObject;
    keypad::TKeypadMemory Memory;
};

keypad::TKeypadMemory* MemoryOf(QWidget* window) {
    for (QObject* child : window->children()) {
        if (auto* held = dynamic_cast<WindowMemory*>(child)) return &held->Memory;
    }
    return &(new WindowMemory(window))->Memory;
}

// Every live widget, for the one message-box filter that finds whose keypad
// is evaluating.
std::vector<AmountEdit*>& Instances() {
    static std::vector<AmountEdit*> list;
    return list;
}

}  // namespace

// Hidden: the library exports the public class alone, not its parts.
class __attribute__((visibility("hidden"))) AmountEdit::Private : public QObject {
public:
    explicit Private(AmountEdit* q) : q(q), assembly(q) {
        edit = plat::qt::WidgetOf(assembly.Edit->EditControl);
        keypadWindow = plat::qt::WidgetOf(assembly.Keypad->Control)->window();
        // Tab from the host's previous widget reaches the edit, whose focus
        // the widget's own focus passes on to.
        edit->setFocusPolicy(Qt::StrongFocus);
        q->setFocusPolicy(Qt::StrongFocus);
        q->setFocusProxy(edit);
        edit->installEventFilter(this);
        lastText = assembly.Edit->EditControl->Text();
        value = ValueOfFieldText(lastText, assembly.Edit->Settings).value_or(0.0);
        if (auto* line = qobject_cast<QLineEdit*>(edit))
            QObject::connect(line, &QLineEdit::textChanged, this, [this] { Settle(); });
        detail::TranslateNames(assembly);
        assembly.OnKeypadShown = [this](bool shown) {
            if (shown) detail::TranslateNames(assembly);  // the keys are made at the first opening
            emit this->q->keypadVisibleChanged(shown);
        };
        // Asked at each memory key press: the window the field is in then.
        assembly.MemoryOfForm = [this] { return MemoryOf(this->q->window()); };
    }

    ~Private() override {
        if (watchedWindow) watchedWindow->removeEventFilter(this);
        edit->removeEventFilter(this);
        QObject::disconnect(edit, nullptr, this, nullptr);
    }

    // The text as the edit holds it now: after a refused keystroke the
    // filter has put the old one back before this runs for the first change.
    void Settle() {
        const std::string text = assembly.Edit->EditControl->Text();
        if (text == lastText) return;
        // An unfinished number ("-", "1e") or an operator-first text: no value yet.
        const std::optional<double> read = assembly.Edit->TextValue();
        if (!read) return;
        lastText = text;
        QPointer<AmountEdit> guard(q);
        emit q->textChanged(ToQString(text));
        // A value outside the limits is refused: the value stays.
        if (!guard || *read == value || !InAmountLimits(*read, Settings())) return;
        value = *read;
        emit q->valueChanged(value);
    }

    const TAmountSettings& Settings() const { return assembly.Edit->Settings; }

    void Apply(const TAmountSettings& settings) {
        assembly.Edit->ApplySettings(settings);
        Settle();
    }

    template <class T>
    void Set(T TAmountSettings::*member, T setting) {
        TAmountSettings s = Settings();
        s.*member = setting;
        Apply(s);
    }

    // The separators of the widget's locale, once one is set on it or on a
    // parent; "." and "," otherwise, as the field has always written.
    void FollowLocale() {
        bool set = false;
        for (const QWidget* w = q; w != nullptr && !set; w = w->parentWidget())
            set = w->testAttribute(Qt::WA_SetLocale);
        TAmountSettings s = Settings();
        s.DecimalSeparator = '.';
        s.GroupSeparator = ',';
        if (set) {
            const QLocale locale = q->locale();
            s.DecimalSeparator = locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
            s.GroupSeparator = SeparatorByte(locale.groupSeparator(), s.DecimalSeparator == ',' ? '\xA0' : ',');
            if (s.GroupSeparator == s.DecimalSeparator) s.GroupSeparator = '\xA0';
        }
        if (s.DecimalSeparator != Settings().DecimalSeparator || s.GroupSeparator != Settings().GroupSeparator)
            Apply(s);
    }

    // The field's name for screen readers: the widget's own accessible
    // name, else the text of the label whose buddy it is.
    void NameField() {
        QString name = q->accessibleName();
        if (name.isEmpty()) {
            for (const QLabel* label : q->window()->findChildren<QLabel*>()) {
                if (label->buddy() != q) continue;
                name = label->text();
                name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
                break;
            }
        }
        const std::string cp1251 = Utf8ToCp1251(name.toStdString());
        if (assembly.Edit->EditControl->AccessibleName() != cp1251)
            assembly.Edit->EditControl->SetAccessibleName(cp1251);
    }

    // The host's window is watched for moves, so that an open keypad stays
    // under its field as it does in a window of the demo.
    void WatchWindow() {
        QWidget* now = q->window();
        if (now == watchedWindow) return;
        if (watchedWindow) watchedWindow->removeEventFilter(this);
        watchedWindow = now;
        if (now != q) now->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == watchedWindow) {
            if (e->type() == QEvent::Move) assembly.FollowField();
            return false;
        }
        if (watched != edit) return false;
        if (e->type() == QEvent::FocusIn) NameField();
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        if (!tab || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
        // The field's panel is no form of the program's: Tab belongs to the
        // host's focus chain.
        const bool forward = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
        q->focusNextPrevChild(forward);
        return true;
    }

    static AmountEdit* EvaluatingInstance();

    AmountEdit* q;
    detail::TQtAmountAssembly assembly;
    QWidget* edit = nullptr;
    QWidget* keypadWindow = nullptr;
    QPointer<QWidget> watchedWindow;
    std::string lastText;
    double value = 0.0;
};

// The widget whose keypad's "=" is running: the one whose keypad window has
// the keyboard; failing that (a window system that did not activate it),
// the only one with its keypad open. None when that does not tell.
AmountEdit* AmountEdit::Private::EvaluatingInstance() {
    AmountEdit* open = nullptr;
    int openCount = 0;
    for (AmountEdit* w : Instances())
        if (w->d->assembly.Edit->Committing) return w;  // an operator-first text being evaluated
    for (AmountEdit* w : Instances()) {
        const QWidget* window = w->d->keypadWindow;
        if (window->isActiveWindow() || window->isAncestorOf(QApplication::focusWidget())) return w;
        if (w->isKeypadVisible()) {
            open = w;
            ++openCount;
        }
    }
    return openCount == 1 ? open : nullptr;
}

AmountEdit::AmountEdit(QWidget* parent) : QWidget(parent) {
    // Starting the platform inside a running application keeps the
    // application's own choice of quitting with its last window.
    const bool quitOnLast = QGuiApplication::quitOnLastWindowClosed();
    detail::LoadTranslations();
    d = std::make_unique<Private>(this);
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLast);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    d->assembly.Place(width(), height());
    Instances().push_back(this);
    detail::InstallExpressionErrorFilter([](const detail::TExpressionError& error, const TMessageBoxRequest& box) {
        AmountEdit* w = Private::EvaluatingInstance();
        if (w == nullptr) return false;
        const bool taken = w->isSignalConnected(QMetaMethod::fromSignal(&AmountEdit::expressionError));
        emit w->expressionError(detail::TranslateErrorMessage(error.Message), error.Line, error.Column);
        return taken || detail::ShowTranslatedErrorBox(box, error);
    });
}

AmountEdit::~AmountEdit() {
    std::erase(Instances(), this);
    d.reset();
}

double AmountEdit::value() const { return d->value; }

QString AmountEdit::text() const { return ToQString(d->assembly.Edit->EditControl->Text()); }

bool AmountEdit::isKeypadVisible() const { return d->assembly.KeypadShown(); }

QSize AmountEdit::sizeHint() const {
    ensurePolished();
    return {110, std::max(22, d->edit->sizeHint().height())};
}

QSize AmountEdit::minimumSizeHint() const {
    // The icon button is as wide as the edit is high.
    const int height = sizeHint().height();
    return {height + 3 * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 8, height};
}

void AmountEdit::setValue(double value) {
    if (!std::isfinite(value) || value == d->value || !InAmountLimits(value, d->Settings())) return;
    d->assembly.ShowText(RealToStr(value));
    d->Settle();
}

void AmountEdit::setText(const QString& text) {
    const std::string cp1251 = Utf8ToCp1251(text.toStdString());
    // A field with places or separators takes its display's form too.
    if (!ValueOfFieldText(cp1251, d->Settings())) return;
    d->assembly.ShowText(cp1251);
    d->Settle();
}

void AmountEdit::showKeypad() {
    if (!isKeypadVisible() && !isReadOnly()) d->assembly.ToggleKeypad();
}

void AmountEdit::hideKeypad() {
    if (isKeypadVisible()) d->assembly.ToggleKeypad();
}

bool AmountEdit::hasExtendedKeys() const { return d->assembly.Keypad->ExtendedKeys; }

void AmountEdit::setExtendedKeys(bool on) {
    if (on == hasExtendedKeys()) return;
    d->assembly.SetExtendedKeys(on);
    emit extendedKeysChanged(on);
}

void AmountEdit::setKeypadVisible(bool visible) {
    if (visible)
        showKeypad();
    else
        hideKeypad();
}

bool AmountEdit::event(QEvent* e) {
    if (!d) return QWidget::event(e);  // still being built
    switch (e->type()) {
        case QEvent::Resize:
            d->assembly.Place(width(), height());
            d->assembly.FollowField();
            break;
        case QEvent::Move: d->assembly.FollowField(); break;
        case QEvent::Hide:
        case QEvent::ParentAboutToChange: hideKeypad(); break;
        case QEvent::Show:
        case QEvent::ParentChange:
            d->NameField();
            d->WatchWindow();
            d->FollowLocale();
            break;
        case QEvent::LocaleChange: d->FollowLocale(); break;
        default: break;
    }
    return QWidget::event(e);
}

int AmountEdit::decimals() const { return d->Settings().Decimals; }

void AmountEdit::setDecimals(int decimals) {
    d->Set(&TAmountSettings::Decimals, std::clamp(decimals, -1, MaxAmountDecimals));
}

double AmountEdit::minimum() const { return d->Settings().Minimum; }

void AmountEdit::setMinimum(double minimum) {
    if (std::isnan(minimum)) return;
    setRange(minimum, std::max(minimum, maximum()));
}

double AmountEdit::maximum() const { return d->Settings().Maximum; }

void AmountEdit::setMaximum(double maximum) {
    if (std::isnan(maximum)) return;
    setRange(std::min(minimum(), maximum), maximum);
}

void AmountEdit::setRange(double minimum, double maximum) {
    if (std::isnan(minimum) || std::isnan(maximum)) return;
    TAmountSettings s = d->Settings();
    s.Minimum = minimum;
    s.Maximum = std::max(minimum, maximum);
    d->Apply(s);
}

bool AmountEdit::isGroupSeparatorShown() const { return d->Settings().GroupSeparatorShown; }

void AmountEdit::setGroupSeparatorShown(bool shown) { d->Set(&TAmountSettings::GroupSeparatorShown, shown); }

bool AmountEdit::isReadOnly() const { return d->Settings().ReadOnly; }

void AmountEdit::setReadOnly(bool readOnly) {
    if (readOnly) hideKeypad();
    d->Set(&TAmountSettings::ReadOnly, readOnly);
}

bool AmountEdit::isOperatorFirst() const { return d->Settings().OperatorFirst; }

void AmountEdit::setOperatorFirst(bool on) { d->Set(&TAmountSettings::OperatorFirst, on); }

bool AmountEdit::keypadStartsWithValue() const { return d->Settings().KeypadStartsWithValue; }

void AmountEdit::setKeypadStartsWithValue(bool on) { d->Set(&TAmountSettings::KeypadStartsWithValue, on); }

bool AmountEdit::keypadOnOperator() const { return d->Settings().KeypadOnOperator; }

void AmountEdit::setKeypadOnOperator(bool on) { d->Set(&TAmountSettings::KeypadOnOperator, on); }

}  // namespace ormic
