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
#include <cmath>
#include <vector>

#include "api/ExpressionError.h"
#include "api/qt/AmountAssembly.h"
#include "editfield/AcceptNumber.h"
#include "frame/Share.h"
#include "frame/cp1251.h"
#include "platform/qt/host_qt.h"

namespace ormic {

namespace {

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The value of a text the field holds, when it is a number; an empty text
// is 0.
bool ValueOfText(const std::string& text, double& value) {
    if (text.empty()) {
        value = 0.0;
        return true;
    }
    TData data;
    if (!AcceptNumber(LowerAscii(text), data)) return false;
    value = ToReal(data);
    return true;
}

QString ToQString(const std::string& cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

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
        ValueOfText(lastText, value);
        if (auto* line = qobject_cast<QLineEdit*>(edit))
            QObject::connect(line, &QLineEdit::textChanged, this, [this] { Settle(); });
        assembly.OnKeypadShown = [this](bool shown) { emit this->q->keypadVisibleChanged(shown); };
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
        double now = 0.0;
        if (!ValueOfText(text, now)) return;  // an unfinished number ("-", "1e"): no value yet
        lastText = text;
        QPointer<AmountEdit> guard(q);
        emit q->textChanged(ToQString(text));
        if (!guard || now == value) return;
        value = now;
        emit q->valueChanged(value);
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
    d = std::make_unique<Private>(this);
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLast);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    d->assembly.Place(width(), height());
    Instances().push_back(this);
    detail::InstallExpressionErrorFilter([](const detail::TExpressionError& error) -> bool {
        AmountEdit* w = Private::EvaluatingInstance();
        if (w == nullptr) return false;
        const bool taken = w->isSignalConnected(QMetaMethod::fromSignal(&AmountEdit::expressionError));
        emit w->expressionError(QString::fromStdString(error.Message), error.Line, error.Column);
        return taken;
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
    if (!std::isfinite(value) || value == d->value) return;
    d->assembly.ShowText(RealToStr(value));
    d->Settle();
}

void AmountEdit::setText(const QString& text) {
    const std::string cp1251 = Utf8ToCp1251(text.toStdString());
    double ignored = 0.0;
    if (!ValueOfText(cp1251, ignored)) return;
    d->assembly.ShowText(cp1251);
    d->Settle();
}

void AmountEdit::showKeypad() {
    if (!isKeypadVisible()) d->assembly.ToggleKeypad();
}

void AmountEdit::hideKeypad() {
    if (isKeypadVisible()) d->assembly.ToggleKeypad();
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
            break;
        default: break;
    }
    return QWidget::event(e);
}

}  // namespace ormic
