// SPDX-License-Identifier: MIT
// Accessibility: the controls' names, descriptions, labels, roles and press
// actions as the toolkit's accessibility interfaces (and through them the
// desktop's screen-reader bridge), and the click a press action performs.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>

#include "platform/accessible.h"
#include "platform/qt/access.h"
#include "platform/qt/access_expand_qt.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/text_qt.h"

namespace plat {

// Each text only where it changed: the toolkit tells the screen readers of
// every one it is given.
void PControl::Impl::ApplyAccessText() {
    if (!widget) return;
    const QString name = qt::ToQString(accessName), description = qt::ToQString(accessDescription);
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

void PControl::SetLabelledBy(PControl* label) {
    Impl* d = impl_.get();
    if (d->labelledBy)
        if (auto* old = qobject_cast<QLabel*>(d->labelledBy.data())) old->setBuddy(nullptr);
    d->labelledBy = label ? label->impl()->widget : nullptr;
    // The toolkit relates a label to the widget it names through the
    // label's buddy; our labels are labels of the toolkit for that.
    if (auto* l = qobject_cast<QLabel*>(d->labelledBy.data())) l->setBuddy(d->widget);
}
PControl* PControl::LabelledBy() const { return qt::ControlOf(impl_->labelledBy.data()); }

void PControl::Impl::SendClickThroughWindow(uint32_t id, int x, int y) {
    if (!widget) return;
    const bool down = id == WM_LBUTTONDOWN;
    const QPointF local(x + border, y + border);
    QMouseEvent e(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, local, widget->mapToGlobal(local),
                  Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

}  // namespace plat

namespace plat::qt {
namespace {

// The press action of a control: first in the list where it can be pressed.
QStringList WithPress(const QWidget* w, QStringList names) {
    const PControl* c = ControlOf(w);
    if (c && AccessPressable(*c)) names.prepend(QAccessibleActionInterface::pressAction());
    return names;
}

// The press, where it is the action asked for and the control can take it.
bool Press(QWidget* w, const QString& action) {
    PControl* c = ControlOf(w);
    if (action != QAccessibleActionInterface::pressAction() || !c || !AccessPressable(*c)) return false;
    DispatchScope scope;
    AccessPress(*c);
    return true;
}

// The interface of a control that the toolkit has no class of its own for
// (panels, forms, paint boxes, drawn buttons): its role follows the
// control's role setting and its press action runs OnAccessPress. Edits and
// labels keep the toolkit's own interfaces, which read the name and
// description set on the widget; push buttons have the one below.
class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(QWidget* w) : QAccessibleWidget(w) {}

    QAccessible::Role role() const override {
        static constexpr QAccessible::Role kRoles[] = {QAccessible::Window,       QAccessible::Client,
                                                       QAccessible::Button,       QAccessible::Grouping,
                                                       QAccessible::EditableText, QAccessible::StaticText};
        const PControl* c = ControlOf(widget());
        return c ? kRoles[size_t(AccessibleKindOf(*c))] : QAccessibleWidget::role();
    }
    QStringList actionNames() const override { return WithPress(widget(), QAccessibleWidget::actionNames()); }
    void doAction(const QString& name) override {
        if (!Press(widget(), name)) QAccessibleWidget::doAction(name);
    }
};

// A push button: the button role, its name (else its caption), pressed
// while held, and a press action that clicks it.
class PushButtonAccessible : public QAccessibleWidget {
public:
    explicit PushButtonAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const PControl* c = ControlOf(widget());
        if (t == QAccessible::Name && c) return ToQString(AccessibleNameOf(*c));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = static_cast<PushButton*>(widget())->isDown();
        AddExpandState(ControlOf(widget()), s);
        return s;
    }
    QStringList actionNames() const override { return WithPress(widget(), QAccessibleWidget::actionNames()); }
    void doAction(const QString& name) override {
        if (!Press(widget(), name)) QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    PControl* c = w ? ControlOf(w) : nullptr;
    if (!c) return nullptr;
    switch (c->Kind()) {
        case TControlKind::Edit:
        case TControlKind::Label: return nullptr;  // the toolkit's own
        case TControlKind::Button: return new PushButtonAccessible(w);
        default: return new ControlAccessible(w);
    }
}

}  // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(&ControlFactory);
}

}  // namespace plat::qt
